#include "platform/qt/document_box.h"

#include <QAccessibleWidget>
#include <QChildEvent>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <cctype>
#include <cstring>
#include <exception>
#include <functional>
#include <new>
#include <string>

#include "platform/forms/types.h"
#include "platform/qt/keys.h"
#include "platform/services/clipboard.h"

namespace qtbackend {

namespace {

using Base = QsciScintillaBase;

constexpr long kNotifiedChanges = Base::SC_MOD_BEFOREINSERT | Base::SC_MOD_BEFOREDELETE;

// Up to this many lines and bytes Scintilla may wrap the whole document in
// the background; beyond, it wraps the lines it shows when it shows them.
// A line of the view is at most a few kilobytes, so the bytes count too.
constexpr long kIdleWrapLines = 5000;
constexpr std::size_t kIdleWrapBytes = 1 << 20;

int ButtonCode(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton) code |= 1;
    if (buttons & Qt::RightButton) code |= 2;
    if (buttons & Qt::MiddleButton) code |= 4;
    return code;
}

// QScintilla's accessible text counts the characters from the start of the
// document to the caret on every update of the view (each key, each paint):
// 1.5 s a key at the end of 100 MB. The box is announced as a plain editable
// widget instead; the installed factory is asked before QScintilla's, since
// it knows the box by its own class name.
QAccessibleInterface* PlainAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("qtbackend::DocumentBox") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::EditableText);
    return nullptr;
}

}  // namespace

DocumentBox::DocumentBox(QWidget* parent) : QsciScintilla(parent) {
    static const bool plainAccessible = (QAccessible::installFactory(PlainAccessible), true);
    (void)plainAccessible;
    Configure();
    // Disabled while a dialog works on it, the document keeps its colours.
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::Base}) {
        QPalette shown = palette();
        shown.setColor(QPalette::Disabled, role, shown.color(QPalette::Active, role));
        setPalette(shown);
    }
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length, int, int, int, int, int, int) {
                Modified(position, type, length);
            });
    // After Scintilla's own handler has scrolled.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value == verticalScrollBar()->maximum()) ShowEnd();
    });
}

DocumentBox::~DocumentBox() = default;

void DocumentBox::Configure() {
    // A document without style bytes: no lexer runs, and the text is held once.
    const long document = Send(SCI_CREATEDOCUMENT, 0, SC_DOCUMENTOPTION_STYLES_NONE);
    Send(SCI_SETDOCPOINTER, 0, document);
    Send(SCI_RELEASEDOCUMENT, 0, document);

    Send(SCI_SETCODEPAGE, SC_CP_UTF8);
    Send(SCI_SETEOLMODE, SC_EOL_CRLF);
    // Pasting is the model's; no conversion may happen behind its back.
    Send(SCI_SETPASTECONVERTENDINGS, 0);
    Send(SCI_SETUNDOCOLLECTION, 0);
    Send(SCI_EMPTYUNDOBUFFER);
    // Every other bit lets QScintilla's accessibility bridge count characters
    // from the start of the text on each insertion: O(n) per keystroke.
    Send(SCI_SETMODEVENTMASK, static_cast<unsigned long>(kNotifiedChanges));

    WatchIdleWork();  // switches word wrapping on
    // The lines on the screen keep their layout, so that showing them again
    // (each paint wraps what it shows) measures nothing anew.
    Send(SCI_SETLAYOUTCACHE, SC_CACHE_PAGE);
    Send(SCI_SETHSCROLLBAR, 0);
    Send(SCI_SETVSCROLLBAR, 1);
    for (unsigned long margin = 0; margin < 5; ++margin) Send(SCI_SETMARGINWIDTHN, margin, 0);
    Send(SCI_SETMARGINLEFT, 0, 2);
    Send(SCI_SETMARGINRIGHT, 0, 2);

    // Every key binding of Scintilla goes: the model's pipeline edits.
    Send(SCI_CLEARALLCMDKEYS);
    Send(SCI_SETOVERTYPE, 0);
    Send(SCI_USEPOPUP, 0);
    Send(SCI_SETMULTIPLESELECTION, 0);
    Send(SCI_SETADDITIONALSELECTIONTYPING, 0);
    Send(SCI_SETMOUSESELECTIONRECTANGULARSWITCH, 0);
    Send(SCI_SETSELECTIONMODE, SC_SEL_STREAM);
    setAutoIndent(false);
    // QScintilla switches annotations on, and with them Scintilla lays out the
    // whole changed line on every change to count its wrapped lines: a third
    // of a second a key in a 1 MB line. The box has no annotations.
    Send(SCI_ANNOTATIONSETVISIBLE, ANNOTATION_HIDDEN);
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
}

