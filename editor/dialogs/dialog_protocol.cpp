/*
 * Carries the steps the element dialogs share: testing fields, building the tag text, and closing
 * with OK or Cancel. A dialog appends its own attributes to a string, then the attributes kept
 * from an edited tag, and hands the result to FinishOK, which puts it into the document and
 * unloads the dialog. The state behind edit mode lives in TagEdit and TagKeeps on the Quillet
 * object. Kept pieces are cleared as they are used, so that they do not turn up in the next
 * element, and the order of the calls therefore matters.
 */
#include "editor/dialogs/dialog_protocol.h"

#include <algorithm>

#include "editor/window/common_window.h"
#include "editor/document/conversions.h"
#include "editor/document/edit_routines.h"
#include "editor/window/main_window.h"
#include "editor/quillet.h"
#include "editor/tags/tag_scan.h"
#include "platform/forms/forms.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace quillet {

bool InEditMode(const Quillet& ql) { return ql.TagEdit.EditMode == 1; }

namespace {

// Whether the tag built so far ("<IMG SRC=\"a.gif\"") holds an attribute
// named `name`, read as Edit Current Tag reads tags, so that a name inside a
// quoted value does not count.
bool HoldsAttribute(std::string_view tag, std::string_view name) {
    // The tag under construction has no ">" yet; one is added to a copy so that the scanner meets
    // a complete tag.
    const std::string closed = std::string(tag) + ">";
    Selection read = EnclosingTagName(closed, Selection{1, 0}).selection;
    for (ScanResult word = NextTagWord(closed, read); !word.text.empty(); word = NextTagWord(closed, read)) {
        read = word.selection;
        // A word without "=" is a flag and has no value to skip. After a name that does not match,
        // ReadTagValue moves past the value, which keeps words inside quotes from being taken for
        // names.
        if (!word.text.ends_with('=')) continue;
        if (runtime::EqualsNoCase(std::string_view(word.text).substr(0, word.text.size() - 1), name)) return true;
        read = ReadTagValue(closed, read).selection;
    }
    return false;
}

// An entry is passed over when its window is not loaded, its control is not an edit control, the
// field now holds text, or `built` already has the attribute. The whole list is cleared
// afterwards, passed-over entries included.
void AppendEmptyValues(Quillet& ql, std::string_view built, std::string& tag) {
    for (const EditedTagKeeps::EmptyValue& kept : ql.TagKeeps.EmptyValues) {
        const forms::Form* dialog = ql.loadedWindow(kept.window);
        const auto* field = dialog ? dynamic_cast<const forms::EditControl*>(dialog->control(kept.field)) : nullptr;
        if (!field || !field->Text().empty() || HoldsAttribute(built, kept.name)) continue;
        tag += ' ';
        tag += kept.written;
    }
    ql.TagKeeps.EmptyValues.clear();
}

}  // namespace

void AppendExtraAttributes(Quillet& ql, std::string& tag) {
    if (!InEditMode(ql)) return;
    // A copy taken before anything is added, so the test for attributes already present looks only
    // at what the dialog itself wrote.
    const std::string built = tag;
    tag += ql.TagEdit.ExtraAttributes;
    ql.TagEdit.ExtraAttributes.clear();
    // After the others: a value written bare and empty ("alt=" before the
    // ">") would take in an attribute after it.
    AppendEmptyValues(ql, built, tag);
    // A blank before the "/", so that a bare value before it cannot take it in.
    if (ql.TagKeeps.ClosesItself) tag += " /";
    ql.TagKeeps.ClosesItself = false;
}

std::string EndTagAsWritten(Quillet& ql, std::string_view rebuilt) {
    // Taken and cleared before the mode is tested, so an end tag left from an earlier edit is
    // dropped in insert mode too. The clear is needed because a moved-from string has no
    // guaranteed content.
    std::string kept = std::move(ql.TagKeeps.EndTag);
    ql.TagKeeps.EndTag.clear();
    if (!InEditMode(ql) || rebuilt.size() < 3) return std::string(rebuilt);
    // Cuts the name out of "</" and ">": "</A>" has 4 characters, so substr(2, 1) gives "A". A
    // text under 3 characters would make the length wrap round, hence the test above.
    const std::string_view name = rebuilt.substr(2, rebuilt.size() - 3);
    // The kept text has to be one end tag of this name from its first to its last character;
    // otherwise the rebuilt one is used.
    if (kept.empty() || EndTagLengthAt(kept, 0, name) != kept.size()) return std::string(rebuilt);
    return kept;
}

void AppendInnerTagLead(Quillet& ql, std::string& text) {
    if (!InEditMode(ql)) return;
    text += ql.TagKeeps.InnerTagLead;
    ql.TagKeeps.InnerTagLead.clear();
}

