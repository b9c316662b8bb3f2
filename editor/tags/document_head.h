// editor/document_head.h — the parts of a document's head that the
// new-document dialog reads and, in edit mode, rewrites: the head's own tags,
// the generator line, the title and the base address.
//
// An edit of the body (or of the head through its title) changes only these
// parts, each in place, and the body start tag: everything else in the head
// (META, LINK, STYLE, SCRIPT, comments) and between the head and the body keeps
// every byte. A document without a head gets one where a head belongs: after
// its "<HTML…>" tag when it has one, otherwise right before the body (or
// frameset) it heads.
//
// Names are found in any case and end at a blank, tab, CR, LF, ">" or "/"; a
// value in double or single quotes runs to its closing quote, so a ">" inside
// it does not end its tag.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/document/undo.h"

namespace quillet {

struct TextRange {
    std::size_t start = 0;
    std::size_t end = 0;
};

// What lies between `start` (the head's "<", or where a head goes) and `limit`
// (the body tag's "<", or the end of a frameset document's head).
struct DocumentHead {
    std::size_t start = 0;
    std::size_t limit = 0;
    std::optional<TextRange> open;       // "<HEAD…>"
    std::optional<TextRange> close;      // "</HEAD>"
    std::optional<TextRange> generator;  // the META tag whose NAME is GENERATOR
    std::optional<TextRange> title;      // the TITLE element, both tags included
    std::optional<TextRange> titleText;  // between its tags
    std::optional<TextRange> base;       // the BASE tag
    std::optional<TextRange> baseHref;   // its HREF attribute, from the blanks before the name
    std::optional<TextRange> baseValue;  // the HREF value without its quotes
    bool baseValueQuoted = false;
    bool baseHasOtherAttributes = false;
};

// The "<" of the first body tag at or after `from`, passing over comments,
// scripts and style sheets (a "<BODY" written inside one is not the page's);
// npos when there is none.
std::size_t FindBodyTag(std::string_view text, std::size_t from);

// Where the edit of a body starting at `bodyStart` begins: the "<" of the head
// before it, else just after the "<HTML…>" tag before it, else the body itself.
std::size_t HeadStartBeforeBody(std::string_view text, std::size_t bodyStart);

// The head of a document without a body whose head tag (or "<HTML", "<BASE")
// starts at `tagStart`: the head element itself; without one, the range from
// where it belongs up to the document's "</HEAD>" or "<FRAMESET" (empty when
// neither follows).
TextRange FramesetHeadRange(std::string_view text, std::size_t tagStart);

DocumentHead ReadHead(std::string_view text, std::size_t start, std::size_t limit);

// The generator line that every head the dialog writes holds.
inline constexpr std::string_view kGeneratorTag = R"(<META NAME="GENERATOR" CONTENT="Quillet v1.3">)";

// The replacements that make the head hold the generator line, `title` (no
// title element when empty) and `base` (no base address when empty), each part
// changed only where it differs, missing lines added as lines of their own in
// the dialog's order, and a missing head's tags put in.
std::vector<Replacement> HeadEdits(std::string_view text, const DocumentHead& head, std::string_view title,
                                   std::string_view base);

}  // namespace quillet