// Scintilla wraps every line of the document in its idle time, from the top
// down: 40 s of a core for 50 MB, though only the lines on the screen are ever
// needed (a paint wraps those first). Its idle work runs on a zero-interval
// timer that QScintilla's inner object makes when Scintilla first asks for
// idle time, which switching wrapping on does; the box watches for that
// object getting its child while it switches wrapping on. For a large
// document the box stops the timer when it fires: Scintilla still counts its
// idle work as scheduled and so never starts the timer itself again; the box
// starts it again once the document is small.
void DocumentBox::WatchIdleWork() {
    watchingForIdleTimer_ = true;
    qApp->installEventFilter(this);
    Send(SCI_SETWRAPMODE, SC_WRAP_WORD);
    qApp->removeEventFilter(this);
    watchingForIdleTimer_ = false;
}

bool DocumentBox::IdleWorkAllowed() const {
    return Send(SCI_GETLINECOUNT) <= kIdleWrapLines && ViewLength() <= kIdleWrapBytes;
}

bool DocumentBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedWindow_ && event->type() == QEvent::UpdateRequest) ShowCaret();
    if (watchingForIdleTimer_ && event->type() == QEvent::ChildAdded && idleTimerObject_ == nullptr &&
        qstrcmp(watched->metaObject()->className(), "QsciScintillaQt") == 0) {
        // Still being built: what it is shows when its events come.
        idleTimerObject_ = static_cast<QChildEvent*>(event)->child();
        idleTimerObject_->installEventFilter(this);
    } else if (watched == idleTimerObject_ && event->type() == QEvent::Timer) {
        auto* timer = qobject_cast<QTimer*>(watched);
        if (timer != nullptr && timer->interval() == 0 && !IdleWorkAllowed()) {
            timer->stop();
            idleStopped_ = true;
            return true;
        }
    }
    return QsciScintilla::eventFilter(watched, event);
}

void DocumentBox::Replace(std::size_t start, std::size_t length, std::string_view bytes) {
    const QScopedValueRollback<bool> applying(applyingModel_, true);
    ChangeText(start, length, &bytes, bytes.size(), [&](auto&& insert) { insert(bytes); });
}

void DocumentBox::ReplaceByPieces(std::size_t start, std::size_t length, std::size_t sizeHint,
                                  const forms::PieceSource& next) {
    const QScopedValueRollback<bool> applying(applyingModel_, true);
    ChangeText(start, length, nullptr, sizeHint, [&](auto&& insert) {
        std::string piece;
        while (next(piece)) insert(piece);
    });
}

// The model's change, in the text's positions: carried out on the view
// between the soft breaks, which then follow the text.
template <class Put>
void DocumentBox::ChangeText(std::size_t start, std::size_t length, const std::string_view* bytes,
                             std::size_t sizeHint, Put&& put) {
    const std::size_t size = Length();
    start = std::min(start, size);
    length = std::min(length, size - start);
    const bool wholeText = start == 0 && length == size;
    const std::size_t viewStart = wholeText ? 0 : softBreaks_.ViewOf(start);
    const std::size_t viewEnd = wholeText    ? ViewLength()
                                : length == 0 ? viewStart
                                              : softBreaks_.ViewOfEnd(start + length);
    // Pieces, and anything long, may hold many lines or a line to cut.
    constexpr std::size_t kLongInsertion = 64 * 1024;
    const bool manyLines = bytes == nullptr || bytes->size() > kLongInsertion ||
                           ManyLines(viewStart, viewEnd - viewStart, *bytes);
    Change(viewStart, viewEnd - viewStart, manyLines, sizeHint, put, [&](std::size_t inserted) {
        if (wholeText)
            softBreaks_.Clear();
        else
            softBreaks_.Replaced(start, length, inserted);
        BreakLongLines(start, start + inserted);
    });
    // Scintilla moved the caret with the bytes; the model's selection stands
    // until the model says otherwise, even where the caret lay in the
    // replaced range.
    if (Anchor() != reportedAnchor_ || Caret() != reportedCaret_) ShowReportedSelection();
}

// Scintilla's own change taken back, in the view's positions: the soft
// breaks stay as they are.
void DocumentBox::ReplaceView(std::size_t start, std::size_t length, std::string_view bytes) {
    Change(start, length, ManyLines(start, length, bytes), bytes.size(), [&](auto&& insert) { insert(bytes); },
           [](std::size_t) {});
}

