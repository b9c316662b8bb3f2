// The table dialog opened by Insert > Table > New Table and driven as the user
// drives it: the TABLE tag and caption its fields build, the width tests, what
// the enhanced switches offer, the colour boxes, Cancel and edit mode.
#include <string>
#include <vector>

#include "editor/document/conversions.h"
#include "editor/dialogs/table_dialog.h"
#include "tests/editor/element_dialog_fixture.h"

namespace quillet::testing {
namespace {


// The fixture base supplies the shared state: the driver for clicks and keys, the fakes for
// message boxes and common dialogs, and the document under test. A test sets the switches and the
// document first, then opens the dialog through the real menu command, because what the dialog
// offers and what OK wraps depend on both.
class TableDialogTest : public DialogTest {
protected:
    TableDialog& OpenTable() {
        TableDialog& dialog = OpenFromMenu("mnuInsTblNew", ql.frmTable);
        EXPECT_FALSE(main().Enabled());
        return dialog;
    }
};

// Reads a list row by row, the blank first row included, so a test can compare contents and order
// in one expectation. The index stays below ListCount because each result of List is dereferenced
// unchecked.
std::vector<std::string> Items(const forms::ComboBox& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.ListCount(); ++i) items.push_back(*list.List(i));
    return items;
}

// What the user does; -1 picks no item, empty texts are left alone.
struct TableFields {
    const char* caption = "";
    // A zero-based row whose meaning depends on the switches: row 3 is TOP in the plain list but
    // CENTER once Netscape or IE is on. A new case must be read against the list its switches
    // produce.
    int captionAlign = -1;
    // Needs a switch on, as this list has no rows in the plain dialog. Row 2 is then BOTTOM.
    int captionValign = -1;
    int align = -1;
    int clear = -1;
    const char* width = "";
    // The three flags stand for one click each, not for a state. Each box starts in the state that
    // writes no attribute, so a single click on the wrap or flow box is what brings NOWRAP or
    // NOFLOW into the tag.
    bool border = false;
    bool noWrap = false;
    bool noFlow = false;
    // Colours are typed without a number sign. Six hex digits gain one in the tag, as 000080
    // becomes #000080, while other text such as zz is written as typed.
    const char* bg = "";
    const char* borderColour = "";
    const char* light = "";
    const char* dark = "";
};

struct TableCase {
    const char* what;
    int netscape, ie;
    TableFields fields;
    const char* start;  // before the selection, without its closing line break
};

// Each case fills a fresh dialog and compares the whole document, so the order of the attributes
// is checked too. That order is fixed: ALIGN, CLEAR, WIDTH and BORDER come before NOWRAP, and the
// colours run from background to dark edge. The caption element follows the start tag on the same
// line.
TEST_F(TableDialogTest, OKWrapsTheSelectionInTheTableBuiltFromTheFields) {
    const std::vector<TableCase> cases = {
        {"everything at its start values", 0, 0, {}, "<TABLE>"},
        {"the worked example", 0, 0,
         {.caption = "Prices", .captionAlign = 3, .align = 3, .width = "80%", .border = true, .noWrap = true},
         "<TABLE ALIGN=CENTER WIDTH=80% BORDER NOWRAP><CAPTION ALIGN=TOP>Prices</CAPTION>"},
        {"a caption without alignments, switches on", 1, 0, {.caption = "Q1"}, "<TABLE><CAPTION>Q1</CAPTION>"},
        {"caption with both alignments", 0, 1, {.caption = "Q2", .captionAlign = 3, .captionValign = 2},
         "<TABLE><CAPTION ALIGN=CENTER VALIGN=BOTTOM>Q2</CAPTION>"},
        {"clear, justify and a width in pixels", 0, 0, {.align = 4, .clear = 3, .width = "600"},
         "<TABLE ALIGN=JUSTIFY CLEAR=ALL WIDTH=600>"},
        {"flow off ignores the clear picked before", 0, 0, {.clear = 1, .noFlow = true}, "<TABLE NOFLOW>"},
        {"exactly 100% passes", 0, 0, {.width = "100%"}, "<TABLE WIDTH=100%>"},
        {"every colour in order, a border colour without BORDER", 0, 1,
         {.bg = "000080", .borderColour = "FF0000", .light = "FFFFFF", .dark = "zz"},
         "<TABLE BGCOLOR=#000080 BORDERCOLOR=#FF0000 BORDERCOLORLIGHT=#FFFFFF BORDERCOLORDARK=zz>"},
        {"Netscape alone: only the background colour", 1, 0, {.bg = "00FF00"}, "<TABLE BGCOLOR=#00FF00>"},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.what);
        Switches(c.netscape, c.ie);
        // The document is reset for each case because the OK of the case before has left its table
        // in it. Selecting the three letters of row makes the whole text the wrapped part.
        Given("row", 0, 3);
        TableDialog& dialog = OpenTable();
        const TableFields& f = c.fields;
        // The caption goes in before its alignments are picked, since those lists are disabled
        // while the caption is empty.
        Type(dialog.txtTblCaption, f.caption);
        if (f.captionAlign >= 0) {
            ASSERT_TRUE(driver.selectItem(dialog.cmbTblCaptionAlign, f.captionAlign));
        }
        if (f.captionValign >= 0) {
            ASSERT_TRUE(driver.selectItem(dialog.cmbTblCaptionValign, f.captionValign));
        }
        if (f.align >= 0) {
            ASSERT_TRUE(driver.selectItem(dialog.cmbTblAlign, f.align));
        }
        // Clear has to be picked before the flow box is clicked, because switching flow off
        // disables this list. The NOFLOW case relies on it: row 1, LEFT, is really chosen and
        // still must not reach the tag.
        if (f.clear >= 0) {
            ASSERT_TRUE(driver.selectItem(dialog.cmbTblClear, f.clear));
        }
        Type(dialog.cmbTblWidth, f.width);
        if (f.border) {
            ASSERT_TRUE(driver.click(dialog.chkTblBorder));
        }
        if (f.noWrap) {
            ASSERT_TRUE(driver.click(dialog.chkTblWrap));
        }
        if (f.noFlow) {
            ASSERT_TRUE(driver.click(dialog.chkTblFlow));
        }
        // These stay empty in the cases with both switches off, where the colour boxes are
        // disabled.
        Type(dialog.txtTblBG, f.bg);
        Type(dialog.txtTblBorder, f.borderColour);
        Type(dialog.txtTbl3D1, f.light);
        Type(dialog.txtTbl3D2, f.dark);
        ASSERT_TRUE(driver.click(dialog.btnTableOK));

        // For the plain case this gives <TABLE>, a line break, row, another line break and
        // </TABLE>. Both line breaks come from the dialog, which is why the start text in the case
        // leaves its own out.
        EXPECT_EQ(document().Text(), std::string(c.start) + "\r\nrow\r\n</TABLE>");
        // The selection has to move along with the wrapped text: after <TABLE> and a line break,
        // row begins at offset 9 instead of 0.
        EXPECT_EQ(Selected(), "row");
        EXPECT_EQ(ql.frmTable.loaded(), nullptr);
        EXPECT_TRUE(main().Enabled());
        EXPECT_TRUE(boxes().empty());
    }
}

