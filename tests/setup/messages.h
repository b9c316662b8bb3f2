// Message boxes of the installer as the tests read them.
#pragma once

#include <string>
#include <vector>

#include "platform/services/headless/message_box.h"

namespace setup_test {

// One box as "<title>|<style>|<text>", so a whole sequence compares in one line.
std::vector<std::string> Boxes(const platform::headless::HeadlessMessageBox& box);

}  // namespace setup_test