// Takes the view's [start, start + length) out and lets `put` insert the new
// bytes, in one piece or many, with every notification off; `after` learns
// how many went in while wrapping is still off.
template <class Put, class After>
void DocumentBox::Change(std::size_t start, std::size_t length, bool manyLines, std::size_t sizeHint, Put&& put,
                         After&& after) {
    const std::size_t size = ViewLength();
    start = std::min(start, size);
    length = std::min(length, size - start);
    // A new text starts at its top; another change keeps the line shown at the top.
    const bool wholeText = start == 0 && length == size;
    // Room for a large text, made before anything changes: without the
    // memory for it the change is refused, and the box is as it was.
    // Room to type as well: without it the first key after loading moves the
    // whole text into a larger buffer (40 ms at 50 MB); and room for more
    // such changes, so that a run of them moves the text now and then, not
    // each time.
    constexpr std::size_t kRoomAhead = 64 * 1024;
    const std::size_t sizeAfter = (wholeText ? 0 : size - length) + sizeHint;
    const std::size_t room = sizeAfter + (wholeText ? sizeHint / 16 : sizeAfter / 8) + kRoomAhead;
    const bool large = sizeHint > kRoomAhead;
    if (large) AssureMemoryFor(room);
    if (large && !wholeText) Send(SCI_ALLOCATE, static_cast<unsigned long>(room));
    joinedValid_ = false;
    if (!joined_.empty()) std::string().swap(joined_);
    Send(SCI_SETMODEVENTMASK, 0);
    // Scintilla keeps wrapped lines in a structure that costs time in
    // proportion to the document for every line inserted or removed (a 1 MB
    // insertion into 20 MB: a second). A change of many lines goes in with
    // wrapping off; switching it back on re-wraps lazily, visible lines first.
    const long wrap = manyLines ? Send(SCI_GETWRAPMODE) : long{SC_WRAP_NONE};
    const long topLine = wrap != SC_WRAP_NONE && !wholeText ? Send(SCI_DOCLINEFROMVISIBLE, Send(SCI_GETFIRSTVISIBLELINE)) : 0;
    if (wrap != SC_WRAP_NONE) Send(SCI_SETWRAPMODE, SC_WRAP_NONE);
    const bool readOnly = Send(SCI_GETREADONLY) != 0;
    if (readOnly) Send(SCI_SETREADONLY, 0);
    std::size_t at = start;
    auto insert = [&](std::string_view bytes) {
        if (bytes.empty()) return;
        if (wholeText)
            SendScintilla(SCI_APPENDTEXT, static_cast<uintptr_t>(bytes.size()), bytes.data());
        else
            ViewInsert(at, bytes);
        at += bytes.size();
    };
    if (wholeText) {
        Send(SCI_CLEARALL);
        Send(SCI_ALLOCATE, static_cast<unsigned long>(room));
    } else if (length > 0) {
        ViewDelete(start, length);
    }
    // A source that throws (memory that ran out) leaves in the view what came
    // so far, its soft breaks counted as for any change, for the model to put
    // its own text back; the box gets its lock, wrapping and notifications
    // back all the same, and the exception goes on.
    std::exception_ptr thrown;
    try {
        put(insert);
    } catch (...) {
        thrown = std::current_exception();
    }
    after(at - start);
    if (readOnly) Send(SCI_SETREADONLY, 1);
    if (wrap != SC_WRAP_NONE) {
        Send(SCI_SETWRAPMODE, static_cast<unsigned long>(wrap));
        if (topLine != 0)
            Send(SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(Send(SCI_VISIBLEFROMDOCLINE, topLine)));
    }
    Send(SCI_SETMODEVENTMASK, static_cast<unsigned long>(kNotifiedChanges));
    if (thrown) std::rethrow_exception(thrown);
    if (idleStopped_ && IdleWorkAllowed()) {
        idleStopped_ = false;
        if (auto* timer = qobject_cast<QTimer*>(idleTimerObject_.data())) timer->start(0);
    }
}

// Scintilla grows its buffer by first counting the new room as free and only
// then allocating it: memory that ran out there would leave the buffer
// claiming room it lacks, and the next insertion would write past its end.
// So its room is asked for only once an allocation of that size has been
// seen to succeed; otherwise the change is refused before it starts.
void DocumentBox::AssureMemoryFor(std::size_t bytes) {
    void* probe = ::operator new(bytes, std::nothrow);
    if (probe == nullptr) throw std::bad_alloc();
    ::operator delete(probe);
}

void DocumentBox::ViewInsert(std::size_t view, std::string_view bytes) {
    Send(SCI_SETTARGETRANGE, static_cast<unsigned long>(view), static_cast<long>(view));
    SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(bytes.size()), bytes.data());
}

void DocumentBox::ViewDelete(std::size_t view, std::size_t length) {
    Send(SCI_SETTARGETRANGE, static_cast<unsigned long>(view), static_cast<long>(view + length));
    // Scintilla asserts on a null text pointer.
    SendScintilla(SCI_REPLACETARGET, uintptr_t{0}, "");
}

std::string_view DocumentBox::ViewRange(std::size_t view, std::size_t length) const {
    if (length == 0) return {};
    const auto* bytes = reinterpret_cast<const char*>(SendScintilla(SCI_GETRANGEPOINTER, view, static_cast<long>(length)));
    return {bytes, length};
}

std::size_t DocumentBox::LineLengthAt(std::size_t view) const {
    const long line = Send(SCI_LINEFROMPOSITION, static_cast<unsigned long>(view));
    return static_cast<std::size_t>(Send(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line)) -
                                    Send(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)));
}

