// Text boxes: Change only on real change, the selection, MaxLength, and the
// key pipeline with the default editing of the document box.
#include "tests/platform/forms_fixture.h"

namespace forms_test {
namespace {

// Checks text boxes as code uses them, through Text, the selection and SelText, and as a user
// does, through typed characters and keys sent by the driver. The editor's handlers log Change and
// the key events, which shows the path of a key: KeyDown, KeyPress, the edit with its Change, then
// KeyUp. Tests set the text and selection first and empty the log last, so that only the step
// under test is recorded. Offsets and lengths count bytes of UTF-8, not characters. The last test
// watches the peer instead and checks the range replacements it is told about.
class Editor final : public forms::Form {
public:
    explicit Editor(forms::Application& app) : forms::Form(app, "main", {.caption = "Quillet"}) {
        Document.Change = [this] { calls("Change"); };
        // Logs the key before comparing it, so a swallowed key still shows up in the log.
        Document.KeyDown = [this](int& key, int shift) {
            calls("KeyDown " + std::to_string(key) + " " + std::to_string(shift));
            if (key == swallowKey) key = 0;
        };
        Document.KeyPress = [this](int& code) {
            calls("KeyPress " + std::to_string(code));
            if (code == cancelCode) code = 0;
        };
        Document.KeyUp = [this](int& key, int) { calls("KeyUp " + std::to_string(key)); };
    }
    forms::TextBox Document{*this, "Document", {.multiLine = true, .scrollBars = 2, .hideSelection = false}};
    // Left out of the tab order, so Document is the only tab stop and Tab types a tab character
    // there. A test that wants Tab to move the focus turns this stop on first.
    forms::TextBox txtLine{*this, "txtLine", {.tabStop = false}};
    Calls calls;
    // No key or character has the value -1, so nothing is swallowed or cancelled until a test sets
    // one of these.
    int swallowKey = -1;
    int cancelCode = -1;
};

class TextBoxTest : public FormsTest {
protected:
    TextBoxTest() {
        editor.Show();
        editor.Document.SetFocus();
        editor.calls.clear();
    }
    Editor editor{app};
    // This reference and the next point into editor, so editor has to be declared first.
    forms::TextBox& doc = editor.Document;
    std::vector<std::string>& calls = editor.calls.log;

