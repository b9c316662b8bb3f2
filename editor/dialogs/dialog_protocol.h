// editor/dialogs/dialog_protocol.h — what every element dialog does the same
// way: handing its element to the document (OK) or giving up (Cancel) in
// insert and edit mode, Help, the Unload that restores main's pointer, the
// numeric field tests with their refusal message, colour fields, browse
// buttons with same-drive relative paths, select-all on focus and the
// enhanced-command switches. Each dialog calls these from its own handlers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/forms/types.h"

namespace forms {
class CommonDialog;
class Control;
class EditControl;
class Form;
}  // namespace forms

namespace quillet {

class Quillet;

// Every refusal and same-drive message of the dialogs: exclamation icon, OK.
inline constexpr int kRefusalStyle = 48;
inline constexpr const char* kDialogTitle = "Quillet";

// ---- modes and the buttons -------------------------------------------------------

// True while the dialog rewrites a tag chosen by Edit Current Tag.
bool InEditMode(const Quillet& ql);

// Edit mode only: the attributes of the edited tag that the dialog has no field
// for are appended (they bring their own leading blank) and then forgotten,
// then those the page wrote with an empty value whose field is still empty
// and that `tag` does not hold already; an edited tag that closed itself
// ("<br/>") gets its " /" back after them.
void AppendExtraAttributes(Quillet& ql, std::string& tag);
// The end tag `rebuilt` ("</A>") of the element rebuilt with the edited tag:
// in edit mode, the end tag as the page wrote it when it names the same
// element ("</a" CR LF ">"), so an end tag the dialog does not change keeps
// its bytes.
std::string EndTagAsWritten(Quillet& ql, std::string_view rebuilt);
// Edit mode only: the same for the caption tag of an edited table.
void AppendCaptionAttributes(Quillet& ql, std::string& tag);
// Edit mode only: the text that stood between the edited table's or list's
// tag and its caption or list header.
void AppendInnerTagLead(Quillet& ql, std::string& text);

// `main` and `Document` enabled again, and the focus back in the document.
void ReturnToDocument(Quillet& ql);

// The end of OK once the element text is built: back to the document, the
// dialog hidden, then in insert mode startText before and endText after the
// selection; in edit mode startText in place of the selected tag (endText is
// not used, so the element's end tag stays where it is) and EditMode 0; the
// dialog unloaded last. The caller leaves the insert-mode line break out of
// startText in edit mode.
void FinishOK(Quillet& ql, forms::Form& dialog, std::string_view startText, std::string_view endText);

// Cancel: in edit mode the selection from before Edit Current Tag comes back
// and EditMode is 0; back to the document; the dialog unloaded. Never touches
// the text or ExtraAttributes.
void CancelDialog(Quillet& ql, forms::Form& dialog);

// Help: the topic of the dialog's own HelpContextID; the dialog stays open.
void ShowDialogHelp(Quillet& ql, const forms::Form& dialog);

// What every dialog's Unload does: `main`'s pointer back to the default.
void RestoreMainPointer(Quillet& ql);
// Wires the dialog's Unload to RestoreMainPointer.
void WireDialogUnload(Quillet& ql, forms::Form& dialog);

// ---- numeric fields ------------------------------------------------------------

// The range a field's number must lie in, after conversion to a 16-bit integer
// (round half to even). "Less than 0 fails" is {0}, "less than or equal to 0
// fails" is {1}; a percentage capped at 100 is {1, 100}.
struct NumberBounds {
    std::int16_t lowest = 0;
    std::optional<std::int16_t> highest = std::nullopt;
};
inline constexpr NumberBounds kNotNegative{0};
inline constexpr NumberBounds kPositive{1};

// Whether the text converts and lies within the bounds. A text that does not
// convert (no number, outside -32768..32767) fails like one out of range.
bool PassesNumberTest(std::string_view text, NumberBounds bounds);

// Whether the text ends in "%", and the text before it.
bool EndsInPercent(std::string_view text);
std::string_view WithoutPercent(std::string_view text);

// The message of a refused field (style 48, title "Quillet") and the focus to
// the field; a focus move the platform refuses is skipped.
void RefuseField(Quillet& ql, forms::Control& field, std::string_view message);

// Shown and enabled, with its containers: a field the user can correct.
bool UserCanReach(const forms::Control& field);

// The test of one filled field: true when `text` passes; otherwise the field
// is refused with `message` and the caller's OK ends there, leaving the dialog
// open and EditMode and ExtraAttributes as they were. An empty field is never
// tested: the caller adds no attribute for it. A hidden or disabled field
// passes: the user could not correct it.
bool CheckNumberField(Quillet& ql, forms::Control& field, std::string_view text, NumberBounds bounds,
                      std::string_view message);

// ---- element text ----------------------------------------------------------------

// Every value goes in as typed, neither trimmed nor escaped; only the quotes
// around it are chosen, so that the tag reads back with the same value.

// " NAME=value" (enumerated and numeric values). A value holding a blank, a
// line break, a tab, a quote, ">" or "=" would end early or run on when read
// back, so it is written in double quotes, in single quotes when it holds a
// double quote: VALUE="Send it".
void AppendAttribute(std::string& tag, std::string_view name, std::string_view value);
// " NAME=\"value\"" (file names, URLs, names, texts); in single quotes when the
// value holds a double quote, which would otherwise end it.
void AppendQuotedAttribute(const Quillet& ql, std::string& tag, std::string_view name, std::string_view value);
// A colour field's text: " NAME=#RRGGBB" for six hexadecimal digits; any
// other text (a colour name, a value typed with its own "#") as it stands,
// quoted as AppendAttribute quotes it.
void AppendColourAttribute(std::string& tag, std::string_view name, std::string_view value);
// " NAME" (an on/off attribute).
void AppendFlag(std::string& tag, std::string_view name);

// One attribute that a filled field adds, in the order the tag takes them;
// a field with bounds is tested first and refused with its message.
struct FieldAttribute {
    enum class Value { Quoted, AsTyped };
    forms::EditControl& field;
    const char* name;
    Value value;
    std::optional<NumberBounds> bounds;
    const char* refusal;
};
// Appends the attribute of every filled field; false (the first refusal
// shown, its field focused) when a number does not pass.
bool AppendFieldAttributes(Quillet& ql, std::string& tag, std::initializer_list<FieldAttribute> fields);

// ---- colour fields ----------------------------------------------------------------

// Click of a colour button: CMDialogHTML's CancelError is switched on (and
// stays on for the rest of the run, so every later caller of that dialog must
// expect a cancel to come back as a failure), the colour dialog runs, and the
// chosen colour's RRGGBB goes into the box (its Change runs). Nothing when the
// user cancels: the box keeps its text and colours. The chosen colour is
// returned for the buttons that also paint their box with it.
std::optional<forms::Color> PickColour(Quillet& ql, forms::EditControl& box);

// Change of a single colour box: the digits shown in the colour they name, or
// in the window-background colour when the box is empty.
void ShowColourOfText(forms::EditControl& box);

// At Load of the font, table and marquee dialogs: a document given a
// background colour has its colour boxes tinted with it.
void TintWithDocBackground(const Quillet& ql, forms::Control& box);

// ---- browse buttons -----------------------------------------------------------------

enum class BrowseOutcome { Cancelled, OtherDrive, Chosen };

// Click of a browse button: the file dialog starts in DialogDir with no name;
// a chosen file on the document's drive goes into the field as a path relative
// to DialogDir ("/" separators, the file's own spelling; its Change runs); one
// that is not gives `otherDriveMessage` (style 48, "Quillet") and leaves the
// field alone. The caller moves the focus as its design says.
BrowseOutcome BrowseForFile(Quillet& ql, forms::CommonDialog& dialog, forms::EditControl& field,
                            std::string_view otherDriveMessage);

// ---- entry fields and switches ---------------------------------------------------------

// GotFocus of each of these boxes selects its whole text (combo boxes have no
// such handler). For dialogs that need no GotFocus handler of their own.
void SelectAllOnFocus(std::initializer_list<forms::EditControl*> boxes);

// Most enhanced fields: Netscape or Internet Explorer commands switched on.
bool EnhancedEnabled(const Quillet& ql);
// The few that only Internet Explorer understands.
bool IEEnabled(const Quillet& ql);

// OK's Enabled follows whether the required values are present.
void EnableWhen(forms::Control& okButton, bool required);

}  // namespace quillet