// After a change of the text's [from, to): every view line it touched that
// is now longer than SoftBreaks::kLongest is cut into pieces, and a soft break
// at either edge that no longer parts two long pieces goes.
void DocumentBox::BreakLongLines(std::size_t from, std::size_t to) {
    // A deletion at a soft break leaves from == to after its LF.
    const std::size_t viewFrom = softBreaks_.ViewOf(from), viewTo = std::max(viewFrom, softBreaks_.ViewOfEnd(to));
    const long firstLine = Send(SCI_LINEFROMPOSITION, static_cast<unsigned long>(viewFrom));
    const long lastLine = Send(SCI_LINEFROMPOSITION, static_cast<unsigned long>(viewTo));
    const auto regionStart = static_cast<std::size_t>(Send(SCI_POSITIONFROMLINE, static_cast<unsigned long>(firstLine)));
    const auto regionEnd = static_cast<std::size_t>(Send(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(lastLine)));
    // No soft break lies inside the region: those of the changed range went
    // with it, and the rest stand at line starts.
    std::vector<std::size_t> cuts;
    if (regionEnd - regionStart > SoftBreaks::kLongest) {
        const std::string_view region = ViewRange(regionStart, regionEnd - regionStart);
        const char* const bytes = region.data();
        const std::size_t n = region.size();
        // The last line end in [at, at + count): any LF will do, a CR only
        // where no LF is.
        auto lastLineEnd = [&](std::size_t at, std::size_t count) -> const char* {
            const void* lf = ::memrchr(bytes + at, '\n', count);
            return static_cast<const char*>(lf != nullptr ? lf : ::memrchr(bytes + at, '\r', count));
        };
        // Lines of up to kLongest bytes are passed over a window at a time.
        for (std::size_t line = 0; n - line > SoftBreaks::kLongest;) {
            if (const char* end = lastLineEnd(line, SoftBreaks::kLongest + 1)) {
                line = static_cast<std::size_t>(end - bytes) + 1;
                continue;
            }
            const auto* lf = static_cast<const char*>(std::memchr(bytes + line, '\n', n - line));
            const std::size_t lfAt = lf != nullptr ? static_cast<std::size_t>(lf - bytes) : n;
            const auto* cr = static_cast<const char*>(std::memchr(bytes + line, '\r', lfAt - line));
            const std::size_t length = (cr != nullptr ? static_cast<std::size_t>(cr - bytes) : lfAt) - line;
            for (std::size_t cut : CutsOfLongLine(region.substr(line, length))) cuts.push_back(line + cut);
            line += length;
        }
    }
    if (!cuts.empty()) {
        const std::size_t textStart = softBreaks_.TextOf(regionStart);
        std::vector<std::size_t> added;
        added.reserve(cuts.size());
        for (std::size_t i = 0; i < cuts.size(); ++i) {
            ViewInsert(regionStart + cuts[i] + i, "\n");
            added.push_back(textStart + cuts[i]);
        }
        softBreaks_.AddAll(added);
    }
    // The edges: the line end after the region (a soft LF, or one behind a
    // CR, which Scintilla reads as CR LF), then the LF before it.
    const auto endLf = static_cast<std::size_t>(
        Send(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(lastLine + static_cast<long>(cuts.size()))));
    if (Send(SCI_GETCHARAT, static_cast<unsigned long>(endLf)) == '\r') TidySoftBreakAt(endLf + 1);
    TidySoftBreakAt(endLf);
    if (regionStart > 0) TidySoftBreakAt(regionStart - 1);
}

// Takes out the soft LF at view position `view`, if one stands there, where
// it parts nothing worth parting: it stands next to a line end or at an end
// of the text, or a piece beside it is short and the two fit in one.
void DocumentBox::TidySoftBreakAt(std::size_t view) {
    if (!softBreaks_.IsSoftLf(view)) return;
    const std::size_t size = ViewLength();
    auto isLineEnd = [&](std::size_t at) {
        const char c = static_cast<char>(Send(SCI_GETCHARAT, static_cast<unsigned long>(at)));
        return c == '\r' || c == '\n';
    };
    const bool idle = view == 0 || view + 1 == size || isLineEnd(view - 1) || isLineEnd(view + 1);
    if (!idle) {
        const std::size_t before = LineLengthAt(view), after = LineLengthAt(view + 1);
        if (std::min(before, after) >= SoftBreaks::kShortest || before + after > SoftBreaks::kLongest) return;
    }
    const std::size_t pos = softBreaks_.TextOf(view);
    ViewDelete(view, 1);
    softBreaks_.Remove(pos);
}

bool DocumentBox::ManyLines(std::size_t start, std::size_t length, std::string_view bytes) const {
    constexpr long kManyLines = 64;
    const long removed = Send(SCI_LINEFROMPOSITION, static_cast<unsigned long>(start + length)) -
                         Send(SCI_LINEFROMPOSITION, static_cast<unsigned long>(start));
    if (removed > kManyLines) return true;
    long inserted = 0;
    for (const char* at = bytes.data(), *end = bytes.data() + bytes.size();
         at != end && (at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at))));
         ++at)
        if (++inserted > kManyLines) return true;
    return false;
}

void DocumentBox::SetLocked(bool locked) { Send(SCI_SETREADONLY, locked ? 1 : 0); }

