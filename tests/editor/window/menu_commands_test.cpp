// The menu bar of `main` and the families of its commands, and the tools
// that share them.
#include <string>
#include <string_view>
#include <vector>

#include "editor/document/edit_routines.h"
#include "editor/window/toolbar_layout.h"
#include "tests/editor/quillet_fixture.h"

namespace quillet::testing {
namespace {

// A stand-in for an element dialog: the controls the openers write, and a log
// of what reached it, in order.
class FakeDialog final : public forms::Form {
public:
    // The handlers are attached in the constructor, before an opener can touch the form, so the
    // log holds everything from Load onwards. The caption starts as the window's own name, which
    // lets the anchor test see that the opener changed it.
    FakeDialog(forms::Application& app, std::string& name)
        : forms::Form(app, name, {.caption = name, .clientWidth = 4000, .clientHeight = 2000,
                                  .borderStyle = forms::BorderStyle::FixedDialog, .controlBox = false}) {
        Load = [this] { log.push_back("Load"); };
        // The help number is read at the moment the text changes, not at the end. An entry such as
        // "txtTagStart <HR help 807" therefore proves that the opener set HelpContextID before it
        // wrote the start text; with the order reversed the entry would not show 807.
        txtTagStart.Change = [this] {
            log.push_back("txtTagStart " + txtTagStart.Text() + " help " + std::to_string(HelpContextID()));
        };
        txtTagEnd.Change = [this] { log.push_back("txtTagEnd " + txtTagEnd.Text()); };
        txtInputType.Change = [this] { log.push_back("txtInputType " + txtInputType.Text()); };
        // Resize serves as the mark for the form coming on screen. The tests expect it last, so an
        // opener that showed the dialog before filling its fields would fail.
        Resize = [this] { log.push_back("shown"); };
    }

    // The hidden text boxes carry values from the opener to the dialog. Assigning Text raises
    // Change although the box is not visible, and that is what fills the log.
    forms::TextBox txtTagStart{*this, "txtTagStart", {.visible = false}};
    forms::TextBox txtTagEnd{*this, "txtTagEnd", {.visible = false}};
    forms::CommandButton btnTagOK{*this, "btnTagOK", {.caption = "OK", .isDefault = true}};
    forms::TextBox txtInputType{*this, "txtInputType", {.visible = false}};
    // This height and the Top values of the title row below are the starting layout for the link
    // tests. An opener that adds the target row moves all three by 420; the plain link leaves them
    // as they are.
    forms::Frame Frame1{*this, "Frame1", {.height = 1515}};
    forms::TextBox txtLinkText{Frame1, "txtLinkText"};
    // The target and title controls start hidden, so a test that finds one visible knows that the
    // opener showed it.
    forms::Label lblTarget{Frame1, "lblTarget", {.visible = false}};
    forms::ComboBox cmbTarget{Frame1, "cmbTarget", {.visible = false}};
    forms::TextBox txtLinkTitle{Frame1, "txtLinkTitle", {.top = 1080, .visible = false}};
    forms::Label lblLinkTitle{Frame1, "lblLinkTitle", {.top = 1140, .visible = false}};
    forms::CheckBox chkAnchor{*this, "chkAnchor"};

    // The log belongs to one loaded form. Tests that open the same window repeatedly unload it in
    // between, and so compare each log from its first "Load".
    std::vector<std::string> log;
};

class MenuCommandsTest : public QuilletTest {
protected:
    void SetUp() override {
        StartEditing();
        // Every enhanced command reachable, as with both switches on.
        ql.Settings.NetscapeEnabled = 1;
        ql.Settings.IEEnabled = 1;
        // The switches take effect through this call, so it has to come after both settings are
        // written.
        ApplyEnhancedSwitches(ql);
    }

    // Registers stand-ins for the windows that the openers write into.
    void WithFakeDialogs() {
        // The names and the slots are matched by position; both follow the order of kFakeNames.
        for (std::size_t i = 0; i < kFakeNames.size(); ++i) ql.registerWindow(kFakeNames[i], fakes[i]);
    }
    // Gives the form currently loaded under a name, or null for a name that is not in the list.
    // Callers assert on the result before using it, since an opener that loaded nothing leaves
    // them without a form.
    FakeDialog* dialogNamed(std::string_view name) {
        for (std::size_t i = 0; i < kFakeNames.size(); ++i) {
            if (kFakeNames[i] == name) return fakes[i].loaded();
        }
        return nullptr;
    }
    // What the dialog's OK or Cancel would do.
    void CloseDialog(std::string_view name) {
        // Unloading comes with putting the main window back as it was. The openers disable it and
        // set its pointer to 11; if that state stayed, the next row's checks would pass even when
        // its own opener had done neither.
        for (std::size_t i = 0; i < kFakeNames.size(); ++i) {
            if (kFakeNames[i] == name) fakes[i].unload();
        }
        main().Enabled(true);
        main().MousePointer(0);
    }

