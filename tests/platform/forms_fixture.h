// What the forms tests share: headless services, an application, a driver, and
// a peer factory that records what the model tells its peers.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/forms/driver.h"
#include "platform/forms/forms.h"
#include "platform/services/headless/headless_services.h"

namespace forms_test {

// Every peer call as one line: "Text1 changed Caption", "Document replaced 3 1 \"ab\"".
class RecordingPeerFactory : public forms::PeerFactory {
public:
    std::vector<std::string> log;
    // Creations are kept apart from log, so a test can clear one and still check the other.
    std::vector<std::string> created;
    int modalRuns = 0;
    // A test can set this to act while a form is modal. If it is empty, runModal only counts the
    // call and returns at once, so a test doesn't hang.
    std::function<void(forms::Form&)> modal;

    std::unique_ptr<forms::Peer> createPeer(forms::Form& form) override {
        created.push_back(form.Name());
        // The peer gets a reference to log, not a copy, so the factory must live longer than the
        // peers it makes.
        return std::make_unique<RecordingPeer>(log, form.Name());
    }
    std::unique_ptr<forms::Peer> createPeer(forms::Control& control) override {
        std::string name = control.Name();
        // An index of 0 or more is added to the name, so Text1 with index 2 becomes "Text1(2)". A
        // negative index leaves the name alone.
        if (control.Index() >= 0) name += "(" + std::to_string(control.Index()) + ")";
        created.push_back(name);
        return std::make_unique<RecordingPeer>(log, name);
    }
    void runModal(forms::Form& form) override {
        ++modalRuns;
        if (modal) modal(form);
    }
    void popupMenu(forms::Menu& menu, std::optional<int>, std::optional<int>) override {
        log.push_back("popup " + menu.Name());
    }
    void programEnded() override { log.push_back("ended"); }

private:
    class RecordingPeer : public forms::Peer {
    public:
        RecordingPeer(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
        // Writing in the destructor makes the order in which peers are destroyed visible to a
        // test.
        ~RecordingPeer() override { log_.push_back(name_ + " dropped"); }
        void changed(forms::Property p) override {
            // The property is written as its enum number, so expected lines must be built with the
            // same cast.
            log_.push_back(name_ + " changed " + std::to_string(static_cast<int>(p)));
        }
        void textReplaced(std::size_t start, std::size_t removed, std::string_view inserted) override {
            log_.push_back(name_ + " replaced " + std::to_string(start) + " " + std::to_string(removed) + " \"" +
                           std::string(inserted) + "\"");
        }
        void listInserted(int index) override { log_.push_back(name_ + " inserted " + std::to_string(index)); }
        void listRemoved(int index) override { log_.push_back(name_ + " removed " + std::to_string(index)); }
        void listCleared() override { log_.push_back(name_ + " cleared"); }

    private:
        std::vector<std::string>& log_;
        std::string name_;
    };
};

class FormsTest : public ::testing::Test {
protected:
    // The order matters: the services come from fake, app uses the services, and driver uses app.
    // They are destroyed in reverse.
    platform::headless::HeadlessServices fake;
    platform::Services services = fake.Get();
    forms::Application app{services};
    forms::Driver driver{app};
};

// A record of handler calls, in order.
struct Calls {
    std::vector<std::string> log;
    // The call operator lets a handler record an event by writing calls("...").
    void operator()(std::string s) { log.push_back(std::move(s)); }
    void clear() { log.clear(); }
};

}  // namespace forms_test
