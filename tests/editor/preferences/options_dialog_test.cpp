// The Options dialog: opening from main and from the new-document dialog,
// what Load shows, what OK stores and writes, Cancel, the folder picker and
// the browser's file dialog.
#include <filesystem>
#include <string>
#include <vector>

#include "editor/window/common_window.h"
#include "editor/dialogs/new_document.h"
#include "editor/window/toolbar_layout.h"
#include "tests/editor/options_fixture.h"

namespace quillet::testing {
namespace {

using Names = std::vector<std::string>;

// A stand-in for the new-document dialog: the controls the Options dialog
// writes on its way back, under their real names, and the Options button as
// that dialog's own handler opens it.
class NewDocumentStandIn final : public forms::Form {
public:
    // Each control is built with its starting value before this body runs, so the two recording
    // handlers see just what happens to the form afterwards.
    NewDocumentStandIn(forms::Application& app, Quillet& ql)
        : forms::Form(app, "NewHTML", {.caption = "New HTML Document...", .clientWidth = 8925, .clientHeight = 5235,
                                       .borderStyle = forms::BorderStyle::FixedDialog, .controlBox = false}),
          ql(ql) {
        // Clicking leaves this form disabled under an hourglass. Undoing both is up to the Options
        // dialog when it closes, and the tests below check that for OK and for Cancel.
        btnOptions.Click = [this] {
            Enabled(false);
            MousePointer(11);
            // The return target has to be named before the dialog is used, because closing it goes
            // back to the window named here. The member is reached through this-> since a plain ql
            // would mean the constructor's parameter, which the lambda does not capture.
            this->ql.ReturnTarget = "NewHTML";
            this->ql.frmOptions->Show();
        };
        // Keeps one entry per Change, so a test can tell a single write of the path from none or
        // from several.
        txtNewPath.Change = [this] { pathChanges.push_back(txtNewPath.Text()); };
        // Keeps the value as it stands when Click runs. A box going from 2 to 0 therefore leaves a
        // single 0 here.
        chkFrameset.Click = [this] { framesetClicks.push_back(chkFrameset.Value()); };
    }

    Quillet& ql;
    forms::TextBox txtNewPath{*this, "txtNewPath"};
    // Starts at 2, a state apart from unchecked (0) and checked (1). Writing 0 is then a real
    // change that runs Click, and a box nobody touched can still be recognised by its 2.
    forms::CheckBox chkFrameset{*this, "chkFrameset", {.value = 2, .enabled = false}};
    // This and the following colour, image and margin controls start disabled, so one found
    // enabled after OK was switched on by the Options dialog.
    forms::Label lblNewBg{*this, "lblNewBg", {.enabled = false}};
    forms::TextBox txtNewBG{*this, "txtNewBG", {.enabled = false}};
    forms::Button3D btnNewBg{*this, "btnNewBg", {.enabled = false}};
    forms::Label lblNewText{*this, "lblNewText", {.enabled = false}};
    forms::TextBox txtNewText{*this, "txtNewText", {.enabled = false}};
    forms::Button3D btnNewText{*this, "btnNewText", {.enabled = false}};
    forms::Label lblNewUnfollow{*this, "lblNewUnfollow", {.enabled = false}};
    forms::TextBox txtNewUnfollow{*this, "txtNewUnfollow", {.enabled = false}};
    forms::Button3D btnNewUnfollow{*this, "btnNewUnfollow", {.enabled = false}};
    forms::Label lblNewClick{*this, "lblNewClick", {.enabled = false}};
    forms::TextBox txtNewClick{*this, "txtNewClick", {.enabled = false}};
    forms::Button3D btnNewClick{*this, "btnNewClick", {.enabled = false}};
    forms::Label lblNewFollow{*this, "lblNewFollow", {.enabled = false}};
    forms::TextBox txtNewFollow{*this, "txtNewFollow", {.enabled = false}};
    forms::Button3D btnNewFollow{*this, "btnNewFollow", {.enabled = false}};
    forms::TextBox txtNewBGImage{*this, "txtNewBGImage", {.enabled = false}};
    forms::Button3D btnNewBGImage{*this, "btnNewBGImage", {.enabled = false}};
    // Like chkFrameset it begins at 2, but it leaves that state when the IE switch is on, not for
    // Netscape alone.
    forms::CheckBox chkWaterMark{*this, "chkWaterMark", {.value = 2, .enabled = false}};
    forms::Label lblLeftMargin{*this, "lblLeftMargin", {.enabled = false}};
    forms::TextBox txtLeftMargin{*this, "txtLeftMargin", {.enabled = false}};
    forms::Label lblTopMargin{*this, "lblTopMargin", {.enabled = false}};
    forms::TextBox txtTopMargin{*this, "txtTopMargin", {.enabled = false}};
    // Left enabled because it is where the focus should land when the Options dialog closes. One
    // test disables it to check the other path.
    forms::CommandButton btnNewOK{*this, "btnNewOK", {.caption = "&OK", .isDefault = true}};
    forms::CommandButton btnOptions{*this, "btnOptions", {.caption = "Options"}};
    // This is also the text expected when OK is pressed with both switches off; with either one
    // on, the caption must have been replaced.
    forms::Label lblNewNote{*this, "lblNewNote",
                            {.caption = "These are are for Enhanced Commands - see Options screen."}};

