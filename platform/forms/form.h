// Forms: windows with their controls, created from a design table, and the
// slot through which a program reaches its one instance of each form.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"

namespace forms {

class Application;
class CommandButton;
class Menu;

struct FormDesign {
    std::string caption = {};
    // The design gives the client area; the outer size adds the nominal frame.
    int clientWidth = 0;
    int clientHeight = 0;
    // A form whose design gives no position, and whose code places it
    // nowhere before it is first shown, opens centred over the form it is
    // opened from.
    std::optional<int> left = std::nullopt;
    std::optional<int> top = std::nullopt;
    BorderStyle borderStyle = BorderStyle::Sizable;
    bool controlBox = true;
    bool minButton = true;
    bool maxButton = true;
    int windowState = vbNormal;
    bool enabled = true;
    bool centerOnScreen = false;  // placed at the screen's centre when first shown
    int helpContextID = 0;
    std::string tag = {};
    std::string icon = {};
    Font font = {};  // the default font of its controls
    Color foreColor = vbButtonText;
    Color backColor = vbButtonFace;
    int mousePointer = 0;
};

// The nominal frame an outer size adds to the client area, one constant pair
// per border kind, so layout arithmetic does not depend on the window manager.
struct FrameSize {
    int width;
    int height;
};
FrameSize nominalFrame(BorderStyle style, bool menuBar, ScaleMode mode);

class Form : public Container {
public:
    Form(Application& app, std::string name, FormDesign design = {});
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    ~Form() override;

    Form& form() override { return *this; }
    Application& app() const { return app_; }
    const std::string& Name() const { return name_; }

    // ---- life -------------------------------------------------------------
    bool isLoaded() const { return loaded_; }
    // Raises Load once. A FormSlot does this on first reference; a form made for
    // one use (setup's dialogs) calls it itself, or Show/ShowModal does.
    void load();
    // Raises Unload, whose handler may cancel (then false). Otherwise the form
    // is hidden without events, loses its peers and leaves the registry; a
    // slot's instance is destroyed once the running events have returned, and
    // the next reference creates it afresh. True when it is not loaded now.
    bool unload();

    // ---- showing ------------------------------------------------------------
    // Modeless. Loads it, makes it visible and, when enabled, active. The first
    // show raises the first Resize.
    void Show();
    // Modal: shows it, runs the modal loop (Application::runModal) until a modal
    // result is set or the form is hidden or unloaded, hides it and returns the
    // result (mrCancel when it was closed without one).
    int ShowModal();
    void Hide();
    bool isModal() const { return modal_; }
    bool modalDone() const;
    int ModalResult() const { return modalResult_; }
    // A non-zero result ends a running modal loop.
    void ModalResult(int v);
    bool everShown() const { return everShown_; }
    // The form a window is opened from: the active one, else the one most
    // recently active that is still in sight; nullptr for the first window.
    Form* opener() const;

    // ---- properties -----------------------------------------------------------
    const std::string& Caption() const { return caption_; }
    void Caption(std::string v);
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }    // outer
    int Height() const { return height_; }  // outer
    void Left(int v);
    void Top(int v);
    void Width(int v);
    void Height(int v);
    void Move(int left, int top, std::optional<int> width = std::nullopt, std::optional<int> height = std::nullopt);
    int ScaleWidth() const;   // client: outer minus the nominal frame
    int ScaleHeight() const;  // also minus the menu bar when the form has one
    int WindowState() const { return windowState_; }
    struct Bounds {
        int left, top, width, height;
    };
    // The outer geometry of the normal state: while maximised, the one that
    // restoring gives back.
    Bounds NormalBounds() const {
        return windowState_ == vbMaximized ? Bounds{restoredLeft_, restoredTop_, restoredWidth_, restoredHeight_}
                                           : Bounds{left_, top_, width_, height_};
    }
    void WindowState(int v);
    bool Enabled() const { return enabled_; }
    void Enabled(bool v);
    bool Visible() const { return visible_; }
    void Visible(bool v);
    int MousePointer() const { return mousePointer_; }
    void MousePointer(int v);
    int HelpContextID() const { return helpContextID_; }
    void HelpContextID(int v);
    const std::string& Tag() const { return tag_; }
    void Tag(std::string v);
    forms::BorderStyle BorderStyle() const { return borderStyle_; }
    bool ControlBox() const { return controlBox_; }
    bool MinButton() const { return minButton_; }
    bool MaxButton() const { return maxButton_; }
    const std::string& Icon() const { return icon_; }
    void Icon(std::string v);
    const forms::Font& Font() const { return font_; }
    Color ForeColor() const { return foreColor_; }
    Color BackColor() const { return backColor_; }
    void BackColor(Color v);
    bool hasMenuBar() const;

    // ---- focus ------------------------------------------------------------------
    // Activates the form; fails when it is hidden or disabled.
    bool SetFocus();
    bool isActive() const;
    // The control that has (or last had) the focus on this form.
    Control* ActiveControl() const { return activeControl_; }

