// Message boxes of the installer as the tests read them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/headless/message_box.h"
#include "scratch.h"
#include "setup/setup_messages.h"

namespace setup_test {

// One box as "<title>|<style>|<text>", so a whole sequence compares in one line.
std::vector<std::string> Boxes(const platform::headless::HeadlessMessageBox& box);

// One of the installer's routines run on its own: its messages go to a box
// that answers OK to each, and its files live in a scratch folder.
class SetupRoutineTest : public ::testing::Test {
protected:
    SetupRoutineTest() { box.AlwaysAnswer(platform::vbOK); }

    platform::headless::HeadlessMessageBox box;
    setup::SetupMessages messages{box, "Setup"};
    ScratchFolder scratch;
};

}  // namespace setup_test
