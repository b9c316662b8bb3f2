#include "editor/tags/tag_scan.h"

#include <cstdint>

#include "platform/runtime/text.h"

namespace quillet {
namespace {

constexpr std::string_view kCommentOpening = "<!--";

bool IsQuote(char c) { return c == '"' || c == '\''; }

// One past the byte that ends the name of the tag whose "<" is at `at`.
std::size_t NameSelectionEnd(std::string_view doc, std::size_t at) {
    std::size_t end = at + 1;
    while (end < doc.size() && !EndsTagName(doc[end - 1])) ++end;
    return end;
}

// The readers' view of the scan: the tag's "<" at `start`, the selection
// ending just before `end`, the last selected byte being the current one.
class TagCursor {
public:
    TagCursor(std::string_view doc, Selection current) : doc_(doc) {
        const Selection s = ClampedTo(doc, current);
        start_ = static_cast<std::size_t>(s.start);
        end_ = static_cast<std::size_t>(s.end());
        inComment_ = doc.substr(start_).starts_with(kCommentOpening);
    }

    // True when nothing is selected yet: the first byte is still to be taken.
    bool Empty() const { return end_ == start_; }
    bool AtEnd() const { return end_ >= doc_.size(); }
    char Current() const { return doc_[end_ - 1]; }
    void Step() { ++end_; }

    // The current byte closes the tag. In a comment only the ">" of a "-->"
    // that begins after the comment's opening does, so that markup commented
    // out stays inside the comment.
    bool AtTagEnd() const {
        const std::size_t at = end_ - 1;
        if (doc_[at] != '>') return false;
        if (!inComment_) return true;
        return at >= start_ + kCommentOpening.size() + 2 && doc_[at - 1] == '-' && doc_[at - 2] == '-';
    }
    bool InComment() const { return inComment_; }

    // The current byte is the "/" of a closing "/>".
    bool AtClosingSlash() const {
        const std::size_t at = end_ - 1;
        return !inComment_ && doc_[at] == '/' && at + 1 < doc_.size() && doc_[at + 1] == '>';
    }
    // The part of a tag ends here: a blank, the tag's end, or a closing "/>".
    bool AtPartEnd() const { return IsTagBlank(Current()) || AtTagEnd() || AtClosingSlash(); }

    std::size_t End() const { return end_; }
    void EndAt(std::size_t end) { end_ = end; }
    std::string_view Between(std::size_t from, std::size_t to) const { return doc_.substr(from, to - from); }

