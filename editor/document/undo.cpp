#include "editor/document/undo.h"

#include <algorithm>
#include <string>
#include <vector>

#include "editor/window/main_window.h"
#include "platform/forms/utf8.h"
#include "platform/runtime/numbers.h"

namespace quillet {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

std::int32_t byteCount(std::size_t n) { return static_cast<std::int32_t>(n); }

// The few bytes on each side of `caret` (enough for a whole UTF-8 sequence or
// a line break) and where the caret falls in them: a key looks only there, so
// that its cost does not grow with the document.
struct NearCaret {
    std::string bytes;
    std::size_t at;
};

NearCaret BytesNear(const forms::TextBox& box, std::size_t caret) {
    const std::size_t from = caret >= 4 ? caret - 4 : 0;
    return {box.store().copy(from, caret - from + 4), caret - from};
}

}  // namespace

// ---- the store ----------------------------------------------------------------

UndoStore::UndoStore(MainWindow& main)
    : UndoStore(main.lstUndoStart, main.lstUndoLength, main.lstUndoReplace, main.lstUndoLastEdit) {}

UndoStore::UndoStore(forms::ListBox& lstUndoStart, forms::ListBox& lstUndoLength, forms::ListBox& lstUndoReplace,
                     forms::ListBox& lstUndoLastEdit)
    : starts_(lstUndoStart), lengths_(lstUndoLength), replaced_(lstUndoReplace), counts_(lstUndoLastEdit) {}

int UndoStore::pieceCount() const { return starts_.ListCount(); }
int UndoStore::operationCount() const { return counts_.ListCount(); }

void UndoStore::pushPiece(std::int32_t start, std::int32_t length, std::string replaced) {
    starts_.AddItem(runtime::DecimalText(start));
    replaced_.AddItem(std::move(replaced));
    lengths_.AddItem(runtime::DecimalText(length));
}

void UndoStore::pushCount(std::int16_t count) { counts_.AddItem(runtime::DecimalText(count)); }

std::optional<UndoPiece> UndoStore::newestPiece() const {
    auto start = starts_.List(starts_.ListCount() - 1);
    auto length = lengths_.List(lengths_.ListCount() - 1);
    auto replaced = replaced_.List(replaced_.ListCount() - 1);
    if (!start || !length || !replaced) return std::nullopt;
    auto startValue = runtime::TextToInt32(*start);
    auto lengthValue = runtime::TextToInt32(*length);
    if (!startValue || !lengthValue) return std::nullopt;
    return UndoPiece{*startValue, *lengthValue, std::move(*replaced)};
}

std::optional<std::int16_t> UndoStore::newestCount() const {
    auto count = counts_.List(counts_.ListCount() - 1);
    if (!count) return std::nullopt;
    return runtime::TextToInt16(*count);
}

void UndoStore::popPiece() {
    starts_.RemoveItem(starts_.ListCount() - 1);
    lengths_.RemoveItem(lengths_.ListCount() - 1);
    replaced_.RemoveItem(replaced_.ListCount() - 1);
}

void UndoStore::popCount() { counts_.RemoveItem(counts_.ListCount() - 1); }

void UndoStore::dropOldestOperation() {
    auto oldest = counts_.List(0);
    if (!oldest) return;
    if (auto pieces = runtime::TextToInt16(*oldest)) {
        for (forms::ListBox* list : {&starts_, &lengths_, &replaced_}) removeOldest(*list, *pieces);
    }
    counts_.RemoveItem(0);
}

void UndoStore::removeOldest(forms::ListBox& list, int n) {
    n = std::min(n, list.ListCount());
    if (n <= kFewEntries) {
        for (int i = 0; i < n; ++i) list.RemoveItem(0);
        return;
    }
    // Each removal from the front moves every newer entry: for an operation of
    // thousands of pieces (a long deleted text) building the list anew from
    // the entries that stay is far cheaper.
    std::vector<std::string> kept(list.items().begin() + n, list.items().end());
    list.Clear();
    for (std::string& entry : kept) list.AddItem(std::move(entry));
}

void UndoStore::clear() {
    starts_.Clear();
    replaced_.Clear();
    lengths_.Clear();
    counts_.Clear();
}

// ---- recording ----------------------------------------------------------------

void AddUndoRecord(Quillet& ql, std::int32_t start, std::string_view replaced, std::int32_t newLength,
                   std::int16_t count) {
    UndoStore store(*ql.main);
    int extra = 0;
    // Chunks end on whole characters so that no piece ever puts half a
    // character back into the document.
    while (replaced.size() > kUndoChunkLength) {
        std::string_view chunk = forms::cutToWholeCharacters(replaced, kUndoChunkLength);
        store.pushPiece(start, 0, std::string(chunk));
        replaced.remove_prefix(chunk.size());
        ++extra;
    }
    store.pushPiece(start, newLength, std::string(replaced));
    if (count != 0) store.pushCount(static_cast<std::int16_t>(count + extra));
}

void ReplaceRecorded(Quillet& ql, std::int32_t start, std::int32_t length, std::string_view text) {
    forms::TextBox& Document = ql.main->Document;
    Document.select(start, length);
    ReplaceSelectionRecorded(ql, text);
}

void ReplaceSelectionRecorded(Quillet& ql, std::string_view text) {
    forms::TextBox& Document = ql.main->Document;
    AddUndoRecord(ql, Document.SelStart(), Document.SelText(), byteCount(text.size()));
    Document.SelText(text);
}

