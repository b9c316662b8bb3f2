// editor/edit_tag_fill.h — how Edit Current Tag fills an element's dialog
// from the start tag it found: which attribute words each element knows, how
// each value is read (a word, a quoted value, or nothing for an on/off
// attribute) and which control of the dialog receives it; the list-position
// mappers shared by all dialogs; and the widening of the selection over what
// a dialog rebuilds beyond the start tag (a link's text, a list's header, a
// table's caption, the document's head).
//
// Every field is reached through its dialog by design name, so a field the
// dialog lacks is skipped like any other failing step.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace forms {
class ComboBox;
class EditControl;
class Form;
class ListBox;
}  // namespace forms

namespace quillet {

class Quillet;

// ---- list positions ----------------------------------------------------------------

// Each selects the entry of `list` at the position its table gives for the
// value; a value not in the table, or a position the list does not have,
// leaves the list as it is. The shared positions let one table serve lists of
// different shapes ("", LEFT, RIGHT, CENTER and "", LEFT, RIGHT, TOP, BOTTOM).
void SetAlignIndex(std::string_view value, forms::ComboBox& list);
void SetClearIndex(std::string_view value, forms::ComboBox& list);
// "1", "A", "a", "I", "i" compared with their case, the words in any case.
void SetStyleIndex(std::string_view value, forms::ComboBox& list);

// Only while an enhanced switch is on: "#" and six hexadecimal digits go into
// the colour box as the six digits, any other value (a colour name such as
// "white") as it is written.
void SetColourField(const Quillet& ql, std::string_view value, forms::EditControl& box);

// Appends the comma-separated names, each with its blanks trimmed (an empty
// one too), and selects the first entry.
void BuildList(std::string_view tagWord, forms::ListBox& destList);

// ---- the attributes an element knows -------------------------------------------------

// How the tag is expected to write the value: bare, in double quotes, or not
// at all (an on/off attribute). Every value is read by the one reader
// (`ReadTagValue`), whichever way the page writes it.
enum class Read { Word, Quoted, None };

enum class Put {
    Text,            // the field's text (a drop-down list selects the equal entry, if any)
    // The same for a field whose number OK tests: only a value that passes
    // the test, so that OK of the untouched dialog is never refused.
    Positive,           // a number above 0
    NotNegative,        // a number of 0 or above
    PositiveOrPercent,  // a number above 0, with or without "%" after it
    PositiveOrShare,    // a number above 0, or a percentage from 1% to 100%
    Align,           // SetAlignIndex
    Clear,           // SetClearIndex
    Style,           // SetStyleIndex
    Colour,          // SetColourField
    On,              // check box checked
    Off,             // check box cleared
    OnWhenExactly,   // checked when the value is `exact` (in any case)
    // A frame's border: YES or 1 checks the box, NO or 0 clears it. The
    // dialog always writes YES or NO, so a value it would write otherwise
    // must never be kept beside the one it writes.
    BorderSwitch,
    PickCapitals,    // the position of the value in `choices`, in any case
    WholeNumber,     // the value as a whole number written back; no number leaves the field
    Ignore,          // read so the scan moves past it, and dropped
    Special,         // the row's own routine
};

enum class When { Always, EnhancedOn, IEOn };

struct Choice {
    std::string_view value;
    int position;
};

struct FieldRow;
// Puts the value into its field; false when the field does not take it.
using SpecialPut = bool (*)(Quillet& ql, forms::Form& dialog, const FieldRow& row, const std::string& value);

struct FieldRow {
    std::string_view attribute;  // in capitals; with "=" when it takes a value
    Read read;
    std::string_view field;
    Put put;
    When when = When::Always;
    std::string_view exact = {};
    std::span<const Choice> choices = {};
    SpecialPut special = nullptr;
};

// Appends an attribute of the tag that no field takes to ExtraAttributes,
// after a blank: its word, and for a name with "=" its value as the tag
// writes it (`written`, quotes and all), so the rebuilt tag keeps it whole.
void CollectAttribute(Quillet& ql, std::string_view word, std::string_view written = {});

// The attribute loop, from the tag's word already read to the end of the tag:
// each known word's value is read and put into its field. Every attribute no
// field takes goes to ExtraAttributes, so that nothing of the tag is lost
// without the user's say: an unknown word, a value the field cannot hold (a
// list without that entry, a number field given no number), one whose
// condition is false, and a second attribute for a field the tag has filled
// already. Afterwards the whole start tag is selected, and whether it closes
// itself ("<br/>") is kept for the rebuilt tag.
void ReadAttributes(Quillet& ql, forms::Form& dialog, std::span<const FieldRow> rows, std::string word);

// ---- the elements ------------------------------------------------------------------

enum class ElementKind {
    Generic,   // TagInsert, laid out by the tag name
    Heading,   // TagInsert as a heading, H1 to H7
    List,      // TagInsert with the list's header, UL OL DL
    Table,     // frmTable with the caption
    Link,      // URLLink with the link text
    Image,     // ImageSel
    Object,    // frmObject
    Font,      // frmFont
    Marquee,   // frmMarquee
    Frameset,  // frmFrame
    Applet,    // frmApplet
    Area,      // frmArea
    Spacer,    // frmSpace
    Multicol,  // frmMulticol
    Form,      // frmForm
    Input,     // frmInput, its type read first
    Select,    // frmInput as a select menu
    Option,    // frmInput as a menu option
    Body,      // NewHTML with the document head
};

// Fills the freshly loaded dialog for the start tag `tag` ("<P", "<INPUT")
// whose first word `word` has been read: what goes in before the attributes,
// the attributes, and the widening of the selection. False only when an input
// field's type is none the form-field dialog knows; the dialog is then left as
// it is for the caller to unload.
bool FillFromTag(Quillet& ql, forms::Form& dialog, ElementKind kind, const std::string& tag, std::string word);

// The head of a document without a body (a frameset document): the
// new-document dialog in its frameset form, the title and base read from the
// text, and the head element selected. The tag's words are not read.
void FillFramesetHead(Quillet& ql, forms::Form& dialog);

}  // namespace quillet
