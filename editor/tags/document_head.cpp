/*
 * Finds the head of an HTML text and works out the edits that bring its generator line, title and
 * base address up to date, without changing the text itself. FindBodyTag, HeadStartBeforeBody and
 * FramesetHeadRange supply the start and limit that ReadHead takes; ReadHead records the parts as
 * offsets, and HeadEdits turns them into replacements. Those offsets hold only for the text they
 * were read from, so both functions must get the same text. The scanning rests on TagAt, EndTagAt
 * and PassOver, which stop at the limit they are given.
 */
#include "editor/tags/document_head.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/runtime/text.h"

namespace quillet {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

struct Attribute {
    TextRange whole;  // from the blanks before the name through the value
    TextRange name;
    std::optional<TextRange> value;
    bool quoted = false;
};

struct Tag {
    TextRange range;
    std::vector<Attribute> attributes;
};

// The tag named `name` ("<HEAD") whose "<" is at `at`, when it ends before
// `limit`. A value's quotes keep a ">" inside it from ending the tag.
std::optional<Tag> TagAt(std::string_view text, std::size_t at, std::string_view name, std::size_t limit) {
    const std::size_t nameEnd = at + name.size();
    if (nameEnd >= limit || !runtime::StartsWithNoCase(text.substr(at), name)) return std::nullopt;
    const char after = text[nameEnd];
    // The name must end here, or "<HEAD" would also match a HEADER tag.
    if (!IsBlank(after) && after != '>' && after != '/') return std::nullopt;
    Tag tag;
    std::size_t pos = nameEnd;
    // One pass reads one attribute. A slash is skipped like a blank only before a name, so an
    // address such as a/b in an unquoted value stays whole.
    while (pos < limit) {
        const std::size_t blanks = pos;
        while (pos < limit && (IsBlank(text[pos]) || text[pos] == '/')) ++pos;
        if (pos >= limit) break;
        if (text[pos] == '>') {
            tag.range = {at, pos + 1};
            return tag;
        }
        Attribute attribute;
        attribute.whole.start = blanks;
        attribute.name.start = pos;
        while (pos < limit && !IsBlank(text[pos]) && text[pos] != '=' && text[pos] != '>') ++pos;
        attribute.name.end = pos;
        // A second cursor looks for the equals sign, so that without one pos stays at the end of
        // the name and the blanks after it count towards the next attribute's whole.
        std::size_t equals = pos;
        while (equals < limit && IsBlank(text[equals])) ++equals;
        if (equals < limit && text[equals] == '=') {
            pos = equals + 1;
            while (pos < limit && IsBlank(text[pos])) ++pos;
            if (pos < limit && (text[pos] == '"' || text[pos] == '\'')) {
                const std::size_t close = text.find(text[pos], pos + 1);
                // An unclosed quote leaves no certain end for the tag, so TagAt gives nothing
                // rather than a partial attribute list.
                if (close == std::string_view::npos || close >= limit) break;
                attribute.value = TextRange{pos + 1, close};
                attribute.quoted = true;
                pos = close + 1;
            } else {
                const std::size_t valueStart = pos;
                while (pos < limit && !IsBlank(text[pos]) && text[pos] != '>') ++pos;
                attribute.value = TextRange{valueStart, pos};
            }
        }
        attribute.whole.end = pos;
        tag.attributes.push_back(attribute);
    }
    return std::nullopt;
}

// An end tag named `name` ("</HEAD") at `at`: blanks may stand before its ">".
std::optional<TextRange> EndTagAt(std::string_view text, std::size_t at, std::string_view name, std::size_t limit) {
    if (at + name.size() > limit || !runtime::StartsWithNoCase(text.substr(at), name)) return std::nullopt;
    std::size_t pos = at + name.size();
    while (pos < limit && IsBlank(text[pos])) ++pos;
    if (pos >= limit || text[pos] != '>') return std::nullopt;
    return TextRange{at, pos + 1};
}

std::optional<TextRange> FindEndTag(std::string_view text, std::string_view name, std::size_t from,
                                    std::size_t limit) {
    for (std::size_t at = runtime::FindNoCase(text, name, from); at != std::string_view::npos && at < limit;
         at = runtime::FindNoCase(text, name, at + 1)) {
        if (std::optional<TextRange> end = EndTagAt(text, at, name, limit)) return end;
    }
    return std::nullopt;
}

std::string_view Of(std::string_view text, TextRange range) { return text.substr(range.start, range.end - range.start); }

const Attribute* Named(const Tag& tag, std::string_view text, std::string_view name) {
    for (const Attribute& attribute : tag.attributes) {
        if (runtime::EqualsNoCase(Of(text, attribute.name), name)) return &attribute;
    }
    return nullptr;
}

bool NamesTheGenerator(const Tag& meta, std::string_view text) {
    const Attribute* name = Named(meta, text, "NAME");
    return name && name->value && runtime::EqualsNoCase(Of(text, *name->value), "GENERATOR");
}

// A comment, script or style sheet starting at `at` is passed over whole:
// what it holds is not markup. The offset after it, or npos when it runs past
// `limit`; nothing when none starts there.
std::optional<std::size_t> PassOver(std::string_view text, std::size_t at, std::size_t limit) {
    if (text.substr(at, 4) == "<!--") {
        // Starting four bytes on keeps the opening dashes from serving as the closing ones, so
        // "<!-->" leaves the comment open.
        const std::size_t end = text.find("-->", at + 4);
        return end == std::string_view::npos || end + 3 > limit ? std::string_view::npos : end + 3;
    }
    for (std::string_view element : {"SCRIPT", "STYLE"}) {
        if (std::optional<Tag> tag = TagAt(text, at, "<" + std::string(element), limit)) {
            const std::optional<TextRange> end = FindEndTag(text, "</" + std::string(element), tag->range.end, limit);
            return end ? end->end : std::string_view::npos;
        }
    }
    return std::nullopt;
}

// The first tag named `name` at or after `from` that ends before `limit`,
// outside comments, scripts and style sheets.
std::optional<Tag> FindMarkupTag(std::string_view text, std::string_view name, std::size_t from, std::size_t limit) {
    for (std::size_t pos = text.find('<', from); pos != std::string_view::npos && pos < limit;
         pos = text.find('<', pos + 1)) {
        if (const std::optional<std::size_t> after = PassOver(text, pos, limit)) {
            if (*after == std::string_view::npos) break;
            // The loop searches from pos + 1. For a comment at 0 that is 8 bytes long, after is 8,
            // pos becomes 7 and the search resumes at 8.
            pos = *after - 1;
            continue;
        }
        if (std::optional<Tag> tag = TagAt(text, pos, name, limit)) return tag;
    }
    return std::nullopt;
}

// A document's head, from the first byte after its "<HEAD…>" (or after where
// it would be), up to its "</HEAD>" or the limit.
void ReadParts(std::string_view text, std::size_t from, DocumentHead& head) {
    // Walks from one "<" to the next and records the first title, generator and base it meets;
    // later ones are left alone. PassOver must come first, or tags written in a comment or script
    // would be recorded as parts.
    const std::size_t limit = head.limit;
    std::size_t pos = from;
    while ((pos = text.find('<', pos)) != std::string_view::npos && pos < limit) {
        if (const std::optional<std::size_t> after = PassOver(text, pos, limit)) {
            if (*after == std::string_view::npos) return;
            pos = *after;
            continue;
        }
        if (std::optional<TextRange> close = EndTagAt(text, pos, "</HEAD", limit)) {
            head.close = close;
            return;
        }
        if (std::optional<Tag> title = TagAt(text, pos, "<TITLE", limit); title && !head.title) {
            // A title without an end tag is not recorded; the scan then moves on one byte, so
            // parts after its start tag are still found.
            if (std::optional<TextRange> end = FindEndTag(text, "</TITLE", title->range.end, limit)) {
                head.title = TextRange{pos, end->end};
                head.titleText = TextRange{title->range.end, end->start};
                pos = end->end;
                continue;
            }
        }
        if (std::optional<Tag> meta = TagAt(text, pos, "<META", limit)) {
            if (!head.generator && NamesTheGenerator(*meta, text)) head.generator = meta->range;
            pos = meta->range.end;
            continue;
        }
        if (std::optional<Tag> base = TagAt(text, pos, "<BASE", limit)) {
            if (!head.base) {
                head.base = base->range;
                if (const Attribute* href = Named(*base, text, "HREF")) {
                    head.baseHref = href->whole;
                    head.baseValue = href->value;
                    head.baseValueQuoted = href->quoted;
                }
                // HREF itself is discounted: HREF with TARGET gives 2 > 1, true; HREF alone gives
                // 1 > 1, false; TARGET alone gives 1 > 0, true.
                head.baseHasOtherAttributes = base->attributes.size() > (head.baseHref ? 1u : 0u);
            }
            pos = base->range.end;
            continue;
        }
        ++pos;
    }
}

// Lines put in after `anchor`, each a line of its own.
Replacement LinesAfter(std::string_view text, std::size_t anchor, const std::vector<std::string>& lines) {
    std::string block;
    for (const std::string& line : lines) block += line + std::string(kLineBreak);
    // An existing CRLF is stepped over, so that the new lines start on a line of their own: anchor
    // 6 before a CRLF inserts at 8.
    if (text.substr(anchor, 2) == kLineBreak) return {static_cast<std::int32_t>(anchor + 2), 0, block};
    // With other text right behind the anchor, as in a head written on one line, the block brings
    // its own leading break, unless the anchor is already at a line start.
    if (anchor > 0 && text[anchor - 1] != '\n') block = std::string(kLineBreak) + block;
    return {static_cast<std::int32_t>(anchor), 0, block};
}

Replacement Replace(TextRange range, std::string text) {
    return {static_cast<std::int32_t>(range.start), static_cast<std::int32_t>(range.end - range.start),
            std::move(text)};
}

// A part taken out with the line break after it, so that no empty line stays.
Replacement Remove(std::string_view text, TextRange range, std::size_t contentEnd) {
    // The break is taken only if it lies wholly before contentEnd. A title ending at 22 with
    // contentEnd 24 loses its CRLF; with contentEnd 23 it would not.
    if (range.end + 2 <= contentEnd && text.substr(range.end, 2) == kLineBreak) range.end += 2;
    return Replace(range, "");
}

// Texts put in at one offset become one insertion, in the order given (an
// empty head's start tag and lines before its end tag).
std::vector<Replacement> JoinInsertions(std::vector<Replacement> edits) {
    std::vector<Replacement> joined;
    for (Replacement& edit : edits) {
        // Only pure insertions are merged; a replacement that starts at the same offset stays an
        // edit of its own. The joined text keeps the place of the first insertion in the list.
        auto same = std::find_if(joined.begin(), joined.end(), [&edit](const Replacement& other) {
            return other.length == 0 && edit.length == 0 && other.start == edit.start;
        });
        if (same != joined.end()) {
            same->text += edit.text;
        } else {
            joined.push_back(std::move(edit));
        }
    }
    return joined;
}

}  // namespace

