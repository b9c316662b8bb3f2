/*
 * Passes a Design to the EditControl base and to the box's own fields; the short constructor
 * delegates with a default Design and so gets index -1.
 */
#include "platform/forms/text_box.h"

namespace forms {

TextBox::TextBox(Container& parent, std::string name) : TextBox(parent, std::move(name), Design{}) {}
TextBox::TextBox(Container& parent, std::string name, Design d, int index)
    : EditControl(parent, std::move(name), commonOf(d), ControlKind::TextBox, index, std::move(d.text), d.maxLength,
                  d.locked),
      multiLine_(d.multiLine),
      scrollBars_(d.scrollBars),
      hideSelection_(d.hideSelection),
      borderStyle_(d.borderStyle),
      alignment_(d.alignment) {}

}  // namespace forms
