#include <gtest/gtest.h>

#include <string>

#include "platform/services/clipboard.h"
#include "platform/services/headless/clipboard.h"

namespace {

TEST(ClipboardLineEnds, DocumentTextLeavesWithLfAndComesBackWithCrLf) {
    platform::headless::HeadlessClipboard clipboard;
    platform::ClipboardPutText(clipboard, "<P>\r\nline\rlone CR\r\n");
    EXPECT_EQ(clipboard.Text(), "<P>\nline\rlone CR\n");

    clipboard.SetText("from\nanother\r\nprogram\n");  // raw text as another program left it
    EXPECT_EQ(platform::ClipboardGetDocumentText(clipboard), "from\r\nanother\r\nprogram\r\n");

    clipboard.Clear();
    EXPECT_EQ(platform::ClipboardGetDocumentText(clipboard), "");
}

TEST(ClipboardBytes, ACopyPastedHereGivesBackItsBytesWhateverTheyAre) {
    const std::string cases[] = {
        "caf\xE9 cr\xE8me",                 // Latin-1
        "\x81\x8D\x8F\x90\x9D",             // undefined in Windows-1252
        "one\r\ntwo\nthree\rfour",          // lone LF and CR beside CR LF
        std::string("a\0b", 3),             // NUL
        "\xC3\xA9\xE2\x82\xAC \xC3 \xED\xA0\x80",  // UTF-8 beside a cut sequence and a surrogate
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        platform::headless::HeadlessClipboard clipboard;
        platform::ClipboardPutText(clipboard, bytes);
        EXPECT_EQ(platform::ClipboardGetDocumentText(clipboard), bytes);
        EXPECT_EQ(clipboard.Text().find("\xEF\xBF\xBD"), std::string::npos) << "no byte reaches others as U+FFFD";
    }

    platform::headless::HeadlessClipboard clipboard;
    platform::ClipboardPutText(clipboard, "caf\xE9");
    clipboard.SetText("theirs\n");  // another program's copy takes the bytes away
    EXPECT_EQ(platform::ClipboardGetDocumentText(clipboard), "theirs\r\n");
}

TEST(ClipboardBytes, OtherProgramsReadBytesThatAreNotUtf8AsWindows1252) {
    struct Case {
        std::string bytes;
        std::string text;  // UTF-8
    } cases[] = {
        {"caf\xE9 cr\xE8me", "café crème"},
        {"\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E", "€‚ƒ„…†‡ˆ‰Š‹ŒŽ"},
        {"\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F", "‘’“”•–—˜™š›œžŸ"},
        {"\x81|\x8D|\x8F|\x90|\x9D", "\xC2\x81|\xC2\x8D|\xC2\x8F|\xC2\x90|\xC2\x9D"},
        {"\xA0\xA9\xBF\xC0\xD7\xDF\xF7\xFF", "\xC2\xA0©¿À×ß÷ÿ"},
        {"d\xC3\xA9j\xC3\xA0 \xE2\x82\xAC \xF0\x9F\x98\x80", "déjà € 😀"},  // valid UTF-8 stays
        {"\xC3(", "Ã("},                                  // a lead byte without its continuation
        {"\xE2\x82", "â‚"},                               // a sequence cut short, byte by byte
        {"\xC0\xAF", "À¯"},                               // an overlong "/"
        {"\xED\xA0\x80", "í\xC2\xA0€"},                   // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", "ô\xC2\x90€€"},              // past U+10FFFF
        {"caf\xC3\xA9 caf\xE9", "café café"},             // both kinds in one text
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(platform::Windows1252Fallback(c.bytes), c.text);
    }
}

TEST(ClipboardBytes, OtherProgramsGetLfAndWindows1252Together) {
    platform::headless::HeadlessClipboard clipboard;
    platform::ClipboardPutText(clipboard, "<P>caf\xE9</P>\r\n");
    EXPECT_EQ(clipboard.Text(), "<P>café</P>\n");
}

}  // namespace
