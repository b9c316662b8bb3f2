// Reading the HTML start tag around the caret, one piece per call.
//
// The scan state is the document box's selection and nothing else: each
// function takes the document's bytes and the box's current selection and
// returns what it read together with the selection the caller sets on the box
// afterwards. Edit Current Tag and Delete Current Tag use that selection
// directly: after the last word the whole start tag is selected, from its "<"
// through its ">".
//
// Calling order: `EnclosingTagName` first, then `NextTagWord` for each word;
// after a word that ends in "=", `ReadTagValue` reads its value, whichever
// way it is written (in double quotes, in single quotes or bare). Calling
// `EnclosingTagName` again starts a new scan.
//
// "The current character" of the two readers is the last selected byte; they
// only lengthen the selection, one byte at a time, so its start stays on the
// tag's "<". They never select beyond the end of the text, so a caller that
// reads until it gets "" always comes to an end, also on a tag that is never
// closed. An empty selection counts as one whose first step is still to come:
// its first byte becomes the current character. Selections outside the text
// are clamped first, as the box would clamp them.
//
// Where a tag ends:
//  - an ordinary tag at its first ">" outside a quoted value, so a ">" inside
//    a value in quotes belongs to the value (TITLE="a>b"); a "/" right before
//    that ">" closes the tag the XHTML way ("<br/>", "<hr class="x" />");
//  - a comment ("<!--", with or without a blank after it) at the ">" of the
//    first "-->" after its opening, so a ">" in a comment's text is text; a
//    comment never closed runs to the end of the text, as a tag never closed
//    does.
// Blanks: a blank, CR, LF and tab all separate the parts of a tag, so that a
// tag written with each attribute on a line of its own reads as one on a line.
// Case: comparisons involve only punctuation and control bytes;
// `EnclosingTagName` returns the name in capitals (ASCII letters folded),
// the readers return the bytes as they stand.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "editor/document/selection.h"

namespace quillet {

struct ScanResult {
    std::string text;
    Selection selection;  // to be set on the document box
    friend bool operator==(const ScanResult&, const ScanResult&) = default;
};

// The start tag of the element that encloses the caret (`caret.start`; its
// length is ignored): "<" and the name in capitals ("<TABLE", "<!--"), or ""
// when there is none before the caret. The scan goes back from the byte before
// the caret, passing over whole elements that lie between (an end tag seen
// after a ">" counts one level) and over an end tag the caret is in or just
// after (its start tag is then the one found). A tag that begins at the caret
// is not the one found.
//
// The name ends at a blank, ">", CR, LF, tab or "/"; a comment's name is "<!--"
// whatever follows it. Found: the selection runs from the "<" through the byte
// that ended the name, or to the end of the text when the text ended first (the
// name is then all of it). Not found: the first byte of the text is selected.
ScanResult EnclosingTagName(std::string_view doc, Selection caret);

// The bytes that separate the parts of a tag.
constexpr bool IsTagBlank(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

// The bytes that end a tag's name: a blank, ">" or the "/" of "<br/>".
// Whoever compares tag names in the text (the end-tag search of Delete
// Current Tag) uses the same rule, so that "<B" is never taken for "<BR" or
// "<BODY".
constexpr bool EndsTagName(char c) { return IsTagBlank(c) || c == '>' || c == '/'; }

// The tag's next word: an attribute name with its "=" ("ALIGN="), an on/off
// attribute ("NOWRAP") or an unquoted value ("LEFT"); "" at the end of the
// tag, where the selection stays, so further calls keep returning "".
// Skips blanks, "=", double quotes and the "/" of a closing "/>" before the
// word; the word ends at "=", a blank or the end of the tag, and the selection
// ends on the byte that ended it. A name followed by blanks and then "=" takes
// the "=" ("ALIGN = LEFT" gives "ALIGN="), the selection then ending on it.
ScanResult NextTagWord(std::string_view doc, Selection current);

// An attribute's value, read after its name and "=" (`NextTagWord` has left
// the "=" current): blanks after the "=" are passed over; a value in double or
// single quotes runs to its closing quote, blanks, line breaks and ">"
// included, and the selection ends on the byte after that quote; a bare value
// runs to a blank or the end of the tag, and the selection ends on the byte
// that ended it. `value` comes without its quotes, `written` as the tag
// writes it, quotes and all. Nothing but the end of the tag after the "=":
// both are "" and the selection ends on the ">", so the next `NextTagWord`
// returns "". In a comment the comment's end cuts a value short.
struct ValueResult {
    std::string value;
    std::string written;
    Selection selection;  // to be set on the document box
};
ValueResult ReadTagValue(std::string_view doc, Selection current);

// Whether the start tag selected from its "<" through its ">" closes itself
// the XHTML way: its ">" comes after a "/" that is no part of a value
// ("<br/>", "<img src="a.gif" />", but not "<a href=http://x/>").
bool ClosesItself(std::string_view doc, Selection tag);

// The end tag named `name` ("H2", "A") whose "<" is at `at`: its length, or 0
// when there is none there. The name matches without regard to case and
// blanks may stand before its ">", so "</h2>" and "</H2" CR LF ">" count.
std::size_t EndTagLengthAt(std::string_view doc, std::size_t at, std::string_view name);

// The first end tag named `name` at or after `from`, and its length.
struct EndTag {
    std::size_t at;
    std::size_t length;
};
std::optional<EndTag> FindEndTag(std::string_view doc, std::string_view name, std::size_t from);

}  // namespace quillet
