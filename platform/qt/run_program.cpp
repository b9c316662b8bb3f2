/*
 * Brings up a forms program and runs it to its end. RunProgram creates the QApplication and passes
 * on to RunInApplication, which builds services, model and backend, calls `start` and then enters
 * the event loop if there is something left to run. DesktopServices owns the service objects,
 * while its Services table only points at them.
 */
#include "platform/qt/run_program.h"

#include <QApplication>

#include "platform/qt/backend.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/common_dialog.h"
#include "platform/qt/help_window.h"
#include "platform/qt/message_box.h"
#include "platform/qt/pictures.h"
#include "platform/qt/program_start.h"
#include "platform/qt/screen.h"
#include "platform/shell/desktop_shell.h"

namespace qtbackend {

struct DesktopServices::Parts {
    DesktopMessageBox messageBox;
    DesktopCommonDialog commonDialog;
    DesktopClipboard clipboard;
    DesktopScreen screen;
    DesktopHelp help;
    DesktopProgramStart programStart;
    platform::shell::DesktopShell shell;
};

// The table's pointers stay good as long as this object lives, because Parts sits on the heap and
// is not replaced.
DesktopServices::DesktopServices(const ProgramSpec& spec) : parts_(std::make_unique<Parts>()) {
    services_.messageBox = &parts_->messageBox;
    services_.commonDialog = &parts_->commonDialog;
    services_.clipboard = &parts_->clipboard;
    services_.screen = &parts_->screen;
    services_.help = &parts_->help;
    services_.programStart = &parts_->programStart;
    services_.shell = &parts_->shell;
    // The folder of the resolved executable, without a closing "/" (the root stays "/").
    const QString folder = QCoreApplication::applicationDirPath();
    services_.appPath = (folder.isEmpty() ? QStringLiteral("/") : folder).toStdString();
    services_.exeName = spec.exeName;
    services_.title = spec.title;
}

// Defined here because unique_ptr can delete Parts only where the type is complete.
DesktopServices::~DesktopServices() = default;

int RunProgram(int argc, char** argv, const ProgramSpec& spec,
               const std::function<std::shared_ptr<void>(forms::Application&)>& start) {
    QApplication qtApp(argc, argv);
    return RunInApplication(spec, start);
}

int RunInApplication(const ProgramSpec& spec, const std::function<std::shared_ptr<void>(forms::Application&)>& start) {
    QApplication::setApplicationName(QString::fromStdString(spec.title));
    // Windows come and go as the program shows and unloads forms; only End
    // finishes the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // The order matters: locals are destroyed in reverse, so the backend goes before the model it
    // was given, and the model before its services.
    DesktopServices services(spec);
    forms::Application app(services.services(), spec.scaleMode);
    Backend backend(app);
    backend.pictures = CompiledPictures(backend);
    std::shared_ptr<void> program = start(app);
    int code = 0;
    // `start` may already have ended the program or left no form. The loop is skipped then, as no
    // closing window would finish it, and the code stays 0.
    if (!app.ended() && !app.forms().empty()) code = QApplication::exec();
    if (!app.ended()) app.End();
    // Lets go of the program's object after End, while model and backend still exist.
    program.reset();
    return code;
}

}  // namespace qtbackend
