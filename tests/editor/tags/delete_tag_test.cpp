// Delete Current Tag on the document box: the question, the messages, what is
// deleted and selected, what the undo store holds, and one Undo putting it back.
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "editor/document/undo.h"
#include "tests/editor/quillet_fixture.h"

namespace quillet::testing {
namespace {

using platform::headless::MsgBoxCall;

// One message box as the tests compare it, by text and style. The defaulted equality lets a whole
// vector of expected boxes be compared in one EXPECT_EQ.
struct Box {
    std::string text;
    int style;
    bool operator==(const Box&) const = default;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// Box; without it a failed comparison prints the bytes of the object.
void PrintTo(const Box& b, std::ostream* os) { *os << "{\"" << b.text << "\", " << b.style << "}"; }

// One row of the undo store: the offset a deletion was made at and the text it took out. The
// offset counts in the text as it stood just before that deletion, so the pieces depend on their
// order.
struct Piece {
    long start;
    std::string replaced;
    bool operator==(const Piece&) const = default;
};

void PrintTo(const Piece& p, std::ostream* os) { *os << "{" << p.start << ", \"" << p.replaced << "\"}"; }

class DeleteTagTest : public QuilletTest {
protected:
    // Turns the question on for each test; those about other things set ConfirmDelete back to 0
    // and then need no queued answer.
    void SetUp() override {
        StartEditing();
        ql.Settings.ConfirmDelete = 1;
    }

    // Clears the undo store and the recorded boxes after the text is placed, so that pieces(),
    // counts() and boxes() report just what the command under test did. Clearing before Given
    // would leave behind anything Given itself recorded.
    void GivenFresh(std::string_view text, long start, long length) {
        Given(text, start, length);
        ClearUndo(ql);
        fake.messageBox.ClearCalls();
    }

    bool CtrlD() { return driver.press(forms::ctrl('D')); }

    // Checks the title of each box here, which is why Box does not carry one.
    std::vector<Box> boxes() {
        std::vector<Box> shown;
        for (const MsgBoxCall& call : fake.messageBox.Calls()) {
            EXPECT_EQ(call.title, "Quillet");
            shown.push_back({call.text, call.style});
        }
        return shown;
    }

    // The pieces of the store, oldest first, each with a length of 0 (a
    // deletion puts nothing in).
    std::vector<Piece> pieces() {
        // Reads parallel lists of the main window, where row i of each list belongs to the same
        // piece.
        std::vector<Piece> all;
        MainWindow& m = main();
        for (int i = 0; i < m.lstUndoStart.ListCount(); ++i) {
            EXPECT_EQ(m.lstUndoLength.List(i).value_or("?"), "0");
            // The fallback "-1" keeps std::stol from throwing on a missing row; the comparison
            // then fails with a readable piece instead.
            all.push_back({std::stol(m.lstUndoStart.List(i).value_or("-1")), m.lstUndoReplace.List(i).value_or("?")});
        }
        return all;
    }

    // Reads the list with one row per undoable operation, each holding the number of pieces that
    // operation wrote. Deleting a tag pair gives the single row "2", a lone tag the row "1".
    std::vector<std::string> counts() {
        std::vector<std::string> all;
        for (int i = 0; i < main().lstUndoLastEdit.ListCount(); ++i) all.push_back(main().lstUndoLastEdit.List(i).value_or("?"));
        return all;
    }