    static inline const std::vector<std::string> kFakeNames = {
        "TagInsert", "frmInput", "URLLink", "ImageSel", "frmTable", "frmOptions", "frmArea", "frmForm",
        "frmFont", "frmMarquee", "frmApplet", "frmObject", "frmSpace", "frmMulticol", "frmFrame", "frmMacro",
    };
    // A changeable copy, because FakeDialog takes its name as a non-const reference. It has to be
    // declared before fakes: members are initialised in declaration order, and MakeSlots reads
    // names while fakes is being built.
    std::vector<std::string> names{kFakeNames};
    std::deque<forms::FormSlot<FakeDialog>> fakes = MakeSlots();

private:
    // Builds one slot per name, in the same order. A deque is used because adding at its end does
    // not move the elements already there, and returning it hands over the storage with the slots
    // in place, so they need not be movable themselves.
    std::deque<forms::FormSlot<FakeDialog>> MakeSlots() {
        std::deque<forms::FormSlot<FakeDialog>> slots;
        // The first app is for the slot; the second app and the name are the constructor arguments
        // of the FakeDialog it creates.
        for (std::string& name : names) slots.emplace_back(app, app, name);
        return slots;
    }
};

// One expected menu item. Rows are compared by position with the window's own list, so an inserted
// or moved item needs its row at the same place.
struct MenuRow {
    std::string_view item;
    // -1 for an item that stands alone; the five mnuMacroUser items share one name and are told
    // apart by 0 to 4.
    int index;
    // Name of the item that this one hangs under, empty for a title on the bar itself.
    std::string_view parent;
    std::string_view caption;
    // The key as the shortcut's text() spells it, empty when the item has none.
    std::string_view shortcut;
    // The item's state before any editing. Save, Redo, Paste and the five macro items begin
    // disabled, since there is nothing yet for them to work on.
    bool enabled;
};

// The whole menu bar, in display order, as the window is created.
const MenuRow kMenuBar[] = {
    {"mnuFile", -1, "", "&File", "", true},
    {"mnuFileNew", -1, "mnuFile", "&New...", "Ctrl+N", true},
    {"mnuFileOpen", -1, "mnuFile", "&Open...", "", true},
    {"mnuFileSaveas", -1, "mnuFile", "Save &As...", "", true},
    {"mnuFileSave", -1, "mnuFile", "&Save", "Ctrl+S", false},
    {"separator1", -1, "mnuFile", "-", "", true},
    {"mnuFileView", -1, "mnuFile", "&Launch Browser", "F2", true},
    {"mnuFileImport", -1, "mnuFile", "&Import File", "", true},
    {"mnuFileOptions", -1, "mnuFile", "O&ptions...", "", true},
    {"separator2", -1, "mnuFile", "-", "", true},
    {"mnuFileExit", -1, "mnuFile", "E&xit", "", true},
    {"mnuEdit", -1, "", "&Edit", "", true},
    {"mnuEditUndo", -1, "mnuEdit", "&Undo", "Ctrl+Z", true},
    {"mnuEditRedo", -1, "mnuEdit", "&Redo Last Insert", "Ctrl+Y", false},
    {"mnuEditDelete", -1, "mnuEdit", "&Delete Current Tag", "Ctrl+D", true},
    {"mnuEditTag", -1, "mnuEdit", "&Edit Current Tag", "Ctrl+E", true},
    {"separator3", -1, "mnuEdit", "-", "", true},
    {"mnuEditCut", -1, "mnuEdit", "&Cut", "Ctrl+X", true},
    {"mnuEditCopy", -1, "mnuEdit", "C&opy", "Ctrl+C", true},
    {"mnuEditPaste", -1, "mnuEdit", "&Paste", "Ctrl+V", false},
    {"separator4", -1, "mnuEdit", "-", "", true},
    {"mnuEditFind", -1, "mnuEdit", "&Find", "Ctrl+F", true},
    {"mnuEditFindNext", -1, "mnuEdit", "Find &Next", "F3", true},
    {"mnuInsert", -1, "", "&Insert", "", true},
    {"mnuInsLink", -1, "mnuInsert", "&Hypertext Link", "Ctrl+L", true},
    {"mnuInsAnchor", -1, "mnuInsert", "Define &Anchor", "Ctrl+A", true},
    {"mnuInsRule", -1, "mnuInsert", "Horizontal &Rule", "Ctrl+R", true},
    {"mnuInsImage", -1, "mnuInsert", "&Image", "Ctrl+I", true},
    {"mnuInsertMap", -1, "mnuInsert", "Image Ma&p", "", true},
    {"mnuInsMapNew", -1, "mnuInsertMap", "&New Image Map", "", true},
    {"mnuInsMapArea", -1, "mnuInsertMap", "&Area Definition", "", true},
    {"mnuInsForm", -1, "mnuInsert", "&Form", "", true},
    {"mnuInsFormNew", -1, "mnuInsForm", "&New Form", "", true},
    {"mnuInsFormText", -1, "mnuInsForm", "&Text Field", "", true},
    {"mnuInsFormTextS", -1, "mnuInsFormText", "&Single Line", "", true},
    {"mnuInsFormTextM", -1, "mnuInsFormText", "&Multi Line", "", true},
    {"mnuInsFormPass", -1, "mnuInsForm", "&Password Field", "", true},
    {"mnuInsFormChk", -1, "mnuInsForm", "&Checkbox", "", true},
    {"mnuInsFormRadio", -1, "mnuInsForm", "Ra&dio Button", "", true},
    {"mnuInsFormSelect", -1, "mnuInsForm", "S&elect Menu", "", true},
    {"mnuInsFormSelectNew", -1, "mnuInsFormSelect", "&New Select Menu", "", true},
    {"mnuInsFormSelectItem", -1, "mnuInsFormSelect", "&Option Item", "", true},
    {"mnuInsFormRange", -1, "mnuInsForm", "R&ange Field", "", true},
    {"mnuInsFormScribble", -1, "mnuInsForm", "Scribble on &Image", "", true},
    {"mnuInsFormAttach", -1, "mnuInsForm", "&File Attachment", "", true},
    {"mnuInsFormHidden", -1, "mnuInsForm", "&Hidden Field", "", true},
    {"mnuInsFormSubmit", -1, "mnuInsForm", "&Submit Button", "", true},
    {"mnuInsFormImage", -1, "mnuInsForm", "I&mage Button", "", true},
    {"mnuInsFormReset", -1, "mnuInsForm", "&Reset Button", "", true},
    {"mnuInsTable", -1, "mnuInsert", "&Table", "", true},
    {"mnuInsTblNew", -1, "mnuInsTable", "New &Table", "", true},
    {"mnuInsTblRow", -1, "mnuInsTable", "New &Row", "", true},
    {"mnuInsTblHC", -1, "mnuInsTable", "New &Header Cell", "", true},
    {"mnuInsTblDC", -1, "mnuInsTable", "New &Data Cell", "", true},
    {"mnuInsList", -1, "mnuInsert", "&List", "", true},
    {"mnuInsUList", -1, "mnuInsList", "&UnOrdered List", "", true},
    {"mnuInsULNew", -1, "mnuInsUList", "&New List", "", true},
    {"mnuInsULI", -1, "mnuInsUList", "List &Item", "", true},
    {"mnuInsOList", -1, "mnuInsList", "&Ordered List", "", true},
    {"mnuInsOLNew", -1, "mnuInsOList", "&New List", "", true},
    {"mnuInsOLI", -1, "mnuInsOList", "List &Item", "", true},
    {"mnuInsDList", -1, "mnuInsList", "&Definition List", "", true},
    {"mnuInsDLNew", -1, "mnuInsDList", "&New List", "", true},
    {"mnuInsDT", -1, "mnuInsDList", "&Term", "", true},
    {"mnuInsDD", -1, "mnuInsDList", "&Definition", "", true},
    {"mnuFormat", -1, "", "F&ormat", "", true},
    {"mnuForParagraph", -1, "mnuFormat", "&Paragraph", "Ctrl+P", true},
    {"mnuInsDiv", -1, "mnuFormat", "&Division", "", true},
    {"mnuForBreak", -1, "mnuFormat", "&Line Break", "Ctrl+B", true},
    {"mnuForComment", -1, "mnuFormat", "Co&mment", "Ctrl+M", true},
    {"mnuForStrike", -1, "mnuFormat", "&Strikethrough", "", true},
    {"mnuForSmallQuote", -1, "mnuFormat", "Small &Quote", "", true},
    {"mnuForQuote", -1, "mnuFormat", "Block Q&uote", "Ctrl+Q", true},
    {"mnuForPre", -1, "mnuFormat", "P&reFormatted", "Ctrl+O", true},
    {"mnuForAuthor", -1, "mnuFormat", "Author &Name", "", true},
    {"mnuForExample", -1, "mnuFormat", "E&xample Text", "", true},
    {"mnuForVar", -1, "mnuFormat", "&Variable Name", "", true},
    {"mnuForAddress", -1, "mnuFormat", "&Address", "", true},
    {"mnuForCode", -1, "mnuFormat", "Co&de", "", true},
    {"mnuForSamp", -1, "mnuFormat", "&HTML Sample", "", true},
    {"mnuText", -1, "", "Text &Style", "", true},
    {"mnuTextStrong", -1, "mnuText", "&Strong", "", true},
    {"mnuTextBold", -1, "mnuText", "&Bold", "", true},
    {"mnuTextEmphasis", -1, "mnuText", "&Emphasis", "", true},
    {"mnuTextItalic", -1, "mnuText", "&Italic", "", true},
    {"mnuTextUnderline", -1, "mnuText", "&Underline", "", true},
    {"mnuTextSub", -1, "mnuText", "Subsc&ript", "", true},
    {"mnuTextSuper", -1, "mnuText", "Su&perscript", "", true},
    {"mnuTextHeading", -1, "mnuText", "&Heading", "", true},
    {"mnuTextCharacters", -1, "mnuText", "S&pecial", "", true},
    {"mnuTextCharLess", -1, "mnuTextCharacters", "&Less Than", "", true},
    {"mnuTextCharGreat", -1, "mnuTextCharacters", "&Greater Than", "", true},
    {"mnuTextCharAmpersand", -1, "mnuTextCharacters", "&Ampersand", "", true},
    {"mnuTextCharCopy", -1, "mnuTextCharacters", "&CopyRight", "", true},
    {"mnuTextCharReg", -1, "mnuTextCharacters", "&Reg'd Trademark", "", true},
    {"mnuEnhanced", -1, "", "E&nhanced", "", true},
    {"mnuEnhFont", -1, "mnuEnhanced", "Fon&t Size/Colour", "", true},
    {"mnuEnhMarquee", -1, "mnuEnhanced", "&Marquee", "", true},
    {"mnuEnhBGSound", -1, "mnuEnhanced", "&Background Sound", "", true},
    {"mnuEnhApplet", -1, "mnuEnhanced", "&Java Applet", "", true},
    {"mnuEnhJavaApplet", -1, "mnuEnhApplet", "New &Applet", "", true},
    {"mnuEnhJavaParam", -1, "mnuEnhApplet", "&Parameter", "", true},
    {"mnuEnhEmbed", -1, "mnuEnhanced", "&Embed Object", "", true},
    {"mnuEnhNOBR", -1, "mnuEnhanced", "&No Break Section", "", true},
    {"mnuEnhWBreak", -1, "mnuEnhanced", "&Word Break", "", true},
    {"mnuEnhSpace", -1, "mnuEnhanced", "&Spacer", "", true},
    {"mnuEnhMulticol", -1, "mnuEnhanced", "Multico&lumn", "", true},
    {"mnuEnhCenter", -1, "mnuEnhanced", "&Center", "", true},
    {"mnuEnhFrame", -1, "mnuEnhanced", "&Frames", "", true},
    {"mnuEnhFrameSet", -1, "mnuEnhFrame", "Frame&Set", "", true},
    {"mnuEnhFrameFrame", -1, "mnuEnhFrame", "&Frame", "", true},
    {"mnuEnhFrameNo", -1, "mnuEnhFrame", "&NoFrame", "", true},
    {"mnuMacros", -1, "", "&Macros", "", true},
    {"mnuMacroDefine", -1, "mnuMacros", "&Define", "", true},
    {"separator5", -1, "mnuMacros", "-", "", true},
    {"mnuMacroUser", 0, "mnuMacros", "undefined", "F5", false},
    {"mnuMacroUser", 1, "mnuMacros", "undefined", "F6", false},
    {"mnuMacroUser", 2, "mnuMacros", "undefined", "F7", false},
    {"mnuMacroUser", 3, "mnuMacros", "undefined", "F8", false},
    {"mnuMacroUser", 4, "mnuMacros", "undefined", "F9", false},
    {"mnuHelp", -1, "", "&Help", "", true},
    {"mnuHelpAbout", -1, "mnuHelp", "&About", "", true},
    {"mnuHelpSearch", -1, "mnuHelp", "&Search for Help on...", "Ctrl+H", true},
    {"mnuHelpContents", -1, "mnuHelp", "&Contents", "F1", true},
};

TEST_F(MenuCommandsTest, MenuTreeHasEveryCaptionShortcutAndStartStateInOrder) {
    MainWindow fresh(ql);  // the design state, before start-up changed anything
    std::vector<forms::Menu*> built;
    // The pointers are collected in the order the window holds its menus, which gives the list an
    // index to match against the table.
    for (forms::Menu& menu : fresh.menus) built.push_back(&menu);
    // The sizes must agree before the loop, as it uses one index for both lists and would
    // otherwise read past the end of the table.
    ASSERT_EQ(built.size(), std::size(kMenuBar));
    for (std::size_t i = 0; i < built.size(); ++i) {
        const MenuRow& row = kMenuBar[i];
        const forms::Menu& menu = *built[i];
        SCOPED_TRACE(std::string(row.item) + " " + std::to_string(row.index));
        EXPECT_EQ(menu.Name(), row.item);
        EXPECT_EQ(menu.Index(), row.index);
        // A title has no parent menu, so the null pointer is turned into the empty name that the
        // table uses.
        EXPECT_EQ(menu.parentMenu() ? menu.parentMenu()->Name() : "", row.parent);
        EXPECT_EQ(menu.Caption(), row.caption);
        EXPECT_EQ(menu.shortcut().text(), row.shortcut);
        EXPECT_EQ(menu.Enabled(), row.enabled);
        EXPECT_TRUE(menu.Visible());
        EXPECT_FALSE(menu.Checked());
    }
    std::vector<std::string> titles;
    // The titles are checked once more through menuTitles(), which must give just the top-level
    // items, in bar order.
    for (forms::Menu* title : fresh.menuTitles()) titles.push_back(title->Caption());
    EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Edit", "&Insert", "F&ormat", "Text &Style", "E&nhanced",
                                                "&Macros", "&Help"}));
}

