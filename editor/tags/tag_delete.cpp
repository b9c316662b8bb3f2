#include "editor/tags/tag_delete.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "editor/tags/tag_scan.h"
#include "platform/runtime/text.h"
#include "platform/services/services.h"

namespace quillet {
namespace {

// Elements whose start tag is deleted alone, and the comment.
constexpr std::array<std::string_view, 18> kWithoutEndTag = {
    "<LI",     "<IMG",  "<HR",  "<INPUT", "<OPTION", "<DT",   "<DD",    "<BR",   "<BGSOUND",
    "<EMBED",  "<WBR",  "<FRAME", "<PARAM", "<META", "<AREA", "<SPACER", "<BASE", "<!--",
};

std::size_t ToOffset(std::int64_t value) { return static_cast<std::size_t>(value); }
std::int64_t ToPosition(std::size_t value) { return static_cast<std::int64_t>(value); }

bool HasNameAt(std::string_view doc, std::size_t at, std::string_view name) {
    return runtime::StartsWithNoCase(doc.substr(std::min(at, doc.size())), name);
}

// Reads the words of the start tag found, as the question shows them, until
// the selection covers the whole tag. Each value is read whole, so that a ">"
// inside a quoted one does not end the tag, and shown as the tag writes it.
std::string ShownTextAndWholeTag(std::string_view doc, ScanResult& scan) {
    std::string shown = scan.text;
    for (ScanResult word = NextTagWord(doc, scan.selection); !word.text.empty();
         word = NextTagWord(doc, scan.selection)) {
        scan.selection = word.selection;
        shown += ' ';
        shown += word.text;
        if (word.text.back() == '=') {
            ValueResult value = ReadTagValue(doc, scan.selection);
            scan.selection = value.selection;
            shown += value.written;
        }
    }
    return shown;
}

// The offset and length of the end tag that closes the element whose start
// tag ended at `from`; an end tag counts in any case and with blanks before
// its ">". Names match whole: a start tag of the same name counts one level
// deeper, an end tag one level back, and the end tag that brings the count
// back to zero closes the element. Three nested bold elements therefore close
// at the outermost "</B>", and "<BR" is no bold tag.
std::optional<EndTag> MatchingEndTag(std::string_view doc, std::size_t from, std::string_view tag) {
    const std::string_view name = tag.substr(1);
    int depth = 1;
    for (std::size_t at = from; at < doc.size(); ++at) {
        const void* hit = std::memchr(doc.data() + at, '<', doc.size() - at);
        if (!hit) break;
        at = static_cast<std::size_t>(static_cast<const char*>(hit) - doc.data());
        const std::size_t afterName = at + 1 + name.size();
        if (doc.substr(at + 1).starts_with('/')) {
            const std::size_t length = EndTagLengthAt(doc, at, name);
            if (length && --depth == 0) return EndTag{at, length};
        } else if (HasNameAt(doc, at + 1, name) && afterName < doc.size() && EndsTagName(doc[afterName])) {
            ++depth;
        }
    }
    return std::nullopt;
}

}  // namespace

bool HasNoEndTag(std::string_view tag) {
    return std::find(kWithoutEndTag.begin(), kWithoutEndTag.end(), tag) != kWithoutEndTag.end();
}

TagDeletion PlanTagDeletion(std::string_view doc, Selection selection) {
    TagDeletion plan;
    plan.kept = ClampedTo(doc, selection);
    plan.selectionAfter = plan.kept;
    // With a tag selected from its "<", the scan starts inside it.
    const Selection caret{plan.kept.length > 1 ? plan.kept.start + 1 : plan.kept.start, 0};

    ScanResult scan = EnclosingTagName(doc, caret);
    if (scan.text.empty()) return plan;
    plan.tag = scan.text;
    plan.shownText = ShownTextAndWholeTag(doc, scan);
    plan.startTag = scan.selection;

    const std::int64_t contentStart = plan.startTag.start;
    if (HasNoEndTag(plan.tag)) {
        plan.outcome = TagDeletionOutcome::StartTagOnly;
        plan.selectionAfter = {contentStart, 0};
        return plan;
    }
    const std::optional<EndTag> endTag = MatchingEndTag(doc, ToOffset(plan.startTag.end()), plan.tag);
    if (!endTag) {
        plan.outcome = TagDeletionOutcome::MissingEndTag;
        const std::int64_t sizeAfter = ToPosition(doc.size()) - plan.startTag.length;
        plan.selectionAfter = {contentStart, std::min(plan.kept.length, sizeAfter - contentStart)};
        return plan;
    }
    plan.outcome = TagDeletionOutcome::BothTags;
    plan.endTag = {ToPosition(endTag->at) - plan.startTag.length, ToPosition(endTag->length)};
    plan.selectionAfter = {contentStart, plan.endTag.start - contentStart};
    return plan;
}

TagMessage NotInsideTagMessage() {
    return {"You are not inside a valid HTML Tag", platform::vbExclamation};
}

TagMessage DeleteQuestion(std::string_view shownText) {
    return {"Are you sure you want to delete the\r\n" + std::string(shownText) + "> tag?",
            platform::vbQuestion | platform::vbYesNo};
}

TagMessage MissingEndTagMessage(std::string_view tag) {
    return {"The matching closing tag was not found for the\r\n" + std::string(tag) +
                "> element, but the starting tag was deleted anyway.",
            platform::vbExclamation};
}

}  // namespace quillet