// Compares the plain dialog with the Netscape one. Plain, a single caption list holds both the
// horizontal and the vertical choices; with the switch on, TOP and BOTTOM move to a second list,
// CENTER joins the first, and the label changes to match.
TEST_F(TableDialogTest, ListsFollowTheSwitchesAndStartEmpty) {
    Switches(0, 0);
    TableDialog& plain = OpenTable();
    EXPECT_EQ(Items(plain.cmbTblCaptionAlign), (std::vector<std::string>{"", "LEFT", "RIGHT", "TOP", "BOTTOM"}));
    EXPECT_EQ(plain.cmbTblCaptionValign.ListCount(), 0);
    EXPECT_EQ(plain.lblTblCaptionAlign.Caption(), "C&aption Align");
    EXPECT_EQ(Items(plain.cmbTblAlign), (std::vector<std::string>{"", "LEFT", "RIGHT", "CENTER", "JUSTIFY"}));
    EXPECT_EQ(Items(plain.cmbTblClear), (std::vector<std::string>{"", "LEFT", "RIGHT", "ALL"}));
    EXPECT_EQ(Items(plain.cmbTblWidth), (std::vector<std::string>{"", "100%", "90%", "80%", "70%", "60%", "50%",
                                                                  "40%", "30%", "20%", "10%"}));
    // An index of -1 means that no row is chosen, which differs from row 0, the blank item a user
    // can pick to take a choice back.
    for (const forms::ComboBox* list : {&plain.cmbTblCaptionAlign, &plain.cmbTblAlign, &plain.cmbTblClear}) {
        EXPECT_EQ(list->ListIndex(), -1);
    }
    EXPECT_EQ(plain.cmbTblWidth.Text(), "");
    EXPECT_FALSE(plain.txtTblBG.Enabled());
    EXPECT_FALSE(plain.txtTblBorder.Enabled());
    // Closed before the switches change, so that the second opening builds its lists and enabled
    // states anew.
    ASSERT_TRUE(driver.click(plain.btnTableCancel));

    Switches(1, 0);
    TableDialog& netscape = OpenTable();
    EXPECT_EQ(Items(netscape.cmbTblCaptionAlign), (std::vector<std::string>{"", "LEFT", "RIGHT", "CENTER"}));
    EXPECT_EQ(Items(netscape.cmbTblCaptionValign), (std::vector<std::string>{"", "TOP", "BOTTOM"}));
    EXPECT_EQ(netscape.lblTblCaptionAlign.Caption(), "Horiz. &Align.");
    EXPECT_TRUE(netscape.txtTblBG.Enabled());
    EXPECT_TRUE(netscape.btnTblBG.Enabled());
    // Netscape opens up the background colour alone; the border colour and its light and dark
    // edges need the IE switch.
    EXPECT_FALSE(netscape.txtTblBorder.Enabled());
    EXPECT_FALSE(netscape.lblTbl3D1.Enabled());
    ASSERT_TRUE(driver.click(netscape.btnTableCancel));
}

