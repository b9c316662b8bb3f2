// The real Quillet under Xvfb with real key events: Copy and Paste of a
// Latin-1 page give back its bytes and hand another X program (xclip) the text
// a browser would show; Ctrl+Z, Ctrl+X and Ctrl+V act on the document as it is
// now, whatever the Edit menu found when it last opened. What the keys did is
// read back from the file the program saves.
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quillet_session.h"

namespace {

using namespace guitest::xvfb;

class EditKeysOnXvfb : public QuilletSession {
protected:

    // Saves with Ctrl+S and gives the file's bytes.
    std::string Saved(const fs::path& file) {
        Keys({"ctrl+s"});
        return ReadFile(file);
    }

};

TEST_F(EditKeysOnXvfb, CopyAndPasteOfALatin1PageKeepItsBytes) {
    const std::optional<std::string> xclip = FindProgram("xclip");
    if (!xclip) GTEST_SKIP() << "xclip is not installed (scripts/install-deps installs it)";
    const fs::path page = scratch_ / "latin1.htm";
    const std::string line = "caf\xE9 cr\xE8me \x93quoted\x94";
    std::ofstream(page, std::ios::binary) << line << "\r\n";
    auto quillet = StartAndOpen(page);

    Keys({"ctrl+Home", "shift+End", "ctrl+c"});
    EXPECT_EQ(Run({*xclip, "-o", "-selection", "clipboard"}), "café crème “quoted”")
        << "another program reads the bytes as Windows-1252, never as U+FFFD";
    Keys({"ctrl+End", "ctrl+v"});
    EXPECT_EQ(Saved(page), line + "\r\n" + line);

    // Once another program has taken the clipboard, its text is what pastes.
    const fs::path theirs = scratch_ / "theirs.txt";
    std::ofstream(theirs, std::ios::binary) << "one\ntwo";
    Process owner({*xclip, "-quiet", "-selection", "clipboard", "-i", theirs.string()}, Environment());
    std::this_thread::sleep_for(500ms);
    Keys({"ctrl+v"});
    EXPECT_EQ(Saved(page), line + "\r\n" + line + "one\r\ntwo");
}

TEST_F(EditKeysOnXvfb, TheEditKeysFollowTheDocumentNotTheMenusLastOpening) {
    const fs::path page = scratch_ / "empty.htm";
    std::ofstream(page, std::ios::binary) << "";
    auto quillet = StartAndOpen(page);

    // The Edit menu opened on an empty document disables Undo, Cut and Copy.
    Keys({"alt+e"});
    Keys({"Escape"});
    Type("abc");
    Keys({"ctrl+z"});
    EXPECT_EQ(Saved(page), "ab");

    Keys({"ctrl+Home", "ctrl+shift+End", "ctrl+x"});
    EXPECT_EQ(Saved(page), "");
    Keys({"ctrl+z"});
    EXPECT_EQ(Saved(page), "ab") << "Undo takes back the cut";
    Keys({"ctrl+End", "ctrl+v"});
    EXPECT_EQ(Saved(page), "abab");
}

}  // namespace
