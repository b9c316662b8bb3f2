// Random text and caret through the tag scanners and Delete Current Tag's
// plan: nothing crashes, every selection stays in the text, the readers only
// lengthen the selection and a reading loop ends, the deletions leave the text
// outside the tags unchanged, and putting the pieces back (one Undo) restores
// the text byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "editor/tags/tag_delete.h"
#include "editor/tags/tag_scan.h"
#include "platform/runtime/text.h"

namespace {

using quillet::Selection;

void Check(bool condition) {
    if (!condition) std::abort();
}

bool Inside(std::string_view text, Selection s) {
    return s.start >= 0 && s.length >= 0 && s.end() <= static_cast<std::int64_t>(text.size());
}

std::size_t At(std::int64_t offset) { return static_cast<std::size_t>(offset); }

void ScanTag(std::string_view doc, Selection caret, std::uint32_t choices) {
    quillet::ScanResult scan = quillet::EnclosingTagName(doc, caret);
    Check(Inside(doc, scan.selection));
    if (scan.text.empty()) return;
    Check(doc[At(scan.selection.start)] == '<');
    // A word read moves the selection on; NextTagWord's "" (the end of the
    // tag, perhaps after blanks) stays put when asked again. A caller that reads values where it likes,
    // falls back on a word where no value was, and stops at "" stops.
    for (std::size_t calls = 0; calls <= 2 * doc.size() + 2; ++calls) {
        const bool quoted = (choices >> (calls % 32)) & 1;
        quillet::ScanResult next;
        if (quoted) {
            quillet::ValueResult value = quillet::ReadTagValue(doc, scan.selection);
            next = {std::move(value.written), value.selection};
        } else {
            next = quillet::NextTagWord(doc, scan.selection);
        }
        Check(next.selection.start == scan.selection.start);
        Check(next.selection.length >= scan.selection.length);
        Check(Inside(doc, next.selection));
        if (!next.text.empty()) Check(next.selection.length > scan.selection.length);
        scan.selection = next.selection;
        if (next.text.empty()) {
            const quillet::ScanResult word = quillet::NextTagWord(doc, scan.selection);
            Check(word.selection.start == scan.selection.start && Inside(doc, word.selection));
            if (word.text.empty()) {
                Check(quillet::NextTagWord(doc, word.selection) == word);
                return;
            }
            Check(word.selection.length > scan.selection.length);
            scan.selection = word.selection;
        }
    }
    std::abort();  // the words never ran out
}

void DeleteTag(std::string_view doc, Selection chosen) {
    const quillet::TagDeletion plan = quillet::PlanTagDeletion(doc, chosen);
    Check(Inside(doc, plan.kept));
    if (plan.outcome == quillet::TagDeletionOutcome::NotInsideTag) {
        Check(plan.selectionAfter == plan.kept);
        return;
    }
    Check(Inside(doc, plan.startTag) && plan.startTag.length > 0);
    const std::string_view startTag = doc.substr(At(plan.startTag.start), At(plan.startTag.length));
    Check(runtime::StartsWithNoCase(startTag, plan.tag));

    std::string text(doc);
    text.erase(At(plan.startTag.start), At(plan.startTag.length));
    std::string endTag;
    if (plan.outcome == quillet::TagDeletionOutcome::BothTags) {
        Check(Inside(text, plan.endTag) && plan.endTag.start >= plan.startTag.start);
        endTag = text.substr(At(plan.endTag.start), At(plan.endTag.length));
        // The end tag in any case, perhaps with blanks or line breaks before its ">".
        const std::string name = "</" + plan.tag.substr(1);
        Check(endTag.size() > name.size() && runtime::StartsWithNoCase(endTag, name) && endTag.back() == '>');
        Check(endTag.find_first_not_of(" \t\r\n", name.size()) == endTag.size() - 1);
        text.erase(At(plan.endTag.start), At(plan.endTag.length));
        // Outside the two tags nothing moved: before, between, after.
        const std::size_t contentEnd = At(plan.startTag.end() + plan.endTag.start - plan.startTag.start);
        Check(text == std::string(doc.substr(0, At(plan.startTag.start))) +
                          std::string(doc.substr(At(plan.startTag.end()), contentEnd - At(plan.startTag.end()))) +
                          std::string(doc.substr(contentEnd + endTag.size())));
        Check(plan.selectionAfter == (Selection{plan.startTag.start, plan.endTag.start - plan.startTag.start}));
    } else {
        Check(text == std::string(doc.substr(0, At(plan.startTag.start))) + std::string(doc.substr(At(plan.startTag.end()))));
    }
    Check(Inside(text, plan.selectionAfter));

    // One Undo: the newest piece first, each at its own offset.
    if (!endTag.empty()) text.insert(At(plan.endTag.start), endTag);
    text.insert(At(plan.startTag.start), startTag);
    Check(text == doc);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    const auto word = [data](std::size_t i) {
        return static_cast<std::uint32_t>(data[i]) | static_cast<std::uint32_t>(data[i + 1]) << 8;
    };
    const std::string_view doc(reinterpret_cast<const char*>(data + 8), size - 8);
    // Carets mostly inside the text, sometimes beyond it or negative.
    const std::int64_t start = static_cast<std::int64_t>(word(0) % (doc.size() + 3)) - 1;
    const std::int64_t length = static_cast<std::int64_t>(word(2) % 4 == 0 ? word(2) % (doc.size() + 2) : word(2) % 3);
    const std::uint32_t choices = word(4) | word(6) << 16;
    ScanTag(doc, {start, length}, choices);
    DeleteTag(doc, {start, length});
    return 0;
}