// Runs with IE on, so that both the vertical caption list and the border colours can be used and
// only the caption, flow and border box decide what is enabled.
TEST_F(TableDialogTest, CaptionFlowAndBorderSwitchTheirFields) {
    Switches(0, 1);
    TableDialog& dialog = OpenTable();
    EXPECT_FALSE(dialog.cmbTblCaptionAlign.Enabled());
    EXPECT_FALSE(dialog.cmbTblCaptionValign.Enabled());
    Type(dialog.txtTblCaption, "C");
    EXPECT_TRUE(dialog.cmbTblCaptionAlign.Enabled());
    EXPECT_TRUE(dialog.lblTblCaptionValign.Enabled());
    EXPECT_TRUE(dialog.cmbTblCaptionValign.Enabled());
    // The caption is emptied with the keyboard, not by setting the text, so the lists must react
    // to a user's edit in both directions.
    ASSERT_TRUE(driver.select(dialog.txtTblCaption, 0, 1));
    ASSERT_TRUE(driver.press(forms::vbKeyDelete));
    EXPECT_FALSE(dialog.cmbTblCaptionAlign.Enabled());
    EXPECT_FALSE(dialog.lblTblCaptionAlign.Enabled());
    EXPECT_FALSE(dialog.cmbTblCaptionValign.Enabled());

    ASSERT_TRUE(driver.click(dialog.chkTblFlow));
    EXPECT_FALSE(dialog.cmbTblClear.Enabled());
    EXPECT_FALSE(dialog.lblTblClear.Enabled());
    ASSERT_TRUE(driver.click(dialog.chkTblFlow));
    EXPECT_TRUE(dialog.cmbTblClear.Enabled());

    // Usable at the start; ticking and clearing the border box disables them.
    EXPECT_TRUE(dialog.txtTblBorder.Enabled());
    ASSERT_TRUE(driver.click(dialog.chkTblBorder));
    EXPECT_TRUE(dialog.btnTbl3D2.Enabled());
    ASSERT_TRUE(driver.click(dialog.chkTblBorder));
    // The element type is spelled out because the braces mix pointers to text boxes and buttons,
    // from which the compiler could not deduce a common type.
    for (const forms::Control* c : std::initializer_list<const forms::Control*>{
             &dialog.txtTblBorder, &dialog.btnTblBorder, &dialog.txtTbl3D1, &dialog.btnTbl3D1, &dialog.txtTbl3D2,
             &dialog.btnTbl3D2}) {
        EXPECT_FALSE(c->Enabled()) << c->Name();
    }
    // Only the boxes and buttons follow the border box; this label keeps its enabled look.
    EXPECT_TRUE(dialog.lblTblborder.Enabled());
}