// The caret goes into view once the keys waiting have all been handled, just
// before the window paints: bringing it into view lays its line out, and a
// fast typist's queued keys would each pay for that. The model's selection
// does not become the X primary selection, as the other ways of setting it
// would make it: each asks the X server who owns the selection (a round trip
// a key) and copies the selected text (all of it, a key at a time, while
// Shift+arrows stretch a long selection).
void DocumentBox::Select(std::size_t anchor, std::size_t caret) {
    reportedAnchor_ = anchor;
    reportedCaret_ = caret;
    if (Anchor() == anchor && Caret() == caret) return;
    applyingModel_ = true;
    ShowReportedSelection();
    applyingModel_ = false;
    ShowCaretBeforePaint();
}

namespace {

// The keys a document acts on at its caret: those that move it or stretch
// the selection, delete beside it, or type there. A key the caret cannot
// follow (Ctrl+End at the end) still shows it, as in any editor; Shift alone,
// Ctrl+letter and the function keys leave the view where the user scrolled.
bool ActsAtCaret(const KeyStroke& key) {
    using namespace forms;
    if ((key.keyCode >= vbKeyPageUp && key.keyCode <= vbKeyDown) || key.keyCode == vbKeyDelete) return true;
    constexpr int kDel = 127;  // Ctrl+Backspace, which types nothing
    return key.character == vbKeyBack || key.character == vbKeyTab || key.character == vbKeyReturn ||
           (key.character >= vbKeySpace && key.character != kDel);
}

}  // namespace

void DocumentBox::KeyComing(const KeyStroke& key) {
    if (ActsAtCaret(key)) ShowCaretBeforePaint();
}

void DocumentBox::ShowCaretBeforePaint() {
    if (caretIntoView_) return;
    caretIntoView_ = true;
    WatchWindowForPaint();
    // Even when nothing on the screen changes, a paint is to come.
    viewport()->update(0, 0, 1, 1);
}

void DocumentBox::ShowReportedSelection() {
    Send(SCI_SETSELECTION, static_cast<unsigned long>(softBreaks_.ViewOf(reportedCaret_)),
         static_cast<long>(softBreaks_.ViewOf(reportedAnchor_)));
}

// Scintilla counts a line it has not wrapped yet as one screen line, and
// wraps lines only in its background work (which a large document goes
// without) and when it paints them. Scrolling to the caret across lines not
// yet wrapped aims at the wrong screen line; the paint then wraps the lines
// it shows, keeps the line at the top, and pushes the caret off the screen.
// So the lines a screen above the caret are wrapped first.
void DocumentBox::ShowCaret() {
    if (!caretIntoView_) return;
    caretIntoView_ = false;
    const long caretLine = Send(SCI_LINEFROMPOSITION, static_cast<unsigned long>(Send(SCI_GETCURRENTPOS)));
    const long above = std::max(0L, Send(SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(caretLine)) - PageLines());
    if (!WrappedFrom(Send(SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(above)), caretLine))
        WrapLinesShownAt(above);
    Send(SCI_SCROLLCARET);
}

// The scroll bar's range counts the lines not yet wrapped as one screen line
// each: at its bottom, the last lines are wrapped and the box scrolls on to
// the end of the text.
void DocumentBox::ShowEnd() {
    if (showingEnd_) return;
    showingEnd_ = true;
    const long shown = Send(SCI_GETFIRSTVISIBLELINE);
    const long lines = Send(SCI_GETLINECOUNT);
    if (!WrappedFrom(Send(SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(shown)), lines - 1)) {
        WrapLinesShownAt(shown);
        // Scintilla stops at its last top line.
        Send(SCI_SETFIRSTVISIBLELINE,
             static_cast<unsigned long>(Send(SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(lines))));
    }
    showingEnd_ = false;
}

// True when Scintilla knows the screen lines of each line in [from, to].
bool DocumentBox::WrappedFrom(long from, long to) const {
    for (long line = from; line <= to; ++line) {
        const long height = Send(SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(line + 1)) -
                            Send(SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(line));
        if (height != Send(SCI_WRAPCOUNT, static_cast<unsigned long>(line))) return false;
    }
    return true;
}

// Has Scintilla wrap the lines a screen shows from screen line `top` down (and
// a few above), as its paint does, by painting one pixel of them into an
// image; the box keeps showing what it showed.
void DocumentBox::WrapLinesShownAt(long top) {
    const long shown = Send(SCI_GETFIRSTVISIBLELINE);
    const long shownLine = Send(SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(shown));
    const long shownRow = shown - Send(SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(shownLine));
    Send(SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(top));
    QPixmap pixel(1, 1);
    viewport()->render(&pixel, QPoint(), QRegion(0, 0, 1, 1));
    Send(SCI_SETFIRSTVISIBLELINE,
         static_cast<unsigned long>(Send(SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(shownLine)) + shownRow));
}

// The window's paints all start from its update request, which Qt sends
// after every other waiting event.
void DocumentBox::WatchWindowForPaint() {
    QWidget* shown = window();
    if (watchedWindow_ == shown) return;
    if (watchedWindow_) watchedWindow_->removeEventFilter(this);
    watchedWindow_ = shown;
    shown->installEventFilter(this);
}

