// The desktop services on the offscreen platform: the dialogs they show, what
// they answer, and the system facts they report.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QTimer>
#include <QColorDialog>
#include <QCursor>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <fstream>

#include "gui_environment.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/common_dialog.h"
#include "platform/qt/message_box.h"
#include "platform/qt/program_start.h"
#include "platform/qt/screen.h"
#include "platform/services/clipboard.h"

namespace {

using guitest::Key;
using guitest::WhenModal;

// ---- message boxes --------------------------------------------------------

struct MessageBoxCase {
    // In these rows the low part, 0 to 5, goes with the button set, and the 16, 32, 48 or 64 added
    // to it goes with the icon: 3 + 32 asks with Yes, No and Cancel beside the question icon.
    int style;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    // What MsgBox returns once the default button is pressed; the test presses it with Space.
    int enterAnswer;
    int escapeAnswer;  // 0: Esc leaves the box open
};

// Esc has an answer in the rows that offer Cancel, which give 2, and in those whose only button is
// OK, which give 1. The sets with several buttons and no Cancel, Abort/Retry/Ignore and Yes/No,
// hold 0.
const MessageBoxCase kMessageBoxCases[] = {
    {0, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, 1, 1},
    {1 + 64, QMessageBox::Information, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, 1, 2},
    {2 + 16, QMessageBox::Critical, QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore,
     QMessageBox::Abort, 3, 0},
    {3 + 32, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, 6,
     2},
    {4 + 32, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, 6, 0},
    {5 + 48, QMessageBox::Warning, QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry, 4, 2},
    {48, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, 1, 1},
};

// The name is five million letters long, yet the text shown must stay under 400 characters. The
// closing "z" marks the true end of the name, so finding "az does not exist." shows that the tail
// was kept and not just some stretch of the middle. The ellipsis character U+2026 stands where the
// rest was cut.
TEST(DesktopMessageBox, AHugeLineShowsItsStartAndEndAndTheOtherLinesWhole) {
    const std::string name = "/tmp/" + std::string(5'000'000, 'a') + "z";
    QString shown;
    // The handler has to be in place before MsgBox is called, because that call returns only when
    // the box has been answered. The text is copied out here, as the box is gone by the time the
    // checks below run.
    WhenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        shown = box->text();
        Key(box->defaultButton(), Qt::Key_Space);
    });
    qtbackend::DesktopMessageBox().MsgBox(name + " does not exist.\r\nSecond line", 48, "Setup");
    EXPECT_LT(shown.size(), 400);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("/tmp/aaa")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("az does not exist.\nSecond line")));
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
}

TEST(DesktopMessageBox, StylesGiveIconButtonsDefaultAndEscapeRule) {
    for (const MessageBoxCase& c : kMessageBoxCases) {
        SCOPED_TRACE(c.style);
        // Each style is shown twice, once answered with Esc and once with the default button, so
        // that both answer columns of the table are checked.
        for (bool useEscape : {true, false}) {
            bool stayedOpen = false;
            WhenModal([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->icon(), c.icon);
                EXPECT_EQ(box->standardButtons(), c.buttons);
                ASSERT_NE(box->defaultButton(), nullptr);
                EXPECT_EQ(box->standardButton(box->defaultButton()), c.defaultButton);
                EXPECT_EQ(box->windowTitle(), QStringLiteral("Quillet"));
                // The message is passed with "\r\n" between its lines, while the box must hold a
                // bare "\n".
                EXPECT_EQ(box->text(), QStringLiteral("First line\nSecond line"));
                if (useEscape) {
                    Key(box, Qt::Key_Escape);
                    // The key's effects are worked off first, so that the visibility read next is
                    // the settled one.
                    QApplication::processEvents();
                    stayedOpen = box->isVisible();
                    // A close request from the window manager follows the same rule.
                    if (stayedOpen) {
                        box->close();
                        EXPECT_TRUE(box->isVisible());
                    }
                }
                // Reached with the box open either in the pass without Esc or when Esc was
                // refused. Pressing the default button then ends the box, without which MsgBox
                // would not return.
                if (box->isVisible()) Key(box->defaultButton(), Qt::Key_Space);
            });
            const int answer = qtbackend::DesktopMessageBox().MsgBox("First line\r\nSecond line", c.style, "Quillet");
            if (!useEscape)
                EXPECT_EQ(answer, c.enterAnswer);
            else if (c.escapeAnswer != 0)
                EXPECT_EQ(answer, c.escapeAnswer);
            else {
                // Esc was refused here and the handler fell back on the default button, so the
                // answer is that button's: for 4 + 32 the box stays open on Esc and then gives 6.
                EXPECT_TRUE(stayedOpen);
                EXPECT_EQ(answer, c.enterAnswer);
            }
        }
    }
}

