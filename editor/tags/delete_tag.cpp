#include "editor/tags/delete_tag.h"

#include <cstdint>
#include <string>

#include "editor/window/main_window.h"
#include "editor/document/selection.h"
#include "editor/tags/tag_delete.h"
#include "editor/document/undo.h"
#include "platform/services/services.h"

namespace quillet {
namespace {

void Select(forms::TextBox& box, Selection selection) {
    box.select(static_cast<long>(selection.start), static_cast<long>(selection.length));
}

void Show(Quillet& ql, const TagMessage& message) { ql.app.MsgBox(message.text, message.style, kDeleteTagTitle); }

// The selected tag becomes an undo piece holding its text whole, as it stands
// in the document, and is then deleted.
void DeleteSelectedRecorded(forms::TextBox& Document, UndoStore& store) {
    store.pushPiece(static_cast<std::int32_t>(Document.SelStart()), 0, Document.SelText());
    Document.SelText("");
}

// Without ConfirmDelete the answer is Yes without asking.
bool Confirmed(Quillet& ql, const TagDeletion& plan) {
    if (ql.Settings.ConfirmDelete != 1) return true;
    const TagMessage question = DeleteQuestion(plan.shownText);
    return ql.app.MsgBox(question.text, question.style, kDeleteTagTitle) == platform::vbYes;
}

}  // namespace

void DeleteCurrentTag(Quillet& ql) {
    MainWindow& main = *ql.main;
    forms::TextBox& Document = main.Document;
    main.MousePointer(platform::vbHourglass);
    Document.Enabled(false);

    const TagDeletion plan = PlanTagDeletion(Document.Text(), {Document.SelStart(), Document.SelLength()});
    UndoStore store(main);
    std::int16_t pieces = 0;
    if (plan.outcome == TagDeletionOutcome::NotInsideTag) {
        Select(Document, plan.kept);
        Show(ql, NotInsideTagMessage());
    } else {
        // The question is asked with the whole start tag selected, so the user sees what goes.
        Select(Document, plan.startTag);
        if (!Confirmed(ql, plan)) {
            Select(Document, plan.kept);
        } else {
            DeleteSelectedRecorded(Document, store);
            pieces = 1;
            if (plan.outcome == TagDeletionOutcome::MissingEndTag) {
                Show(ql, MissingEndTagMessage(plan.tag));
            } else if (plan.outcome == TagDeletionOutcome::BothTags) {
                Select(Document, plan.endTag);
                DeleteSelectedRecorded(Document, store);
                pieces = 2;
            }
            Select(Document, plan.selectionAfter);
        }
    }
    if (pieces > 0) store.pushCount(pieces);

    Document.Enabled(true);
    Document.SetFocus();
    main.MousePointer(platform::vbDefault);
}

void MainWindow::mnuEditDelete_Click() { DeleteCurrentTag(ql); }

}  // namespace quillet