std::size_t FindBodyTag(std::string_view text, std::size_t from) {
    const std::optional<Tag> body = FindMarkupTag(text, "<BODY", from, text.size());
    return body ? body->range.start : std::string_view::npos;
}

std::size_t HeadStartBeforeBody(std::string_view text, std::size_t bodyStart) {
    // Only a HEAD tag that ends before the body counts. Given its "<" as start, ReadHead finds the
    // open tag; given one of the other two offsets it finds none, and HeadEdits puts one in.
    if (std::optional<Tag> open = FindMarkupTag(text, "<HEAD", 0, bodyStart)) return open->range.start;
    if (std::optional<Tag> html = FindMarkupTag(text, "<HTML", 0, bodyStart)) return html->range.end;
    return bodyStart;
}

TextRange FramesetHeadRange(std::string_view text, std::size_t tagStart) {
    std::size_t start = tagStart;
    std::size_t contentStart = tagStart;
    const std::optional<Tag> open = FindMarkupTag(text, "<HEAD", 0, text.size());
    if (open) {
        start = open->range.start;
        contentStart = open->range.end;
    } else if (std::optional<Tag> html = FindMarkupTag(text, "<HTML", 0, text.size())) {
        start = contentStart = html->range.end;
    }
    const std::optional<Tag> frameset = FindMarkupTag(text, "<FRAMESET", contentStart, text.size());
    const std::size_t framesetStart = frameset ? frameset->range.start : text.size();
    if (std::optional<TextRange> close = FindEndTag(text, "</HEAD", contentStart, framesetStart)) {
        return {start, close->end};
    }
    // When the frameset follows the HTML tag directly, both offsets are equal and the range is
    // empty, which makes HeadEdits insert a whole head.
    if (frameset) return {start, framesetStart};
    // A head never closed runs on to the end; where there is none, one goes in.
    return {start, open ? text.size() : start};
}

