// Edit Current Tag filling each element's dialog from the tag at the caret:
// the list-position mappers, colour fields and name lists; the fields per
// element with their conditions; and the selection widened over a link's
// text, a list's header, a table's caption and the document's head.
#include <string>
#include <utility>
#include <vector>

#include "editor/tags/edit_tag_fill.h"
#include "tests/editor/quillet_fixture.h"

namespace quillet::testing {
namespace {

// A dialog-sized form holding the kinds of fields the mappers fill.
class FieldProbe final : public forms::Form {
public:
    // The form is built with the fixture's application and registers no tag of its own; the
    // mappers get its controls directly, without Edit Current Tag running.
    explicit FieldProbe(forms::Application& app) : forms::Form(app, "frmFieldProbe") {}
    // A list without free text, so a mapper can show its result through ListIndex alone.
    forms::ComboBox list{*this, "list", {.style = forms::ComboStyle::DropDownList}};
    // Six characters hold a colour such as FF0000 once its hash is gone.
    forms::TextBox colour{*this, "colour", {.maxLength = 6}};
    // Has no length limit, so the text seen in it is what the colour function produced and not
    // what a short box would accept.
    forms::TextBox wideColour{*this, "wideColour"};
    forms::ListBox names{*this, "names"};
};

// Starts an editing session for each test and offers a bare form for those that call the mappers
// directly. The tests of whole dialogs leave the form unbuilt.
class EditTagFillTest : public QuilletTest {
protected:
    void SetUp() override {
        StartEditing();
        // A fixed pair of fonts keeps the font dialog's cases independent of the machine. They are
        // the two that the BASEFONT case names.
        fake.screen.SetFonts({"Arial", "Helvetica"});
    }

    // Builds a new form each time, with the given number of entries named item0, item1 and so on.
    // The names do not matter to the mappers, but the length does. With 0 the list stays empty.
    FieldProbe& Probe(int entries) {
        // Destroys the previous form first, so a reference from an earlier call must not be used
        // after this.
        probe.emplace(app);
        for (int i = 0; i < entries; ++i) probe->list.AddItem("item" + std::to_string(i));
        return *probe;
    }