void AppendCaptionAttributes(Quillet& ql, std::string& tag) {
    if (!InEditMode(ql)) return;
    tag += ql.TagKeeps.CaptionAttributes;
    ql.TagKeeps.CaptionAttributes.clear();
}

void ReturnToDocument(Quillet& ql) {
    MainWindow& main = *ql.main;
    // Enabled first, focus last: a disabled window or control cannot take the focus.
    main.Enabled(true);
    main.Document.Enabled(true);
    main.Document.SetFocus();
}

void FinishOK(Quillet& ql, forms::Form& dialog, std::string_view startText, std::string_view endText) {
    ReturnToDocument(ql);
    dialog.Hide();
    if (InEditMode(ql)) {
        WrapSelection(ql, startText, "");
        // Reset only after the tag has been replaced, so the next dialog starts in insert mode.
        ql.TagEdit.EditMode = 0;
    } else {
        WrapSelection(ql, startText, endText);
    }
    dialog.unload();
}

void CancelDialog(Quillet& ql, forms::Form& dialog) {
    // Any nonzero EditMode counts here, while InEditMode accepts only 1.
    if (ql.TagEdit.EditMode != 0) {
        ql.main->Document.select(ql.TagEdit.EditSelStart, ql.TagEdit.EditSelLength);
        ql.TagEdit.EditMode = 0;
    }
    ReturnToDocument(ql);
    dialog.unload();
}

void ShowDialogHelp(Quillet& ql, const forms::Form& dialog) { ShowHelpContext(ql, dialog.HelpContextID()); }

void RestoreMainPointer(Quillet& ql) {
    // Does nothing when no main window is loaded, so a dialog may unload after it.
    if (MainWindow* main = ql.main.loaded()) main->MousePointer(0);
}

void WireDialogUnload(Quillet& ql, forms::Form& dialog) {
    // The handler ignores its bool argument, so it does not stop the unload. It holds a reference
    // to `ql`, which must outlive the dialog.
    dialog.Unload = [&ql](bool&) { RestoreMainPointer(ql); };
}

// ---- numeric fields ------------------------------------------------------------

bool PassesNumberTest(std::string_view text, NumberBounds bounds) {
    // The bounds apply to the rounded number: with {1, 100}, "100.5" becomes 100 and passes, while
    // "0.5" becomes 0 and fails.
    const std::optional<std::int16_t> value = runtime::TextToInt16(text);
    if (!value) return false;
    if (*value < bounds.lowest) return false;
    return !(bounds.highest && *value > *bounds.highest);
}

bool EndsInPercent(std::string_view text) { return !text.empty() && text.back() == '%'; }

// "50%" gives "50", and "%" alone gives an empty text, which then fails the number test. The
// result points into `text` and is valid only as long as that is.
std::string_view WithoutPercent(std::string_view text) {
    return EndsInPercent(text) ? text.substr(0, text.size() - 1) : text;
}

void RefuseField(Quillet& ql, forms::Control& field, std::string_view message) {
    ql.app.MsgBox(message, kRefusalStyle, kDialogTitle);
    field.SetFocus();
}

bool UserCanReach(const forms::Control& field) { return field.effectivelyVisible() && field.effectivelyEnabled(); }

bool CheckNumberField(Quillet& ql, forms::Control& field, std::string_view text, NumberBounds bounds,
                      std::string_view message) {
    // A field the user cannot see or reach cannot be corrected, so it never
    // holds OK back: what Edit Current Tag read into it goes back as it was.
    if (!UserCanReach(field)) return true;
    if (PassesNumberTest(text, bounds)) return true;
    RefuseField(ql, field, message);
    return false;
}

// ---- element text ----------------------------------------------------------------

bool AppendFieldAttributes(Quillet& ql, std::string& tag, std::initializer_list<FieldAttribute> fields) {
    // Fields are handled in list order and the first refusal ends the loop. `tag` then already
    // holds the attributes before it, so the caller has to discard it.
    for (const FieldAttribute& a : fields) {
        const std::string& text = a.field.Text();
        if (text.empty()) continue;
        if (a.bounds && !CheckNumberField(ql, a.field, text, *a.bounds, a.refusal)) return false;
        if (a.value == FieldAttribute::Value::Quoted) {
            AppendQuotedAttribute(ql, tag, a.name, text);
        } else {
            AppendAttribute(tag, a.name, text);
        }
    }
    return true;
}

