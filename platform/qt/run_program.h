// Start-up of a forms program on the desktop: the services, the model's
// Application with this backend, and the event loop.
//
//   int main(int argc, char** argv) {
//       return qtbackend::RunProgram(argc, argv, {.title = "Quillet", .exeName = "QUILLET"},
//                                    [](forms::Application& app) { return std::make_shared<Quillet>(app); });
//   }
//
// QT_QPA_PLATFORM chooses the platform as usual ("offscreen" for tests).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/forms/application.h"
#include "platform/services/services.h"

namespace qtbackend {

struct ProgramSpec {
    std::string title;                                    // App.Title
    std::string exeName;                                  // App.EXEName
    forms::ScaleMode scaleMode = forms::ScaleMode::Twips;  // Quillet: twips; setup: 96-dpi pixels
};

// The desktop implementations of every service, bundled for one program.
class DesktopServices {
public:
    explicit DesktopServices(const ProgramSpec& spec);
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;
    platform::Services& services() { return services_; }

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    platform::Services services_;
};

// Runs a program: `start` builds it (its forms and first Load) and returns
// the object that must live while the program runs. Returns the exit code:
// 0 once the program ended (Application::End) or its last window closed.
int RunProgram(int argc, char** argv, const ProgramSpec& spec,
               const std::function<std::shared_ptr<void>(forms::Application&)>& start);

// The same inside a QApplication that already exists.
int RunInApplication(const ProgramSpec& spec, const std::function<std::shared_ptr<void>(forms::Application&)>& start);

}  // namespace qtbackend
