// Edit Current Tag followed by OK with nothing changed, on tags written the
// way real pages write them: in upper and lower case, with values bare and in
// double or single quotes, colour names, attributes no dialog knows, each
// attribute on a line of its own and XHTML endings. The rebuilt tag may add
// the dialog's defaults and use its own order and case, but keeps every
// attribute with its value, and nothing outside the tag moves by a byte.
#include <span>
#include <string>

#include "tests/editor/quillet_fixture.h"

namespace quillet::testing {
namespace {

// Drives the whole program on the headless services through a table of cases, each a page, a caret
// offset and the page expected afterwards. A test hands its table to one shared runner, which
// loads the page, opens the tag's dialog from the menu, may retype one field, clicks the default
// button and compares the entire document. The dialog is found by looking at the open windows, so
// a case does not say which one it expects. The cases of a table run one after another in the same
// program, so the runner sets the switches, the message box answers and the document again for
// each.
struct RoundTrip {
    const char* what;
    const char* text;  // the page, with the tag somewhere inside
    // Counted from 0 in bytes of the text, with \r\n as two. In the FRAMESET page whose second
    // line holds the FRAME, the first line takes offsets 0 to 20 and the line break 21 and 22, so
    // the "<" of FRAME is at 23 and a caret of 24 stands on its F.
    long caret;        // inside the tag
    const char* after; // the page after Ctrl+E and OK
    // Sets the Netscape and the IE switch together; no case can turn on just one of them.
    bool switchesOn = true;
    // Has an effect only together with switchesOn = false. It queues the Yes without which the No
    // that answers everything else would also meet the question about the element.
    bool gated = false;  // an element of the enhanced families, asked about while they are off
    // Null leaves the dialog untouched. Otherwise it must name an edit control on the dialog that
    // opens, or the run stops there. The table rows are filled by position, so a row that gives a
    // field has to spell out both switches before it.
    const char* field = nullptr;  // a field the user retypes before OK
    const char* typed = "";       // what the user types into it, nothing to empty it
};

// Each test gets its own program, profile and services from the base fixture; only the cases
// inside one test share them.
class EditTagRoundTripTest : public QuilletTest {
protected:
    // The program has to be running with its main window enabled before a case can pick from its
    // menu. The fonts are in place before any dialog opens, and are the two that the FACE values
    // in the font cases name.
    void SetUp() override {
        StartEditing();
        fake.screen.SetFonts({"Arial", "Helvetica"});
        ql.DialogDir = "/home/ann/pages";
    }

    // Returns the first command button marked as default, or null when the form has none. It
    // serves twice: to tell a dialog from other visible windows, and to find the button to click
    // without knowing its name in each dialog.
    static forms::CommandButton* DefaultButton(forms::Form& dialog) {
        for (forms::Control* control : dialog.controls()) {
            auto* button = dynamic_cast<forms::CommandButton*>(control);
            if (button && button->Default()) return button;
        }
        return nullptr;
    }

