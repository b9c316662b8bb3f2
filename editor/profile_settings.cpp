// The profile issue completes these routines; until then the program starts
// with the design state.
#include "editor/profile_settings.h"

namespace quillet {

void ReadWindowPlacement(Quillet&) {}
void WriteWindowPlacement(Quillet&) {}
void ReadMacros(Quillet&) {}
void ReadSettings(Quillet&) {}

}  // namespace quillet