void ReplaceRangesRecorded(Quillet& ql, std::vector<Replacement> replacements) {
    // From the last place in the text to the first: each change then happens
    // at the offset it was given, and Undo, taking the newest piece first,
    // puts the text back from the first place on. Of a replacement and an
    // insertion at the same offset, the insertion goes in last, in front.
    std::stable_sort(replacements.begin(), replacements.end(), [](const Replacement& a, const Replacement& b) {
        return a.start != b.start ? a.start > b.start : a.length > b.length;
    });
    forms::TextBox& Document = ql.main->Document;
    UndoStore store(*ql.main);
    for (const Replacement& r : replacements) {
        Document.select(r.start, r.length);
        store.pushPiece(r.start, byteCount(r.text.size()), Document.SelText());
        Document.SelText(r.text);
    }
    store.pushCount(static_cast<std::int16_t>(replacements.size()));
}

void JoinNewestOperations(Quillet& ql, int count) {
    UndoStore store(*ql.main);
    int pieces = 0;
    for (int i = 0; i < count && store.operationCount() > 0; ++i) {
        pieces += store.newestCount().value_or(0);
        store.popCount();
    }
    store.pushCount(static_cast<std::int16_t>(pieces));
}

// ---- taking back ----------------------------------------------------------------

void Undo(Quillet& ql) {
    MainWindow& main = *ql.main;
    forms::TextBox& Document = main.Document;
    UndoStore store(main);
    if (store.operationCount() == 0) return;
    Document.Enabled(false);
    int remaining = store.newestCount().value_or(0);
    while (remaining > 0 && store.pieceCount() > 0) {
        auto piece = store.newestPiece();
        store.popPiece();
        --remaining;
        if (!piece) continue;
        // The pieces below that put nothing in at the same offset are the
        // earlier chunks of one long replaced text (or texts removed there
        // before it). Taken back one by one, each would be inserted in front
        // of the others, moving the rest of the document once per chunk; put
        // back together they give the same text in one replacement.
        std::vector<std::string> chunks{std::move(piece->replaced)};
        while (remaining > 0) {
            auto below = store.newestPiece();
            if (!below || below->start != piece->start || below->length != 0) break;
            chunks.push_back(std::move(below->replaced));
            store.popPiece();
            --remaining;
        }
        std::string restored;
        for (auto chunk = chunks.rbegin(); chunk != chunks.rend(); ++chunk) restored += *chunk;
        Document.select(piece->start, piece->length);
        Document.SelText(restored);
        // The caret stands after the text of the last piece taken back.
        Document.SelStart(piece->start + static_cast<long>(chunks.back().size()));
    }
    store.popCount();
    Document.Enabled(true);
    Document.SetFocus();
}

void ClearUndo(Quillet& ql) { UndoStore(*ql.main).clear(); }

// ---- the handlers of `Document` ----------------------------------------------------

void MainWindow::Document_KeyPress(int& keyAscii) {
    // Every character the box puts in is one operation: the printable ones, Tab
    // and the characters above code 126 (whose length is that of their UTF-8
    // form); Enter puts in a whole line break. Code 127 and the other control
    // codes put nothing in.
    std::int32_t typedLength = 0;
    if (keyAscii == forms::vbKeyReturn) {
        typedLength = byteCount(kLineBreak.size());
    } else if (keyAscii == forms::vbKeyTab || (keyAscii >= 32 && keyAscii <= 126)) {
        typedLength = 1;
    } else if (keyAscii > 127) {
        typedLength = byteCount(forms::utf8::encode(static_cast<char32_t>(keyAscii)).size());
    } else {
        return;
    }
    AddUndoRecord(ql, Document.SelStart(), Document.SelText(), typedLength);
}

void MainWindow::Document_KeyDown(int& keyCode, int /*shift*/) {
    switch (keyCode) {
    case forms::vbKeyDelete: {
        if (Document.SelLength() == 0) {
            const auto caret = static_cast<std::size_t>(Document.SelStart());
            const NearCaret near = BytesNear(Document, caret);
            std::size_t length = forms::utf8::sequenceLength(near.bytes, near.at);
            if (std::string_view(near.bytes).substr(near.at, 2) == kLineBreak) length = kLineBreak.size();
            Document.SelLength(static_cast<long>(length));
        }
        AddUndoRecord(ql, Document.SelStart(), Document.SelText(), 0);
        Document.SelText("");
        keyCode = 0;
        break;
    }
    case forms::vbKeyBack: {
        if (Document.SelLength() == 0 && Document.SelStart() == 0) {
            keyCode = 0;
            break;
        }
        if (Document.SelLength() > 0) {
            AddUndoRecord(ql, Document.SelStart(), Document.SelText(), 0);
            Document.SelText("");
            keyCode = 0;
            break;
        }
        const auto caret = static_cast<std::size_t>(Document.SelStart());
        const NearCaret near = BytesNear(Document, caret);
        std::size_t from = caret - near.at + forms::utf8::previousStart(near.bytes, near.at);
        if (caret >= 2 && std::string_view(near.bytes).substr(near.at - 2, 2) == kLineBreak) from = caret - 2;
        Document.select(static_cast<long>(from), static_cast<long>(caret - from));
        AddUndoRecord(ql, Document.SelStart(), Document.SelText(), 0);
        // Deleted here rather than by the box: with Ctrl or Alt held the box
        // would delete nothing, and the piece just recorded would be false.
        Document.SelText("");
        keyCode = 0;
        break;
    }
    default: break;
    }
}

void MainWindow::Document_Change() {
    ql.FileSaved = 0;
    UndoStore store(*this);
    // The newest operation is the one being recorded or undone at this moment
    // (a change raised inside AddUndoRecord's caller or inside Undo): dropping
    // it would leave the pieces Undo is working through half gone. Older
    // operations go, one per change.
    if (store.pieceCount() > kUndoPieceLimit && store.operationCount() > 1) store.dropOldestOperation();
}

void MainWindow::mnuEditUndo_Click() { Undo(ql); }

}  // namespace quillet
