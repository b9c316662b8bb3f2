#include "platform/qt/program_start.h"

#include <QProcess>

namespace qtbackend {

bool DesktopProgramStart::Start(const std::string& program, const std::optional<std::string>& argument,
                                std::string& error) {
    if (program.empty()) {
        error = "No program to start";
        return false;
    }
    // startDetached reports a failed exec at once (the child tells the parent
    // through a pipe before it runs), so a missing or non-executable program
    // is known here, not later.
    QProcess process;
    process.setProgram(QString::fromStdString(program));
    if (argument) process.setArguments({QString::fromStdString(*argument)});
    if (process.startDetached()) return true;
    error = process.errorString().toStdString();
    return false;
}

}  // namespace qtbackend
