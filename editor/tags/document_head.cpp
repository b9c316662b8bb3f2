#include "editor/tags/document_head.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "editor/tags/tag_ends.h"
#include "platform/runtime/text.h"

namespace quillet {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::size_t npos = std::string_view::npos;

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

// The part of a text that a head scan may read, up to its limit, with what it
// has learnt about where tags end.
class Scan {
public:
    Scan(std::string_view text, std::size_t limit) : text_(text), limit_(limit), ends_(text, limit) {}

    std::string_view text() const { return text_; }

    // The next `c` or `s` at or after `from`, wholly before the limit.
    std::size_t Find(char c, std::size_t from) const { return text_.substr(0, limit_).find(c, from); }
    std::size_t Find(std::string_view s, std::size_t from) const { return text_.substr(0, limit_).find(s, from); }

    // The range of the tag named `name` ("<HEAD") whose "<" is at `at`, when
    // it ends before the limit.
    std::optional<TextRange> TagRangeAt(std::size_t at, std::string_view name) {
        const std::size_t nameEnd = at + name.size();
        if (nameEnd >= limit_ || !runtime::StartsWithNoCase(text_.substr(at), name)) return std::nullopt;
        const char after = text_[nameEnd];
        if (!IsBlank(after) && after != '>' && after != '/') return std::nullopt;
        const std::size_t end = ends_.From(nameEnd);
        if (end == npos) return std::nullopt;
        return TextRange{at, end};
    }

    // The same tag with its attributes. A value's quotes keep a ">" inside it
    // from ending the tag. Only a tag known to end is read so, and no byte
    // past its ">".
    std::optional<Tag> TagAt(std::size_t at, std::string_view name) {
        const std::optional<TextRange> range = TagRangeAt(at, name);
        if (!range) return std::nullopt;
        const std::size_t limit = range->end;
        const std::string_view text = text_.substr(0, limit);
        Tag tag;
        std::size_t pos = at + name.size();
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
            std::size_t equals = pos;
            while (equals < limit && IsBlank(text[equals])) ++equals;
            if (equals < limit && text[equals] == '=') {
                pos = equals + 1;
                while (pos < limit && IsBlank(text[pos])) ++pos;
                if (pos < limit && (text[pos] == '"' || text[pos] == '\'')) {
                    const std::size_t close = text.find(text[pos], pos + 1);
                    if (close == npos) break;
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
    std::optional<TextRange> EndTagAt(std::size_t at, std::string_view name) const {
        if (at + name.size() > limit_ || !runtime::StartsWithNoCase(text_.substr(at), name)) return std::nullopt;
        std::size_t pos = at + name.size();
        while (pos < limit_ && IsBlank(text_[pos])) ++pos;
        if (pos >= limit_ || text_[pos] != '>') return std::nullopt;
        return TextRange{at, pos + 1};
    }

    // The first end tag named `name` at or after `from` that starts before
    // `startsBefore` and ends before the limit. The blanks after one name
    // that ends no tag hold no "<", so no byte is read for two of them.
    std::optional<TextRange> FindEndTag(std::string_view name, std::size_t from,
                                        std::size_t startsBefore = npos) const {
        const std::size_t searched =
            startsBefore >= limit_ ? limit_ : std::min(limit_, startsBefore + name.size() - 1);
        const std::string_view before = text_.substr(0, searched);
        for (std::size_t at = runtime::FindNoCase(before, name, from); at != npos;
             at = runtime::FindNoCase(before, name, at + 1)) {
            if (std::optional<TextRange> end = EndTagAt(at, name)) return end;
        }
        return std::nullopt;
    }

    // A comment, script or style sheet starting at `at` is passed over whole:
    // what it holds is not markup. The offset after it, or npos when it runs
    // past the limit; nothing when none starts there.
    std::optional<std::size_t> PassOver(std::size_t at) {
        if (text_.substr(at, 4) == "<!--") {
            const std::size_t end = Find("-->", at + 4);
            return end == npos ? npos : end + 3;
        }
        for (std::string_view element : {"<SCRIPT", "<STYLE"}) {
            if (std::optional<TextRange> tag = TagRangeAt(at, element)) {
                const std::string endName = "</" + std::string(element.substr(1));
                const std::optional<TextRange> end = FindEndTag(endName, tag->end);
                return end ? end->end : npos;
            }
        }
        return std::nullopt;
    }

private:
    std::string_view text_;
    std::size_t limit_;
    TagEnds ends_;
};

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

// The first tag named `name` at or after `from` that ends before `limit`,
// outside comments, scripts and style sheets.
std::optional<Tag> FindMarkupTag(std::string_view text, std::string_view name, std::size_t from, std::size_t limit) {
    Scan scan(text, limit);
    for (std::size_t pos = scan.Find('<', from); pos != npos; pos = scan.Find('<', pos + 1)) {
        if (const std::optional<std::size_t> after = scan.PassOver(pos)) {
            if (*after == npos) break;
            pos = *after - 1;
            continue;
        }
        if (std::optional<Tag> tag = scan.TagAt(pos, name)) return tag;
    }
    return std::nullopt;
}

// A document's head, from the first byte after its "<HEAD…>" (or after where
// it would be), up to its "</HEAD>" or the limit.
void ReadParts(Scan& scan, std::size_t from, DocumentHead& head) {
    const std::string_view text = scan.text();
    // No title end tag starts at or after this: a title tag ending later has
    // none, and one ending earlier (inside another one's quotes) is searched
    // for only up to here.
    std::size_t noTitleEndFrom = npos;
    std::size_t pos = from;
    while ((pos = scan.Find('<', pos)) != npos) {
        if (const std::optional<std::size_t> after = scan.PassOver(pos)) {
            if (*after == npos) return;
            pos = *after;
            continue;
        }
        if (std::optional<TextRange> close = scan.EndTagAt(pos, "</HEAD")) {
            head.close = close;
            return;
        }
        if (std::optional<TextRange> title = scan.TagRangeAt(pos, "<TITLE");
            title && !head.title && title->end < noTitleEndFrom) {
            if (std::optional<TextRange> end = scan.FindEndTag("</TITLE", title->end, noTitleEndFrom)) {
                head.title = TextRange{pos, end->end};
                head.titleText = TextRange{title->end, end->start};
                pos = end->end;
                continue;
            }
            noTitleEndFrom = title->end;
        }
        if (std::optional<Tag> meta = scan.TagAt(pos, "<META")) {
            if (!head.generator && NamesTheGenerator(*meta, text)) head.generator = meta->range;
            pos = meta->range.end;
            continue;
        }
        if (std::optional<Tag> base = scan.TagAt(pos, "<BASE")) {
            if (!head.base) {
                head.base = base->range;
                if (const Attribute* href = Named(*base, text, "HREF")) {
                    head.baseHref = href->whole;
                    head.baseValue = href->value;
                    head.baseValueQuoted = href->quoted;
                }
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
    if (std::optional<TextRange> close = Scan(text, framesetStart).FindEndTag("</HEAD", contentStart)) {
        return {start, close->end};
    }
    if (frameset) return {start, framesetStart};
    // A head never closed runs on to the end; where there is none, one goes in.
    return {start, open ? text.size() : start};
}

DocumentHead ReadHead(std::string_view text, std::size_t start, std::size_t limit) {
    DocumentHead head;
    head.start = start;
    head.limit = limit;
    Scan scan(text, limit);
    std::size_t contentStart = start;
    if (std::optional<Tag> open = scan.TagAt(start, "<HEAD")) {
        head.open = open->range;
        contentStart = open->range.end;
    }
    ReadParts(scan, contentStart, head);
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
