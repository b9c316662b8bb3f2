// Where tags end, against a plain reading that follows each tag afresh, on
// strings made of the bytes that decide it: every start of every string asked
// in order, a few starts asked with others skipped, and starts asked back to
// front.
#include "editor/tags/tag_ends.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::testing {
namespace {

constexpr std::size_t npos = std::string_view::npos;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A tag's attributes read one by one from the end of its name, as the head
// scans read them.
std::size_t PlainEnd(std::string_view text, std::size_t pos, std::size_t limit) {
    while (pos < limit) {
        while (pos < limit && (IsBlank(text[pos]) || text[pos] == '/')) ++pos;
        if (pos >= limit) break;
        if (text[pos] == '>') return pos + 1;
        while (pos < limit && !IsBlank(text[pos]) && text[pos] != '=' && text[pos] != '>') ++pos;
        std::size_t equals = pos;
        while (equals < limit && IsBlank(text[equals])) ++equals;
        if (equals < limit && text[equals] == '=') {
            pos = equals + 1;
            while (pos < limit && IsBlank(text[pos])) ++pos;
            if (pos < limit && (text[pos] == '"' || text[pos] == '\'')) {
                const std::size_t close = text.find(text[pos], pos + 1);
                if (close == npos || close >= limit) break;
                pos = close + 1;
            } else {
                while (pos < limit && !IsBlank(text[pos]) && text[pos] != '>') ++pos;
            }
        }
    }
    return npos;
}

std::string RandomText(std::mt19937& random) {
    static constexpr std::string_view kBytes = "<>=\"'/ \na";
    std::string text(random() % 48, ' ');
    for (char& c : text) c = kBytes[random() % kBytes.size()];
    return text;
}

TEST(TagEndsTest, EndWhereAPlainReadingEnds) {
    std::mt19937 random(5);
    for (int round = 0; round < 20000; ++round) {
        const std::string text = RandomText(random);
        const std::size_t limit = text.empty() || random() % 4 != 0 ? text.size() : random() % text.size();
        SCOPED_TRACE("\"" + text + "\" up to " + std::to_string(limit));
        std::vector<std::size_t> starts;
        switch (round % 3) {
        case 0:
            for (std::size_t at = 0; at < limit; ++at) starts.push_back(at);
            break;
        case 1:
            for (std::size_t at = 0; at < limit; ++at) {
                if (random() % 3 == 0) starts.push_back(at);
            }
            break;
        default:
            for (std::size_t at = limit; at-- > 0;) starts.push_back(at);
            break;
        }
        TagEnds ends(text, limit);
        for (const std::size_t at : starts) {
            ASSERT_EQ(ends.From(at), PlainEnd(text, at, limit)) << "from " << at;
        }
    }
}

}  // namespace
}  // namespace quillet::testing