    std::vector<std::string> pathChanges;
    std::vector<int> framesetClicks;
};

class OptionsDialogTest : public OptionsTest {
protected:
    // The slot hands out the form when it is dereferenced. After unload() the next dereference
    // gives a new form with empty recordings and its starting values, which the table test relies
    // on between its cases.
    forms::FormSlot<NewDocumentStandIn> newDocumentSlot{app, app, ql};

    // As File > New leaves it: main disabled under the new-document dialog.
    NewDocumentStandIn& ShowNewDocument() {
        // The name must be the same one the Options button puts in ReturnTarget, or the way back
        // would not lead to this form.
        ql.registerWindow("NewHTML", newDocumentSlot);
        // Main has to be disabled here by hand, so that the tests can check that closing Options
        // gives control back to the new-document dialog and not to main.
        main().Enabled(false);
        main().MousePointer(11);
        NewDocumentStandIn& newDocument = *newDocumentSlot;
        newDocument.Show();
        return newDocument;
    }
    // Asks the slot for the form already loaded by the click, so a button that opened nothing is
    // noticed. The checks are EXPECT_ and not ASSERT_, because a fatal assertion cannot be used in
    // a function that returns a value.
    OptionsDialog& OpenOptionsFromNewDocument(NewDocumentStandIn& newDocument) {
        EXPECT_TRUE(driver.click(newDocument.btnOptions));
        OptionsDialog* dialog = ql.frmOptions.loaded();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // The test for Cancel uses this to show that neither opening the dialog nor leaving it creates
    // the profile.
    bool ProfileExists() const { return std::filesystem::exists(profile()); }
    // Creates missing parents too and accepts a folder that is already there, so "Site/Images" can
    // follow "Site". The full path comes back in the spelling given, for comparison with what the
    // picker shows.
    std::string MakeFolder(const std::string& name) {
        const std::string path = folder / name;
        std::filesystem::create_directories(path);
        return path;
    }
};

TEST_F(OptionsDialogTest, FileOptionsOpensItOverADisabledMainInItsNarrowState) {
    OptionsDialog& dialog = OpenOptions();
    EXPECT_FALSE(main().Enabled());
    EXPECT_EQ(main().MousePointer(), 11);
    EXPECT_EQ(ql.ReturnTarget, "main");
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(dialog.Caption(), "Quillet Options");
    EXPECT_EQ(dialog.HelpContextID(), 6);
    EXPECT_EQ(dialog.BorderStyle(), forms::BorderStyle::FixedDialog);
    EXPECT_FALSE(dialog.ControlBox());
    // 5250 is the width with the folder picker hidden; opening the picker widens the dialog to
    // 6225.
    EXPECT_EQ(dialog.Width(), 5250);
    // Enter goes to OK and Escape to Cancel. The Cancel test further down leaves the dialog by
    // Escape and so depends on this.
    EXPECT_TRUE(dialog.btnOptOK.Default());
    EXPECT_TRUE(dialog.btnOptNo.Cancel());
    // The picker's controls exist from the start and are merely hidden. The casts give the list
    // one element type, since the four are of different classes and none could be deduced.
    for (forms::Control* picker : {static_cast<forms::Control*>(&dialog.lblPathSelect),
                                   static_cast<forms::Control*>(&dialog.Drive1),
                                   static_cast<forms::Control*>(&dialog.Dir1),
                                   static_cast<forms::Control*>(&dialog.btnDirOK)}) {
        EXPECT_FALSE(picker->Visible()) << picker->Name();
    }
}

TEST_F(OptionsDialogTest, ControlsCarryTheirCaptions) {
    OptionsDialog& dialog = OpenOptions();
    // The ampersand is part of the stored caption and marks the letter that works as access key,
    // so moving it changes the keyboard use as well as the text.
    const std::pair<const char*, const char*> captions[] = {
        {"Frame2", "Enhanced Options"},
        {"chkNetscape", "Enable &Netscape Enhanced Commands"},
        {"chkIEexp", "Enable IE &Explorer Enhanced Commands"},
        {"Frame1", "General Options"},
        {"Label5", "Default &Font"},
        {"Label4", "Font &Size"},
        {"Label3", "Sa&ve Directory"},
        {"Label2", "Email &Address"},
        {"lblBrowser", "HTML &Browser"},
        {"chkUnknownConfirm", "Confirm on &Remove Unknown Attributes"},
        {"chkDelConfirm", "Confirm on &Delete Tag"},
        {"btnOptOK", "&OK"},
        {"btnOptNo", "Cancel"},
        {"btnOptHelp", "Help"},
        {"lblPathSelect", "Select Path:"},
        {"btnDirOK", "&OK"},
        {"lblToolbarButtons", "Customize &Toolbar Buttons"},
        {"btnToolDefault", "Load Default"},
    };
    for (const auto& [name, caption] : captions) {
        forms::Control* control = dialog.control(name);
        ASSERT_NE(control, nullptr) << name;
        std::string shown;
        // Caption belongs to the separate control classes, so each kind is tried in turn. A
        // control of some other kind leaves the text empty and fails the comparison, as every
        // expected caption has text.
        if (auto* label = dynamic_cast<forms::Label*>(control)) shown = label->Caption();
        if (auto* frame = dynamic_cast<forms::Frame*>(control)) shown = frame->Caption();
        if (auto* box = dynamic_cast<forms::CheckBox*>(control)) shown = box->Caption();
        if (auto* button = dynamic_cast<forms::CommandButton*>(control)) shown = button->Caption();
        EXPECT_EQ(shown, caption) << name;
    }
}

TEST_F(OptionsDialogTest, TabOrderAndAccessKeysFollowTheDesign) {
    OptionsDialog& dialog = OpenOptions();
    Names order;
    // The order holds labels and frames too. They are passed over here because the expected list
    // names the controls a user can work with.
    for (forms::Control* control : dialog.tabOrder()) {
        const auto kind = control->kind();
        if (kind == forms::ControlKind::Label || kind == forms::ControlKind::Frame) continue;
        if (control->Name().starts_with("btnOptExample")) continue;
        order.push_back(control->Name());
    }
    // The hidden picker controls Drive1, Dir1 and btnDirOK keep their places between the browse
    // button and the e-mail field, so they come in the right order once they are shown.
    EXPECT_EQ(order, (Names{"chkNetscape", "chkIEexp", "cmbFont", "cmbFontsize", "txtDefaultPath", "btnDirBrowse",
                            "Drive1", "Dir1", "btnDirOK", "txtEmailAddress", "txtBrowser", "btnBrowserBrowse",
                            "chkUnknownConfirm", "chkDelConfirm", "cmbOptTools", "lstAllTools", "btnLeft",
                            "btnRight", "btnToolDefault", "lstCurrentTools", "btnUp", "btnDown", "btnOptOK",
                            "btnOptNo", "btnOptHelp"}));
    // These letters belong to labels, which hand the focus on to the control they describe. A
    // label placed wrongly in the tab order would send its key to another field: F must reach
    // cmbFont, although the F is in the caption of Label5.
    const std::pair<char, forms::Control*> keys[] = {
        {'F', &dialog.cmbFont},         {'S', &dialog.cmbFontsize},     {'V', &dialog.txtDefaultPath},
        {'A', &dialog.txtEmailAddress}, {'B', &dialog.txtBrowser},      {'T', &dialog.toolbar.cmbOptTools},
    };
    for (const auto& [key, target] : keys) {
        ASSERT_TRUE(driver.press(key, forms::vbAltMask));
        EXPECT_TRUE(target->hasFocus()) << key;
    }
}

TEST_F(OptionsDialogTest, LoadListsTheScreenFontsSortedAndTheFiveSizes) {
    // The font is set before opening because Load reads it from the document. Both the name and
    // the size are in the lists here, so they are shown unchanged.
    document().FontName("Courier New");
    document().FontSize(13.5);
    OptionsDialog& dialog = OpenOptions();
    EXPECT_EQ(dialog.cmbFont.items(), (Names{"Arial", "Courier New", "DejaVu Sans", "Times New Roman"}));
    EXPECT_EQ(dialog.cmbFontsize.items(), (Names{"8.25", "9.75", "12", "13.5", "18"}));
    EXPECT_EQ(dialog.cmbFont.Text(), "Courier New");
    EXPECT_EQ(dialog.cmbFontsize.Text(), "13.5");
}

// The lists always show the font in use: the document's name without regard
// to case, else the family the box draws in its place, else the last font;
// the size itself, else the listed size nearest to the one drawn. OK applies
// what is shown.
TEST_F(OptionsDialogTest, TheListsShowTheFontInUseAndOKAppliesIt) {
    // MS Sans Serif is not among the listed fonts. Naming what is drawn in its place gives the
    // first two cases their answer, DejaVu Sans.
    fake.screen.SetFontStandIn("MS Sans Serif", "DejaVu Sans");
    // Size 11 lies 1 from 12 but 1.25 from 9.75, so 12 is shown; 7 falls below the list and gives
    // 8.25, and 30 lies above it and gives 18. Wingdings is neither listed nor given a
    // replacement, so the last font in the list is taken.
    const struct {
        const char* name;  // nothing: the font a fresh profile gives
        double size;
        const char* shownName;
        const char* shownSize;
        double appliedSize;
    } cases[] = {
        {nullptr, 0, "DejaVu Sans", "9.75", 9.75},
        {"ms sans serif", 12, "DejaVu Sans", "12", 12},
        {"courier new", 9.75, "Courier New", "9.75", 9.75},
        {"Arial", 11, "Arial", "12", 12},
        {"Arial", 7, "Arial", "8.25", 8.25},
        {"Wingdings", 30, "Times New Roman", "18", 18},
    };
    // The order matters: each OK stores the shown font in the document, so the fresh-profile case
    // can only come first. The later cases set their own font and do not depend on what the one
    // before left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "a fresh profile");
        if (c.name) {
            document().FontName(c.name);
            document().FontSize(c.size);
        }
        OptionsDialog& dialog = OpenOptions();
        EXPECT_EQ(dialog.cmbFont.Text(), c.shownName);
        EXPECT_EQ(dialog.cmbFontsize.Text(), c.shownSize);
        // OK also closes the dialog, so the next round opens it again and runs Load on the new
        // font.
        ASSERT_TRUE(driver.click(dialog.btnOptOK));
        // The document gets the name as the list spells it, so "courier new" turns into "Courier
        // New".
        EXPECT_EQ(document().Font().name, c.shownName);
        EXPECT_EQ(document().Font().size, c.appliedSize);
        const std::string written = ReadFile(profile());
        // Searching for both entries as one string checks their order and the line endings too,
        // and that the size is written with a decimal point just as the list shows it.
        EXPECT_NE(written.find("FontSize=" + std::string(c.shownSize) + "\r\nFontName=" + c.shownName + "\r\n"),
                  std::string::npos);
    }
}

TEST_F(OptionsDialogTest, LoadShowsTheSettings) {
    // A setting is a 16-bit number but a box shows 0 or 1, so anything other than zero must count
    // as on. The third case covers this with 5 and -1, both shown as 1.
    const struct {
        std::int16_t netscape, ie, confirmDelete, confirmUnknown;
        int netscapeBox, ieBox, deleteBox, unknownBox;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 0},
        {1, 0, 1, 0, 1, 0, 1, 0},
        {0, 5, 0, -1, 0, 1, 0, 1},
    };
    for (const auto& c : cases) {
        ql.Settings.NetscapeEnabled = c.netscape;
        ql.Settings.IEEnabled = c.ie;
        ql.Settings.ConfirmDelete = c.confirmDelete;
        ql.Settings.ConfirmUnknown = c.confirmUnknown;
        ql.Settings.BrowserPath = "/usr/bin/Browser";
        ql.Settings.SaveDir = "/home/ann/Site";
        ql.Settings.EmailAddress = "ann@example.org";
        OptionsDialog& dialog = OpenOptions();
        EXPECT_EQ(dialog.chkNetscape.Value(), c.netscapeBox);
        EXPECT_EQ(dialog.chkIEexp.Value(), c.ieBox);
        EXPECT_EQ(dialog.chkDelConfirm.Value(), c.deleteBox);
        EXPECT_EQ(dialog.chkUnknownConfirm.Value(), c.unknownBox);
        EXPECT_EQ(dialog.txtBrowser.Text(), "/usr/bin/Browser");
        EXPECT_EQ(dialog.txtDefaultPath.Text(), "/home/ann/Site");
        EXPECT_EQ(dialog.txtEmailAddress.Text(), "ann@example.org");
        // Leaving by Cancel closes the dialog without storing, so the next case is read afresh
        // from the settings and not from boxes set in this one.
        ASSERT_TRUE(driver.click(dialog.btnOptNo));
    }
}

TEST_F(OptionsDialogTest, OKStoresEverythingWritesTheProfileAndReturnsToMain) {
    // Differs from the save folder typed below, so the later check shows that OK stores SaveDir
    // without moving the folder the file dialogs start in.
    ql.DialogDir = "/home/ann/current";
    OptionsDialog& dialog = OpenOptions();
    ASSERT_TRUE(driver.click(dialog.chkNetscape));
    ASSERT_TRUE(driver.click(dialog.chkDelConfirm));  // on by default: now off
    // Positions count from 0 in the sorted lists: 3 is Times New Roman, and 1 in the size list is
    // 9.75.
    ASSERT_TRUE(driver.selectItem(dialog.cmbFont, 3));
    ASSERT_TRUE(driver.selectItem(dialog.cmbFontsize, 1));
    ASSERT_TRUE(driver.type(dialog.txtDefaultPath, "/home/ann/Site"));
    ASSERT_TRUE(driver.type(dialog.txtEmailAddress, "ann@example.org"));
    ASSERT_TRUE(driver.type(dialog.txtBrowser, "/usr/bin/Browser"));
    ASSERT_TRUE(driver.click(dialog.btnOptOK));

    // What was stored is read through the shared settings, because OK has unloaded the dialog by
    // now.
    const EditorSettings& settings = ql.Settings;
    EXPECT_EQ(settings.NetscapeEnabled, 1);
    EXPECT_EQ(settings.IEEnabled, 0);
    EXPECT_EQ(settings.ConfirmDelete, 0);
    // Not touched above, so this is the default, on, passing through Load and OK unchanged.
    EXPECT_EQ(settings.ConfirmUnknown, 1);
    EXPECT_EQ(settings.SaveDir, "/home/ann/Site");
    EXPECT_EQ(settings.EmailAddress, "ann@example.org");
    EXPECT_EQ(settings.BrowserPath, "/usr/bin/Browser");
    EXPECT_EQ(ql.DialogDir, "/home/ann/current");
    EXPECT_EQ(document().Font().name, "Times New Roman");
    EXPECT_EQ(document().Font().size, 9.75);
    // The whole file is compared, so the order of the keys, the CRLF endings and the absence of
    // further entries are all fixed by this test. A new setting written by OK has to be added
    // here.
    EXPECT_EQ(ReadFile(profile()),
              "[Quillet]\r\n"
              "DefaultDir=/home/ann/Site\r\n"
              "Netscape=1\r\n"
              "DelConfirm=0\r\n"
              "UnknownConfirm=1\r\n"
              "IE Explorer=0\r\n"
              "Browser=/usr/bin/Browser\r\n"
              "FontSize=9.75\r\n"
              "FontName=Times New Roman\r\n"
              "Email=ann@example.org\r\n"
              "ToolButtons=010203000607080923222811002441403738\r\n");
    // The switches were applied: Netscape's commands, but not IE's.
    EXPECT_TRUE(main().mnuEnhanced.Enabled());
    EXPECT_TRUE(main().menuItem("mnuEnhSpace").Enabled());
    EXPECT_FALSE(main().menuItem("mnuEnhMarquee").Enabled());

    EXPECT_FALSE(ql.frmOptions.isLoaded());
    EXPECT_TRUE(main().Enabled());
    EXPECT_EQ(main().MousePointer(), 0);
    EXPECT_TRUE(document().hasFocus());
}

TEST_F(OptionsDialogTest, OKWithoutChangesRewritesTheProfileButLeavesTheToolbarAlone) {
    OptionsDialog& dialog = OpenOptions();
    // A button the layout does not name, left showing: a rebuild would hide it.
    forms::Button3D& stray = *main().toolButtons.find("btnCenter");
    stray.Visible(true);
    ASSERT_TRUE(driver.click(dialog.btnOptOK));
    // OK has to notice that the toolbar lists were not edited and skip the rebuild, while still
    // writing the ToolButtons entry checked next.
    EXPECT_TRUE(stray.Visible());
    EXPECT_NE(ReadFile(profile()).find("ToolButtons=010203000607080923222811002441403738\r\n"), std::string::npos);
    // Both switches are off, so applying them must leave the menu disabled.
    EXPECT_FALSE(main().mnuEnhanced.Enabled());
}

TEST_F(OptionsDialogTest, CancelStoresNothingAndWritesNothing) {
    // Copies, taken before the dialog opens; references would follow any change and make the
    // comparisons below meaningless.
    const EditorSettings before = ql.Settings;
    const forms::Font fontBefore = document().Font();
    OptionsDialog& dialog = OpenOptions();
    ASSERT_TRUE(driver.click(dialog.chkIEexp));
    ASSERT_TRUE(driver.selectItem(dialog.cmbFont, 0));
    ASSERT_TRUE(driver.type(dialog.txtEmailAddress, "ann@example.org"));
    // Loading the default toolbar is an edit like the others: it waits in the dialog until OK, so
    // ToolCodes must be unchanged after Cancel.
    ASSERT_TRUE(driver.click(dialog.toolbar.btnToolDefault));
    ASSERT_TRUE(driver.press(forms::vbKeyEscape));

    EXPECT_FALSE(ql.frmOptions.isLoaded());
    EXPECT_EQ(ql.Settings.IEEnabled, before.IEEnabled);
    EXPECT_EQ(ql.Settings.EmailAddress, before.EmailAddress);
    EXPECT_EQ(ql.Settings.ToolCodes, before.ToolCodes);
    EXPECT_EQ(document().Font(), fontBefore);
    EXPECT_FALSE(ProfileExists());
    EXPECT_TRUE(main().Enabled());
    EXPECT_EQ(main().MousePointer(), 0);
    EXPECT_TRUE(document().hasFocus());
}

TEST_F(OptionsDialogTest, HelpOpensTopicSix) {
    OptionsDialog& dialog = OpenOptions();
    ASSERT_TRUE(driver.click(dialog.btnOptHelp));
    // Fatal on purpose, since back() on an empty list of calls would be undefined.
    ASSERT_FALSE(fake.help.Calls().empty());
    // The same number as the dialog's HelpContextID, so the button and the context help lead to
    // one topic.
    EXPECT_EQ(fake.help.Calls().back().data, 6);
    EXPECT_TRUE(dialog.Visible());
}

TEST_F(OptionsDialogTest, EntryFieldsSelectTheirWholeTextOnFocus) {
    // All three fields need text, as a selection length of 0 would also match an empty field and
    // prove nothing.
    ql.Settings.SaveDir = "/home/ann";
    ql.Settings.EmailAddress = "ann@example.org";
    ql.Settings.BrowserPath = "/usr/bin/Browser";
    OptionsDialog& dialog = OpenOptions();
    for (forms::TextBox* box : {&dialog.txtDefaultPath, &dialog.txtEmailAddress, &dialog.txtBrowser}) {
        ASSERT_TRUE(driver.focus(*box));
        EXPECT_EQ(box->SelStart(), 0) << box->Name();
        EXPECT_EQ(box->SelLength(), static_cast<long>(box->Text().size())) << box->Name();
    }
}

TEST_F(OptionsDialogTest, ThePickerTakesTheFolderItOpenedWithItsSpelling) {
    const std::string site = MakeFolder("Site");
    MakeFolder("Site/Images");
    MakeFolder("Site/Pages");
    // Load copies this into the path field, and the picker then opens on the folder named there.
    ql.Settings.SaveDir = site;
    OptionsDialog& dialog = OpenOptions();
    ASSERT_TRUE(driver.click(dialog.btnDirBrowse));
    EXPECT_EQ(dialog.Width(), 6225);
    EXPECT_TRUE(dialog.Dir1.Visible());
    EXPECT_TRUE(dialog.Drive1.Visible());
    EXPECT_TRUE(dialog.lblPathSelect.Visible());
    EXPECT_TRUE(dialog.btnDirOK.Visible());
    // Enter must confirm the folder while the picker is open, so the default moves to btnDirOK,
    // and the main OK is disabled until a folder has been taken.
    EXPECT_TRUE(dialog.btnDirOK.Default());
    EXPECT_FALSE(dialog.btnOptOK.Enabled());
    EXPECT_FALSE(dialog.btnOptOK.Default());
    EXPECT_EQ(dialog.Dir1.Path(), site);

    // Pages is opened; its parent is only highlighted afterwards.
    ASSERT_TRUE(driver.selectItem(dialog.Dir1, 1));
    // Images is at 0 and Pages at 1 in the list. Selecting alone does not move the picker; the
    // double click opens the selected folder and changes Path.
    ASSERT_TRUE(driver.doubleClick(dialog.Dir1));
    ASSERT_EQ(dialog.Dir1.Path(), site + "/Pages");
    // In a directory list -1 stands for the open folder and -2 for its parent. Highlighting the
    // parent leaves Path alone, so the button below must take Pages and not Site.
    ASSERT_TRUE(driver.selectItem(dialog.Dir1, -2));
    ASSERT_TRUE(driver.click(dialog.btnDirOK));

    EXPECT_EQ(dialog.txtDefaultPath.Text(), site + "/Pages");
    EXPECT_EQ(dialog.Width(), 5250);
    EXPECT_FALSE(dialog.Dir1.Visible());
    EXPECT_FALSE(dialog.Drive1.Visible());
    EXPECT_FALSE(dialog.lblPathSelect.Visible());
    EXPECT_FALSE(dialog.btnDirOK.Visible());
    // Closing the picker has to reverse everything that opening it did; otherwise the main OK
    // would stay disabled and the settings could not be stored.
    EXPECT_TRUE(dialog.btnOptOK.Enabled());
    EXPECT_TRUE(dialog.btnOptOK.Default());
    ASSERT_TRUE(driver.click(dialog.btnOptOK));
    // The picked folder reaches the settings with the main OK; until then it is just text in the
    // field.
    EXPECT_EQ(ql.Settings.SaveDir, site + "/Pages");
}

TEST_F(OptionsDialogTest, APickerOnAFolderThatDoesNotExistStaysWhereItIs) {
    ql.Settings.SaveDir = folder.path();
    OptionsDialog& dialog = OpenOptions();
    // This first opening puts the picker on a real folder, which gives the second one a known
    // place to stay at.
    ASSERT_TRUE(driver.click(dialog.btnDirBrowse));
    ASSERT_EQ(dialog.Dir1.Path(), folder.path());
    ASSERT_TRUE(driver.click(dialog.btnDirOK));
    ASSERT_TRUE(driver.type(dialog.txtDefaultPath, "/no/such/folder"));
    ASSERT_TRUE(driver.click(dialog.btnDirBrowse));
    // A path that cannot be opened must neither raise an error nor move the picker; it still shows
    // the last good folder.
    EXPECT_EQ(dialog.Dir1.Path(), folder.path());
}

TEST_F(OptionsDialogTest, CancelWhileThePickerIsOpenClosesTheDialog) {
    const std::string site = MakeFolder("Site");
    OptionsDialog& dialog = OpenOptions();
    ASSERT_TRUE(driver.type(dialog.txtDefaultPath, site));
    ASSERT_TRUE(driver.click(dialog.btnDirBrowse));
    ASSERT_TRUE(driver.click(dialog.btnOptHelp));
    // Opening the picker disables OK but neither Help nor Cancel, so the dialog can be left
    // without first choosing a folder.
    ASSERT_TRUE(driver.click(dialog.btnOptNo));
    EXPECT_FALSE(ql.frmOptions.isLoaded());
    // The path typed above is dropped, even though the picker had already opened on it.
    EXPECT_EQ(ql.Settings.SaveDir, "");
    EXPECT_TRUE(main().Enabled());
}

TEST_F(OptionsDialogTest, TheBrowserIsChosenInTheOpenDialogAndItsPresetsComeBack) {
    ql.DialogDir = "/home/ann/Site";
    // This file dialog is shared, with its title and filter preset for HTML files. The browse
    // button borrows it and must put both back, or the next Open would appear with the browser's
    // texts.
    forms::CommonDialog& html = ql.Common->CMDialogHTML;
    OptionsDialog& dialog = OpenOptions();
    // The answer has to be prepared before the click, as the file dialog runs and returns inside
    // it.
    fake.commonDialog.ChooseFile("/opt/Browsers/WebView");
    ASSERT_TRUE(driver.click(dialog.btnBrowserBrowse));
    // Read before the next browse, which records another request and could leave this reference
    // pointing at moved storage.
    const platform::FileDialogRequest& request = fake.commonDialog.FileRequests().back();
    EXPECT_FALSE(request.save);
    EXPECT_EQ(request.title, "Browser Executable");
    EXPECT_EQ(request.filter, "Programs (*)|*");
    EXPECT_EQ(request.initDir, "/home/ann/Site");
    EXPECT_EQ(request.fileName, "");
    EXPECT_EQ(dialog.txtBrowser.Text(), "/opt/Browsers/WebView");
    EXPECT_EQ(html.DialogTitle, "Open File");
    EXPECT_EQ(html.Filter, "HTML Files (*.html;*.htm)|*.html;*.htm|Plain Text (*.txt)|*.txt");

    // Cancelled, also once a colour button has made cancelling an error.
    html.CancelError = true;
    fake.commonDialog.CancelFile();
    // With CancelError set, cancelling arrives as an error instead of a plain return. Both ways
    // must keep the earlier choice in the field and restore the presets, so the restoring cannot
    // depend on a file having been picked.
    ASSERT_TRUE(driver.click(dialog.btnBrowserBrowse));
    EXPECT_EQ(dialog.txtBrowser.Text(), "/opt/Browsers/WebView");
    EXPECT_EQ(html.DialogTitle, "Open File");
    EXPECT_EQ(html.Filter, "HTML Files (*.html;*.htm)|*.html;*.htm|Plain Text (*.txt)|*.txt");

    ASSERT_TRUE(driver.click(dialog.btnOptOK));
    EXPECT_EQ(ql.Settings.BrowserPath, "/opt/Browsers/WebView");
}

TEST_F(OptionsDialogTest, FromTheNewDocumentDialogOKWritesItsPathAndSwitchesItsFields) {
    // Either switch enables the frameset box and the colour fields and changes the note, while the
    // watermark and the margins follow IE alone. With just Netscape on, chkFrameset goes from 2 to
    // 0 but chkWaterMark stays disabled at 2.
    const struct {
        bool netscape, ie;
        bool framesetEnabled;
        int framesetValue;
        const char* note;
        bool coloursEnabled;
        bool watermarkEnabled;
        int watermarkValue;
    } cases[] = {
        {false, false, false, 2, "These are are for Enhanced Commands - see Options screen.", false, false, 2},
        {true, false, true, 0, "Note: Leaving a field blank will give the default for that field.", true, false, 2},
        {false, true, true, 0, "Note: Leaving a field blank will give the default for that field.", true, true, 0},
        {true, true, true, 0, "Note: Leaving a field blank will give the default for that field.", true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.netscape ? "Netscape " : "") + (c.ie ? "IE" : ""));
        // The OK of the previous case stored its switches. Without this reset a box could open
        // already checked, and the click below would turn it off.
        ql.Settings.NetscapeEnabled = 0;
        ql.Settings.IEEnabled = 0;
        NewDocumentStandIn& newDocument = ShowNewDocument();
        OptionsDialog& dialog = OpenOptionsFromNewDocument(newDocument);
        EXPECT_FALSE(newDocument.Enabled());
        EXPECT_EQ(ql.ReturnTarget, "NewHTML");
        EXPECT_EQ(dialog.Width(), 5250);
        if (c.netscape) {
            ASSERT_TRUE(driver.click(dialog.chkNetscape));
        }
        if (c.ie) {
            ASSERT_TRUE(driver.click(dialog.chkIEexp));
        }
        ASSERT_TRUE(driver.type(dialog.txtDefaultPath, "/home/ann/Site"));
        ASSERT_TRUE(driver.click(dialog.btnOptOK));

        EXPECT_FALSE(ql.frmOptions.isLoaded());
        EXPECT_TRUE(newDocument.Enabled());
        EXPECT_EQ(newDocument.MousePointer(), 0);
        EXPECT_TRUE(newDocument.btnNewOK.hasFocus());
        // The new-document dialog is still open over main, so main must not be released yet.
        EXPECT_FALSE(main().Enabled());
        // Exactly one entry: the path is written once, and that write runs the field's Change.
        EXPECT_EQ(newDocument.pathChanges, Names{"/home/ann/Site"});
        // The image field is enabled whatever the switches say, and takes the document's
        // background colour in place of its disabled look. Its button is enabled here because a
        // path was given.
        EXPECT_TRUE(newDocument.txtNewBGImage.Enabled());
        EXPECT_EQ(newDocument.txtNewBGImage.BackColor(), document().BackColor());
        EXPECT_TRUE(newDocument.btnNewBGImage.Enabled());
        EXPECT_EQ(newDocument.chkFrameset.Enabled(), c.framesetEnabled);
        EXPECT_EQ(newDocument.chkFrameset.Value(), c.framesetValue);
        EXPECT_EQ(newDocument.lblNewNote.Caption(), c.note);
        for (const char* name : {"txtNewBG", "lblNewBg", "btnNewBg", "txtNewText", "lblNewText", "btnNewText",
                                 "txtNewUnfollow", "lblNewUnfollow", "btnNewUnfollow", "txtNewClick", "lblNewClick",
                                 "btnNewClick", "txtNewFollow", "lblNewFollow", "btnNewFollow"}) {
            EXPECT_EQ(newDocument.control(name)->Enabled(), c.coloursEnabled) << name;
        }
        EXPECT_EQ(newDocument.chkWaterMark.Enabled(), c.watermarkEnabled);
        EXPECT_EQ(newDocument.chkWaterMark.Value(), c.watermarkValue);
        for (const char* name : {"txtLeftMargin", "lblLeftMargin", "txtTopMargin", "lblTopMargin"}) {
            EXPECT_EQ(newDocument.control(name)->Enabled(), c.watermarkEnabled) << name;
        }
        // Gives the next case a new form, so that its recordings are empty and its controls are
        // back in their starting states.
        newDocumentSlot.unload();
    }
}

