// The real Quillet under Xvfb with one-line pages of megabytes, which the
// view holds in pieces: what the screen shows after Find and Ctrl+End, and
// what a mouse selection puts into the X primary selection. What is shown is
// read back by a double click and the primary selection it makes: the page's
// words name their own byte offsets. A Latin-1 page's mouse selection
// reaches the primary selection as text other programs read.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "quillet_session.h"

namespace {

using namespace guitest::xvfb;

// Words of ten bytes, "w" and the word's offset in the text, each followed by a blank.
std::string NumberedWords(std::string text, std::size_t until) {
    text.reserve(until + 16);
    char word[16];
    while (text.size() < until) {
        std::snprintf(word, sizeof word, "w%08zu ", text.size());
        text += word;
    }
    return text;
}

std::string CrLfToLf(const std::string& text) {
    std::string lf;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lf += text[i];
    return lf;
}

class LongLinesOnXvfb : public QuilletSession {
protected:
    void SetUp() override {
        QuilletSession::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        const auto xclip = FindProgram("xclip");
        if (!xclip) GTEST_SKIP() << "xclip is not installed (scripts/install-deps installs it)";
        tools_["xclip"] = *xclip;
    }

    // Writes `text` to a page and opens it from the title window.
    std::unique_ptr<Process> StartWithPage(const std::string& text) {
        page_ = scratch_ / "page.htm";
        std::ofstream(page_, std::ios::binary) << text;
        auto quillet = StartAndOpen(page_);
        ReadGeometry();
        return quillet;
    }

    void ReadGeometry() {
        const std::vector<std::string> ids = VisibleWindows("^Quillet - " + page_.string() + "$");
        ASSERT_FALSE(ids.empty());
        std::stringstream lines(Run({tools_["xdotool"], "getwindowgeometry", "--shell", ids.back()}));
        for (std::string line; std::getline(lines, line);) {
            const auto equals = line.find('=');
            if (equals == std::string::npos) continue;
            const std::string name = line.substr(0, equals);
            const int value = std::atoi(line.c_str() + equals + 1);
            if (name == "X") x_ = value;
            if (name == "Y") y_ = value;
            if (name == "WIDTH") width_ = value;
            if (name == "HEIGHT") height_ = value;
        }
    }

    // A point of the document box: fractions of the main window's width and height.
    std::vector<std::string> At(double across, double down) {
        return {std::to_string(x_ + static_cast<int>(width_ * across)),
                std::to_string(y_ + static_cast<int>(height_ * down))};
    }

    void Mouse(std::vector<std::string> args) {
        std::vector<std::string> argv{tools_["xdotool"]};
        argv.insert(argv.end(), args.begin(), args.end());
        Run(argv);
        std::this_thread::sleep_for(400ms);
    }

    void DoubleClick(double across, double down) {
        std::vector<std::string> move{"mousemove"};
        for (std::string& coordinate : At(across, down)) move.push_back(coordinate);
        Mouse(move);
        Mouse({"click", "--repeat", "2", "--delay", "80", "1"});
    }

    // From the top left of the box down to its bottom right.
    void DragOverTheBox() {
        std::vector<std::string> drag{"mousemove"};
        for (std::string& coordinate : At(0.03, 0.13)) drag.push_back(coordinate);
        drag.insert(drag.end(), {"mousedown", "1", "mousemove"});
        for (std::string& coordinate : At(0.6, 0.5)) drag.push_back(coordinate);
        drag.push_back("mousemove");
        for (std::string& coordinate : At(0.97, 0.86)) drag.push_back(coordinate);
        drag.insert(drag.end(), {"mouseup", "1"});
        Mouse(drag);
    }

    std::string Primary() { return Run({tools_["xclip"], "-o", "-selection", "primary"}); }

    // The offset that the numbered word under a double click names, trying a
    // few places along the row in case one is a blank; -1 when none is a word.
    long OffsetShownAt(double down) {
        for (double across : {0.5, 0.52, 0.47, 0.55}) {
            DoubleClick(across, down);
            const std::string word = Primary();
            if (word.size() == 9 && word[0] == 'w') return std::atol(word.c_str() + 1);
        }
        return -1;
    }

