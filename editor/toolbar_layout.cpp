// The toolbar issue completes these routines; until then the strip stays empty.
#include "editor/toolbar_layout.h"

namespace quillet {

void FitToolbarToWindow(Quillet&) {}
void LayoutToolbar(Quillet&) {}
void ScrollToolbar(Quillet&, int) {}
void ApplyEnhancedSwitches(Quillet&) {}

}  // namespace quillet
