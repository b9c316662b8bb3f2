/*
 * Runs the open, save and colour dialogs as modal Qt dialogs and turns their results into UTF-8
 * paths and packed colour numbers. ShowFile maps the request onto a FileDialog, whose accept makes
 * the checks that can keep it open. Each Show method makes its ServiceDialogScope before its
 * dialog: the scope finds the owner first and, being destroyed last, returns the activation once
 * the dialog is gone.
 */
#include "platform/qt/common_dialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

#include "platform/qt/form_window.h"

namespace qtbackend {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Qt's dialog takes any typed name in AnyFile mode; the flag's rule that the
// folder must exist is checked here before the dialog may close.
//
// Qt reads double quotes in the typed name as the marks of a list of names
// ("a" "b"), which a dialog for one file never takes: `it's "q".htm` would
// open q. Such a name is taken here as one name, quotes and all, and goes
// through the checks Qt makes for one typed name.
class FileDialog final : public QFileDialog {
public:
    FileDialog(QWidget* owner, bool pathMustExist) : QFileDialog(owner), pathMustExist_(pathMustExist) {}

    // The chosen file once the dialog is accepted.
    QString chosen() const {
        if (!quotedChoice_.isEmpty()) return quotedChoice_;
        const QStringList files = selectedFiles();
        return files.isEmpty() ? QString() : files.first();
    }

    void accept() override {
        quotedChoice_.clear();
        const QString typed = TypedName();
        const bool quoted = typed.contains(QLatin1Char('"'));
        // A relative name is joined to the folder on show: typing a"b.htm in /docs gives
        // /docs/a"b.htm. A full path stays as it is.
        const QStringList files = quoted ? QStringList{QDir(directory()).absoluteFilePath(typed)} : selectedFiles();
        if (pathMustExist_ && !files.isEmpty()) {
            const QFileInfo chosen(files.first());
            // Only the folder has to exist: /docs/new.htm passes when /docs is there. Returning
            // without accepting leaves the dialog open with the name still in it.
            if (!chosen.isDir() && !QFileInfo(chosen.absolutePath()).isDir()) {
                QMessageBox::warning(this, windowTitle(),
                                     QStringLiteral("%1\nThe path does not exist.\nCheck the path and try again.")
                                         .arg(QDir::toNativeSeparators(chosen.absoluteFilePath())));
                return;
            }
        }
        if (!quoted) {
            QFileDialog::accept();
            return;
        }
        const QFileInfo chosen(files.first());
        // A folder is entered, not chosen, so the dialog stays open.
        if (chosen.isDir()) {
            setDirectory(chosen.absoluteFilePath());
            return;
        }
        if (acceptMode() == AcceptSave && chosen.exists() && !testOption(DontConfirmOverwrite) &&
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(chosen.fileName()),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
        quotedChoice_ = chosen.absoluteFilePath();
        // Skips QFileDialog::accept, which would read the quotes as a list again.
        QDialog::accept();
    }

private:
    // Qt's own dialog gives its name field this object name. A native dialog has no such child;
    // the name then reads as empty and accept takes the unquoted way.
    QString TypedName() const {
        const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        return edit != nullptr ? edit->text() : QString();
    }

    bool pathMustExist_;
    QString quotedChoice_;
};

}  // namespace

ServiceDialogScope::ServiceDialogScope() {
    owner_ = QApplication::activeModalWidget();
    // The first hit wins; with none, owner_ stays null and the dialog has no parent.
    if (owner_ == nullptr) owner_ = ActiveFormWindow();
    if (owner_ == nullptr) owner_ = QApplication::activeWindow();
}

ServiceDialogScope::~ServiceDialogScope() {
    if (FormWindow* window = ActiveFormWindow()) {
        window->raise();
        window->activateWindow();
    }
}

QStringList NameFilters(std::string_view filter) {
    QStringList entries;
    const QStringList parts = FromUtf8(filter).split(QLatin1Char('|'));
    // Parts go in pairs, description then patterns; a last description without a partner gets an
    // empty pattern.
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        // A description that lists its patterns itself gets them once, in
        // the form Qt reads.
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        // "HTML (*.htm)" is cut to "HTML", while "Text (plain)" has no star inside its brackets
        // and stays whole.
        if (description.endsWith(QLatin1Char(')')) && open >= 0 && description.indexOf(QLatin1Char('*'), open) > open)
            description = description.left(open).trimmed();
        QString patterns = i + 1 < parts.size() ? parts[i + 1] : QString();
        // An empty filter or a trailing pair of bars leaves an empty pair, which is dropped.
        if (description.isEmpty() && patterns.isEmpty()) continue;
        QStringList list = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : list) pattern = pattern.trimmed();
        list.removeAll(QString());
        if (list.isEmpty()) list << QStringLiteral("*");
        entries << QStringLiteral("%1 (%2)").arg(description, list.join(QLatin1Char(' ')));
    }
    return entries;
}

std::optional<std::string> DesktopCommonDialog::ShowFile(const platform::FileDialogRequest& request) {
    const ServiceDialogScope scope;
    FileDialog dialog(scope.owner(), (request.flags & platform::cdlOFNPathMustExist) != 0);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, (request.flags & platform::cdlOFNOverwritePrompt) == 0);
    dialog.setWindowTitle(request.title.empty() ? (request.save ? QStringLiteral("Save As") : QStringLiteral("Open"))
                                                : FromUtf8(request.title));

    const QStringList filters = NameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex counts from 1; a value outside the list selects the first filter.
        const int index = request.filterIndex >= 1 && request.filterIndex <= filters.size() ? request.filterIndex : 1;
        dialog.selectNameFilter(filters[index - 1]);
    }
    if (!request.initDir.empty() && QFileInfo(FromUtf8(request.initDir)).isDir())
        dialog.setDirectory(FromUtf8(request.initDir));
    // Comes after the folder is set, so that a name with a full path brings its own folder along.
    if (!request.fileName.empty()) dialog.selectFile(FromUtf8(request.fileName));

    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QString chosen = dialog.chosen();
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.toStdString();
}

std::optional<std::uint32_t> DesktopCommonDialog::ShowColor(std::uint32_t initial, int /*flags*/) {
    const ServiceDialogScope scope;
    QColorDialog dialog(scope.owner());
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // Red is the lowest byte: 0x0080FF is red 255, green 128, blue 0.
    dialog.setCurrentColor(QColor(static_cast<int>(initial & 0xFF), static_cast<int>((initial >> 8) & 0xFF),
                                  static_cast<int>((initial >> 16) & 0xFF)));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QColor colour = dialog.selectedColor();
    return static_cast<std::uint32_t>(colour.red()) | (static_cast<std::uint32_t>(colour.green()) << 8) |
           (static_cast<std::uint32_t>(colour.blue()) << 16);
}

}  // namespace qtbackend
