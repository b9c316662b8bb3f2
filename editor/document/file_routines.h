// editor/file_routines.h — FileRoutines: the life cycle of the one open
// document (New, Open, Save, Save As, the save questions), the captions that
// name it, and the reading and writing of its file. Import and Launch Browser
// are `main`'s handlers (mnuFileImport_Click, mnuFileView_Click), in
// file_routines.cpp beside these.
#pragma once

#include <string>
#include <string_view>

namespace quillet {

class Quillet;

// The save question, asked while the document has unsaved changes: Yes runs
// Save while `mnuFileSave` is enabled and Save As otherwise, No goes on without
// saving. `loop`: ask again while the save did not happen (New, Open, the
// exit); otherwise ask once (Launch Browser). False for Cancel, which gives
// `Document` the focus: the command ends.
bool AskToSave(Quillet& ql, std::string_view question, bool loop);

// After the save question, the new-document dialog (modeless, `main` disabled).
void NewDocument(Quillet& ql);
// After the save question, the open dialog from `SaveDir`; the chosen file
// becomes the document.
void OpenDocument(Quillet& ql);
// Writes the document to `CurrentFile`; without a name yet it is Save As.
void SaveDocument(Quillet& ql);
// Asks for a name, makes it `CurrentFile` and writes the document there;
// afterwards Save is enabled exactly when the document is saved.
void SaveDocumentAs(Quillet& ql);
// The save dialog from `DialogDir`: the chosen full path, empty when cancelled.
std::string AskSaveFileName(Quillet& ql);
// Writes exactly the document's text to the file; on success the caption
// names it. A failure is reported to the user and leaves the file on disk as
// it was. True when written.
bool WriteDocument(Quillet& ql, const std::string& fileName);

enum class ReadOutcome {
    Read,        // the file's text is in the document
    Missing,     // no file of that name
    Unreadable,  // the file exists but could not be read
};

// The file's text in place of the whole of `Document`, every LF that no CR
// precedes given a CR (not in a file that starts with a UTF-16 byte-order
// mark); the caret at the start. Open's way of emptying the document and
// reading the file into it, as one replacement that records nothing for
// Undo. A file that cannot be read (no regular file, too large for the
// memory, a failure halfway, memory that runs out) is reported with the
// reason and changes nothing (`FileSaved` included).
ReadOutcome LoadDocument(Quillet& ql, const std::string& fileName);

// Reads the file whole and puts its text in place of `Document`'s selection,
// then gives every LF of the document that no CR precedes a CR (none for a
// file that starts with a UTF-16 byte-order mark): one replacement, recorded
// as one undo operation (Import). A file that cannot be read is reported with
// the reason and changes nothing.
ReadOutcome ReadDocument(Quillet& ql, const std::string& fileName);

// The captions of `main` that name the document.
std::string PlainCaption();                                      // "Quillet"
std::string FileCaption(std::string_view path);                  // "Quillet - " and the path
std::string NotSavedYetCaption(std::string_view dialogDir);      // for a new document

}  // namespace quillet