// An item that puts fixed texts around the selection without asking anything. An empty endText
// means that the item writes just in front of the selection.
struct WrapRow {
    std::string_view item;
    std::string_view startText;
    std::string_view endText;
};

TEST_F(MenuCommandsTest, EveryWrapItemPutsItsTextsAroundTheSelection) {
    const WrapRow rows[] = {
        {"mnuForComment", "<!-- ", " -->"},
        {"mnuForStrike", "<S>", "</S>"},
        {"mnuForSmallQuote", "<Q>", "</Q>"},
        {"mnuForAuthor", "<AU>", "</AU>"},
        {"mnuForExample", "<XMP>", "</XMP>"},
        {"mnuForVar", "<VAR>", "</VAR>"},
        {"mnuForCode", "<CODE>", "</CODE>"},
        {"mnuForSamp", "<SAMP>", "</SAMP>"},
        {"mnuTextStrong", "<STRONG>", "</STRONG>"},
        {"mnuTextBold", "<B>", "</B>"},
        {"mnuTextEmphasis", "<EM>", "</EM>"},
        {"mnuTextItalic", "<I>", "</I>"},
        {"mnuTextUnderline", "<U>", "</U>"},
        {"mnuTextSub", "<SUB>", "</SUB>"},
        {"mnuTextSuper", "<SUP>", "</SUP>"},
        {"mnuTextCharLess", "&LT;", ""},
        {"mnuTextCharGreat", "&GT;", ""},
        {"mnuTextCharAmpersand", "&AMP;", ""},
        {"mnuTextCharCopy", "&COPY;", ""},
        {"mnuTextCharReg", "&REG;", ""},
        {"mnuEnhNOBR", "<NOBR>", "</NOBR>"},
        {"mnuEnhWBreak", "<WBR>", ""},
        {"mnuEnhCenter", "<CENTER>\r\n", "</CENTER>"},
        {"mnuEnhFrameNo", "<NOFRAMES>", "</NOFRAMES>"},
    };
    for (const WrapRow& row : rows) {
        SCOPED_TRACE(row.item);
        // Selects "cd", with text on both sides, so a tag put at the wrong end or a lost neighbour
        // would show. Each row starts from the same text, because the row before has changed it.
        Given("ab cd ef", 3, 2);
        ASSERT_TRUE(driver.pickMenu(main(), row.item));
        EXPECT_EQ(document().Text(), "ab " + std::string(row.startText) + "cd" + std::string(row.endText) + " ef");
        // The selection moves right by the length of the start text and keeps its own length. Bold
        // gives "ab <B>cd</B> ef" with the selection at 3 + 3 = 6; Center counts its line break
        // too, 3 + 10 = 13. The same words stay selected, so a second style can be applied
        // straight away.
        EXPECT_EQ(document().SelStart(), 3 + static_cast<long>(row.startText.size()));
        EXPECT_EQ(Selected(), "cd");
        EXPECT_TRUE(document().hasFocus());
        // The last pair of texts is remembered with every insertion. The empty end text has to be
        // stored as well: the Less Than row comes after Superscript, and keeping the old value
        // would leave "</SUP>" beside "&LT;".
        EXPECT_EQ(ql.LastStartTag, row.startText);
        EXPECT_EQ(ql.LastEndTag, row.endText);
    }
}