TEST_F(OptionsDialogTest, AFramesetBoxThatChangesRunsItsClick) {
    NewDocumentStandIn& newDocument = ShowNewDocument();
    OptionsDialog& dialog = OpenOptionsFromNewDocument(newDocument);
    ASSERT_TRUE(driver.click(dialog.chkNetscape));
    ASSERT_TRUE(driver.click(dialog.btnOptOK));
    // One click with value 0: the handler runs after the box has changed from 2, and it runs
    // although the change came from code and not from the user.
    EXPECT_EQ(newDocument.framesetClicks, std::vector<int>{0});
}

TEST_F(OptionsDialogTest, AnEmptyPathLeavesTheBackgroundImageButtonAsItWas) {
    NewDocumentStandIn& newDocument = ShowNewDocument();
    OptionsDialog& dialog = OpenOptionsFromNewDocument(newDocument);
    // The outcome depends on an empty path, so that is made certain first.
    ASSERT_EQ(dialog.txtDefaultPath.Text(), "");
    ASSERT_TRUE(driver.click(dialog.btnOptOK));
    // Just the button depends on the path. The text field next to it is enabled all the same, as
    // in the table above.
    EXPECT_FALSE(newDocument.btnNewBGImage.Enabled());
    EXPECT_TRUE(newDocument.txtNewBGImage.Enabled());
}