namespace {

// An empty value needs no quotes by this test and would leave a bare "NAME=", which is why callers
// leave empty fields out.
bool NeedsQuotes(std::string_view value) {
    return value.find_first_of(" \t\r\n\"'>=") != std::string_view::npos;
}

void AppendInQuotes(std::string& tag, std::string_view name, std::string_view value) {
    const char quote = value.find('"') == std::string_view::npos ? '"' : '\'';
    tag += ' ';
    tag += name;
    tag += '=';
    tag += quote;
    tag += value;
    tag += quote;
}

// Exactly six digits: "FF0000" gains a "#", while "#FF0000" has seven characters and goes through
// unchanged.
bool IsSixHexDigits(std::string_view text) {
    return text.size() == 6 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

void AppendAttribute(std::string& tag, std::string_view name, std::string_view value) {
    if (NeedsQuotes(value)) {
        AppendInQuotes(tag, name, value);
        return;
    }
    tag += ' ';
    tag += name;
    tag += '=';
    tag += value;
}

void AppendQuotedAttribute(const Quillet& ql, std::string& tag, std::string_view name, std::string_view value) {
    // ql.Quote goes round the value unless the value contains it; AppendInQuotes then picks the
    // quote character from the value.
    if (value.find(ql.Quote) != std::string_view::npos) {
        AppendInQuotes(tag, name, value);
        return;
    }
    tag += ' ';
    tag += name;
    tag += '=';
    tag += ql.Quote;
    tag += value;
    tag += ql.Quote;
}

void AppendColourAttribute(std::string& tag, std::string_view name, std::string_view value) {
    if (IsSixHexDigits(value)) {
        AppendAttribute(tag, name, "#" + std::string(value));
    } else {
        AppendAttribute(tag, name, value);
    }
}

void AppendFlag(std::string& tag, std::string_view name) {
    tag += ' ';
    tag += name;
}

// ---- colour fields ----------------------------------------------------------------

std::optional<forms::Color> PickColour(Quillet& ql, forms::EditControl& box) {
    forms::CommonDialog& dialog = ql.Common->CMDialogHTML;
    // Needed for the next line: a cancel has to come back as a failed Action, or the dialog's old
    // colour would be taken for a choice.
    dialog.CancelError = true;
    if (!dialog.Action(3)) return std::nullopt;
    const forms::Color colour = dialog.Color;
    // Setting the text runs the box's Change first; a caller that paints the box with the returned
    // colour does so after that.
    box.Text(ColourToHex(colour));
    return colour;
}

void ShowColourOfText(forms::EditControl& box) {
    box.ForeColor(box.Text().empty() ? forms::vbWindowBackground : HexToColour(box.Text()));
}

void TintWithDocBackground(const Quillet& ql, forms::Control& box) {
    // "Standard" stands for no background colour of its own, so it must not reach HexToColour.
    if (ql.DocBackground == "Standard") return;
    box.BackColor(HexToColour(ql.DocBackground));
}

// ---- browse buttons -----------------------------------------------------------------

// The chosen path keeps its spelling: file names are case-sensitive here, and
// lower-casing one would name a different, usually missing, file.
BrowseOutcome BrowseForFile(Quillet& ql, forms::CommonDialog& dialog, forms::EditControl& field,
                            std::string_view otherDriveMessage) {
    dialog.InitDir = ql.DialogDir;
    // The result of Action is not looked at, so an empty name is the only sign of a cancel. A name
    // left from an earlier use would pass for a new choice.
    dialog.FileName.clear();
    dialog.Action(1);
    if (dialog.FileName.empty()) return BrowseOutcome::Cancelled;
    const std::string relative = RelativePath(ql.DialogDir, dialog.FileName);
    // An empty relative path means that the file cannot be reached from DialogDir, being on
    // another drive.
    if (relative.empty()) {
        ql.app.MsgBox(otherDriveMessage, kRefusalStyle, kDialogTitle);
        return BrowseOutcome::OtherDrive;
    }
    field.Text(relative);
    return BrowseOutcome::Chosen;
}

// ---- entry fields and switches ---------------------------------------------------------

void SelectAllOnFocus(std::initializer_list<forms::EditControl*> boxes) {
    for (forms::EditControl* box : boxes) {
        // The pointer is captured by value because the list ends with the call; the box itself has
        // to live as long as its handler.
        box->GotFocus = [box] { SelectAllText(*box); };
    }
}

// Either switch is enough, and any nonzero setting counts as on.
bool EnhancedEnabled(const Quillet& ql) { return ql.Settings.NetscapeEnabled != 0 || ql.Settings.IEEnabled != 0; }

bool IEEnabled(const Quillet& ql) { return ql.Settings.IEEnabled != 0; }

void EnableWhen(forms::Control& okButton, bool required) { okButton.Enabled(required); }

}  // namespace quillet
