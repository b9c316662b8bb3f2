/*
 * Turns the text of a help file into an ordered list of topics and answers lookups over that list.
 * Parsing goes line by line: a header line opens a topic, and the lines after it are appended to
 * the topic opened last, until the next header. Blank edges are trimmed once the whole text is
 * read. The pointers handed out by Find and Search point into the file's own vector, so they are
 * good only while that HelpFile is neither destroyed nor reassigned.
 */
#include "platform/qt/help_file.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>

#include "platform/runtime/text.h"

namespace qtbackend {

namespace {

// "[123] Title" -> context and title; nothing for any other line.
std::optional<HelpTopic> TopicHeader(std::string_view line) {
    if (line.size() < 3 || line.front() != '[') return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos || close == 1) return std::nullopt;
    HelpTopic topic;
    const char* first = line.data() + 1;
    const char* last = line.data() + close;
    auto [end, error] = std::from_chars(first, last, topic.context);
    // The number must fill the brackets. "[12a]" stops at the 'a', and "[ 12]" or a number too
    // large for a long sets the error, so such a line is no header and is kept as text of the
    // topic before it, if there is one.
    if (error != std::errc() || end != last) return std::nullopt;
    std::string_view title = line.substr(close + 1);
    while (!title.empty() && (title.front() == ' ' || title.front() == '\t')) title.remove_prefix(1);
    while (!title.empty() && (title.back() == ' ' || title.back() == '\t')) title.remove_suffix(1);
    topic.title = std::string(title);
    return topic;
}

void TrimBlankLines(std::string& body) {
    const std::size_t first = body.find_first_not_of("\n \t");
    if (first == std::string::npos) {
        body.clear();
        return;
    }
    const std::size_t last = body.find_last_not_of("\n \t");
    body = body.substr(0, last + 1);
    // Leading blank lines go whole, but the first line with text keeps its indent. In "\n  ab" the
    // text starts at 3 and the line break before it is at 0, so one character is erased and "  ab"
    // stays.
    const std::size_t lineStart = body.rfind('\n', first);
    body.erase(0, lineStart == std::string::npos ? 0 : lineStart + 1);
}

bool Holds(std::string_view text, std::string_view key) {
    return runtime::FindNoCase(text, key) != std::string_view::npos;
}

}  // namespace

HelpFile HelpFile::Parse(std::string_view text) {
    HelpFile file;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // On a last line without a line break `end` is npos, and npos + 1 wraps to 0: the text
        // would not shrink and the loop would not end.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        if (std::optional<HelpTopic> header = TopicHeader(line)) {
            file.topics_.push_back(std::move(*header));
        } else if (!file.topics_.empty()) {
            std::string& body = file.topics_.back().body;
            body.append(line);
            body.push_back('\n');
        }
    }
    for (HelpTopic& topic : file.topics_) TrimBlankLines(topic.body);
    return file;
}

std::optional<HelpFile> HelpFile::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return Parse(text);
}

const HelpTopic* HelpFile::Find(long context) const {
    auto found = std::find_if(topics_.begin(), topics_.end(), [&](const HelpTopic& t) { return t.context == context; });
    return found == topics_.end() ? nullptr : &*found;
}

std::vector<const HelpTopic*> HelpFile::Search(std::string_view key) const {
    std::vector<const HelpTopic*> inTitle, inBody;
    for (const HelpTopic& topic : topics_) {
        // The title is tested first and the body only if that fails, so a topic that matches in
        // both is listed once. Both lists keep the file's order.
        if (key.empty() || Holds(topic.title, key))
            inTitle.push_back(&topic);
        else if (Holds(topic.body, key))
            inBody.push_back(&topic);
    }
    inTitle.insert(inTitle.end(), inBody.begin(), inBody.end());
    return inTitle;
}

}  // namespace qtbackend