TEST_F(MenuCommandsTest, WrapFromAnotherControlGivesTheFocusToTheDocumentFirst) {
    Given("abc", 1, 1);
    ASSERT_TRUE(main().lstUndoStart.Visible() == false);
    // pickMenu accepts a path of captions, with their ampersands, as well as the plain item name
    // used in the tables.
    ASSERT_TRUE(driver.pickMenu(main(), "Text &Style/&Bold"));
    EXPECT_EQ(document().Text(), "a<B>b</B>c");
    EXPECT_EQ(app.focusedControl(), &document());
}

TEST_F(MenuCommandsTest, MacroItemsWrapTheirOwnEntry) {
    // Entry 2 belongs to the third macro item, whose key is F7. A value other than the first entry
    // is used so that an item which ignored its own index would insert the wrong text.
    ql.MacroStart[2] = "<BLINK>";
    ql.MacroEnd[2] = "</BLINK>";
    // Macro items start disabled and filling the entry does not change that, so the test enables
    // the item itself before pressing its key.
    main().mnuMacroUser(2).Enabled(true);
    Given("xy", 0, 1);

    ASSERT_TRUE(driver.press(forms::fkey(7)));
    EXPECT_EQ(document().Text(), "<BLINK>x</BLINK>y");
    EXPECT_EQ(Selected(), "x");

    // A macro item still disabled (nothing defined) runs nothing by its key.
    ql.MacroStart[0] = "<Q>";
    // Entry 0 has a start text by now, so if F5 did run the disabled item, "<Q>" would appear in
    // the document. The result of the key press is not checked, just that the text stays the same.
    driver.press(forms::fkey(5));
    EXPECT_EQ(document().Text(), "<BLINK>x</BLINK>y");
}

// An item that opens the shared TagInsert window. The start text stops before the closing bracket,
// and for a heading even before the level number, so both texts are still incomplete when the
// dialog gets them.
struct TagRow {
    std::string_view item;
    // The help number that the opener gives to the dialog, which makes one window show different
    // help for each element.
    int help;
    std::string_view startText;
    // Empty for an element without an end tag; the opener must then leave the end field untouched.
    std::string_view endText;
};

TEST_F(MenuCommandsTest, TagDialogOpenersWriteHelpStartAndEndInOrder) {
    WithFakeDialogs();
    const TagRow rows[] = {
        {"mnuInsRule", 807, "<HR", ""},
        {"mnuInsMapNew", 868, "<MAP", "</MAP>\r\n"},
        {"mnuInsFormTextM", 841, "<TEXTAREA", "</TEXTAREA>"},
        {"mnuInsTblRow", 830, "<TR", "</TR>"},
        {"mnuInsTblHC", 831, "<TH", "</TH>"},
        {"mnuInsTblDC", 831, "<TD", "</TD>"},
        {"mnuInsULNew", 832, "<UL", "</UL>"},
        {"mnuInsULI", 835, "<LI", ""},
        {"mnuInsOLNew", 833, "<OL", "</OL>"},
        {"mnuInsOLI", 835, "<LI", ""},
        {"mnuInsDLNew", 836, "<DL", "</DL>"},
        {"mnuInsDT", 837, "<DT", ""},
        {"mnuInsDD", 838, "<DD", ""},
        {"mnuForParagraph", 815, "<P", "</P>\r\n"},
        {"mnuInsDiv", 870, "<DIV", "</DIV>\r\n"},
        {"mnuForBreak", 816, "<BR", ""},
        {"mnuForQuote", 820, "<BLOCKQUOTE", "</BLOCKQUOTE>"},
        {"mnuForPre", 821, "<PRE", "</PRE>\r\n"},
        {"mnuForAddress", 825, "<ADDRESS", "</ADDRESS>"},
        {"mnuTextHeading", 813, "<H", "</H"},
        {"mnuEnhBGSound", 856, "<BGSOUND", ""},
        {"mnuEnhJavaParam", 867, "<PARAM", ""},
        {"mnuEnhFrameFrame", 861, "<FRAME", ""},
    };
    for (const TagRow& row : rows) {
        SCOPED_TRACE(row.item);
        // The whole text is selected, so an opener that inserted or replaced anything by itself
        // would be noticed in the check further down.
        Given("text", 0, 4);
        ASSERT_TRUE(driver.pickMenu(main(), row.item));
        FakeDialog* dialog = dialogNamed("TagInsert");
        ASSERT_NE(dialog, nullptr);
        // While the dialog is open the main window is disabled, which keeps the user from changing
        // the document or opening a second dialog.
        EXPECT_FALSE(main().Enabled());
        EXPECT_EQ(main().MousePointer(), 11);
        EXPECT_TRUE(dialog->Visible());
        EXPECT_EQ(dialog->HelpContextID(), row.help);
        // The expected log fixes the order: load the form, set the help number, write the start
        // text, then the end text, and show it last. For mnuInsTblRow this gives "Load",
        // "txtTagStart <TR help 830", "txtTagEnd </TR>", "shown".
        std::vector<std::string> expected = {"Load",
                                             "txtTagStart " + std::string(row.startText) + " help " +
                                                 std::to_string(row.help)};
        // Without an end text no entry is expected at all, so an opener that wrote to txtTagEnd
        // and cleared it again would fail here even though the field ends up empty.
        if (!row.endText.empty()) expected.push_back("txtTagEnd " + std::string(row.endText));
        expected.push_back("shown");
        EXPECT_EQ(dialog->log, expected);
        EXPECT_EQ(dialog->txtTagEnd.Text(), row.endText);
        // Only the parameter element starts with OK disabled.
        EXPECT_EQ(dialog->btnTagOK.Enabled(), row.item != "mnuEnhJavaParam");
        // Opening the dialog must leave the document as it is.
        EXPECT_EQ(document().Text(), "text");
        CloseDialog("TagInsert");
    }
}