    // Optional because the form needs the application and is rebuilt for each case; it stays empty
    // in tests that do not call Probe.
    std::optional<FieldProbe> probe;
};

// ---- mappers -------------------------------------------------------------------------

enum class Mapper { Align, Clear, Style };

// One call of a mapper: the attribute value, the length of the list and the position expected.
struct MapperCase {
    Mapper mapper;
    const char* value;
    // Part of the input, because the same value can be accepted by a long list and ignored by a
    // short one.
    int entries;   // the list's length
    int expected;  // ListIndex afterwards; the list starts at 0
};

TEST_F(EditTagFillTest, MappersSelectTheirTablesPositionAndLeaveTheListOtherwise) {
    const MapperCase cases[] = {
        {Mapper::Align, "left", 5, 1},       {Mapper::Align, "CENTER", 5, 3},    {Mapper::Align, "top", 6, 3},
        {Mapper::Align, "Justify", 5, 4},    {Mapper::Align, "MIDDLE", 6, 5},    {Mapper::Align, "DECIMAL", 6, 5},
        {Mapper::Align, "DECIMAL", 5, 0},    {Mapper::Align, "ABSBOTTOM", 10, 9}, {Mapper::Align, "TEXTTOP", 5, 0},
        {Mapper::Align, "LEFT\"", 5, 0},     {Mapper::Clear, "all", 4, 3},       {Mapper::Clear, "TOP", 4, 1},
        {Mapper::Clear, "middle", 5, 2},     {Mapper::Clear, "BASELINE", 5, 4},  {Mapper::Clear, "CENTER", 4, 0},
        {Mapper::Style, "1", 6, 1},          {Mapper::Style, "A", 6, 2},         {Mapper::Style, "a", 6, 3},
        {Mapper::Style, "I", 6, 4},          {Mapper::Style, "i", 6, 5},         {Mapper::Style, "no", 3, 2},
        {Mapper::Style, "Auto", 3, 0},       {Mapper::Style, "yes", 3, 1},       {Mapper::Style, "alternate", 4, 3},
        {Mapper::Style, "slide", 4, 2},      {Mapper::Style, "B", 6, 0},
    };
    for (const MapperCase& c : cases) {
        SCOPED_TRACE(c.value);
        FieldProbe& form = Probe(c.entries);
        // Gives the list a known position first. A result of 0 then means that the value was not
        // found, or, as for Auto, that it belongs at 0.
        form.list.ListIndex(0);
        switch (c.mapper) {
        case Mapper::Align: SetAlignIndex(c.value, form.list); break;
        case Mapper::Clear: SetClearIndex(c.value, form.list); break;
        case Mapper::Style: SetStyleIndex(c.value, form.list); break;
        }
        EXPECT_EQ(form.list.ListIndex(), c.expected);
    }
}

TEST_F(EditTagFillTest, ColourFieldsFillOnlyWhileASwitchIsOnAndDropTheHashOfSixDigitsOnly) {
    FieldProbe& form = Probe(0);
    // Both switches are still off here, so even a valid colour must leave the field empty.
    SetColourField(ql, "#FF0000", form.colour);
    EXPECT_EQ(form.colour.Text(), "");

    // One switch is enough; NetscapeEnabled stays off for the rest of the test.
    ql.Settings.IEEnabled = 1;
    const struct {
        const char* value;
        // The hash goes when six hexadecimal digits follow it, as in #FF0000. #FFF has too few and
        // #white is no number, so both keep theirs. Case is left alone: 00ff00 stays in small
        // letters.
        const char* shown;
    } cases[] = {{"#FF0000", "FF0000"}, {"00ff00", "00ff00"}, {"white", "white"}, {"#FFF", "#FFF"}, {"#white", "#white"}};
    for (const auto& c : cases) {
        // Uses the same field again for each value, so each call must replace the previous text
        // and not add to it.
        SetColourField(ql, c.value, form.wideColour);
        EXPECT_EQ(form.wideColour.Text(), c.shown) << c.value;
    }
}

TEST_F(EditTagFillTest, BuildListAppendsTheTrimmedNamesAndSelectsTheFirstEntry) {
    FieldProbe& form = Probe(0);
    form.names.AddItem("Courier");
    // Splits at the commas and trims each part. Two commas in a row give an empty name, which
    // stays in the list as an entry, and the spaces inside Times New Roman are kept.
    BuildList(" Arial ,Helvetica,, Times New Roman ", form.names);
    EXPECT_EQ(form.names.items(), (std::vector<std::string>{"Courier", "Arial", "Helvetica", "", "Times New Roman"}));
    // The first entry of the whole list is selected, here the Courier that was there before, not
    // the first name just added.
    EXPECT_EQ(form.names.ListIndex(), 0);
}

// ---- the fields of each element --------------------------------------------------------

// A field's expected state: the text of text and combo boxes, "0"/"1" for a
// check box; "name#" is a list's ListIndex, "name^" a check box's caption,
// "name?" whether a control is visible, "name!" whether it is enabled; "Tag", "HelpContextID" and "Height"
// are the dialog's own.
using Fields = std::vector<std::pair<std::string, std::string>>;

// One run of Edit Current Tag: the text, the caret and the two switches going in, then the window
// expected, its fields, the selection that OK will replace and the attributes kept aside. A case
// lists the fields it is about and leaves the others unchecked.
struct FillCase {
    const char* what;
    const char* text;
    long caret;
    int netscape, explorer;
    const char* window;
    Fields fields;
    const char* selected;  // the text selected for the dialog's OK
    // Attributes that found no field, with their leading space and exactly as written. The default
    // means that the dialog took in the whole tag.
    const char* extra = "";
    // The answer to the questions: the switched-off element's, and whether
    // to remove the unknown attributes (No keeps them for the check above).
    int answer = platform::vbNo;
};

// Turns any checked property into text, so that one table can hold positions, captions, texts and
// states. The name is taken by value because its suffix is cut off before the lookup.
std::string StateOf(forms::Form& dialog, std::string name) {
    if (name == "Tag") return dialog.Tag();
    if (name == "HelpContextID") return std::to_string(dialog.HelpContextID());
    if (name == "Height") return std::to_string(dialog.Height());
    // The name must not be empty, since back() has no meaning on an empty string.
    const char kind = name.back();
    if (kind == '#' || kind == '^' || kind == '?' || kind == '!') name.pop_back();
    forms::Control* control = dialog.control(name);
    // A wrong name comes back as text and not as a crash, so the failing EXPECT_EQ names the
    // control that was looked for.
    if (!control) return "<no control " + name + ">";
    if (kind == '?') return control->Visible() ? "visible" : "hidden";
    if (kind == '!') return control->Enabled() ? "enabled" : "disabled";
    // Combo boxes and list boxes are tried one after the other for the index. The suffix on
    // another kind of control falls through to the plain reading below.
    if (kind == '#') {
        if (auto* list = dynamic_cast<forms::ComboBox*>(control)) return std::to_string(list->ListIndex());
        if (auto* list = dynamic_cast<forms::ListBox*>(control)) return std::to_string(list->ListIndex());
    }
    // Read before the edit controls, as a check box has a value and not a text; the caption is
    // returned just when asked for with ^.
    if (auto* check = dynamic_cast<forms::CheckBox*>(control)) {
        return kind == '^' ? check->Caption() : std::to_string(check->Value());
    }
    if (auto* list = dynamic_cast<forms::ListBox*>(control)) {
        std::string all;
        // Each entry is followed by a bar, the last one too, so Arial and Helvetica read as
        // "Arial|Helvetica|", an empty entry still shows, and an empty list gives an empty string.
        for (const std::string& item : list->items()) all += item + "|";
        return all;
    }
    // Covers text boxes and combo boxes through their common base; anything else falls to the
    // marker below.
    if (auto* box = dynamic_cast<forms::EditControl*>(control)) return box->Text();
    return "<unreadable " + name + ">";
}

// Each case: the text with the caret, Edit Current Tag, the dialog's fields.
void RunFillCases(Quillet& ql, forms::TextBox& document, forms::Driver& driver,
                  platform::headless::HeadlessServices& fake, std::span<const FillCase> cases) {
    // Collects the windows that were not there, so that the other cases still run and the skip at
    // the end can name them.
    std::string notRegistered;
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A dialog still under way elsewhere: its cases wait for its registration.
        if (!ql.hasWindow(c.window)) {
            // A missing window is noted and passed over here, because without it the checks on the
            // loaded dialog could not work.
            notRegistered += std::string(" ") + c.window;
            continue;
        }
        // Both switches are set for each case, since a value left from the previous one would
        // change which fields are filled and whether a question comes.
        ql.Settings.NetscapeEnabled = static_cast<std::int16_t>(c.netscape);
        ql.Settings.IEEnabled = static_cast<std::int16_t>(c.explorer);
        ql.Settings.ConfirmUnknown = 1;
        // One standing answer serves however many questions the tag raises: none, one or two. A
        // case with a switched-off element therefore needs Yes, or its dialog would not open, and
        // that Yes also removes the unknown attributes.
        fake.messageBox.AlwaysAnswer(c.answer);
        // The previous case left both windows disabled for its dialog. They are enabled before the
        // focus and the menu are used, as the driver acts on them like a user.
        ql.main->Enabled(true);
        document.Enabled(true);
        document.Text(c.text);
        ASSERT_TRUE(driver.focus(document));
        // Selecting comes after the text is set and the document has the focus, so that the caret
        // offset counts in this case's text.
        ASSERT_TRUE(driver.select(document, c.caret, 0));
        ASSERT_TRUE(driver.pickMenu(*ql.main, "mnuEditTag"));
        forms::Form* dialog = ql.loadedWindow(c.window);
        // Stops the remaining cases too, because the lines below use the dialog. A wrong answer to
        // the question about a switched-off element would show up here.
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->Visible());
        for (const auto& [name, value] : c.fields) EXPECT_EQ(StateOf(*dialog, name), value) << name;
        // Shows how far the command widened the selection, for instance over a link's text or a
        // list's header. Whatever is selected here is what the dialog's OK would overwrite.
        EXPECT_EQ(document.SelText(), c.selected);
        EXPECT_EQ(ql.TagEdit.ExtraAttributes, c.extra);
        // Closes the dialog without OK or Cancel, so neither changes the text and neither ends
        // edit mode. The next line has to reset it by hand, or the following case would begin in
        // edit mode.
        dialog->unload();
        ql.TagEdit.EditMode = 0;
    }
    // Comes after the loop, so a missing window marks the test as skipped without hiding failures
    // in the cases that did run.
    if (!notRegistered.empty()) GTEST_SKIP() << "not registered yet:" << notRegistered;
}

