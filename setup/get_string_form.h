// setup/get_string_form.h — `GetStringForm`: a one-line text prompt whose OK
// is enabled exactly while the text is not empty. The opener sets its
// caption. No close box. Pixels.
#pragma once

#include "platform/forms/forms.h"
#include "setup/setup_program.h"

namespace setup {

class TGetStringForm final : public forms::Form {
public:
    explicit TGetStringForm(SetupProgram& program);

    forms::TextBox Edit1{*this, "Edit1", {.left = 8, .top = 16, .width = 193, .height = 21}};
    forms::CommandButton BitBtn1{*this, "BitBtn1",
                                 {.buttonKind = forms::ButtonKind::OK, .left = 8, .top = 48, .width = 89,
                                  .height = 30, .enabled = false}};
    forms::CommandButton BitBtn2{*this, "BitBtn2",
                                 {.buttonKind = forms::ButtonKind::Cancel, .left = 112, .top = 48, .width = 89,
                                  .height = 30}};

    void Edit1Change();
};

}  // namespace setup