// An item that opens the shared frmInput window. The kind of field is the one value handed over,
// and the dialog has to tell the variants apart by it.
struct InputRow {
    std::string_view item;
    std::string_view inputType;
};

TEST_F(MenuCommandsTest, InputDialogOpenersWriteTheFieldKind) {
    WithFakeDialogs();
    const InputRow rows[] = {
        {"mnuInsFormTextS", "TEXT"},
        {"mnuInsFormPass", "PASSWORD"},
        {"mnuInsFormChk", "CHECKBOX"},
        {"mnuInsFormRadio", "RADIO"},
        {"mnuInsFormSelectNew", "SELECT"},
        {"mnuInsFormSelectItem", "OPTION"},
        {"mnuInsFormRange", "RANGE"},
        {"mnuInsFormScribble", "SCRIBBLE"},
        {"mnuInsFormAttach", "FILE"},
        {"mnuInsFormHidden", "HIDDEN"},
        {"mnuInsFormSubmit", "SUBMIT"},
        {"mnuInsFormImage", "IMAGE"},
        {"mnuInsFormReset", "RESET"},
    };
    for (const InputRow& row : rows) {
        SCOPED_TRACE(row.item);
        ASSERT_TRUE(driver.pickMenu(main(), row.item));
        FakeDialog* dialog = dialogNamed("frmInput");
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(main().Enabled());
        EXPECT_EQ(main().MousePointer(), 11);
        // The field kind has to arrive after Load and before the form is shown. Comparing the
        // whole log also rules out extra writes to the tag fields.
        EXPECT_EQ(dialog->log, (std::vector<std::string>{"Load", "txtInputType " + std::string(row.inputType),
                                                         "shown"}));
        // Unlike the tag openers, these set no help number before showing the window, so it keeps
        // its starting value of 0.
        EXPECT_EQ(dialog->HelpContextID(), 0);
        CloseDialog("frmInput");
    }
}

TEST_F(MenuCommandsTest, HypertextLinkWithoutEnhancedCommandsKeepsTheTitleRowInPlace) {
    WithFakeDialogs();
    // SetUp turned both switches on and applied them. Just the settings are changed here, so the
    // opener itself has to read them each time it runs.
    ql.Settings.NetscapeEnabled = 0;
    ql.Settings.IEEnabled = 0;
    Given("see here", 4, 4);
    ASSERT_TRUE(driver.press(forms::ctrl('L')));
    FakeDialog* link = dialogNamed("URLLink");
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(main().Enabled());
    // The selected text becomes the link text: 4 characters from position 4 of "see here" give
    // "here".
    EXPECT_EQ(link->txtLinkText.Text(), "here");
    EXPECT_FALSE(link->lblTarget.Visible());
    EXPECT_FALSE(link->cmbTarget.Visible());
    // The title row is part of every plain link, whatever the switches say, and has to be shown by
    // the opener because it starts hidden.
    EXPECT_TRUE(link->txtLinkTitle.Visible());
    EXPECT_TRUE(link->lblLinkTitle.Visible());
    // With no target row there is nothing to make room for, so the title row and the frame keep
    // their starting positions and height.
    EXPECT_EQ(link->txtLinkTitle.Top(), 1080);
    EXPECT_EQ(link->lblLinkTitle.Top(), 1140);
    EXPECT_EQ(link->Frame1.Height(), 1515);
    EXPECT_TRUE(link->Visible());
}

TEST_F(MenuCommandsTest, HypertextLinkWithEitherSwitchShowsTheTargetRow) {
    WithFakeDialogs();
    // Each round turns on exactly one of the two switches, first IE and then Netscape, so an
    // opener that needed both, or looked at just one, would fail in one of the rounds.
    for (int netscape : {0, 1}) {
        SCOPED_TRACE(netscape);
        ql.Settings.NetscapeEnabled = static_cast<std::int16_t>(netscape);
        ql.Settings.IEEnabled = static_cast<std::int16_t>(1 - netscape);
        Given("see here", 0, 3);
        ASSERT_TRUE(driver.pickMenu(main(), "mnuInsLink"));
        FakeDialog* link = dialogNamed("URLLink");
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->txtLinkText.Text(), "see");
        EXPECT_TRUE(link->lblTarget.Visible());
        EXPECT_TRUE(link->cmbTarget.Visible());
        EXPECT_TRUE(link->txtLinkTitle.Visible());
        EXPECT_TRUE(link->lblLinkTitle.Visible());
        // The target row takes the old place of the title row, and everything below moves by 420:
        // 1080 to 1500, 1140 to 1560, and the frame from 1515 to 1935. The second round expects
        // the same numbers, so the shift must not add up; applied twice, the title would stand at
        // 1920.
        EXPECT_EQ(link->txtLinkTitle.Top(), 1500);
        EXPECT_EQ(link->lblLinkTitle.Top(), 1560);
        EXPECT_EQ(link->Frame1.Height(), 1935);
        EXPECT_EQ(link->Height(), 2340);
        // Unloading makes the second round begin with the starting layout and hidden rows again.
        CloseDialog("URLLink");
    }
}