// ---- file dialogs ---------------------------------------------------------

TEST(NameFilters, DescriptionPatternPairsBecomeQtFilters) {
    // The filter alternates descriptions and patterns, split at "|". A bracketed pattern at the
    // end of a description gives way to the real pattern list, so "(*.htm)" becomes "(*.htm
    // *.html)", but other bracketed words such as "(old)" stay. Semicolons, with or without a
    // space after them, turn into single spaces, and a description with no pattern gets "(*)".
    const struct {
        const char* filter;
        QStringList expected;
    } cases[] = {
        {"HTML Files (*.htm)|*.htm;*.html|All Files|*.*", {"HTML Files (*.htm *.html)", "All Files (*.*)"}},
        {"HTML Files (*.html;*.htm)|*.html;*.htm", {"HTML Files (*.html *.htm)"}},
        {"Notes (old)|*.txt", {"Notes (old) (*.txt)"}},
        {"Pictures|*.gif;*.jpg; *.png", {"Pictures (*.gif *.jpg *.png)"}},
        {"Programs|*.exe", {"Programs (*.exe)"}},
        {"Programs (*)|*", {"Programs (*)"}},
        {"Text", {"Text (*)"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(qtbackend::NameFilters(c.filter), c.expected) << c.filter;
}

// Gives each dialog test a folder with three known files. "Page.HTM" is in capitals on purpose: it
// shows up under "*.htm" only if patterns are matched without regard to case.
class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        for (const char* name : {"Page.HTM", "index.html", "notes.txt"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    std::string Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)).toStdString(); }

    // Reads the file names the dialog shows after filtering. Qt's file system model fills itself
    // in the background and reports through events, so the rows are not there when the dialog
    // opens. The loop pumps events for up to three seconds until a first row appears. A dialog
    // without the list view, found by the object name Qt gives it, yields an empty list.
    static QStringList ListedNames(QFileDialog* dialog) {
        auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
        QStringList names;
        if (view == nullptr) return names;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 3000) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            const QModelIndex root = view->rootIndex();
            if (view->model()->rowCount(root) >= 1) break;
        }
        // The first row may arrive before the others, so a short pause and one more round of
        // events let the rest come in.
        QThread::msleep(50);
        QApplication::processEvents();
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row)
            names << view->model()->index(row, 0, root).data().toString();
        // QString sorting goes by character code, capitals first, so expected lists must put
        // "Page.HTM" before "index.html".
        names.sort();
        return names;
    }

    // Sets the name field directly, without key events. It returns void because ASSERT_NE can only
    // be used in a function that does.
    static void TypeName(QFileDialog* dialog, const QString& name) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setText(name);
    }

    // GoogleTest builds a new fixture for each test, so files made in one test do not appear in
    // another's folder, and the folder is deleted with the fixture.
    QTemporaryDir folder;
    qtbackend::DesktopCommonDialog service;
};

TEST_F(FileDialogTest, OpenShowsTitleFilterAndFolderAndMatchesPatternsWithoutCase) {
    platform::FileDialogRequest request;
    request.title = "Open HTML File";
    request.filter = "HTML Files|*.htm;*.html|Text Files|*.txt";
    // Filter entries count from 1, so this selects the HTML pair and 2 would select the text
    // files.
    request.filterIndex = 1;
    request.initDir = folder.path().toStdString();
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Open HTML File"));
        EXPECT_EQ(dialog->nameFilters(), QStringList({"HTML Files (*.htm *.html)", "Text Files (*.txt)"}));
        EXPECT_EQ(dialog->selectedNameFilter(), QStringLiteral("HTML Files (*.htm *.html)"));
        // Both sides are made canonical, so that a temporary folder reached through a symbolic
        // link still compares equal.
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
        EXPECT_EQ(ListedNames(dialog), QStringList({"Page.HTM", "index.html"}));
        // A name that does not exist yet, in an existing folder, is taken.
        TypeName(dialog, QStringLiteral("new page.htm"));
        // QFileDialog declares accept() protected while it is public in QDialog. The cast makes
        // the call possible, and being virtual it still runs the file dialog's own checks.
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(service.ShowFile(request), Path("new page.htm"));
}

