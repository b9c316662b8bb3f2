// The multi-line text box on QScintilla: the document of the model shown in
// place, with Scintilla's positions taken as the model's byte offsets.
//
// The model is the truth. Its text changes arrive as range replacements
// (Replace), its selection as Select; both are applied with notifications off.
// Keys never reach Scintilla: the backend sends them through the model's key
// pipeline, and the model answers with Replace and Select. Only mouse
// selection is Scintilla's own, and the box reports the selection it leaves.
// Every native editing command (undo, clipboard keys, word deletion,
// overtype, auto-indent, drag and drop, middle-click paste, its context menu)
// is gone. A change that Scintilla would still make by a route of its own is
// caught by the BEFORE notifications, taken back once Scintilla returns, and
// an insertion is handed to the model as typed text: the view never holds
// text the model has not.
//
// The bytes live once: the model's box keeps them in a DocumentStore, which
// is Scintilla's own document, so the model's edits are carried out on the
// view directly. A line far longer than any screen is held in the view in
// pieces (see SoftBreaks); every position the box takes or gives is the
// text's.
#pragma once

#include <Qsci/qsciscintilla.h>

#include <QPointer>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/text_store.h"
#include "platform/qt/keys.h"
#include "platform/qt/soft_breaks.h"

namespace qtbackend {

enum class MouseAction { Down, Up, Move, Click, DblClick };

class DocumentBoxClient {
public:
    virtual ~DocumentBoxClient() = default;
    // The selection after a mouse selection.
    virtual void UserSelected(std::size_t anchor, std::size_t caret) = 0;
    // Text Scintilla inserted on its own at `position`, taken back from the view.
    virtual void UserTyped(std::size_t position, std::string_view utf8) = 0;
    virtual void UserMouse(MouseAction action, int button, int shift, int x, int y) = 0;
    // The number of whole lines the box shows changed.
    virtual void PageLinesChanged(int lines) = 0;
};

class DocumentBox : public QsciScintilla {
    Q_OBJECT
public:
    explicit DocumentBox(QWidget* parent = nullptr);
    ~DocumentBox() override;

    void SetClient(DocumentBoxClient* client) { client_ = client; }

    // The model's changes. Replace takes bytes [start, start + length) out
    // and puts `bytes` there; replacing the whole text loads it afresh.
    void Replace(std::size_t start, std::size_t length, std::string_view bytes);
    // Replace with the new bytes handed out piece by piece.
    void ReplaceByPieces(std::size_t start, std::size_t length, std::size_t sizeHint, const forms::PieceSource& next);
    void Select(std::size_t anchor, std::size_t caret);
    void SetLocked(bool locked);
    // A key on its way to the model while the box has the focus. One that
    // acts at the caret shows it, whether or not the model moves it.
    void KeyComing(const KeyStroke& key);

    // The box's bytes, contiguous; valid until the next change.
    std::string_view Bytes() const;
    // The longest runs of the bytes that start or end at `pos` and need no move.
    std::string_view RunFrom(std::size_t pos) const;
    std::string_view RunBefore(std::size_t pos) const;
    std::size_t Length() const;
    // True when `bytes` lies (partly) in the view's document or in the joined
    // copy of the text, both of which the next change may move or free.
    bool Holds(std::string_view bytes) const;
    std::size_t Anchor() const;
    std::size_t Caret() const;
    int PageLines() const;
    // Puts back what Scintilla changed on its own, keeping the inserted text
    // to be typed once control returns to the event loop.
    void RevertNativeChanges();
    // The line ends of the view's own, for tests.
    const SoftBreaks& softBreaks() const { return softBreaks_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    bool focusNextPrevChild(bool next) override;

private:
    void Configure();
    void Modified(int position, int type, int length);
    void TakeBackNativeChanges();
    void WatchIdleWork();
    bool IdleWorkAllowed() const;
    void ReportSelection();
    void ClaimPrimary() const;
    void SelectWordAcrossSoftBreaks();
    QMouseEvent Unmodified(const QMouseEvent& event) const;
    void ReportMouse(MouseAction action, const QMouseEvent& event);
    template <class Put>
    void ChangeText(std::size_t start, std::size_t length, const std::string_view* bytes, std::size_t sizeHint,
                    Put&& put);
    void ReplaceView(std::size_t start, std::size_t length, std::string_view bytes);
    template <class Put, class After>
    void Change(std::size_t start, std::size_t length, bool manyLines, std::size_t sizeHint, Put&& put,
                After&& after);
    bool ManyLines(std::size_t start, std::size_t length, std::string_view bytes) const;
    static void AssureMemoryFor(std::size_t bytes);
    void BreakLongLines(std::size_t from, std::size_t to);
    void TidySoftBreakAt(std::size_t view);
    void ViewInsert(std::size_t view, std::string_view bytes);
    void ViewDelete(std::size_t view, std::size_t length);
    std::string_view ViewRange(std::size_t view, std::size_t length) const;
    std::size_t ViewLength() const;
    std::size_t LineLengthAt(std::size_t view) const;
    void WatchWindowForPaint();
    // The model's selection, as last reported, shown without scrolling.
    void ShowReportedSelection();
    // The caret is to come into view before the next paint.
    void ShowCaretBeforePaint();
    // Brings the caret into view, if a selection or a key asked for it since.
    void ShowCaret();
    bool WrappedFrom(long from, long to) const;
    void WrapLinesShownAt(long top);
    void ShowEnd();
    long Send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const {
        return SendScintilla(message, wParam, lParam);
    }

    struct NativeChange {
        bool insert;
        std::size_t start;
        std::size_t length;
        std::string removed;  // the bytes a delete took
    };

    DocumentBoxClient* client_ = nullptr;
    bool applyingModel_ = false;  // the box is carrying out the model's change
    std::vector<NativeChange> nativeChanges_;
    std::vector<std::pair<std::size_t, std::string>> typed_;  // taken back, still to be typed
    bool watchingForIdleTimer_ = false;
    QPointer<QObject> idleTimerObject_;  // the timer of Scintilla's idle work
    bool idleStopped_ = false;
    std::size_t reportedAnchor_ = 0, reportedCaret_ = 0;
    int pressedButtons_ = 0;
    bool doubleClicked_ = false;
    int pageLines_ = 0;
    SoftBreaks softBreaks_;
    // The bytes without the soft breaks, joined when a reader needs them whole.
    mutable std::string joined_;
    mutable bool joinedValid_ = false;
    // The caret is brought into view once before the next paint, not once a key.
    bool caretIntoView_ = false;
    bool showingEnd_ = false;
    QPointer<QWidget> watchedWindow_;
};

// The model's text store on a DocumentBox: reads and edits go to Scintilla's
// document. A store whose box is gone is empty.
class DocumentStore final : public forms::TextStore {
public:
    explicit DocumentStore(DocumentBox& box) : box_(&box) {}

    std::size_t size() const override;
    std::string_view runFrom(std::size_t pos) const override;
    std::string_view runBefore(std::size_t pos) const override;
    std::string_view contiguous() const override;
    bool overlaps(std::string_view bytes) const override;
    void replace(std::size_t start, std::size_t length, std::string_view bytes) override;
    std::size_t replaceByPieces(std::size_t start, std::size_t length, std::size_t sizeHint,
                                const forms::PieceSource& next) override;

private:
    // The box with Scintilla's own changes put back; null when it is gone.
    DocumentBox* Box() const;

    QPointer<DocumentBox> box_;
};

}  // namespace qtbackend