    fs::path page_;
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
};

TEST_F(LongLinesOnXvfb, FindAndCtrlEndShowTheCaretInALineOfMegabytes) {
    std::string text = NumberedWords("", 2'000'000);
    const long needle = 1'500'000, end = static_cast<long>(text.size());
    text.replace(static_cast<std::size_t>(needle), 9, "NEEDLEzzz");
    auto quillet = StartWithPage(text);
    Keys({"ctrl+f"});
    ASSERT_TRUE(AwaitWindow("^Find$"));
    Type("NEEDLEzzz");
    Keys({"Return"});
    ASSERT_TRUE(AwaitGone("^Find$"));
    AwaitWindow("^Quillet - " + page_.string() + "$");
    const long found = OffsetShownAt(0.5);
    EXPECT_NEAR(found, needle, 20'000) << "the view shows " << found << " after Find";
    struct Step {
        std::vector<std::string> keys;
        long shows;
    };
    // The double click that reads what is shown moves the caret too.
    const Step steps[] = {
        {{"ctrl+Home", "F3"}, needle},
        {{"ctrl+End"}, end},
        {{"ctrl+Home", "End"}, end},
        {{"ctrl+Home", "ctrl+End"}, end},
    };
    for (const Step& step : steps) {
        Keys(step.keys);
        const long shown = OffsetShownAt(0.5);
        EXPECT_NEAR(shown, step.shows, 20'000) << "the view shows " << shown << " after " << step.keys.back();
    }
}

TEST_F(LongLinesOnXvfb, CtrlEndShowsTheEndOfATenMegabyteLine) {
    const std::string text = NumberedWords("<HTML>\r\n", 10'000'000);
    auto quillet = StartWithPage(text);
    Keys({"ctrl+End"});
    const long end = OffsetShownAt(0.5);
    EXPECT_NEAR(end, static_cast<long>(text.size()), 20'000) << "the view shows " << end;
    // With the caret already at the end, the wheel takes the view away from
    // it and Ctrl+End brings it back, though the caret does not move.
    Keys({"ctrl+End"});
    std::vector<std::string> wheel{"mousemove"};
    for (std::string& coordinate : At(0.5, 0.5)) wheel.push_back(coordinate);
    wheel.insert(wheel.end(), {"click", "--repeat", "600", "--delay", "2", "4"});
    Mouse(wheel);
    Keys({"ctrl+End"});
    const long back = OffsetShownAt(0.5);
    EXPECT_NEAR(back, static_cast<long>(text.size()), 20'000) << "the view shows " << back;
}

// The view cuts the line after the one ">" in its first few kilobytes, which
// Find brings on the screen and a drag over the screen crosses; the primary
// selection then holds the text's bytes.
TEST_F(LongLinesOnXvfb, PrimaryHoldsTheTextsBytesAfterAMouseSelectionAcrossACut) {
    std::string text = NumberedWords("<HTML>\r\n<BODY>\r\n", 2'200);
    text = NumberedWords(text + "<BR>", 40'000) + "\r\n</BODY>\r\n</HTML>\r\n";
    auto quillet = StartWithPage(text);
    // Find shows the cut.
    Keys({"ctrl+f"});
    ASSERT_TRUE(AwaitWindow("^Find$"));
    Type("<BR>");
    Keys({"Return"});
    ASSERT_TRUE(AwaitGone("^Find$"));
    AwaitWindow("^Quillet - " + page_.string() + "$");
    DragOverTheBox();
    const std::string primary = Primary();
    const std::string lf = CrLfToLf(text);
    EXPECT_GT(primary.size(), 500u);
    EXPECT_NE(primary.find("<BR>"), std::string::npos) << "the drag did not cross the cut after <BR>";
    EXPECT_NE(lf.find(primary), std::string::npos) << "not the text's bytes: " << primary.substr(0, 400);
}

// The bytes that are not UTF-8 reach other programs as the clipboard gives
// them: as their Windows-1252 characters, never as U+FFFD.
TEST_F(LongLinesOnXvfb, PrimaryGivesALatin1PagesBytesAsTheirCharacters) {
    auto quillet = StartWithPage("<P>\x93" "caf\xE9 cr\xE8me\x94</P>\r\n<P>na\xEFve</P>\r\n");
    DragOverTheBox();
    const std::string primary = Primary();
    const std::string shown = "<P>“café crème”</P>\n<P>naïve</P>\n";
    EXPECT_NE(primary.find("café crème”</P>\n<P>naïve"), std::string::npos) << primary;
    EXPECT_NE(shown.find(primary), std::string::npos) << primary;
}

TEST_F(LongLinesOnXvfb, ADoubleClickSelectsAWordTheViewCutWhole) {
    std::string word;
    for (int i = 0; i < 20'000; ++i) word += static_cast<char>('a' + i % 26);
    auto quillet = StartWithPage("<P>x " + word + " y</P>\r\n");
    DoubleClick(0.5, 0.5);
    const std::string primary = Primary();
    EXPECT_EQ(primary.size(), word.size());
    EXPECT_TRUE(primary == word) << primary.substr(0, 100);
}

}  // namespace
