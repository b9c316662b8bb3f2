// The file issue completes `Common` (the presets its Load sets).
#include "editor/common_window.h"

namespace quillet {

CommonWindow::CommonWindow(Quillet& ql)
    : forms::Form(ql.app, "Common", {.caption = "Common", .clientWidth = 1680, .clientHeight = 1260}), ql(ql) {
    Load = [this] { Form_Load(); };
}

void CommonWindow::Form_Load() {}

}  // namespace quillet
