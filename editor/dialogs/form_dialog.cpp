/*
 * Builds a FORM start tag from three optional fields and passes it to FinishOK. Form_Load fills
 * the method list before the user can choose from it, and btnFormOK_Click reads the boxes when OK
 * is pressed, leaving out the attribute of an empty one.
 */
#include "editor/dialogs/form_dialog.h"

#include <string>

#include "editor/dialogs/dialog_protocol.h"

namespace quillet {

FormDialog::FormDialog(Quillet& ql)
    : forms::Form(ql.app, "frmForm",
                  {.caption = "Form Properties", .clientWidth = 5730, .clientHeight = 1155,
                   .borderStyle = forms::BorderStyle::FixedDialog, .controlBox = false, .minButton = false,
                   .maxButton = false, .helpContextID = 839,
                   .font = forms::Font{.name = "MS Sans Serif", .size = 8.25, .bold = true}}),
      ql(ql) {
    Load = [this] { Form_Load(); };
    WireDialogUnload(ql, *this);
    btnFormOK.Click = [this] { btnFormOK_Click(); };
    btnFormNo.Click = [this] { btnFormNo_Click(); };
    btnHelp.Click = [this] { btnHelp_Click(); };
    SelectAllOnFocus({&txtFormAction, &txtFormScript});
}

// Edit Current Tag selects the method by position: "" 0, GET 1, POST 2.
void FormDialog::Form_Load() {
    for (const char* method : {"", "GET", "POST"}) cmbFormMethod.AddItem(method);
    // The empty item is the starting choice, so METHOD is written only after the user or the tag
    // editor picks one.
    cmbFormMethod.ListIndex(0);
}

void FormDialog::btnFormOK_Click() {
    std::string tag = "<FORM";
    if (!txtFormAction.Text().empty()) AppendQuotedAttribute(ql, tag, "ACTION", txtFormAction.Text());
    if (!cmbFormMethod.Text().empty()) AppendAttribute(tag, "METHOD", cmbFormMethod.Text());
    if (!txtFormScript.Text().empty()) AppendQuotedAttribute(ql, tag, "SCRIPT", txtFormScript.Text());
    AppendExtraAttributes(ql, tag);
    tag += ">";
    // In edit mode only the start tag is delivered. Otherwise the line breaks put both tags on
    // lines of their own, with the selection between them.
    if (InEditMode(ql)) {
        FinishOK(ql, *this, tag, "");
    } else {
        FinishOK(ql, *this, tag + ql.NewLine, ql.NewLine + "</FORM>");
    }
}

void FormDialog::btnFormNo_Click() { CancelDialog(ql, *this); }

void FormDialog::btnHelp_Click() { ShowDialogHelp(ql, *this); }

}  // namespace quillet