void DocumentBox::showEvent(QShowEvent* event) {
    QsciScintilla::showEvent(event);
    ShowCaret();
}

std::string_view DocumentBox::Bytes() const {
    const auto* text = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    if (softBreaks_.empty()) return {text, ViewLength()};
    if (!joinedValid_) {
        joined_.clear();
        joined_.reserve(Length());
        std::size_t from = 0;
        for (std::size_t i = 0; i < softBreaks_.size(); ++i) {
            const std::size_t lf = softBreaks_.positions()[i] + i;
            joined_.append(text + from, lf - from);
            from = lf + 1;
        }
        joined_.append(text + from, ViewLength() - from);
        joinedValid_ = true;
    }
    return joined_;
}

// Scintilla's document is a gap buffer too: the bytes before its gap and
// those after it are each contiguous, and handing out either moves nothing.
// A run also ends at a soft break.
std::string_view DocumentBox::RunFrom(std::size_t pos) const {
    const std::size_t size = ViewLength(), view = softBreaks_.ViewOf(pos);
    if (view >= size) return {};
    const auto gap = static_cast<std::size_t>(Send(SCI_GETGAPPOSITION));
    const std::size_t end = std::min(view < gap ? gap : size, softBreaks_.LfAfter(pos));
    return ViewRange(view, end - view);
}

std::string_view DocumentBox::RunBefore(std::size_t pos) const {
    pos = std::min(pos, Length());
    const std::size_t view = softBreaks_.ViewOfEnd(pos);
    const auto gap = static_cast<std::size_t>(Send(SCI_GETGAPPOSITION));
    std::size_t start = view <= gap ? 0 : gap;
    if (const std::size_t lf = softBreaks_.LfBefore(pos); lf != std::string_view::npos) start = std::max(start, lf + 1);
    return ViewRange(start, view - start);
}

bool DocumentBox::Holds(std::string_view bytes) const {
    if (bytes.empty()) return false;
    const std::less<const char*> before;
    auto within = [&](const char* data, std::size_t size) {
        return size > 0 && !before(bytes.data() + bytes.size() - 1, data) && before(bytes.data(), data + size);
    };
    // The bytes before Scintilla's gap and those after it, without moving it.
    const std::size_t size = ViewLength(), gap = std::min(size, static_cast<std::size_t>(Send(SCI_GETGAPPOSITION)));
    return within(ViewRange(0, gap).data(), gap) || within(ViewRange(gap, size - gap).data(), size - gap) ||
           within(joined_.data(), joined_.size());
}

std::size_t DocumentBox::ViewLength() const { return static_cast<std::size_t>(Send(SCI_GETLENGTH)); }
std::size_t DocumentBox::Length() const { return ViewLength() - softBreaks_.size(); }
std::size_t DocumentBox::Anchor() const {
    return softBreaks_.TextOf(static_cast<std::size_t>(Send(SCI_GETANCHOR)));
}
std::size_t DocumentBox::Caret() const {
    return softBreaks_.TextOf(static_cast<std::size_t>(Send(SCI_GETCURRENTPOS)));
}

// Only the BEFORE notifications come here, while Scintilla is in the middle
// of its change: nothing may change the text now. A delete's bytes are still
// there to keep; an insert's exist only after Scintilla returns.
void DocumentBox::Modified(int position, int type, int length) {
    if (applyingModel_ || length <= 0) return;
    NativeChange change{(type & SC_MOD_BEFOREINSERT) != 0, static_cast<std::size_t>(position),
                        static_cast<std::size_t>(length), {}};
    if (!change.insert) change.removed = ViewRange(change.start, change.length);
    if (nativeChanges_.empty()) QTimer::singleShot(0, this, [this] { TakeBackNativeChanges(); });
    nativeChanges_.push_back(std::move(change));
}

// Undoes Scintilla's own changes, last first, so the view equals the model
// again; the inserted text waits to go to the model as typed text, where the
// key pipeline decides what becomes of it.
void DocumentBox::RevertNativeChanges() {
    if (nativeChanges_.empty()) return;
    std::vector<NativeChange> changes;
    changes.swap(nativeChanges_);
    std::vector<std::pair<std::size_t, std::string>> typed;
    applyingModel_ = true;
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        if (change->insert) {
            if (change->start + change->length > ViewLength()) continue;
            const std::string_view bytes = ViewRange(change->start, change->length);
            typed.emplace(typed.begin(), softBreaks_.TextOf(change->start), std::string(bytes));
            ReplaceView(change->start, change->length, {});
        } else {
            ReplaceView(change->start, 0, change->removed);
        }
    }
    ShowReportedSelection();
    applyingModel_ = false;
    for (auto& piece : typed) typed_.push_back(std::move(piece));
}

void DocumentBox::TakeBackNativeChanges() {
    RevertNativeChanges();
    if (typed_.empty()) return;
    std::vector<std::pair<std::size_t, std::string>> typed;
    typed.swap(typed_);
    if (client_ == nullptr) return;
    for (const auto& [position, text] : typed) client_->UserTyped(position, text);
}

