// The help engine's window: one topic of the help file beside the program,
// a search over its topics, and a plain message when file or topic is missing.
#pragma once

#include <QWidget>
#include <memory>

#include "platform/qt/help_file.h"
#include "platform/services/services.h"

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace qtbackend {

class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    HelpWindow();

    // Each call reads the file afresh, so an edited help file shows at once.
    void ShowTopic(const std::string& helpFile, long context);
    void ShowSearch(const std::string& helpFile, const std::string& key);

    // What the window shows now, for tests and the search list.
    QString ShownTitle() const;
    QString ShownText() const;
    QStringList ListedTopics() const;
    QLineEdit* SearchBox() const { return search_; }

private:
    bool Load(const std::string& helpFile);
    void ShowMessage(const QString& text);
    void Show(const HelpTopic& topic);
    void FillList(const QString& key);
    void Present();

    std::optional<HelpFile> file_;
    std::string path_;
    QLineEdit* search_;
    QListWidget* list_;
    QTextBrowser* text_;
    QString shownTitle_;
};

class DesktopHelp final : public platform::HelpService {
public:
    DesktopHelp();
    ~DesktopHelp() override;
    bool WinHelp(const std::string& helpFile, int command, long data, const std::string& key) override;
    // The window, once a call has opened it; nullptr before.
    HelpWindow* Window() const { return window_.get(); }

private:
    std::unique_ptr<HelpWindow> window_;
};

}  // namespace qtbackend