TEST_F(FileDialogTest, SecondFilterIndexSelectsItsEntryAndCancelGivesNothing) {
    platform::FileDialogRequest request;
    request.filter = "HTML Files|*.htm;*.html|Text Files|*.txt";
    request.filterIndex = 2;
    request.initDir = folder.path().toStdString();
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // The request sets no title and is not for saving, and the dialog then calls itself
        // "Open".
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Open"));
        EXPECT_EQ(dialog->selectedNameFilter(), QStringLiteral("Text Files (*.txt)"));
        EXPECT_EQ(ListedNames(dialog), QStringList({"notes.txt"}));
        dialog->reject();
    });
    EXPECT_EQ(service.ShowFile(request), std::nullopt);
}

TEST_F(FileDialogTest, PathMustExistKeepsTheDialogOpenForAMissingFolder) {
    platform::FileDialogRequest request;
    request.save = true;
    request.filter = "HTML Files|*.htm";
    request.initDir = folder.path().toStdString();
    request.flags = platform::cdlOFNPathMustExist;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        TypeName(dialog, folder.filePath(QStringLiteral("missing/page.htm")));
        // Set up before accept() below, since it is that call which brings up the warning about
        // the missing folder.
        WhenModal([dialog](QWidget* warning) {
            EXPECT_NE(warning, dialog);
            EXPECT_TRUE(qobject_cast<QMessageBox*>(warning) != nullptr);
            qobject_cast<QMessageBox*>(warning)->accept();
            // The second attempt is put off to a later turn of the event loop, after this handler
            // has returned, so that the warning can finish closing first. Naming the dialog as
            // context drops the timer should the dialog be destroyed before it fires.
            QTimer::singleShot(0, dialog, [dialog] {
                EXPECT_TRUE(dialog->isVisible());
                // A bare name is taken relative to the folder the dialog shows, which gives the
                // path expected at the end.
                TypeName(dialog, QStringLiteral("kept.htm"));
                static_cast<QDialog*>(dialog)->accept();
            });
        });
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(service.ShowFile(request), Path("kept.htm"));
}

TEST_F(FileDialogTest, SaveAsksBeforeReplacingOnlyWithTheOverwriteFlag) {
    // One pass without flags and one with the overwrite prompt, both for "notes.txt", which SetUp
    // has already created.
    for (int flags : {0, int{platform::cdlOFNOverwritePrompt}}) {
        SCOPED_TRACE(flags);
        platform::FileDialogRequest request;
        request.save = true;
        request.title = "Save As";
        request.initDir = folder.path().toStdString();
        request.fileName = "notes.txt";
        request.flags = flags;
        bool asked = false;
        WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
            // A second handler is set up only where a question is due; in the other pass no
            // further modal window is expected for it to answer.
            if (flags != 0) {
                WhenModal([&](QWidget* question) {
                    asked = qobject_cast<QMessageBox*>(question) != nullptr;
                    auto* box = qobject_cast<QMessageBox*>(question);
                    if (box) box->button(QMessageBox::Yes)->click();
                });
            }
            static_cast<QDialog*>(dialog)->accept();
        });
        EXPECT_EQ(service.ShowFile(request), Path("notes.txt"));
        EXPECT_EQ(asked, flags != 0);
    }
}

// Qt reads quotes in a typed name as a list of names ("a" "b"), and would
// give `q` for `it's "q".htm`. A dialog for one file takes the name whole:
// to open, to save under, and with the question before replacing a file.
TEST_F(FileDialogTest, ANameWithDoubleQuotesIsOneName) {
    // The plain "q" is a decoy. If the quotes were read as list marks, the typed name would
    // resolve to this existing file and the wrong path would come back.
    for (const char* name : {"q", "it's \"q\".htm"}) {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct {
        const char* typed;
        bool save;
        int flags;
        const char* chosen;
        // True for just one row, where the name already exists and the overwrite flag is set. The
        // new name has nothing to replace, and the last row saves over a file without the flag.
        bool asked;
    } cases[] = {
        {"it's \"q\".htm", false, 0, "it's \"q\".htm", false},
        {"\"q\"", false, 0, "\"q\"", false},
        {"new \"quoted\" page.htm", true, int{platform::cdlOFNOverwritePrompt}, "new \"quoted\" page.htm", false},
        {"it's \"q\".htm", true, int{platform::cdlOFNOverwritePrompt}, "it's \"q\".htm", true},
        {"it's \"q\".htm", true, 0, "it's \"q\".htm", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.save ? " saved" : " opened"));
        platform::FileDialogRequest request;
        request.save = c.save;
        request.flags = c.flags | platform::cdlOFNPathMustExist;
        request.initDir = folder.path().toStdString();
        bool asked = false;
        WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            // Typed, as the user types: into the focused name field.
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            // A widget has the focus only while its window is the active one, so the dialog is
            // activated before the name field is focused.
            QApplication::setActiveWindow(dialog);
            edit->setFocus();
            ASSERT_TRUE(edit->hasFocus());
            edit->setText(QString::fromUtf8(c.typed));
            if (c.asked) {
                WhenModal([&](QWidget* question) {
                    auto* box = qobject_cast<QMessageBox*>(question);
                    asked = box != nullptr;
                    if (box) box->button(QMessageBox::Yes)->click();
                });
            }
            static_cast<QDialog*>(dialog)->accept();
        });
        EXPECT_EQ(service.ShowFile(request), Path(c.chosen));
        EXPECT_EQ(asked, c.asked);
        // Lets events left over from this dialog be delivered before the next case opens its own.
        QApplication::processEvents();
    }
}

