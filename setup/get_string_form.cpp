/*
 * Keeps the OK button in step with the text box: the constructor wires the box's change event to a
 * handler that switches the button.
 */
#include "setup/get_string_form.h"

namespace setup {

TGetStringForm::TGetStringForm(SetupProgram& program)
    : forms::Form(program.app, "GetStringForm",
                  {.caption = "GetStringForm", .clientWidth = 209, .clientHeight = 93,
                   .borderStyle = forms::BorderStyle::FixedDialog, .controlBox = false, .minButton = false,
                   .maxButton = false, .centerOnScreen = true,
                   .font = forms::Font{.name = "Arial", .size = 8.25, .bold = true}, .foreColor = forms::vbBlack}) {
    Edit1.Change = [this] { Edit1Change(); };
}

void TGetStringForm::Edit1Change() {
    // A single space counts as text. Enabled is set only when the button is off, so typing "a"
    // turns it on and "ab" changes nothing.
    const bool filled = !Edit1.Text().empty();
    if (filled && !BitBtn1.Enabled()) BitBtn1.Enabled(true);
    if (!filled) BitBtn1.Enabled(false);
}

}  // namespace setup
