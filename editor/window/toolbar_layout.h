// editor/toolbar_layout.h — EditRoutines' toolbar: the row of tool buttons on
// `pnlToolbar` in the order `ToolCodes` gives, its two scroll arrows, its
// rebuild after the Options dialog, and the enhanced-command switches.
//
// Geometry is in twips, relative to the strip; a button's left is its place
// in the row plus `ToolbarOffset` (0 or negative, how far the row is scrolled).
#pragma once

#include <cstdint>

#include "platform/forms/static_controls.h"

namespace quillet {

class Quillet;
struct Tool;

namespace toolbar {
inline constexpr int kLeftMargin = 60;
inline constexpr int kRightMargin = 60;
inline constexpr int kSeparatorGap = 60;
inline constexpr int kButtonPitch = 375;  // buttons are 375 wide and touch each other
inline constexpr int kButtonTop = 60;
inline constexpr int kButtonWidth = 375;
inline constexpr int kButtonHeight = 315;
inline constexpr int kArrowSize = 255;
// `btnToolbarLeft` stands so that its right edge meets the right edge of
// `Document`, which leaves this much of main's outer width beside it.
inline constexpr int kDocumentWidthMargin = 115;
}  // namespace toolbar

// The design of a tool's button: hidden, no tab stop, 375 x 315 at 60 below
// the strip's top, showing the tool's face (a caption in its font and 3D text
// style, or its picture by id).
forms::Button3D::Design ToolButtonDesign(const Tool& tool);

// The toolbar steps of main's Resize: the whole row shown from its start when
// it fits; otherwise its end kept at the right edge of `Document` when the
// window grew; then LayoutToolbar. Uses the extent of the previous layout.
void FitToolbarToWindow(Quillet& ql);

// Places every button `ToolCodes` names, left to right, with a gap for each
// separator, and shows the arrows the scrolled row needs. Buttons that
// `ToolCodes` no longer names stay where they were: RebuildToolbar hides them.
void LayoutToolbar(Quillet& ql);

// One button at place x of the row; counts its width in the extent. A code
// named twice ends at its later place, leaving an empty slot at the earlier.
void PlaceToolButton(Quillet& ql, forms::Button3D& button, int x);

// direction 1: back towards the start; -1: on towards the end. Each step is
// half the width of `Document`, or what is left to the row's end.
void ScrollToolbar(Quillet& ql, int direction);

// After the Options dialog stored new `ToolCodes`: hides all tools and lays
// the row out afresh; `ToolbarOffset` is kept.
void RebuildToolbar(Quillet& ql);

// Hides the 77 tool buttons; the arrows are left alone.
void HideToolButtons(Quillet& ql);

// Enables the Enhanced menu, its items and their 14 tools from the two
// switches. With neither on, only `mnuEnhanced` and the 14 tools are
// disabled: the items behind the disabled menu keep their last state.
void ApplyEnhancedSwitches(Quillet& ql);

}  // namespace quillet
