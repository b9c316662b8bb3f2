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

// Only while an enhanced switch is on: the value without a leading "#" goes
// into the colour box (whose MaxLength cuts it).
void SetColourField(const Quillet& ql, std::string_view value, forms::EditControl& box);

// Appends the comma-separated names, each with its blanks trimmed (an empty
// one too), and selects the first entry.
void BuildList(std::string_view tagWord, forms::ListBox& destList);

// ---- the attributes an element knows -------------------------------------------------

enum class Read { Word, Quoted, None };

enum class Put {
    Text,            // the field's text (a drop-down list selects the equal entry, if any)
    Align,           // SetAlignIndex
    Clear,           // SetClearIndex
    Style,           // SetStyleIndex
    Colour,          // SetColourField
    On,              // check box checked
    Off,             // check box cleared
    OnWhenExactly,   // checked when the value is exactly `exact`, else unchanged
    OffWhenExactly,  // cleared when the value is exactly `exact`, else unchanged
    PickExactly,     // the position of the value in `choices`, compared as written
    PickCapitals,    // the same, the value put in capitals first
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
using SpecialPut = void (*)(Quillet& ql, forms::Form& dialog, const FieldRow& row, const std::string& value);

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

// Appends a word of the tag that no field takes to ExtraAttributes: straight
// after a text that ends in "=", so a name and its value stay together,
// otherwise after a blank. A name with "=" whose value is in double quotes
// takes that value whole, quotes included: read word by word it would lose its
// opening quote and be split at its blanks, and the rebuilt tag would hold a
// broken value.
void CollectUnknownWord(Quillet& ql, std::string_view word);

// The attribute loop, from the tag's word already read to the end of the tag:
// each known word's value is read and put into its field (read and dropped
// when its condition is false); every other word goes to ExtraAttributes.
// Afterwards the whole start tag is selected.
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
