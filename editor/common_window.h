// editor/common_window.h — `Common`, the never-shown holder of the four
// common-dialog controls. The file issue completes it (the presets of its Load).
#pragma once

#include "editor/quillet.h"
#include "platform/forms/forms.h"

namespace quillet {

class CommonWindow final : public forms::Form {
public:
    explicit CommonWindow(Quillet& ql);

    Quillet& ql;

    forms::CommonDialog CMDialogHTML{*this, "CMDialogHTML"};
    forms::CommonDialog CMDialogPIC{*this, "CMDialogPIC"};
    forms::CommonDialog CMDialogSND{*this, "CMDialogSND"};
    forms::CommonDialog CMDialogMOV{*this, "CMDialogMOV"};

    void Form_Load();
};

}  // namespace quillet
