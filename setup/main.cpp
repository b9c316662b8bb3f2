// The setup program: its window on the desktop.
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/qt/run_program.h"
#include "setup/setup_program.h"

namespace {

// The running program's own file, links resolved: its folder is the
// distribution folder, wherever the program was started from.
std::string ProgramPath(const char* argv0) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) path = std::filesystem::weakly_canonical(std::filesystem::absolute(argv0, error), error);
    return path.string();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string programPath = ProgramPath(argc > 0 ? argv[0] : "setup");
    return qtbackend::RunProgram(argc, argv,
                                 {.title = std::string(setup::kProgramTitle), .exeName = "setup",
                                  .scaleMode = forms::ScaleMode::Pixels},
                                 [&programPath](forms::Application& app) {
                                     auto program = std::make_shared<setup::SetupProgram>(app, programPath);
                                     program->Start();
                                     return std::static_pointer_cast<void>(program);
                                 });
}