DocumentHead ReadHead(std::string_view text, std::size_t start, std::size_t limit) {
    DocumentHead head;
    head.start = start;
    head.limit = limit;
    std::size_t contentStart = start;
    if (std::optional<Tag> open = TagAt(text, start, "<HEAD", limit)) {
        head.open = open->range;
        contentStart = open->range.end;
    }
    ReadParts(text, contentStart, head);
    return head;
}

// Offsets in the result refer to the text as passed in, and the list is not sorted by position:
// changes to existing parts come first, then added lines, then a missing end tag. Applying one
// edit shifts the text for those behind it.
std::vector<Replacement> HeadEdits(std::string_view text, const DocumentHead& head, std::string_view title,
                                   std::string_view base) {
    std::vector<Replacement> edits;
    const std::size_t contentEnd = head.close ? head.close->start : head.limit;
    // The lines that go in, by the end of the part they follow. A head that
    // has no start tag gets one, with the lines that follow it.
    constexpr std::size_t kAfterHeadTag = std::string_view::npos;
    std::vector<std::pair<std::size_t, std::vector<std::string>>> added;
    if (!head.open) added.push_back({kAfterHeadTag, {}});
    // Lines with the same anchor share one entry and keep their order. A head holding nothing gets
    // generator, title and base under one anchor, and so in one insertion.
    auto add = [&added](std::size_t after, std::string line) {
        for (auto& [anchor, lines] : added) {
            if (anchor == after) {
                lines.push_back(std::move(line));
                return;
            }
        }
        added.push_back({after, {std::move(line)}});
    };

    std::size_t last = kAfterHeadTag;
    if (head.generator) {
        if (Of(text, *head.generator) != kGeneratorTag) edits.push_back(Replace(*head.generator, std::string(kGeneratorTag)));
        last = head.generator->end;
    } else {
        add(last, std::string(kGeneratorTag));
    }

    // last is not moved to a title being removed, since a line anchored there would touch the
    // removed text.
    if (head.title && title.empty()) {
        edits.push_back(Remove(text, *head.title, contentEnd));
    } else if (head.title) {
        if (Of(text, *head.titleText) != title) edits.push_back(Replace(*head.titleText, std::string(title)));
        last = head.title->end;
    } else if (!title.empty()) {
        // last stays put: a base added later gets the same anchor and lands after this title line.
        add(last, "<TITLE>" + std::string(title) + "</TITLE>");
    }

    const std::string quotedBase = "\"" + std::string(base) + "\"";
    if (head.base && head.baseValue) {
        if (base.empty()) {
            // With other attributes only HREF goes, with the blanks before it, and the tag stays
            // for the rest, such as a TARGET.
            edits.push_back(head.baseHasOtherAttributes ? Replace(*head.baseHref, "")
                                                        : Remove(text, *head.base, contentEnd));
        } else if (Of(text, *head.baseValue) != base) {
            // A quoted value's range excludes its quotes, so they stay; an unquoted value gets
            // quotes, HREF=a becoming HREF="b".
            edits.push_back(Replace(*head.baseValue, head.baseValueQuoted ? std::string(base) : quotedBase));
        }
    } else if (head.base && !base.empty()) {
        // A base tag without an address gets one; a second base tag would be ignored.
        const TextRange at = head.baseHref ? *head.baseHref : TextRange{head.base->start + 5, head.base->start + 5};
        // Without an HREF the insertion point is 5 bytes into the tag, just after "<BASE"; an HREF
        // without a value is replaced whole.
        edits.push_back(Replace(at, " HREF=" + quotedBase));
    } else if (!base.empty()) {
        add(last, "<BASE HREF=" + quotedBase + ">");
    }

    for (auto& [anchor, lines] : added) {
        if (anchor != kAfterHeadTag) {
            edits.push_back(LinesAfter(text, anchor, lines));
        } else if (head.open) {
            edits.push_back(LinesAfter(text, head.open->end, lines));
        } else if (!head.close && head.start == head.limit) {
            // Nothing lies between start and limit, so both tags go in as one block. The end-tag
            // step below leaves this case out, or the head would be closed twice.
            std::string block = "<HEAD>" + std::string(kLineBreak);
            for (const std::string& line : lines) block += line + std::string(kLineBreak);
            block += "</HEAD>" + std::string(kLineBreak);
            edits.push_back({static_cast<std::int32_t>(head.start), 0, block});
        } else {
            lines.insert(lines.begin(), "<HEAD>");
            edits.push_back(LinesAfter(text, head.start, lines));
        }
    }
    // Closes a head that got its start tag above but has content and no end tag. A head with its
    // own start tag and no end tag is left as it is.
    if (!head.open && !head.close && head.start != head.limit) {
        const bool lineStart = head.limit == 0 || text[head.limit - 1] == '\n';
        edits.push_back({static_cast<std::int32_t>(head.limit), 0,
                         std::string(lineStart ? "" : kLineBreak) + "</HEAD>" + std::string(kLineBreak)});
    }
    // If only a CRLF lies between start and limit, the start-tag block and the end tag both land
    // at limit; joining them keeps the start tag first.
    return JoinInsertions(std::move(edits));
}

}  // namespace quillet
