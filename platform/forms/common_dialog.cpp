/*
 * Passes the control's public fields to the common dialog service and writes the answer back into
 * them. The Show methods all end in Action, which blocks on the service and records a cancel in
 * cancelled_.
 */
#include "platform/forms/common_dialog.h"

#include "platform/forms/application.h"

namespace forms {

namespace {
CommonDesign invisible() {
    CommonDesign c;
    c.tabStop = false;
    return c;
}
}  // namespace

CommonDialog::CommonDialog(Container& parent, std::string name) : CommonDialog(parent, std::move(name), Design{}) {}
CommonDialog::CommonDialog(Container& parent, std::string name, Design d, int index)
    : Control(parent, std::move(name), invisible(), ControlKind::CommonDialog, index, false),
      FileName(std::move(d.fileName)),
      DialogTitle(std::move(d.dialogTitle)),
      Filter(std::move(d.filter)),
      FilterIndex(d.filterIndex),
      InitDir(std::move(d.initDir)),
      Flags(d.flags),
      CancelError(d.cancelError) {}

bool CommonDialog::Action(int action) {
    // Without a service the call fails before any field, including cancelled_, is touched.
    auto* service = app().services().commonDialog;
    if (!service) return false;
    if (action == 1 || action == 2) {
        platform::FileDialogRequest request;
        request.save = action == 2;
        request.title = DialogTitle;
        request.filter = Filter;
        request.filterIndex = FilterIndex;
        request.initDir = InitDir;
        request.fileName = FileName;
        request.flags = Flags;
        auto chosen = service->ShowFile(request);
        cancelled_ = !chosen;
        if (chosen) {
            FileName = *chosen;
            // The title is what follows the last slash: "/data/in/a.txt" gives "a.txt", and a name
            // without a slash is taken whole.
            auto slash = FileName.find_last_of('/');
            FileTitle = slash == std::string::npos ? FileName : FileName.substr(slash + 1);
        }
    } else if (action == 3) {
        auto chosen = service->ShowColor(Color, Flags);
        cancelled_ = !chosen;
        if (chosen) Color = *chosen;
    } else {
        return false;
    }
    // With CancelError off a cancelled dialog still returns true, so callers have to ask
    // cancelled() before using FileName or Color.
    return !(cancelled_ && CancelError);
}

}  // namespace forms