TEST_F(OptionsDialogTest, CancelReturnsToTheNewDocumentDialogUntouched) {
    NewDocumentStandIn& newDocument = ShowNewDocument();
    OptionsDialog& dialog = OpenOptionsFromNewDocument(newDocument);
    ASSERT_TRUE(driver.type(dialog.txtDefaultPath, "/home/ann/Site"));
    ASSERT_TRUE(driver.click(dialog.chkIEexp));
    ASSERT_TRUE(driver.click(dialog.btnOptNo));
    EXPECT_FALSE(ql.frmOptions.isLoaded());
    EXPECT_TRUE(newDocument.Enabled());
    EXPECT_EQ(newDocument.MousePointer(), 0);
    EXPECT_TRUE(newDocument.btnNewOK.hasFocus());
    // No Change at all was recorded, which rules out even writing the old path back.
    EXPECT_TRUE(newDocument.pathChanges.empty());
    EXPECT_EQ(newDocument.chkWaterMark.Value(), 2);
    EXPECT_EQ(ql.Settings.IEEnabled, 0);
    // The hourglass its Load put on main stays until the new-document dialog goes.
    EXPECT_EQ(main().MousePointer(), 11);
    EXPECT_FALSE(main().Enabled());
}

TEST_F(OptionsDialogTest, CancelLeavesTheFocusAloneWhenTheNewDocumentOKIsDisabled) {
    NewDocumentStandIn& newDocument = ShowNewDocument();
    // A disabled control cannot take the focus, so the way back has to check the button before
    // moving there. The form itself must still be enabled again.
    newDocument.btnNewOK.Enabled(false);
    OptionsDialog& dialog = OpenOptionsFromNewDocument(newDocument);
    ASSERT_TRUE(driver.click(dialog.btnOptNo));
    EXPECT_TRUE(newDocument.Enabled());
    EXPECT_FALSE(newDocument.btnNewOK.hasFocus());
}

