// editor/dialogs/marquee_dialog.h — `frmMarquee`, the dialog that builds the
// start tag of a MARQUEE element (scrolling text) and wraps the selection in
// it and its end tag: alignment, behaviour, direction, repetitions, background
// colour, size, margins, scroll amount and delay, the numbers tested first.
// Nothing is required, so OK is always enabled.
#pragma once

#include "editor/quillet.h"
#include "platform/forms/forms.h"

namespace quillet {

// The controls are public members because the table of numeric fields in the .cpp names them from
// outside the class, and because the lists are also set by position from elsewhere. Members are
// built in the order they are declared, so a container must stand above the controls that take it
// as parent.
class MarqueeDialog final : public forms::Form {
public:
    explicit MarqueeDialog(Quillet& ql);

    // A reference, not owned: the editor object has to outlive the dialog, whose handlers use it
    // on every click.
    Quillet& ql;

    // Parent of the labels, fields and colour button, so it must stay declared before them. It
    // ends at 60 + 5805 = 5865, just short of the button column at 5925. Its tabIndex of 26 comes
    // after the three command buttons, which leaves 0 to 25 as one run through the fields and then
    // the buttons.
    forms::Frame Frame1{*this, "Frame1",
                        {.left = 60, .top = -60, .width = 5805, .height = 2055, .tabIndex = 26,
                         .backColor = 0xC0C0C0}};
    // Each label's tabIndex is one less than that of its field, here 0 and 1. By the usual Windows
    // rule a label's access key moves the focus to the next control in tab order, so a new field
    // needs its label directly before it and the later numbers shifted.
    forms::Label lblMarqueeAlign{Frame1, "lblMarqueeAlign",
                                 {.caption = "&Alignment", .alignment = forms::Alignment::Right, .left = 60,
                                  .top = 300, .width = 945, .height = 195, .tabIndex = 0, .backColor = 0xC0C0C0}};
    // ALIGN; Edit Current Tag picks TOP 1, MIDDLE 2, BOTTOM 3.
    forms::ComboBox cmbMarqueeAlign{Frame1, "cmbMarqueeAlign",
                                    {.style = forms::ComboStyle::DropDownList, .left = 1050, .top = 240,
                                     .width = 945, .height = 300, .tabIndex = 1}};
    // The rows of fields are 420 apart, at 240, 660, 1080 and 1500. One-line labels sit 60 lower
    // than their field, which lines the text up with it.
    forms::Label lblMarqueeBehave{Frame1, "lblMarqueeBehave",
                                  {.caption = "&Behavior", .alignment = forms::Alignment::Right, .left = 2040,
                                   .top = 300, .width = 840, .height = 195, .tabIndex = 2, .backColor = 0xC0C0C0}};
    // BEHAVIOR; picked as SCROLL 1, SLIDE 2, ALTERNATE 3.
    forms::ComboBox cmbMarqueeBehave{Frame1, "cmbMarqueeBehave",
                                     {.style = forms::ComboStyle::DropDownList, .left = 2925, .top = 240,
                                      .width = 1170, .height = 300, .tabIndex = 3}};
    forms::Label lblMarqueeDir{Frame1, "lblMarqueeDir",
                               {.caption = "Di&rection", .alignment = forms::Alignment::Right, .left = 4140,
                                .top = 300, .width = 780, .height = 195, .tabIndex = 4, .backColor = 0xC0C0C0}};
    // DIRECTION; picked as LEFT 1, RIGHT 2.
    forms::ComboBox cmbMarqueeDir{Frame1, "cmbMarqueeDir",
                                  {.style = forms::ComboStyle::DropDownList, .left = 4950, .top = 240, .width = 795,
                                   .height = 300, .tabIndex = 5}};
    forms::Label lblMarqueeLoop{Frame1, "lblMarqueeLoop",
                                {.caption = "&Repeat", .alignment = forms::Alignment::Right, .left = 60, .top = 720,
                                 .width = 945, .height = 195, .tabIndex = 6, .backColor = 0xC0C0C0}};
    // LOOP: INFINITE, a count, or whatever is typed.
    forms::ComboBox cmbMarqueeLoop{Frame1, "cmbMarqueeLoop",
                                   {.style = forms::ComboStyle::DropDownCombo, .left = 1050, .top = 660,
                                    .width = 945, .height = 300, .tabIndex = 7}};
    // The one caption that wraps, so it starts level with its field at 660 instead of 60 lower and
    // is 390 high, twice the usual 195.
    forms::Label lblMarqueeBGColour{Frame1, "lblMarqueeBGColour",
                                    {.caption = "Bac&kground Colour:", .alignment = forms::Alignment::Right,
                                     .wordWrap = true, .left = 2040, .top = 660, .width = 840, .height = 390,
                                     .tabIndex = 8, .backColor = 0xC0C0C0}};
    // BGCOLOR: RRGGBB, with no length limit and no test.
    forms::TextBox txtMarqueeBgColour{Frame1, "txtMarqueeBgColour",
                                      {.left = 2925, .top = 660, .width = 855, .height = 315, .tabIndex = 9}};
    // Touches the right edge of the colour box, 2925 + 855 = 3780, and ends at 4095, the same edge
    // as the wider fields of this column. Widening the box means moving the button.
    forms::Button3D btnMarqueeBGColour{Frame1, "btnMarqueeBGColour",
                                       {.picture = "dialog_colour", .left = 3780, .top = 660, .width = 315,
                                        .height = 315, .tabIndex = 10}};
    forms::Label lblMarqueeHeight{Frame1, "lblMarqueeHeight",
                                  {.caption = "H&eight", .alignment = forms::Alignment::Right, .left = 4140,
                                   .top = 720, .width = 780, .height = 195, .tabIndex = 11, .backColor = 0xC0C0C0}};
    // First of the six numbers to be tested. Takes a plain number above 0 or a percentage; "0" is
    // refused, while an empty box just leaves HEIGHT out.
    forms::TextBox txtMarqueeHeight{Frame1, "txtMarqueeHeight",
                                    {.left = 4950, .top = 660, .width = 795, .height = 315, .tabIndex = 12}};
    forms::Label lblMarqueeWidth{Frame1, "lblMarqueeWidth",
                                 {.caption = "&Width", .alignment = forms::Alignment::Right, .left = 60, .top = 1140,
                                  .width = 945, .height = 195, .tabIndex = 13, .backColor = 0xC0C0C0}};
    // Follows the same two forms as the height, each with its own message.
    forms::TextBox txtMarqueeWidth{Frame1, "txtMarqueeWidth",
                                   {.left = 1050, .top = 1080, .width = 945, .height = 315, .tabIndex = 14}};
    forms::Label lblMarqueeHSpace{Frame1, "lblMarqueeHSpace",
                                  {.caption = "Hori&z. Space", .alignment = forms::Alignment::Right, .left = 2040,
                                   .top = 1140, .width = 840, .height = 195, .tabIndex = 15, .backColor = 0xC0C0C0}};
    // Zero is allowed here and is written out as a value, which is not the same as an empty box,
    // where HSPACE is missing from the tag. There is no percentage form.
    forms::TextBox txtMarqueeHSpace{Frame1, "txtMarqueeHSpace",
                                    {.left = 2925, .top = 1080, .width = 1170, .height = 315, .tabIndex = 16}};
    forms::Label lblMarqueeVSpace{Frame1, "lblMarqueeVSpace",
                                  {.caption = "&Vert. Space", .alignment = forms::Alignment::Right, .left = 4140,
                                   .top = 1140, .width = 780, .height = 195, .tabIndex = 17, .backColor = 0xC0C0C0}};
    // Same rule as the horizontal margin, and tested after it.
    forms::TextBox txtMarqueeVSpace{Frame1, "txtMarqueeVSpace",
                                    {.left = 4950, .top = 1080, .width = 795, .height = 315, .tabIndex = 18}};
    forms::Label lblMarqueeScroll{Frame1, "lblMarqueeScroll",
                                  {.caption = "&Scroll Amount", .alignment = forms::Alignment::Right, .left = 60,
                                   .top = 1560, .width = 945, .height = 195, .tabIndex = 19, .backColor = 0xC0C0C0}};
    // In HTML this is the distance in pixels the text moves at each step, so 0 would mean no
    // movement and is refused.
    forms::TextBox txtMarqueeScroll{Frame1, "txtMarqueeScroll",
                                    {.left = 1050, .top = 1500, .width = 945, .height = 315, .tabIndex = 20}};
    forms::Label lblMarqueeDelay{Frame1, "lblMarqueeDelay",
                                 {.caption = "Scroll &Delay", .alignment = forms::Alignment::Right, .left = 2040,
                                  .top = 1560, .width = 840, .height = 195, .tabIndex = 21, .backColor = 0xC0C0C0}};
    // The pause between two steps, in milliseconds. Together with the scroll amount it sets the
    // speed: 10 pixels every 100 milliseconds is 100 pixels a second.
    forms::TextBox txtMarqueeDelay{Frame1, "txtMarqueeDelay",
                                   {.left = 2925, .top = 1500, .width = 1170, .height = 315, .tabIndex = 22}};

