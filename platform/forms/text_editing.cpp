#include "platform/forms/text_editing.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/forms/application.h"
#include "platform/forms/edit_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/types.h"
#include "platform/forms/utf8.h"

namespace forms::editing {

namespace {

// Every step looks only at the bytes near the caret, through the store's
// runs: asking for the whole text as one span would move the bytes behind the
// last edit on every key.

// Up to four bytes on each side of `pos` (a whole UTF-8 sequence), and where
// `pos` falls in them.
struct Window {
    std::string bytes;
    std::size_t at;
};

// Near the start the window is shorter on the left: for pos 2 it begins at 0 and `at` is 2. At the
// end of the text, copy clamps the right side.
Window around(const TextStore& text, std::size_t pos) {
    const std::size_t from = pos >= 4 ? pos - 4 : 0;
    return {text.copy(from, pos - from + 4), pos - from};
}

bool crLfAt(const TextStore& text, std::size_t pos) { return text.matches(pos, "\r\n"); }

std::size_t stepBack(const TextStore& text, std::size_t pos) {
    // The test for pos >= 2 comes first because pos - 2 is unsigned and would wrap.
    if (pos >= 2 && crLfAt(text, pos - 2)) return pos - 2;
    Window w = around(text, pos);
    // pos - w.at is where the window begins in the store. For pos 10 that is 6; a two-byte
    // character before the caret gives 2 in the window, so the result is 8.
    return pos - w.at + utf8::previousStart(w.bytes, w.at);
}

std::size_t sequenceAt(const TextStore& text, std::size_t pos) {
    Window w = around(text, pos);
    return utf8::sequenceLength(w.bytes, w.at);
}

std::size_t stepForward(const TextStore& text, std::size_t pos) {
    if (pos >= text.size()) return text.size();
    if (crLfAt(text, pos)) return pos + 2;
    return pos + sequenceAt(text, pos);
}

// After the last CR LF that ends before `pos` (a CR LF that `pos` splits does
// not count).
std::size_t lineStart(const TextStore& text, std::size_t pos) {
    // A CR LF takes two bytes, so none can end before position 2.
    if (pos < 2) return 0;
    // findBefore leaves out the position it is given, so each round passes the lone LF just
    // rejected and the loop ends.
    for (std::size_t lf = text.findBefore('\n', pos); lf != TextStore::npos; lf = text.findBefore('\n', lf))
        if (lf > 0 && text.at(lf - 1) == '\r') return lf + 1;
    return 0;
}

std::size_t lineEnd(const TextStore& text, std::size_t pos) {
    // A CR as the last byte is no line end: at() gives 0 past the end, so the comparison fails
    // without a bounds check here.
    for (std::size_t cr = text.find('\r', pos); cr != TextStore::npos; cr = text.find('\r', cr + 1))
        if (text.at(cr + 1) == '\n') return cr;
    return text.size();
}

// Steps over up to `count` characters from `pos` (lowering `count` by those
// it took), no further than `limit`, reading the text as if it ended there.
// A line of megabytes is read a run at a time; only a character that may
// cross the end of a run is copied out.
std::size_t stepCharacters(const TextStore& text, std::size_t pos, std::size_t limit, std::size_t& count) {
    while (count > 0 && pos < limit) {
        const std::string_view run = text.runFrom(pos).substr(0, limit - pos);
        if (run.empty()) break;
        const bool atLimit = pos + run.size() == limit;
        // A character starting here lies wholly in the run.
        const std::size_t whole = atLimit ? run.size() : run.size() > 3 ? run.size() - 3 : 0;
        std::size_t i = 0;
        while (count > 0 && i < whole) {
            // Eight ASCII bytes at a time, as long as they come.
            std::uint64_t eight;
            if (count >= 8 && i + 8 <= whole &&
                (std::memcpy(&eight, run.data() + i, 8), eight & 0x8080808080808080u) == 0) {
                i += 8;
                count -= 8;
                continue;
            }
            i += static_cast<unsigned char>(run[i]) < 0x80 ? 1 : utf8::sequenceLength(run, i);
            --count;
        }
        pos += i;
        if (count > 0 && !atLimit && i < run.size()) {
            pos += utf8::sequenceLength(text.copy(pos, std::min<std::size_t>(4, limit - pos)), 0);
            --count;
        }
    }
    return pos;
}

std::size_t columnOf(const TextStore& text, std::size_t start, std::size_t pos) {
    std::size_t left = TextStore::npos;
    stepCharacters(text, start, pos, left);
    return TextStore::npos - left;
}

// The position `column` characters into the line that starts at `start`.
std::size_t atColumn(const TextStore& text, std::size_t start, std::size_t column) {
    // No character runs on into the CR of a line end.
    return stepCharacters(text, start, lineEnd(text, start), column);
}

std::size_t lineUp(const TextStore& text, std::size_t pos) {
    std::size_t start = lineStart(text, pos);
    if (start == 0) return pos;
    // start - 2 is the CR that ends the line above, and lineStart from there finds that line's
    // start. In "ab\r\ncd" with the caret at 5, start is 4, the line above starts at 0, the column
    // is 1 and the result is 1.
    return atColumn(text, lineStart(text, start - 2), columnOf(text, start, pos));
}

std::size_t lineDown(const TextStore& text, std::size_t pos) {
    std::size_t start = lineStart(text, pos), end = lineEnd(text, pos);
    // The last line has no CR LF to step over, so the caret stays; otherwise end + 2 is the next
    // line's start.
    if (end == text.size()) return pos;
    return atColumn(text, end + 2, columnOf(text, start, pos));
}

// These are all ASCII, and each byte of a multi-byte UTF-8 character is 0x80 or more, so the
// byte-wise word scans cannot stop inside one.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Moves forward over bytes that are (or are not) blank, a run at a time.
std::size_t skipForward(const TextStore& text, std::size_t pos, bool blank) {
    while (pos < text.size()) {
        std::string_view run = text.runFrom(pos);
        std::size_t i = 0;
        while (i < run.size() && isBlank(run[i]) == blank) ++i;
        pos += i;
        // Stopping short of the run's end means the answer is found; using up the whole run means
        // the stretch may go on in the next one.
        if (i < run.size()) break;
    }
    return pos;
}

std::size_t skipBack(const TextStore& text, std::size_t pos, bool blank) {
    while (pos > 0) {
        std::string_view run = text.runBefore(pos);
        std::size_t i = run.size();
        while (i > 0 && isBlank(run[i - 1]) == blank) --i;
        // i bytes of the run remain to the left of the stop, so pos goes back by the rest.
        pos -= run.size() - i;
        if (i > 0) break;
    }
    return pos;
}

// Skips the rest of the word, then the blanks after it, and so lands on the next word: in "ab  cd"
// from 1 to 2, then to 4.
std::size_t wordRight(const TextStore& text, std::size_t pos) { return skipForward(text, skipForward(text, pos, false), true); }

// Blanks go first here, so that the caret ends at the start of a word: in "ab  cd" from 4 to 2,
// then to 0.
std::size_t wordLeft(const TextStore& text, std::size_t pos) { return skipBack(text, skipBack(text, pos, true), false); }

void moveCaret(EditControl& box, std::size_t to, bool extend) {
    if (!extend) {
        box.select(static_cast<long>(to), 0);
        return;
    }
    // The anchor stays put while the other end moves, and the range is put in order for select.
    // With anchor 5, a target of 2 gives start 2, length 3 and true; a target of 8 gives start 5,
    // length 3 and false.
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
    // find gives npos, the largest value, when a character is absent, so min picks the earlier
    // line end or keeps the whole text.
    if (!box.MultiLine()) text = text.substr(0, std::min(text.find('\r'), text.find('\n')));
    if (box.MaxLength() > 0) {
        // The selected bytes are about to go, so they do not count against the limit: length 9
        // with 2 selected and a limit of 10 leaves room for 3.
        std::size_t kept = box.length() - static_cast<std::size_t>(box.SelLength());
        std::size_t max = static_cast<std::size_t>(box.MaxLength());
        // Text may already be longer than the limit; without the comparison the unsigned
        // difference would wrap to a huge room.
        text = cutToWholeCharacters(text, max > kept ? max - kept : 0);
        // When nothing fits, the selection is kept rather than deleted.
        if (text.empty()) return;
    }
    replaceSelection(box, text);
}

void backspace(EditControl& box) {
    if (box.Locked()) return;
    if (box.SelLength() > 0) return replaceSelection(box, {});
    std::size_t caret = static_cast<std::size_t>(box.SelStart());
    if (caret == 0) return;
    std::size_t from = stepBack(box.store(), caret);
    box.replaceRange(from, caret - from, {});
}

void deleteForward(EditControl& box) {
    if (box.Locked()) return;
    if (box.SelLength() > 0) return replaceSelection(box, {});
    std::size_t caret = static_cast<std::size_t>(box.SelStart());
    if (caret >= box.length()) return;
    box.replaceRange(caret, stepForward(box.store(), caret) - caret, {});
}

bool navigate(EditControl& box, int key, int shift) {
    const TextStore& text = box.store();
    bool extend = (shift & vbShiftMask) != 0, byWord = (shift & vbCtrlMask) != 0;
    std::size_t caret = box.caret();
    std::size_t selStart = static_cast<std::size_t>(box.SelStart());
    std::size_t selEnd = selStart + static_cast<std::size_t>(box.SelLength());
    // A one-line box has no lines to move by, so the vertical keys become their horizontal
    // counterparts before the switch.
    if (!box.MultiLine()) {
        if (key == vbKeyUp) key = vbKeyLeft;
        else if (key == vbKeyDown) key = vbKeyRight;
        else if (key == vbKeyPageUp) key = vbKeyHome;
        else if (key == vbKeyPageDown) key = vbKeyEnd;
    }
    std::size_t to;
    switch (key) {
    case vbKeyLeft:
        // A plain arrow key with a selection only collapses it to that side: with 3 to 7 selected,
        // Left goes to 3 and Right to 7, wherever the caret is.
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
        // Each step starts from the place the last one reached and takes its column from there; at
        // the first or last line further steps change nothing.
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
    // The clipboard must be filled first, since replaceSelection removes the text that SelText
    // reads.
    box.app().Clipboard().SetText(box.SelText());
    replaceSelection(box, {});
}

void paste(EditControl& box) {
    std::string text = box.app().Clipboard().GetText();
    // An empty text must not reach insert, where it could replace the selection with nothing.
    if (!text.empty()) insert(box, text);
}

}  // namespace forms::editing
