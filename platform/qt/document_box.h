// The multi-line text box on QScintilla: the document of the model shown and
// edited in place, with Scintilla's positions taken as the model's byte
// offsets.
//
// The model is the truth. Its text changes arrive as range replacements
// (Replace), its selection as Select; both are applied with notifications off.
// The user's keys go to the client, which runs the model's key pipeline and
// answers through Replace and Select; only caret movement and mouse selection
// are Scintilla's own, and the box reports the selection they leave. Every
// native editing command (undo, clipboard keys, word deletion, overtype,
// auto-indent, drag and drop, middle-click paste, its context menu) is gone.
// A change that Scintilla still makes by a route of its own is caught by the
// BEFORE notifications and handed to the client as the user's edit.
#pragma once

#include <Qsci/qsciscintilla.h>

#include <cstddef>
#include <deque>
#include <string_view>

#include "platform/qt/keys.h"

namespace qtbackend {

enum class MouseAction { Down, Up, Move, Click, DblClick };

class DocumentBoxClient {
public:
    virtual ~DocumentBoxClient() = default;
    // KeyDown and, when it was not swallowed, the model's default handling of
    // the key (KeyPress, editing, Change). True when the key is left to the
    // box: a caret key whose KeyDown was not swallowed.
    virtual bool UserKeyDown(const KeyStroke& stroke) = 0;
    virtual void UserKeyUp(const KeyStroke& stroke) = 0;
    // Text that arrived without a key (an input method's commit): typed text.
    virtual void UserTyped(std::string_view utf8) = 0;
    // The selection after a native caret movement or mouse selection.
    virtual void UserSelected(std::size_t anchor, std::size_t caret) = 0;
    // Changes Scintilla made by a route of its own.
    virtual void UserRemoved(std::size_t start, std::size_t length) = 0;
    virtual void UserInserted(std::size_t start, std::string_view bytes) = 0;
    virtual void UserMouse(MouseAction action, int button, int shift, int x, int y) = 0;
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
    void Select(std::size_t anchor, std::size_t caret);

    // The box's bytes, contiguous; valid until the next change.
    std::string_view Bytes() const;
    std::size_t Length() const;
    std::size_t Anchor() const;
    std::size_t Caret() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    bool focusNextPrevChild(bool next) override;

private:
    void Configure();
    void Modified(int position, int type, int length);
    void FlushNativeInserts();
    void ReportSelection();
    bool NativeCaretKey(const QKeyEvent& event);
    QMouseEvent Unmodified(const QMouseEvent& event) const;
    void ReportMouse(MouseAction action, const QMouseEvent& event);
    long Send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const {
        return SendScintilla(message, wParam, lParam);
    }

    struct PendingInsert {
        std::size_t start;
        std::size_t length;
    };

    DocumentBoxClient* client_ = nullptr;
    bool applyingModel_ = false;  // the box is carrying out the model's change
    std::deque<PendingInsert> pendingInserts_;
    std::size_t reportedAnchor_ = 0, reportedCaret_ = 0;
    int pressedButtons_ = 0;
    bool doubleClicked_ = false;
};

}  // namespace qtbackend
