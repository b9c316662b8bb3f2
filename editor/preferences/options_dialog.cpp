#include "editor/preferences/options_dialog.h"

#include <array>
#include <cmath>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "editor/window/common_window.h"
#include "editor/dialogs/dialog_protocol.h"
#include "editor/document/edit_routines.h"
#include "editor/window/main_window.h"
#include "editor/document/profile_settings.h"
#include "editor/window/tool_table.h"
#include "editor/window/toolbar_layout.h"
#include "platform/runtime/text.h"

namespace quillet {
namespace {

constexpr int kHourglass = 11;
constexpr std::array<const char*, 5> kFontSizes = {"8.25", "9.75", "12", "13.5", "18"};
// Programs here have no extension of their own: every file is offered, and
// one that cannot run is reported when Launch Browser starts it.
constexpr const char* kBrowserFilter = "Programs (*)|*";
constexpr const char* kBrowserDialogTitle = "Browser Executable";
constexpr const char* kEnhancedNote = "Note: Leaving a field blank will give the default for that field.";
constexpr const char* kPlainNote = "These are are for Enhanced Commands - see Options screen.";

// The five colour rows of the new-document dialog, each box with its label
// and colour button, in the order background, text, unfollowed, clicked,
// followed link.
constexpr std::array<const char*, 15> kNewDocumentColourRows = {
    "txtNewBG",       "lblNewBg",       "btnNewBg",       "txtNewText",   "lblNewText",
    "btnNewText",     "txtNewUnfollow", "lblNewUnfollow", "btnNewUnfollow", "txtNewClick",
    "lblNewClick",    "btnNewClick",    "txtNewFollow",   "lblNewFollow", "btnNewFollow"};
constexpr std::array<const char*, 4> kNewDocumentMargins = {"txtLeftMargin", "lblLeftMargin", "txtTopMargin",
                                                            "lblTopMargin"};

// A size text of the list as a number, the same in every locale.
std::optional<double> SizeOf(std::string_view text) {
    double size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc() || end != text.data() + text.size() || size <= 0) return std::nullopt;
    return size;
}

// The new-document dialog is reached through its controls by name, so that
// this dialog does not depend on that window's class. A control it lacks is
// a step that fails, and is skipped.
template <class T>
T* ControlOf(forms::Form& form, std::string_view name) {
    return dynamic_cast<T*>(form.control(name));
}

void EnableControl(forms::Form& form, std::string_view name, bool enabled) {
    if (forms::Control* control = form.control(name)) control->Enabled(enabled);
}

void FocusControl(forms::Form& form, std::string_view name) {
    if (forms::Control* control = form.control(name)) control->SetFocus();
}

// Enabled and off, or disabled and grey: a change of value runs its Click.
void SetSwitchBox(forms::Form& form, std::string_view name, bool on) {
    auto* box = ControlOf<forms::CheckBox>(form, name);
    if (box == nullptr) return;
    box->Enabled(on);
    box->Value(on ? 0 : 2);
}

}  // namespace

OptionsDialog::OptionsDialog(Quillet& ql)
    : forms::Form(ql.app, "frmOptions",
                  {.caption = "Quillet Options", .clientWidth = 6105, .clientHeight = 6030,
                   .borderStyle = forms::BorderStyle::FixedDialog, .controlBox = false, .minButton = false,
                   .maxButton = false, .helpContextID = 6,
                   .font = forms::Font{.name = "MS Sans Serif", .size = 8.25, .bold = true}}),
      ql(ql) {
    Load = [this] { Form_Load(); };
    Unload = [this](bool& cancel) { Form_Unload(cancel); };
    btnOptOK.Click = [this] { btnOptOK_Click(); };
    btnOptNo.Click = [this] { btnOptNo_Click(); };
    btnOptHelp.Click = [this] { btnOptHelp_Click(); };
    btnDirBrowse.Click = [this] { btnDirBrowse_Click(); };
    Drive1.Change = [this] { Drive1_Change(); };
    btnDirOK.Click = [this] { btnDirOK_Click(); };
    btnBrowserBrowse.Click = [this] { btnBrowserBrowse_Click(); };
    SelectAllOnFocus({&txtDefaultPath, &txtEmailAddress, &txtBrowser});
}