// QScintilla makes a mouse selection the X primary selection with the view's
// bytes, soft breaks and CR LFs and all; once the button is up it holds the
// text's instead, as the clipboard gives them to other programs.
void DocumentBox::ClaimPrimary() const {
    const std::size_t anchor = Anchor(), caret = Caret();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (anchor == caret || !clipboard->supportsSelection()) return;
    std::string text;
    const std::size_t end = std::max(anchor, caret);
    for (std::size_t pos = std::min(anchor, caret); pos < end;) {
        const std::string_view run = RunFrom(pos).substr(0, end - pos);
        if (run.empty()) break;
        text += run;
        pos += run.size();
    }
    clipboard->setText(QString::fromStdString(platform::TextForOtherPrograms(text)), QClipboard::Selection);
}

namespace {

enum class CharClass { Space, LineEnd, Word, Punctuation };

// The classes Scintilla's word selection tells apart, by its default rules.
CharClass ClassOf(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\r' || byte == '\n') return CharClass::LineEnd;
    if (byte < 0x20 || byte == ' ') return CharClass::Space;
    if (byte >= 0x80 || std::isalnum(byte) || byte == '_') return CharClass::Word;
    return CharClass::Punctuation;
}

}  // namespace

// Scintilla's word selection stops at the line ends of the view: one that is
// a soft break inside a run of one class goes on to the run's end.
void DocumentBox::SelectWordAcrossSoftBreaks() {
    const auto anchor = static_cast<std::size_t>(Send(SCI_GETANCHOR));
    const auto caret = static_cast<std::size_t>(Send(SCI_GETCURRENTPOS));
    std::size_t start = std::min(anchor, caret), end = std::max(anchor, caret);
    if (start == end) return;
    const std::size_t size = ViewLength();
    auto classAt = [&](std::size_t view) {
        return ClassOf(static_cast<char>(Send(SCI_GETCHARAT, static_cast<unsigned long>(view))));
    };
    while (end + 1 < size && softBreaks_.IsSoftLf(end) && classAt(end - 1) == classAt(end + 1))
        end = static_cast<std::size_t>(Send(SCI_WORDENDPOSITION, static_cast<unsigned long>(end + 1), 0));
    while (start >= 2 && softBreaks_.IsSoftLf(start - 1) && classAt(start - 2) == classAt(start))
        start = static_cast<std::size_t>(Send(SCI_WORDSTARTPOSITION, static_cast<unsigned long>(start - 1), 0));
    if (caret >= anchor)
        Send(SCI_SETSELECTION, static_cast<unsigned long>(end), static_cast<long>(start));
    else
        Send(SCI_SETSELECTION, static_cast<unsigned long>(start), static_cast<long>(end));
}

void DocumentBox::ReportSelection() {
    TakeBackNativeChanges();
    const std::size_t anchor = Anchor(), caret = Caret();
    if (anchor == reportedAnchor_ && caret == reportedCaret_) return;
    reportedAnchor_ = anchor;
    reportedCaret_ = caret;
    if (client_ != nullptr) client_->UserSelected(anchor, caret);
}

int DocumentBox::PageLines() const { return static_cast<int>(Send(SCI_LINESONSCREEN)); }

void DocumentBox::resizeEvent(QResizeEvent* event) {
    QsciScintilla::resizeEvent(event);
    const int lines = PageLines();
    if (lines != pageLines_ && client_ != nullptr) {
        pageLines_ = lines;
        client_->PageLinesChanged(lines);
    }
}

// QScintilla answers being enabled or disabled by setting the caret's style
// and the text's colours again, each of which throws away the layout of every
// line: the next paint lays the caret's line out anew, as long as a key in a
// one-line document, and Undo disables the box while it works. The palette
// already keeps the colours when disabled, and a disabled box has no focus,
// so no caret shows.
void DocumentBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        QAbstractScrollArea::changeEvent(event);
        return;
    }
    QsciScintilla::changeEvent(event);
}

// Keys and composed text reach the model before they come here (the backend
// filters them for every form window); whatever still arrives is dropped, so
// Scintilla edits nothing by keyboard.
void DocumentBox::keyPressEvent(QKeyEvent* event) { event->accept(); }
void DocumentBox::inputMethodEvent(QInputMethodEvent* event) { event->accept(); }

// Scintilla sees Shift (extend the selection) and nothing else: Alt would
// start a rectangular selection and Ctrl a second one.
QMouseEvent DocumentBox::Unmodified(const QMouseEvent& event) const {
    return QMouseEvent(event.type(), event.position(), event.scenePosition(), event.globalPosition(),
                       event.button(), event.buttons(), event.modifiers() & Qt::ShiftModifier,
                       event.pointingDevice());
}

