// The real Quillet under Xvfb, driven with real key events: open a file with
// LF line ends, edit it, save it and check the bytes on disk; leave with
// unsaved changes answering Cancel, No and Yes; and the profile the exit wrote.
// Files that cannot be opened (a named pipe, a device, a sparse terabyte) and
// a name with double quotes typed in the Open File dialog.
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quillet_session.h"

namespace {

using namespace guitest::xvfb;

class QuilletOnXvfb : public QuilletSession {
protected:
    void Exit() { Keys({"alt+f", "x"}); }
};

TEST_F(QuilletOnXvfb, OpenEditSaveAndLeaveWithEachAnswer) {
    const fs::path page = scratch_ / "page one.html";
    std::ofstream(page, std::ios::binary) << "<HTML>\n<BODY>\nHello\n</BODY>\n</HTML>\n";

    {
        auto quillet = StartAndOpen(page);
        Keys({"ctrl+End"});
        Type("<P>Added");
        Keys({"Return", "ctrl+s"});
        EXPECT_EQ(ReadFile(page), "<HTML>\r\n<BODY>\r\nHello\r\n</BODY>\r\n</HTML>\r\n<P>Added\r\n");

        Type("unsaved");
        Exit();
        ASSERT_TRUE(AwaitWindow("^Quillet$"));
        Keys({"Escape"});
        EXPECT_EQ(quillet->Wait(1500ms), std::nullopt) << "Cancel must keep the program running";

        AwaitWindow("^Quillet - ");
        Exit();
        ASSERT_TRUE(AwaitWindow("^Quillet$"));
        Keys({"alt+n"});
        EXPECT_EQ(quillet->Wait(10s), std::optional<int>(0));
        EXPECT_EQ(ReadFile(page), "<HTML>\r\n<BODY>\r\nHello\r\n</BODY>\r\n</HTML>\r\n<P>Added\r\n");
    }

    const std::string profile = ReadFile(scratch_ / "program" / "Quillet.ini");
    EXPECT_EQ(profile.rfind("[Editor Window]\r\nState=0\r\nTop=", 0), 0u) << profile;
    const std::size_t top = profile.find("\r\nTop="), left = profile.find("\r\nLeft="),
                      height = profile.find("\r\nHeight="), width = profile.find("\r\nWidth=");
    EXPECT_LT(top, left);
    EXPECT_LT(left, height);
    EXPECT_LT(height, width);
    EXPECT_NE(width, std::string::npos);

    {
        auto quillet = StartAndOpen(page);
        Keys({"ctrl+Home"});
        Type("<!-- yes -->");
        Exit();
        ASSERT_TRUE(AwaitWindow("^Quillet$"));
        Keys({"alt+y"});
        EXPECT_EQ(quillet->Wait(10s), std::optional<int>(0));
        EXPECT_EQ(ReadFile(page), "<!-- yes --><HTML>\r\n<BODY>\r\nHello\r\n</BODY>\r\n</HTML>\r\n<P>Added\r\n");
    }
}

// Named pipe, device, sparse terabyte: each is refused with a message at once
// (a pipe without a writer would block the window for ever, /dev/zero and
// the sparse file would fill the memory), the window answers, and the
// document that was open is edited and saved as before.
TEST_F(QuilletOnXvfb, FilesThatCannotBeOpenedGiveAMessageAndLeaveTheDocument) {
    const fs::path page = scratch_ / "page.html";
    std::ofstream(page, std::ios::binary) << "<P>kept\n";
    const fs::path fifo = scratch_ / "pipe.html", sparse = scratch_ / "sparse.html";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(sparse, std::ios::binary).close();
    fs::resize_file(sparse, std::uintmax_t{1} << 40);

    auto quillet = StartAndOpen(page);
    std::size_t captionsQuillet = 0;  // main's own caption becomes "Quillet" after the first
    for (const fs::path& odd : {fifo, fs::path("/dev/zero"), sparse}) {
        SCOPED_TRACE(odd);
        Keys({"alt+f", "o"});
        ASSERT_TRUE(AwaitWindow("^Open File$"));
        Type(odd.string());
        Keys({"Return"});
        ASSERT_TRUE(AwaitWindow("--name", "^Quillet$", 20s, captionsQuillet + 1)) << "no message";
        Keys({"Return"});
        captionsQuillet = 1;
        ASSERT_TRUE(AwaitWindow("^Quillet$"));
        ASSERT_EQ(quillet->Wait(0ms), std::nullopt) << "the program ended";
    }
    Keys({"ctrl+End"});
    Type("<P>added");
    Keys({"ctrl+s"});
    ASSERT_TRUE(AwaitWindow("^Quillet - " + page.string() + "$"));
    EXPECT_EQ(ReadFile(page), "<P>kept\r\n<P>added");
    Exit();
    EXPECT_EQ(quillet->Wait(10s), std::optional<int>(0));
}

// Typed in the Open File dialog, a name with double quotes is one name, not
// the list of names Qt's dialog would read in it (`q` here).
TEST_F(QuilletOnXvfb, ANameWithDoubleQuotesOpensAndSavesThatFile) {
    const fs::path quoted = scratch_ / "it's \"q\".htm";
    std::ofstream(quoted, std::ios::binary) << "<P>quoted\n";
    std::ofstream(scratch_ / "q", std::ios::binary) << "<P>other\n";

    auto quillet = StartAndOpen(quoted);
    Keys({"ctrl+End"});
    Type("<P>saved");
    Keys({"ctrl+s"});
    EXPECT_EQ(ReadFile(quoted), "<P>quoted\r\n<P>saved");
    EXPECT_EQ(ReadFile(scratch_ / "q"), "<P>other\n");
    Exit();
    EXPECT_EQ(quillet->Wait(10s), std::optional<int>(0));
}

}  // namespace
