/*
 * Docks the visible aligned children in one pass, shrinking the free space from its edges as each
 * takes its strip.
 */
#include "platform/forms/layout.h"

#include "platform/forms/containers.h"

namespace forms {

void layoutDocked(Container& container, int clientWidth, int clientHeight) {
    int top = 0, bottom = clientHeight, left = 0, right = clientWidth;
    for (Control* child : container.children()) {
        auto* docked = dynamic_cast<ContainerControl*>(child);
        // A hidden child takes no space, so the children after it move up into its place.
        if (!docked || docked->align() == Align::None || !docked->Visible()) continue;
        switch (docked->align()) {
        case Align::Top:
            // In a client 200 high, a top child of 30 leaves a following left child at top 30 with
            // height 170.
            docked->setGeometry(0, top, clientWidth, docked->Height());
            top += docked->Height();
            break;
        case Align::Bottom:
            // Subtracted first, because the new bottom is this child's upper edge.
            bottom -= docked->Height();
            docked->setGeometry(0, bottom, clientWidth, docked->Height());
            break;
        case Align::Left:
            docked->setGeometry(left, top, docked->Width(), bottom - top);
            left += docked->Width();
            break;
        case Align::Right:
            right -= docked->Width();
            docked->setGeometry(right, top, docked->Width(), bottom - top);
            break;
        case Align::None:
            break;
        }
    }
}

}  // namespace forms
