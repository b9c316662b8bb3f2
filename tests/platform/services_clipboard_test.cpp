/*
 * Checks how line ends change between document text and the clipboard: CR LF leaves as LF, and LF
 * comes back as CR LF.
 */
#include <gtest/gtest.h>

#include "platform/services/clipboard.h"
#include "platform/services/headless/clipboard.h"

namespace {

TEST(ClipboardLineEnds, DocumentTextLeavesWithLfAndComesBackWithCrLf) {
    platform::headless::HeadlessClipboard clipboard;
    platform::ClipboardPutText(clipboard, "<P>\r\nline\rlone CR\r\n");
    // A CR with no LF after it is left alone in both directions.
    EXPECT_EQ(clipboard.Text(), "<P>\nline\rlone CR\n");
    EXPECT_EQ(platform::ClipboardGetDocumentText(clipboard), "<P>\r\nline\rlone CR\r\n");

    clipboard.SetText("from\nanother\r\nprogram\n");  // raw text as another program left it
    EXPECT_EQ(platform::ClipboardGetDocumentText(clipboard), "from\r\nanother\r\nprogram\r\n");

    clipboard.Clear();
    EXPECT_EQ(platform::ClipboardGetDocumentText(clipboard), "");
}

}  // namespace
