#include "editor/dialogs/link_dialog.h"

#include <array>

#include "editor/window/common_window.h"
#include "editor/dialogs/dialog_protocol.h"
#include "editor/dialogs/image_dialog.h"
#include "editor/document/edit_routines.h"
#include "editor/window/main_window.h"
#include "editor/document/undo.h"

namespace quillet {
namespace {

constexpr std::array<const char*, 5> kTargetWindows = {"", "_blank", "_self", "_parent", "_top"};
constexpr std::array<const char*, 4> kDestinationStarts = {"http://", "ftp://", "news:", "mailto:"};

std::string MailtoOwnAddress(const Quillet& ql) { return "mailto:" + ql.Settings.EmailAddress; }

}  // namespace

LinkDialog::LinkDialog(Quillet& ql)
    : forms::Form(ql.app, "URLLink",
                  {.caption = "Define Hypertext Link", .clientWidth = 6825, .clientHeight = 1515,
                   .borderStyle = forms::BorderStyle::Sizable, .controlBox = false, .minButton = false,
                   .maxButton = false, .helpContextID = 805,
                   .font = forms::Font{.name = "MS Sans Serif", .size = 8.25, .bold = true}}),
      ql(ql) {
    Load = [this] { Form_Load(); };
    WireDialogUnload(ql, *this);
    chkAnchor.Click = [this] { chkAnchor_Click(); };
    cmbLinkDest.Change = [this] { cmbLinkDest_Change(); };
    cmbLinkDest.Click = [this] { cmbLinkDest_Click(); };
    cmbLinkDest.DblClick = [this] { cmbLinkDest_DblClick(); };
    cmbLinkDest.KeyPress = [this](int& keyAscii) { cmbLinkDest_KeyPress(keyAscii); };
    txtLinkName.Change = [this] { txtLinkName_Change(); };
    btnLinkBrowse.Click = [this] { btnLinkBrowse_Click(); };
    btnLinkImgBrowse.Click = [this] { btnLinkImgBrowse_Click(); };
    btnLinkOK.Click = [this] { btnLinkOK_Click(); };
    btnLinkNO.Click = [this] { btnLinkNO_Click(); };
    btnURLHelp.Click = [this] { btnURLHelp_Click(); };
    SelectAllOnFocus({&txtLinkName, &txtLinkText, &txtLinkTitle});
}

void LinkDialog::Form_Load() {
    for (const char* item : kTargetWindows) cmbTarget.AddItem(item);
    cmbTarget.ListIndex(0);
    for (const char* item : kDestinationStarts) cmbLinkDest.AddItem(item);
    if (!ql.Settings.EmailAddress.empty()) cmbLinkDest.AddItem(MailtoOwnAddress(ql));
}

void LinkDialog::chkAnchor_Click() {
    txtLinkName.Visible(true);
    cmbLinkDest.Visible(false);
    lblLinkDest.Caption("Anchor &Name");
    cmbLinkDest.SetFocus();
}

void LinkDialog::EnableOKForDestination() { EnableWhen(btnLinkOK, !cmbLinkDest.Text().empty()); }

// Only a pick from the list offers the address, never typing it.
void LinkDialog::OfferAddressAsLinkText() {
    const std::string& address = ql.Settings.EmailAddress;
    if (address.empty() || cmbLinkDest.Text() != MailtoOwnAddress(ql) || !txtLinkText.Text().empty()) return;
    txtLinkText.Text("<ADDRESS>" + address + "</ADDRESS>");
}

void LinkDialog::cmbLinkDest_Change() { EnableOKForDestination(); }

void LinkDialog::cmbLinkDest_Click() {
    EnableOKForDestination();
    OfferAddressAsLinkText();
}

void LinkDialog::cmbLinkDest_DblClick() {
    EnableOKForDestination();
    OfferAddressAsLinkText();
}

// The text before the key takes effect; the Change that follows decides.
void LinkDialog::cmbLinkDest_KeyPress(int&) { EnableOKForDestination(); }

void LinkDialog::txtLinkName_Change() { EnableWhen(btnLinkOK, !txtLinkName.Text().empty()); }

// The combo's Change enables OK; the focus then moves on as far as it can.
void LinkDialog::btnLinkBrowse_Click() {
    if (BrowseForFile(ql, ql.Common->CMDialogHTML, cmbLinkDest,
                      "Link Destination file must be located on the same drive as the HTML file.") !=
        BrowseOutcome::Chosen) {
        return;
    }
    cmbLinkDest.SetFocus();
    btnLinkOK.SetFocus();
}

void LinkDialog::btnLinkImgBrowse_Click() {
    ql.ReturnTarget = kReturnToLinkText;
    ImageDialog& image = *ql.ImageSel;
    image.Enabled(true);
    Enabled(false);
    image.Show();
}

std::string LinkDialog::BuildElement() {
    std::string tag = "<A";
    if (anchorMode()) {
        AppendQuotedAttribute(ql, tag, "NAME", txtLinkName.Text());
    } else {
        AppendQuotedAttribute(ql, tag, "HREF", cmbLinkDest.Text());
        if (EnhancedEnabled(ql) && !cmbTarget.Text().empty()) {
            AppendQuotedAttribute(ql, tag, "TARGET", cmbTarget.Text());
        }
        if (!txtLinkTitle.Text().empty()) AppendQuotedAttribute(ql, tag, "TITLE", txtLinkTitle.Text());
    }
    AppendExtraAttributes(ql, tag);
    return tag + ">" + txtLinkText.Text() + EndTagAsWritten(ql, "</A>");
}

// The element goes in as an ordinary insertion, also in edit mode: the old
// element (or the text copied into the link text) is removed first. The
// removal is recorded, so the offsets of the operations before it stay true,
// and it is one operation with the insertion: one Undo gives back the text as
// it was before the dialog opened.
void LinkDialog::btnLinkOK_Click() {
    const std::string element = BuildElement();
    ReturnToDocument(ql);
    Hide();
    const bool removed = ql.main->Document.SelLength() > 0;
    if (removed) ReplaceSelectionRecorded(ql, "");
    ql.TagEdit.EditMode = 0;
    WrapSelection(ql, element, "");
    if (removed) JoinNewestOperations(ql, 2);
    unload();
}

void LinkDialog::btnLinkNO_Click() { CancelDialog(ql, *this); }

void LinkDialog::btnURLHelp_Click() { ShowDialogHelp(ql, *this); }

}  // namespace quillet
