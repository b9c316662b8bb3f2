// The Edit menu's enabling, the clipboard commands, and Undo across every kind
// of edit.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "editor/window/edit_menu.h"
#include "editor/document/edit_routines.h"
#include "editor/document/undo.h"
#include "tests/editor/quillet_fixture.h"

namespace quillet::testing {
namespace {

// The enabled states of Undo, Cut, Copy and Paste.
struct Enabling {
    bool undo, cut, copy, paste;
    // Compares all four flags, so one EXPECT_EQ on an Enabling checks the whole row of menu items
    // at once.
    bool operator==(const Enabling&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Enabling. Without it a failed comparison would not name the flags.
void PrintTo(const Enabling& e, std::ostream* os) {
    *os << "{undo " << e.undo << ", cut " << e.cut << ", copy " << e.copy << ", paste " << e.paste << "}";
}

class EditMenuTest : public QuilletTest {
protected:
    void SetUp() override { StartEditing(); }

    // The raw text on the system clipboard, as another program would see it.
    const std::string& clipboard() { return fake.clipboard.Text(); }
    bool Pick(std::string_view item) { return driver.pickMenu(main(), item); }
    // Leaves the menu open. Tests that go on to type or press keys in the document close it first
    // with userCloseMenus.
    bool OpenEditMenu() { return driver.openMenu(main().mnuEdit); }

    // Reads the flags as they stand on the menu items and refreshes nothing, so the result is
    // whatever was last set there. The order of the four calls must match the fields of Enabling:
    // all are bool, and a swap would still compile.
    Enabling enabling() {
        return {main().mnuEditUndo.Enabled(), main().mnuEditCut.Enabled(), main().mnuEditCopy.Enabled(),
                main().mnuEditPaste.Enabled()};
    }
};

// No menu has been opened and no key pressed yet, so these flags do not follow from the selection:
// Cut and Copy are on whatever the document holds.
TEST_F(EditMenuTest, StatesAtStart) {
    EXPECT_EQ(enabling(), (Enabling{true, true, true, false}));
}

TEST_F(EditMenuTest, OpeningTheMenuEnablesFromStoreSelectionAndClipboard) {
    // Given comes before ClearUndo in each case, so that only edits made after both can count for
    // Undo. The last two cases leave the clipboard alone and expect Paste off because the case
    // before them cleared it, so the order of the rows matters. In the case with count 0 the typed
    // "x" was recorded earlier, yet Undo goes off: the latest edit decides, not whether the store
    // holds anything.
    struct Case {
        const char* what;
        std::function<void()> given;
        Enabling expected;
    } cases[] = {
        {"empty store, nothing selected, empty clipboard",
         [&] { Given("abc", 1, 0); ClearUndo(ql); fake.clipboard.Clear(); }, {false, false, false, false}},
        {"a selection enables Cut and Copy",
         [&] { Given("abc", 1, 2); ClearUndo(ql); fake.clipboard.Clear(); }, {false, true, true, false}},
        {"text on the clipboard enables Paste",
         [&] { Given("abc", 1, 0); ClearUndo(ql); fake.clipboard.SetText("x"); }, {false, false, false, true}},
        {"a recorded edit enables Undo",
         [&] { Given("abc", 1, 0); ClearUndo(ql); fake.clipboard.Clear(); driver.type("x"); },
         {true, false, false, false}},
        {"an insertion of two empty texts (count 0) disables it",
         [&] { Given("abc", 1, 0); ClearUndo(ql); driver.type("x"); WrapSelection(ql, "", ""); },
         {false, false, false, false}},
        {"an edit after it enables it again",
         [&] { Given("abc", 1, 0); ClearUndo(ql); WrapSelection(ql, "", ""); WrapSelection(ql, "<P>", ""); },
         {true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.given();
        ASSERT_TRUE(OpenEditMenu());
        EXPECT_EQ(enabling(), c.expected);
        // Closed so that the next case's opening works the states out anew, and so that its typing
        // goes to the document.
        driver.input().userCloseMenus();
    }
}

TEST_F(EditMenuTest, ThePopupOverTheDocumentEnablesTheSameWay) {
    Given("abc", 0, 2);
    ClearUndo(ql);
    fake.clipboard.SetText("x");
    ASSERT_TRUE(driver.rightClick(document()));
    // The popup is the very menu object of the menu bar, which is why enabling() can read its
    // states here too.
    ASSERT_EQ(driver.poppedUpMenu(), &main().mnuEdit);
    EXPECT_EQ(enabling(), (Enabling{false, true, true, true}));

    ASSERT_TRUE(driver.pickPopupItem("mnuEditCut"));
    EXPECT_EQ(document().Text(), "c");
    EXPECT_EQ(clipboard(), "ab");
    // Opened a second time because the cut changed everything the states depend on: there is now
    // an edit to undo, the selection is gone, and "ab" has replaced "x" on the clipboard.
    ASSERT_TRUE(driver.rightClick(document()));
    EXPECT_EQ(enabling(), (Enabling{true, false, false, true}));
}

TEST_F(EditMenuTest, TheKeysActOnTheStatesTheMenuWouldGiveNow) {
    using forms::ctrl;
    // Each case opens and closes the menu first, so that the states it left
    // differ from the document's and the clipboard's when the key comes.
    struct Case {
        const char* what;
        std::function<void()> before, after;  // around the menu's opening
        forms::Shortcut key;
        // The document and the clipboard after the key. Some rows expect clipboard contents left
        // by the row before: the first Cut row finds Paste off only because the Undo row emptied
        // the clipboard. Keep this in mind when moving or adding rows.
        std::string text, clipboardText;
        Enabling states;
    } cases[] = {
        {"Undo of typing after the menu opened on an empty document",
         [&] { Given("", 0, 0); ClearUndo(ql); fake.clipboard.Clear(); }, [&] { driver.type("abc"); }, ctrl('Z'),
         "ab", "", {true, false, false, false}},
        {"Cut of a selection made after the menu opened without one",
         [&] { Given("abc", 0, 0); ClearUndo(ql); }, [&] { driver.select(document(), 0, 3); }, ctrl('X'), "",
         "abc", {false, true, true, false}},
        {"Undo after cutting everything",
         [&] { Given("abc", 0, 3); ClearUndo(ql); }, [&] { driver.press(ctrl('X')); }, ctrl('Z'), "abc", "abc",
         {true, false, false, true}},
        {"Copy of a selection made after the menu opened without one",
         [&] { Given("abc", 0, 0); ClearUndo(ql); fake.clipboard.Clear(); }, [&] { driver.select(document(), 1, 2); },
         ctrl('C'), "abc", "bc", {false, true, true, false}},
        {"Paste of text copied after the menu opened on an empty clipboard",
         [&] { Given("ab", 1, 0); ClearUndo(ql); fake.clipboard.Clear(); }, [&] { fake.clipboard.SetText("XY"); },
         ctrl('V'), "aXYb", "XY", {false, false, false, true}},
        {"no Paste once the clipboard was emptied",
         [&] { Given("ab", 1, 0); ClearUndo(ql); fake.clipboard.SetText("XY"); }, [&] { fake.clipboard.Clear(); },
         ctrl('V'), "ab", "", {false, false, false, false}},
        {"no Undo once the store was emptied",
         [&] { Given("ab", 2, 0); driver.type("c"); }, [&] { ClearUndo(ql); }, ctrl('Z'), "abc", "",
         {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        ASSERT_TRUE(OpenEditMenu());
        driver.input().userCloseMenus();
        c.after();
        // The press counts as handled even where the command must do nothing, as in the row
        // without Paste, so only the text and clipboard below show whether it acted.
        ASSERT_TRUE(driver.press(c.key));
        EXPECT_EQ(document().Text(), c.text);
        EXPECT_EQ(clipboard(), c.clipboardText);
        // The key refreshes the states before it acts and not afterwards. After Ctrl+X on "abc"
        // nothing is selected and there is an edit to undo, yet the flags still say Undo off and
        // Cut on, as they were for the selected text.
        EXPECT_EQ(enabling(), c.states) << "as the menu would have found them before the key";
    }
}

TEST_F(EditMenuTest, PasteIsDisabledAtStartButItsKeyPastesWhatTheClipboardHolds) {
    Given("abc", 0, 0);
    fake.clipboard.SetText("pasted");
    // The clipboard already holds text, but no menu has opened since, so the flag is stale. Ctrl+V
    // must not rely on it.
    ASSERT_FALSE(main().mnuEditPaste.Enabled());
    ASSERT_TRUE(driver.press(forms::ctrl('V')));
    EXPECT_EQ(document().Text(), "pastedabc");
}

TEST_F(EditMenuTest, CutAndCopyWithNothingSelectedLeaveTheClipboardAlone) {
    Given("abc", 1, 2);
    ASSERT_TRUE(OpenEditMenu());  // Cut and Copy enabled by a selection
    driver.input().userCloseMenus();
    fake.clipboard.SetText("kept");
    // Drops the selection while the menu items still say enabled. A key that trusted those flags
    // would cut or copy an empty text over "kept".
    ASSERT_TRUE(driver.select(document(), 1, 0));
    // Emptied here so that the count of 0 at the end shows that neither key recorded an edit.
    ClearUndo(ql);

    ASSERT_TRUE(driver.press(forms::ctrl('C')));
    ASSERT_TRUE(driver.press(forms::ctrl('X')));
    EXPECT_EQ(clipboard(), "kept");
    EXPECT_EQ(document().Text(), "abc");
    EXPECT_EQ(main().lstUndoLastEdit.ListCount(), 0);
}

TEST_F(EditMenuTest, LineEndsCrossingTheClipboard) {
    // The 19 bytes are the whole text, with CR LF counted as two. Copy turns only the CR LF pair
    // into LF; the lone CR and the lone LF go out as they are.
    Given("one\r\ntwo\rthree\nfour", 0, 19);
    ASSERT_TRUE(Pick("mnuEditCopy"));
    EXPECT_EQ(clipboard(), "one\ntwo\rthree\nfour");
    EXPECT_EQ(document().Text(), "one\r\ntwo\rthree\nfour");  // Copy changes nothing

    fake.clipboard.SetText("a\nb\r\nc\r");  // as another program left it
    Given("[]", 1, 0);
    ASSERT_TRUE(Pick("mnuEditPaste"));
    // Paste gives a bare LF its CR and leaves an existing CR LF and a lone CR alone. The 7 bytes
    // on the clipboard become 8, so the caret goes from 1 to 9.
    EXPECT_EQ(document().Text(), "[a\r\nb\r\nc\r]");
    EXPECT_EQ(document().SelStart(), 9);  // after the pasted text
    EXPECT_EQ(document().SelLength(), 0);
}

// The text others read is not enough to restore the copied bytes. In the last case they read
// "a\nb\nc", and a paste built from that would make both breaks CR LF, while the lone LF has to
// come back as a lone LF.
TEST_F(EditMenuTest, CopyThenPasteGivesBackTheSameBytesAndOthersReadThemAsText) {
    struct Case {
        const char* what;
        std::string page, copied, othersRead;
    } cases[] = {
        {"a Latin-1 page", "caf\xE9 cr\xE8me\r\n", "caf\xE9 cr\xE8me", "café crème"},
        {"Windows-1252 quotes and a byte it leaves undefined", "\x93q\x94 \x81.", "\x93q\x94 \x81", "“q” \xC2\x81"},
        {"a lone LF beside CR LF", "a\nb\r\nc.", "a\nb\r\nc", "a\nb\nc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Given(c.page, 0, static_cast<long>(c.copied.size()));
        ASSERT_TRUE(driver.press(forms::ctrl('C')));
        EXPECT_EQ(clipboard(), c.othersRead);
        // Moves the caret behind the page and drops the selection, so the paste appends. Otherwise
        // it would replace the copied text with itself and prove little.
        ASSERT_TRUE(driver.select(document(), static_cast<long>(c.page.size()), 0));
        ASSERT_TRUE(driver.press(forms::ctrl('V')));
        EXPECT_EQ(document().Text(), c.page + c.copied);
    }
}

TEST_F(EditMenuTest, PasteReplacesTheSelection) {
    fake.clipboard.SetText("XY");
    Given("abcdef", 1, 3);
    ClearUndo(ql);
    ASSERT_TRUE(Pick("mnuEditPaste"));
    EXPECT_EQ(document().Text(), "aXYef");
    EXPECT_EQ(document().SelStart(), 3);
    // The lists together hold one step: from offset 1, the 2 pasted bytes stand where "bcd" was.
    // That is enough for Undo to take out "XY" and put the old text back.
    EXPECT_EQ(main().lstUndoStart.items(), (std::vector<std::string>{"1"}));
    EXPECT_EQ(main().lstUndoLength.items(), (std::vector<std::string>{"2"}));
    EXPECT_EQ(main().lstUndoReplace.items(), (std::vector<std::string>{"bcd"}));
    EXPECT_EQ(main().lstUndoLastEdit.items(), (std::vector<std::string>{"1"}));
}

TEST_F(EditMenuTest, UndoAfterAPasteAtTheStartTakesBackThePaste) {
    // Unrecorded, the paste would leave the typed pieces pointing two bytes
    // off, and Undo would remove "a" instead: "XYbc".
    Given("", 0, 0);
    ClearUndo(ql);
    ASSERT_TRUE(driver.type("abc"));
    ASSERT_TRUE(driver.press(forms::vbKeyHome, forms::vbCtrlMask));
    fake.clipboard.SetText("XY");
    ASSERT_TRUE(Pick("mnuEditPaste"));
    ASSERT_EQ(document().Text(), "XYabc");

    // The paste goes first as one step, then the typed letters one at a time, since each typed
    // character is an edit of its own.
    const char* steps[] = {"abc", "ab", "a", ""};
    for (const char* expected : steps) {
        ASSERT_TRUE(driver.press(forms::ctrl('Z')));
        EXPECT_EQ(document().Text(), expected);
    }
}

TEST_F(EditMenuTest, MixedEditsUndoneInTurnEndAtTheOriginalText) {
    using namespace forms;
    const std::string original = "Hello world\r\nsecond line";
    // Each edit works on the text the one before it left, and its offsets count bytes in that
    // text. After the first cut the text is 5 + 2 + 11 = 18 bytes long, so the paste at the end
    // selects 18. The accented letter takes two bytes, which puts the line break after "+A", the
    // letter and the Tab at offset 5. Adding, removing or moving an edit shifts the offsets of
    // those after it.
    struct Edit {
        const char* what;
        std::function<void()> edit;
        std::string after;
    } edits[] = {
        {"cut a word", [&] { driver.select(document(), 0, 6); Pick("mnuEditCut"); }, "world\r\nsecond line"},
        {"paste it at the end",
         [&] { driver.select(document(), 18, 0); Pick("mnuEditPaste"); }, "world\r\nsecond lineHello "},
        {"paste another program's lines over a selection",
         [&] { fake.clipboard.SetText("A\nB"); driver.select(document(), 0, 1); Pick("mnuEditPaste"); },
         "A\r\nBorld\r\nsecond lineHello "},
        {"type a character above 126",
         [&] { driver.select(document(), 1, 0); driver.type("\xC3\xA9"); },
         "A\xC3\xA9\r\nBorld\r\nsecond lineHello "},
        {"type Tab", [&] { driver.press(vbKeyTab); }, "A\xC3\xA9\t\r\nBorld\r\nsecond lineHello "},
        {"Shift+Insert pastes nothing; a typed character",
         [&] {
             // The clipboard holds the same character that is typed next, so a Shift+Insert that
             // did paste would show up as "++".
             fake.clipboard.SetText("+");
             driver.select(document(), 0, 0);
             driver.press(vbKeyInsert, vbShiftMask);
             driver.type("+");
         },
         "+A\xC3\xA9\t\r\nBorld\r\nsecond lineHello "},
        {"Delete a line break", [&] { driver.select(document(), 5, 0); driver.press(vbKeyDelete); },
         "+A\xC3\xA9\tBorld\r\nsecond lineHello "},
        {"Backspace over the accented letter", [&] { driver.select(document(), 4, 0); driver.press(vbKeyBack); },
         "+A\tBorld\r\nsecond lineHello "},
        {"cut across a line break",
         [&] { driver.select(document(), 7, 6); Pick("mnuEditCut"); }, "+A\tBorlond lineHello "},
        {"insert markup", [&] { driver.select(document(), 3, 2); WrapSelection(ql, "<B>", "</B>"); },
         "+A\t<B>Bo</B>rlond lineHello "},
        {"type over the selection", [&] { driver.type("x"); }, "+A\t<B>x</B>rlond lineHello "},
        {"Enter", [&] { driver.press(vbKeyReturn); }, "+A\t<B>x\r\n</B>rlond lineHello "},
        {"Shift+Delete", [&] { driver.select(document(), 0, 3); driver.press(vbKeyDelete, vbShiftMask); },
         "<B>x\r\n</B>rlond lineHello "},
    };

    Given(original, 0, 0);
    ClearUndo(ql);
    std::vector<std::string> states{original};
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        e.edit();
        // Stops at the first wrong text, because the later offsets would then point at the wrong
        // bytes.
        ASSERT_EQ(document().Text(), e.after);
        states.push_back(e.after);
    }
    // The cut took the 6 bytes "d\r\nsec" from offset 7, and its CR LF reached the clipboard as
    // LF.
    EXPECT_EQ(clipboard(), "d\nsec");  // the last cut; Shift+Delete put nothing there
    // The last state is the text now in the document, so the first Undo must lead to the one
    // before it.
    states.pop_back();
    while (!states.empty()) {
        SCOPED_TRACE("undo back to: " + states.back());
        // One Ctrl+Z has to take back one whole edit, including the markup case, where the opening
        // and closing tags went in at two places.
        ASSERT_TRUE(driver.press(ctrl('Z')));
        EXPECT_EQ(document().Text(), states.back());
        states.pop_back();
    }
    // Empty lists here mean that no edit left an extra record behind: there were exactly as many
    // steps to undo as edits made.
    EXPECT_EQ(main().lstUndoLastEdit.ListCount(), 0);
    EXPECT_EQ(main().lstUndoStart.ListCount(), 0);
}

}  // namespace
}  // namespace quillet::testing
