/*
 * Collects the properties of a Java applet and turns them into an APPLET start tag. Loading the
 * form fills the alignment list, and each change to a required field decides again whether OK is
 * available. OK builds the tag from the fields and hands it to the shared dialog code, which also
 * serves Cancel, Help and unloading; a refused value ends OK before that hand-over.
 */
#include "editor/dialogs/applet_dialog.h"

#include <array>

#include "editor/dialogs/dialog_protocol.h"

namespace quillet {
namespace {

// Edit Current Tag picks the alignment by its position in this list.
constexpr std::array<const char*, 10> kAppletAlignments = {"",       "LEFT",     "RIGHT",   "TOP",       "BOTTOM",
                                                           "MIDDLE", "BASELINE", "TEXTTOP", "ABSMIDDLE", "ABSBOTTOM"};

using Value = FieldAttribute::Value;

}  // namespace

AppletDialog::AppletDialog(Quillet& ql)
    : forms::Form(ql.app, "frmApplet",
                  {.caption = "Applet Properties", .clientWidth = 6975, .clientHeight = 2340,
                   .borderStyle = forms::BorderStyle::FixedDialog, .controlBox = false, .minButton = false,
                   .maxButton = false, .helpContextID = 866,
                   .font = forms::Font{.name = "MS Sans Serif", .size = 8.25, .bold = true}}),
      ql(ql) {
    Load = [this] { Form_Load(); };
    WireDialogUnload(ql, *this);
    // Only the four fields that Enabled_Check reads are wired to it. A field that becomes required
    // needs its event here as well, or OK would keep a stale state.
    txtAppletCode.Change = [this] { Enabled_Check(); };
    txtAppletWidth.Change = [this] { Enabled_Check(); };
    txtAppletHeight.Change = [this] { Enabled_Check(); };
    cmbAppletAlign.Click = [this] { Enabled_Check(); };
    cmbAppletAlign.Change = [this] { Enabled_Check(); };
    cmbAppletAlign.DblClick = [this] { Enabled_Check(); };
    btnAppletOK.Click = [this] { btnAppletOK_Click(); };
    btnAppletCancel.Click = [this] { btnAppletCancel_Click(); };
    btnAppletHelp.Click = [this] { btnAppletHelp_Click(); };
    SelectAllOnFocus({&txtAppletName, &txtAppletCode, &txtAppletCodeBase, &txtAppletAlt, &txtAppletWidth,
                      &txtAppletHeight, &txtAppletVSpace, &txtAppletHSpace});
}

void AppletDialog::Enabled_Check() {
    // Tests only that the fields are filled, not what they hold: a width of -5 passes here and is
    // left to the range check in BuildTag. Choosing the blank first alignment counts as empty.
    EnableWhen(btnAppletOK, !txtAppletCode.Text().empty() && !txtAppletWidth.Text().empty() &&
                                !txtAppletHeight.Text().empty() && !cmbAppletAlign.Text().empty());
}

// A new applet starts aligned LEFT, and so does an edited one before its tag is read.
void AppletDialog::Form_Load() {
    // The items go in before the selection, since index 1 means LEFT only once the list is filled;
    // index 0 is the blank entry.
    for (const char* item : kAppletAlignments) cmbAppletAlign.AddItem(item);
    cmbAppletAlign.ListIndex(1);
}

// HSPACE goes before VSPACE, although the vertical space stands above.
std::optional<std::string> AppletDialog::BuildTag() {
    // The tag grows in a local string, so when a field is refused the caller gets nullopt and
    // never a half-built tag.
    std::string tag = "<APPLET";
    if (!AppendFieldAttributes(ql, tag, {
        {txtAppletName, "NAME", Value::Quoted, std::nullopt, nullptr},
        {txtAppletCode, "CODE", Value::Quoted, std::nullopt, nullptr},
        {txtAppletCodeBase, "CODEBASE", Value::Quoted, std::nullopt, nullptr},
        {txtAppletAlt, "ALT", Value::Quoted, std::nullopt, nullptr},
        {txtAppletWidth, "WIDTH", Value::AsTyped, kNotNegative, "The width cannot be less than 0"},
        {txtAppletHeight, "HEIGHT", Value::AsTyped, kNotNegative, "The height cannot be less than 0"},
        {cmbAppletAlign, "ALIGN", Value::AsTyped, std::nullopt, nullptr},
        {txtAppletHSpace, "HSPACE", Value::AsTyped, kNotNegative, "The horizontal space cannot be less than 0"},
        {txtAppletVSpace, "VSPACE", Value::AsTyped, kNotNegative, "The vertical space cannot be less than 0"},
    }))
        return std::nullopt;
    // Must come before the closing bracket, so that the extra attributes land inside the tag.
    AppendExtraAttributes(ql, tag);
    tag += '>';
    return tag;
}

void AppletDialog::btnAppletOK_Click() {
    const std::optional<std::string> tag = BuildTag();
    if (!tag) return;
    // A new applet gets a line break after its start tag, while an edited tag goes back without
    // one, so that repeated edits add no blank lines. The closing tag is passed in both modes.
    FinishOK(ql, *this, InEditMode(ql) ? *tag : *tag + ql.NewLine, ql.NewLine + "</APPLET>");
}

void AppletDialog::btnAppletCancel_Click() { CancelDialog(ql, *this); }

void AppletDialog::btnAppletHelp_Click() { ShowDialogHelp(ql, *this); }

}  // namespace quillet
