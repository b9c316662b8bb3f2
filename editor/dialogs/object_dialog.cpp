/*
 * Builds an EMBED tag from a source file and an optional width and height, and hands it to
 * FinishOK. Browsing fills the source box through the shared HTML file dialog, whose filter is
 * changed only for that time. OK goes through BuildTag, which can refuse a size; the dialog then
 * stays open for a correction.
 */
#include "editor/dialogs/object_dialog.h"

#include "editor/window/common_window.h"
#include "editor/dialogs/dialog_protocol.h"

namespace quillet {

ObjectDialog::ObjectDialog(Quillet& ql)
    : forms::Form(ql.app, "frmObject",
                  {.caption = "Embedded Object Properties", .clientWidth = 5865, .clientHeight = 1170,
                   .borderStyle = forms::BorderStyle::FixedDialog, .controlBox = false, .minButton = false,
                   .maxButton = false, .helpContextID = 863,
                   .font = forms::Font{.name = "MS Sans Serif", .size = 8.25, .bold = true}}),
      ql(ql) {
    WireDialogUnload(ql, *this);
    txtObjSrc.Change = [this] { txtObjSrc_Change(); };
    btnObjSrc.Click = [this] { btnObjSrc_Click(); };
    btnObjectOK.Click = [this] { btnObjectOK_Click(); };
    btnObjectNO.Click = [this] { btnObjectNO_Click(); };
    btnObjectHelp.Click = [this] { btnObjectHelp_Click(); };
    SelectAllOnFocus({&txtObjSrc, &txtObjHeight, &txtObjWidth});
}

// The source is the one field the tag cannot do without; both sizes may stay empty.
void ObjectDialog::txtObjSrc_Change() { EnableWhen(btnObjectOK, !txtObjSrc.Text().empty()); }

// An object may be any kind of file. The HTML file dialog is shared, so it gets
// its own filter back however the browsing ends.
void ObjectDialog::btnObjSrc_Click() {
    forms::CommonDialog& dialog = ql.Common->CMDialogHTML;
    dialog.Filter = "All Files|*.*";
    // The outcome is kept rather than returned on, so that each path reaches the line that
    // restores the filter.
    const BrowseOutcome outcome =
        BrowseForFile(ql, dialog, txtObjSrc, "Object must be located on the same drive as the HTML file.");
    if (outcome == BrowseOutcome::Chosen) {
        txtObjSrc.SetFocus();
        btnObjectOK.SetFocus();
    }
    dialog.Filter = kHtmlDialogFilter;
}

// WIDTH goes before HEIGHT, although the height field stands first.
std::optional<std::string> ObjectDialog::BuildTag() {
    std::string tag = "<EMBED";
    AppendQuotedAttribute(ql, tag, "SRC", txtObjSrc.Text());
    const std::string& width = txtObjWidth.Text();
    // An empty size is left out without a check: width 200 and no height gives SRC and WIDTH only.
    if (!width.empty()) {
        // Zero passes, a negative number does not. A refused width ends the method, so a wrong
        // height is reported only at the next OK.
        if (!CheckNumberField(ql, txtObjWidth, width, kNotNegative, "The width cannot be less than 0")) {
            return std::nullopt;
        }
        AppendAttribute(tag, "WIDTH", width);
    }
    const std::string& height = txtObjHeight.Text();
    if (!height.empty()) {
        if (!CheckNumberField(ql, txtObjHeight, height, kNotNegative, "The height cannot be less than 0")) {
            return std::nullopt;
        }
        AppendAttribute(tag, "HEIGHT", height);
    }
    AppendExtraAttributes(ql, tag);
    tag += '>';
    return tag;
}

void ObjectDialog::btnObjectOK_Click() {
    const std::optional<std::string> tag = BuildTag();
    // Nothing has reached the document yet, so stopping here leaves it as it was.
    if (!tag) return;
    FinishOK(ql, *this, *tag, "");
}

void ObjectDialog::btnObjectNO_Click() {
    Hide();
    CancelDialog(ql, *this);
}

void ObjectDialog::btnObjectHelp_Click() { ShowDialogHelp(ql, *this); }

}  // namespace quillet
