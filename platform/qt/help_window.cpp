/*
 * Shows help topics in one window that is made on the first request and reused afterwards. A
 * request enters through WinHelp, which picks a topic or a search by command; either way the file
 * is read anew, the topic list refilled, the text pane set and the window put in front. The parsed
 * file is the shared state: list rows carry only context numbers, which are looked up in it when a
 * row is picked. A file that cannot be read still brings the window up, with a message in place of
 * a topic.
 */
#include "platform/qt/help_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/qt/form_window.h"

namespace qtbackend {

namespace {
QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// The help engine is asked on behalf of the program's main window: the help
// window belongs to the window at the root of the active one's owners, which
// outlives every dialog it is asked from.
FormWindow* HelpOwner() {
    // If dialog C is owned by B and B by main window A, the loop climbs from C to A. Without an
    // active form the result is null, and Present then shows help as a window of its own.
    FormWindow* owner = ActiveFormWindow();
    while (owner != nullptr && owner->Owner() != nullptr) owner = owner->Owner();
    return owner;
}
}  // namespace

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window) {
    setWindowTitle(QStringLiteral("Help"));
    resize(640, 440);

    auto* searchLabel = new QLabel(QStringLiteral("&Search for:"));
    search_ = new QLineEdit;
    search_->setObjectName(QStringLiteral("helpSearch"));
    searchLabel->setBuddy(search_);
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("helpTopics"));
    text_ = new QTextBrowser;
    text_->setObjectName(QStringLiteral("helpText"));

    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(searchLabel);
    leftLayout->addWidget(search_);
    leftLayout->addWidget(list_);
    auto* splitter = new QSplitter;
    splitter->addWidget(left);
    splitter->addWidget(text_);
    // Index 1 is the text pane, so it takes the extra width when the window grows.
    splitter->setStretchFactor(1, 3);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);

    connect(search_, &QLineEdit::textChanged, this, [this](const QString& key) { FillList(key); });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 means that no row is current, as when Load clears the list after a failed read.
        if (row < 0 || !file_) return;
        const long context = list_->item(row)->data(Qt::UserRole).toLongLong();
        if (const HelpTopic* topic = file_->Find(context)) Show(*topic);
    });
}

bool HelpWindow::Load(const std::string& helpFile) {
    path_ = helpFile;
    // This replaces the earlier topics, so pointers from a previous Find or Search are invalid
    // from here on.
    file_ = HelpFile::Read(helpFile);
    if (!file_) {
        list_->clear();
        ShowMessage(QStringLiteral("The help file \"%1\" cannot be found or read.").arg(FromUtf8(helpFile)));
        return false;
    }
    return true;
}

void HelpWindow::ShowTopic(const std::string& helpFile, long context) {
    if (Load(helpFile)) {
        // Clearing the box would otherwise fill the list through textChanged; it is filled once,
        // below, and the empty key lists all topics.
        search_->blockSignals(true);
        search_->clear();
        search_->blockSignals(false);
        FillList(QString());
        if (const HelpTopic* topic = file_->Find(context))
            Show(*topic);
        else
            ShowMessage(QStringLiteral("The help file \"%1\" has no topic for context number %2.")
                            .arg(FromUtf8(helpFile))
                            .arg(context));
    }
    Present();
}

void HelpWindow::ShowSearch(const std::string& helpFile, const std::string& key) {
    if (Load(helpFile)) {
        search_->setText(FromUtf8(key));
        // setText emits nothing when the key is the same as before, yet the file has just been
        // reloaded, so the list is filled here in any case.
        FillList(search_->text());
        ShowMessage(QStringLiteral("Type a word to search for, then pick a topic from the list."));
    }
    Present();
    search_->setFocus();
}

void HelpWindow::ShowMessage(const QString& text) {
    // An empty shown title marks a message rather than a topic.
    shownTitle_.clear();
    text_->setPlainText(text);
}

void HelpWindow::Show(const HelpTopic& topic) {
    shownTitle_ = FromUtf8(topic.title);
    // Set as plain text, so markup characters in a topic appear literally.
    text_->setPlainText(FromUtf8(topic.title) + QStringLiteral("\n\n") + FromUtf8(topic.body));
    setWindowTitle(QStringLiteral("Help - %1").arg(shownTitle_));
}

void HelpWindow::FillList(const QString& key) {
    // With signals off, clearing and refilling cannot select a row and replace the text on show.
    list_->blockSignals(true);
    list_->clear();
    if (file_) {
        for (const HelpTopic* topic : file_->Search(key.toStdString())) {
            // Passing the list as parent appends the item and gives the list ownership.
            auto* item = new QListWidgetItem(FromUtf8(topic->title), list_);
            item->setData(Qt::UserRole, static_cast<qlonglong>(topic->context));
        }
    }
    list_->blockSignals(false);
}

void HelpWindow::Present() {
    FormWindow* owner = HelpOwner();
    // Forces the native window into being, since windowHandle() may be null before that.
    if (owner != nullptr) owner->winId();
    QWindow* ownerHandle = owner != nullptr ? owner->windowHandle() : nullptr;
    if (windowHandle() == nullptr || windowHandle()->transientParent() != ownerHandle) {
        // The window manager reads the owner when the window is mapped.
        hide();
        setWindowFlags((owner != nullptr ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        // Changing the flags can discard the native window, so it is created again before its
        // owner is set.
        winId();
        windowHandle()->setTransientParent(ownerHandle);
    }
    show();
    raise();
    activateWindow();
}

QString HelpWindow::ShownTitle() const { return shownTitle_; }
QString HelpWindow::ShownText() const { return text_->toPlainText(); }

QStringList HelpWindow::ListedTopics() const {
    QStringList titles;
    for (int row = 0; row < list_->count(); ++row) titles << list_->item(row)->text();
    return titles;
}

DesktopHelp::DesktopHelp() = default;
DesktopHelp::~DesktopHelp() = default;

bool DesktopHelp::WinHelp(const std::string& helpFile, int command, long data, const std::string& key) {
    if (QApplication::instance() == nullptr) return false;
    switch (command) {
    case platform::HELP_QUIT:
        // The window is only hidden, so a later request reuses it; quitting succeeds even if help
        // was never opened.
        if (window_) window_->hide();
        return true;
    case platform::HELP_PARTIALKEY:
        if (!window_) window_ = std::make_unique<HelpWindow>();
        window_->ShowSearch(helpFile, key);
        return true;
    case platform::HELP_CONTEXT:
        if (!window_) window_ = std::make_unique<HelpWindow>();
        window_->ShowTopic(helpFile, data);
        return true;
    default:
        return false;
    }
}

}  // namespace qtbackend