    // A failed ASSERT returns from here, so the remaining cases of the table are not run; a failed
    // EXPECT lets the loop go on to the next case.
    void Run(std::span<const RoundTrip> cases) {
        for (const RoundTrip& c : cases) {
            // All cases fail on the same few lines, so this label is what tells one from another
            // in the output.
            SCOPED_TRACE(c.what);
            ql.Settings.NetscapeEnabled = c.switchesOn ? 1 : 0;
            ql.Settings.IEEnabled = c.switchesOn ? 1 : 0;
            ql.Settings.ConfirmUnknown = 1;
            // Yes to editing an element of a switched-off family; No to
            // removing the attributes no field takes, so they are kept.
            if (c.gated && !c.switchesOn) fake.messageBox.Answer(platform::vbYes);
            fake.messageBox.AlwaysAnswer(platform::vbNo);
            // The previous case went through a dialog in this same program, so both are enabled
            // again here instead of relying on the state it left behind. The document has to take
            // the focus in the next step.
            main().Enabled(true);
            document().Enabled(true);
            // The selection has length 0: the command gets only a caret and has to find the tag
            // around it.
            Given(c.text, c.caret, 0);
            ASSERT_TRUE(driver.pickMenu(main(), "mnuEditTag"));
            forms::Form* dialog = nullptr;
            // Any visible window with a default button counts, except the main one. The loop does
            // not stop at the first match, so if several qualify the last in the list is taken.
            for (forms::Form* form : app.forms()) {
                if (form != ql.main.loaded() && form->Visible() && DefaultButton(*form)) dialog = form;
            }
            ASSERT_NE(dialog, nullptr) << "no dialog opened";
            const std::string name = dialog->Name();  // the dialog is gone after OK
            if (c.field) {
                auto* box = dynamic_cast<forms::EditControl*>(dialog->control(c.field));
                ASSERT_NE(box, nullptr) << c.field;
                // Selecting the old text first makes the typing replace it: with alt="" and "Logo"
                // typed, the field ends as "Logo". With nothing to type, Delete removes the
                // selection instead, which is how alt="x" is emptied.
                ASSERT_TRUE(driver.select(*box, 0, static_cast<long>(box->Text().size())));
                ASSERT_TRUE(*c.typed ? driver.type(c.typed) : driver.press(forms::vbKeyDelete));
            }
            // Not checked for null, because the dialog was picked for having such a button. A
            // disabled one is reported with the dialog's name before the click is tried.
            forms::CommandButton* ok = DefaultButton(*dialog);
            ASSERT_TRUE(ok->Enabled()) << name << ": OK disabled";
            ASSERT_TRUE(driver.click(*ok));
            // Compares the whole page, so a change outside the edited tag fails as well. The
            // checks from here on are EXPECTs: a wrong text does not hide an edit mode left on or
            // a dialog left open, either of which would carry over into the next case.
            EXPECT_EQ(document().Text(), c.after) << name;
            EXPECT_EQ(ql.TagEdit.EditMode, 0);
            EXPECT_EQ(ql.loadedWindow(name), nullptr) << name << " still open";
        }
    }
};

// Only the start tag at the caret is rebuilt, so "</p>" stays in lower case after "<P". Attributes
// the dialog handles come first in upper case, the others follow as written: in the DIV, NOWRAP
// moves ahead of style. Defaults appear where the page gave none, as ROWS=5 COLS=30 on the text
// area. An alignment missing from the list, TEXTTOP, still survives.
TEST_F(EditTagRoundTripTest, GenericElements) {
    const RoundTrip cases[] = {
        {"paragraph, lower case, quoted and unknown", "x<p align=\"center\" class=intro id='p1'>t</p>", 3,
         "x<P ALIGN=CENTER class=intro id='p1'>t</p>"},
        {"division over lines", "<div\r\n  align=right\r\n  style=\"color: red\"\r\n  nowrap>t</div>", 2,
         "<DIV ALIGN=RIGHT NOWRAP style=\"color: red\">t</div>"},
        {"an alignment the list lacks", "<P ALIGN=TEXTTOP>t", 1, "<P ALIGN=TEXTTOP>t"},
        {"block quote", "<blockquote clear=all cite=\"a.htm\">q</blockquote>", 2,
         "<BLOCKQUOTE CLEAR=ALL cite=\"a.htm\">q</blockquote>"},
        {"address", "<ADDRESS NOWRAP lang=en>a</ADDRESS>", 2, "<ADDRESS NOWRAP lang=en>a</ADDRESS>"},
        {"rule, XHTML", "a<hr width=\"50%\" size='3' noshade class=\"x\"/>b", 3,
         "a<HR WIDTH=50% SIZE=3 NOSHADE class=\"x\" />b"},
        {"rule without attributes, XHTML", "a<hr/>b", 3, "a<HR />b"},
        {"line break, XHTML", "a<br clear=\"left\" />b", 3, "a<BR CLEAR=LEFT />b"},
        {"preformatted", "<pre clear=right width=80>x</pre>", 2, "<PRE CLEAR=RIGHT width=80>x</pre>"},
        {"definition term and data", "<dl><dt clear=all>T<dd class=d>D</dl>", 6, "<dl><DT CLEAR=ALL>T<dd class=d>D</dl>"},
        {"definition data", "<dl><dt>T<dd class=d>D</dl>", 11, "<dl><dt>T<DD class=d>D</dl>"},
        {"list item", "<ol><li type=\"a\" value='3' class=x>one</ol>", 6,
         "<ol><LI VALUE=3 TYPE=a class=x>one</ol>"},
        {"bullet list", "<ul plain clear=left type=disc>\r\n<li>x</ul>", 2, "<UL CLEAR=LEFT PLAIN type=disc>\r\n<li>x</ul>"},
        {"numbered list", "<OL TYPE=I START=\"4\" COMPACT>\r\n<LI>x</OL>", 2, "<OL TYPE=I START=4 COMPACT>\r\n<LI>x</OL>"},
        {"definition list", "<dl clear=all compact>\r\n<dt>x</dl>", 2, "<DL CLEAR=ALL compact>\r\n<dt>x</dl>"},
        {"table row", "<table><tr align=center valign=\"top\" bgcolor=white nowrap id=r>", 10,
         "<table><TR ALIGN=CENTER VALIGN=TOP NOWRAP BGCOLOR=white id=r>"},
        {"table cell over lines", "<tr><td\r\nwidth=\"10%\"\r\nalign=\"left\"\r\nbgcolor=\"#00ff00\"\r\ncolspan=2>c</td>", 6,
         "<tr><TD ALIGN=LEFT COLSPAN=2 BGCOLOR=#00ff00 width=\"10%\">c</td>"},
        {"header cell", "<TH ROWSPAN=3 VALIGN=baseline ABBR='a b'>h</TH>", 2,
         "<TH VALIGN=BASELINE ROWSPAN=3 ABBR='a b'>h</TH>"},
        {"text area", "<textarea name=\"c\" rows=4 cols='40' wrap=soft>t</textarea>", 3,
         "<TEXTAREA NAME=c ROWS=4 COLS=40 wrap=soft>t</textarea>"},
        {"text area name with a blank", "<TEXTAREA NAME=\"my text\">t</TEXTAREA>", 3,
         "<TEXTAREA NAME=\"my text\" ROWS=5 COLS=30>t</TEXTAREA>"},
        {"heading in lower case", "<h2 align=center id=top>Title</h2>\r\n<p>x", 3,
         "<H2 ALIGN=CENTER id=top>Title</h2>\r\n<p>x"},
        {"heading end tag over a line", "<H3 CLASS=t>Title</H3\r\n>", 2, "<H3 CLASS=t>Title</H3\r\n>"},
        {"frame", "<frame src=\"a.htm\" name=main scrolling=no noresize marginwidth=2 frameborder=yes>", 3,
         "<FRAME SRC=\"a.htm\" NAME=\"main\" SCROLLING=NO MARGINWIDTH=2 NORESIZE FRAMEBORDER=YES>"},
        {"frame, XHTML with a border colour name", "<frame src='b.htm' bordercolor=silver />", 3,
         "<FRAME SRC=\"b.htm\" SCROLLING=AUTO FRAMEBORDER=NO BORDERCOLOR=silver />"},
        {"parameter", "<param name=speed value=\"fast one\"/>", 3, "<PARAM NAME=\"speed\" VALUE=\"fast one\" />"},
        {"parameter value with double quotes", "<PARAM NAME=a VALUE='say \"hi\"'>", 3,
         "<PARAM NAME=\"a\" VALUE='say \"hi\"'>"},
        {"image map", "<map name=nav id=m>", 2, "<MAP NAME=\"nav\" id=m>"},
        {"background sound", "<bgsound src=tune.wav loop=infinite balance=0>", 3,
         "<BGSOUND SRC=\"tune.wav\" LOOP=INFINITE balance=0>"},
    };
    Run(cases);
}

// Some values come back in the dialog's spelling: poly as POLYGON, FRAMEBORDER 0 as NO and 1 as
// YES, though the FRAME after an edited FRAMESET keeps its 1. A slash directly after a bare value
// belongs to that value, so target=main/> gives TARGET="main/" and no XHTML ending, while a slash
// after a quoted value or a blank is kept as the ending. The table dialog also rewrites the name
// of the caption's start tag, but neither its attributes nor its end tag.
TEST_F(EditTagRoundTripTest, ElementDialogs) {
    const RoundTrip cases[] = {
        {"image, lower case and quoted", "x <img src=\"a.gif\" alt=\"x\"> y", 4, "x <IMG SRC=\"a.gif\" ALT=\"x\"> y"},
        {"image, bare values and extras", "<IMG SRC=pics/a.gif WIDTH=\"50%\" HEIGHT=20 ALIGN=middle CLASS=pic>", 3,
         "<IMG SRC=\"pics/a.gif\" ALIGN=MIDDLE HEIGHT=20 WIDTH=\"50%\" CLASS=pic>"},
        {"image over lines, XHTML", "<img\r\n  src='a b.gif'\r\n  alt=\"A 'quoted' pic\"\r\n  border=\"0\"\r\n/>", 3,
         "<IMG SRC=\"a b.gif\" BORDER=0 ALT=\"A 'quoted' pic\" />"},
        {"link", "see <a href=\"a.htm\" title='T' target=_top class=l>this</a>!", 6,
         "see <A HREF=\"a.htm\" TARGET=\"_top\" TITLE=\"T\" class=l>this</a>!"},
        {"link and name", "<a href=x.htm name=y>go</a>", 2, "<A HREF=\"x.htm\" name=y>go</a>"},
        {"link, end tag over a line", "<a href=\"a.htm\">go</a\r\n>", 2, "<A HREF=\"a.htm\">go</a\r\n>"},
        {"anchor, end tag over a line", "<A NAME='top'>Top</A\r\n>", 2, "<A NAME=\"top\">Top</A\r\n>"},
        {"embedded object", "<embed src=\"clip.mid\" width=\"60\" height=20 autostart=true hidden>", 3,
         "<EMBED SRC=\"clip.mid\" WIDTH=60 HEIGHT=20 autostart=true hidden>"},
        {"font", "<font size=\"+1\" color=\"#ff0000\" face=\"Arial, Helvetica\">x</font>", 3,
         "<FONT SIZE=+1 COLOR=#ff0000 FACE=\"Arial, Helvetica\">x</font>"},
        {"font colour name", "<FONT COLOR=navy SIZE=2>x</FONT>", 3, "<FONT SIZE=2 COLOR=navy>x</FONT>"},
        {"base font", "<basefont size=3 />", 3, "<BASEFONT SIZE=3 />"},
        {"marquee", "<marquee behavior=slide direction=right bgcolor=yellow loop=\"3\" width=50%>m</marquee>", 3,
         "<MARQUEE BEHAVIOR=SLIDE DIRECTION=RIGHT LOOP=3 BGCOLOR=yellow WIDTH=50%>m</marquee>"},
        {"frameset", "<frameset cols='20%,*' frameborder=no border=\"2\" bordercolor=\"#0000ff\" onload=f()>", 3,
         "<FRAMESET COLS=\"20%,*\" FRAMEBORDER=NO BORDER=2 BORDERCOLOR=#0000ff onload=f()>"},
        {"applet", "<applet code=\"A.class\" name=a width=100 height='50' align=left mayscript>\r\n</applet>", 3,
         "<APPLET NAME=\"a\" CODE=\"A.class\" WIDTH=100 HEIGHT=50 ALIGN=LEFT mayscript>\r\n</applet>"},
        {"image-map area", "<area shape=rect coords=\"0,0,10,10\" href='a.htm' alt=\"A\" target=main/>", 3,
         "<AREA SHAPE=RECT COORDS=\"0,0,10,10\" HREF=\"a.htm\" TARGET=\"main/\" ALT=\"A\">"},
        {"image-map area, HTML's spelling of a polygon", "<area shape=poly coords=\"1,2,3,4,5,6\" href=\"p.htm\">", 3,
         "<AREA SHAPE=POLYGON COORDS=\"1,2,3,4,5,6\" HREF=\"p.htm\">"},
        {"frame border as a number", "<FRAMESET ROWS=\"*,*\" FRAMEBORDER=0>\r\n<FRAME SRC=a.htm FRAMEBORDER=1>", 3,
         "<FRAMESET ROWS=\"*,*\" FRAMEBORDER=NO>\r\n<FRAME SRC=a.htm FRAMEBORDER=1>"},
        {"frame border as a number, on the frame", "<FRAMESET ROWS=\"*,*\">\r\n<FRAME SRC=a.htm FRAMEBORDER=1>", 24,
         "<FRAMESET ROWS=\"*,*\">\r\n<FRAME SRC=\"a.htm\" SCROLLING=AUTO FRAMEBORDER=YES>"},
        {"image-map area without a link", "<AREA SHAPE=circle COORDS=\"5,5,5\" NOHREF ALT=\"c\" />", 3,
         "<AREA SHAPE=CIRCLE COORDS=\"5,5,5\" NOHREF ALT=\"c\" />"},
        {"spacer", "<spacer type=block width=\"20\" height=10 align=right>", 3,
         "<SPACER TYPE=BLOCK WIDTH=20 HEIGHT=10 ALIGN=RIGHT>"},
        {"multicolumn", "<multicol cols=\"3\" gutter=10 width='90%'>x</multicol>", 3,
         "<MULTICOL COLS=3 GUTTER=10 WIDTH=90%>x</multicol>"},
        {"form", "<form action=\"/cgi-bin/a\" method=post enctype=\"multipart/form-data\">", 3,
         "<FORM ACTION=\"/cgi-bin/a\" METHOD=POST enctype=\"multipart/form-data\">"},
        {"table", "<table border align=center width=\"100%\" bgcolor=white cellpadding=2>\r\n<tr>", 3,
         "<TABLE ALIGN=CENTER WIDTH=100% BGCOLOR=white BORDER cellpadding=2>\r\n<tr>"},
        {"table with a caption", "<TABLE BORDER=1>\r\n<caption align=top id=c>Sums</caption>\r\n<TR>", 3,
         "<TABLE BORDER=1>\r\n<CAPTION align=top id=c>Sums</caption>\r\n<TR>"},
    };
    Run(cases);
}

// Quoting differs by field type. A text field's VALUE is quoted even for a single word, so VALUE=x
// becomes VALUE="x", while a check box or radio button gets it bare, as in VALUE=b. A blank in the
// value calls for quotes, as in "Send it", and a value that itself holds double quotes goes in
// single ones.
TEST_F(EditTagRoundTripTest, FormFields) {
    const RoundTrip cases[] = {
        {"text field", "<input type=\"text\" name=\"a\" value=\"Send it\" size=20 maxlength='40' class=f>", 3,
         "<INPUT TYPE=TEXT NAME=a VALUE=\"Send it\" SIZE=20 MAXLENGTH=40 class=f>"},
        {"text field, bare values", "<INPUT TYPE=TEXT NAME=\"a\" VALUE=x>", 3, "<INPUT TYPE=TEXT NAME=a VALUE=\"x\">"},
        {"password, XHTML", "<input type=password name=pw />", 3, "<INPUT TYPE=PASSWORD NAME=pw />"},
        {"hidden field", "<INPUT TYPE=hidden NAME=id VALUE='a \"b\"'>", 3, "<INPUT TYPE=HIDDEN NAME=id VALUE='a \"b\"'>"},
        {"check box", "<input type=checkbox name=ok value=1 checked disabled>", 3,
         "<INPUT TYPE=CHECKBOX NAME=ok VALUE=1 CHECKED DISABLED>"},
        {"radio button over lines", "<input\r\ntype=\"radio\"\r\nname=\"r\"\r\nvalue=\"b\">", 3,
         "<INPUT TYPE=RADIO NAME=r VALUE=b>"},
        {"submit button with a blank in its value", "<input type=submit value=\"Send it\" name=go>", 3,
         "<INPUT TYPE=SUBMIT NAME=go VALUE=\"Send it\">"},
        {"reset button", "<INPUT TYPE=RESET VALUE=Clear>", 3, "<INPUT TYPE=RESET VALUE=Clear>"},
        {"image button", "<input type=image src=\"go.gif\" name=go align=middle>", 3,
         "<INPUT TYPE=IMAGE NAME=go SRC=\"go.gif\" ALIGN=MIDDLE>"},
        {"file field", "<input type=file name=f accept=\"image/*\">", 3, "<INPUT TYPE=FILE NAME=f ACCEPT=\"image/*\">"},
        {"select menu", "<select name=s multiple size=4>\r\n<option>a</select>", 3,
         "<SELECT NAME=s MULTIPLE size=4>\r\n<option>a</select>"},
        {"menu option", "<select><option value=\"v 1\" selected>A</select>", 10,
         "<select><OPTION VALUE=\"v 1\" SELECTED>A</select>"},
    };
    Run(cases);
}

// Every row turns both switches off. The link shows the difference: with them on, target=_top is
// rewritten as TARGET="_top", but here TARGET=_blank returns bare, as the page had it. Position
// may still change, since BGCOLOR=red ends up behind ALIGN=LEFT. FONT is the one element here that
// needs the Yes.
TEST_F(EditTagRoundTripTest, SwitchedOffFieldsKeepTheirAttributes) {
    const RoundTrip cases[] = {
        {"cell colour", "<TD BGCOLOR=red ALIGN=LEFT>", 2, "<TD ALIGN=LEFT BGCOLOR=red>", false},
        {"image spaces and video", "<IMG SRC=a.gif VSPACE=2 BORDER=0 LOOP=2 CONTROLS>", 3,
         "<IMG SRC=\"a.gif\" VSPACE=2 BORDER=0 LOOP=2 CONTROLS>", false},
        {"link target", "<A HREF=a.htm TARGET=_blank>x</A>", 2, "<A HREF=\"a.htm\" TARGET=_blank>x</A>", false},
        {"font colour, face and a relative size", "<FONT COLOR=#FF0000 FACE=Arial SIZE=2 ID=f>x</FONT>", 2,
         "<FONT SIZE=2 COLOR=#FF0000 FACE=Arial ID=f>x</FONT>", false, true},
        {"table border colours", "<TABLE BGCOLOR=white BORDERCOLOR=#000000>", 2,
         "<TABLE BGCOLOR=white BORDERCOLOR=#000000>", false},
    };
    Run(cases);
}

// An attribute written with an empty value is one all the same (alt="" marks
// a picture as decoration): while its field stays empty it goes back as the
// page wrote it, and only once, also where OK writes the empty field itself.
// What the user types into such a field replaces it; a field the user empties
// writes nothing.
TEST_F(EditTagRoundTripTest, EmptyValuesStayAsWritten) {
    // An untouched empty attribute goes behind the rest: ALT='' moves past CLASS=deco, and the
    // text field's value="" past SIZE=20. The lower case of alt="" in the first result shows that
    // it was carried over and not written by the dialog. For the file field the expected text has
    // a single ACCEPT="", so a second copy would fail. The last three rows edit a field; the one
    // without typed text expects ALT to disappear.
    const RoundTrip cases[] = {
        {"image", "<img src=\"a.gif\" alt=\"\">", 3, "<IMG SRC=\"a.gif\" alt=\"\">"},
        {"image, XHTML, beside an unknown attribute", "<IMG ALT='' SRC=a.gif CLASS=deco />", 3,
         "<IMG SRC=\"a.gif\" CLASS=deco ALT='' />"},
        {"image, a bare empty value last", "<IMG SRC=a.gif ALT= >", 3, "<IMG SRC=\"a.gif\" ALT=>"},
        {"link title", "<a href=\"a.htm\" title=\"\" class=l>go</a>", 2, "<A HREF=\"a.htm\" class=l title=\"\">go</a>"},
        {"link target", "<A HREF=a.htm TARGET=\"\">go</A>", 2, "<A HREF=\"a.htm\" TARGET=\"\">go</A>"},
        {"text field", "<input type=\"text\" name=\"q\" value=\"\" size=20>", 3,
         "<INPUT TYPE=TEXT NAME=q SIZE=20 value=\"\">"},
        {"hidden field", "<INPUT TYPE=hidden NAME=id VALUE=\"\">", 3, "<INPUT TYPE=HIDDEN NAME=id VALUE=\"\">"},
        {"menu option", "<select><option value=\"\" selected>none</select>", 10,
         "<select><OPTION SELECTED value=\"\">none</select>"},
        {"image-map area", "<area shape=rect coords=\"0,0,9,9\" href=\"\" alt=\"\">", 3,
         "<AREA SHAPE=RECT COORDS=\"0,0,9,9\" href=\"\" alt=\"\">"},
        {"accepted file types, which OK writes empty itself", "<input type=file name=f accept=\"\">", 3,
         "<INPUT TYPE=FILE NAME=f ACCEPT=\"\">"},
        {"typed into", "<img src=\"a.gif\" alt=\"\">", 3, "<IMG SRC=\"a.gif\" ALT=\"Logo\">", true, false,
         "txtImgAlt", "Logo"},
        {"emptied by the user", "<img src=\"a.gif\" alt=\"x\">", 3, "<IMG SRC=\"a.gif\">", true, false, "txtImgAlt"},
        {"link title typed into", "<a href=a.htm title=\"\">go</a>", 2, "<A HREF=\"a.htm\" TITLE=\"T\">go</a>", true,
         false, "txtLinkTitle", "T"},
    };
    Run(cases);
}

// A value the dialog's field cannot take, or that its OK would refuse or
// leave out, stays in the tag as the page wrote it.
TEST_F(EditTagRoundTripTest, ValuesNoFieldTakesStayAsWritten) {
    // The kept attribute follows those the dialog writes: SIZE=9 moves behind COLOR=red, and
    // METHOD=put behind ACTION="x". Its case is kept too, so ALIGN=justify stays in lower case on
    // HR, whereas TABLE takes the same value and returns JUSTIFY. A kept value does not hold back
    // its neighbours: that TABLE's WIDTH=150% stays although its ALIGN is rewritten.
    const RoundTrip cases[] = {
        {"a font size beyond the list", "<FONT SIZE=9 COLOR=red>x</FONT>", 3, "<FONT COLOR=red SIZE=9>x</FONT>"},
        {"a table wider than the page", "<TABLE ALIGN=justify WIDTH=150%>", 3, "<TABLE ALIGN=JUSTIFY WIDTH=150%>"},
        {"a form method the list lacks", "<FORM METHOD=put ACTION=x>", 3, "<FORM ACTION=\"x\" METHOD=put>"},
        {"a rule aligned as the list does not offer", "<HR ALIGN=justify>", 3, "<HR ALIGN=justify>"},
        {"a list start of 1", "<OL START=1 TYPE=square>", 3, "<OL START=1 TYPE=square>"},
        {"a list item numbered 0", "<LI VALUE=0>", 3, "<LI VALUE=0>"},
        {"a sound repeated without end", "<BGSOUND SRC=a.wav LOOP=-1>", 3, "<BGSOUND SRC=\"a.wav\" LOOP=-1>"},
        {"a select menu's alignment", "<SELECT NAME=s ALIGN=left>", 3, "<SELECT NAME=s ALIGN=left>"},
        {"an image aligned as its list does not offer", "<IMG SRC=a.gif ALIGN=center>", 3,
         "<IMG SRC=\"a.gif\" ALIGN=center>"},
    };
    Run(cases);
}

// The head keeps its other content in place; a list header keeps its own attributes.
TEST_F(EditTagRoundTripTest, DocumentBodyAndListHeaders) {
    // These edits reach past the tag at the caret. Editing BODY also puts a GENERATOR META
    // directly after the line of the head tag, ahead of the title, and leaves the style sheet and
    // script as they were; the caret of 118 is the "=" after bgcolor, in the tag that starts at
    // 105. Editing a list also rewrites its header's start tag, so <lh> becomes <LH> while </lh>
    // and the blanks before it stay.
    const RoundTrip cases[] = {
        {"body colour names with STYLE and SCRIPT in the head",
         "<html>\r\n<head>\r\n<title>T</title>\r\n<style>p { color: red }</style>\r\n<script>var a = 1;</script>\r\n"
         "</head>\r\n<body bgcolor=white text=\"#000000\" onload=\"init()\">\r\nx\r\n</body>",
         118,
         "<html>\r\n<head>\r\n<META NAME=\"GENERATOR\" CONTENT=\"Quillet v1.3\">\r\n<title>T</title>\r\n"
         "<style>p { color: red }</style>\r\n<script>var a = 1;</script>\r\n</head>\r\n"
         "<BODY BGCOLOR=white TEXT=#000000 onload=\"init()\">\r\nx\r\n</body>"},
        {"list header with attributes", "<UL><LH CLASS=x>Fruit</LH><LI>a</UL>", 2,
         "<UL><LH CLASS=x>Fruit</LH><LI>a</UL>"},
        {"list header on a line of its own", "<ul>\r\n  <lh>Fruit</lh>\r\n<li>a</ul>", 2,
         "<UL>\r\n  <LH>Fruit</lh>\r\n<li>a</ul>"},
    };
    Run(cases);
}

}  // namespace
}  // namespace quillet::testing
