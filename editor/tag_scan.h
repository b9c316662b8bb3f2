// Reading the HTML start tag around the caret, one piece per call.
//
// The scan state is the document box's selection and nothing else: each
// function takes the document's bytes and the box's current selection and
// returns what it read together with the selection the caller sets on the box
// afterwards. Edit Current Tag and Delete Current Tag use that selection
// directly: after the last word the whole start tag is selected, from its "<"
// through its ">".
//
// Calling order: `EnclosingTagName` first, then any mix of `NextTagWord` and
// `ReadQuotedValue`. After a word that ends in "=", read its value with
// `ReadQuotedValue` where it is expected in double quotes, with `NextTagWord`
// otherwise. Calling `EnclosingTagName` again starts a new scan.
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
//  - an ordinary tag at its first ">", except that a ">" inside a value read
//    by `ReadQuotedValue` belongs to the value (TITLE="a>b");
//  - a comment ("<!--", with or without a blank after it) at the ">" of the
//    first "-->" after its opening, so a ">" in a comment's text is text; a
//    comment never closed runs to the end of the text, as a tag never closed
//    does.
// Case: comparisons involve only punctuation and control bytes;
// `EnclosingTagName` returns the name in capitals (ASCII letters folded),
// the readers return the bytes as they stand.
#pragma once

#include <string>
#include <string_view>

#include "editor/selection.h"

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
// The name ends at a blank, ">", CR, LF or tab; a comment's name is "<!--"
// whatever follows it. Found: the selection runs from the "<" through the byte
// that ended the name, or to the end of the text when the text ended first (the
// name is then all of it). Not found: the first byte of the text is selected.
ScanResult EnclosingTagName(std::string_view doc, Selection caret);

// The bytes that end a tag's name: blank, ">", CR, LF, tab. Whoever compares
// tag names in the text (the end-tag search of Delete Current Tag) uses the
// same rule, so that "<B" is never taken for "<BR" or "<BODY".
constexpr bool EndsTagName(char c) { return c == ' ' || c == '>' || c == '\r' || c == '\n' || c == '\t'; }

// The tag's next word: an attribute name with its "=" ("ALIGN="), an on/off
// attribute ("NOWRAP") or an unquoted value ("LEFT"); "" at the end of the
// tag, where the selection stays, so further calls keep returning "".
// Skips blanks, "=", CR, LF and double quotes before the word; the word ends
// at "=", a blank or the end of the tag, and the selection ends on the byte
// that ended it. CR and LF inside a word are dropped from it without ending it.
// A quoted value read this way loses its opening quote, keeps its closing one
// and is cut at its first blank.
ScanResult NextTagWord(std::string_view doc, Selection current);

// The next value in double quotes, without the quotes; the selection ends on
// the byte after the closing quote. Skips blanks and "=" before it. "" when
// the value is empty, or when it does not begin with a double quote: then the
// selection ends on its first byte, which the next `NextTagWord` reads as part
// of a word. Line breaks and ">" are part of a quoted value; in a comment the
// comment's end cuts the value short and is left current.
ScanResult ReadQuotedValue(std::string_view doc, Selection current);

}  // namespace quillet
