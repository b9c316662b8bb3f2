// editor/file_routines.h — FileRoutines: the life cycle of the one open
// document. The file issue completes these (New, Open, Save, Save As).
#pragma once

namespace quillet {

class Quillet;

void NewDocument(Quillet& ql);
void OpenDocument(Quillet& ql);
void SaveDocument(Quillet& ql);
void SaveDocumentAs(Quillet& ql);

}  // namespace quillet
