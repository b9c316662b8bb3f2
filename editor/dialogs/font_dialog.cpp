/*
 * Gathers a size, a colour and an ordered list of typefaces and turns them into one start tag. The
 * constructor ties the control events to member handlers; Form_Load then fills the lists and opens
 * up whatever the enhanced commands allow. Changes to the size, the colour or the typeface list
 * lead to CheckEnable, which decides whether OK can be pressed. The controls themselves hold the
 * dialog's state: btnFontOK_Click reads them afresh, builds the tag and passes it to FinishOK,
 * while Cancel goes through CancelDialog.
 */
#include "editor/dialogs/font_dialog.h"

#include <initializer_list>
#include <optional>
#include <string>

#include "editor/dialogs/dialog_protocol.h"
#include "editor/window/main_window.h"

namespace quillet {

namespace {

constexpr int kHourglass = 11;
constexpr int kEnterKey = 13;
// Without the enhanced commands only the size and colour rows are left.
constexpr int kShortenedHeight = 1995;

}  // namespace

FontDialog::FontDialog(Quillet& ql)
    : forms::Form(ql.app, "frmFont",
                  {.caption = "Font Properties", .clientWidth = 3375, .clientHeight = 3240,
                   .borderStyle = forms::BorderStyle::FixedDialog, .controlBox = false, .minButton = false,
                   .maxButton = false, .helpContextID = 854,
                   .font = forms::Font{.name = "MS Sans Serif", .size = 8.25, .bold = true}}),
      ql(ql) {
    Load = [this] { Form_Load(); };
    WireDialogUnload(ql, *this);
    cmbFontSize.Click = [this] { cmbFontSize_Click(); };
    cmbFontSize.Change = [this] { cmbFontSize_Change(); };
    chkFontBase.Click = [this] { chkFontBase_Click(); };
    txtFontColour.Change = [this] { txtFontColour_Change(); };
    btnFontcolour.Click = [this] { btnFontcolour_Click(); };
    cmbFontName.KeyPress = [this](int& keyAscii) { cmbFontName_KeyPress(keyAscii); };
    btnAdd.Click = [this] { btnAdd_Click(); };
    btnRemove.Click = [this] { btnRemove_Click(); };
    btnUp.Click = [this] { btnUp_Click(); };
    btnDown.Click = [this] { btnDown_Click(); };
    btnFontOK.Click = [this] { btnFontOK_Click(); };
    btnFontNO.Click = [this] { btnFontNO_Click(); };
    btnFontHelp.Click = [this] { btnFontHelp_Click(); };
    SelectAllOnFocus({&txtFontColour});
}

// Edit Current Tag sets the size as text, which selects the equal item, so
// the items and their order are binding.
void FontDialog::Form_Load() {
    if (MainWindow* main = ql.main.loaded()) main->MousePointer(kHourglass);
    TintWithDocBackground(ql, txtFontColour);
    for (const char* size : {"", "1", "2", "3", "4", "5", "6", "7"}) cmbFontSize.AddItem(size);
    // The header creates the base-size box and the typeface controls disabled and Frame2 hidden,
    // so this branch has to switch them on. Otherwise they stay as designed and only the height
    // changes.
    if (EnhancedEnabled(ql)) {
        txtFontColour.Enabled(true);
        lblFontColour.Enabled(true);
        btnFontcolour.Enabled(true);
        chkFontBase.Enabled(true);
        // These follow the eight items added above, so "+6" lands at index 8, "+1" at 13, "-1" at
        // 14 and "-6" at 19.
        for (const char* size : {"+6", "+5", "+4", "+3", "+2", "+1", "-1", "-2", "-3", "-4", "-5", "-6"}) {
            cmbFontSize.AddItem(size);
        }
        lblFontName.Enabled(true);
        cmbFontName.Enabled(true);
        btnUp.Enabled(true);
        btnDown.Enabled(true);
        btnAdd.Enabled(true);
        btnRemove.Enabled(true);
        lstFontName.Enabled(true);
        Frame2.Visible(true);
        forms::ScreenObject& screen = ql.app.Screen();
        const int fontCount = screen.FontCount();
        for (int i = 0; i < fontCount; ++i) {
            // An index that yields no name is skipped. The combo box is sorted, so the order in
            // which the screen reports its fonts does not matter.
            if (std::optional<std::string> name = screen.Fonts(i)) cmbFontName.AddItem(*name);
        }
    } else {
        Height(kShortenedHeight);
    }
}

void FontDialog::CheckEnable() {
    // One of the three is enough. The typeface test counts the items in the list, so a name typed
    // into cmbFontName does not enable OK until it has been added.
    EnableWhen(btnFontOK,
               lstFontName.ListCount() > 0 || !cmbFontSize.Text().empty() || !txtFontColour.Text().empty());
}

void FontDialog::cmbFontSize_Click() { CheckEnable(); }

void FontDialog::cmbFontSize_Change() { CheckEnable(); }

void FontDialog::EnableColourAndTypefaces(bool enabled) {
    // The size box and chkFontBase are left out on purpose: a base size still needs its size, and
    // the box must stay usable so that it can be cleared again.
    for (forms::Control* control :
         std::initializer_list<forms::Control*>{&txtFontColour, &lblFontColour, &btnFontcolour, &lblFontName,
                                                &cmbFontName, &btnUp, &btnDown, &btnAdd, &btnRemove, &lstFontName}) {
        control->Enabled(enabled);
    }
}

// A base size takes no colour and no typefaces; what they hold is kept for
// when the box is cleared again.
void FontDialog::chkFontBase_Click() { EnableColourAndTypefaces(chkFontBase.Value() != 1); }

void FontDialog::txtFontColour_Change() {
    ShowColourOfText(txtFontColour);
    CheckEnable();
}

void FontDialog::btnFontcolour_Click() { PickColour(ql, txtFontColour); }

// Enter in the typeface box acts as the Add button. The key arrives by reference, and setting it
// to 0 marks it as used up; other keys pass through unchanged.
void FontDialog::cmbFontName_KeyPress(int& keyAscii) {
    if (keyAscii != kEnterKey) return;
    btnAdd_Click();
    keyAscii = 0;
}

void FontDialog::btnAdd_Click() {
    const std::string name = cmbFontName.Text();
    if (name.empty()) {
        ql.app.MsgBox("Select a font to add to the Font list.", kRefusalStyle, kDialogTitle);
    } else {
        for (const std::string& item : lstFontName.items()) {
            // The comparison is exact, so "Arial" and "arial" count as two typefaces. A duplicate
            // leaves the list and its selection untouched.
            if (item == name) {
                ql.app.MsgBox(name + " is already on the font list.", kRefusalStyle, kDialogTitle);
                return;
            }
        }
        // A new name goes right after the selected one and becomes the selection itself, so a run
        // of additions keeps its order. With A, B, C and A selected, adding D and then E gives A,
        // D, E, B, C. With nothing selected the name goes to the end and nothing becomes selected.
        const int selected = lstFontName.ListIndex();
        if (selected < 0) {
            lstFontName.AddItem(name);
        } else {
            lstFontName.AddItem(name, selected + 1);
            lstFontName.ListIndex(selected + 1);
        }
        CheckEnable();
    }
    lstFontName.SetFocus();
}

void FontDialog::btnRemove_Click() {
    const int selected = lstFontName.ListIndex();
    if (selected >= 0) {
        lstFontName.RemoveItem(selected);
        // The item that took the removed one's place, or the new last item.
        lstFontName.ListIndex(lstFontName.ListCount() - 1);
        // This relies on an index past the end leaving the selection alone. Removing B (1) from A,
        // B, C selects C at index 1; removing C (2) first selects B at 1, and the request for 2
        // then finds no item.
        lstFontName.ListIndex(selected);
        CheckEnable();
    } else {
        ql.app.MsgBox("Select a font to remove from the Font list.", kRefusalStyle, kDialogTitle);
    }
    lstFontName.SetFocus();
}

void FontDialog::MoveSelectedTypeface(int step) {
    const int selected = lstFontName.ListIndex();
    if (selected < 0) {
        ql.app.MsgBox("Select a Font to move.", kRefusalStyle, kDialogTitle);
        lstFontName.SetFocus();
        return;
    }
    const int target = selected + step;
    // At either end of the list the move is dropped without a message.
    if (target >= 0 && target < lstFontName.ListCount()) {
        // The name is copied before RemoveItem takes the item away. The target index needs no
        // correction for the shortened list: moving A down in A, B, C leaves B, C, and inserting
        // at 1 gives B, A, C.
        const std::string name = *lstFontName.List(selected);
        lstFontName.RemoveItem(selected);
        lstFontName.AddItem(name, target);
        lstFontName.ListIndex(target);
    }
    lstFontName.SetFocus();
}

void FontDialog::btnUp_Click() { MoveSelectedTypeface(-1); }

void FontDialog::btnDown_Click() { MoveSelectedTypeface(+1); }

void FontDialog::btnFontOK_Click() {
    const bool baseSize = chkFontBase.Value() == 1;
    const std::string size = cmbFontSize.Text();
    std::string tag = baseSize && !size.empty() ? "<BASEFONT" : "<FONT";
    if (!size.empty()) {
        // The length is enough to tell the sizes apart, because the drop-down list offers only
        // single digits and two-character relative sizes: "3" passes and "+2" is refused. The
        // early return comes before FinishOK, so no tag is delivered.
        if (baseSize && size.size() != 1) {
            RefuseField(ql, cmbFontSize,
                        "Cannot use " + size + " as Base Font size." + ql.NewLine +
                            "The Base Font value must be a number between 1 and 7.");
            return;
        }
        AppendAttribute(tag, "SIZE", size);
    }
    // With the base-size box on, the colour and the typefaces may still hold text, since the box
    // merely disables them. They are therefore left out here explicitly.
    if (!txtFontColour.Text().empty() && !baseSize) AppendColourAttribute(tag, "COLOR", txtFontColour.Text());
    if (lstFontName.ListCount() > 0 && !baseSize) {
        // The count test above guarantees a first item. The names become a single FACE value in
        // list order, so Arial followed by Courier gives "Arial, Courier".
        std::string faces = lstFontName.items().front();
        for (int i = 1; i < lstFontName.ListCount(); ++i) faces += ", " + *lstFontName.List(i);
        AppendQuotedAttribute(ql, tag, "FACE", faces);
    }
    AppendExtraAttributes(ql, tag);
    tag += ">";
    FinishOK(ql, *this, tag, baseSize ? "" : "</FONT>");
}

void FontDialog::btnFontNO_Click() { CancelDialog(ql, *this); }

void FontDialog::btnFontHelp_Click() { ShowDialogHelp(ql, *this); }

}  // namespace quillet
