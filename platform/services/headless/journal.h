// One line per service call, in the order the calls arrived, across every
// headless service of a bundle: lets a test check that a message came before a
// program start, or that nothing at all was asked.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::headless {

class Journal {
public:
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    const std::vector<std::string>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

// Writes a text as a C-style quoted literal, so that CR LF and zero bytes in a
// journal line stay visible: "a\r\nb".
std::string Quoted(std::string_view text);

}  // namespace platform::headless