// A trailing percent sign decides which of the two messages appears, even when no number stands
// before it: x% gets the percentage text, abc the pixel text. The limits lie close to accepted
// values, as 100% passes in the test of OK. 40000 is refused with the pixel message although it is
// positive, so widths also have an upper bound.
TEST_F(TableDialogTest, RefusedWidthsShowTheirMessageAndLeaveTheDialogOpen) {
    const std::string percent = "The percentage width must be greater\r\nthan 0% and less than 100%";
    const std::string pixels = "The width must be greater that 0.";
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"0%", percent}, {"101%", percent}, {"%", percent},    {"x%", percent},    {"0", pixels},
        {"-5", pixels},  {"abc", pixels},   {"40000", pixels},
    };
    for (const auto& [width, message] : cases) {
        SCOPED_TRACE(width);
        // Forgets the message of the previous width, so that the check for exactly one warning
        // counts this one alone.
        fake.messageBox.ClearCalls();
        Given("row", 0, 3);
        TableDialog& dialog = OpenTable();
        Type(dialog.cmbTblWidth, width);
        ASSERT_TRUE(driver.click(dialog.btnTableOK));
        // A fatal failure inside a helper only leaves the helper; this wrapper makes it end the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(ExpectOneWarning(message));
        EXPECT_TRUE(dialog.Visible());
        EXPECT_EQ(document().Text(), "row");
        // Focus is back in the refused field, ready for the correction.
        EXPECT_EQ(dialog.ActiveControl(), &dialog.cmbTblWidth);
        ASSERT_TRUE(driver.click(dialog.btnTableCancel));
    }
}

TEST_F(TableDialogTest, ColourBoxesShowTheirDigitsOnTheTableBackground) {
    // Set before the dialog opens, since the colour boxes start out on the document's background
    // while no table background is given.
    ql.DocBackground = "102030";
    Switches(0, 1);
    TableDialog& dialog = OpenTable();
    for (const forms::TextBox* box : {&dialog.txtTblBG, &dialog.txtTblBorder, &dialog.txtTbl3D1, &dialog.txtTbl3D2}) {
        EXPECT_EQ(box->BackColor(), HexToColour("102030")) << box->Name();
    }
    Type(dialog.txtTblBorder, "FF0000");
    EXPECT_EQ(dialog.txtTblBorder.ForeColor(), HexToColour("FF0000"));
    // The background box borrows the border colour for its digits. In its own colour they would
    // vanish, because that colour is also what it is painted with.
    EXPECT_EQ(dialog.txtTblBG.ForeColor(), HexToColour("FF0000"));
    // A background colour repaints all four; emptying it gives the window background.
    fake.commonDialog.ChooseColor(HexToColour("000080"));
    // The answer of the fake colour dialog is queued before the click, because the button asks for
    // it while the click is being handled.
    ASSERT_TRUE(driver.click(dialog.btnTblBG));
    EXPECT_EQ(dialog.txtTblBG.Text(), "000080");
    EXPECT_EQ(dialog.txtTbl3D2.BackColor(), HexToColour("000080"));
    ASSERT_TRUE(driver.select(dialog.txtTblBG, 0, 6));
    ASSERT_TRUE(driver.press(forms::vbKeyDelete));
    EXPECT_EQ(dialog.txtTblBG.BackColor(), forms::vbWindowBackground);
    EXPECT_EQ(dialog.txtTblBorder.BackColor(), forms::vbWindowBackground);
    // A cancelled colour dialog leaves the box alone.
    fake.commonDialog.CancelColor();
    ASSERT_TRUE(driver.click(dialog.btnTbl3D1));
    EXPECT_EQ(dialog.txtTbl3D1.Text(), "");
}