TEST_F(MenuCommandsTest, DefineAnchorIsTheLinkDialogAsAnAnchor) {
    WithFakeDialogs();
    Given("top of page", 0, 3);
    ASSERT_TRUE(driver.press(forms::ctrl('A')));
    FakeDialog* anchor = dialogNamed("URLLink");
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->Caption(), "Anchor Properties");
    // The checkbox tells the shared dialog that it is working on an anchor; the caption alone is
    // just for the user.
    EXPECT_EQ(anchor->chkAnchor.Value(), 1);
    EXPECT_EQ(anchor->txtLinkText.Text(), "top");
    // Both switches are on from SetUp, yet the target row stays hidden: an anchor names a place
    // and leads nowhere, so neither a target nor a link title applies.
    EXPECT_FALSE(anchor->lblTarget.Visible());
    EXPECT_FALSE(anchor->txtLinkTitle.Visible());
    EXPECT_FALSE(main().Enabled());
    // Ctrl+A is the anchor command, not the text box's select-all.
    EXPECT_EQ(document().Text(), "top of page");
    EXPECT_EQ(document().SelStart(), 0);
    EXPECT_EQ(document().SelLength(), 3);
}

// An item with a window of its own that needs no text from the opener.
struct DialogRow {
    std::string_view item;
    // Must be one of kFakeNames, or dialogNamed finds nothing.
    std::string_view window;
    std::string_view returnTarget;  // empty: left as it was
};

TEST_F(MenuCommandsTest, OtherDialogOpenersDisableMainAndShowTheirWindow) {
    WithFakeDialogs();
    const DialogRow rows[] = {
        {"mnuInsImage", "ImageSel", "main.Document"},
        {"mnuInsTblNew", "frmTable", ""},
        {"mnuFileOptions", "frmOptions", "main"},
        {"mnuInsMapArea", "frmArea", ""},
        {"mnuInsFormNew", "frmForm", ""},
        {"mnuEnhFont", "frmFont", ""},
        {"mnuEnhMarquee", "frmMarquee", ""},
        {"mnuEnhJavaApplet", "frmApplet", ""},
        {"mnuEnhEmbed", "frmObject", ""},
        {"mnuEnhSpace", "frmSpace", ""},
        {"mnuEnhMulticol", "frmMulticol", ""},
        {"mnuEnhFrameSet", "frmFrame", ""},
        {"mnuMacroDefine", "frmMacro", ""},
    };
    for (const DialogRow& row : rows) {
        SCOPED_TRACE(row.item);
        // ReturnTarget is shared state that outlives a dialog. It is set to a known value before
        // each row, so "left as it was" can be told apart from a value written by an earlier row.
        ql.ReturnTarget = "URLLink.txtLinkText";
        ASSERT_TRUE(driver.pickMenu(main(), row.item));
        FakeDialog* dialog = dialogNamed(row.window);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->Visible());
        // Just these two entries, which shows that the openers here write neither a tag nor a
        // field kind into the window.
        EXPECT_EQ(dialog->log, (std::vector<std::string>{"Load", "shown"}));
        EXPECT_FALSE(main().Enabled());
        EXPECT_EQ(main().MousePointer(), 11);
        // The image and options openers name the place they were called from; for the others the
        // value put in above must still be there.
        EXPECT_EQ(ql.ReturnTarget, row.returnTarget.empty() ? "URLLink.txtLinkText" : row.returnTarget);
        CloseDialog(row.window);
    }
}

TEST_F(MenuCommandsTest, ShortcutsReachTheirCommandsAndNoTextBoxBindingShadowsThem) {
    WithFakeDialogs();
    // The key and the start text its command writes. The text identifies the command, since all of
    // these keys open the same TagInsert window.
    struct ShortcutRow {
        forms::Shortcut key;
        std::string_view startText;
    };
    const ShortcutRow rows[] = {
        {forms::ctrl('B'), "<BR"},   // Line Break
        {forms::ctrl('O'), "<PRE"},  // PreFormatted
        {forms::ctrl('P'), "<P"},
        {forms::ctrl('R'), "<HR"},
        {forms::ctrl('Q'), "<BLOCKQUOTE"},
    };
    for (const ShortcutRow& row : rows) {
        SCOPED_TRACE(row.key.text());
        Given("abc", 1, 1);
        // The key goes to the document, where a text box could treat it as an editing key. The
        // window being loaded shows that the menu got it, and the unchanged "abc" that the text
        // box did nothing with it.
        ASSERT_TRUE(driver.press(row.key));
        FakeDialog* dialog = dialogNamed("TagInsert");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->txtTagStart.Text(), row.startText);
        EXPECT_EQ(document().Text(), "abc");
        CloseDialog("TagInsert");
    }
    // Comment wraps the selection directly and opens no window, so it can't be a row of the table:
    // "b" becomes "<!-- b -->" between its neighbours.
    Given("abc", 1, 1);
    ASSERT_TRUE(driver.press(forms::ctrl('M')));
    EXPECT_EQ(document().Text(), "a<!-- b -->c");
}

struct ToolRow {
    std::string_view button;
    std::string_view menuItem;  // the item whose Click the tool runs; empty for Open and Save
    // The topic that a right click on the tool asks for. Related tools may share one, as link and
    // anchor do with 805.
    int help;
    std::string_view hint;      // empty: the status line keeps its text
};

