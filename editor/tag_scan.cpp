#include "editor/tag_scan.h"

#include <cstdint>

#include "platform/runtime/text.h"

namespace quillet {
namespace {

constexpr std::string_view kCommentOpening = "<!--";

bool IsWordSeparator(char c) { return c == ' ' || c == '=' || c == '\r' || c == '\n' || c == '"'; }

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
        end = at + 1;
        while (end < doc.size() && !EndsTagName(doc[end - 1])) ++end;
        nameLength = EndsTagName(doc[end - 1]) ? end - 1 - at : end - at;
    }
    const Selection selection{static_cast<std::int64_t>(at), static_cast<std::int64_t>(end - at)};
    return {runtime::UCase(doc.substr(at, nameLength)), selection};
}

ScanResult NextTagWord(std::string_view doc, Selection current) {
    TagCursor cursor(doc, current);
    if (!HasMoreToRead(cursor)) return cursor.Result("");
    while (IsWordSeparator(cursor.Current())) {
        if (cursor.AtEnd()) return cursor.Result("");
        cursor.Step();
    }
    std::string word;
    while (!(cursor.Current() == '=' || cursor.Current() == ' ' || cursor.AtTagEnd())) {
        if (cursor.Current() != '\r' && cursor.Current() != '\n') word += cursor.Current();
        if (cursor.AtEnd()) return cursor.Result(std::move(word));
        cursor.Step();
    }
    if (cursor.Current() == '=') word += '=';
    return cursor.Result(std::move(word));
}

ScanResult ReadQuotedValue(std::string_view doc, Selection current) {
    TagCursor cursor(doc, current);
    if (!HasMoreToRead(cursor)) return cursor.Result("");
    while (cursor.Current() == ' ' || cursor.Current() == '=') {
        if (cursor.AtEnd()) return cursor.Result("");
        cursor.Step();
    }
    if (cursor.Current() != '"') return cursor.Result("");
    if (cursor.AtEnd()) return cursor.Result("");
    cursor.Step();
    // A ">" between the quotes is part of the value (TITLE="a>b"); only a
    // comment's own end cuts a value short.
    std::string value;
    while (cursor.Current() != '"' && !(cursor.InComment() && cursor.AtTagEnd())) {
        value += cursor.Current();
        if (cursor.AtEnd()) return cursor.Result(std::move(value));
        cursor.Step();
    }
    if (cursor.Current() == '"' && !cursor.AtEnd()) cursor.Step();
    return cursor.Result(std::move(value));
}

}  // namespace quillet
