#include "platform/forms/application.h"

#include <algorithm>
#include <stdexcept>

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/input.h"
#include "platform/forms/menu.h"
#include "platform/forms/utf8.h"
#include "platform/services/clipboard.h"

namespace forms {

namespace {

template <class T>
void erase(std::vector<T*>& v, T* item) {
    v.erase(std::remove(v.begin(), v.end(), item), v.end());
}

// Headless text metrics: half the font's height per character.
int nominalTextWidth(std::string_view text, const Font& font, ScaleMode mode) {
    // Points become pixels at 96 to the inch and are then halved: 8.25 points gives 5.5 pixels a
    // character, so ten characters measure 55 pixels, or 825 twips at 15 to the pixel. The cast
    // below drops any fraction.
    double pixelsPerChar = font.size * 96.0 / 72.0 * 0.5;
    double pixels = pixelsPerChar * static_cast<double>(utf8::countCharacters(text));
    return static_cast<int>(mode == ScaleMode::Twips ? pixels * 15 : pixels);
}

}  // namespace

// ---- Screen, Clipboard, App -----------------------------------------------------------

int ScreenObject::Width() const {
    auto* screen = app_.services().screen;
    return screen ? screen->WidthTwips() : 0;
}
int ScreenObject::Height() const {
    auto* screen = app_.services().screen;
    return screen ? screen->HeightTwips() : 0;
}
int ScreenObject::MousePointer() const {
    auto* screen = app_.services().screen;
    return screen ? screen->GetMousePointer() : 0;
}
void ScreenObject::MousePointer(int pointer) {
    if (auto* screen = app_.services().screen) screen->SetMousePointer(pointer);
}
int ScreenObject::FontCount() const {
    auto* screen = app_.services().screen;
    return screen ? static_cast<int>(screen->Fonts().size()) : 0;
}
std::optional<std::string> ScreenObject::Fonts(int index) const {
    auto* screen = app_.services().screen;
    if (!screen || index < 0) return std::nullopt;
    auto fonts = screen->Fonts();
    if (index >= static_cast<int>(fonts.size())) return std::nullopt;
    return fonts[static_cast<std::size_t>(index)];
}

std::optional<platform::ShownFont> ScreenObject::FontShown(const std::string& name, double sizePoints) const {
    auto* screen = app_.services().screen;
    if (!screen) return std::nullopt;
    return screen->FontShown(name, sizePoints);
}

std::string ClipboardObject::GetText() const {
    auto* clipboard = app_.services().clipboard;
    return clipboard ? platform::ClipboardGetDocumentText(*clipboard) : std::string{};
}
bool ClipboardObject::HasText() const {
    auto* clipboard = app_.services().clipboard;
    return clipboard && clipboard->HasText();
}
void ClipboardObject::SetText(std::string_view text) {
    if (auto* clipboard = app_.services().clipboard) platform::ClipboardPutText(*clipboard, text);
}
void ClipboardObject::Clear() {
    if (auto* clipboard = app_.services().clipboard) clipboard->Clear();
}

const std::string& AppObject::Path() const { return app_.services().appPath; }
const std::string& AppObject::EXEName() const { return app_.services().exeName; }
const std::string& AppObject::Title() const { return app_.services().title; }

// ---- Application ----------------------------------------------------------------------------

Application::Application(platform::Services& services, ScaleMode scaleMode)
    : services_(services), scaleMode_(scaleMode), input_(std::make_unique<Input>(*this)) {
    appObject_.HelpFile(services.helpFile);
    textWidth = [this](std::string_view text, const Font& font) {
        return nominalTextWidth(text, font, scaleMode_);
    };
}

Application::~Application() {
    // Set first so that activate does nothing while the forms go. The slots are walked in a copy,
    // which stays valid if destroying an instance changes the list.
    ended_ = true;
    for (FormSlotBase* slot : std::vector<FormSlotBase*>(slots_)) slot->destroyInstance();
    graveyard_.clear();
}

int Application::MsgBox(std::string_view text, int style, std::string_view title) {
    if (!services_.messageBox) return platform::vbCancel;
    return services_.messageBox->MsgBox(text, style, title);
}

Form* Application::findForm(std::string_view name) const {
    for (Form* f : forms_)
        if (f->Name() == name) return f;
    return nullptr;
}

void Application::End() {
    if (ended_) return;
    // Set before the teardown, so that a second call, even one made during it, returns at once and
    // activate ignores further requests.
    ended_ = true;
    input_->openMenu_ = nullptr;
    input_->highlighted_ = nullptr;
    poppedUp_ = nullptr;
    for (FormSlotBase* slot : std::vector<FormSlotBase*>(slots_)) slot->destroyInstance();
    // Forms made for one use belong to their openers; they only lose their windows.
    for (Form* form : std::vector<Form*>(forms_)) {
        form->loaded_ = false;
        form->visible_ = false;
        form->dropPeers();
        unregisterForm(*form);
    }
    activeForm_ = nullptr;
    focused_ = nullptr;
    if (peerFactory_) peerFactory_->programEnded();
    collectGarbage();
}

void Application::runModal(Form& form) {
    if (peerFactory_) {
        peerFactory_->runModal(form);
        return;
    }
    if (modalHandlers_.empty())
        throw std::logic_error("modal form \"" + form.Name() + "\" shown but no test handler answers it");
    // Taken off the queue before it runs, so that a second modal form opened inside it gets the
    // next handler, and so that queuing more handlers cannot disturb the one running.
    auto handler = std::move(modalHandlers_.front());
    modalHandlers_.erase(modalHandlers_.begin());
    handler(form);
    if (!form.modalDone())
        throw std::logic_error("modal form \"" + form.Name() + "\" still open after its test handler returned");
}

void Application::onNextModal(std::function<void(Form&)> handler) { modalHandlers_.push_back(std::move(handler)); }

void Application::collectGarbage() {
    // A buried form may own the handler that is running, so nothing is freed until `eventDepth_`
    // is back at 0; earlier calls leave the graveyard as it is.
    if (eventDepth_ == 0) graveyard_.clear();
}

void Application::registerForm(Form& form) {
    if (std::find(forms_.begin(), forms_.end(), &form) == forms_.end()) forms_.push_back(&form);
}

// Clears the lists and pointers that could still lead to the form. The focused control and the
// menus are asked for their form, so it must still exist at this point. No LostFocus or Deactivate
// is raised.
void Application::unregisterForm(Form& form) {
    erase(forms_, &form);
    erase(activationOrder_, &form);
    erase(modalStack_, &form);
    if (activeForm_ == &form) activeForm_ = nullptr;
    if (focused_ && &focused_->form() == &form) focused_ = nullptr;
    if (poppedUp_ && &poppedUp_->form() == &form) poppedUp_ = nullptr;
    if (input_->openMenu_ && &input_->openMenu_->form() == &form) input_->openMenu_ = nullptr, input_->highlighted_ = nullptr;
}

void Application::registerSlot(FormSlotBase& slot) { slots_.push_back(&slot); }
void Application::unregisterSlot(FormSlotBase& slot) { erase(slots_, &slot); }

void Application::bury(std::unique_ptr<Form> form) {
    if (form) graveyard_.push_back(std::move(form));
}

// ---- focus and activation --------------------------------------------------------------------

Control* Application::firstFocusable(Form& form) const {
    // Tab stops come first; a control without one is chosen only when no tab stop can take the
    // focus.
    for (Control* c : form.tabOrder())
        if (c->TabStop() && c->canTakeFocus()) return c;
    for (Control* c : form.tabOrder())
        if (c->canTakeFocus()) return c;
    return nullptr;
}

void Application::activate(Form* form) {
    if (!form || ended_) return;
    if (activeForm_ != form) {
        Form* old = activeForm_;
        activeForm_ = form;
        // Moved to the back, so the list runs from the least to the most recently active form,
        // each once; formHidden searches it from the back.
        erase(activationOrder_, form);
        activationOrder_.push_back(form);
        if (old) {
            old->notify(Property::Active);
            raise(old->Deactivate);
        }
        form->notify(Property::Active);
        raise(form->Activate);
        // A Deactivate or Activate handler may have activated another form; carrying on would pull
        // the focus back to this one.
        if (activeForm_ != form) return;
    }
    Control* target = form->activeControl_;
    if (!target || !target->canTakeFocus()) target = firstFocusable(*form);
    if (target) moveFocus(target);
    else if (focused_ && &focused_->form() != form) {
        Control* old = focused_;
        focused_ = nullptr;
        old->notify(Property::Focus);
        raise(old->LostFocus);
    }
}

void Application::moveFocus(Control* control) {
    if (control == focused_) {
        if (control && activeForm_ != &control->form()) activate(&control->form());
        return;
    }
    Control* old = focused_;
    focused_ = control;
    if (control) {
        control->form().activeControl_ = control;
        // Reached when the focus goes straight to a control in a form that is not active. The
        // order and the Active notices change as in activate, but no Activate or Deactivate event
        // is raised.
        if (activeForm_ != &control->form()) {
            Form* oldForm = activeForm_;
            activeForm_ = &control->form();
            erase(activationOrder_, activeForm_);
            activationOrder_.push_back(activeForm_);
            if (oldForm) oldForm->notify(Property::Active);
            activeForm_->notify(Property::Active);
        }
    }
    if (old) {
        old->notify(Property::Focus);
        raise(old->LostFocus);
    }
    // The LostFocus handler may have moved the focus elsewhere; GotFocus is then left out for a
    // control that no longer has it.
    if (control && focused_ == control) {
        control->notify(Property::Focus);
        raise(control->GotFocus);
    }
}

// Closes the form's menus and, if it was active, gives up its focus and activation. `raiseEvents`
// governs only the LostFocus of the hidden form: its successor's events come from activate either
// way. As `activeForm_` is cleared first, the hidden form gets no Deactivate from that call.
void Application::formHidden(Form& form, bool raiseEvents) {
    if (input_->openMenu_ && &input_->openMenu_->form() == &form) input_->openMenu_ = nullptr, input_->highlighted_ = nullptr;
    if (poppedUp_ && &poppedUp_->form() == &form) poppedUp_ = nullptr;
    if (activeForm_ != &form) return;
    activeForm_ = nullptr;
    Control* old = focused_;
    if (old && &old->form() == &form) focused_ = nullptr;
    else old = nullptr;
    if (old) old->notify(Property::Focus);
    form.notify(Property::Active);
    if (raiseEvents && old) raise(old->LostFocus);
    // The most recently active form still in sight and enabled takes over.
    for (auto it = activationOrder_.rbegin(); it != activationOrder_.rend(); ++it) {
        Form* candidate = *it;
        if (candidate != &form && candidate->isLoaded() && candidate->Visible() && candidate->Enabled()) {
            // Activating reorders `activationOrder_`, so the loop must return at once and not step
            // its iterator. With A, B, C in the list, C hidden and B disabled, A is chosen.
            activate(candidate);
            return;
        }
    }
}

void Application::controlUnavailable(Control& control) {
    if (!focused_) return;
    // The focused control, or one inside this container, can no longer hold the focus.
    bool affected = false;
    for (Control* c = focused_; c; ) {
        if (c == &control) {
            affected = true;
            break;
        }
        c = c->container().asControl();
    }
    if (!affected) return;
    Control* old = focused_;
    // Nothing takes the focus over. The form still remembers its control in `activeControl_`, so a
    // later activate returns there if that control can take the focus again.
    focused_ = nullptr;
    old->notify(Property::Focus);
    raise(old->LostFocus);
}

void Application::popup(Menu& menu, std::optional<int> x, std::optional<int> y) {
    input_->openMenu_ = &menu;
    input_->highlighted_ = nullptr;
    if (peerFactory_) {
        peerFactory_->popupMenu(menu, x, y);
        return;
    }
    poppedUp_ = &menu;
}

}  // namespace forms
