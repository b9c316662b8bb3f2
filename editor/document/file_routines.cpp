#include "editor/document/file_routines.h"

#include "editor/window/common_window.h"
#include "editor/document/document_file.h"
#include "editor/window/main_window.h"
#include "editor/document/undo.h"

namespace quillet {
namespace {

constexpr const char* kTitle = "Quillet";
constexpr int kQuestionStyle = platform::vbYesNoCancel | platform::vbQuestion;
constexpr int kFailureStyle = platform::vbExclamation;

constexpr const char* kNewQuestion = "Do you want to save the current file before creating a new one?";
constexpr const char* kOpenQuestion = "Do you want to save the current file before opening another one?";
constexpr const char* kViewQuestion = "Do you want to save before viewing?";
constexpr const char* kSaveFailed = "There was a problem saving the file:";
constexpr const char* kOpenFailed = "There was an error opening the file ";
constexpr const char* kNoBrowser = "Path to HTML Browser not set";
constexpr const char* kBrowserFailed = "An error occured loading the specified browser.";
constexpr const char* kBrowserHint = "Check the path in the Options screen";

void Hourglass(Quillet& ql) { ql.app.Screen().MousePointer(platform::vbHourglass); }
void NormalPointer(Quillet& ql) { ql.app.Screen().MousePointer(platform::vbDefault); }

}  // namespace

std::string PlainCaption() { return "Quillet"; }
std::string FileCaption(std::string_view path) { return "Quillet - " + std::string(path); }
std::string NotSavedYetCaption(std::string_view dialogDir) {
    return "Quillet - " + std::string(dialogDir) + " - Not Saved Yet";
}

bool AskToSave(Quillet& ql, std::string_view question, bool loop) {
    MainWindow& main = *ql.main;
    while (ql.FileSaved == 0) {
        const int answer = ql.app.MsgBox(question, kQuestionStyle, kTitle);
        if (answer == platform::vbCancel) {
            main.Document.SetFocus();
            return false;
        }
        if (answer != platform::vbYes) return true;
        if (main.mnuFileSave.Enabled()) {
            SaveDocument(ql);
        } else {
            SaveDocumentAs(ql);
        }
        if (!loop) return true;
    }
    return true;
}

void NewDocument(Quillet& ql) {
    if (!AskToSave(ql, kNewQuestion, true)) return;
    // The new-document dialog makes the document, its caption and DialogDir.
    // Without that window `main` stays usable rather than waiting disabled.
    if (!ql.hasWindow("NewHTML")) return;
    ql.main->Enabled(false);
    ql.window("NewHTML")->Show();
}

void OpenDocument(Quillet& ql) {
    MainWindow& main = *ql.main;
    forms::TextBox& box = main.Document;
    if (!AskToSave(ql, kOpenQuestion, true)) return;

    forms::CommonDialog& dialog = ql.Common->CMDialogHTML;
    dialog.FileName.clear();
    dialog.InitDir = ql.Settings.SaveDir;
    // A cancelled dialog leaves the name empty, whether or not it reports the
    // cancel as an error.
    dialog.ShowOpen();
    const std::string path = dialog.FileName;

    if (path.empty()) {
        main.Caption(PlainCaption());
    } else {
        const ReadOutcome outcome = LoadDocument(ql, path);
        if (outcome == ReadOutcome::Unreadable) {
            // Adopting the name of a file that could not be read would let the
            // next Save overwrite it with a document that never held its text:
            // the document stays as it was, its undo store too, only no longer
            // named in the caption.
            main.Caption(PlainCaption());
            box.SetFocus();
            return;
        }
        // A name with no file yet becomes an empty document that Save creates.
        if (outcome == ReadOutcome::Missing) box.Text("");
        box.SelStart(0);
        main.mnuFileSave.Enabled(true);
        ql.FileSaved = 1;
        ql.CurrentFile = path;
        main.Caption(FileCaption(path));
        if (std::optional<std::string> folder = FolderOf(path)) ql.DialogDir = *folder;
    }
    ClearUndo(ql);
    box.SetFocus();
}

namespace {

constexpr std::size_t kStreamedPiece = 1 << 20;

void ReportUnreadable(Quillet& ql, const std::string& fileName, const std::string& reason) {
    NormalPointer(ql);
    ql.app.MsgBox(kOpenFailed + fileName + "\r\n" + reason, kFailureStyle, kTitle);
    ql.main->Document.SetFocus();
}

}  // namespace

// Read, converted and handed to the box a piece at a time, so that neither
// the whole file nor its whole converted text is ever held beside the box's
// own bytes. The old text stays in the box until the file has read to its
// end: a read that fails halfway, or that throws on either thread (memory
// that runs out), leaves the document as it was.
ReadOutcome LoadDocument(Quillet& ql, const std::string& fileName) {
    forms::TextBox& box = ql.main->Document;
    Hourglass(ql);
    bool missing = false;
    std::string reason;
    try {
        ConvertedFileInPieces file(fileName, kStreamedPiece);
        if (file.opened() && box.loadByPieces(
                                 file.size(), [&](std::string& piece) { return file.next(piece); },
                                 [&] { return !file.failed(); })) {
            NormalPointer(ql);
            box.SetFocus();
            return ReadOutcome::Read;
        }
        missing = file.missing();
        reason = file.reason();
    } catch (...) {
        reason = ExceptionReason();
    }
    ReportUnreadable(ql, fileName, reason);
    return missing ? ReadOutcome::Missing : ReadOutcome::Unreadable;
}

ReadOutcome ReadDocument(Quillet& ql, const std::string& fileName) {
    forms::TextBox& box = ql.main->Document;
    Hourglass(ql);
    FileRead file = ReadWholeFile(fileName);
    if (!file.bytes) {
        ReportUnreadable(ql, fileName, file.reason);
        return file.missing ? ReadOutcome::Missing : ReadOutcome::Unreadable;
    }
    // Nothing of the document changes until the converted text is whole, and
    // a replacement that cannot be made (memory that runs out) changes
    // nothing either: the operation recorded for it goes again, or a later
    // Undo would take back bytes that never came.
    UndoStore undo(*ql.main);
    const int pieces = undo.pieceCount(), operations = undo.operationCount();
    try {
        // The converted text reaches the box in one replacement: inserting CRs
        // into the box one by one would cost a move of the rest of the text each.
        const auto start = static_cast<std::size_t>(box.SelStart()), length = static_cast<std::size_t>(box.SelLength());
        LineEndReplacement replacement;
        if (StartsWithUtf16Mark(*file.bytes)) {
            replacement = {start, length, std::move(*file.bytes)};
        } else {
            replacement = ReplaceWithCrLf(box.Text(), start, length, *file.bytes);
        }
        file.bytes.reset();
        AddUndoRecord(ql, static_cast<std::int32_t>(replacement.replaceStart),
                      std::string_view(box.Text()).substr(replacement.replaceStart, replacement.replacedLength),
                      static_cast<std::int32_t>(replacement.piece.size()));
        box.replaceRange(replacement.replaceStart, replacement.replacedLength, replacement.piece);
    } catch (...) {
        while (undo.pieceCount() > pieces) undo.popPiece();
        while (undo.operationCount() > operations) undo.popCount();
        ReportUnreadable(ql, fileName, ExceptionReason());
        return ReadOutcome::Unreadable;
    }
    NormalPointer(ql);
    box.SetFocus();
    return ReadOutcome::Read;
}

void SaveDocument(Quillet& ql) {
    // Without a name there is nowhere to save: doing nothing here would report
    // a save that never happened, and an exit question answered Yes could then
    // never end.
    if (ql.CurrentFile.empty()) {
        SaveDocumentAs(ql);
        return;
    }
    if (WriteDocument(ql, ql.CurrentFile)) ql.FileSaved = 1;
}

void SaveDocumentAs(Quillet& ql) {
    forms::CommonDialog& dialog = ql.Common->CMDialogHTML;
    dialog.DialogTitle = "Save As...";
    const std::string name = AskSaveFileName(ql);
    dialog.DialogTitle = kHtmlDialogTitle;
    if (!name.empty()) {
        ql.CurrentFile = name;
        if (WriteDocument(ql, ql.CurrentFile)) ql.FileSaved = 1;
    }
    ql.main->mnuFileSave.Enabled(ql.FileSaved == 1);
}

std::string AskSaveFileName(Quillet& ql) {
    forms::CommonDialog& dialog = ql.Common->CMDialogHTML;
    dialog.FileName.clear();
    dialog.InitDir = ql.DialogDir;
    dialog.ShowSave();
    return dialog.FileName;
}

bool WriteDocument(Quillet& ql, const std::string& fileName) {
    MainWindow& main = *ql.main;
    Hourglass(ql);
    // Exactly the text: a line break added here would grow the file at every
    // open and save.
    std::optional<std::string> failure;
    try {
        failure = ReplaceFileWith(fileName, main.Document.Text());
    } catch (...) {
        failure = ExceptionReason();
    }
    NormalPointer(ql);
    if (failure) {
        ql.app.MsgBox(std::string(kSaveFailed) + "\r\n" + *failure, kFailureStyle, kTitle);
        return false;
    }
    main.Caption(FileCaption(fileName));
    main.Document.SetFocus();
    return true;
}

void MainWindow::mnuFileImport_Click() {
    forms::CommonDialog& dialog = ql.Common->CMDialogHTML;
    dialog.FileName.clear();
    // The initial folder stays where the dialog's last user left it.
    dialog.DialogTitle = "Import File";
    dialog.ShowOpen();
    dialog.DialogTitle = kHtmlDialogTitle;
    const std::string path = dialog.FileName;
    if (!path.empty()) {
        ReadDocument(ql, path);
        ql.FileSaved = 0;
    }
    Document.SetFocus();
}

void MainWindow::mnuFileView_Click() {
    if (ql.FileSaved == 0 && !AskToSave(ql, kViewQuestion, false)) return;
    if (ql.Settings.BrowserPath.empty()) {
        app().MsgBox(kNoBrowser, kFailureStyle, kTitle);
        return;
    }
    // No shell between: a name with blanks or shell characters reaches the
    // browser whole, as one argument.
    std::optional<std::string> argument;
    if (!ql.CurrentFile.empty()) argument = ql.CurrentFile;
    std::string reason;
    platform::ProgramStartService* programs = app().services().programStart;
    if (!programs || !programs->Start(ql.Settings.BrowserPath, argument, reason)) {
        app().MsgBox(std::string(kBrowserFailed) + "\r\n" + kBrowserHint, kFailureStyle, kTitle);
        Document.SetFocus();
    }
}

}  // namespace quillet
