// The help file: a UTF-8 text file of topics addressed by context number.
//
//   # a line starting with '#' is a comment (outside topics only)
//   [1] Contents
//   The topic's text, as many lines as it needs. A blank line is a paragraph
//   break.
//
//   [851] Inserting a tag
//   ...
//
// A topic starts with a line "[number] title" and runs to the next such line.
// Text before the first topic is ignored. Line ends may be CR LF or LF.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qtbackend {

struct HelpTopic {
    long context = 0;
    std::string title;
    std::string body;  // lines joined by LF, blank lines at either end dropped
};

class HelpFile {
public:
    static HelpFile Parse(std::string_view text);
    // Nothing when the file cannot be read.
    static std::optional<HelpFile> Read(const std::string& path);

    const std::vector<HelpTopic>& Topics() const { return topics_; }
    // The first topic with that number; nullptr when there is none.
    const HelpTopic* Find(long context) const;
    // Topics whose title or text holds the key (ASCII letters compared without
    // regard to case), titles first; all topics for an empty key.
    std::vector<const HelpTopic*> Search(std::string_view key) const;

private:
    std::vector<HelpTopic> topics_;
};

}  // namespace qtbackend