// The many elements that share TagInsert use its controls for different things, so the cases
// follow the element: cmbTag1 is an alignment for <P>, a marker style for <OL> and the scrolling
// of a <FRAME>. NOWRAP, NOSHADE, DISABLED, NORESIZE and PLAIN all show as chkTag1 at 0, because
// the box stands for the opposite of the word.
TEST_F(EditTagFillTest, TheGenericTagDialogIsFilledPerElement) {
    // What a field cannot show must reach the kept attributes, or OK would lose it: an alignment
    // missing from the list, a second ALIGN, a colour too long for its box. <H3> is index 2 with
    // "3" in Tag, while <H7> has no entry, so the index stays 0 and Tag holds 7. A header is taken
    // when it stands close behind the list tag and is closed; eleven characters between them are
    // too many, and <DL> does not accept a line break there.
    const FillCase cases[] = {
        {"lower-case paragraph", "<p align=center nowrap>x", 24, 0, 0, "TagInsert",
         {{"txtTagStart", "<P"}, {"HelpContextID", "815"}, {"cmbTag1#", "3"}, {"chkTag1", "0"}},
         "<p align=center nowrap>"},
        {"an alignment the list lacks is kept aside", "<DIV ALIGN=TEXTTOP CLEAR=all>x", 30, 0, 0, "TagInsert",
         {{"HelpContextID", "870"}, {"cmbTag1#", "-1"}, {"cmbTag2", "ALL"}}, "<DIV ALIGN=TEXTTOP CLEAR=all>",
         " ALIGN=TEXTTOP"},
        {"rule", "<HR WIDTH=50% SIZE=3 NOSHADE ALIGN=LEFT>", 5, 0, 0, "TagInsert",
         {{"HelpContextID", "807"}, {"cmbTag3", "50%"}, {"cmbTag4", "3"}, {"chkTag1", "0"}, {"cmbTag1", "LEFT"}},
         "<HR WIDTH=50% SIZE=3 NOSHADE ALIGN=LEFT>"},
        {"cell colour with only one switch on", "<TD BGCOLOR=\"#00FF00\" VALIGN=BOTTOM COLSPAN=2>", 4, 0, 1,
         "TagInsert",
         {{"HelpContextID", "831"}, {"txtTblBG", "00FF00"}, {"cmbTag2", "BOTTOM"}, {"cmbCellColSpan", "2"}},
         "<TD BGCOLOR=\"#00FF00\" VALIGN=BOTTOM COLSPAN=2>"},
        {"row colour with the switches off is kept aside", "<TR BGCOLOR=FF0000 NOWRAP>", 4, 0, 0, "TagInsert",
         {{"txtTblBG", ""}, {"chkTag1", "0"}}, "<TR BGCOLOR=FF0000 NOWRAP>", " BGCOLOR=FF0000"},
        {"attributes on lines of their own", "<td\r\nwidth=\"10%\"\r\nalign=\"left\"\r\nbgcolor=white>", 4, 1, 0,
         "TagInsert", {{"cmbTag1#", "1"}, {"txtTblBG", "white"}}, "<td\r\nwidth=\"10%\"\r\nalign=\"left\"\r\nbgcolor=white>",
         " width=\"10%\""},
        {"a second value for one field is kept aside", "<P ALIGN=LEFT ALIGN=RIGHT>", 2, 0, 0, "TagInsert",
         {{"cmbTag1#", "1"}}, "<P ALIGN=LEFT ALIGN=RIGHT>", " ALIGN=RIGHT"},
        {"a line break closes itself the XHTML way", "<br clear='all'/>", 2, 0, 0, "TagInsert",
         {{"txtTagStart", "<BR"}, {"cmbTag2#", "3"}}, "<br clear='all'/>"},
        {"a colour name too long for the box is kept aside", "<TD BGCOLOR=\"lightgoldenrodyellow\">", 2, 1, 0,
         "TagInsert", {{"txtTblBG", ""}}, "<TD BGCOLOR=\"lightgoldenrodyellow\">", " BGCOLOR=\"lightgoldenrodyellow\""},
        {"numbered list", "<OL TYPE=a START=4>", 4, 0, 0, "TagInsert", {{"cmbTag1#", "3"}, {"cmbTag4", "4"}},
         "<OL TYPE=a START=4>"},
        {"list item", "<LI TYPE=I VALUE=5 CLEAR=RIGHT>", 4, 0, 0, "TagInsert",
         {{"HelpContextID", "835"}, {"cmbTag1#", "4"}, {"txtListHeader", "5"}, {"cmbTag2", "RIGHT"}},
         "<LI TYPE=I VALUE=5 CLEAR=RIGHT>"},
        {"text area", "<TEXTAREA NAME=t COLS=40 ROWS=5 ALIGN=MIDDLE DISABLED>", 4, 0, 0, "TagInsert",
         {{"HelpContextID", "841"}, {"txtListHeader", "t"}, {"cmbTag4", "40"}, {"cmbTag3", "5"},
          {"cmbTag2#", "5"}, {"chkTag1", "0"}},
         "<TEXTAREA NAME=t COLS=40 ROWS=5 ALIGN=MIDDLE DISABLED>"},
        {"frame", "<FRAME SRC=\"a.htm\" NAME=\"main\" SCROLLING=no FRAMEBORDER=YES MARGINWIDTH=2 NORESIZE>", 4, 1, 0,
         "TagInsert",
         {{"HelpContextID", "861"}, {"txtListHeader", "a.htm"}, {"txtTag1", "main"}, {"cmbTag1#", "2"},
          {"chkTag2", "1"}, {"cmbTag3", "2"}, {"chkTag1", "0"}},
         "<FRAME SRC=\"a.htm\" NAME=\"main\" SCROLLING=no FRAMEBORDER=YES MARGINWIDTH=2 NORESIZE>"},
        {"frame without a border", "<FRAME FRAMEBORDER=NO>", 4, 1, 0, "TagInsert", {{"chkTag2", "0"}},
         "<FRAME FRAMEBORDER=NO>"},
        {"parameter", "<PARAM NAME=\"speed\" VALUE=\"fast one\">", 4, 1, 0, "TagInsert",
         {{"HelpContextID", "867"}, {"txtListHeader", "speed"}, {"txtTag1", "fast one"}},
         "<PARAM NAME=\"speed\" VALUE=\"fast one\">"},
        {"background sound", "<BGSOUND SRC=\"tune.wav\" LOOP=3>", 4, 0, 1, "TagInsert",
         {{"HelpContextID", "856"}, {"txtListHeader", "tune.wav"}, {"cmbTag3", "3"}}, "<BGSOUND SRC=\"tune.wav\" LOOP=3>"},
        {"heading", "<H3 ALIGN=RIGHT ID=x>Title</H3>", 8, 0, 0, "TagInsert",
         {{"txtTagStart", "<H"}, {"HelpContextID", "813"}, {"cmbTag5#", "2"}, {"Tag", "3"}, {"cmbTag1", "RIGHT"}},
         "<H3 ALIGN=RIGHT ID=x>", " ID=x"},
        {"heading level 7 keeps the first level", "<H7>x</H7>", 4, 0, 0, "TagInsert",
         {{"cmbTag5#", "0"}, {"Tag", "7"}}, "<H7>"},
        {"definition list with its header right after it", "<DL><LH>Terms</LH><DT>a", 10, 0, 0, "TagInsert",
         {{"txtTagStart", "<DL"}, {"txtListHeader", "Terms"}}, "<DL><LH>Terms</LH>"},
        {"definition list with a line break before the header", "<DL>\r\n<LH>Terms</LH>", 2, 0, 0, "TagInsert",
         {{"txtListHeader", ""}}, "<DL>"},
        {"bullet list header eleven bytes on", "<UL PLAIN>01234567890<LH>H</LH>", 4, 0, 0, "TagInsert",
         {{"chkTag1", "0"}, {"txtListHeader", ""}}, "<UL PLAIN>"},
        {"bullet list header with attributes", "<UL><LH CLASS=a\r\nid=\"h 1\">Fruit</LH>", 2, 0, 0, "TagInsert",
         {{"txtListHeader", "Fruit"}, {"Tag", " CLASS=a\r\nid=\"h 1\""}}, "<UL><LH CLASS=a\r\nid=\"h 1\">Fruit</LH>",
         " CLASS=a\r\nid=\"h 1\""},
        {"bullet list header never closed", "<UL><LH>Fruit", 2, 0, 0, "TagInsert", {{"txtListHeader", ""}}, "<UL>"},
    };
    // The document is passed as a reference to the one control that stays in use through all
    // cases; the fixture's own members are handed over because the runner is a free function.
    RunFillCases(ql, document(), driver, fake, cases);
}

