// Recording edits of the document, taking them back, and the store's limits.
#include <string>
#include <vector>

#include "editor/document/edit_routines.h"
#include "editor/document/undo.h"
#include "tests/editor/quillet_fixture.h"

namespace quillet::testing {
namespace {

// These tests exercise the undo store from both ends: records added directly and keystrokes sent
// through the driver, then taken back with Ctrl+Z. Three lists run in parallel with one entry per
// piece (offset, length now in the document, text that was there before), and a fourth holds one
// entry per operation, the number of pieces it covers. Undoing takes the newest count and puts
// that many pieces back, last one first. Tests that edit usually set text and selection first and
// call ClearUndo next, so that the lists then hold just what the test adds.
class UndoTest : public EditingTest {
protected:
    // Goes through the key handling, so a disabled Undo command also stops this; a direct call of
    // Undo(ql) does not have that check in front of it.
    bool PressUndo() { return driver.press(forms::ctrl('Z')); }

    // `n` operations of one piece each that change nothing when undone.
    void FillStore(int n) {
        // Length 0 and empty replaced text mean there is nothing to remove and nothing to put
        // back; count 1 makes each record an operation of its own.
        for (int i = 0; i < n; ++i) AddUndoRecord(ql, 0, "", 0, 1);
    }
};

// Three distinct chunks, so that a wrong order of putting them back shows.
std::string Text2500() { return std::string(1000, 'a') + std::string(1000, 'b') + std::string(500, 'c'); }

TEST_F(UndoTest, LongReplacedTextIsKeptInChunksAtOneOffset) {
    document().Text("0123456NEW89");
    // The call only records: the document already holds "NEW" at offset 7, the 3 characters that
    // stand in place of the 2500.
    AddUndoRecord(ql, 7, Text2500(), 3, 1);

    EXPECT_EQ(starts(), (Items{"7", "7", "7"}));
    // Only the last piece carries the length. It is taken back first, removing "NEW" and putting
    // in the c's; the b's and then the a's go in at 7 in front of them. A length on an earlier
    // piece would delete text just restored.
    EXPECT_EQ(lengths(), (Items{"0", "0", "3"}));
    EXPECT_EQ(replaced(), (Items{std::string(1000, 'a'), std::string(1000, 'b'), std::string(500, 'c')}));
    // The caller said 1, and the two extra chunks raise it to 3, so one Undo takes back all of
    // them.
    EXPECT_EQ(counts(), (Items{"3"}));

    ASSERT_TRUE(driver.focus(document()));
    ASSERT_TRUE(PressUndo());
    EXPECT_EQ(document().Text(), "0123456" + Text2500() + "89");
    EXPECT_EQ(document().SelStart(), 7 + 1000);  // after the first chunk, the last piece taken back
    EXPECT_EQ(document().SelLength(), 0);
    EXPECT_EQ(starts(), Items{});
    EXPECT_EQ(counts(), Items{});
}

TEST_F(UndoTest, ChunkBoundaries) {
    // Placed after 999 bytes it straddles byte 1000, so the first chunk has to stop at 999 and the
    // remaining 3 bytes (this character and "y") form the second.
    const std::string e = "\xC3\xA9";  // é, two bytes
    struct Case {
        const char* what;
        std::string replaced;
        // Pieces the caller declares for the operation. Splitting adds to it: 2 declared with 1500
        // bytes gives 2 + 1 = 3. With 0 no count is pushed at all, even though the text is split.
        std::int16_t count;
        Items lengths, counts;
        std::vector<std::size_t> chunkSizes;
    } cases[] = {
        {"exactly 1000 is one piece", std::string(1000, 'x'), 1, {"5"}, {"1"}, {1000}},
        {"1001 is two", std::string(1001, 'x'), 1, {"0", "5"}, {"2"}, {1000, 1}},
        {"a character is never cut in two", std::string(999, 'x') + e + "y", 1, {"0", "5"}, {"2"}, {999, 3}},
        {"the caller's count grows by the extra pieces", std::string(1500, 'x'), 2, {"0", "5"}, {"3"}, {1000, 500}},
        {"count 0 pushes the pieces only", std::string(1500, 'x'), 0, {"0", "5"}, {}, {1000, 500}},
        {"empty replaced text", "", 1, {"5"}, {"1"}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearUndo(ql);
        AddUndoRecord(ql, 4, c.replaced, 5, c.count);
        EXPECT_EQ(lengths(), c.lengths);
        EXPECT_EQ(counts(), c.counts);
        std::vector<std::size_t> sizes;
        std::string joined;
        for (const std::string& chunk : replaced()) sizes.push_back(chunk.size()), joined += chunk;
        EXPECT_EQ(sizes, c.chunkSizes);
        // Sizes alone would not show bytes lost or chunks swapped; the chunks joined in list order
        // must give the recorded text again.
        EXPECT_EQ(joined, c.replaced);
        EXPECT_EQ(starts(), Items(c.lengths.size(), "4"));
    }
}

// One keystroke in the document: text typed, or a key with its shift state.
struct Keystroke {
    // When this is empty the test loops press `key` instead, so a case uses one or the other.
    std::string typed;
    int key = 0;
    int shift = 0;
};
Keystroke Typed(std::string text) { return {std::move(text)}; }
Keystroke Key(int key, int shift = 0) { return {"", key, shift}; }

TEST_F(UndoTest, EachKeystrokeIsOneOperationThatUndoTakesBack) {
    using namespace forms;
    struct Case {
        const char* what;
        std::string text;
        // Offsets and lengths here count bytes: a two-byte character typed at 1 is recorded with
        // length 2, a three-byte one with length 3.
        long selStart, selLength;
        Keystroke keys;
        std::string after;
        Items starts, lengths, replaced;  // one piece, counted 1
        // The caret ends up behind the restored text, not where it was before the key: offset plus
        // replaced length. Deleting "bcd" at 1 gives 1 + 3 = 4.
        long caretAfterUndo;
    } cases[] = {
        {"a letter over five selected characters", "Hello world", 0, 5, Typed("J"), "J world", {"0"}, {"1"},
         {"Hello"}, 5},
        {"a letter at the caret", "ab", 1, 0, Typed("x"), "axb", {"1"}, {"1"}, {""}, 1},
        {"Enter puts in a line break of length 2", "ab", 1, 0, Key(vbKeyReturn), "a\r\nb", {"1"}, {"2"}, {""}, 1},
        {"Tab", "ab", 1, 0, Key(vbKeyTab), "a\tb", {"1"}, {"1"}, {""}, 1},
        {"a character above 126", "ab", 1, 0, Typed("\xC3\xA9"), "a\xC3\xA9" "b", {"1"}, {"2"}, {""}, 1},
        {"a character above 126 over a selection", "abcd", 1, 2, Typed("\xE2\x82\xAC"), "a\xE2\x82\xAC" "d", {"1"},
         {"3"}, {"bc"}, 3},
        {"Delete before a line break takes both", "a\r\nb", 1, 0, Key(vbKeyDelete), "ab", {"1"}, {"0"}, {"\r\n"},
         3},
        {"Delete before a lone CR", "a\rb", 1, 0, Key(vbKeyDelete), "ab", {"1"}, {"0"}, {"\r"}, 2},
        {"Delete before a lone LF", "a\nb", 1, 0, Key(vbKeyDelete), "ab", {"1"}, {"0"}, {"\n"}, 2},
        {"Delete between CR and LF", "a\r\nb", 2, 0, Key(vbKeyDelete), "a\rb", {"2"}, {"0"}, {"\n"}, 3},
        {"Delete takes a whole character", "a\xC3\xA9" "b", 1, 0, Key(vbKeyDelete), "ab", {"1"}, {"0"},
         {"\xC3\xA9"}, 3},
        {"Delete at the end records a change of nothing", "ab", 2, 0, Key(vbKeyDelete), "ab", {"2"}, {"0"}, {""},
         2},
        {"Delete of a selection", "abcdef", 1, 3, Key(vbKeyDelete), "aef", {"1"}, {"0"}, {"bcd"}, 4},
        {"Shift+Delete deletes like Delete", "abcdef", 1, 3, Key(vbKeyDelete, vbShiftMask), "aef", {"1"}, {"0"},
         {"bcd"}, 4},
        {"Ctrl+Delete deletes like Delete", "abc", 1, 0, Key(vbKeyDelete, vbCtrlMask), "ac", {"1"}, {"0"}, {"b"},
         2},
        {"Backspace after a line break takes both", "a\r\nb", 3, 0, Key(vbKeyBack), "ab", {"1"}, {"0"}, {"\r\n"},
         3},
        {"Backspace after a lone LF", "a\nb", 2, 0, Key(vbKeyBack), "ab", {"1"}, {"0"}, {"\n"}, 2},
        {"Backspace after a lone CR", "a\rb", 2, 0, Key(vbKeyBack), "ab", {"1"}, {"0"}, {"\r"}, 2},
        {"Backspace between CR and LF", "a\r\nb", 2, 0, Key(vbKeyBack), "a\nb", {"1"}, {"0"}, {"\r"}, 2},
        {"Backspace takes a whole character", "a\xC3\xA9" "b", 3, 0, Key(vbKeyBack), "ab", {"1"}, {"0"},
         {"\xC3\xA9"}, 3},
        {"Backspace at the end of the text", "ab", 2, 0, Key(vbKeyBack), "a", {"1"}, {"0"}, {"b"}, 2},
        {"Backspace of a selection", "abcdef", 1, 3, Key(vbKeyBack), "aef", {"1"}, {"0"}, {"bcd"}, 4},
        {"Ctrl+Backspace deletes like Backspace", "abc", 2, 0, Key(vbKeyBack, vbCtrlMask), "ac", {"1"}, {"0"},
         {"b"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Given(c.text, c.selStart, c.selLength);
        ClearUndo(ql);
        if (c.keys.typed.empty()) {
            ASSERT_TRUE(driver.press(c.keys.key, c.keys.shift));
        } else {
            ASSERT_TRUE(driver.type(c.keys.typed));
        }
        EXPECT_EQ(document().Text(), c.after);
        EXPECT_EQ(starts(), c.starts);
        EXPECT_EQ(lengths(), c.lengths);
        EXPECT_EQ(replaced(), c.replaced);
        EXPECT_EQ(counts(), Items{"1"});

        ASSERT_TRUE(PressUndo());
        EXPECT_EQ(document().Text(), c.text);
        EXPECT_EQ(document().SelStart(), c.caretAfterUndo);
        EXPECT_EQ(document().SelLength(), 0);
        EXPECT_EQ(starts(), Items{});
        EXPECT_EQ(counts(), Items{});
        EXPECT_TRUE(document().Enabled());
        EXPECT_TRUE(document().hasFocus());
    }
}

// Backspace at position 0 leaves no record, unlike Delete at the end of the text, which records an
// empty piece.
TEST_F(UndoTest, KeysThatPutNothingInRecordNothing) {
    using namespace forms;
    struct Case {
        const char* what;
        long caret;
        Keystroke keys;
    } cases[] = {
        {"Backspace at position 0", 0, Key(vbKeyBack)},
        {"Shift alone", 1, Key(vbKeyShift)},
        {"Ctrl alone", 1, Key(vbKeyControl, vbCtrlMask)},
        {"a caret key", 1, Key(vbKeyRight)},
        {"a control character", 1, Typed("\x01")},
        {"code 127", 1, Typed("\x7F")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Given("ab", c.caret, 0);
        ClearUndo(ql);
        if (c.keys.typed.empty()) {
            ASSERT_TRUE(driver.press(c.keys.key, c.keys.shift));
        } else {
            ASSERT_TRUE(driver.type(c.keys.typed));
        }
        EXPECT_EQ(document().Text(), "ab");
        EXPECT_EQ(starts(), Items{});
        EXPECT_EQ(counts(), Items{});
    }
}

TEST_F(UndoTest, UndoTakesBackOneOperationAtATimeNewestFirst) {
    Given("", 0, 0);
    ClearUndo(ql);
    // Typing two letters makes two operations, since each keystroke is recorded by itself.
    ASSERT_TRUE(driver.type("ab"));
    ASSERT_TRUE(driver.press(forms::vbKeyReturn));
    ASSERT_TRUE(driver.type("c"));
    ASSERT_EQ(document().Text(), "ab\r\nc");

    // Enter is a single operation, so its CR and LF go together in the second step.
    const char* steps[] = {"ab\r\n", "ab", "a", ""};
    for (const char* expected : steps) {
        ASSERT_TRUE(PressUndo());
        EXPECT_EQ(document().Text(), expected);
    }
    ASSERT_TRUE(PressUndo());  // an empty store: nothing changes
    EXPECT_EQ(document().Text(), "");
    EXPECT_TRUE(document().Enabled());
}

TEST_F(UndoTest, InsertionIsTakenBackWhole) {
    Given("abc def", 4, 3);
    ClearUndo(ql);
    WrapSelection(ql, "<B>", "</B>");
    ASSERT_EQ(document().Text(), "abc <B>def</B>");
    ASSERT_TRUE(PressUndo());
    EXPECT_EQ(document().Text(), "abc def");
    // The caret stands at 4, not at 7 behind "def", because the last piece taken back restored no
    // text.
    EXPECT_EQ(document().SelStart(), 4);
    EXPECT_EQ(counts(), Items{});
}

TEST_F(UndoTest, AnOperationCountedZeroIsRemovedWithoutChangingTheText) {
    Given("ab", 1, 0);
    ClearUndo(ql);
    ASSERT_TRUE(driver.type("x"));
    // Two empty tags change nothing but still push a count, 0, with no piece to go with it. Undo
    // must then remove that count alone and leave the piece of "x" in place.
    WrapSelection(ql, "", "");
    ASSERT_EQ(counts(), (Items{"1", "0"}));
    // Ctrl+Z acts as Edit > Undo would now, which the count 0 disables.
    ASSERT_TRUE(PressUndo());
    EXPECT_EQ(counts(), (Items{"1", "0"}));
    // Called directly, past the disabled command, to drop the 0 from the top; after that Ctrl+Z
    // works again for the typed letter.
    Undo(ql);
    EXPECT_EQ(document().Text(), "axb");
    EXPECT_EQ(counts(), Items{"1"});
    ASSERT_TRUE(PressUndo());
    EXPECT_EQ(document().Text(), "ab");
}

TEST_F(UndoTest, UndoAfterClearUndoChangesNothing) {
    Given("", 0, 0);
    ASSERT_TRUE(driver.type("abc"));
    ClearUndo(ql);
    EXPECT_EQ(starts(), Items{});
    EXPECT_EQ(lengths(), Items{});
    EXPECT_EQ(replaced(), Items{});
    EXPECT_EQ(counts(), Items{});
    ASSERT_TRUE(PressUndo());
    EXPECT_EQ(document().Text(), "abc");
    EXPECT_TRUE(document().Enabled());
}

TEST_F(UndoTest, DeletingALongSelectionIsUndoneInOrder) {
    const std::string big = Text2500();
    // The brackets on both sides would show a chunk put back at a wrong offset or a character too
    // many removed.
    Given("<" + big + ">", 1, 2500);
    ClearUndo(ql);
    ASSERT_TRUE(driver.press(forms::vbKeyDelete));
    EXPECT_EQ(document().Text(), "<>");
    EXPECT_EQ(counts(), Items{"3"});
    ASSERT_TRUE(PressUndo());
    EXPECT_EQ(document().Text(), "<" + big + ">");
    EXPECT_EQ(document().SelStart(), 1 + 1000);
    EXPECT_EQ(starts(), Items{});
}

TEST_F(UndoTest, EveryChangeMarksTheDocumentModified) {
    Given("ab", 2, 0);
    // Set by hand to stand for a saved document, and again before each further change, so that
    // each one has to clear it by itself.
    ql.FileSaved = 1;
    ASSERT_TRUE(driver.type("c"));
    EXPECT_EQ(ql.FileSaved, 0);
    ql.FileSaved = 1;
    ASSERT_TRUE(PressUndo());
    EXPECT_EQ(ql.FileSaved, 0);
    ql.FileSaved = 1;
    document().Text("set by code");
    EXPECT_EQ(ql.FileSaved, 0);
}

TEST_F(UndoTest, AChangeBeyondTheLimitDropsExactlyTheOldestOperation) {
    // Operations are dropped whole: one piece over the limit costs all 3 or all 100 pieces of the
    // oldest.
    for (const int oldestPieces : {3, 100}) {
        SCOPED_TRACE(oldestPieces);
        Given("", 0, 0);
        ClearUndo(ql);
        AddUndoRecord(ql, 0, std::string(static_cast<std::size_t>(oldestPieces) * 1000, 'x'), 0, 1);
        Items newer;  // operations told apart by their offsets
        // Fills up to exactly 4000 pieces: with 3 in the oldest, 3997 single ones follow.
        for (int i = 0; i < 4000 - oldestPieces; ++i) {
            AddUndoRecord(ql, i + 1, "", 0, 1);
            newer.push_back(std::to_string(i + 1));
        }
        ASSERT_EQ(main().lstUndoStart.ListCount(), 4000);

        ASSERT_TRUE(driver.type("a"));  // its piece is the 4001st
        newer.push_back("0");
        EXPECT_EQ(starts(), newer);
        // With 3 oldest pieces, 4001 - 3 = 3998 remain.
        EXPECT_EQ(main().lstUndoLength.ListCount(), 4001 - oldestPieces);
        EXPECT_EQ(main().lstUndoLength.items().back(), "1");
        EXPECT_EQ(replaced(), Items(newer.size(), ""));
        // This list counts operations: 1 + 3997 before the letter, one added and one dropped by
        // it, so 3998 again.
        EXPECT_EQ(main().lstUndoLastEdit.ListCount(), 4001 - oldestPieces);

        ASSERT_TRUE(driver.type("b"));  // within the limit now: nothing dropped
        EXPECT_EQ(main().lstUndoStart.ListCount(), 4002 - oldestPieces);
        EXPECT_EQ(main().lstUndoLastEdit.ListCount(), 4002 - oldestPieces);
    }
}

TEST_F(UndoTest, TheStoreMayStayAboveTheLimitOneOperationPerChange) {
    const std::string big = Text2500();
    Given(big, 0, 2500);
    ClearUndo(ql);
    FillStore(4000);
    ASSERT_TRUE(driver.press(forms::vbKeyDelete));  // three pieces: 4003 at the change
    // Only one operation goes per change, here a filler of one piece: 4003 - 1 = 4002, still above
    // 4000.
    EXPECT_EQ(main().lstUndoStart.ListCount(), 4002);
    ASSERT_TRUE(driver.type("a"));
    // The letter adds one piece and pushes out one more filler, so the total stands still.
    EXPECT_EQ(main().lstUndoStart.ListCount(), 4002);
    EXPECT_EQ(main().lstUndoLastEdit.ListCount(), 4000);

    ASSERT_TRUE(PressUndo());
    ASSERT_TRUE(PressUndo());
    EXPECT_EQ(document().Text(), big);
}

TEST_F(UndoTest, AnOperationOfMorePiecesThanTheLimitIsKeptAndUndone) {
    // Deleting 4.5 MB records 4500 pieces; its own change must not drop it.
    std::string big;
    // Each block is 1000 bytes, a digit and 999 equal letters, so that neighbouring chunks differ
    // and a wrong order shows.
    for (int i = 0; i < 4500; ++i) big += std::to_string(i % 10) + std::string(999, static_cast<char>('a' + i % 26));
    Given("<" + big + ">", 1, static_cast<long>(big.size()));
    ClearUndo(ql);
    ASSERT_TRUE(driver.press(forms::vbKeyDelete));
    ASSERT_EQ(document().Text(), "<>");
    EXPECT_EQ(counts(), Items{"4500"});

    ASSERT_TRUE(PressUndo());
    // Compared inside EXPECT_TRUE so that a failure does not print two texts of 4.5 MB.
    EXPECT_TRUE(document().Text() == "<" + big + ">");
    EXPECT_EQ(counts(), Items{});
    EXPECT_EQ(starts(), Items{});
}

TEST_F(UndoTest, TrimmingNeverCutsShortTheOperationBeingUndone) {
    // An operation that put 4100 characters in one by one, above an older one:
    // the changes of its Undo may drop the older operation, never its own pieces.
    Given(std::string(4100, 'x'), 0, 0);
    ClearUndo(ql);
    AddUndoRecord(ql, 0, "", 0, 1);
    UndoStore store(main());
    // Taken back last first, from offset 4099 down to 0, each piece removes the final character of
    // what is left, so no offset falls outside the shrinking text.
    for (int i = 0; i < 4100; ++i) store.pushPiece(i, 1, "");
    store.pushCount(4100);

    ASSERT_TRUE(PressUndo());
    EXPECT_EQ(document().Text(), "");
    EXPECT_EQ(starts(), Items{});
    // One Undo empties this list although two operations were stored: the older one was dropped by
    // the changes made while undoing.
    EXPECT_EQ(counts(), Items{});
}

}  // namespace
}  // namespace quillet::testing
