// editor/toolbar_layout.h — EditRoutines' toolbar: layout, scrolling and the
// enhanced-command switches. The toolbar issue completes these.
#pragma once

namespace quillet {

class Quillet;

// The toolbar steps of main's Resize: clamp ToolbarOffset against the
// previous ToolbarExtent, then LayoutToolbar.
void FitToolbarToWindow(Quillet& ql);
void LayoutToolbar(Quillet& ql);
// direction 1: back towards the start; -1: on towards the end.
void ScrollToolbar(Quillet& ql, int direction);
// Enables the Enhanced menu, its items and their tools from the two switches.
void ApplyEnhancedSwitches(Quillet& ql);

}  // namespace quillet