TEST(DesktopColorDialog, StartsFromTheColourReferenceAndAnswersOne) {
    qtbackend::DesktopCommonDialog service;
    WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->testOption(QColorDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog->currentColor(), QColor(0x10, 0x20, 0xF0));
        dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
        static_cast<QDialog*>(dialog)->accept();
    });
    // Red is in the lowest byte and blue in the highest: 0xF02010 opens the dialog at red 0x10,
    // green 0x20, blue 0xF0, and the chosen 0x12, 0x34, 0x56 comes back as 0x563412.
    EXPECT_EQ(service.ShowColor(0xF02010, 0), 0x563412u);

    WhenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    // Cancelling must be told apart from choosing black, whose colour value is 0, hence an empty
    // optional and not a number.
    EXPECT_EQ(service.ShowColor(0, 0), std::nullopt);
}

// ---- clipboard, screen, program start ---------------------------------------

TEST(DesktopClipboard, HoldsTheTextAndTheDocumentsBytesBesideIt) {
    qtbackend::DesktopClipboard clipboard;
    // The length is given because the bytes contain a NUL, at which a plain C string would end.
    // The lone 0xE9 is also not valid UTF-8, so these bytes could not survive as text.
    const std::string bytes("caf\xE9\r\n\0lone\n", 12);
    clipboard.Set("caf\xC3\xA9\nline", bytes);
    EXPECT_EQ(clipboard.GetText(), "caf\xC3\xA9\nline");
    EXPECT_EQ(clipboard.GetBytes(), bytes);
    EXPECT_TRUE(clipboard.HasText());
    EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QString::fromUtf8("caf\xC3\xA9\nline"));

    QGuiApplication::clipboard()->setText(QStringLiteral("theirs"), QClipboard::Clipboard);  // another program's copy
    EXPECT_EQ(clipboard.GetText(), "theirs");
    // The bytes belong to the text they were set with. Once another copy replaces that text they
    // must no longer be offered, or a paste would bring back the old document text.
    EXPECT_EQ(clipboard.GetBytes(), std::nullopt);
    EXPECT_TRUE(clipboard.HasText());

    clipboard.Set("x", "x");
    clipboard.Clear();
    EXPECT_EQ(clipboard.GetText(), "");
    EXPECT_EQ(clipboard.GetBytes(), std::nullopt);
    EXPECT_FALSE(clipboard.HasText());
}

TEST(DesktopClipboard, ALatin1CopyComesBackAsItsBytesAndReadsAsWindows1252Elsewhere) {
    qtbackend::DesktopClipboard clipboard;
    // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so it shows
    // which of the two is used for the text that others read. That text also has a bare "\n",
    // while the document gets its "\r\n" back.
    const std::string page = "caf\xE9 cr\xE8me \x80\r\n";
    platform::ClipboardPutText(clipboard, page);
    EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QString::fromUtf8("café crème €\n"));
    EXPECT_EQ(platform::ClipboardGetDocumentText(clipboard), page);
}

TEST(DesktopScreen, SizeInTwipsAtTheLogicalResolution) {
    qtbackend::DesktopScreen screen;
    const QRect pixels = QGuiApplication::primaryScreen()->geometry();
    // An inch has 1440 twips, so at 96 dots per inch a pixel is 15 of them and a width of 800
    // pixels gives 12000. The factor below holds at this resolution only, so the test stops here
    // at any other.
    ASSERT_EQ(screen.LogicalDpi(), 96);
    EXPECT_EQ(screen.WidthTwips(), pixels.width() * 15);
    EXPECT_EQ(screen.HeightTwips(), pixels.height() * 15);
}

