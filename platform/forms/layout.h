// Docking of aligned children to the edges of their container.
#pragma once

namespace forms {

class Container;

// Top and bottom children take the full width, left and right ones the height
// between them, in design order; containers among them lay out their own.
void layoutDocked(Container& container, int clientWidth, int clientHeight);

}  // namespace forms