// One row per tool button, shared by the tests for design, click, help and hint. A new tool needs
// a row here and a change to the two checks for 77. The hints are compared letter for letter with
// the status line, so a change of wording has to be made in both places.
const ToolRow kTools[] = {
    {"btnAddress", "mnuForAddress", 825, ""},
    {"btnAmper", "mnuTextCharAmpersand", 814, "Inserts an Ampersand symbol"},
    {"btnAnchor", "mnuInsAnchor", 805, "Inserts an Anchor Point"},
    {"btnApplet", "mnuEnhJavaApplet", 866, "Inserts a Java Applet into the HTML Document"},
    {"btnArea", "mnuInsMapArea", 869, "Defines an Area for a Client Side ImageMap"},
    {"btnAuthor", "mnuForAuthor", 822, "Formats text to indicate an Authors name"},
    {"btnBGSound", "mnuEnhBGSound", 856, "Inserts a Background Sound"},
    {"btnBold", "mnuTextBold", 809, "Makes the surrounded text Bold"},
    {"btnBQuote", "mnuForQuote", 820, "Makes the surrounded text into a Block Quotation"},
    {"btnBreak", "mnuForBreak", 816, "Inserts a Line Break"},
    {"btnCenter", "mnuEnhCenter", 859, "Makes the surrounded text Centered"},
    {"btnCode", "mnuForCode", 826, "Formats text to indicate Code"},
    {"btnComment", "mnuForComment", 817, "Makes the surrounded text into a Comment"},
    {"btnCopyright", "mnuTextCharCopy", 814, "Inserts a Copyright symbol"},
    {"btnDiv", "mnuInsDiv", 870, "Inserts a new Division"},
    {"btnDList", "mnuInsDLNew", 836, "Inserts a new Definition List"},
    {"btnDListD", "mnuInsDD", 838, "Inserts a new Definition in a Definition List"},
    {"btnDListT", "mnuInsDT", 837, "Inserts a new Term in a Definition List"},
    {"btnEmbed", "mnuEnhEmbed", 863, "Inserts an Embeded Object"},
    {"btnEmphasis", "mnuTextEmphasis", 810, "Makes the surrounded text Emphasised"},
    {"btnExample", "mnuForExample", 823, "Formats text to indicate an Example"},
    {"btnFont", "mnuEnhFont", 854, "Changes the Font properties"},
    {"btnFormChk", "mnuInsFormChk", 843, "Inserts a Checkbox Field in a Form"},
    {"btnFormFile", "mnuInsFormAttach", 849, "Inserts a File Attachment Field in a Form"},
    {"btnFormHidden", "mnuInsFormHidden", 850, "Inserts a Hidden Field in a Form"},
    {"btnFormImage", "mnuInsFormImage", 852, "Inserts a Image Field in a Form"},
    {"btnFormNew", "mnuInsFormNew", 839, "Inserts a new Form"},
    {"btnFormOption", "mnuInsFormSelectItem", 846, "Inserts a Select Menu Option in a Form"},
    {"btnFormPasswd", "mnuInsFormPass", 842, "Inserts a Password Field in a Form"},
    {"btnFormRadio", "mnuInsFormRadio", 844, "Inserts a Radio Button Field in a Form"},
    {"btnFormRange", "mnuInsFormRange", 847, "Inserts a Range Field in a Form"},
    {"btnFormReset", "mnuInsFormReset", 853, "Inserts a Reset Button Field in a Form"},
    {"btnFormScribble", "mnuInsFormScribble", 848, "Inserts a Scribble on Image Field in a Form"},
    {"btnFormSelect", "mnuInsFormSelectNew", 845, "Inserts a Select Menu in a Form"},
    {"btnFormSubmit", "mnuInsFormSubmit", 851, "Inserts a Submit Field in a Form"},
    {"btnFormTM", "mnuInsFormTextM", 841, "Inserts a Multi Line Text Field in a Form"},
    {"btnFormTS", "mnuInsFormTextS", 840, "Inserts a Text Field in a Form"},
    {"btnFrame", "mnuEnhFrameFrame", 861, "Inserts a Frame into a FrameSet"},
    {"btnFrameSet", "mnuEnhFrameSet", 860, "Inserts a FrameSet container into a FrameSet Document"},
    {"btnGreat", "mnuTextCharGreat", 814, "Inserts a Greater Than symbol"},
    {"btnHeading", "mnuTextHeading", 813, "Inserts a Heading"},
    {"btnHR", "mnuInsRule", 807, "Inserts a Horizontal Rule"},
    {"btnImage", "mnuInsImage", 806, "Inserts an in-line Image"},
    {"btnImport", "mnuFileImport", 46, "Imports another file into the current Document"},
    {"btnItalic", "mnuTextItalic", 811, "Makes the surrounded text Italic"},
    {"btnLess", "mnuTextCharLess", 814, "Inserts a Less Than symbol"},
    {"btnLink", "mnuInsLink", 805, "Inserts a link to another URL"},
    {"btnLItem", "mnuInsULI", 835, "Inserts a List Item in a List"},
    {"btnMap", "mnuInsMapNew", 868, "Inserts a Client Side ImageMap"},
    {"btnMarquee", "mnuEnhMarquee", 855, "Inserts a scrolling Marquee"},
    {"btnMulticol", "mnuEnhMulticol", 871, "Inserts a Multicolumned section"},
    {"btnNew", "mnuFileNew", 1, "Starts a new HTML Document"},
    {"btnNOBR", "mnuEnhNOBR", 857, "Inserts a No Break Section"},
    {"btnNoFrame", "mnuEnhFrameNo", 862, "Inserts Text for non-Frame-capable clients"},
    {"btnOList", "mnuInsOLNew", 833, "Inserts a new Ordered List"},
    {"btnOpen", "", 1, "Opens an existing HTML Document for editing"},
    {"btnOptions", "mnuFileOptions", 6, "Loads the Quillet Options screen"},
    {"btnParagraph", "mnuForParagraph", 815, "Inserts a new Paragraph"},
    {"btnParam", "mnuEnhJavaParam", 867, "Inserts a Parameter for a Java Applet"},
    {"btnPre", "mnuForPre", 821, "Makes the surrounded text Preformatted"},
    {"btnRegTrade", "mnuTextCharReg", 814, "Inserts a Registered Trademark symbol"},
    {"btnSamp", "mnuForSamp", 827, "Indicates a sequence of literal characters"},
    {"btnSave", "", 1, "Saves the current HTML Document"},
    {"btnSpace", "mnuEnhSpace", 872, "Inserts a Spacer object"},
    {"btnSQuote", "mnuForSmallQuote", 819, "Makes the surrounded text into a Short Quotation"},
    {"btnStrike", "mnuForStrike", 818, "Makes the surrounded text Strikethrough"},
    {"btnStrong", "mnuTextStrong", 808, "Makes the surrounded text Stongly emphasized"},
    {"btnSub", "mnuTextSub", 864, "Makes the surrounding text Subscript"},
    {"btnSuper", "mnuTextSuper", 865, "Makes the surrounding text Superscript"},
    {"btnTableDC", "mnuInsTblDC", 831, "Inserts a Data Cell in a Table"},
    {"btnTableHC", "mnuInsTblHC", 831, "Inserts a Header Cell in a Table"},
    {"btnTableNew", "mnuInsTblNew", 828, "Inserts a new Table"},
    {"btnTableRow", "mnuInsTblRow", 830, "Inserts a New Line in a table"},
    {"btnUList", "mnuInsULNew", 832, "Inserts a new Unordered List"},
    {"btnUnderline", "mnuTextUnderline", 812, "Makes the surrounded text Underlined"},
    {"btnVariable", "mnuForVar", 824, "Formats text to indicate a Variable"},
    {"btnWBR", "mnuEnhWBreak", 858, "Inserts a Word Break"},
};

TEST_F(MenuCommandsTest, ToolButtonsStartHiddenInsideTheStrip) {
    MainWindow fresh(ql);  // the design state, before the layout shows any
    ASSERT_EQ(fresh.toolButtons.count(), 77);
    for (const ToolRow& row : kTools) {
        SCOPED_TRACE(row.button);
        // The cast gives null both for a name the window doesn't know and for a control of another
        // type, so the assertion covers the two cases.
        auto* button = dynamic_cast<forms::Button3D*>(fresh.control(row.button));
        ASSERT_NE(button, nullptr);
        // Compares addresses: the button has to sit in this window's own strip, not merely in a
        // panel that looks the same.
        EXPECT_EQ(&button->container(), &fresh.pnlToolbar);
        EXPECT_FALSE(button->Visible());
        EXPECT_FALSE(button->TabStop());
        // Every tool has the same size and the same Top. No Left is checked, as the place along
        // the strip depends on the layout.
        EXPECT_EQ(button->Width(), 375);
        EXPECT_EQ(button->Height(), 315);
        EXPECT_EQ(button->Top(), 60);
    }
}

