// Find and Find Next: the search over the document's bytes.
//
// The document may hold tens of megabytes, so the search runs over the bytes
// the document box keeps, never through the widget, and both directions are
// linear in the bytes passed over. Down with Match Case is memmem; the other
// searches test the needle's two least common bytes at a block of places at a
// time (a loop the compiler turns into vector code) and compare the whole
// needle only where both are there; should such places become so frequent that
// comparing would cost more than reading, a plain linear matcher takes over.
// "Without regard to case" folds the ASCII letters only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/document/selection.h"

namespace quillet {

// The first occurrence of `needle` that begins at `from` or later.
std::optional<std::size_t> SearchForward(std::string_view doc, std::string_view needle, std::size_t from,
                                         bool matchCase);

// The last occurrence of `needle` that begins at `last` or earlier (and lies
// wholly in the text).
std::optional<std::size_t> SearchBackward(std::string_view doc, std::string_view needle, std::size_t last,
                                          bool matchCase);

// The search state of Find, alive for the whole run so that Find Next works
// after the Find window has closed. The window sets FindText (on Find), the
// direction and Match Case (on their Click, and to down / off on its Load),
// and NewFind (true whenever the window is opened).
struct FindState {
    std::string FindText;
    std::int16_t FindMatchCase = 0;  // 1: respect case
    std::int16_t FindDirection = 1;  // 1: down; anything else: up
    std::int64_t LastFindPos = 0;    // the selection start right after the last search, in full
    bool NewFind = false;
};

struct FindOutcome {
    bool found = false;
    Selection selection;  // the occurrence, or the selection as it was
};

// Searches FindText from the selection of the document box. A new search (the
// window was just opened, or the caret moved since the last search) starts at
// the caret: down it finds an occurrence that begins there, up one that ends
// there or before. A repeated search moves on from the occurrence selected:
// down from one byte after its start (overlapping occurrences are found), up
// from one byte before it. Never wraps. Updates LastFindPos and NewFind.
// Not found: the caller shows CannotFindText(FindText) with kCannotFindStyle
// and main's current caption as the title; the selection stays.
FindOutcome FindNext(std::string_view doc, Selection current, FindState& state);

inline constexpr int kCannotFindStyle = 0;  // OK button, no icon
std::string CannotFindText(std::string_view findText);

}  // namespace quillet
