// Drive and folder lists, the shortened folder label, and the screen-wide objects.
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "tests/platform/forms_fixture.h"

namespace forms_test {
namespace {

namespace fs = std::filesystem;

class FolderChooser final : public forms::Form {
public:
    FolderChooser(forms::Application& app, const std::string& start)
        : forms::Form(app, "DefaultDir", {.caption = "Default Directories", .clientWidth = 305, .clientHeight = 168}),
          DirectoryListBox1(*this, "DirectoryListBox1", {.path = start, .left = 8, .top = 32, .width = 185,
                                                          .height = 97}) {
        // Linking fills the label at once: a chooser opened on "/" has that caption before its
        // path is ever changed.
        DirectoryListBox1.setFolderLabel(&Label1);
        DirectoryListBox1.Change = [this] { calls("Change " + DirectoryListBox1.Path()); };
        DriveComboBox1.linkFolderList(&DirectoryListBox1);
    }
    forms::Label Label1{*this, "Label1", {.left = 8, .top = 8, .width = 185, .height = 16}};
    forms::DirListBox DirectoryListBox1;
    forms::DriveListBox DriveComboBox1{*this, "DriveComboBox1"};
    forms::CommandButton BitBtn1{*this, "BitBtn1", {.buttonKind = forms::ButtonKind::OK}};
    Calls calls;
};

class FolderTest : public FormsTest {
protected:
    FolderTest() {
        // The process number in the name keeps test processes that run at the same time out of
        // each other's folders.
        root = fs::temp_directory_path() / ("forms_folders_" + std::to_string(::getpid()));
        // A former run with the same process number may have left files here, and these would
        // spoil the item counts.
        fs::remove_all(root);
        fs::create_directories(root / "site" / "images");
        // The capital in "Beta" matters: in plain byte order it would come before "alpha", so the
        // two names reveal whether sorting ignores case.
        fs::create_directories(root / "Beta");
        fs::create_directories(root / "alpha");
        fs::create_directories(root / ".hidden");
        std::ofstream(root / "file.txt") << "x";
        // A fixed six units for each character makes label widths easy to reckon: a width of 72
        // holds 12 characters.
        app.textWidth = [](std::string_view text, const forms::Font&) { return static_cast<int>(text.size()) * 6; };
    }
    ~FolderTest() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(FolderTest, TheListHoldsTheAncestorsAndTheSubfolders) {
    FolderChooser chooser(app, root.string());
    forms::DirListBox& list = chooser.DirectoryListBox1;
    EXPECT_EQ(list.Path(), root.string());
    EXPECT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.List(0), (root / "alpha").string()) << "sorted without regard to case; no files, no dot-folders";
    EXPECT_EQ(list.List(1), (root / "Beta").string());
    EXPECT_EQ(list.List(2), (root / "site").string());
    // Negative indexes climb from the open folder: -1 is the folder itself, -2 its parent, and
    // -ancestorCount() the root. For /a/b that makes -1 /a/b, -2 /a and -3 the root, with a count
    // of 3.
    EXPECT_EQ(list.List(-1), root.string());
    EXPECT_EQ(list.List(-2), root.parent_path().string());
    EXPECT_EQ(list.List(-list.ancestorCount()), "/");
    EXPECT_EQ(list.List(3), std::nullopt);
    EXPECT_EQ(list.ListIndex(), -1);
}

TEST_F(FolderTest, OpeningAFolderByDoubleClickOrEnterRaisesChange) {
    FolderChooser chooser(app, root.string());
    chooser.Show();
    forms::DirListBox& list = chooser.DirectoryListBox1;
    ASSERT_TRUE(driver.doubleClickItem(list, 2));
    EXPECT_EQ(list.Path(), (root / "site").string());
    // Selecting only moves the highlight to "images", the one subfolder of "site". The log at the
    // end has no line for it, since Change comes from opening a folder.
    ASSERT_TRUE(driver.selectItem(list, 0));
    driver.press(forms::vbKeyReturn);  // the list takes Enter before the default button
    EXPECT_EQ(list.Path(), (root / "site" / "images").string());
    // The form has an OK button, and it staying open shows that Enter did not reach that button.
    EXPECT_TRUE(chooser.Visible());
    EXPECT_EQ(chooser.calls.log, (std::vector<std::string>{"Change " + (root / "site").string(),
                                                           "Change " + (root / "site" / "images").string()}));
}

// The list is 97 pixels high (in the twips of this program): six rows of 16
// pixels show, and a page moves five.
TEST_F(FolderTest, TheListAnswersTheCaretAndPageKeysAcrossAncestorsAndSubfolders) {
    // With these the rows are alpha 0, Beta 1, site 2 and x1 to x5 at 3 to 7. Page Down goes from
    // 0 to 5, which is x3, then stops at 7 instead of 10. Page Up goes back to 2, which is site.
    for (const char* name : {"x1", "x2", "x3", "x4", "x5"}) fs::create_directories(root / name);
    FolderChooser chooser(app, root.string());
    chooser.Show();
    forms::DirListBox& list = chooser.DirectoryListBox1;
    // This program measures in twips, 15 to a pixel, so the height is converted to keep 97 pixels.
    list.Height(97 * 15);
    ASSERT_TRUE(list.SetFocus());
    ASSERT_TRUE(driver.selectItem(list, 0));
    const struct {
        int key;
        std::string highlighted;
    } steps[] = {
        {forms::vbKeyPageDown, (root / "x3").string()},
        {forms::vbKeyPageDown, (root / "x5").string()},  // the last row stops it
        {forms::vbKeyPageUp, (root / "site").string()},
        {forms::vbKeyUp, (root / "Beta").string()},
        {forms::vbKeyHome, "/"},
        {forms::vbKeyUp, "/"},
        {forms::vbKeyEnd, (root / "x5").string()},
        {forms::vbKeyDown, (root / "x5").string()},
    };
    for (const auto& step : steps) {
        driver.press(step.key);
        // After Home the index is negative, and List accepts it just the same, so one check serves
        // ancestors and subfolders.
        EXPECT_EQ(list.List(list.ListIndex()), step.highlighted) << "after key " << step.key;
    }
    EXPECT_EQ(list.Path(), root.string()) << "moving the highlight opens nothing";
}

TEST_F(FolderTest, SettingPathFailsForAPathThatIsNoFolder) {
    FolderChooser chooser(app, root.string());
    forms::DirListBox& list = chooser.DirectoryListBox1;
    EXPECT_FALSE(list.Path((root / "file.txt").string()));
    EXPECT_FALSE(list.Path((root / "missing").string()));
    // The path is brought to its plain form before it is compared: "site/.." with a slash at the
    // end is the root folder already open.
    EXPECT_TRUE(list.Path((root / "site" / "..").string() + "/"));
    EXPECT_EQ(list.Path(), root.string());
    EXPECT_TRUE(chooser.calls.log.empty()) << "the same folder raises no Change";
}

TEST_F(FolderTest, TheFolderLabelShowsThePathShortenedToItsWidth) {
    FolderChooser chooser(app, "/");
    forms::Label& label = chooser.Label1;
    EXPECT_EQ(label.Caption(), "/");
    label.Width(6 * 200);
    chooser.DirectoryListBox1.Path((root / "site" / "images").string());
    EXPECT_EQ(label.Caption(), (root / "site" / "images").string());
    // Twelve characters fit. "/.../site" has nine, while keeping the test folder's long name as
    // well would go beyond twelve.
    label.Width(6 * 12);
    chooser.DirectoryListBox1.Path((root / "site").string());
    EXPECT_EQ(label.Caption(), "/.../site") << "the label's own width decides";
}

TEST(ShortenPathTest, FoldersAfterTheFirstGiveWayToDotsFromTheLeft) {
    struct Case {
        std::string path;
        std::size_t width;
        std::string shown;
    };
    // The full path has 27 characters. At 23 "annabel" gives way, and "/home/.../projects/site"
    // fits exactly. At 16 "projects" goes too, at 10 the first folder, and at 5 only the last name
    // is left. The last case shows that a lone folder is returned whole even when it doesn't fit.
    const Case cases[] = {
        {"/home/annabel/projects/site", 27, "/home/annabel/projects/site"},
        {"/home/annabel/projects/site", 23, "/home/.../projects/site"},
        {"/home/annabel/projects/site", 16, "/home/.../site"},
        {"/home/annabel/projects/site", 10, "/.../site"},
        {"/home/annabel/projects/site", 5, "site"},
        {"/home", 2, "/home"},
    };
    for (const Case& c : cases) {
        // The caller decides what fits. Counting characters here keeps the cases free of fonts and
        // pixels.
        auto fits = [&](const std::string& text) { return text.size() <= c.width; };
        EXPECT_EQ(forms::shortenPath(c.path, fits), c.shown) << c.path << " in " << c.width;
    }
}

TEST_F(FormsTest, TheDriveListHoldsTheOneDrive) {
    FolderChooser chooser(app, "/");
    forms::DriveListBox& drives = chooser.DriveComboBox1;
    EXPECT_EQ(drives.Drive(), "/");
    EXPECT_EQ(drives.ListCount(), 1);
    EXPECT_EQ(drives.List(0), "/");
    // A path on the drive is accepted as a choice of that drive, so Drive() still gives "/" and
    // not "/tmp".
    EXPECT_TRUE(drives.Drive("/tmp"));
    EXPECT_FALSE(drives.Drive("c:"));
    EXPECT_EQ(drives.Drive(), "/");
}

TEST_F(FormsTest, ScreenPointerIsOneScreenWideValueAndTheClipboardConvertsLineEnds) {
    app.Screen().MousePointer(platform::vbHourglass);
    app.Screen().MousePointer(platform::vbHourglass);
    // Setting the hourglass twice and the default once ends at the default. Nested code that wants
    // the former pointer back must save it itself.
    app.Screen().MousePointer(platform::vbDefault);
    EXPECT_EQ(app.Screen().MousePointer(), 0) << "one value, not a stack";
    EXPECT_EQ(app.Screen().Width(), 1024 * 15);
    fake.screen.SetFonts({"Arial", "courier"});
    EXPECT_EQ(app.Screen().FontCount(), 2);
    EXPECT_EQ(app.Screen().Fonts(1), "courier");
    // Font indexes start at 0, so with two fonts 2 is past the end and gives no value.
    EXPECT_EQ(app.Screen().Fonts(2), std::nullopt);

    app.Clipboard().SetText("a\r\nb");
    EXPECT_EQ(fake.clipboard.GetText(), "a\nb");
    // The text mixes both line ends on purpose: the lone line feed gains a carriage return, and
    // the pair already present is not doubled.
    fake.clipboard.SetText("c\nd\r\ne");
    EXPECT_EQ(app.Clipboard().GetText(), "c\r\nd\r\ne");
    EXPECT_EQ(app.App().Title(), "Quillet");
    EXPECT_EQ(app.App().HelpFile(), "/nonexistent/headless-app/Quillet.hlp");
}

}  // namespace
}  // namespace forms_test
