// Controls that hold other controls: frames, picture boxes, 3D panels, notebooks.
#pragma once

#include "platform/forms/control.h"

namespace forms {

// A control that is also a container: children are placed relative to it and
// clipped by it (their Left may be negative).
class ContainerControl : public Control, public Container {
public:
    Form& form() override { return Control::form(); }
    Control* asControl() override { return this; }
    Align align() const { return align_; }
    void setAlign(Align a);
    // Docks the aligned children to the edges of this container.
    void layoutChildren();

protected:
    ContainerControl(Container& parent, std::string name, const CommonDesign& design, ControlKind kind, int index,
                     Align align, bool hasTabIndex = true);
    void sizeChanged() override;

private:
    Align align_;
};

// A group with a caption; its option buttons form one group.
class Frame : public ContainerControl {
public:
    struct Design {
        std::string caption = {};
        int borderStyle = 1;
        FORMS_COMMON_DESIGN(vbButtonText, vbButtonFace, false);
    };
    Frame(Container& parent, std::string name, Design design, int index = -1);
    Frame(Container& parent, std::string name);
    const std::string& Caption() const { return caption_; }
    void Caption(std::string v);
    char accessKey() const override;

private:
    std::string caption_;
};

// A static picture (by picture id) that may hold controls.
class PictureBox : public ContainerControl {
public:
    struct Design {
        std::string picture = {};
        int borderStyle = 1;
        bool autoSize = false;
        Align align = Align::None;
        FORMS_COMMON_DESIGN(vbButtonText, vbButtonFace, true);
    };
    PictureBox(Container& parent, std::string name, Design design, int index = -1);
    PictureBox(Container& parent, std::string name);
    const std::string& Picture() const { return picture_; }
    void Picture(std::string v);
    int BorderStyle() const { return borderStyle_; }

private:
    std::string picture_;
    int borderStyle_;
};

// The 3D panel: a caption, docking to the top or bottom edge (its width follows
// the form), a container for 3D buttons; Click and MouseMove over its empty part.
class Panel3D : public ContainerControl {
public:
    struct Design {
        std::string caption = {};
        Align align = Align::None;
        Alignment alignment = Alignment::Center;
        int bevelOuter = 2;  // 0 none, 1 inset, 2 raised
        int bevelInner = 0;
        int bevelWidth = 1;
        int borderWidth = 3;
        int font3D = 0;
        FORMS_COMMON_DESIGN(vbButtonText, vbButtonFace, false);
    };
    Panel3D(Container& parent, std::string name, Design design, int index = -1);
    Panel3D(Container& parent, std::string name);
    const std::string& Caption() const { return caption_; }
    void Caption(std::string v);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment v);
    int BevelOuter() const { return bevelOuter_; }
    int BevelInner() const { return bevelInner_; }
    int BevelWidth() const { return bevelWidth_; }
    int BorderWidth() const { return borderWidth_; }
    int Font3D() const { return font3D_; }

private:
    std::string caption_;
    Alignment alignment_;
    int bevelOuter_, bevelInner_, bevelWidth_, borderWidth_, font3D_;
};

class NotebookPage;

// A stack of pages of which one shows.
class Notebook : public ContainerControl {
public:
    struct Design {
        Align align = Align::None;
        int pageIndex = 0;
        FORMS_COMMON_DESIGN(vbButtonText, vbButtonFace, false);
    };
    Notebook(Container& parent, std::string name, Design design, int index = -1);
    Notebook(Container& parent, std::string name);
    int PageIndex() const { return pageIndex_; }
    // Fails outside 0..PageCount-1.
    bool PageIndex(int index);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    NotebookPage* page(int index) const;
    NotebookPage* ActivePage() const { return page(pageIndex_); }

    Event<> PageChanged;

private:
    friend class NotebookPage;
    void sizeChanged() override;
    std::vector<NotebookPage*> pages_;
    int pageIndex_;
};

// One page of a notebook: fills it, shows while it is the notebook's page.
class NotebookPage : public ContainerControl {
public:
    struct Design {
        std::string caption = {};
        FORMS_COMMON_DESIGN(vbButtonText, vbButtonFace, false);
    };
    NotebookPage(Notebook& notebook, std::string name, Design design, int index = -1);
    NotebookPage(Notebook& notebook, std::string name);
    const std::string& Caption() const { return caption_; }
    Notebook& notebook() const { return notebook_; }
    int pageNumber() const;
    bool isActivePage() const { return notebook_.ActivePage() == this; }

private:
    Notebook& notebook_;
    std::string caption_;
};

}  // namespace forms
