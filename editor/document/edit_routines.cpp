/*
 * Inserts tags around the document's selection, repeats the last such insertion, opens the help
 * file and selects a box's whole text. WrapSelection does the editing and fills the main window's
 * undo lists; RedoLastInsert feeds it the texts it stored. The help routines use the file name
 * that SetHelpFile sets, so that has to run first.
 */
#include "editor/document/edit_routines.h"

#include <string>

#include "editor/window/main_window.h"
#include "platform/runtime/numbers.h"

namespace quillet {

// Example: with "bold" selected at 10, "<b>" goes in at 10 and "</b>" at 17, and the selection
// ends up at 13 with length 4. Each inserted piece adds one entry to the start, replace and length
// lists.
void WrapSelection(Quillet& ql, std::string_view startText, std::string_view endText) {
    MainWindow& main = *ql.main;
    forms::TextBox& Document = main.Document;
    const bool editMode = ql.TagEdit.EditMode == 1;
    int pieces = 0;

    if (ql.TagEdit.EditMode == 0) {
        ql.LastStartTag = std::string(startText);
        ql.LastEndTag = std::string(endText);
        main.mnuEditRedo.Enabled(true);
    }

    long s = Document.SelStart();
    long L = Document.SelLength();

    if (!startText.empty()) {
        main.lstUndoStart.AddItem(runtime::DecimalText(s));
        if (editMode) {
            // The replaced tag is kept whole, however long, so one Undo puts it back.
            main.lstUndoReplace.AddItem(Document.SelText());
            Document.SelText("");
            L = 0;
        } else {
            main.lstUndoReplace.AddItem("");
        }
        main.lstUndoLength.AddItem(runtime::DecimalText(static_cast<long long>(startText.size())));
        s += static_cast<long>(startText.size());
        // Collapses the selection first, since assigning SelText would otherwise overwrite the
        // selected text.
        Document.SelLength(0);
        Document.SelText(startText);
        pieces = 1;
    }

    if (!endText.empty()) {
        main.lstUndoReplace.AddItem("");
        main.lstUndoLength.AddItem(runtime::DecimalText(static_cast<long long>(endText.size())));
        // This position counts the start text already inserted, so it holds only while that piece
        // is still in the document.
        main.lstUndoStart.AddItem(runtime::DecimalText(s + L));
        Document.SelStart(s + L);
        Document.SelText(endText);
        ++pieces;
    }

    // A count of 0 is recorded too: the Edit menu then finds nothing to undo.
    main.lstUndoLastEdit.AddItem(runtime::DecimalText(pieces));

    Document.SelStart(s);
    Document.SelLength(L);
    Document.Enabled(true);
    Document.SetFocus();
}

// Going through WrapSelection gives the repeat its own undo entries, and in edit mode it replaces
// the selection.
void RedoLastInsert(Quillet& ql) {
    // Copies: WrapSelection assigns the very variables it is handed here.
    const std::string startText = ql.LastStartTag;
    const std::string endText = ql.LastEndTag;
    WrapSelection(ql, startText, endText);
}

void SetHelpFile(Quillet& ql) {
    std::string path = ql.app.App().Path();
    if (path.empty() || path.back() != '/') path += '/';
    path += "Quillet.hlp";
    ql.app.App().HelpFile(path);
}

void ShowHelpContext(Quillet& ql, std::int32_t contextId) {
    // Without a help service the call does nothing.
    if (platform::HelpService* help = ql.app.services().help) {
        help->WinHelp(ql.app.App().HelpFile(), platform::HELP_CONTEXT, contextId);
    }
}

void ShowHelpSearch(Quillet& ql) {
    if (platform::HelpService* help = ql.app.services().help) {
        help->WinHelp(ql.app.App().HelpFile(), platform::HELP_PARTIALKEY, 0, "");
    }
}

void SelectAllText(forms::EditControl& box) {
    box.SelStart(0);
    box.SelLength(static_cast<long>(box.length()));
}

}  // namespace quillet