void DocumentBox::ReportMouse(MouseAction action, const QMouseEvent& event) {
    if (client_ == nullptr) return;
    const int button = action == MouseAction::Move ? ButtonCode(event.buttons()) : ButtonCode(event.button());
    const QPoint at = event.position().toPoint();
    client_->UserMouse(action, button, ShiftStateOf(event.modifiers()), at.x(), at.y());
}

void DocumentBox::mousePressEvent(QMouseEvent* event) {
    pressedButtons_ |= ButtonCode(event->button());
    if (event->button() == Qt::LeftButton) {
        // A press inside the selection would start a drag that moves text:
        // place the caret first, as a plain text box does.
        if (!(event->modifiers() & Qt::ShiftModifier) && Anchor() != Caret()) {
            const QPoint at = event->position().toPoint();
            const long position = SendScintilla(SCI_POSITIONFROMPOINT, static_cast<unsigned long>(at.x()), at.y());
            Send(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(position));
        }
        QMouseEvent plain = Unmodified(*event);
        QsciScintilla::mousePressEvent(&plain);
        ReportSelection();
    } else {
        // The right button reaches the model without moving the caret; the
        // middle button pastes nothing.
        setFocus(Qt::MouseFocusReason);
        event->accept();
    }
    ReportMouse(MouseAction::Down, *event);
}

void DocumentBox::mouseReleaseEvent(QMouseEvent* event) {
    const int button = ButtonCode(event->button());
    if (event->button() == Qt::LeftButton) {
        QMouseEvent plain = Unmodified(*event);
        QsciScintilla::mouseReleaseEvent(&plain);
        ReportSelection();
        ClaimPrimary();
    } else {
        event->accept();
    }
    const bool wasPressed = (pressedButtons_ & button) != 0;
    pressedButtons_ &= ~button;
    ReportMouse(MouseAction::Up, *event);
    if (wasPressed && event->button() == Qt::LeftButton && !doubleClicked_) ReportMouse(MouseAction::Click, *event);
    if (event->button() == Qt::LeftButton) doubleClicked_ = false;
}

void DocumentBox::mouseDoubleClickEvent(QMouseEvent* event) {
    pressedButtons_ |= ButtonCode(event->button());
    if (event->button() == Qt::LeftButton) {
        QMouseEvent plain = Unmodified(*event);
        QsciScintilla::mouseDoubleClickEvent(&plain);
        SelectWordAcrossSoftBreaks();
        ReportSelection();
        // The second press of a double click raises DblClick instead of
        // MouseDown, and its release no Click.
        doubleClicked_ = true;
        ReportMouse(MouseAction::DblClick, *event);
        return;
    }
    ReportMouse(MouseAction::Down, *event);
}

void DocumentBox::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        QMouseEvent plain = Unmodified(*event);
        QsciScintilla::mouseMoveEvent(&plain);
        // Dragging on from a double click selects word by word.
        if (doubleClicked_) SelectWordAcrossSoftBreaks();
        ReportSelection();
    } else {
        QsciScintilla::mouseMoveEvent(event);
    }
    ReportMouse(MouseAction::Move, *event);
}

void DocumentBox::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }
void DocumentBox::dragEnterEvent(QDragEnterEvent* event) { event->ignore(); }
void DocumentBox::dragMoveEvent(QDragMoveEvent* event) { event->ignore(); }
void DocumentBox::dropEvent(QDropEvent* event) { event->ignore(); }
bool DocumentBox::canInsertFromMimeData(const QMimeData*) const { return false; }

// Tab is a key of the model's pipeline, not Qt's focus chain.
bool DocumentBox::focusNextPrevChild(bool) { return false; }

// ---- the model's store on Scintilla's document ------------------------------

DocumentBox* DocumentStore::Box() const {
    if (box_) box_->RevertNativeChanges();
    return box_.data();
}

std::size_t DocumentStore::size() const {
    DocumentBox* box = Box();
    return box != nullptr ? box->Length() : 0;
}

std::string_view DocumentStore::runFrom(std::size_t pos) const {
    DocumentBox* box = Box();
    return box != nullptr ? box->RunFrom(pos) : std::string_view();
}

std::string_view DocumentStore::runBefore(std::size_t pos) const {
    DocumentBox* box = Box();
    return box != nullptr ? box->RunBefore(pos) : std::string_view();
}

std::string_view DocumentStore::contiguous() const {
    DocumentBox* box = Box();
    return box != nullptr ? box->Bytes() : std::string_view();
}

bool DocumentStore::overlaps(std::string_view bytes) const { return box_ && box_->Holds(bytes); }

void DocumentStore::replace(std::size_t start, std::size_t length, std::string_view bytes) {
    if (DocumentBox* box = Box()) box->Replace(start, length, bytes);
}

std::size_t DocumentStore::replaceByPieces(std::size_t start, std::size_t length, std::size_t sizeHint,
                                           const forms::PieceSource& next) {
    DocumentBox* box = Box();
    if (box == nullptr) return 0;
    const std::size_t before = box->Length() - length;
    box->ReplaceByPieces(start, length, sizeHint, next);
    return box->Length() - before;
}

}  // namespace qtbackend