    // The default button, so Enter acts as OK. With every field blank the result is a MARQUEE tag
    // with no attributes but the extra ones.
    forms::CommandButton btnMarqueeOK{*this, "btnMarqueeOK",
                                      {.caption = "&OK", .isDefault = true, .left = 5925, .top = 60, .width = 690,
                                       .height = 315, .tabIndex = 23}};
    // The cancel button, so Esc works too. The form has no control box, which makes this the
    // visible way out without inserting anything.
    forms::CommandButton btnMarqueeNO{*this, "btnMarqueeNO",
                                      {.caption = "Cancel", .isCancel = true, .left = 5925, .top = 420,
                                       .width = 690, .height = 315, .tabIndex = 24}};
    forms::CommandButton btnMarqueeHelp{*this, "btnMarqueeHelp",
                                        {.caption = "Help", .left = 5925, .top = 780, .width = 690, .height = 315,
                                         .tabIndex = 25}};

    // ---- handlers ------------------------------------------------------------
    void Form_Load();
    // Paints the box only when a colour was really chosen.
    void btnMarqueeBGColour_Click();
    // Stops at the first number that fails, leaving the rest untested until the next OK.
    void btnMarqueeOK_Click();
    // Reads none of the fields; what was typed plays no part in cancelling.
    void btnMarqueeNO_Click();
    void btnMarqueeHelp_Click();
};

}  // namespace quillet
