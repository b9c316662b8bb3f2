// TextBox: one line or many (the document box is a multi-line one).
#pragma once

#include "platform/forms/edit_control.h"

namespace forms {

class TextBox : public EditControl {
public:
    struct Design {
        std::string text = {};
        bool multiLine = false;
        int scrollBars = 0;  // 0 none, 1 horizontal, 2 vertical, 3 both
        bool hideSelection = true;
        int maxLength = 0;  // 0: no limit; bytes, cut at whole characters
        bool locked = false;
        int borderStyle = 1;
        Alignment alignment = Alignment::Left;
        FORMS_COMMON_DESIGN(vbWindowText, vbWindowBackground, true);
    };
    TextBox(Container& parent, std::string name, Design design, int index = -1);
    TextBox(Container& parent, std::string name);

    bool MultiLine() const override { return multiLine_; }
    int ScrollBars() const { return scrollBars_; }
    bool HideSelection() const { return hideSelection_; }
    int BorderStyle() const { return borderStyle_; }
    Alignment alignment() const { return alignment_; }

    // Lines a page key moves; the backend keeps it current from the view.
    int pageLines() const { return pageLines_; }
    void setPageLines(int lines) { pageLines_ = lines > 0 ? lines : 1; }

private:
    bool multiLine_;
    int scrollBars_;
    bool hideSelection_;
    int borderStyle_;
    Alignment alignment_;
    int pageLines_ = 20;
};

}  // namespace forms