// Here the switches and the first attribute decide much of the outcome. With HREF first an <A> is
// treated as a link and its NAME is kept aside; with NAME first it is an anchor, and HREF and
// TITLE are kept aside. A TARGET is shown and its label visible with NetscapeEnabled on; with both
// switches off it is hidden and kept.
TEST_F(EditTagFillTest, LinksImagesAndTheEnhancedDialogsAreFilledFromTheirTags) {
    // A closed link is selected through its end tag, even one broken over a line, but an unclosed
    // one just by its start tag, since no text can be told to belong to it. The two <FONT> cases
    // answer Yes to get past the switched-off question, so +1 is dropped and nothing is kept
    // aside. SIZE=03 is read as a number and shows 3. FRAMEBORDER clears its check box for NO and
    // 0, while "thin" leaves it at 1 and is kept.
    const FillCase cases[] = {
        {"link with its text over a line break", "<A HREF=\"a.htm\" TITLE=\"T\" TARGET=\"_top\">go\r\nthere</a>!",
         44, 1, 0, "URLLink",
         {{"cmbLinkDest", "a.htm"}, {"txtLinkTitle", "T"}, {"cmbTarget", "_top"}, {"txtLinkText", "go\r\nthere"},
          {"lblTarget?", "visible"}, {"txtLinkTitle?", "visible"}, {"Height", "2325"}},
         "<A HREF=\"a.htm\" TITLE=\"T\" TARGET=\"_top\">go\r\nthere</a>"},
        {"link target with the switches off", "<A HREF=\"a.htm\" TARGET=\"_top\">go</A>", 31, 0, 0, "URLLink",
         {{"cmbTarget", ""}, {"lblTarget?", "hidden"}, {"txtLinkTitle?", "visible"}},
         "<A HREF=\"a.htm\" TARGET=\"_top\">go</A>", " TARGET=\"_top\""},
        {"link with a name: the name the link does not show is kept aside", "<a href=x.htm name='y'>go</a>", 20, 0,
         0, "URLLink", {{"cmbLinkDest", "x.htm"}, {"chkAnchor", "0"}}, "<a href=x.htm name='y'>go</a>", " name='y'"},
        {"anchor with a link: the destination it does not show is kept aside", "<A NAME=top HREF=\"x.htm\" TITLE=t>",
         3, 0, 0, "URLLink", {{"chkAnchor", "1"}, {"txtLinkName", "top"}}, "<A NAME=top HREF=\"x.htm\" TITLE=t>",
         " HREF=\"x.htm\" TITLE=t"},
        {"link end tag over a line", "<A HREF=a.htm>go</A\r\n>!", 3, 0, 0, "URLLink", {{"txtLinkText", "go"}},
         "<A HREF=a.htm>go</A\r\n>"},
        {"anchor", "<A NAME=\"top\">Top</A>", 15, 0, 0, "URLLink",
         {{"chkAnchor", "1"}, {"txtLinkName", "top"}, {"txtLinkText", "Top"}}, "<A NAME=\"top\">Top</A>"},
        {"link never closed", "<A HREF=\"a.htm\">go", 17, 0, 0, "URLLink", {{"txtLinkText", ""}},
         "<A HREF=\"a.htm\">"},
        {"image", "<IMG SRC=p.gif WIDTH=\"40\" BORDER=0 ALT='A pic' LOOP=2>", 5, 1, 0, "ImageSel",
         {{"txtImgFile", "p.gif"}, {"txtImgWidth", "40"}, {"txtImgBorder", "0"}, {"txtImgAlt", "A pic"},
          {"cmbVideoLoop", ""}},
         "<IMG SRC=p.gif WIDTH=\"40\" BORDER=0 ALT='A pic' LOOP=2>", " LOOP=2"},
        {"video", "<IMG DYNSRC=\"m.avi\" CONTROLS START=mouseover,fileopen>", 5, 0, 1, "ImageSel",
         {{"txtMovieFile", "m.avi"}, {"chkVideoControls", "1"}, {"chkVideoMouseOver", "1"},
          {"chkVideoFileOpen", "1"}},
         "<IMG DYNSRC=\"m.avi\" CONTROLS START=mouseover,fileopen>"},
        {"relative font size with the switches off", "<FONT SIZE=+1>x</FONT>", 15, 0, 0, "frmFont",
         {{"cmbFontSize", ""}}, "<FONT SIZE=+1>", "",
         platform::vbYes},
        {"font size as a number", "<FONT SIZE=03>x</FONT>", 15, 0, 0, "frmFont", {{"cmbFontSize", "3"}},
         "<FONT SIZE=03>", "", platform::vbYes},
        {"font faces", "<BASEFONT FACE=\"Arial, Helvetica\" COLOR=#0000FF>", 4, 1, 1, "frmFont",
         {{"chkFontBase", "1"}, {"lstFontName", "Arial|Helvetica|"}, {"lstFontName#", "0"},
          {"btnFontOK!", "enabled"}, {"txtFontColour", "0000FF"}},
         "<BASEFONT FACE=\"Arial, Helvetica\" COLOR=#0000FF>"},
        {"marquee", "<MARQUEE BGCOLOR=\"#FF0000\" BEHAVIOR=slide DIRECTION=RIGHT ALIGN=bottom LOOP=5>", 4, 0, 1,
         "frmMarquee",
         {{"txtMarqueeBgColour", "FF0000"}, {"cmbMarqueeBehave#", "2"}, {"cmbMarqueeDir#", "2"},
          {"cmbMarqueeAlign#", "3"}, {"cmbMarqueeLoop", "5"}},
         "<MARQUEE BGCOLOR=\"#FF0000\" BEHAVIOR=slide DIRECTION=RIGHT ALIGN=bottom LOOP=5>"},
        {"area", "<AREA SHAPE=circle COORDS=\"1,2,3\" NOHREF ALT=\"c\" TARGET=\"f\">", 4, 0, 0, "frmArea",
         {{"cmbAreaShape#", "1"}, {"txtAreaCoordinates", "1,2,3"}, {"chkAreaNoHref", "1"}, {"txtAreaAlt", "c"},
          {"cmbAreaTarget", ""}},
         "<AREA SHAPE=circle COORDS=\"1,2,3\" NOHREF ALT=\"c\" TARGET=\"f\">", " TARGET=\"f\""},
        {"embedded object", "<EMBED SRC=\"clip.mid\" HEIGHT=20 WIDTH=\"60\" HIDDEN>", 4, 1, 0, "frmObject",
         {{"txtObjSrc", "clip.mid"}, {"txtObjHeight", "20"}, {"txtObjWidth", "60"}},
         "<EMBED SRC=\"clip.mid\" HEIGHT=20 WIDTH=\"60\" HIDDEN>", " HIDDEN"},
        {"applet", "<APPLET CODE=\"A.class\" NAME=\"a\" ALIGN=absmiddle HSPACE=4 WIDTH=100>", 4, 0, 1, "frmApplet",
         {{"txtAppletCode", "A.class"}, {"txtAppletName", "a"}, {"cmbAppletAlign", "ABSMIDDLE"},
          {"txtAppletHSpace", "4"}, {"txtAppletWidth", "100"}},
         "<APPLET CODE=\"A.class\" NAME=\"a\" ALIGN=absmiddle HSPACE=4 WIDTH=100>"},
        {"frameset", "<FRAMESET ROWS=\"20%,*\" FRAMEBORDER=NO BORDERCOLOR=#00FF00>", 4, 1, 0, "frmFrame",
         {{"txtFrameRows", "20%,*"}, {"chkFrameBorder", "0"}, {"txtFrameColour", "00FF00"}},
         "<FRAMESET ROWS=\"20%,*\" FRAMEBORDER=NO BORDERCOLOR=#00FF00>"},
        {"frameset border 0 is no border", "<FRAMESET COLS=\"*,*\" FRAMEBORDER=0>", 4, 1, 0, "frmFrame",
         {{"txtFrameCols", "*,*"}, {"chkFrameBorder", "0"}}, "<FRAMESET COLS=\"*,*\" FRAMEBORDER=0>"},
        {"frameset border neither yes nor no", "<FRAMESET COLS=\"*,*\" FRAMEBORDER=thin>", 4, 1, 0, "frmFrame",
         {{"chkFrameBorder", "1"}}, "<FRAMESET COLS=\"*,*\" FRAMEBORDER=thin>", " FRAMEBORDER=thin"},
        {"multicolumn", "<MULTICOL COLS=3 GUTTER=10 WIDTH=90%>", 4, 1, 0, "frmMulticol",
         {{"cmbColNum", "3"}, {"cmbColGutter", "10"}, {"cmbColWidth", "90%"}},
         "<MULTICOL COLS=3 GUTTER=10 WIDTH=90%>"},
        {"spacer type in lower case", "<SPACER TYPE=block>", 4, 1, 0, "frmSpace", {{"cmbSpaceType#", "2"}},
         "<SPACER TYPE=block>"},
        {"spacer type in capitals", "<SPACER TYPE=BLOCK WIDTH=20 ALIGN=RIGHT>", 4, 1, 0, "frmSpace",
         {{"cmbSpaceType#", "2"}, {"txtSpaceWidth", "20"}, {"cmbSpaceAlign#", "2"}},
         "<SPACER TYPE=BLOCK WIDTH=20 ALIGN=RIGHT>"},
    };
    // These cases load several different windows, so one of them missing from the build skips its
    // own cases and leaves the others checked.
    RunFillCases(ql, document(), driver, fake, cases);
}

