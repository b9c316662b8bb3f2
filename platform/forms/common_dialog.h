// CommonDialog: open, save and colour dialogs through the common dialog service.
#pragma once

#include "platform/forms/control.h"

namespace forms {

class CommonDialog : public Control {
public:
    struct Design {
        std::string dialogTitle = {};
        std::string filter = {};
        int filterIndex = 1;
        std::string initDir = {};
        std::string fileName = {};
        int flags = 0;
        bool cancelError = false;
    };
    CommonDialog(Container& parent, std::string name, Design design, int index = -1);
    CommonDialog(Container& parent, std::string name);

    std::string FileName;
    std::string FileTitle;  // the chosen name without its folder (out)
    std::string DialogTitle;
    std::string Filter;  // "description|patterns" pairs
    int FilterIndex = 1;
    std::string InitDir;  // kept by the control between uses
    int Flags = 0;        // 2 ask before replacing, 4 no read-only box, 2048 typed folder must exist
    forms::Color Color = 0;  // out of the colour dialog (and its start colour)
    bool CancelError = false;

    // 1 open, 2 save, 3 colour: runs the dialog (modal). A cancelled dialog
    // leaves FileName and Color as they were; with CancelError on it also
    // returns false, the error result that callers skip. Other actions fail.
    bool Action(int action);
    bool ShowOpen() { return Action(1); }
    bool ShowSave() { return Action(2); }
    bool ShowColor() { return Action(3); }
    // Whether the last Action was cancelled.
    bool cancelled() const { return cancelled_; }

private:
    bool cancelled_ = false;
};

}  // namespace forms