TEST_F(MenuCommandsTest, EveryToolRunsItsMenuItemAndNothingElse) {
    std::vector<std::string> ran;
    for (forms::Menu& menu : main().menus) {
        std::string name = menu.Name();
        // Replacing every Click keeps the real commands from running, so no dialog opens and the
        // main window stays enabled for the next tool. The name is captured by value because the
        // local string is gone after this round; ran is captured by reference and outlives the
        // clicks.
        menu.Click = [&ran, name] { ran.push_back(name); };
    }
    for (const ToolRow& row : kTools) {
        // Open and Save have no single menu item to compare with. Save chooses between two items,
        // which has a test of its own.
        if (row.menuItem.empty()) continue;
        SCOPED_TRACE(row.button);
        auto* button = dynamic_cast<forms::Button3D*>(main().control(row.button));
        ASSERT_NE(button, nullptr);
        // A tool may be hidden by the layout or disabled by the state of the editor; both are
        // overridden so that the click reaches it.
        button->Visible(true);
        button->Enabled(true);
        ran.clear();
        ASSERT_TRUE(driver.click(*button));
        // Comparing the whole list catches a tool that runs its item twice or runs a second one as
        // well.
        EXPECT_EQ(ran, std::vector<std::string>{std::string(row.menuItem)});
    }
}

TEST_F(MenuCommandsTest, SaveToolSavesOnceSaveIsEnabledAndOtherwiseSavesAs) {
    std::vector<std::string> ran;
    // Just the two items that the tool can choose between are replaced by recorders.
    main().mnuFileSave.Click = [&ran] { ran.push_back("mnuFileSave"); };
    main().mnuFileSaveas.Click = [&ran] { ran.push_back("mnuFileSaveas"); };
    auto& btnSave = *main().toolButtons.find("btnSave");
    btnSave.Visible(true);

    ASSERT_TRUE(driver.click(btnSave));
    // The first click came while Save was still disabled and had to go to Save As. Enabling the
    // item is the one thing that changes, so the tool must look at the item's state at each click.
    main().mnuFileSave.Enabled(true);
    ASSERT_TRUE(driver.click(btnSave));
    // The order shows which click led to which item.
    EXPECT_EQ(ran, (std::vector<std::string>{"mnuFileSaveas", "mnuFileSave"}));
}

TEST_F(MenuCommandsTest, RightButtonOnAToolOpensItsHelpAndRunsNoCommand) {
    std::vector<std::string> ran;
    for (forms::Menu& menu : main().menus) {
        std::string name = menu.Name();
        // Each menu item becomes a recorder, so a right click that was also taken as an ordinary
        // click would leave a name in the list.
        menu.Click = [&ran, name] { ran.push_back(name); };
    }
    // The same number is checked against the window's own button count in the design test;
    // together they show that no tool is left out of the table.
    ASSERT_EQ(std::size(kTools), 77u);
    for (const ToolRow& row : kTools) {
        SCOPED_TRACE(row.button);
        auto& button = *main().toolButtons.find(row.button);
        button.Visible(true);
        // The fake keeps every call made during the test, so the count is taken before each click.
        // Exactly one call may be added, and the last one is then the call of this tool.
        const std::size_t before = fake.help.Calls().size();
        ASSERT_TRUE(driver.rightClick(button));
        ASSERT_EQ(fake.help.Calls().size(), before + 1);
        const auto& call = fake.help.Calls().back();
        EXPECT_EQ(call.command, 1);
        // The number of the tool itself decides the topic, so the help opens at the element and
        // not at the general page of the window.
        EXPECT_EQ(call.data, row.help);
        EXPECT_EQ(call.helpFile, "/nonexistent/headless-app/Quillet.hlp");
    }
    // Checked once, after all the tools: a command run by any of the right clicks would still be
    // in the list.
    EXPECT_TRUE(ran.empty());
}

TEST_F(MenuCommandsTest, MouseOverAToolShowsItsHint) {
    for (const ToolRow& row : kTools) {
        SCOPED_TRACE(row.button);
        auto& button = *main().toolButtons.find(row.button);
        button.Visible(true);
        // A known text is put in the status line first. For a tool without a hint it has to
        // remain, and for the others it shows that the new text comes from this move and not from
        // the tool before.
        main().ShowStatusText("before");
        ASSERT_TRUE(driver.mouseMove(button));
        EXPECT_EQ(main().pnlToolHelp.Caption(), row.hint.empty() ? "before" : row.hint);
    }
}

// The two arrows belong to the toolbar but are not tools: they have hints, but no menu item and no
// help topic.
TEST_F(MenuCommandsTest, ArrowsShowTheirHintsAndHaveNoRightButtonHelp) {
    struct ArrowRow {
        forms::Button3D& arrow;
        std::string_view hint;
    };
    // The hint names the way the strip moves, which is opposite to the arrow: the left arrow
    // brings tools from the left into view by moving the strip to the right.
    const ArrowRow rows[] = {
        {main().btnToolbarLeft, "Moves the Tool Bar right"},
        {main().btnToolbarRight, "Moves the Tool Bar left"},
    };
    for (const ArrowRow& row : rows) {
        SCOPED_TRACE(row.hint);
        EXPECT_EQ(row.arrow.Width(), 255);
        EXPECT_EQ(row.arrow.Height(), 255);
        EXPECT_FALSE(row.arrow.TabStop());
        // The arrow is shown by hand, as it need not be on view at the current window width.
        row.arrow.Visible(true);
        ASSERT_TRUE(driver.mouseMove(row.arrow));
        EXPECT_EQ(main().pnlToolHelp.Caption(), row.hint);
        // The result of the click is left unchecked, because what counts is that no help call was
        // recorded. The call list is empty from the start and must stay so for both arrows.
        driver.rightClick(row.arrow);
        EXPECT_TRUE(fake.help.Calls().empty());
    }
}

TEST_F(MenuCommandsTest, ArrowClickGivesTheFocusBackToTheDocument) {
    Given("abc", 0, 0);
    main().btnToolbarLeft.Visible(true);
    // Moving the strip must not keep the focus on the arrow, or the next key typed would miss the
    // document.
    ASSERT_TRUE(driver.click(main().btnToolbarLeft));
    EXPECT_EQ(app.focusedControl(), &document());
}

}  // namespace
}  // namespace quillet::testing
