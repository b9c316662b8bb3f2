// The real Quillet under Xvfb with real key events: Find from a selection,
// Enter, F3 until "Cannot find", Esc; Delete Current Tag inside a paragraph,
// Yes, then Undo from the Edit menu. What the keys did is read back from the
// file the program saves.
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "quillet_session.h"

namespace {

using namespace guitest::xvfb;

class FindAndDeleteOnXvfb : public QuilletSession {
protected:

    void Repeat(const std::string& key, int times) { Keys(std::vector<std::string>(static_cast<std::size_t>(times), key)); }

};

TEST_F(FindAndDeleteOnXvfb, FindThenF3UntilCannotFindThenEsc) {
    const fs::path page = scratch_ / "find.htm";
    std::ofstream(page, std::ios::binary) << "alpha one two one\r\n";
    auto quillet = StartAndOpen(page);
    const std::string mainTitle = "^Quillet - " + page.string() + "$";

    Keys({"ctrl+Home"});
    Repeat("Right", 6);
    Repeat("shift+Right", 3);
    Keys({"ctrl+f"});
    ASSERT_TRUE(AwaitWindow("^Find$"));
    Keys({"Return"});  // finds the selected "one" itself: the search starts at the caret
    EXPECT_TRUE(AwaitGone("^Find$"));
    Keys({"F3"});  // the second "one"
    Keys({"F3"});  // no more: the message takes main's caption as its title
    ASSERT_TRUE(AwaitWindow("--name", mainTitle, 10s, 2));
    Keys({"Return"});
    EXPECT_EQ(VisibleWindows(mainTitle).size(), 1u);

    // The last occurrence is still selected: typing replaces it.
    Type("X");
    Keys({"ctrl+f"});
    ASSERT_TRUE(AwaitWindow("^Find$"));
    Keys({"Escape"});
    EXPECT_TRUE(AwaitGone("^Find$"));
    Keys({"ctrl+s"});
    EXPECT_EQ(ReadFile(page), "alpha one two X\r\n");
}

TEST_F(FindAndDeleteOnXvfb, DeleteCurrentTagThenUndoFromTheEditMenu) {
    const fs::path page = scratch_ / "delete.htm";
    const std::string original = "<BODY>\r\n<P>para text</P>\r\n</BODY>\r\n";
    std::ofstream(page, std::ios::binary) << original;
    auto quillet = StartAndOpen(page);

    Keys({"ctrl+Home", "Down"});
    Repeat("Right", 5);
    Keys({"ctrl+d"});
    ASSERT_TRUE(AwaitWindow("^Quillet$"));
    Keys({"alt+y"});
    EXPECT_TRUE(AwaitGone("^Quillet$"));
    Keys({"ctrl+s"});
    EXPECT_EQ(ReadFile(page), "<BODY>\r\npara text\r\n</BODY>\r\n");

    Keys({"alt+e", "u"});
    Keys({"ctrl+s"});
    EXPECT_EQ(ReadFile(page), original);
}

}  // namespace