void OptionsDialog::Form_Load() {
    ql.main->MousePointer(kHourglass);
    const int fontCount = ql.app.Screen().FontCount();
    for (int i = 0; i < fontCount; ++i) {
        if (std::optional<std::string> font = ql.app.Screen().Fonts(i)) cmbFont.AddItem(std::move(*font));
    }
    for (const char* size : kFontSizes) cmbFontsize.AddItem(size);
    SelectDocumentFont();
    for (const CategoryRow& row : Categories()) toolbar.cmbOptTools.AddItem(std::string(row.name));
    toolbar.cmbOptTools.ListIndex(0);
    const EditorSettings& settings = ql.Settings;
    if (settings.NetscapeEnabled != 0) chkNetscape.Value(1);
    if (settings.IEEnabled != 0) chkIEexp.Value(1);
    if (settings.ConfirmDelete != 0) chkDelConfirm.Value(1);
    if (settings.ConfirmUnknown != 0) chkUnknownConfirm.Value(1);
    txtBrowser.Text(settings.BrowserPath);
    txtDefaultPath.Text(settings.SaveDir);
    txtEmailAddress.Text(settings.EmailAddress);
    Width(kOptionsNarrowWidth);
    toolbar.FillAllTools();
    toolbar.FillCurrentTools();
}

// The lists show the font in use. The document's own name is looked for
// first, without regard to case; a name the system lacks (the profile's
// default "MS Sans Serif") is shown by its stand-in, which is looked for next,
// and only without that does the last font stay selected. A size the list
// lacks selects the listed size nearest to the one the box really draws (10
// points are drawn as 9.75). OK then applies what is selected.
void OptionsDialog::SelectDocumentFont() {
    const forms::Font& font = ql.main->Document.Font();
    const std::optional<platform::ShownFont> shown = ql.app.Screen().FontShown(font.name, font.size);
    const auto indexOf = [this](std::string_view name) -> std::optional<int> {
        for (int i = 0; i < cmbFont.ListCount(); ++i)
            if (runtime::EqualsNoCase(cmbFont.List(i).value_or(""), name)) return i;
        return std::nullopt;
    };
    std::optional<int> fontIndex = indexOf(font.name);
    if (!fontIndex && shown) fontIndex = indexOf(shown->family);
    if (!fontIndex && cmbFont.ListCount() > 0) fontIndex = cmbFont.ListCount() - 1;
    if (fontIndex) cmbFont.ListIndex(*fontIndex);

    std::optional<int> sizeIndex;
    for (int i = 0; i < cmbFontsize.ListCount() && !sizeIndex; ++i)
        if (SizeOf(cmbFontsize.List(i).value_or("")) == font.size) sizeIndex = i;
    if (!sizeIndex) {
        const double drawn = shown ? shown->sizePoints : font.size;
        double nearest = 0;
        for (int i = 0; i < cmbFontsize.ListCount(); ++i) {
            const std::optional<double> size = SizeOf(cmbFontsize.List(i).value_or(""));
            if (!size) continue;
            const double distance = std::abs(*size - drawn);
            if (!sizeIndex || distance < nearest) {
                sizeIndex = i;
                nearest = distance;
            }
        }
    }
    if (sizeIndex) cmbFontsize.ListIndex(*sizeIndex);
}

void OptionsDialog::Form_Unload(bool&) {
    if (ql.ReturnTarget == kReturnToNewDocument) {
        if (forms::Form* newDocument = ql.loadedWindow(kReturnToNewDocument)) newDocument->MousePointer(0);
    } else {
        RestoreMainPointer(ql);
    }
}

void OptionsDialog::btnOptOK_Click() {
    forms::TextBox& document = ql.main->Document;
    if (!cmbFont.Text().empty()) document.FontName(cmbFont.Text());
    if (std::optional<double> size = SizeOf(cmbFontsize.Text())) document.FontSize(*size);
    EditorSettings& settings = ql.Settings;
    settings.EmailAddress = txtEmailAddress.Text();
    settings.SaveDir = txtDefaultPath.Text();
    const std::string codes = toolbar.CurrentToolCodes();
    settings.NetscapeEnabled = chkNetscape.Value() == 1 ? 1 : 0;
    settings.IEEnabled = chkIEexp.Value() == 1 ? 1 : 0;
    settings.BrowserPath = txtBrowser.Text();
    settings.ConfirmUnknown = chkUnknownConfirm.Value() == 1 ? 1 : 0;
    settings.ConfirmDelete = chkDelConfirm.Value() == 1 ? 1 : 0;
    if (codes != settings.ToolCodes) {
        settings.ToolCodes = codes;
        RebuildToolbar(ql);
    }
    WriteSettings(ql);
    ApplyEnhancedSwitches(ql);
    if (ql.ReturnTarget == kReturnToMain) {
        ql.main->Enabled(true);
        document.SetFocus();
        Hide();
    } else if (ql.ReturnTarget == kReturnToNewDocument) {
        ReturnToNewDocument();
    }
    unload();
}