// The same return, into the real new-document dialog opened by File > New.
TEST_F(OptionsDialogTest, TheRealNewDocumentDialogTakesThePathAndTheSwitches) {
    ASSERT_TRUE(driver.pickMenu(main(), "mnuFileNew"));
    NewDocumentDialog* newDocument = ql.NewHTML.loaded();
    ASSERT_NE(newDocument, nullptr);
    // Makes sure the box starts disabled, so that finding it enabled below is the work of the
    // Options dialog.
    ASSERT_FALSE(newDocument->chkFrameset.Enabled());
    ASSERT_TRUE(driver.click(newDocument->btnOptions));
    OptionsDialog& dialog = options();
    // IE alone is enough to reach every group of fields checked below, because the watermark and
    // margins need it and the colours accept either switch.
    ASSERT_TRUE(driver.click(dialog.chkIEexp));
    // A path must be given for the image button checked at the end, which an empty one would leave
    // disabled.
    ASSERT_TRUE(driver.type(dialog.txtDefaultPath, folder.path()));
    ASSERT_TRUE(driver.click(dialog.btnOptOK));

    EXPECT_FALSE(ql.frmOptions.isLoaded());
    EXPECT_TRUE(newDocument->Enabled());
    EXPECT_EQ(newDocument->txtNewPath.Text(), folder.path());
    EXPECT_TRUE(newDocument->chkFrameset.Enabled());
    EXPECT_EQ(newDocument->chkFrameset.Value(), 0);
    EXPECT_EQ(newDocument->lblNewNote.Caption(), "Note: Leaving a field blank will give the default for that field.");
    EXPECT_TRUE(newDocument->txtNewBG.Enabled());
    EXPECT_TRUE(newDocument->chkWaterMark.Enabled());
    EXPECT_TRUE(newDocument->txtTopMargin.Enabled());
    EXPECT_TRUE(newDocument->btnNewBGImage.Enabled());
}

}  // namespace
}  // namespace quillet::testing
