#include "platform/qt/message_box.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <vector>

#include "platform/qt/common_dialog.h"

namespace qtbackend {

namespace {

struct ButtonSet {
    std::vector<int> answers;  // in the order shown; the first is the default
    int escapeAnswer;          // 0: Esc does nothing
};

ButtonSet ButtonsOf(int style) {
    using namespace platform;
    switch (style & 0x0F) {
    case vbOKCancel: return {{vbOK, vbCancel}, vbCancel};
    case vbAbortRetryIgnore: return {{vbAbort, vbRetry, vbIgnore}, 0};
    case vbYesNoCancel: return {{vbYes, vbNo, vbCancel}, vbCancel};
    case vbYesNo: return {{vbYes, vbNo}, 0};
    case vbRetryCancel: return {{vbRetry, vbCancel}, vbCancel};
    default: return {{vbOK}, vbOK};
    }
}

QMessageBox::StandardButton StandardButtonOf(int answer) {
    using namespace platform;
    switch (answer) {
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    case vbNo: return QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon IconOf(int style) {
    using namespace platform;
    switch (style & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// QMessageBox would pick an escape button of its own (No for Yes/No); a box
// without one must ignore Esc and the close button altogether.
class MessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool escapes = true;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!escapes && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        if (!escapes) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

// A message can quote a name from outside (a file list, a document): a name of
// megabytes would keep the box laying out its label for minutes. A line longer
// than a screen shows its start and its end around an ellipsis.
constexpr qsizetype kLongestLineShown = 300;

QString ElidedLine(const QString& line) {
    if (line.size() <= kLongestLineShown) return line;
    qsizetype head = kLongestLineShown / 2;
    qsizetype tail = line.size() - kLongestLineShown / 2;
    if (line.at(head - 1).isHighSurrogate()) --head;
    if (line.at(tail).isLowSurrogate()) ++tail;
    return line.left(head) + QChar(0x2026) + line.mid(tail);
}

QString LineBreaks(std::string_view text) {
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = shown.split(QLatin1Char('\n'));
    for (QString& line : lines) line = ElidedLine(line);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

int DesktopMessageBox::MsgBox(std::string_view text, int style, std::string_view title) {
    const ServiceDialogScope scope;
    MessageBox box(scope.owner());
    box.setIcon(IconOf(style));
    box.setWindowTitle(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    box.setText(LineBreaks(text));
    box.setTextFormat(Qt::PlainText);

    const ButtonSet set = ButtonsOf(style);
    std::vector<std::pair<QAbstractButton*, int>> buttons;
    for (int answer : set.answers) buttons.emplace_back(box.addButton(StandardButtonOf(answer)), answer);
    box.setDefaultButton(static_cast<QPushButton*>(buttons.front().first));
    box.escapes = set.escapeAnswer != 0;
    for (const auto& [button, answer] : buttons)
        if (answer == set.escapeAnswer) box.setEscapeButton(button);

    box.exec();
    for (const auto& [button, answer] : buttons)
        if (box.clickedButton() == button) return answer;
    return set.escapeAnswer != 0 ? set.escapeAnswer : set.answers.front();
}

}  // namespace qtbackend
