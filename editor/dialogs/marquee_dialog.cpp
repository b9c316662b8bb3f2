/*
 * Turns the dialog's fields into a MARQUEE start tag and passes it, with the end tag, to the
 * shared FinishOK. Loading the form fills the lists; after that the controls hold all the state
 * until OK is pressed. The OK handler then collects the tag in a local string: lists and colour
 * first, the numeric fields by way of a table, extra attributes last. A number that fails its
 * check ends the handler before FinishOK, so a half-built tag never gets that far.
 */
#include "editor/dialogs/marquee_dialog.h"

#include <array>
#include <optional>
#include <string>

#include "editor/dialogs/dialog_protocol.h"

namespace quillet {

namespace {

// The numeric fields in the tag's order. A field with a percentage message
// also takes a number followed by "%", from 1% to 100%.
struct MarqueeNumber {
    // A pointer to member, so one constant table serves whichever dialog object runs the check; it
    // is bound with this->* on OK.
    forms::TextBox MarqueeDialog::*box;
    const char* attribute;
    NumberBounds bounds;
    const char* message;
    const char* percentMessage;  // its first line; null when no percentage is allowed
};

// Takes the place of the row's own bounds once the text ends in "%": "150%" is tested as 150
// against 1 to 100, while a plain "150" in the same box is tested against kPositive.
constexpr NumberBounds kPercentage{1, 100};

// Row order is both the order of the attributes and the order of the checks, so the first bad
// field is the one reported. A null last entry sends a text such as "5%" to the plain check with
// its sign still on.
const std::array<MarqueeNumber, 6> kMarqueeNumbers = {{
    {&MarqueeDialog::txtMarqueeHeight, "HEIGHT", kPositive, "The height must be greater than 0",
     "The percentage Height must be greater than 0%"},
    {&MarqueeDialog::txtMarqueeWidth, "WIDTH", kPositive, "The Width must be greater than 0",
     "The percentage Width must be greater than 0%"},
    {&MarqueeDialog::txtMarqueeHSpace, "HSPACE", kNotNegative,
     "The Horizontal Margin must be greater than or equal to 0", nullptr},
    {&MarqueeDialog::txtMarqueeVSpace, "VSPACE", kNotNegative,
     "The Vertical Margin must be greater than or equal to 0", nullptr},
    {&MarqueeDialog::txtMarqueeScroll, "SCROLLAMOUNT", kPositive, "The Scroll Amount must be greater than to 0",
     nullptr},
    {&MarqueeDialog::txtMarqueeDelay, "SCROLLDELAY", kPositive, "The Scroll Delay must be greater than to 0",
     nullptr},
}};

}  // namespace

MarqueeDialog::MarqueeDialog(Quillet& ql)
    : forms::Form(ql.app, "frmMarquee",
                  {.caption = "Marquee Properties", .clientWidth = 6675, .clientHeight = 2010,
                   .borderStyle = forms::BorderStyle::FixedDialog, .controlBox = false, .minButton = false,
                   .maxButton = false, .helpContextID = 855,
                   .font = forms::Font{.name = "MS Sans Serif", .size = 8.25, .bold = true}}),
      ql(ql) {
    Load = [this] { Form_Load(); };
    WireDialogUnload(ql, *this);
    btnMarqueeBGColour.Click = [this] { btnMarqueeBGColour_Click(); };
    btnMarqueeOK.Click = [this] { btnMarqueeOK_Click(); };
    btnMarqueeNO.Click = [this] { btnMarqueeNO_Click(); };
    btnMarqueeHelp.Click = [this] { btnMarqueeHelp_Click(); };
    SelectAllOnFocus({&txtMarqueeBgColour, &txtMarqueeHeight, &txtMarqueeWidth, &txtMarqueeHSpace,
                      &txtMarqueeVSpace, &txtMarqueeScroll, &txtMarqueeDelay});
}

// No item is selected, so every list starts empty; Edit Current Tag picks
// items by position, so the order is binding.
void MarqueeDialog::Form_Load() {
    TintWithDocBackground(ql, txtMarqueeBgColour);
    // The empty first item is the way back to "no attribute" in a list that takes no typing, and
    // it puts the first real value at position 1.
    for (const char* align : {"", "TOP", "MIDDLE", "BOTTOM"}) cmbMarqueeAlign.AddItem(align);
    for (const char* behaviour : {"", "SCROLL", "SLIDE", "ALTERNATE"}) cmbMarqueeBehave.AddItem(behaviour);
    for (const char* direction : {"", "LEFT", "RIGHT"}) cmbMarqueeDir.AddItem(direction);
    // INFINITE holds position 1, so a count sits one place past its value: "1" is item 2 and "5"
    // is item 6.
    for (const char* loop : {"", "INFINITE", "1", "2", "3", "4", "5"}) cmbMarqueeLoop.AddItem(loop);
}

// The box has no Change handler: only the button paints it.
void MarqueeDialog::btnMarqueeBGColour_Click() {
    // Without a colour the box keeps its paint. The tag is built from the box's text, not from
    // this background.
    if (std::optional<forms::Color> colour = PickColour(ql, txtMarqueeBgColour)) {
        txtMarqueeBgColour.BackColor(*colour);
    }
}

void MarqueeDialog::btnMarqueeOK_Click() {
    std::string tag = "<MARQUEE";
    if (!cmbMarqueeAlign.Text().empty()) AppendAttribute(tag, "ALIGN", cmbMarqueeAlign.Text());
    if (!cmbMarqueeBehave.Text().empty()) AppendAttribute(tag, "BEHAVIOR", cmbMarqueeBehave.Text());
    if (!cmbMarqueeDir.Text().empty()) AppendAttribute(tag, "DIRECTION", cmbMarqueeDir.Text());
    if (!cmbMarqueeLoop.Text().empty()) AppendAttribute(tag, "LOOP", cmbMarqueeLoop.Text());
    if (!txtMarqueeBgColour.Text().empty()) AppendColourAttribute(tag, "BGCOLOR", txtMarqueeBgColour.Text());
    for (const MarqueeNumber& number : kMarqueeNumbers) {
        forms::TextBox& box = this->*number.box;
        const std::string text = box.Text();
        // An empty box means the attribute is left out, so it must be skipped before the check.
        if (text.empty()) continue;
        const bool passes =
            number.percentMessage && EndsInPercent(text)
                ? CheckNumberField(ql, box, WithoutPercent(text), kPercentage,
                                   std::string(number.percentMessage) + ql.NewLine + "and less than or equal to 100%")
                : CheckNumberField(ql, box, text, number.bounds, number.message);
        // The tag is local and is dropped here; the next OK starts again from the fields.
        if (!passes) return;
        // The full text goes in, not the stripped number: "50%" is checked as 50 but written with
        // its sign.
        AppendAttribute(tag, number.attribute, text);
    }
    // Has to come before the closing ">", or the extras would land outside the tag.
    AppendExtraAttributes(ql, tag);
    tag += ">";
    FinishOK(ql, *this, tag, "</MARQUEE>");
}

void MarqueeDialog::btnMarqueeNO_Click() {
    Hide();
    CancelDialog(ql, *this);
}

void MarqueeDialog::btnMarqueeHelp_Click() { ShowDialogHelp(ql, *this); }

}  // namespace quillet