    bool UndoFromTheMenu() { return driver.pickMenu(main(), "&Edit/&Undo"); }
};

constexpr const char* kNotInside = "You are not inside a valid HTML Tag";
constexpr const char* kMissingP =
    "The matching closing tag was not found for the\r\n<P> element, but the starting tag was deleted anyway.";
// The tag is passed as the question shows it, which can differ from the document: names in
// capitals, and a line break between attributes as a space.
Box Question(std::string shown) { return {"Are you sure you want to delete the\r\n" + shown + " tag?", 36}; }

// One run of the command: the text and selection before it, the boxes it shows, and the text,
// selection and undo pieces after it.
struct DeleteCase {
    const char* what;
    std::string text;
    long start, length;
    std::optional<int> answer;  // to the question, when one is asked
    std::vector<Box> boxes;
    std::string after;
    long selStart, selLength;
    std::vector<Piece> pieces;
};

TEST_F(DeleteTagTest, OutcomesMessagesSelectionAndOneUndo) {
    const int yes = platform::vbYes, no = platform::vbNo;
    // The start tag goes first, so the second offset counts in the shortened text. In <P>one</P>
    // the end tag stands at 6, and after three characters are gone it is recorded at 3. With three
    // nested <B> the outermost </B> moves from 20 to 17 in the same way. A deleted pair leaves its
    // content selected; a lone tag leaves the old selection length at the tag's place, as 5,2
    // becoming 0,2 shows.
    const std::vector<DeleteCase> cases = {
        {"no enclosing start tag", "plain text </P>", 3, 2, std::nullopt, {{kNotInside, 48}}, "plain text </P>", 3, 2,
         {}},
        {"the user answers No", "<P>one</P>", 4, 0, no, {Question("<P>")}, "<P>one</P>", 4, 0, {}},
        {"no end tag: the start tag goes anyway", "<P>old page", 5, 2, yes, {Question("<P>"), {kMissingP, 48}},
         "old page", 0, 2, {{0, "<P>"}}},
        {"an element without end tag", "a<IMG SRC=\"x.gif\">b", 3, 0, yes, {Question("<IMG SRC=\"x.gif\">")}, "ab", 1,
         0, {{1, "<IMG SRC=\"x.gif\">"}}},
        {"a comment holding a > goes whole", "a<!-- x > y -->b", 6, 0, yes, {Question("<!-- x > y -->")}, "ab", 1, 0,
         {{1, "<!-- x > y -->"}}},
        {"both tags, the start tag at offset 0", "<P>one</P>", 4, 0, yes, {Question("<P>")}, "one", 0, 3,
         {{0, "<P>"}, {3, "</P>"}}},
        {"names, values and quotes on the question", "<A ALIGN=LEFT HREF=\"x.htm\">link</A>", 30, 0, yes,
         {Question("<A ALIGN=LEFT HREF=\"x.htm\">")}, "link", 0, 4,
         {{0, "<A ALIGN=LEFT HREF=\"x.htm\">"}, {4, "</A>"}}},
        {"on/off attributes on the question", "<TABLE BORDER NOWRAP><TR><TD>x</TD></TR></TABLE>", 3, 0, yes,
         {Question("<TABLE BORDER NOWRAP>")}, "<TR><TD>x</TD></TR>", 0, 19,
         {{0, "<TABLE BORDER NOWRAP>"}, {19, "</TABLE>"}}},
        {"lower case: found whatever the case, kept as written", "x<p>one</P>y", 5, 0, yes, {Question("<P>")},
         "xoney", 1, 3, {{1, "<p>"}, {4, "</P>"}}},
        {"a line break ends the name", "<TD\r\nALIGN=LEFT>c</TD>", 17, 0, yes, {Question("<TD ALIGN=LEFT>")}, "c",
         0, 1, {{0, "<TD\r\nALIGN=LEFT>"}, {1, "</TD>"}}},
        {"a > inside a quoted value", "<P TITLE=\"a>b\">x</P>", 16, 0, yes, {Question("<P TITLE=\"a>b\">")}, "x", 0,
         1, {{0, "<P TITLE=\"a>b\">"}, {1, "</P>"}}},
        {"<BR is no bold tag", "<B>a<BR>b</B>", 2, 0, yes, {Question("<B>")}, "a<BR>b", 0, 6,
         {{0, "<B>"}, {6, "</B>"}}},
        {"three nested: the outermost end tag goes", "<B>1<B>2<B>3</B></B></B>", 2, 0, yes, {Question("<B>")},
         "1<B>2<B>3</B></B>", 0, 17, {{0, "<B>"}, {17, "</B>"}}},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.what);
        GivenFresh(c.text, c.start, c.length);
        if (c.answer) fake.messageBox.Answer(*c.answer);
        // Answers are used in the order queued, so the Yes or No comes first and an OK follows for
        // each further box. Without a question the count starts at 0, because the first box is
        // then already a plain message.
        for (std::size_t i = c.answer ? 1 : 0; i < c.boxes.size(); ++i) fake.messageBox.Answer(platform::vbOK);

        ASSERT_TRUE(CtrlD());
        EXPECT_EQ(boxes(), c.boxes);
        EXPECT_EQ(document().Text(), c.after);
        EXPECT_EQ(document().SelStart(), c.selStart);
        EXPECT_EQ(document().SelLength(), c.selLength);
        EXPECT_EQ(pieces(), c.pieces);
        // Both tags must form one operation: a single row with the number of pieces, or no row
        // when nothing was deleted.
        EXPECT_EQ(counts(), c.pieces.empty() ? std::vector<std::string>{}
                                             : std::vector<std::string>{std::to_string(c.pieces.size())});
        // The command disables the document and changes the pointer while it works, so each
        // ending, including No, has to put these back.
        EXPECT_TRUE(document().Enabled());
        EXPECT_TRUE(document().hasFocus());
        EXPECT_EQ(main().MousePointer(), 0);

        // A single Undo must use up all pieces of the operation, which the empty lists afterwards
        // prove.
        if (!c.pieces.empty()) {
            ASSERT_TRUE(UndoFromTheMenu());
            EXPECT_EQ(document().Text(), c.text);
            EXPECT_TRUE(pieces().empty());
            EXPECT_TRUE(counts().empty());
        }
        // An answer left over means a box did not appear, and it would be taken by the next case.
        fake.ExpectAllAnswersUsed();
    }
}

TEST_F(DeleteTagTest, WhileAskingTheTagIsSelectedTheDocumentDisabledAndTheHourglassOn) {
    GivenFresh("<P><B>bold</B> text</P>", 7, 0);
    // The checks run inside the callback because this state exists just while the box is open.
    // Caret 7 lies within "bold", so <B> at 3 to 6 is the tag asked about, not the outer <P>.
    fake.messageBox.AnswerWith([&](const MsgBoxCall&) {
        EXPECT_EQ(document().SelText(), "<B>");
        EXPECT_FALSE(document().Enabled());
        EXPECT_EQ(main().MousePointer(), 11);
        return platform::vbYes;
    });
    ASSERT_TRUE(CtrlD());
    EXPECT_EQ(document().Text(), "<P>bold text</P>");
    EXPECT_EQ(Selected(), "bold");
    EXPECT_TRUE(document().Enabled());
    EXPECT_EQ(main().MousePointer(), 0);
}

TEST_F(DeleteTagTest, ConfirmDeleteZeroAsksNothing) {
    ql.Settings.ConfirmDelete = 0;
    GivenFresh("<UL><LI>one</UL>", 9, 0);
    ASSERT_TRUE(CtrlD());
    // Also shows that <LI> without an end tag brings no missing-tag message, unlike <P> in the
    // cases above.
    EXPECT_TRUE(fake.messageBox.Calls().empty());
    EXPECT_EQ(document().Text(), "<UL>one</UL>");
    EXPECT_EQ(document().SelStart(), 4);
    EXPECT_EQ(document().SelLength(), 0);
}

// The deletion is one operation among the others: Undo takes it back first,
// and the edit before it is still undone at its own offsets.
TEST_F(DeleteTagTest, OneUndoRestoresBothTagsAndEarlierEditsStayUndoable) {
    ql.Settings.ConfirmDelete = 0;
    // The start tag is 14 characters long and "one " takes four more, so caret 18 stands right
    // before <b>. The typed X lands outside the bold text, and the enclosing element is the
    // paragraph.
    GivenFresh("<p align=left>one <b>two</b></p>", 18, 0);
    ASSERT_TRUE(driver.type("X"));
    const std::string typed = "<p align=left>one X<b>two</b></p>";
    ASSERT_EQ(document().Text(), typed);

    ASSERT_TRUE(CtrlD());
    EXPECT_EQ(document().Text(), "one X<b>two</b>");
    EXPECT_EQ(Selected(), "one X<b>two</b>");

    ASSERT_TRUE(UndoFromTheMenu());
    EXPECT_EQ(document().Text(), typed);
    ASSERT_TRUE(UndoFromTheMenu());
    EXPECT_EQ(document().Text(), "<p align=left>one <b>two</b></p>");
}

// An element with nothing inside: both pieces stand at one offset, and Undo
// must still put the start tag before the end tag.
TEST_F(DeleteTagTest, EmptyElementComesBackInOrder) {
    ql.Settings.ConfirmDelete = 0;
    GivenFresh("a<TD></TD>b", 4, 0);
    ASSERT_TRUE(CtrlD());
    EXPECT_EQ(document().Text(), "ab");
    // Undo works from the newest piece back: </TD> goes in at 1 and gives a</TD>b, then <TD> at
    // the same offset pushes it right. Taken oldest first, the tags would come back swapped.
    EXPECT_EQ(pieces(), (std::vector<Piece>{{1, "<TD>"}, {1, "</TD>"}}));
    ASSERT_TRUE(UndoFromTheMenu());
    EXPECT_EQ(document().Text(), "a<TD></TD>b");
}

TEST_F(DeleteTagTest, ReachedFromTheEditMenuOverTheDocument) {
    ql.Settings.ConfirmDelete = 0;
    GivenFresh("<I>it</I>", 4, 0);
    ASSERT_TRUE(driver.rightClick(document()));
    // Picking an item needs an open menu, so a right click that opened none stops the test here.
    ASSERT_NE(driver.poppedUpMenu(), nullptr);
    ASSERT_TRUE(driver.pickPopupItem("mnuEditDelete"));
    EXPECT_EQ(document().Text(), "it");
}

}  // namespace
}  // namespace quillet::testing