    ScanResult Result(std::string text) const {
        return {std::move(text), {static_cast<std::int64_t>(start_), static_cast<std::int64_t>(end_ - start_)}};
    }

private:
    std::string_view doc_;
    std::size_t start_ = 0, end_ = 0;
    bool inComment_ = false;
};

// Takes the first step of an empty selection; false when there is nothing left
// to read (the selection already reaches the end of the text).
bool HasMoreToRead(TagCursor& cursor) {
    if (cursor.Empty()) {
        if (cursor.AtEnd()) return false;
        cursor.Step();
        return true;
    }
    return !cursor.AtEnd();
}

}  // namespace

ScanResult EnclosingTagName(std::string_view doc, Selection caret) {
    const std::size_t from = static_cast<std::size_t>(ClampedTo(doc, caret).start);
    char next = from < doc.size() ? doc[from] : '\0';
    int depth = 1;
    bool seenClose = false;
    std::size_t at = from;
    bool found = false;
    while (at > 0) {
        --at;
        const char c = doc[at];
        if (c == '<') {
            if (next != '/') {
                --depth;
            } else if (seenClose) {
                ++depth;  // an end tag of an element that lies wholly between
            }
            // An end tag met before any ">" is the one the caret is in or
            // right after: its start tag is the one sought, so it is passed.
            if (depth < 1) {
                found = true;
                break;
            }
        }
        next = c;
        if (c == '>') seenClose = true;
    }
    if (!found) return {"", {0, doc.empty() ? 0 : 1}};

    std::size_t end;  // one past the byte that ended the name
    std::size_t nameLength;
    if (doc.substr(at).starts_with(kCommentOpening)) {
        end = std::min(at + kCommentOpening.size() + 1, doc.size());
        nameLength = kCommentOpening.size();
    } else {
        // CR, LF and tab end a name as a blank does, so that a tag written with
        // a line break after its name ("<TD" CR LF "ALIGN=LEFT>") keeps it.
        end = NameSelectionEnd(doc, at);
        nameLength = EndsTagName(doc[end - 1]) ? end - 1 - at : end - at;
    }
    const Selection selection{static_cast<std::int64_t>(at), static_cast<std::int64_t>(end - at)};
    return {runtime::UCase(doc.substr(at, nameLength)), selection};
}

ScanResult NextTagWord(std::string_view doc, Selection current) {
    TagCursor cursor(doc, current);
    if (!HasMoreToRead(cursor)) return cursor.Result("");
    while (IsTagBlank(cursor.Current()) || cursor.Current() == '=' || cursor.Current() == '"' ||
           cursor.AtClosingSlash()) {
        if (cursor.AtEnd()) return cursor.Result("");
        cursor.Step();
    }
    std::string word;
    while (!(cursor.Current() == '=' || cursor.AtPartEnd())) {
        word += cursor.Current();
        if (cursor.AtEnd()) return cursor.Result(std::move(word));
        cursor.Step();
    }
    if (IsTagBlank(cursor.Current()) && !cursor.InComment()) {
        // "ALIGN = LEFT": the blanks between a name and its "=" belong to neither.
        std::size_t next = cursor.End();
        while (next < doc.size() && IsTagBlank(doc[next])) ++next;
        if (next < doc.size() && doc[next] == '=') cursor.EndAt(next + 1);
    }
    if (cursor.Current() == '=') word += '=';
    return cursor.Result(std::move(word));
}

ValueResult ReadTagValue(std::string_view doc, Selection current) {
    TagCursor cursor(doc, current);
    auto done = [&](std::string value, std::string written) {
        return ValueResult{std::move(value), std::move(written), cursor.Result("").selection};
    };
    if (!HasMoreToRead(cursor)) return done("", "");
    if (cursor.Current() == '=' && !cursor.AtEnd()) cursor.Step();
    while (IsTagBlank(cursor.Current())) {
        if (cursor.AtEnd()) return done("", "");
        cursor.Step();
    }
    if (cursor.AtTagEnd()) return done("", "");
    const std::size_t from = cursor.End() - 1;
    std::string value;
    if (IsQuote(cursor.Current())) {
        const char quote = cursor.Current();
        if (cursor.AtEnd()) return done("", std::string(1, quote));
        cursor.Step();
        // A ">" between the quotes is part of the value (TITLE="a>b"); only a
        // comment's own end cuts a value short.
        while (cursor.Current() != quote && !(cursor.InComment() && cursor.AtTagEnd())) {
            value += cursor.Current();
            if (cursor.AtEnd()) return done(std::move(value), std::string(cursor.Between(from, cursor.End())));
            cursor.Step();
        }
        if (cursor.Current() != quote) {
            return done(std::move(value), std::string(cursor.Between(from, cursor.End() - 1)));
        }
        std::string written(cursor.Between(from, cursor.End()));
        if (!cursor.AtEnd()) cursor.Step();
        return done(std::move(value), std::move(written));
    }
    // A bare value keeps a "/" before the ">": "HREF=http://x/>" is no closing "/>".
    while (!(IsTagBlank(cursor.Current()) || cursor.AtTagEnd())) {
        value += cursor.Current();
        if (cursor.AtEnd()) break;
        cursor.Step();
    }
    std::string written = value;
    return done(std::move(value), std::move(written));
}

bool ClosesItself(std::string_view doc, Selection tag) {
    const Selection s = ClampedTo(doc, tag);
    const auto start = static_cast<std::size_t>(s.start);
    const auto end = static_cast<std::size_t>(s.end());
    if (end < start + 3 || doc[start] != '<' || doc[end - 1] != '>' || doc[end - 2] != '/') return false;
    if (doc.substr(start).starts_with(kCommentOpening)) return false;
    // Read the tag as Edit Current Tag does: the "/" closes it when no word or
    // value took it in.
    Selection read{s.start, static_cast<std::int64_t>(NameSelectionEnd(doc, start) - start)};
    for (;;) {
        const std::size_t before = static_cast<std::size_t>(read.end());
        const ScanResult word = NextTagWord(doc, read);
        if (word.text.empty()) return before <= end - 1;
        read = word.selection;
        if (word.text.back() == '=') read = ReadTagValue(doc, read).selection;
    }
}

std::size_t EndTagLengthAt(std::string_view doc, std::size_t at, std::string_view name) {
    if (at + 2 + name.size() > doc.size() || doc[at] != '<' || doc[at + 1] != '/') return 0;
    if (!runtime::StartsWithNoCase(doc.substr(at + 2), name)) return 0;
    std::size_t end = at + 2 + name.size();
    while (end < doc.size() && IsTagBlank(doc[end])) ++end;
    return end < doc.size() && doc[end] == '>' ? end + 1 - at : 0;
}

std::optional<EndTag> FindEndTag(std::string_view doc, std::string_view name, std::size_t from) {
    for (std::size_t at = doc.find("</", from); at != std::string_view::npos; at = doc.find("</", at + 1)) {
        if (const std::size_t length = EndTagLengthAt(doc, at, name)) return EndTag{at, length};
    }
    return std::nullopt;
}

}  // namespace quillet
