// The gap buffer against a plain string: random edits anywhere, and every way
// of reading the bytes across the gap.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/text_store.h"

namespace {

using forms::GapBuffer;
using forms::TextStore;

// What the runs say, joined from the front and from the back.
std::string ByRunsForward(const TextStore& store) {
    std::string out;
    for (std::size_t pos = 0; pos < store.size(); pos += store.runFrom(pos).size()) out += store.runFrom(pos);
    return out;
}

std::string ByRunsBackward(const TextStore& store) {
    std::string out;
    for (std::size_t pos = store.size(); pos > 0; pos -= store.runBefore(pos).size())
        out.insert(0, store.runBefore(pos));
    return out;
}

TEST(GapBuffer, RandomEditsAnywhereKeepEveryByte) {
    std::mt19937 random(16);
    std::string expected = "<HTML>\r\n<BODY>\r\n";
    GapBuffer store(expected);
    const std::string pieces[] = {"", "x", "\r\n", "\r", std::string("\0\n", 2), "\xC3\xA9", "\xFF\xFE",
                                  "<P>Some text</P>\r\n", std::string(5000, 'a')};
    for (int step = 0; step < 3000; ++step) {
        const std::size_t start = random() % (expected.size() + 1);
        const std::size_t length = random() % 3 == 0 ? random() % (expected.size() - start + 1) % 40 : 0;
        const std::string& piece = pieces[random() % std::size(pieces)];
        expected.replace(start, length, piece);
        store.replace(start, length, piece);
        ASSERT_EQ(store.size(), expected.size()) << "step " << step;
        if (step % 97 == 0) {
            ASSERT_TRUE(ByRunsForward(store) == expected) << "step " << step;
            ASSERT_TRUE(ByRunsBackward(store) == expected) << "step " << step;
        }
        const std::size_t probe = random() % (expected.size() + 1);
        ASSERT_EQ(store.copy(probe, 7), expected.substr(probe, 7)) << "step " << step;
        ASSERT_EQ(store.find('\r', probe), expected.find('\r', probe)) << "step " << step;
        ASSERT_EQ(store.findBefore('\n', probe), probe == 0 ? std::string::npos : expected.rfind('\n', probe - 1))
            << "step " << step;
    }
    EXPECT_TRUE(store.contiguous() == expected);
    // One span handed out, then more edits: the buffer goes on from there.
    store.replace(0, 0, "<!-- -->");
    expected.insert(0, "<!-- -->");
    EXPECT_TRUE(store.contiguous() == expected);
}

TEST(GapBuffer, ReadsAcrossTheGap) {
    GapBuffer store("ab\r\ncd");
    store.replace(3, 0, "X");  // the gap now splits CR from LF: "ab\rX|\ncd"
    EXPECT_EQ(store.runBefore(4), "ab\rX");
    EXPECT_EQ(store.runFrom(4), "\ncd");
    EXPECT_EQ(store.at(4), '\n');
    EXPECT_EQ(store.at(7), '\0');
    EXPECT_TRUE(store.matches(3, "X\nc"));
    EXPECT_FALSE(store.matches(3, "X\ncd!"));
    EXPECT_FALSE(store.matches(8, ""));
    EXPECT_EQ(store.copy(2, 100), "\rX\ncd");
    EXPECT_EQ(store.find('d', 0), 6u);
    EXPECT_EQ(store.find('a', 1), TextStore::npos);
    EXPECT_EQ(store.findBefore('b', 7), 1u);
    EXPECT_EQ(store.findBefore('a', 0), TextStore::npos);
    EXPECT_EQ(store.contiguous(), "ab\rX\ncd");
}

// A new whole text comes in beside the old one: the store takes it only when
// its source came to the end whole, and otherwise keeps its old bytes, gap
// and all. Either way it goes on taking edits anywhere.
TEST(GapBuffer, LoadTakesANewTextOnlyWhenItCameWhole) {
    struct Case {
        const char* what;
        std::vector<std::string> pieces;
        bool whole;
        std::size_t sizeHint;
        std::string expected;
    };
    const std::string old = "<HTML>x\r\n</HTML>";
    const Case cases[] = {
        {"every kind of byte", {"<P>one\r", "\ntwo", std::string("\0\xFF", 2), "", "\xC3\xA9\r\n"}, true, 12,
         std::string("<P>one\r\ntwo\0\xFF\xC3\xA9\r\n", 17)},
        {"more than the size said", {std::string(9000, 'a'), "b"}, true, 4, std::string(9000, 'a') + "b"},
        {"nothing at all", {}, true, 0, ""},
        {"a source that stopped short", {"<P>one", "two"}, false, 12, old},
        {"a source that stopped at once", {}, false, 12, old},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GapBuffer store("<HTML>\r\n</HTML>");
        store.replace(6, 0, "x");  // the gap in the middle of the old text
        std::size_t next = 0;
        const bool loaded = store.loadByPieces(
            c.sizeHint,
            [&](std::string& piece) {
                if (next == c.pieces.size()) return false;
                piece = c.pieces[next++];
                return true;
            },
            [&] { return c.whole; });
        EXPECT_EQ(loaded, c.whole);
        EXPECT_TRUE(ByRunsForward(store) == c.expected);
        EXPECT_TRUE(ByRunsBackward(store) == c.expected);
        std::string expected = c.expected;
        for (const std::size_t at : {expected.size(), std::size_t{0}, expected.size() / 2}) {
            store.replace(at, 0, "<B>");
            expected.insert(at, "<B>");
        }
        EXPECT_TRUE(store.contiguous() == expected);
    }
}

TEST(GapBuffer, KnowsBytesOfItsOwn) {
    GapBuffer store("0123456789");
    store.replace(5, 0, "-");
    const std::string_view front = store.runFrom(0), back = store.runFrom(6);
    EXPECT_TRUE(store.overlaps(front.substr(2, 2)));
    EXPECT_TRUE(store.overlaps(back.substr(3)));
    const std::string elsewhere = "0123";
    EXPECT_FALSE(store.overlaps(elsewhere));
    EXPECT_FALSE(store.overlaps(front.substr(0, 0)));
}

}  // namespace