    // The text comes before the selection because offsets are clamped to the text present at that
    // moment. The log is emptied last to drop the Change that setting the text raises.
    void setDocument(std::string_view text, long selStart, long selLength = 0) {
        doc.Text(text);
        doc.select(selStart, selLength);
        editor.calls.clear();
    }
};

TEST_F(TextBoxTest, SettingTextRaisesChangeOnceAndOnlyOnARealChange) {
    doc.Text("abc");
    EXPECT_EQ(calls, std::vector<std::string>{"Change"});
    doc.Text("abc");
    EXPECT_EQ(calls.size(), 1u) << "the same text again raises no Change";
    doc.Text("line 1\r\nline 2");
    EXPECT_EQ(doc.Text(), "line 1\r\nline 2");
    editor.txtLine.Text("first\r\nsecond");
    EXPECT_EQ(editor.txtLine.Text(), "first\r\nsecond") << "text set by code keeps its CR LF, also in one line";
}

// A whole new text from a source that may stop short (a file that fails to
// read halfway): all of it with one Change and the caret at the start, or
// nothing at all.
TEST_F(TextBoxTest, LoadingReplacesTheWholeTextOrNothing) {
    // The CR LF is split between two pieces and has to come out as one line break.
    const std::vector<std::string> pieces = {"<P>one\r", "\ntwo", "</P>"};
    // The first callback hands over the next piece and returns false when none is left; the second
    // says whether the source was read to its end. The counter is local to the call, so each load
    // starts again at the first piece.
    auto load = [&](bool whole) {
        std::size_t next = 0;
        return doc.loadByPieces(
            4,
            [&](std::string& piece) {
                if (next == pieces.size()) return false;
                piece = pieces[next++];
                return true;
            },
            [&] { return whole; });
    };
    // A caret and selection away from the start would reveal a failed load that resets them.
    setDocument("old\r\ntext", 2, 5);
    EXPECT_FALSE(load(false));
    EXPECT_EQ(doc.Text(), "old\r\ntext");
    EXPECT_EQ(doc.SelStart(), 2);
    EXPECT_EQ(doc.SelLength(), 5);
    EXPECT_TRUE(calls.empty());

    EXPECT_TRUE(load(true));
    EXPECT_EQ(doc.Text(), "<P>one\r\ntwo</P>");
    EXPECT_EQ(doc.SelStart(), 0);
    EXPECT_EQ(doc.SelLength(), 0);
    EXPECT_EQ(calls, std::vector<std::string>{"Change"});
}

TEST_F(TextBoxTest, ChangeFiresOnDisabledAndHiddenBoxes) {
    doc.Enabled(false);
    editor.Hide();
    doc.Text("x");
    // Moving the caret raises no Change, so the two expected entries come from Text and SelText.
    doc.SelStart(1);
    doc.SelText("y");
    EXPECT_EQ(calls, (std::vector<std::string>{"Change", "Change"}));
}

TEST_F(TextBoxTest, SelTextReplacesTheSelectionAndLeavesTheCaretAfterIt) {
    setDocument("Hello world", 6, 5);
    doc.SelText("there, you");
    EXPECT_EQ(doc.Text(), "Hello there, you");
    // The replaced word began at 6 and the new text has 10 bytes, so the caret ends at 16.
    EXPECT_EQ(doc.SelStart(), 16);
    EXPECT_EQ(doc.SelLength(), 0);
    EXPECT_EQ(calls, std::vector<std::string>{"Change"});
    doc.SelText("");
    EXPECT_EQ(calls.size(), 1u) << "an empty replacement of nothing changes nothing";
}

TEST_F(TextBoxTest, OffsetsBeyondTheTextClampAndTheCaretMaySitBetweenCrAndLf) {
    setDocument("ab\r\ncd", 0);
    // The text has 6 bytes, so 100 becomes 6. Further down, a length of 100 from offset 2 becomes
    // 4, the bytes that remain.
    doc.SelStart(100);
    EXPECT_EQ(doc.SelStart(), 6);
    doc.SelStart(2);
    doc.SelLength(100);
    EXPECT_EQ(doc.SelLength(), 4);
    doc.SelStart(-5);
    EXPECT_EQ(doc.SelStart(), 0);
    doc.SelStart(3);  // between CR and LF
    EXPECT_EQ(doc.SelStart(), 3);
    // Setting SelStart has dropped the selection made above, so X is inserted and replaces
    // nothing. The insertion splits the CR LF pair.
    doc.SelText("X");
    EXPECT_EQ(doc.Text(), "ab\rX\ncd");
}

TEST_F(TextBoxTest, MaxLengthCutsTextSetByCodeAtWholeCharacters) {
    forms::TextBox& box = editor.txtLine;
    // The limit counts bytes. The four characters set below take 6 bytes, so one of them has to
    // go.
    box.MaxLength(4);
    box.Text("abcdef");
    EXPECT_EQ(box.Text(), "abcd");
    box.Text("ab\xC3\xA9\xC3\xA9");  // "abéé": 6 bytes
    EXPECT_EQ(box.Text(), "ab\xC3\xA9");
    box.SelStart(2);
    box.SelLength(2);
    // Without the selected two-byte character the box holds 2 bytes, which leaves room for 2 of
    // the 3 new ones.
    box.SelText("xyz");
    EXPECT_EQ(box.Text(), "abxy");
}

// ---- the key pipeline ------------------------------------------------------------------------

TEST_F(TextBoxTest, KeyDownThenKeyPressThenTheEditThenChange) {
    setDocument("", 0);
    driver.type("a");
    // KeyDown and KeyUp carry the key code, 65 for the A key in either case, while KeyPress
    // carries the typed character, 97 for "a".
    EXPECT_EQ(calls, (std::vector<std::string>{"KeyDown 65 0", "KeyPress 97", "Change", "KeyUp 65"}));
    EXPECT_EQ(doc.Text(), "a");
}

TEST_F(TextBoxTest, KeyDownMaySwallowTheKeyAndKeyPressMayCancelIt) {
    setDocument("abc", 3);
    editor.swallowKey = forms::vbKeyBack;
    driver.press(forms::vbKeyBack);
    // KeyUp still arrives with the real code, although KeyDown set its own copy of the key to 0.
    EXPECT_EQ(calls, (std::vector<std::string>{"KeyDown 8 0", "KeyUp 8"})) << "no KeyPress, no default action";
    EXPECT_EQ(doc.Text(), "abc");
    editor.swallowKey = -1;
    editor.cancelCode = 'x';
    editor.calls.clear();
    driver.type("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"KeyDown 88 0", "KeyPress 120", "KeyUp 88"}));
    EXPECT_EQ(doc.Text(), "abc");
}

TEST_F(TextBoxTest, KeyPressMayChangeTheCharacter) {
    setDocument("", 0);
    // Whatever code the handler leaves is what gets typed: 97 for "a" becomes 65, "A".
    doc.KeyPress = [](int& code) {
        if (code >= 'a' && code <= 'z') code -= 32;
    };
    driver.type("ab");
    EXPECT_EQ(doc.Text(), "AB");
}

TEST_F(TextBoxTest, KeyPressReportsTheCodePointOfTheTypedCharacter) {
    std::vector<int> codes;
    doc.KeyPress = [&](int& code) { codes.push_back(code); };
    setDocument("", 0);
    driver.type("A\xC3\xA9\xE2\x82\xAC");  // "Aé€"
    // One KeyPress for each character, however many bytes it takes: here one, two and three.
    EXPECT_EQ(codes, (std::vector<int>{65, 0xE9, 0x20AC}));
    EXPECT_EQ(doc.Text(), "A\xC3\xA9\xE2\x82\xAC");
}

// The default editing of the document box, one row per case: the text and
// selection before, the key, and the text and caret after.
struct EditCase {
    const char* name;
    std::string before;
    long selStart, selLength;
    int key, shift;
    std::string after;
    long caret;
};

TEST_F(TextBoxTest, DefaultEditingOfTheDocumentBox) {
    // Offsets are bytes, so deleting the three-byte character moves the caret from 4 to 1. The row
    // with an invalid byte has two stray continuation bytes with no lead byte, and Backspace takes
    // one of them, from 3 to 2.
    const EditCase cases[] = {
        {"typed char replaces selection", "abcd", 1, 2, 'X', forms::vbShiftMask, "aXd", 2},
        {"Enter puts CR LF in place of the selection", "abcd", 1, 2, forms::vbKeyReturn, 0, "a\r\nd", 3},
        {"Tab puts a tab", "ab", 1, 0, forms::vbKeyTab, 0, "a\tb", 2},
        {"Backspace deletes the selection", "abcd", 1, 2, forms::vbKeyBack, 0, "ad", 1},
        {"Backspace deletes one byte", "abc", 2, 0, forms::vbKeyBack, 0, "ac", 1},
        {"Backspace at the start does nothing", "abc", 0, 0, forms::vbKeyBack, 0, "abc", 0},
        {"Backspace takes CR LF as one", "ab\r\ncd", 4, 0, forms::vbKeyBack, 0, "abcd", 2},
        {"Backspace between CR and LF takes the CR", "ab\r\ncd", 3, 0, forms::vbKeyBack, 0, "ab\ncd", 2},
        {"Backspace takes a whole UTF-8 sequence", "a\xE2\x82\xAC", 4, 0, forms::vbKeyBack, 0, "a", 1},
        {"Backspace takes an invalid byte alone", "a\x82\x82", 3, 0, forms::vbKeyBack, 0, "a\x82", 2},
        {"Delete deletes the selection", "abcd", 1, 2, forms::vbKeyDelete, 0, "ad", 1},
        {"Delete takes the character after", "a\xC3\xA9z", 1, 0, forms::vbKeyDelete, 0, "az", 1},
        {"Delete takes CR LF as one", "ab\r\ncd", 2, 0, forms::vbKeyDelete, 0, "abcd", 2},
        {"Delete at the end does nothing", "ab", 2, 0, forms::vbKeyDelete, 0, "ab", 2},
    };
    for (const EditCase& c : cases) {
        setDocument(c.before, c.selStart, c.selLength);
        driver.press(c.key, c.shift);
        EXPECT_EQ(doc.Text(), c.after) << c.name;
        EXPECT_EQ(doc.SelStart(), c.caret) << c.name;
        // Whatever was selected before, each of these keys leaves a bare caret.
        EXPECT_EQ(doc.SelLength(), 0) << c.name;
    }
}

TEST_F(TextBoxTest, CaretAndSelectionKeysMoveWithoutChangingText) {
    struct Case {
        const char* name;
        long selStart, selLength;
        int key, shift;
        long afterStart, afterLength;
    };
    // "ab\r\n€d\r\nxyz": line 2 starts at 4, "€" is bytes 4..6, line 3 starts at 10.
    const std::string text = "ab\r\n\xE2\x82\xAC" "d\r\nxyz";
    const Case cases[] = {
        {"Right steps over a whole character", 4, 0, forms::vbKeyRight, 0, 7, 0},
        {"Right steps over CR LF as one", 2, 0, forms::vbKeyRight, 0, 4, 0},
        {"Left steps over CR LF as one", 4, 0, forms::vbKeyLeft, 0, 2, 0},
        {"Left collapses a selection to its start", 4, 3, forms::vbKeyLeft, 0, 4, 0},
        {"Shift+Right extends", 0, 0, forms::vbKeyRight, forms::vbShiftMask, 0, 1},
        {"Shift+Left extends backwards", 7, 0, forms::vbKeyLeft, forms::vbShiftMask, 4, 3},
        {"Home goes to the line start", 8, 0, forms::vbKeyHome, 0, 4, 0},
        {"End goes to the line end", 4, 0, forms::vbKeyEnd, 0, 8, 0},
        {"Down keeps the column in characters", 1, 0, forms::vbKeyDown, 0, 7, 0},
        {"Up keeps the column in characters", 11, 0, forms::vbKeyUp, 0, 7, 0},
        {"Ctrl+End goes to the end", 0, 0, forms::vbKeyEnd, forms::vbCtrlMask, 13, 0},
        {"Ctrl+Shift+Home selects to the start", 5 + 2, 0, forms::vbKeyHome, forms::vbCtrlMask | forms::vbShiftMask,
         0, 7},
    };
    for (const Case& c : cases) {
        setDocument(text, c.selStart, c.selLength);
        driver.press(c.key, c.shift);
        EXPECT_EQ(doc.Text(), text) << c.name;
        EXPECT_EQ(doc.SelStart(), c.afterStart) << c.name;
        EXPECT_EQ(doc.SelLength(), c.afterLength) << c.name;
        // The moves may log key events, but the log has to begin with KeyDown if it is not empty,
        // and it must hold no Change.
        EXPECT_TRUE(calls.empty() || calls.front().rfind("KeyDown", 0) == 0) << c.name;
        for (const auto& call : calls) EXPECT_NE(call, "Change") << c.name;
    }
}

// Up and Down read a long line a run of the store at a time: wherever the
// store's gap splits the text (inside a character too), they land where
// they land in the text held whole. The lines mix two-, three- and
// four-byte characters, invalid bytes and a character cut short.
TEST_F(TextBoxTest, UpAndDownLandAlikeWhereverTheStoresGapStands) {
    const std::string text = "a\xC3\xA9" "b\xFF\xE2\x82\xAC" "cd\r\n"
                             "\xF0\x9D\x84\x9E" "x\xC3\r\n"
                             "\xE2\x82" "ab\xC3\xA9\xC3\xA9\xE2\x82\xAC" "zzzz\r\n"
                             "\r\n"
                             "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC" "e";
    // Sets a bare caret before the key, so no landing depends on the one before it.
    auto land = [&](long caret, int key) {
        doc.select(caret, 0);
        driver.press(key, 0);
        return doc.SelStart();
    };
    // Where each key lands from each caret position, the text held whole.
    std::vector<long> up, down;
    setDocument(text, 0);
    // The bound is inclusive because the caret may also stand after the last byte.
    for (long caret = 0; caret <= static_cast<long>(text.size()); ++caret) {
        (void)doc.Text();  // closes the gap
        up.push_back(land(caret, forms::vbKeyUp));
        down.push_back(land(caret, forms::vbKeyDown));
    }
    EXPECT_EQ(down[3], 17) << "Down from after \"a\xC3\xA9\" keeps two characters";
    // Tries each gap with each caret position and both keys. Text() is not called inside these
    // loops, since reading the whole text would close the gap again.
    for (std::size_t gap = 0; gap <= text.size(); ++gap) {
        for (long caret = 0; caret <= static_cast<long>(text.size()); ++caret) {
            for (int key : {forms::vbKeyUp, forms::vbKeyDown}) {
                // A byte typed and taken out again leaves the gap at `gap`.
                doc.replaceRange(gap, 0, "x");
                doc.replaceRange(gap, 1, "");
                const long expected = (key == forms::vbKeyUp ? up : down)[static_cast<std::size_t>(caret)];
                EXPECT_EQ(land(caret, key), expected) << (key == forms::vbKeyUp ? "Up" : "Down") << " from " << caret
                                                      << " with the gap at " << gap;
            }
        }
    }
    EXPECT_TRUE(doc.Text() == text);
}

TEST_F(TextBoxTest, EnterInTheOneLineBoxTypesNothing) {
    editor.txtLine.SetFocus();
    // Neither the CR nor the LF adds anything, and typing carries on after them.
    driver.type("ab\r\ncd");
    EXPECT_EQ(editor.txtLine.Text(), "abcd");
}

TEST_F(TextBoxTest, TabMovesTheFocusWhileAnotherTabStopExists) {
    // With a second tab stop Tab no longer types a tab, even in the multi-line box.
    editor.txtLine.TabStop(true);
    setDocument("ab", 1);
    driver.press(forms::vbKeyTab);
    EXPECT_TRUE(editor.txtLine.hasFocus());
    EXPECT_EQ(doc.Text(), "ab");
}

TEST_F(TextBoxTest, PasteIntoAOneLineBoxKeepsTheFirstLine) {
    fake.clipboard.SetText("first\nsecond");
    editor.txtLine.SetFocus();
    // Pasting cuts the text at the line break, unlike Text set by code, which keeps both lines.
    driver.press('V', forms::vbCtrlMask);
    EXPECT_EQ(editor.txtLine.Text(), "first");
    editor.txtLine.Text("");
    driver.press(forms::vbKeyInsert, forms::vbShiftMask);
    EXPECT_EQ(editor.txtLine.Text(), "first");
}

TEST_F(TextBoxTest, CopyAndCutTurnCrLfIntoLfOnTheClipboard) {
    forms::TextBox& box = editor.txtLine;
    box.SetFocus();
    box.Text("a\r\nb c");
    // Four bytes cover "a", CR, LF and "b"; on the clipboard the pair shrinks to a single LF.
    box.select(0, 4);
    driver.press('C', forms::vbCtrlMask);
    EXPECT_EQ(fake.clipboard.GetText(), "a\nb");
    // Puts something else on the clipboard, so that the text found there after the cut below must
    // come from the cut.
    box.select(0, 1);
    driver.press(forms::vbKeyInsert, forms::vbCtrlMask);
    EXPECT_EQ(fake.clipboard.GetText(), "a");
    box.select(0, 4);
    driver.press('X', forms::vbCtrlMask);
    EXPECT_EQ(box.Text(), " c");
    EXPECT_EQ(fake.clipboard.GetText(), "a\nb");
    box.select(0, 1);
    driver.press(forms::vbKeyDelete, forms::vbShiftMask);
    EXPECT_EQ(box.Text(), "c");
    EXPECT_EQ(fake.clipboard.GetText(), " ");
}

// The document box reaches the clipboard only through the program's menus.
TEST_F(TextBoxTest, ClipboardKeysChangeNothingInAMultiLineBox) {
    const struct {
        const char* name;
        int key;
        int shift;
    } cases[] = {
        {"Shift+Insert", forms::vbKeyInsert, forms::vbShiftMask},
        {"Ctrl+Insert", forms::vbKeyInsert, forms::vbCtrlMask},
        {"Shift+Delete", forms::vbKeyDelete, forms::vbShiftMask},
        {"Ctrl+V", 'V', forms::vbCtrlMask},
        {"Ctrl+C", 'C', forms::vbCtrlMask},
        {"Ctrl+X", 'X', forms::vbCtrlMask},
    };
    for (const auto& c : cases) {
        // A paste would show in the text and a copy or cut on the clipboard. The selection is not
        // empty, so a copy or cut would have something to take.
        fake.clipboard.SetText("clip");
        setDocument("a\r\nb c", 1, 3);
        driver.press(c.key, c.shift);
        EXPECT_EQ(doc.Text(), "a\r\nb c") << c.name;
        EXPECT_EQ(doc.SelStart(), 1) << c.name;
        EXPECT_EQ(doc.SelLength(), 3) << c.name;
        EXPECT_EQ(fake.clipboard.GetText(), "clip") << c.name;
        for (const auto& call : calls) EXPECT_NE(call, "Change") << c.name;
    }
}

TEST_F(TextBoxTest, TypingRespectsMaxLength) {
    forms::TextBox& box = editor.txtLine;
    box.MaxLength(3);
    box.SetFocus();
    driver.type("abcdef");
    EXPECT_EQ(box.Text(), "abc");
    // The box is full with 3 bytes. Typing X replaces the selected b and fills it again, so Y is
    // dropped.
    box.select(1, 1);
    driver.type("XY");
    EXPECT_EQ(box.Text(), "aXc");
}

// ---- what the peer is told ----------------------------------------------------------------------

TEST(TextBoxPeerTest, EveryEditReachesThePeerAsARangeReplacement) {
    platform::headless::HeadlessServices fake;
    platform::Services services = fake.Get();
    forms::Application app{services};
    RecordingPeerFactory peers;
    app.setPeerFactory(&peers);
    forms::Driver driver{app};
    // Created after the factory is set, so that its boxes get recording peers. It is also
    // destroyed before the factory, which is declared earlier.
    Editor editor{app};
    editor.Document.Text("abc\r\ndef");
    editor.Show();
    editor.Document.SetFocus();
    editor.Document.select(5, 0);
    peers.log.clear();

    // The caret is at 5, just after the CR LF. X goes in and out at 5, then the second Backspace
    // takes both bytes of the line break at once, from 3.
    driver.type("X");
    driver.press(forms::vbKeyBack);
    driver.press(forms::vbKeyBack);
    editor.Document.select(0, 2);
    editor.Document.SelText("Q");
    std::vector<std::string> replacements;
    // Keeps only the replacements, since the peers may log other calls as well. Each line gives
    // the start, the number of bytes removed and the new text.
    for (const auto& line : peers.log)
        if (line.find(" replaced ") != std::string::npos) replacements.push_back(line);
    EXPECT_EQ(replacements, (std::vector<std::string>{
                                "Document replaced 5 0 \"X\"",
                                "Document replaced 5 1 \"\"",
                                "Document replaced 3 2 \"\"",
                                "Document replaced 0 2 \"Q\"",
                            }));

    // A piece of its own text, inserted into it, reaches the peer intact even
    // when the text moves to a bigger buffer.
    forms::TextBox& doc = editor.Document;
    doc.Text(std::string(64, 'a') + "bcd");
    peers.log.clear();
    // The view covers bytes 1 to 66 of the 67, that is 63 times "a" and then "bcd", and it is put
    // in front of the text it was taken from.
    doc.replaceRange(0, 0, std::string_view(doc.Text()).substr(1, 66));
    ASSERT_FALSE(peers.log.empty());
    EXPECT_EQ(peers.log[0], "Document replaced 0 0 \"" + std::string(63, 'a') + "bcd\"");
    EXPECT_EQ(doc.Text(), std::string(63, 'a') + "bcd" + std::string(64, 'a') + "bcd");
}

}  // namespace
}  // namespace forms_test