// Qt keeps override cursors on a stack, where two sets would need two restores. Setting the
// pointer twice and then resetting it once must leave no override cursor behind.
TEST(DesktopScreen, OnePointerValueNotAStack) {
    qtbackend::DesktopScreen screen;
    screen.SetMousePointer(11);
    screen.SetMousePointer(11);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(screen.GetMousePointer(), 11);
    screen.SetMousePointer(0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(screen.GetMousePointer(), 0);
}

TEST(DesktopScreen, FontFamiliesEachOnceWithoutFoundrySortedWithoutCase) {
    const std::vector<std::string> fonts = qtbackend::DesktopScreen().Fonts();
    ASSERT_FALSE(fonts.empty());
    EXPECT_NE(std::find(fonts.begin(), fonts.end(), "DejaVu Sans"), fonts.end());
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        // Qt adds the foundry in square brackets to a family name that several foundries supply.
        EXPECT_EQ(fonts[i].find('['), std::string::npos) << fonts[i];
        if (i == 0) continue;
        const QString before = QString::fromStdString(fonts[i - 1]), here = QString::fromStdString(fonts[i]);
        // Strictly less, so neighbours that are equal or differ only in case fail too; this checks
        // the order and the absence of duplicates in one go.
        EXPECT_LT(QString::compare(before, here, Qt::CaseInsensitive), 0) << fonts[i - 1] << " / " << fonts[i];
    }
}

// The family drawn is one of the listed families, so that the Options dialog
// can select it; sizes are drawn in whole pixels.
TEST(DesktopScreen, AFontIsShownByItsStandInInWholePixels) {
    qtbackend::DesktopScreen screen;
    // At 96 dots per inch a pixel is 0.75 points. 10 points are 13.33 pixels, drawn as 13 and so
    // 9.75 points; 11 points are 14.67 pixels, drawn as 15 and so 11.25. 12 and 13.5 points are
    // exactly 16 and 18 pixels and stay as they are.
    const struct {
        const char* name;
        double size;
        const char* family;
        double shownSize;
    } cases[] = {
        {"MS Sans Serif", 10, "Liberation Sans Narrow", 9.75},
        {"Times New Roman", 12, "Liberation Serif", 12},
        {"DejaVu Sans", 13.5, "DejaVu Sans", 13.5},
        {"DejaVu Sans", 11, "DejaVu Sans", 11.25},
    };
    const std::vector<std::string> fonts = screen.Fonts();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::ShownFont shown = screen.FontShown(c.name, c.size);
        EXPECT_EQ(shown.family, c.family);
        EXPECT_DOUBLE_EQ(shown.sizePoints, c.shownSize);
        EXPECT_NE(std::find(fonts.begin(), fonts.end(), shown.family), fonts.end());
    }
}

TEST(DesktopProgramStart, OneArgumentWithoutAShell) {
    QTemporaryDir folder;
    // A shell would split this name at the space, the semicolon and the ampersand, run the command
    // in it and strip the quotes. Passed as a single argument, it names one file.
    const QString marker = folder.filePath(QStringLiteral("a b;$(echo no) & 'c'"));
    std::string error;
    ASSERT_TRUE(qtbackend::DesktopProgramStart().Start("/usr/bin/touch", marker.toStdString(), error)) << error;
    // The started program runs on its own, so its file may appear only after Start has returned;
    // the wait is limited to three seconds.
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(marker) && clock.elapsed() < 3000) QThread::msleep(10);
    EXPECT_TRUE(QFileInfo::exists(marker));
    // A split argument could leave several files, so the count is checked as well as the name.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

TEST(DesktopProgramStart, FailureIsKnownAtOnceWithTheReason) {
    QTemporaryDir folder;
    const QString plainFile = folder.filePath(QStringLiteral("page.htm"));
    // A file written this way has no execute permission, which is what makes starting it fail. The
    // temporary stream closes at the end of the statement, so the file is complete before Start
    // tries it.
    std::ofstream(plainFile.toStdString()) << "<P>";
    const struct {
        std::string program;
        const char* reason;
    } cases[] = {
        {"/no/such/browser", "No such file or directory"},
        {plainFile.toStdString(), "Permission denied"},
        {"", "No program to start"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(qtbackend::DesktopProgramStart().Start(c.program, std::string("x.htm"), error)) << c.program;
        // The reason is looked for inside the message, which leaves room for other words around
        // it.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
