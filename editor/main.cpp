// The quillet program: the title window first, the editor behind it.
#include <memory>

#include "editor/quillet.h"
#include "platform/qt/run_program.h"

int main(int argc, char** argv) {
    return qtbackend::RunProgram(argc, argv, {.title = "Quillet", .exeName = "QUILLET"},
                                 [](forms::Application& app) {
                                     auto program = std::make_shared<quillet::Quillet>(app);
                                     program->Start();
                                     return program;
                                 });
}