// In these dialogs the command looks beyond the tag at the caret. An input's kind sets the meaning
// and caption of the shared fields, a table takes in its caption, and the document's dialog joins
// the head with the <BODY> or <FRAMESET> after it, wherever in that range the caret stands.
TEST_F(EditTagFillTest, FormsFieldsTablesAndTheDocumentAreFilledFromTheirTags) {
    // An <INPUT> without TYPE counts as TEXT. A caption must be near its table and closed: with
    // one left open, the search has to stop at </table> or at an inner <table>, or the first table
    // would take "B" from another one. In the title case <BASEFONT> comes before <BASE HREF>, and
    // the shorter name must not match it. LEFTMARGIN=07 shows 7 with IEEnabled on; with it off,
    // LEFTMARGIN=10 is kept aside. Without a <HEAD>, the range between <html> and <frameset> is
    // selected.
    const FillCase cases[] = {
        {"form method in lower case", "<FORM ACTION=\"/cgi\" METHOD=post>", 4, 0, 0, "frmForm",
         {{"txtFormAction", "/cgi"}, {"cmbFormMethod#", "2"}}, "<FORM ACTION=\"/cgi\" METHOD=post>"},
        {"check box in lower case", "<input name=ok type=checkbox checked value=1>", 3, 0, 0, "frmInput",
         {{"txtInputType", "CHECKBOX"}, {"txtInput1", "ok"}, {"txtInput2", "1"}, {"chkInput1", "1"},
          {"chkInput1^", "&Selected"}},
         "<input name=ok type=checkbox checked value=1>"},
        {"input type in quotes", "<INPUT TYPE=\"text\" NAME=\"a\" VALUE=x>", 3, 0, 0, "frmInput",
         {{"txtInputType", "TEXT"}, {"txtInput1", "a"}, {"txtInput2", "x"}}, "<INPUT TYPE=\"text\" NAME=\"a\" VALUE=x>"},
        {"input without a type", "<INPUT NAME=q SIZE=20 VALUE=\"a b\" DISABLED>", 3, 0, 0, "frmInput",
         {{"txtInputType", "TEXT"}, {"txtInput1", "q"}, {"txtInput3", "20"}, {"txtInput2", "a b"},
          {"chkInputEnable", "0"}},
         "<INPUT NAME=q SIZE=20 VALUE=\"a b\" DISABLED>"},
        {"file field", "<INPUT TYPE=FILE ACCEPT=\"image/*\">", 3, 0, 0, "frmInput",
         {{"txtInputType", "FILE"}, {"chkInput1", "0"}, {"txtInput4", "image/*"}},
         "<INPUT TYPE=FILE ACCEPT=\"image/*\">"},
        {"select menu", "<SELECT NAME=s MULTIPLE>", 3, 0, 0, "frmInput",
         {{"txtInputType", "SELECT"}, {"txtInput1", "s"}, {"chkInput1", "1"}}, "<SELECT NAME=s MULTIPLE>"},
        {"menu option", "<OPTION VALUE=v SELECTED>", 3, 0, 0, "frmInput",
         {{"txtInputType", "OPTION"}, {"txtInput2", "v"}, {"chkInput1", "1"}, {"chkInput1^", "&Selected"}},
         "<OPTION VALUE=v SELECTED>"},
        {"table with a caption", "<TABLE BORDER=1 ALIGN=RIGHT>\r\n<caption align=left valign=top id=c>Sums</CAPTION>",
         3, 1, 0, "frmTable",
         {{"cmbTblAlign#", "2"}, {"cmbTblCaptionAlign#", "1"},
          {"cmbTblCaptionValign#", "1"}, {"txtTblCaption", "Sums"}},
         "<TABLE BORDER=1 ALIGN=RIGHT>\r\n<caption align=left valign=top id=c>Sums</CAPTION>", " BORDER=1"},
        {"on/off table words, from inside the caption", "<TABLE BORDER NOWRAP><CAPTION>C</CAPTION>", 31, 0, 0, "frmTable",
         {{"chkTblBorder", "1"}, {"chkTblWrap", "0"}, {"txtTblCaption", "C"}},
         "<TABLE BORDER NOWRAP><CAPTION>C</CAPTION>"},
        {"caption too far on", "<TABLE>0123456789A<CAPTION>C</CAPTION>", 3, 0, 0, "frmTable",
         {{"txtTblCaption", ""}}, "<TABLE>"},
        {"caption left open before the table's end", "<TABLE><CAPTION>A<TR><TD>x</table>\r\n<TABLE><CAPTION>B</CAPTION>",
         3, 0, 0, "frmTable", {{"txtTblCaption", ""}}, "<TABLE>"},
        {"caption left open before a table inside", "<TABLE><CAPTION>A<table><CAPTION>B</CAPTION></TABLE>", 3, 0, 0,
         "frmTable", {{"txtTblCaption", ""}}, "<TABLE>"},
        {"body with its head",
         "<HTML>\r\n<HEAD>\r\n<TITLE>My page</TITLE>\r\n<BASE HREF=\"http://a/\">\r\n</HEAD>\r\n"
         "<BODY BGCOLOR=#FFFFFF LEFTMARGIN=10 BACKGROUND=\"b.gif\">\r\ntext",
         77, 1, 0, "NewHTML",
         {{"txtNewTitle", "My page"}, {"txtNewBase", "http://a/"}, {"txtNewBG", "FFFFFF"}, {"txtLeftMargin", ""},
          {"txtNewBGImage", "b.gif"}},
         "<HEAD>\r\n<TITLE>My page</TITLE>\r\n<BASE HREF=\"http://a/\">\r\n</HEAD>\r\n"
         "<BODY BGCOLOR=#FFFFFF LEFTMARGIN=10 BACKGROUND=\"b.gif\">",
         " LEFTMARGIN=10"},
        {"a title edits the body", "<HEAD><TITLE>T</TITLE><BASEFONT SIZE=2><BASE HREF=\"x\"></HEAD><BODY LEFTMARGIN=07>",
         14, 0, 1, "NewHTML",
         {{"txtNewTitle", "T"}, {"txtNewBase", "x"}, {"txtLeftMargin", "7"}, {"chkFrameset!", "disabled"}},
         "<HEAD><TITLE>T</TITLE><BASEFONT SIZE=2><BASE HREF=\"x\"></HEAD><BODY LEFTMARGIN=07>"},
        {"head of a frameset document", "<HTML><HEAD><TITLE>F</TITLE></HEAD>\r\n<FRAMESET ROWS=\"*\">", 8, 1, 0,
         "NewHTML", {{"chkFrameset", "1"}, {"chkFrameset!", "disabled"}, {"txtNewTitle", "F"}},
         "<HEAD><TITLE>F</TITLE></HEAD>"},
        {"frameset document opening with a DOCTYPE and a comment",
         "<!DOCTYPE HTML>\r\n<!-- made by hand -->\r\n<html>\r\n<title>F</title>\r\n<frameset cols=\"*,*\">", 46, 1, 0,
         "NewHTML", {{"chkFrameset", "1"}, {"txtNewTitle", "F"}}, "\r\n<title>F</title>\r\n"},
    };
    // Offsets in these texts count each line break as two characters: in the body case <BODY
    // starts at 74, so caret 77 is inside that tag. Changing a text above its caret means counting
    // the offset again.
    RunFillCases(ql, document(), driver, fake, cases);
}

}  // namespace
}  // namespace quillet::testing
