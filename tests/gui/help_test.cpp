// The help engine: its file format and its window, which never blocks the
// program that asks for a topic.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>
#include <fstream>

#include "gui_environment.h"
#include "platform/qt/help_file.h"
#include "platform/qt/help_window.h"

namespace {

// Mixes the cases the parser must bear: a comment line before the first topic, CR LF and bare LF
// endings, blank lines around a body, spaces on both sides of a title, and a bracket that holds no
// number.
constexpr const char* kHelpText =
    "# Quillet help, made for the tests\r\n"
    "[1] Contents\r\n"
    "\r\n"
    "Welcome to the editor.\r\n"
    "See Saving a file.\r\n"
    "\r\n"
    "[2] Saving a file\r\n"
    "Choose Save from the File menu.\r\n"
    "[x] is no topic line\r\n"
    "[851]   Inserting a tag  \n"
    "Tags go around the selection.\n";

// Bodies come out with plain LF between lines and without the blank lines at their ends. The line
// starting with [x] stays in topic 2's body, so three topics are found and not four.
TEST(HelpFile, TopicsByContextNumberWithTheirText) {
    const qtbackend::HelpFile file = qtbackend::HelpFile::Parse(kHelpText);
    ASSERT_EQ(file.Topics().size(), 3u);
    const struct {
        long context;
        const char* title;
        const char* body;
    } cases[] = {
        {1, "Contents", "Welcome to the editor.\nSee Saving a file."},
        {2, "Saving a file", "Choose Save from the File menu.\n[x] is no topic line"},
        {851, "Inserting a tag", "Tags go around the selection."},
    };
    for (const auto& c : cases) {
        const qtbackend::HelpTopic* topic = file.Find(c.context);
        ASSERT_NE(topic, nullptr) << c.context;
        EXPECT_EQ(topic->title, c.title);
        EXPECT_EQ(topic->body, c.body);
    }
    // A number between existing topics finds nothing; there is no nearest match.
    EXPECT_EQ(file.Find(3), nullptr);
}

TEST(HelpFile, SearchFindsTitlesFirstThenTextWithoutCase) {
    const qtbackend::HelpFile file = qtbackend::HelpFile::Parse(kHelpText);
    const auto titles = [&](std::string_view key) {
        std::vector<std::string> found;
        for (const qtbackend::HelpTopic* topic : file.Search(key)) found.push_back(topic->title);
        return found;
    };
    // Contents stands first in the file but has the word just in its text, so it follows the topic
    // with the word in its title.
    EXPECT_EQ(titles("SAVING"), (std::vector<std::string>{"Saving a file", "Contents"}));
    // The word is in this topic's title and in its text, and the topic is still listed once.
    EXPECT_EQ(titles("tag"), (std::vector<std::string>{"Inserting a tag"}));
    // An empty key matches all topics, in file order.
    EXPECT_EQ(titles(""), (std::vector<std::string>{"Contents", "Saving a file", "Inserting a tag"}));
    EXPECT_TRUE(titles("nothing like it").empty());
}

class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = folder.filePath(QStringLiteral("Quillet.hlp")).toStdString();
        // Binary mode keeps the mixed line endings as written. The stream is a temporary, so the
        // file is closed before the help engine opens it.
        std::ofstream(path, std::ios::binary) << kHelpText;
    }
    QTemporaryDir folder;
    std::string path;
    qtbackend::DesktopHelp help;
};

// The checks after the call show that it returned with the window still open, which a modal help
// window would not allow.
TEST_F(HelpWindowTest, ContextOpensItsTopicAndReturnsAtOnce) {
    EXPECT_TRUE(help.WinHelp(path, platform::HELP_CONTEXT, 2, {}));
    ASSERT_NE(help.Window(), nullptr);
    EXPECT_TRUE(help.Window()->isVisible());
    EXPECT_FALSE(help.Window()->isModal());
    EXPECT_EQ(help.Window()->ShownTitle(), QStringLiteral("Saving a file"));
    EXPECT_TRUE(help.Window()->ShownText().contains(QStringLiteral("Choose Save from the File menu.")));

    // Quitting hides the window but keeps the object, which the next line still uses.
    EXPECT_TRUE(help.WinHelp(path, platform::HELP_QUIT, 0, {}));
    EXPECT_FALSE(help.Window()->isVisible());
}

// The call reports success even when the topic or the file is missing; the user learns of it from
// the text in the window.
TEST_F(HelpWindowTest, MissingTopicOrFileIsSaidPlainly) {
    EXPECT_TRUE(help.WinHelp(path, platform::HELP_CONTEXT, 99, {}));
    EXPECT_EQ(help.Window()->ShownText(),
              QString::fromStdString("The help file \"" + path + "\" has no topic for context number 99."));

    const std::string missing = folder.filePath(QStringLiteral("Missing.hlp")).toStdString();
    EXPECT_TRUE(help.WinHelp(missing, platform::HELP_CONTEXT, 1, {}));
    EXPECT_TRUE(help.Window()->isVisible());
    EXPECT_EQ(help.Window()->ShownText(),
              QString::fromStdString("The help file \"" + missing + "\" cannot be found or read."));
    // The topics listed for the earlier, readable file must not remain.
    EXPECT_TRUE(help.Window()->ListedTopics().isEmpty());
}

TEST_F(HelpWindowTest, SearchListsTopicsAndNarrowsAsTheUserTypes) {
    EXPECT_TRUE(help.WinHelp(path, platform::HELP_PARTIALKEY, 0, ""));
    EXPECT_EQ(help.Window()->ListedTopics(), QStringList({"Contents", "Saving a file", "Inserting a tag"}));
    // No events are processed before the next check, so the list has to be narrowed by the time
    // setText returns.
    help.Window()->SearchBox()->setText(QStringLiteral("tag"));
    EXPECT_EQ(help.Window()->ListedTopics(), QStringList({"Inserting a tag"}));
}

}  // namespace