    // Raises the title's Click (the menu opens) and shows its items at the point
    // or at the mouse. Fails for an item without items, or when hidden.
    bool PopupMenu(Menu& menu, std::optional<int> x = std::nullopt, std::optional<int> y = std::nullopt);

    // ---- the design ---------------------------------------------------------------
    // Every control and menu, in design order.
    const std::vector<Control*>& controls() const { return controls_; }
    Control* control(std::string_view name, int index = -1) const;
    Menu* menu(std::string_view name, int index = -1) const;
    // The menu titles of the menu bar, in order.
    std::vector<Menu*> menuTitles() const;
    // Controls that have a tab place, by TabIndex.
    const std::vector<Control*>& tabOrder() const { return tabOrder_; }
    CommandButton* defaultButton() const;
    CommandButton* cancelButton() const;

    Peer* peer() const { return peer_.get(); }

    // ---- events -------------------------------------------------------------------
    Event<> Load;
    Event<bool& /*cancel*/> Unload;
    Event<> Resize;
    Event<> Activate;
    Event<> Deactivate;
    // A close request from the window manager to a form without a control box
    // and without a Cancel button: the form's own way out, when it has one
    // (a window closed only by another kind of button). Unhandled, the request
    // is ignored.
    Event<> CloseRequest;

private:
    friend class Control;
    friend class ContainerControl;
    friend class Menu;
    friend class Application;
    friend class Input;
    friend class FormSlotBase;
    void notify(Property property) const;
    void setGeometry(int left, int top, int width, int height);
    void layoutAligned();
    void raiseResize();
    void firstShow();
    void createPeers();
    void dropPeers();

    Application& app_;
    std::string name_;
    std::string caption_;
    int left_, top_, width_, height_;
    int restoredLeft_ = 0, restoredTop_ = 0, restoredWidth_ = 0, restoredHeight_ = 0;
    forms::BorderStyle borderStyle_;
    bool controlBox_, minButton_, maxButton_;
    int windowState_;
    bool enabled_;
    bool visible_ = false;
    bool centerOnScreen_;
    bool placed_;  // by its design or by code before it was first shown
    int helpContextID_;
    std::string tag_;
    std::string icon_;
    forms::Font font_;
    Color foreColor_, backColor_;
    int mousePointer_;
    bool loaded_ = false;
    bool everShown_ = false;
    bool modal_ = false;
    int modalResult_ = mrNone;
    Control* activeControl_ = nullptr;
    std::vector<Control*> controls_;
    std::vector<Control*> tabOrder_;
    std::unique_ptr<Peer> peer_;
    std::function<void()> release_;  // set by the owning slot
};

// What Application needs of every slot: to destroy its instance at End.
class FormSlotBase {
public:
    FormSlotBase(const FormSlotBase&) = delete;
    FormSlotBase& operator=(const FormSlotBase&) = delete;
    virtual ~FormSlotBase();
    Application& app() const { return app_; }

protected:
    explicit FormSlotBase(Application& app);
    // Registers a new instance and raises its Load.
    void adopt(Form& form, std::function<void()> release);
    // Destroys forms unloaded earlier, unless events are running.
    void collect();
    // Takes an unloaded instance. It is destroyed at the next entry from outside
    // (user input, a new instance, Application::collectGarbage) when no event is
    // running, so a handler may go on after its own form was unloaded.
    void bury(std::unique_ptr<Form> form);
    // Ends an instance without events (Application::End).
    void discard(Form& form);
    Application& app_;

private:
    friend class Application;
    virtual void destroyInstance() = 0;
};

// The one instance of form class T, reached by name through the program's
// object (`forms.TagInsert->txtTagStart.Text("<P")`). Any reference loads the
// form first (design state from T's constructor, then Load); after Unload the
// next reference creates it afresh.
template <class T>
class FormSlot : public FormSlotBase {
public:
    // T is constructed as T(args...); the arguments are kept by reference.
    template <class... Args>
    explicit FormSlot(Application& app, Args&... args)
        : FormSlotBase(app), factory_([&args...] { return std::make_unique<T>(args...); }) {}
    ~FormSlot() override { destroyInstance(); }

    T& get() {
        if (!instance_) {
            collect();
            instance_ = factory_();
            adopt(*instance_, [this] { retire(); });
        }
        return *instance_;
    }
    T* operator->() { return &get(); }
    T& operator*() { return get(); }
    bool isLoaded() const { return instance_ != nullptr; }
    // The instance if loaded, without loading it.
    T* loaded() const { return instance_.get(); }
    // Unload without loading first: true when it is (now) not loaded.
    bool unload() { return instance_ ? instance_->unload() : true; }

private:
    void retire() { bury(std::unique_ptr<Form>(instance_.release())); }
    void destroyInstance() override {
        if (!instance_) return;
        discard(*instance_);
        bury(std::unique_ptr<Form>(instance_.release()));
    }
    std::function<std::unique_ptr<T>()> factory_;
    std::unique_ptr<T> instance_;
};

}  // namespace forms