TEST_F(TableDialogTest, CancelAndHelp) {
    // Only ow is selected, so a Cancel that selected the whole text or dropped the selection would
    // show.
    Given("row", 1, 2);
    TableDialog& dialog = OpenTable();
    ASSERT_TRUE(driver.click(dialog.btnTblHelp));
    ASSERT_NO_FATAL_FAILURE(ExpectLastHelpTopic(828));
    EXPECT_TRUE(dialog.Visible());
    // Gives Cancel something to discard: the text must not reach the document.
    Type(dialog.txtTblCaption, "C");
    ASSERT_TRUE(driver.click(dialog.btnTableCancel));
    EXPECT_EQ(ql.frmTable.loaded(), nullptr);
    EXPECT_EQ(document().Text(), "row");
    EXPECT_EQ(Selected(), "ow");
    EXPECT_TRUE(main().Enabled());
    EXPECT_EQ(main().MousePointer(), 0);
}

// The edit state is set by hand once the dialog is open, so that the dialog's
// edit mode is tested apart from the scan that finds the tag.
TEST_F(TableDialogTest, EditModeReplacesTheSelectedTableAndCaption) {
    const std::string text = "<TABLE BORDER><CAPTION>Old</CAPTION>\r\n<TR>\r\n</TABLE>";
    // Edit Current Tag selects the start tag and the caption after it.
    Given(text, 0, 36);
    TableDialog& dialog = OpenTable();
    // The menu opened the dialog for a new table, so the fields are blank and the old BORDER is
    // not carried over. The extra attributes start with their own space and are appended after the
    // built ones as they stand.
    ql.TagEdit = {.EditMode = 1, .EditSelStart = 2, .EditSelLength = 0, .ExtraAttributes = " CELLPADDING=2"};
    Type(dialog.txtTblCaption, "New");
    Type(dialog.cmbTblWidth, "50%");
    ASSERT_TRUE(driver.click(dialog.btnTableOK));
    // The replaced range is 36 characters long: 14 of start tag, 9 of <CAPTION>, 3 of text and 10
    // of </CAPTION>. Unlike an insertion, the replacement adds no line break and no end tag, as
    // the document already has both.
    EXPECT_EQ(document().Text(), "<TABLE WIDTH=50% CELLPADDING=2><CAPTION>New</CAPTION>\r\n<TR>\r\n</TABLE>");
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, "");

    // A refusal keeps the mode; Cancel then puts the old selection back.
    ASSERT_TRUE(driver.select(document(), 0, 31));
    TableDialog& again = OpenTable();
    // Differs from the selection just made, so the last two checks can tell a restored selection
    // from one that merely stayed.
    ql.TagEdit = {.EditMode = 1, .EditSelStart = 3, .EditSelLength = 2, .ExtraAttributes = ""};
    Type(again.cmbTblWidth, "0");
    ASSERT_TRUE(driver.click(again.btnTableOK));
    EXPECT_EQ(ql.TagEdit.EditMode, 1);
    ASSERT_TRUE(driver.click(again.btnTableCancel));
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    EXPECT_EQ(document().SelStart(), 3);
    EXPECT_EQ(document().SelLength(), 2);
}

}  // namespace
}  // namespace quillet::testing
