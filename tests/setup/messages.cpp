/*
 * Flattens recorded message boxes into lines of text, kept in the order they were shown.
 */
#include "messages.h"

namespace setup_test {

std::vector<std::string> Boxes(const platform::headless::HeadlessMessageBox& box) {
    std::vector<std::string> lines;
    for (const auto& call : box.Calls()) lines.push_back(call.title + "|" + std::to_string(call.style) + "|" + call.text);
    return lines;
}

}  // namespace setup_test
