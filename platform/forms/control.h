// The base of every control, and containers (forms, frames, panels, pages).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/event.h"
#include "platform/forms/peer.h"
#include "platform/forms/types.h"

namespace forms {

class Application;
class Form;
class Control;

// Something controls are placed in; children's Left/Top are relative to it.
class Container {
public:
    virtual ~Container() = default;
    virtual Form& form() = 0;
    const std::vector<Control*>& children() const { return children_; }
    // The control this container is, or null for a form.
    virtual Control* asControl() { return nullptr; }

private:
    friend class Control;
    std::vector<Control*> children_;
};

// Design values every control kind accepts. Each kind's Design struct lists
// its own fields first and then these, so a design table reads
// `{.caption = "&Find", .isDefault = true, .left = 120, .top = 240, .enabled = false}`.
// Designated initialisers must keep this order.
#define FORMS_COMMON_DESIGN(defaultFore, defaultBack, defaultTabStop)                                   \
    int left = 0;                                                                                        \
    int top = 0;                                                                                         \
    int width = 0;                                                                                       \
    int height = 0;                                                                                      \
    bool enabled = true;                                                                                 \
    bool visible = true;                                                                                 \
    int tabIndex = -1; /* -1: the next place in design order */                                        \
    bool tabStop = defaultTabStop;                                                                       \
    int helpContextID = 0;                                                                               \
    std::string tag = {};                                                                                \
    std::optional<::forms::Font> font = {}; /* none: the form's font */                                 \
    ::forms::Color foreColor = defaultFore;                                                              \
    ::forms::Color backColor = defaultBack

struct CommonDesign {
    FORMS_COMMON_DESIGN(vbButtonText, vbButtonFace, true);
};

// The common part of any kind's Design.
template <class D>
CommonDesign commonOf(const D& d) {
    return CommonDesign{d.left,          d.top, d.width, d.height, d.enabled,   d.visible,  d.tabIndex,
                        d.tabStop,       d.helpContextID, d.tag,   d.font,   d.foreColor, d.backColor};
}

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    ControlKind kind() const { return kind_; }
    Form& form() const { return *form_; }
    Application& app() const;
    Container& container() const { return *container_; }
    const std::string& Name() const { return name_; }
    int Index() const { return index_; }  // -1 outside a control array

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Left(int v);
    void Top(int v);
    virtual void Width(int v);
    virtual void Height(int v);
    void Move(int left, int top, int width, int height);
    void Move(int left, int top);
    // All four at once, each change told to the peer (the docking layout uses it).
    void setGeometry(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    virtual void Visible(bool v);
    bool Enabled() const { return enabled_; }
    virtual void Enabled(bool v);
    // Visible and enabled, and so is every container up to the form.
    bool effectivelyVisible() const;
    bool effectivelyEnabled() const;

    int TabIndex() const;
    // Moves the control to place `place` of its form's tab order and shifts the
    // controls in between, so places stay 0..n-1. Fails for kinds without one.
    bool TabIndex(int place);
    bool TabStop() const { return tabStop_; }
    void TabStop(bool v);
    int HelpContextID() const { return helpContextID_; }
    void HelpContextID(int v);
    const std::string& Tag() const { return tag_; }
    void Tag(std::string v);
    const forms::Font& Font() const { return font_; }
    void Font(const forms::Font& v);
    void FontName(std::string v);
    void FontSize(double v);
    void FontBold(bool v);
    void FontItalic(bool v);
    void FontUnderline(bool v);
    void FontStrikethrough(bool v);
    Color ForeColor() const { return foreColor_; }
    void ForeColor(Color v);
    Color BackColor() const { return backColor_; }
    void BackColor(Color v);
    // 0 brings it in front of its siblings, 1 sends it behind.
    void ZOrder(int position = 0);
    // Stacking place among the container's children: higher is in front.
    int zOrder() const { return z_; }

    // Fails when the control cannot take the focus: its kind never does, it or a
    // container or its form is hidden or disabled.
    bool SetFocus();
    bool hasFocus() const;
    // Kinds that can hold the focus at all (not labels, frames, menus, 3D buttons...).
    virtual bool focusable() const { return false; }
    // Focusable and effectively visible and enabled, on a visible enabled form.
    bool canTakeFocus() const;
    // The access key of its caption ('&' followed by a letter), upper-cased; 0 when none.
    virtual char accessKey() const { return 0; }

    Peer* peer() const { return peer_.get(); }

    // Events every kind may raise (kinds raise only those that apply to them).
    Event<> Click;
    Event<> DblClick;
    Event<int /*button*/, int /*shift*/, int /*x*/, int /*y*/> MouseDown;
    Event<int, int, int, int> MouseMove;
    Event<int, int, int, int> MouseUp;
    Event<> GotFocus;
    Event<> LostFocus;
    Event<int& /*keyCode; set 0 to swallow*/, int /*shift*/> KeyDown;
    Event<int& /*character code; set 0 to cancel*/> KeyPress;
    Event<int&, int> KeyUp;

protected:
    Control(Container& parent, std::string name, const CommonDesign& design, ControlKind kind, int index,
            bool hasTabIndex = true);
    // A menu's container is its form; its parent menu is kept by Menu.
    // hasTabIndex: whether the kind takes a place in the tab order.
    void notify(Property property) const;

    // After the width or height changed (containers lay out their docked children).
    virtual void sizeChanged() {}
    // After the font changed (kinds that fit themselves to their text).
    virtual void fontChanged() {}
    // Drops the peer now, for a kind whose peer needs the kind's own members
    // while it goes (they are gone by the time ~Control runs).
    void dropPeer() { peer_.reset(); }

private:
    friend class Form;
    friend class Input;
    friend class Application;
    friend class ContainerControl;
    friend class Menu;
    ControlKind kind_;
    Form* form_;
    Container* container_;
    std::string name_;
    int index_;
    int left_, top_, width_, height_;
    bool visible_, enabled_;
    bool hasTabIndex_;
    bool tabStop_;
    int helpContextID_;
    std::string tag_;
    forms::Font font_;
    Color foreColor_, backColor_;
    int z_ = 0;
    int designTabKey_ = 0;
    std::unique_ptr<Peer> peer_;
};

}  // namespace forms
