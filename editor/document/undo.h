// editor/undo.h — the undo store and the routines that record and take back
// edits of `Document`.
//
// Every edit of the document text goes through the store as one operation, so
// the offsets of the older operations stay true: an edit that changed the text
// without a record would leave them pointing at the wrong text, and a later
// Undo would then damage text the user never touched. Code that changes the
// document records the change with AddUndoRecord just before making it (or
// uses ReplaceRecorded, which does both).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {
class ListBox;
}

namespace quillet {

class MainWindow;
class Quillet;

// A replaced text longer than this is kept as several pieces at one offset.
inline constexpr std::size_t kUndoChunkLength = 1000;
// A change of the document that finds more piece entries than this drops the
// oldest operation.
inline constexpr int kUndoPieceLimit = 4000;

// One piece: at `start`, `length` bytes were put in place of `replaced`.
struct UndoPiece {
    std::int32_t start = 0;
    std::int32_t length = 0;
    std::string replaced;
};

// The four stacks of the store, kept as decimal texts and texts in the hidden
// lists of `main`, newest last: one entry per piece in `lstUndoStart`,
// `lstUndoLength` and `lstUndoReplace`, one per operation (its number of
// pieces) in `lstUndoLastEdit`. Pushing and popping touch the newest end only.
class UndoStore {
public:
    explicit UndoStore(MainWindow& main);
    UndoStore(forms::ListBox& lstUndoStart, forms::ListBox& lstUndoLength, forms::ListBox& lstUndoReplace,
              forms::ListBox& lstUndoLastEdit);

    int pieceCount() const;
    int operationCount() const;

    void pushPiece(std::int32_t start, std::int32_t length, std::string replaced);
    void pushCount(std::int16_t count);
    // Nothing when the store is empty or the entry is no number.
    std::optional<UndoPiece> newestPiece() const;
    std::optional<std::int16_t> newestCount() const;
    void popPiece();
    void popCount();

    // Drops the oldest operation: its count entry and that many oldest pieces.
    void dropOldestOperation();
    void clear();

private:
    // Up to this many oldest entries are removed one by one.
    static constexpr int kFewEntries = 64;
    static void removeOldest(forms::ListBox& list, int n);

    forms::ListBox& starts_;
    forms::ListBox& lengths_;
    forms::ListBox& replaced_;
    forms::ListBox& counts_;
};

// Records one operation that puts `newLength` bytes at `start` in place of
// `replaced`. A replaced text over kUndoChunkLength bytes becomes several
// pieces at the same offset (cut at whole characters), which Undo puts back in
// order; the count entry is `count` plus those extra pieces, and with count 0
// no count entry is pushed.
void AddUndoRecord(Quillet& ql, std::int32_t start, std::string_view replaced, std::int32_t newLength,
                   std::int16_t count = 1);

// Replaces `length` bytes at `start` of `Document` by `text` as one recorded
// operation; the caret ends after the new text.
void ReplaceRecorded(Quillet& ql, std::int32_t start, std::int32_t length, std::string_view text);
// The same for the selection of `Document`.
void ReplaceSelectionRecorded(Quillet& ql, std::string_view text);

// One of several places a command changes at once: `length` bytes at `start`
// of the text as it stands before any of the changes, replaced by `text`.
struct Replacement {
    std::int32_t start = 0;
    std::int32_t length = 0;
    std::string text;
};

// Makes the replacements, which must not overlap, as one recorded operation
// (each replaced text kept whole), so that one Undo takes all of them back. The
// operation is recorded also when the list is empty: one Undo after a command
// that changed nothing then changes nothing either.
void ReplaceRangesRecorded(Quillet& ql, std::vector<Replacement> replacements);

// Makes the newest `count` operations one, for a command that records its
// changes in steps: one Undo then takes back all that the command did.
void JoinNewestOperations(Quillet& ql, int count);

// Takes back the newest operation, newest piece first.
void Undo(Quillet& ql);

// Empties the store (after a document was loaded or made new).
void ClearUndo(Quillet& ql);

}  // namespace quillet
