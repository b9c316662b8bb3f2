// Starting another program: the path as configured, at most one argument,
// never through a shell, not tracked afterwards.
#pragma once

#include "platform/services/services.h"

namespace qtbackend {

class DesktopProgramStart final : public platform::ProgramStartService {
public:
    bool Start(const std::string& program, const std::optional<std::string>& argument, std::string& error) override;
};

}  // namespace qtbackend
