#include "platform/forms/text_editing.h"

#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/edit_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/types.h"
#include "platform/forms/utf8.h"

namespace forms::editing {

namespace {

constexpr std::string_view kCrLf = "\r\n";

std::size_t stepBack(std::string_view text, std::size_t pos) {
    if (pos >= 2 && text.substr(pos - 2, 2) == kCrLf) return pos - 2;
    return utf8::previousStart(text, pos);
}

std::size_t stepForward(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return text.size();
    if (text.substr(pos, 2) == kCrLf) return pos + 2;
    return pos + utf8::sequenceLength(text, pos);
}

std::size_t lineStart(std::string_view text, std::size_t pos) {
    if (pos < 2) return 0;
    std::size_t found = text.rfind(kCrLf, pos - 2);
    return found == std::string_view::npos ? 0 : found + 2;
}

std::size_t lineEnd(std::string_view text, std::size_t pos) {
    std::size_t found = text.find(kCrLf, pos);
    return found == std::string_view::npos ? text.size() : found;
}

// The position `column` characters into the line that starts at `start`.
std::size_t atColumn(std::string_view text, std::size_t start, std::size_t column) {
    std::size_t end = lineEnd(text, start), pos = start;
    while (column-- > 0 && pos < end) pos += utf8::sequenceLength(text, pos);
    return std::min(pos, end);
}

std::size_t lineUp(std::string_view text, std::size_t pos) {
    std::size_t start = lineStart(text, pos);
    if (start == 0) return pos;
    std::size_t column = utf8::countCharacters(text.substr(start, pos - start));
    return atColumn(text, lineStart(text, start - 2), column);
}

std::size_t lineDown(std::string_view text, std::size_t pos) {
    std::size_t start = lineStart(text, pos), end = lineEnd(text, pos);
    if (end == text.size()) return pos;
    std::size_t column = utf8::countCharacters(text.substr(start, pos - start));
    return atColumn(text, end + 2, column);
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::size_t wordRight(std::string_view text, std::size_t pos) {
    while (pos < text.size() && !isBlank(text[pos])) ++pos;
    while (pos < text.size() && isBlank(text[pos])) ++pos;
    return pos;
}

std::size_t wordLeft(std::string_view text, std::size_t pos) {
    while (pos > 0 && isBlank(text[pos - 1])) --pos;
    while (pos > 0 && !isBlank(text[pos - 1])) --pos;
    return pos;
}

void moveCaret(EditControl& box, std::size_t to, bool extend) {
    if (!extend) {
        box.select(static_cast<long>(to), 0);
        return;
    }
    std::size_t anchor = box.anchor();
    std::size_t start = std::min(anchor, to), length = std::max(anchor, to) - start;
    box.select(static_cast<long>(start), static_cast<long>(length), to < anchor);
}

void replaceSelection(EditControl& box, std::string_view text) {
    box.replaceRange(static_cast<std::size_t>(box.SelStart()), static_cast<std::size_t>(box.SelLength()), text);
}

}  // namespace

void insert(EditControl& box, std::string_view text) {
    if (box.Locked()) return;
    if (!box.MultiLine()) text = text.substr(0, std::min(text.find('\r'), text.find('\n')));
    if (box.MaxLength() > 0) {
        std::size_t kept = box.length() - static_cast<std::size_t>(box.SelLength());
        std::size_t max = static_cast<std::size_t>(box.MaxLength());
        text = cutToWholeCharacters(text, max > kept ? max - kept : 0);
        if (text.empty()) return;
    }
    replaceSelection(box, text);
}

void backspace(EditControl& box) {
    if (box.Locked()) return;
    if (box.SelLength() > 0) return replaceSelection(box, {});
    std::size_t caret = static_cast<std::size_t>(box.SelStart());
    if (caret == 0) return;
    std::size_t from = stepBack(box.Text(), caret);
    box.replaceRange(from, caret - from, {});
}

void deleteForward(EditControl& box) {
    if (box.Locked()) return;
    if (box.SelLength() > 0) return replaceSelection(box, {});
    std::size_t caret = static_cast<std::size_t>(box.SelStart());
    if (caret >= box.length()) return;
    box.replaceRange(caret, stepForward(box.Text(), caret) - caret, {});
}

bool navigate(EditControl& box, int key, int shift) {
    std::string_view text = box.Text();
    bool extend = (shift & vbShiftMask) != 0, byWord = (shift & vbCtrlMask) != 0;
    std::size_t caret = box.caret();
    std::size_t selStart = static_cast<std::size_t>(box.SelStart());
    std::size_t selEnd = selStart + static_cast<std::size_t>(box.SelLength());
    if (!box.MultiLine()) {
        if (key == vbKeyUp) key = vbKeyLeft;
        else if (key == vbKeyDown) key = vbKeyRight;
        else if (key == vbKeyPageUp) key = vbKeyHome;
        else if (key == vbKeyPageDown) key = vbKeyEnd;
    }
    std::size_t to;
    switch (key) {
    case vbKeyLeft:
        if (!extend && !byWord && selEnd > selStart) to = selStart;
        else to = byWord ? wordLeft(text, caret) : stepBack(text, caret);
        break;
    case vbKeyRight:
        if (!extend && !byWord && selEnd > selStart) to = selEnd;
        else to = byWord ? wordRight(text, caret) : stepForward(text, caret);
        break;
    case vbKeyHome: to = byWord ? 0 : lineStart(text, caret); break;
    case vbKeyEnd: to = byWord ? text.size() : lineEnd(text, caret); break;
    case vbKeyUp: to = lineUp(text, caret); break;
    case vbKeyDown: to = lineDown(text, caret); break;
    case vbKeyPageUp:
    case vbKeyPageDown: {
        int lines = 20;
        if (auto* textBox = dynamic_cast<TextBox*>(&box)) lines = textBox->pageLines();
        to = caret;
        for (int i = 0; i < lines; ++i) to = key == vbKeyPageUp ? lineUp(text, to) : lineDown(text, to);
        break;
    }
    default: return false;
    }
    moveCaret(box, to, extend);
    return true;
}

void copy(EditControl& box) {
    if (box.SelLength() > 0) box.app().Clipboard().SetText(box.SelText());
}

void cut(EditControl& box) {
    if (box.SelLength() == 0 || box.Locked()) return;
    box.app().Clipboard().SetText(box.SelText());
    replaceSelection(box, {});
}

void paste(EditControl& box) {
    std::string text = box.app().Clipboard().GetText();
    if (!text.empty()) insert(box, text);
}

}  // namespace forms::editing
