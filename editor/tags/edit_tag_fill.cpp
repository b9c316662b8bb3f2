#include "editor/tags/edit_tag_fill.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/dialogs/dialog_protocol.h"
#include "editor/tags/document_head.h"
#include "editor/window/main_window.h"
#include "editor/quillet.h"
#include "editor/tags/tag_scan.h"
#include "editor/tags/tag_scan_document.h"
#include "platform/forms/forms.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace quillet {
namespace {

// ---- the mappers' tables ------------------------------------------------------------

constexpr Choice kAlignPositions[] = {
    {"LEFT", 1},    {"RIGHT", 2},  {"CENTER", 3},   {"TOP", 3},       {"JUSTIFY", 4},
    {"BOTTOM", 4},  {"DECIMAL", 5}, {"MIDDLE", 5},  {"BASELINE", 6},  {"TEXTTOP", 7},
    {"ABSMIDDLE", 8}, {"ABSBOTTOM", 9},
};
constexpr Choice kClearPositions[] = {
    {"LEFT", 1}, {"TOP", 1}, {"RIGHT", 2}, {"MIDDLE", 2}, {"ALL", 3}, {"BOTTOM", 3}, {"BASELINE", 4},
};
// The list-number types are told apart by their case ("A" and "a"); the words not.
constexpr Choice kStyleCharacters[] = {{"1", 1}, {"A", 2}, {"a", 3}, {"I", 4}, {"i", 5}};
constexpr Choice kStyleWords[] = {
    {"AUTO", 0}, {"SCROLL", 1}, {"YES", 1}, {"SLIDE", 2}, {"NO", 2}, {"ALTERNATE", 3},
};

std::optional<int> PositionOf(std::span<const Choice> choices, std::string_view value) {
    for (const Choice& choice : choices) {
        if (choice.value == value) return choice.position;
    }
    return std::nullopt;
}

// A position the list does not have leaves it as it is; false then.
bool SelectPosition(forms::ComboBox& list, std::optional<int> position) {
    if (!position || *position < 0 || *position >= list.ListCount()) return false;
    list.ListIndex(*position);
    return true;
}

std::optional<int> AlignPosition(std::string_view value) { return PositionOf(kAlignPositions, runtime::UCase(value)); }
std::optional<int> ClearPosition(std::string_view value) { return PositionOf(kClearPositions, runtime::UCase(value)); }
std::optional<int> StylePosition(std::string_view value) {
    if (const std::optional<int> position = PositionOf(kStyleCharacters, value)) return position;
    return PositionOf(kStyleWords, runtime::UCase(value));
}

// The entry the mapper's position gives, only when it names the value itself:
// the shared positions serve lists of different shapes, and in a list
// without the value the position names another one (TOP is CENTER's place in
// "", LEFT, RIGHT, CENTER). The number types are written as codes ("a") and
// listed by name ("Lower Case"), so a code is taken at its position.
bool SelectEntryOf(forms::ComboBox& list, std::optional<int> position, std::string_view value) {
    if (!position || *position < 0 || *position >= list.ListCount()) return false;
    const bool code = PositionOf(kStyleCharacters, value).has_value();
    const std::string& entry = list.items()[static_cast<std::size_t>(*position)];
    if (!code && runtime::UCase(entry) != runtime::UCase(value)) return false;
    list.ListIndex(*position);
    return true;
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// "#" and six hexadecimal digits are shown as the digits; a colour name, or
// any other text, as the tag writes it.
std::string_view ColourBoxText(std::string_view value) {
    if (value.size() == 7 && value.front() == '#' &&
        std::all_of(value.begin() + 1, value.end(), [](char c) { return IsHexDigit(c); })) {
        value.remove_prefix(1);
    }
    return value;
}

// ---- fields by design name --------------------------------------------------------------

forms::EditControl* EditField(forms::Form& dialog, std::string_view name) {
    return dynamic_cast<forms::EditControl*>(dialog.control(name));
}
forms::ComboBox* ListField(forms::Form& dialog, std::string_view name) {
    return dynamic_cast<forms::ComboBox*>(dialog.control(name));
}
forms::CheckBox* CheckField(forms::Form& dialog, std::string_view name) {
    return dynamic_cast<forms::CheckBox*>(dialog.control(name));
}

void SetText(forms::Form& dialog, std::string_view name, std::string_view text) {
    if (forms::EditControl* box = EditField(dialog, name)) box->Text(text);
}
bool SetCheck(forms::Form& dialog, std::string_view name, int value) {
    forms::CheckBox* box = CheckField(dialog, name);
    if (box) box->Value(value);
    return box != nullptr;
}

// The value as the field's text, when the field holds it whole: a list's
// entry that matches it in any case is chosen ("infinite" picks INFINITE), a
// drop-down list takes nothing else, and a box whose MaxLength would cut the
// value keeps its old text instead.
bool PutText(forms::Form& dialog, std::string_view name, std::string_view value) {
    forms::EditControl* box = EditField(dialog, name);
    if (!box) return false;
    if (auto* list = dynamic_cast<forms::ComboBox*>(box)) {
        const auto& entries = list->items();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (runtime::UCase(entries[i]) == runtime::UCase(value)) return list->ListIndex(static_cast<int>(i));
        }
        if (list->Style() == forms::ComboStyle::DropDownList) return false;
    }
    const std::string old = box->Text();
    box->Text(value);
    if (box->Text() == value) return true;
    box->Text(old);
    return false;
}
void SetEnabled(forms::Form& dialog, std::string_view name, bool enabled) {
    if (forms::Control* control = dialog.control(name)) control->Enabled(enabled);
}

bool ConditionHolds(const Quillet& ql, When when) {
    switch (when) {
    case When::Always: return true;
    case When::EnhancedOn: return EnhancedEnabled(ql);
    case When::IEOn: return IEEnabled(ql);
    }
    return true;
}

// Whether the field took the value.
bool PutValue(Quillet& ql, forms::Form& dialog, const FieldRow& row, const std::string& value) {
    forms::ComboBox* list = ListField(dialog, row.field);
    // A number OK would refuse stays an attribute of its own, unless the field
    // is out of the user's reach: OK then writes it back as it was read.
    const auto putNumber = [&](bool passes) {
        const forms::Control* field = dialog.control(row.field);
        return (passes || (field && !UserCanReach(*field))) && PutText(dialog, row.field, value);
    };
    switch (row.put) {
    case Put::Text: return PutText(dialog, row.field, value);
    case Put::Positive: return putNumber(PassesNumberTest(value, kPositive));
    case Put::NotNegative: return putNumber(PassesNumberTest(value, kNotNegative));
    case Put::PositiveOrPercent: return putNumber(PassesNumberTest(WithoutPercent(value), kPositive));
    case Put::PositiveOrShare:
        return putNumber(
            PassesNumberTest(WithoutPercent(value), EndsInPercent(value) ? NumberBounds{1, 100} : kPositive));
    case Put::Align: return list && SelectEntryOf(*list, AlignPosition(value), value);
    case Put::Clear: return list && SelectEntryOf(*list, ClearPosition(value), value);
    case Put::Style: return list && SelectEntryOf(*list, StylePosition(value), value);
    case Put::Colour: return EnhancedEnabled(ql) && PutText(dialog, row.field, ColourBoxText(value));
    case Put::On: return SetCheck(dialog, row.field, 1);
    case Put::Off: return SetCheck(dialog, row.field, 0);
    case Put::OnWhenExactly: return runtime::UCase(value) == row.exact && SetCheck(dialog, row.field, 1);
    case Put::BorderSwitch: {
        const std::string capitals = runtime::UCase(value);
        if (capitals == "YES" || capitals == "1") return SetCheck(dialog, row.field, 1);
        if (capitals == "NO" || capitals == "0") return SetCheck(dialog, row.field, 0);
        return false;
    }
    case Put::PickCapitals: return list && SelectPosition(*list, PositionOf(row.choices, runtime::UCase(value)));
    case Put::WholeNumber:
        if (const std::optional<std::int16_t> number = runtime::TextToInt16(value)) {
            return PutText(dialog, row.field, runtime::DecimalText(*number));
        }
        return false;
    case Put::Ignore: return true;
    case Put::Special: return row.special && row.special(ql, dialog, row, value);
    }
    return false;
}

const FieldRow* RowOf(std::span<const FieldRow> rows, std::string_view attribute) {
    for (const FieldRow& row : rows) {
        if (row.attribute == attribute) return &row;
    }
    return nullptr;
}

// ---- the selection ------------------------------------------------------------------------

struct Span {
    long start;
    long end;
};

Span Selected(Quillet& ql) {
    const forms::TextBox& Document = ql.main->Document;
    return {Document.SelStart(), Document.SelStart() + Document.SelLength()};
}

void SelectSpan(Quillet& ql, Span span) { ql.main->Document.select(span.start, span.end - span.start); }

// The next `sought` at or after `from`, in any case.
std::optional<long> FindInText(Quillet& ql, std::string_view sought, long from) {
    const std::size_t found =
        runtime::FindNoCase(ql.main->Document.Text(), sought, static_cast<std::size_t>(from));
    if (found == std::string::npos) return std::nullopt;
    return static_cast<long>(found);
}

// The next end tag named `name` at or after `from`, in any case and with
// blanks before its ">".
std::optional<EndTag> FindEndTagInText(Quillet& ql, std::string_view name, long from) {
    return FindEndTag(ql.main->Document.Text(), name, static_cast<std::size_t>(from));
}

std::string TextBetween(Quillet& ql, long start, long end) {
    return ql.main->Document.Text().substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

// The end tag rebuilt with the element goes back as the page writes it.
void KeepEndTag(Quillet& ql, const EndTag& endTag) {
    ql.TagKeeps.EndTag = TextBetween(ql, static_cast<long>(endTag.at), static_cast<long>(endTag.at + endTag.length));
}

// A start tag named `sought` whose "<" lies at one of the first `tries` offsets
// after `elementEnd`: the caret goes one past each in turn and the scan looks
// for the tag enclosing it. Found, that tag's name and the byte after it are
// selected.
bool FindTagAfter(Quillet& ql, long elementEnd, int tries, std::string_view sought) {
    for (int i = 0; i < tries; ++i) {
        ql.main->Document.select(elementEnd + 1 + i, 0);
        if (EnclosingTagName(ql) == sought) return true;
    }
    return false;
}

// ---- the generic tag dialog -----------------------------------------------------------------

constexpr FieldRow kParagraphFields[] = {
    {"ALIGN=", Read::Word, "cmbTag1", Put::Align},
    {"CLEAR=", Read::Word, "cmbTag2", Put::Clear},
    {"NOWRAP", Read::None, "chkTag1", Put::Off},
};
constexpr FieldRow kQuoteBlockFields[] = {
    {"CLEAR=", Read::Word, "cmbTag2", Put::Clear},
    {"NOWRAP", Read::None, "chkTag1", Put::Off},
};
constexpr FieldRow kRuleFields[] = {
    {"ALIGN=", Read::Word, "cmbTag1", Put::Align},
    {"CLEAR=", Read::Word, "cmbTag2", Put::Clear},
    {"WIDTH=", Read::Word, "cmbTag3", Put::PositiveOrPercent},
    {"SIZE=", Read::Word, "cmbTag4", Put::Positive},
    {"NOSHADE", Read::None, "chkTag1", Put::Off},
};
// OK writes a repetition count only as INFINITE or a number above 0.
bool PutSoundLoop(Quillet&, forms::Form& dialog, const FieldRow& row, const std::string& value) {
    if (runtime::UCase(value) == "INFINITE") return PutText(dialog, row.field, "INFINITE");
    return PassesNumberTest(value, kPositive) && PutText(dialog, row.field, value);
}

// OK leaves out a start of 1, where every list starts anyway: such a start
// stays as the page wrote it. A field out of the user's reach goes back as read.
bool PutListStart(Quillet&, forms::Form& dialog, const FieldRow& row, const std::string& value) {
    const forms::Control* field = dialog.control(row.field);
    const bool asRead = field && !UserCanReach(*field);
    return (asRead || (PassesNumberTest(value, kPositive) && runtime::TextToDouble(value).value_or(0) > 1)) &&
           PutText(dialog, row.field, value);
}

constexpr FieldRow kSoundFields[] = {
    {"SRC=", Read::Quoted, "txtListHeader", Put::Text},
    {"LOOP=", Read::Word, "cmbTag3", Put::Special, When::Always, {}, {}, PutSoundLoop},
};
constexpr FieldRow kClearOnlyFields[] = {
    {"CLEAR=", Read::Word, "cmbTag2", Put::Clear},
};
constexpr FieldRow kListItemFields[] = {
    {"CLEAR=", Read::Word, "cmbTag2", Put::Clear},
    {"TYPE=", Read::Word, "cmbTag1", Put::Style},
    {"VALUE=", Read::Word, "txtListHeader", Put::Positive},
};
constexpr FieldRow kRowFields[] = {
    {"ALIGN=", Read::Word, "cmbTag1", Put::Align},
    {"VALIGN=", Read::Word, "cmbTag2", Put::Clear},
    {"NOWRAP", Read::None, "chkTag1", Put::Off},
    {"BGCOLOR=", Read::Word, "txtTblBG", Put::Colour, When::EnhancedOn},
};
constexpr FieldRow kCellFields[] = {
    {"ALIGN=", Read::Word, "cmbTag1", Put::Align},
    {"VALIGN=", Read::Word, "cmbTag2", Put::Clear},
    {"COLSPAN=", Read::Word, "cmbCellColSpan", Put::Positive},
    {"ROWSPAN=", Read::Word, "cmbCellRowSpan", Put::Positive},
    {"NOWRAP", Read::None, "chkTag1", Put::Off},
    {"BGCOLOR=", Read::Word, "txtTblBG", Put::Colour, When::EnhancedOn},
};
constexpr FieldRow kBulletListFields[] = {
    {"CLEAR=", Read::Word, "cmbTag2", Put::Clear},
    {"PLAIN", Read::None, "chkTag1", Put::Off},
};
constexpr FieldRow kNumberedListFields[] = {
    {"CLEAR=", Read::Word, "cmbTag2", Put::Clear},
    {"TYPE=", Read::Word, "cmbTag1", Put::Style},
    {"START=", Read::Word, "cmbTag4", Put::Special, When::Always, {}, {}, PutListStart},
};
constexpr FieldRow kTextAreaFields[] = {
    {"NAME=", Read::Word, "txtListHeader", Put::Text},
    {"COLS=", Read::Word, "cmbTag4", Put::Positive},
    {"ROWS=", Read::Word, "cmbTag3", Put::Positive},
    {"ALIGN=", Read::Word, "cmbTag2", Put::Align},
    {"DISABLED", Read::None, "chkTag1", Put::Off},
};
constexpr FieldRow kFrameFields[] = {
    {"SRC=", Read::Quoted, "txtListHeader", Put::Text},
    {"NAME=", Read::Quoted, "txtTag1", Put::Text},
    {"NORESIZE", Read::None, "chkTag1", Put::Off},
    {"SCROLLING=", Read::Word, "cmbTag1", Put::Style},
    {"MARGINHEIGHT=", Read::Word, "cmbTag4", Put::Positive},
    {"MARGINWIDTH=", Read::Word, "cmbTag3", Put::Positive},
    {"FRAMEBORDER=", Read::Word, "chkTag2", Put::BorderSwitch},
    {"BORDERCOLOR=", Read::Word, "txtTblBG", Put::Colour},
};
constexpr FieldRow kParamFields[] = {
    {"NAME=", Read::Quoted, "txtListHeader", Put::Text},
    {"VALUE=", Read::Quoted, "txtTag1", Put::Text},
};
constexpr FieldRow kMapFields[] = {
    {"NAME=", Read::Quoted, "txtListHeader", Put::Text},
};

struct GenericElement {
    std::string_view tag;
    int helpContext;
    std::span<const FieldRow> fields;
};
constexpr GenericElement kGenericElements[] = {
    {"<P", 815, kParagraphFields},          {"<DIV", 870, kParagraphFields},
    {"<ADDRESS", 825, kQuoteBlockFields},   {"<BLOCKQUOTE", 820, kQuoteBlockFields},
    {"<HR", 807, kRuleFields},              {"<BGSOUND", 856, kSoundFields},
    {"<PRE", 821, kClearOnlyFields},        {"<DD", 838, kClearOnlyFields},
    {"<DT", 837, kClearOnlyFields},         {"<BR", 816, kClearOnlyFields},
    {"<LI", 835, kListItemFields},          {"<TR", 830, kRowFields},
    {"<TH", 831, kCellFields},              {"<TD", 831, kCellFields},
    {"<UL", 832, kBulletListFields},        {"<OL", 833, kNumberedListFields},
    {"<DL", 836, kClearOnlyFields},         {"<TEXTAREA", 841, kTextAreaFields},
    {"<FRAME", 861, kFrameFields},          {"<PARAM", 867, kParamFields},
    {"<MAP", 868, kMapFields},
};
constexpr int kHeadingHelpContext = 813;

const GenericElement* GenericElementOf(std::string_view tag) {
    for (const GenericElement& element : kGenericElements) {
        if (element.tag == tag) return &element;
    }
    return nullptr;
}

void FillGeneric(Quillet& ql, forms::Form& dialog, const std::string& tag, std::string word) {
    const GenericElement* element = GenericElementOf(tag);
    if (!element) return;
    dialog.HelpContextID(element->helpContext);
    SetText(dialog, "txtTagStart", tag);
    ReadAttributes(ql, dialog, element->fields, std::move(word));
}

void FillHeading(Quillet& ql, forms::Form& dialog, const std::string& tag, std::string word) {
    dialog.HelpContextID(kHeadingHelpContext);
    SetText(dialog, "txtTagStart", "<H");
    const char level = tag.back();
    if (forms::ComboBox* levels = ListField(dialog, "cmbTag5")) SelectPosition(*levels, level - '1');
    dialog.Tag(std::string(1, level));
    ReadAttributes(ql, dialog, kParagraphFields, std::move(word));
}

// The list's header, within the first eleven bytes after a bullet or numbered
// list's tag or right after a definition list's, is rebuilt with the list tag.
// Its text starts after the header tag's ">". The header tag's attributes are
// unknown ones: they are asked about with the list tag's and, when kept, go
// back onto the header tag as they were written, so the dialog keeps them in
// its Tag and they come last in ExtraAttributes.
void WidenOverListHeader(Quillet& ql, forms::Form& dialog, const std::string& tag) {
    const Span listTag = Selected(ql);
    const int tries = tag == "<DL" ? 1 : 11;
    if (FindTagAfter(ql, listTag.end, tries, "<LH")) {
        ql.TagKeeps.InnerTagLead = TextBetween(ql, listTag.end, Selected(ql).start);
        const long nameEnd = Selected(ql).start + 3;
        // Read to its end, the header tag is selected whole; a quoted value may
        // hold blanks and ">".
        for (std::string word = NextTagWord(ql); !word.empty(); word = NextTagWord(ql)) {
            if (word.ends_with('=')) ReadTagValue(ql);
        }
        const long headerStart = Selected(ql).end;
        if (const std::optional<EndTag> headerEnd = FindEndTagInText(ql, "LH", headerStart)) {
            const std::string attributes = TextBetween(ql, nameEnd, headerStart - 1);
            if (!attributes.empty() && ql.main->Document.Text()[static_cast<std::size_t>(headerStart - 1)] == '>') {
                ql.TagEdit.ExtraAttributes += attributes;
                dialog.Tag(attributes);
            }
            SetText(dialog, "txtListHeader", TextBetween(ql, headerStart, static_cast<long>(headerEnd->at)));
            KeepEndTag(ql, *headerEnd);
            SelectSpan(ql, {listTag.start, static_cast<long>(headerEnd->at + headerEnd->length)});
            return;
        }
        ql.TagKeeps.InnerTagLead.clear();
    }
    // Without a header, or with one never closed, only the list tag is rebuilt.
    SelectSpan(ql, listTag);
}

// ---- the link dialog ------------------------------------------------------------------------

bool IsAnchor(forms::Form& dialog) {
    const forms::CheckBox* anchor = CheckField(dialog, "chkAnchor");
    return anchor && anchor->Value() == 1;
}

// The dialog writes either a link or an anchor: an anchor's name after a link
// destination, or a link's attributes after an anchor's name, would be lost
// from the rebuilt tag, so they are left to ExtraAttributes.
bool PutLinkOnly(Quillet&, forms::Form& dialog, const FieldRow& row, const std::string& value) {
    return !IsAnchor(dialog) && PutText(dialog, row.field, value);
}

// The title row is shown, below the target row while the switches are on.
bool PutLinkDestination(Quillet& ql, forms::Form& dialog, const FieldRow& row, const std::string& value) {
    if (IsAnchor(dialog)) return false;
    if (EnhancedEnabled(ql)) {
        if (forms::Control* c = dialog.control("lblTarget")) c->Visible(true);
        if (forms::Control* c = dialog.control("cmbTarget")) c->Visible(true);
        if (forms::Control* c = dialog.control("txtLinkTitle")) c->Top(1500);
        if (forms::Control* c = dialog.control("lblLinkTitle")) c->Top(1560);
        if (forms::Control* c = dialog.control("Frame1")) c->Height(1920);
        dialog.Height(2325);
    }
    if (forms::Control* c = dialog.control("txtLinkTitle")) c->Visible(true);
    if (forms::Control* c = dialog.control("lblLinkTitle")) c->Visible(true);
    return PutText(dialog, row.field, value);
}

// A name makes the dialog an anchor first.
bool PutAnchorName(Quillet&, forms::Form& dialog, const FieldRow& row, const std::string& value) {
    const forms::EditControl* destination = EditField(dialog, "cmbLinkDest");
    if (destination && !destination->Text().empty()) return false;
    SetCheck(dialog, "chkAnchor", 1);
    return PutText(dialog, row.field, value);
}

constexpr FieldRow kLinkFields[] = {
    {"HREF=", Read::Quoted, "cmbLinkDest", Put::Special, When::Always, {}, {}, PutLinkDestination},
    {"TARGET=", Read::Quoted, "cmbTarget", Put::Special, When::EnhancedOn, {}, {}, PutLinkOnly},
    {"TITLE=", Read::Quoted, "txtLinkTitle", Put::Special, When::Always, {}, {}, PutLinkOnly},
    {"NAME=", Read::Quoted, "txtLinkName", Put::Special, When::Always, {}, {}, PutAnchorName},
};

// The link text up to the first "</A>" is rebuilt with the start tag.
void WidenOverLinkText(Quillet& ql, forms::Form& dialog) {
    const Span startTag = Selected(ql);
    if (const std::optional<EndTag> endTag = FindEndTagInText(ql, "A", startTag.end)) {
        SetText(dialog, "txtLinkText", TextBetween(ql, startTag.end, static_cast<long>(endTag->at)));
        KeepEndTag(ql, *endTag);
        SelectSpan(ql, {startTag.start, static_cast<long>(endTag->at + endTag->length)});
    }
}

// ---- the image dialog -------------------------------------------------------------------------

bool PutVideoStart(Quillet&, forms::Form& dialog, const FieldRow&, const std::string& value) {
    const std::string capitals = runtime::UCase(value);
    const bool mouseOver = capitals.find("MOUSEOVER") != std::string::npos;
    const bool fileOpen = capitals.find("FILEOPEN") != std::string::npos;
    if (mouseOver) SetCheck(dialog, "chkVideoMouseOver", 1);
    if (fileOpen) SetCheck(dialog, "chkVideoFileOpen", 1);
    return mouseOver || fileOpen;
}

constexpr FieldRow kImageFields[] = {
    {"SRC=", Read::Quoted, "txtImgFile", Put::Text},
    {"DYNSRC=", Read::Quoted, "txtMovieFile", Put::Text, When::IEOn},
    {"ALT=", Read::Quoted, "txtImgAlt", Put::Text},
    {"ALIGN=", Read::Word, "cmbImgAlign", Put::Align},
    {"VSPACE=", Read::Word, "txtVSpace", Put::NotNegative, When::EnhancedOn},
    {"HSPACE=", Read::Word, "txtHSpace", Put::NotNegative, When::EnhancedOn},
    {"HEIGHT=", Read::Word, "txtImgHeight", Put::Positive},
    {"WIDTH=", Read::Word, "txtImgWidth", Put::Positive},
    {"BORDER=", Read::Word, "txtImgBorder", Put::NotNegative, When::EnhancedOn},
    {"CONTROLS", Read::None, "chkVideoControls", Put::On, When::IEOn},
    {"USEMAP=", Read::Quoted, "txtImgUseMap", Put::Text},
    {"LOOP=", Read::Word, "cmbVideoLoop", Put::Text, When::IEOn},
    {"START=", Read::Word, "", Put::Special, When::IEOn, {}, {}, PutVideoStart},
};

// ---- the other element dialogs -----------------------------------------------------------------

constexpr FieldRow kObjectFields[] = {
    {"SRC=", Read::Quoted, "txtObjSrc", Put::Text},
    {"HEIGHT=", Read::Word, "txtObjHeight", Put::NotNegative},
    {"WIDTH=", Read::Word, "txtObjWidth", Put::NotNegative},
};

// A relative size ("+1") only while the switches are on; any other size as a
// whole number, so 03 selects 3.
bool PutFontSize(Quillet& ql, forms::Form& dialog, const FieldRow& row, const std::string& value) {
    if (value.starts_with('+') || value.starts_with('-')) {
        return EnhancedEnabled(ql) && PutText(dialog, row.field, value);
    }
    const std::optional<std::int16_t> number = runtime::TextToInt16(value);
    return number && PutText(dialog, row.field, runtime::DecimalText(*number));
}

bool PutFontFaces(Quillet&, forms::Form& dialog, const FieldRow& row, const std::string& value) {
    auto* names = dynamic_cast<forms::ListBox*>(dialog.control(row.field));
    if (!names) return false;
    BuildList(value, *names);
    SetEnabled(dialog, "btnFontOK", true);
    return true;
}

constexpr FieldRow kFontFields[] = {
    {"SIZE=", Read::Word, "cmbFontSize", Put::Special, When::Always, {}, {}, PutFontSize},
    {"COLOR=", Read::Word, "txtFontColour", Put::Colour, When::EnhancedOn},
    {"FACE=", Read::Quoted, "lstFontName", Put::Special, When::EnhancedOn, {}, {}, PutFontFaces},
};

constexpr FieldRow kMarqueeFields[] = {
    {"ALIGN=", Read::Word, "cmbMarqueeAlign", Put::Clear},
    {"BEHAVIOR=", Read::Word, "cmbMarqueeBehave", Put::Style},
    {"DIRECTION=", Read::Word, "cmbMarqueeDir", Put::Align},
    {"LOOP=", Read::Word, "cmbMarqueeLoop", Put::Text},
    {"BGCOLOR=", Read::Word, "txtMarqueeBgColour", Put::Colour},
    {"WIDTH=", Read::Word, "txtMarqueeWidth", Put::PositiveOrShare},
    {"HEIGHT=", Read::Word, "txtMarqueeHeight", Put::PositiveOrShare},
    {"VSPACE=", Read::Word, "txtMarqueeVSpace", Put::NotNegative},
    {"HSPACE=", Read::Word, "txtMarqueeHSpace", Put::NotNegative},
    {"SCROLLAMOUNT=", Read::Word, "txtMarqueeScroll", Put::Positive},
    {"SCROLLDELAY=", Read::Word, "txtMarqueeDelay", Put::Positive},
};

constexpr FieldRow kFramesetFields[] = {
    {"ROWS=", Read::Quoted, "txtFrameRows", Put::Text},
    {"COLS=", Read::Quoted, "txtFrameCols", Put::Text},
    {"FRAMEBORDER=", Read::Word, "chkFrameBorder", Put::BorderSwitch},
    {"BORDER=", Read::Word, "cmbFrameBorder", Put::NotNegative},
    {"BORDERCOLOR=", Read::Word, "txtFrameColour", Put::Colour},
};

constexpr FieldRow kAppletFields[] = {
    {"NAME=", Read::Quoted, "txtAppletName", Put::Text},
    {"CODE=", Read::Quoted, "txtAppletCode", Put::Text},
    {"CODEBASE=", Read::Quoted, "txtAppletCodeBase", Put::Text},
    {"ALT=", Read::Quoted, "txtAppletAlt", Put::Text},
    {"ALIGN=", Read::Word, "cmbAppletAlign", Put::Align},
    {"VSPACE=", Read::Word, "txtAppletVSpace", Put::NotNegative},
    {"HSPACE=", Read::Word, "txtAppletHSpace", Put::NotNegative},
    {"HEIGHT=", Read::Word, "txtAppletHeight", Put::NotNegative},
    {"WIDTH=", Read::Word, "txtAppletWidth", Put::NotNegative},
};

// The dialog always writes a shape: the other spellings pages use for the
// same shapes pick theirs, so that the dialog's shape never hides the page's.
constexpr Choice kAreaShapes[] = {{"RECT", 0},   {"CIRCLE", 1}, {"POLYGON", 2},
                                  {"RECTANGLE", 0}, {"CIRC", 1},   {"POLY", 2}};
constexpr FieldRow kAreaFields[] = {
    {"SHAPE=", Read::Word, "cmbAreaShape", Put::PickCapitals, When::Always, {}, kAreaShapes},
    {"COORDS=", Read::Quoted, "txtAreaCoordinates", Put::Text},
    {"NOHREF", Read::None, "chkAreaNoHref", Put::On},
    {"HREF=", Read::Quoted, "txtAreaDestination", Put::Text},
    {"ALT=", Read::Quoted, "txtAreaAlt", Put::Text},
    {"TARGET=", Read::Quoted, "cmbAreaTarget", Put::Text, When::EnhancedOn},
};

constexpr Choice kSpacerTypes[] = {{"BLOCK", 2}, {"VERTICAL", 1}, {"HORIZONTAL", 0}};
constexpr FieldRow kSpacerFields[] = {
    {"TYPE=", Read::Word, "cmbSpaceType", Put::PickCapitals, When::Always, {}, kSpacerTypes},
    {"SIZE=", Read::Word, "txtSpaceSize", Put::Positive},
    {"HEIGHT=", Read::Word, "txtSpaceHeight", Put::NotNegative},
    {"WIDTH=", Read::Word, "txtSpaceWidth", Put::NotNegative},
    {"ALIGN=", Read::Word, "cmbSpaceAlign", Put::Align},
};

constexpr FieldRow kMulticolFields[] = {
    {"COLS=", Read::Word, "cmbColNum", Put::Text},
    {"GUTTER=", Read::Word, "cmbColGutter", Put::NotNegative},
    {"WIDTH=", Read::Word, "cmbColWidth", Put::PositiveOrPercent},
};

// ---- forms and form fields -------------------------------------------------------------------

constexpr Choice kFormMethods[] = {{"GET", 1}, {"POST", 2}};
constexpr FieldRow kFormFields[] = {
    {"ACTION=", Read::Quoted, "txtFormAction", Put::Text},
    {"SCRIPT=", Read::Quoted, "txtFormScript", Put::Text},
    {"METHOD=", Read::Word, "cmbFormMethod", Put::PickCapitals, When::Always, {}, kFormMethods},
};

bool PutSelected(Quillet&, forms::Form& dialog, const FieldRow& row, const std::string&) {
    forms::CheckBox* box = CheckField(dialog, row.field);
    if (!box) return false;
    box->Value(1);
    box->Caption("&Selected");
    return true;
}

// The accepted types count only once "accept all files" is off.
bool PutAcceptedTypes(Quillet&, forms::Form& dialog, const FieldRow& row, const std::string& value) {
    SetCheck(dialog, "chkInput1", 0);
    return PutText(dialog, row.field, value);
}

constexpr FieldRow kTextInputFields[] = {
    {"TYPE=", Read::Word, "", Put::Ignore},
    {"NAME=", Read::Word, "txtInput1", Put::Text},
    {"VALUE=", Read::Quoted, "txtInput2", Put::Text},
    {"SIZE=", Read::Word, "txtInput3", Put::Text},
    {"MAXLENGTH=", Read::Word, "txtInput4", Put::Text},
    {"DISABLED", Read::None, "chkInputEnable", Put::Off},
};
constexpr FieldRow kChoiceInputFields[] = {
    {"TYPE=", Read::Word, "", Put::Ignore},
    {"NAME=", Read::Word, "txtInput1", Put::Text},
    {"VALUE=", Read::Word, "txtInput2", Put::Text},
    {"CHECKED", Read::None, "chkInput1", Put::Special, When::Always, {}, {}, PutSelected},
    {"DISABLED", Read::None, "chkInputEnable", Put::Off},
};
constexpr FieldRow kSelectFields[] = {
    {"TYPE=", Read::Word, "", Put::Ignore},
    {"NAME=", Read::Word, "txtInput1", Put::Text},
    {"ALIGN=", Read::Word, "cmbInput1", Put::Align},
    {"MULTIPLE", Read::None, "chkInput1", Put::On},
    {"DISABLED", Read::None, "chkInputEnable", Put::Off},
};
constexpr FieldRow kRangeFields[] = {
    {"TYPE=", Read::Word, "", Put::Ignore},
    {"NAME=", Read::Word, "txtInput1", Put::Text},
    {"VALUE=", Read::Word, "txtInput2", Put::Text},
    {"MIN=", Read::Word, "txtInput4", Put::Text},
    {"MAX=", Read::Word, "txtInput3", Put::Text},
    {"DISABLED", Read::None, "chkInputEnable", Put::Off},
};
constexpr FieldRow kButtonInputFields[] = {
    {"TYPE=", Read::Word, "", Put::Ignore},
    {"NAME=", Read::Word, "txtInput1", Put::Text},
    {"VALUE=", Read::Word, "txtInput2", Put::Text},
    {"SRC=", Read::Quoted, "txtInput4", Put::Text},
    {"ALIGN=", Read::Word, "cmbInput1", Put::Align},
    {"DISABLED", Read::None, "chkInputEnable", Put::Off},
};
constexpr FieldRow kFileInputFields[] = {
    {"TYPE=", Read::Word, "", Put::Ignore},
    {"NAME=", Read::Word, "txtInput1", Put::Text},
    {"ACCEPT=", Read::Quoted, "txtInput4", Put::Special, When::Always, {}, {}, PutAcceptedTypes},
    {"DISABLED", Read::None, "chkInputEnable", Put::Off},
};
constexpr FieldRow kOptionFields[] = {
    {"VALUE=", Read::Word, "txtInput2", Put::Text},
    {"SELECTED", Read::None, "chkInput1", Put::Special, When::Always, {}, {}, PutSelected},
    {"DISABLED", Read::None, "chkInputEnable", Put::Off},
};

struct InputGroup {
    std::string_view type;
    std::span<const FieldRow> fields;
};
constexpr InputGroup kInputGroups[] = {
    {"TEXT", kTextInputFields},       {"PASSWORD", kTextInputFields}, {"HIDDEN", kTextInputFields},
    {"RADIO", kChoiceInputFields},    {"CHECKBOX", kChoiceInputFields}, {"SELECT", kSelectFields},
    {"RANGE", kRangeFields},          {"SCRIBBLE", kButtonInputFields}, {"IMAGE", kButtonInputFields},
    {"RESET", kButtonInputFields},    {"SUBMIT", kButtonInputFields}, {"FILE", kFileInputFields},
};

// The type decides the layout and which attributes exist, so it is read in a
// pass of its own before the fields.
bool FillInput(Quillet& ql, forms::Form& dialog, std::string word) {
    forms::TextBox& Document = ql.main->Document;
    const long tagStart = Document.SelStart();
    std::string type = "TEXT";
    for (; !word.empty(); word = NextTagWord(ql)) {
        if (!word.ends_with('=')) continue;
        const std::string value = ReadTagValue(ql);
        if (runtime::UCase(word) == "TYPE=") {
            type = value;
            break;
        }
    }
    type = runtime::UCase(type);
    SetText(dialog, "txtInputType", type);

    Document.select(tagStart + 2, 0);
    EnclosingTagName(ql);
    word = NextTagWord(ql);
    for (const InputGroup& group : kInputGroups) {
        if (group.type == type) {
            ReadAttributes(ql, dialog, group.fields, std::move(word));
            return true;
        }
    }
    return false;
}

// ---- the table ----------------------------------------------------------------------------------

constexpr FieldRow kTableFields[] = {
    {"ALIGN=", Read::Word, "cmbTblAlign", Put::Align},
    {"CLEAR=", Read::Word, "cmbTblClear", Put::Clear},
    {"WIDTH=", Read::Word, "cmbTblWidth", Put::PositiveOrShare},
    {"BGCOLOR=", Read::Word, "txtTblBG", Put::Colour, When::EnhancedOn},
    {"BORDERCOLOR=", Read::Word, "txtTblBorder", Put::Colour, When::IEOn},
    {"BORDERCOLORLIGHT=", Read::Word, "txtTbl3D1", Put::Colour, When::IEOn},
    {"BORDERCOLORDARK=", Read::Word, "txtTbl3D2", Put::Colour, When::IEOn},
    {"BORDER", Read::None, "chkTblBorder", Put::On},
    {"NOFLOW", Read::None, "chkTblFlow", Put::Off},
    {"NOWRAP", Read::None, "chkTblWrap", Put::Off},
};

constexpr Choice kCaptionVerticalPositions[] = {{"TOP", 1}, {"BOTTOM", 2}};

// The caption, within the first eleven bytes after the table tag, is rebuilt
// with it; the caption tag's attributes other than its alignments are kept
// aside for the rebuilt caption tag.
void WidenOverCaption(Quillet& ql, forms::Form& dialog) {
    const Span tableTag = Selected(ql);
    if (FindTagAfter(ql, tableTag.end, 11, "<CAPTION")) {
        std::string& kept = ql.TagKeeps.CaptionAttributes;
        ql.TagKeeps.InnerTagLead = TextBetween(ql, tableTag.end, Selected(ql).start);
        for (std::string word = NextTagWord(ql); !word.empty(); word = NextTagWord(ql)) {
            const std::string attribute = runtime::UCase(word);
            std::string written;
            const std::string value = word.ends_with('=') ? ReadTagValue(ql, &written) : std::string();
            forms::ComboBox* align = ListField(dialog, "cmbTblCaptionAlign");
            forms::ComboBox* valign = ListField(dialog, "cmbTblCaptionValign");
            if (attribute == "ALIGN=" && align && SelectEntryOf(*align, AlignPosition(value), value)) continue;
            if (attribute == "VALIGN=" && valign && EnhancedEnabled(ql) &&
                SelectPosition(*valign, PositionOf(kCaptionVerticalPositions, runtime::UCase(value)))) {
                continue;
            }
            kept += ' ' + word + written;
        }
        const long captionStart = Selected(ql).end;
        // A caption's end tag past the next table tag belongs to another table:
        // this caption is never closed.
        long nextTable = static_cast<long>(ql.main->Document.Text().size());
        if (const std::optional<long> found = FindInText(ql, "<TABLE", captionStart)) {
            nextTable = std::min(nextTable, *found);
        }
        if (const std::optional<EndTag> found = FindEndTagInText(ql, "TABLE", captionStart)) {
            nextTable = std::min(nextTable, static_cast<long>(found->at));
        }
        if (const std::optional<EndTag> captionEnd = FindEndTagInText(ql, "CAPTION", captionStart);
            captionEnd && static_cast<long>(captionEnd->at) < nextTable) {
            SetText(dialog, "txtTblCaption", TextBetween(ql, captionStart, static_cast<long>(captionEnd->at)));
            KeepEndTag(ql, *captionEnd);
            SelectSpan(ql, {tableTag.start, static_cast<long>(captionEnd->at + captionEnd->length)});
            return;
        }
        kept.clear();
        ql.TagKeeps.InnerTagLead.clear();
    }
    // Without a caption, or with one never closed, only the table tag is rebuilt.
    SelectSpan(ql, tableTag);
}

// ---- the document head and body --------------------------------------------------------------

constexpr FieldRow kBodyFields[] = {
    {"BACKGROUND=", Read::Quoted, "txtNewBGImage", Put::Text},
    {"BGPROPERTIES=", Read::Word, "chkWaterMark", Put::OnWhenExactly, When::IEOn, "FIXED"},
    {"BGCOLOR=", Read::Word, "txtNewBG", Put::Colour, When::EnhancedOn},
    {"LINK=", Read::Word, "txtNewUnfollow", Put::Colour, When::EnhancedOn},
    {"ALINK=", Read::Word, "txtNewClick", Put::Colour, When::EnhancedOn},
    {"VLINK=", Read::Word, "txtNewFollow", Put::Colour, When::EnhancedOn},
    {"TEXT=", Read::Word, "txtNewText", Put::Colour, When::EnhancedOn},
    {"LEFTMARGIN=", Read::Word, "txtLeftMargin", Put::WholeNumber, When::IEOn},
    {"TOPMARGIN=", Read::Word, "txtTopMargin", Put::WholeNumber, When::IEOn},
};

void PrepareNewDocument(Quillet& ql, forms::Form& dialog) {
    SetText(dialog, "txtNewPath", ql.DialogDir);
    SetEnabled(dialog, "btnNewOK", true);
    SetEnabled(dialog, "btnNewPath", false);
}

// The title and the base address, read from the head that the dialog's OK
// rewrites, so that what it writes back is what was read.
void FillHeadFields(Quillet& ql, forms::Form& dialog, std::size_t start, std::size_t limit) {
    const DocumentHead head = ReadHead(ql.main->Document.Text(), start, limit);
    if (head.titleText) SetText(dialog, "txtNewTitle", TextBetween(ql, static_cast<long>(head.titleText->start),
                                                                 static_cast<long>(head.titleText->end)));
    if (head.baseValue) SetText(dialog, "txtNewBase", TextBetween(ql, static_cast<long>(head.baseValue->start),
                                                                static_cast<long>(head.baseValue->end)));
}

// The body tag is rebuilt and the head rewritten in place, from the head's "<"
// (or where a head belongs) through the body tag. The OK finds the body tag
// by its offset, kept in the dialog's Tag. Whether the page is a frameset
// page is settled by the document, so the box cannot be changed.
void FillBody(Quillet& ql, forms::Form& dialog, std::string word) {
    PrepareNewDocument(ql, dialog);
    ReadAttributes(ql, dialog, kBodyFields, std::move(word));
    const Span bodyTag = Selected(ql);
    const auto bodyStart = static_cast<std::size_t>(bodyTag.start);
    const std::size_t start = HeadStartBeforeBody(ql.main->Document.Text(), bodyStart);
    FillHeadFields(ql, dialog, start, bodyStart);
    dialog.Tag(runtime::DecimalText(bodyTag.start));
    SetEnabled(dialog, "chkFrameset", false);
    SelectSpan(ql, {static_cast<long>(start), bodyTag.end});
}

}  // namespace

// ---- the mappers ----------------------------------------------------------------------------------

void SetAlignIndex(std::string_view value, forms::ComboBox& list) { SelectPosition(list, AlignPosition(value)); }

void SetClearIndex(std::string_view value, forms::ComboBox& list) { SelectPosition(list, ClearPosition(value)); }

void SetStyleIndex(std::string_view value, forms::ComboBox& list) { SelectPosition(list, StylePosition(value)); }

void SetColourField(const Quillet& ql, std::string_view value, forms::EditControl& box) {
    if (EnhancedEnabled(ql)) box.Text(ColourBoxText(value));
}

void BuildList(std::string_view tagWord, forms::ListBox& destList) {
    auto trimBlanks = [](std::string_view item) {
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        return std::string(item);
    };
    for (std::size_t comma = tagWord.find(','); comma != std::string_view::npos; comma = tagWord.find(',')) {
        destList.AddItem(trimBlanks(tagWord.substr(0, comma)));
        tagWord.remove_prefix(comma + 1);
    }
    destList.AddItem(trimBlanks(tagWord));
    destList.ListIndex(0);
}

// ---- the attribute loop -----------------------------------------------------------------------------

void CollectAttribute(Quillet& ql, std::string_view word, std::string_view written) {
    std::string& extra = ql.TagEdit.ExtraAttributes;
    extra += ' ';
    extra += word;
    extra += written;
}

namespace {

// An empty field writes no attribute, so one the page wrote with an empty
// value (alt="", which marks a picture as decoration) is kept aside to go back
// as written while the field stays empty.
void KeepEmptyValue(Quillet& ql, forms::Form& dialog, std::string_view field, std::string_view word,
                    std::string_view written) {
    const forms::EditControl* box = EditField(dialog, field);
    if (!box || !box->Text().empty()) return;
    ql.TagKeeps.EmptyValues.push_back({dialog.Name(), std::string(field), std::string(word.substr(0, word.size() - 1)),
                                       std::string(word) + std::string(written)});
}

}  // namespace

void ReadAttributes(Quillet& ql, forms::Form& dialog, std::span<const FieldRow> rows, std::string word) {
    std::vector<std::string_view> filled;  // the fields this tag has given a value
    for (; !word.empty(); word = NextTagWord(ql)) {
        std::string written;
        const std::string value = word.ends_with('=') ? ReadTagValue(ql, &written) : std::string();
        const FieldRow* row = RowOf(rows, runtime::UCase(word));
        const bool free =
            row && (row->field.empty() || std::find(filled.begin(), filled.end(), row->field) == filled.end());
        if (free && ConditionHolds(ql, row->when) && PutValue(ql, dialog, *row, value)) {
            if (!row->field.empty()) filled.push_back(row->field);
            if (word.ends_with('=') && value.empty()) KeepEmptyValue(ql, dialog, row->field, word, written);
            continue;
        }
        CollectAttribute(ql, word, written);
    }
    const forms::TextBox& Document = ql.main->Document;
    ql.TagKeeps.ClosesItself = ClosesItself(Document.Text(), Selection{Document.SelStart(), Document.SelLength()});
}

// ---- the elements ---------------------------------------------------------------------------------

bool FillFromTag(Quillet& ql, forms::Form& dialog, ElementKind kind, const std::string& tag, std::string word) {
    switch (kind) {
    case ElementKind::Generic: FillGeneric(ql, dialog, tag, std::move(word)); break;
    case ElementKind::Heading: FillHeading(ql, dialog, tag, std::move(word)); break;
    case ElementKind::List:
        FillGeneric(ql, dialog, tag, std::move(word));
        WidenOverListHeader(ql, dialog, tag);
        break;
    case ElementKind::Table:
        ReadAttributes(ql, dialog, kTableFields, std::move(word));
        WidenOverCaption(ql, dialog);
        break;
    case ElementKind::Link:
        ReadAttributes(ql, dialog, kLinkFields, std::move(word));
        WidenOverLinkText(ql, dialog);
        break;
    case ElementKind::Image:
        ql.ReturnTarget = "main.Document";
        ReadAttributes(ql, dialog, kImageFields, std::move(word));
        break;
    case ElementKind::Object: ReadAttributes(ql, dialog, kObjectFields, std::move(word)); break;
    case ElementKind::Font:
        if (tag == "<BASEFONT") SetCheck(dialog, "chkFontBase", 1);
        ReadAttributes(ql, dialog, kFontFields, std::move(word));
        break;
    case ElementKind::Marquee: ReadAttributes(ql, dialog, kMarqueeFields, std::move(word)); break;
    case ElementKind::Frameset: ReadAttributes(ql, dialog, kFramesetFields, std::move(word)); break;
    case ElementKind::Applet: ReadAttributes(ql, dialog, kAppletFields, std::move(word)); break;
    case ElementKind::Area: ReadAttributes(ql, dialog, kAreaFields, std::move(word)); break;
    case ElementKind::Spacer: ReadAttributes(ql, dialog, kSpacerFields, std::move(word)); break;
    case ElementKind::Multicol: ReadAttributes(ql, dialog, kMulticolFields, std::move(word)); break;
    case ElementKind::Form: ReadAttributes(ql, dialog, kFormFields, std::move(word)); break;
    case ElementKind::Input: return FillInput(ql, dialog, std::move(word));
    case ElementKind::Select:
        SetText(dialog, "txtInputType", "SELECT");
        ReadAttributes(ql, dialog, kSelectFields, std::move(word));
        break;
    case ElementKind::Option:
        SetText(dialog, "txtInputType", "OPTION");
        ReadAttributes(ql, dialog, kOptionFields, std::move(word));
        break;
    case ElementKind::Body: FillBody(ql, dialog, std::move(word)); break;
    }
    return true;
}

// The head alone is rewritten in place; a document without one gets one
// where it belongs.
void FillFramesetHead(Quillet& ql, forms::Form& dialog) {
    const auto tagStart = static_cast<std::size_t>(ql.main->Document.SelStart());
    SetCheck(dialog, "chkFrameset", 1);
    SetEnabled(dialog, "chkFrameset", false);
    PrepareNewDocument(ql, dialog);
    const TextRange head = FramesetHeadRange(ql.main->Document.Text(), tagStart);
    FillHeadFields(ql, dialog, head.start, head.end);
    SelectSpan(ql, {static_cast<long>(head.start), static_cast<long>(head.end)});
}

}  // namespace quillet
