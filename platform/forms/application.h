// The program's forms run time: services, the registry of loaded forms, focus
// and activation, the screen-wide objects, the backend hooks and End.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/event.h"
#include "platform/forms/peer.h"
#include "platform/forms/types.h"
#include "platform/services/services.h"

namespace forms {

class Form;
class Control;
class Menu;
class Input;
class FormSlotBase;
class Application;

// `Screen`: size in twips, the one screen-wide mouse pointer (a single value,
// not a stack) and the font list.
class ScreenObject {
public:
    explicit ScreenObject(Application& app) : app_(app) {}
    int Width() const;   // twips
    int Height() const;  // twips
    int MousePointer() const;
    void MousePointer(int pointer);
    int FontCount() const;
    std::optional<std::string> Fonts(int index) const;
    // The family and size a text box given this font really shows; nothing
    // without a screen.
    std::optional<platform::ShownFont> FontShown(const std::string& name, double sizePoints) const;

private:
    Application& app_;
};

// `Clipboard`: plain text. A copy gives back the same bytes when pasted here;
// other programs get it with LF line ends, as Unicode text. Their text comes
// in with each bare LF turned into CR LF (platform/services/clipboard.h).
class ClipboardObject {
public:
    explicit ClipboardObject(Application& app) : app_(app) {}
    std::string GetText() const;
    // GetText() would not be empty.
    bool HasText() const;
    void SetText(std::string_view text);
    void Clear();

private:
    Application& app_;
};

// `App`: the program's folder, the executable's name, the title, the help file.
class AppObject {
public:
    explicit AppObject(Application& app) : app_(app) {}
    const std::string& Path() const;
    const std::string& EXEName() const;
    const std::string& Title() const;
    const std::string& HelpFile() const { return helpFile_; }
    void HelpFile(std::string v) { helpFile_ = std::move(v); }

private:
    Application& app_;
    std::string helpFile_;
};

class Application {
public:
    explicit Application(platform::Services& services, ScaleMode scaleMode = ScaleMode::Twips);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    platform::Services& services() const { return services_; }
    // The backend converts this program's units to pixels.
    ScaleMode scaleMode() const { return scaleMode_; }

    ScreenObject& Screen() { return screen_; }
    ClipboardObject& Clipboard() { return clipboard_; }
    AppObject& App() { return appObject_; }
    // The message box service: 1 OK, 2 Cancel, 6 Yes, 7 No.
    int MsgBox(std::string_view text, int style = 0, std::string_view title = {});

    // ---- the registry -----------------------------------------------------------
    // Loaded forms, in load order.
    const std::vector<Form*>& forms() const { return forms_; }
    Form* findForm(std::string_view name) const;
    // The active form (the one that takes keys), or null.
    Form* activeForm() const { return activeForm_; }
    // The control with the focus (on the active form), or null.
    Control* focusedControl() const { return focused_; }
    // The form whose modal loop runs innermost, or null.
    Form* modalForm() const { return modalStack_.empty() ? nullptr : modalStack_.back(); }

    // Ends the program: every loaded form is destroyed without further events,
    // and no event is raised from now on.
    void End();
    bool ended() const { return ended_; }

    // ---- the backend ------------------------------------------------------------
    // Null when headless. Peers are made for forms shown after this is set.
    void setPeerFactory(PeerFactory* factory) { peerFactory_ = factory; }
    PeerFactory* peerFactory() const { return peerFactory_; }
    // The one place user input enters the model (backend and driver alike).
    Input& input() { return *input_; }

    // Runs a modal loop for `form`: the backend's nested event loop, or headless
    // the next handler queued by onNextModal. Headless without a queued handler,
    // or when the handler leaves the form open, it fails loudly (throws
    // std::logic_error: a test forgot to script the dialog).
    void runModal(Form& form);
    void onNextModal(std::function<void(Form&)> handler);
    int queuedModalHandlers() const { return static_cast<int>(modalHandlers_.size()); }

    // Headless popups: the menu last popped up (null when none, or picked or closed).
    Menu* poppedUpMenu() const { return poppedUp_; }

    // Width of a text in this program's units, used to shorten folder labels.
    // Headless: a nominal average character width; the backend installs real metrics.
    std::function<int(std::string_view text, const Font& font)> textWidth;
    // Set with real metrics: auto-sized labels then fit their captions. The
    // nominal metrics measure no real font, so headless labels keep their
    // design size.
    bool realTextMetrics = false;

    // ---- events -----------------------------------------------------------------
    // Raises an event: nothing once the program has ended; forms unloaded
    // meanwhile stay alive until the running events have returned.
    template <class... A, class... Args>
    void raise(const Event<A...>& event, Args&&... args) {
        if (ended_) return;
        EventScope scope(*this);
        event(std::forward<Args>(args)...);
    }
    int eventDepth() const { return eventDepth_; }
    // Destroys forms whose Unload has finished, when no event is running.
    void collectGarbage();

    // The control was hidden or disabled (or a page turned away from it): if it
    // held the focus, or contains the control that did, the focus is lost.
    void controlUnavailable(Control& control);

    class EventScope {
    public:
        explicit EventScope(Application& app) : app_(app) { ++app_.eventDepth_; }
        ~EventScope() { --app_.eventDepth_; }
        EventScope(const EventScope&) = delete;
        EventScope& operator=(const EventScope&) = delete;

    private:
        Application& app_;
    };

private:
    friend class Form;
    friend class Control;
    friend class FormSlotBase;
    friend class Input;
    void registerForm(Form& form);
    void unregisterForm(Form& form);
    void registerSlot(FormSlotBase& slot);
    void unregisterSlot(FormSlotBase& slot);
    void bury(std::unique_ptr<Form> form);
    // Focus and activation.
    void activate(Form* form);
    Control* firstFocusable(Form& form) const;
    void moveFocus(Control* control);
    // The form went out of sight: activation and focus move on (LostFocus only
    // with raiseEvents; unloading raises none).
    void formHidden(Form& form, bool raiseEvents);
    void popup(Menu& menu, std::optional<int> x, std::optional<int> y);

    platform::Services& services_;
    ScaleMode scaleMode_;
    ScreenObject screen_{*this};
    ClipboardObject clipboard_{*this};
    AppObject appObject_{*this};
    std::unique_ptr<Input> input_;
    PeerFactory* peerFactory_ = nullptr;
    std::vector<Form*> forms_;
    std::vector<Form*> activationOrder_;  // most recently active last
    std::vector<FormSlotBase*> slots_;
    std::vector<std::unique_ptr<Form>> graveyard_;
    std::vector<Form*> modalStack_;
    std::vector<std::function<void(Form&)>> modalHandlers_;
    Form* activeForm_ = nullptr;
    Control* focused_ = nullptr;
    Menu* poppedUp_ = nullptr;
    int eventDepth_ = 0;
    bool ended_ = false;
};

}  // namespace forms