void OptionsDialog::ReturnToNewDocument() {
    forms::Form* newDocument = ql.loadedWindow(kReturnToNewDocument);
    if (newDocument == nullptr) {
        Hide();
        return;
    }
    newDocument->Enabled(true);
    FocusControl(*newDocument, "btnNewOK");
    if (auto* path = ControlOf<forms::EditControl>(*newDocument, "txtNewPath")) path->Text(txtDefaultPath.Text());
    Hide();
    UpdateNewDocumentFields(*newDocument);
    FocusControl(*newDocument, "btnNewOK");
}

// The new-document dialog's browser-specific fields follow the switches just
// stored, as its own Load would have set them.
void OptionsDialog::UpdateNewDocumentFields(forms::Form& newDocument) {
    if (forms::Control* image = newDocument.control("txtNewBGImage")) {
        image->Enabled(true);
        image->BackColor(ql.main->Document.BackColor());
    }
    auto* path = ControlOf<forms::EditControl>(newDocument, "txtNewPath");
    if (path != nullptr && !path->Text().empty()) EnableControl(newDocument, "btnNewBGImage", true);
    const bool enhanced = EnhancedEnabled(ql);
    // Editing an open page, whether it is a frameset page is the page's own
    // affair: the box stays as Edit Current Tag set it.
    if (!InEditMode(ql)) SetSwitchBox(newDocument, "chkFrameset", enhanced);
    if (auto* note = ControlOf<forms::Label>(newDocument, "lblNewNote")) {
        note->Caption(enhanced ? kEnhancedNote : kPlainNote);
    }
    for (const char* name : kNewDocumentColourRows) EnableControl(newDocument, name, enhanced);
    const bool ie = IEEnabled(ql);
    SetSwitchBox(newDocument, "chkWaterMark", ie);
    for (const char* name : kNewDocumentMargins) EnableControl(newDocument, name, ie);
}

// Nothing is stored: the settings, the font and the toolbar keep their values.
void OptionsDialog::btnOptNo_Click() {
    const std::string returnTarget = ql.ReturnTarget;
    unload();
    if (returnTarget == kReturnToMain) {
        ql.main->Enabled(true);
        ql.main->Document.SetFocus();
    } else if (returnTarget == kReturnToNewDocument) {
        if (forms::Form* newDocument = ql.loadedWindow(kReturnToNewDocument)) {
            newDocument->Enabled(true);
            FocusControl(*newDocument, "btnNewOK");
        }
    }
}

void OptionsDialog::btnOptHelp_Click() { ShowDialogHelp(ql, *this); }

void OptionsDialog::btnDirBrowse_Click() {
    btnDirOK.Enabled(true);
    btnDirOK.Visible(true);
    btnDirOK.Default(true);
    btnOptOK.Enabled(false);
    btnOptOK.Default(false);
    lblPathSelect.Visible(true);
    Drive1.Visible(true);
    Dir1.Visible(true);
    Width(kOptionsWideWidth);
    // A text that names no folder leaves the list on the folder it shows.
    Dir1.Path(txtDefaultPath.Text());
}

void OptionsDialog::Drive1_Change() {
    if (Dir1.Path(Drive1.Drive())) return;
    ql.app.MsgBox("Drive is not valid!", kRefusalStyle, kDialogTitle);
    Drive1.Drive(Dir1.Path().substr(0, 1));
    Dir1.Refresh();
}

// The folder taken is the one the list has opened, not one merely
// highlighted. Its spelling is kept: names are case-sensitive here, and a
// lower-cased path would name another, usually missing, folder.
void OptionsDialog::btnDirOK_Click() {
    txtDefaultPath.Text(Dir1.Path());
    btnDirOK.Default(false);
    btnOptOK.Enabled(true);
    btnOptOK.Default(true);
    btnDirOK.Visible(false);
    lblPathSelect.Visible(false);
    Dir1.Visible(false);
    Drive1.Visible(false);
    Width(kOptionsNarrowWidth);
}

// The chosen program keeps its spelling, as the picker's folder does. The
// HTML dialog's title and filter are put back for Open, Save As and Import.
void OptionsDialog::btnBrowserBrowse_Click() {
    forms::CommonDialog& dialog = ql.Common->CMDialogHTML;
    dialog.Filter = kBrowserFilter;
    dialog.InitDir = ql.DialogDir;
    dialog.DialogTitle = kBrowserDialogTitle;
    dialog.FileName.clear();
    dialog.Action(1);
    dialog.DialogTitle = kHtmlDialogTitle;
    if (!dialog.FileName.empty()) txtBrowser.Text(dialog.FileName);
    dialog.Filter = kHtmlDialogFilter;
}

}  // namespace quillet
