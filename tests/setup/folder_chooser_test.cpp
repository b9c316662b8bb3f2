// The folder chooser's MakeDir and the text prompt's OK rule.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "setup_fixture.h"

namespace {

using namespace setup_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives two dialogs nested in each other: a click in the installer's window opens the folder
// chooser, and a click in the chooser opens the text prompt. The handler for a dialog has to be
// registered before the click that opens it, and it runs while that dialog is up; the two helpers
// keep this order for their level. Checks on a dialog's controls therefore sit inside its handler,
// while checks on the window, the messages and the disk can follow afterwards.
class FolderChooser : public SetupWindowTest {
protected:
    // Opens the chooser from the window and runs `inside` while it is up; the
    // chooser is then cancelled unless `inside` closed it.
    void WithChooser(const std::function<void(setup::TDefaultDir&)>& inside) {
        driver->answerModal([&](forms::Form& form) {
            // The cast is unchecked and relies on the next dialog to open being the chooser.
            auto& chooser = static_cast<setup::TDefaultDir&>(form);
            inside(chooser);
            if (!chooser.modalDone()) driver->click(chooser.BitBtn2);
        });
        driver->click(Window().OriwenDirBtn);
    }
    // MakeDir, answering the prompt by typing `name` and pressing OK.
    void MakeDir(setup::TDefaultDir& chooser, const std::string& name) {
        driver->answerModal([&](forms::Form& form) {
            auto& prompt = static_cast<setup::TGetStringForm&>(form);
            promptCaption = prompt.Caption();
            driver->type(name);
            driver->click(prompt.BitBtn1);
        });
        driver->click(chooser.BitBtn3);
    }
    // Holds the caption of the latest prompt, so that a test can compare it after the prompt has
    // closed.
    std::string promptCaption;
};

TEST_F(FolderChooser, MakeDirCreatesNestedFoldersAndOpensTheInnermost) {
    Start();
    WithChooser([&](setup::TDefaultDir& chooser) {
        // Read before MakeDir, because opening the new folder changes what the chooser shows.
        const std::string shown = chooser.Label1.Caption();
        MakeDir(chooser, "new/nested/deep");
        EXPECT_EQ(promptCaption, shown);
        EXPECT_EQ(chooser.DirectoryListBox1.Path(), scratch / "new/nested/deep");
        EXPECT_TRUE(chooser.Visible());
        driver->click(chooser.BitBtn1);
    });
    // The list box gives its path without a closing slash, and the window's label adds one: "deep"
    // becomes "deep/".
    EXPECT_EQ(Window().OriwenDirLabel.Caption(), scratch / "new/nested/deep/");
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(FolderChooser, AnExistingNameCreatesNothingAndOpensIt) {
    std::filesystem::create_directories(scratch / "Existing/inner");
    Start();
    WithChooser([&](setup::TDefaultDir& chooser) {
        MakeDir(chooser, "Existing");
        EXPECT_EQ(chooser.DirectoryListBox1.Path(), scratch / "Existing");
    });
    EXPECT_THAT(Entries(scratch / "Existing"), ElementsAre("inner"));
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(FolderChooser, AtTheRootNoSecondSlashIsPutBeforeTheName) {
    Start();
    WithChooser([&](setup::TDefaultDir& chooser) {
        // The root is the one path that already ends in a slash; joining with another would give
        // "//proc".
        chooser.DirectoryListBox1.Path("/");
        // "/proc" exists at the root of every system this runs on: nothing is made.
        MakeDir(chooser, "proc");
        EXPECT_EQ(chooser.DirectoryListBox1.Path(), "/proc");
    });
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(FolderChooser, AFolderThatCannotBeMadeIsAnUnexpectedError) {
    WriteFile(scratch / "plain.txt", "a file, not a folder");
    Start();
    WithChooser([&](setup::TDefaultDir& chooser) {
        // Three different obstacles follow: the name is taken by a file, a parent is a file, and
        // the folder is not writable. Each gives one message, and the chooser stays open for the
        // next try.
        MakeDir(chooser, "plain.txt");
        EXPECT_EQ(chooser.DirectoryListBox1.Path() + "/", scratch.Path());
        MakeDir(chooser, "plain.txt/sub");
        EXPECT_EQ(chooser.DirectoryListBox1.Path() + "/", scratch.Path());
        chooser.DirectoryListBox1.Path(UnwritableFolder(scratch));
        MakeDir(chooser, "new");
        EXPECT_TRUE(chooser.Visible());
    });
    EXPECT_THAT(Messages(), ElementsAre("Error|16|Unexpected error.", "Error|16|Unexpected error.",
                                        "Error|16|Unexpected error."));
}

TEST_F(FolderChooser, AFolderMadeStaysWhenTheChooserIsCancelled) {
    Start();
    WithChooser([&](setup::TDefaultDir& chooser) {
        MakeDir(chooser, "kept");
        // The chooser is closed here, so WithChooser finds it done and does not click Cancel
        // again.
        driver->click(chooser.BitBtn2);
    });
    EXPECT_TRUE(std::filesystem::is_directory(scratch / "kept"));
    EXPECT_EQ(Window().OriwenDirLabel.Caption(), dist);
}

TEST_F(FolderChooser, CancellingThePromptMakesNothing) {
    Start();
    WithChooser([&](setup::TDefaultDir& chooser) {
        // The prompt is answered by hand because the MakeDir helper presses OK. Text is typed
        // first, so that it is Cancel and not an empty name that keeps the folder from being made.
        driver->answerModal([&](forms::Form& form) {
            driver->type("never");
            driver->click(static_cast<setup::TGetStringForm&>(form).BitBtn2);
        });
        driver->click(chooser.BitBtn3);
        EXPECT_EQ(chooser.DirectoryListBox1.Path() + "/", scratch.Path());
    });
    EXPECT_FALSE(Exists(scratch / "never"));
}

TEST_F(FolderChooser, ThePromptsOkIsEnabledExactlyWhileThereIsText) {
    Start();
    WithChooser([&](setup::TDefaultDir& chooser) {
        driver->answerModal([&](forms::Form& form) {
            auto& prompt = static_cast<setup::TGetStringForm&>(form);
            // MakeDir types without picking a control first, so it depends on this initial focus.
            EXPECT_EQ(app->focusedControl(), &prompt.Edit1);
            EXPECT_FALSE(prompt.ControlBox());
            EXPECT_FALSE(prompt.BitBtn1.Enabled());
            driver->press(forms::vbKeyReturn);  // nothing while OK is disabled
            EXPECT_FALSE(prompt.modalDone());
            driver->type("a");
            EXPECT_TRUE(prompt.BitBtn1.Enabled());
            // Deleting the only character must disable OK again; it is not enough to enable it at
            // the first key.
            driver->press(forms::vbKeyBack);
            EXPECT_EQ(prompt.Edit1.Text(), "");
            EXPECT_FALSE(prompt.BitBtn1.Enabled());
            driver->type("made");
            driver->press(forms::vbKeyReturn);
            EXPECT_TRUE(prompt.modalDone());
        });
        driver->click(chooser.BitBtn3);
    });
    EXPECT_TRUE(std::filesystem::is_directory(scratch / "made"));
}

TEST_F(FolderChooser, ALongCurrentFolderGivesThePromptTheShortenedCaption) {
    const std::string deep = scratch / "a rather long folder name/another long folder name/and the last one";
    std::filesystem::create_directories(deep);
    Start();
    WithChooser([&](setup::TDefaultDir& chooser) {
        chooser.DirectoryListBox1.Path(deep);
        // Makes sure that the caption really is shortened; otherwise the comparison at the end
        // would show no more than it does for a short path.
        EXPECT_NE(chooser.Label1.Caption(), deep);
        EXPECT_NE(chooser.Label1.Caption().find("..."), std::string::npos);
        const std::string shown = chooser.Label1.Caption();
        MakeDir(chooser, "x");
        EXPECT_EQ(promptCaption, shown);
    });
}

}  // namespace
