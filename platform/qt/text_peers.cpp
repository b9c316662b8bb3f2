// Text boxes: the multi-line box on the document widget, the one-line box on
// QLineEdit. Both show the model's bytes and selection and report only the
// mouse selection; every edit comes from the model's key pipeline.
#include <QLineEdit>

#include "platform/qt/control_peers.h"
#include "platform/qt/document_box.h"

namespace qtbackend {

namespace {

class DocumentPeer final : public ControlPeer, public DocumentBoxClient {
public:
    DocumentPeer(Backend& backend, forms::TextBox& box, QWidget* parent)
        : ControlPeer(backend, box, new DocumentBox(parent), MouseRoute::None), box_(box) {
        Box()->SetClient(this);
        Box()->setFocusPolicy(Qt::ClickFocus);
        Box()->Replace(0, Box()->Length(), box_.Text());
        // From now on the model's bytes are the view's: the box's own copy goes.
        box_.exchangeStore(std::make_unique<DocumentStore>(*Box()));
    }
    ~DocumentPeer() override {
        if (!widget_) return;
        Box()->SetClient(nullptr);
        // The model keeps its text when the view goes.
        box_.exchangeStore(std::make_unique<forms::GapBuffer>(std::string(box_.Text())));
    }

    // The model's store is the view's document: the change is there already.
    void textReplaced(std::size_t, std::size_t, std::string_view) override {}

    // The model takes a start and a length; the direction of a selection
    // made by mouse stays the view's, so a drag may go on backwards.
    void UserSelected(std::size_t anchor, std::size_t caret) override {
        const std::size_t start = std::min(anchor, caret), end = std::max(anchor, caret);
        forms::TextBox& box = box_;
        ++reporting_;
        if (Input([&](forms::Input& in) { in.userSelect(box, static_cast<long>(start), static_cast<long>(end - start)); }))
            --reporting_;
    }

    void UserTyped(std::size_t position, std::string_view utf8) override {
        forms::TextBox& box = box_;
        if (!Input([&](forms::Input& in) { in.userSelect(box, static_cast<long>(position), 0); })) return;
        Input([&](forms::Input& in) { in.userTypeText(utf8); });
    }

    void UserMouse(MouseAction action, int button, int shift, int x, int y) override {
        forms::TextBox& box = box_;
        const int ux = backend_.FromPixels(x), uy = backend_.FromPixels(y);
        switch (action) {
        case MouseAction::Down: Input([&](forms::Input& in) { in.userMouseDown(box, button, shift, ux, uy); }); break;
        case MouseAction::Up: Input([&](forms::Input& in) { in.userMouseUp(box, button, shift, ux, uy); }); break;
        case MouseAction::Move: Input([&](forms::Input& in) { in.userMouseMove(box, button, shift, ux, uy); }); break;
        case MouseAction::Click: Input([&](forms::Input& in) { in.userClick(box); }); break;
        case MouseAction::DblClick: Input([&](forms::Input& in) { in.userDoubleClick(box); }); break;
        }
    }

    void PageLinesChanged(int lines) override { box_.setPageLines(lines); }

private:
    DocumentBox* Box() const { return static_cast<DocumentBox*>(widget_.data()); }

    void Apply(forms::Property property) override {
        using P = forms::Property;
        switch (property) {
        case P::Selection: {
            const std::size_t start = std::min(Box()->Anchor(), Box()->Caret());
            const std::size_t length = std::max(Box()->Anchor(), Box()->Caret()) - start;
            if (reporting_ == 0 || static_cast<long>(start) != box_.SelStart() || static_cast<long>(length) != box_.SelLength())
                Box()->Select(box_.anchor(), box_.caret());
            break;
        }
        case P::Locked: Box()->SetLocked(box_.Locked()); break;
        case P::ScrollBars:
            Box()->SendScintilla(QsciScintillaBase::SCI_SETVSCROLLBAR, (box_.ScrollBars() & 2) != 0 ? 1UL : 0UL);
            break;
        case P::Font: Box()->setFont(widget_->font()); break;
        default: break;
        }
    }

    forms::TextBox& box_;
    int reporting_ = 0;
};

// Byte offsets of the model and character offsets of QString, for the short
// texts of one-line boxes.
int CharactersIn(const std::string& text, std::size_t bytes) {
    return static_cast<int>(QString::fromUtf8(text.data(), static_cast<qsizetype>(std::min(bytes, text.size()))).size());
}

std::size_t BytesIn(const QString& text, int characters) {
    return static_cast<std::size_t>(text.left(characters).toUtf8().size());
}

// QLineEdit changes its selection on its own too: it drops it on losing the
// focus, selects all on some focus reasons, and resets it in its own timed
// and posted work while windows change activation. Only what it does while
// handling the user's mouse is the user's choice.
class LineEdit final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    bool HandlingMouse() const { return handlingMouse_ != 0; }

protected:
    void mousePressEvent(QMouseEvent* event) override { WithMouse([&] { QLineEdit::mousePressEvent(event); }); }
    void mouseMoveEvent(QMouseEvent* event) override { WithMouse([&] { QLineEdit::mouseMoveEvent(event); }); }
    void mouseReleaseEvent(QMouseEvent* event) override { WithMouse([&] { QLineEdit::mouseReleaseEvent(event); }); }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        WithMouse([&] { QLineEdit::mouseDoubleClickEvent(event); });
    }

private:
    template <class F>
    void WithMouse(F&& handle) {
        ++handlingMouse_;
        handle();
        --handlingMouse_;
    }
    int handlingMouse_ = 0;
};

class LineEditPeer final : public ControlPeer {
public:
    LineEditPeer(Backend& backend, forms::TextBox& box, QWidget* parent)
        : ControlPeer(backend, box, new LineEdit(parent), MouseRoute::Click), box_(box) {
        Edit()->setDragEnabled(false);
        Edit()->setAcceptDrops(false);
        Edit()->setFrame(box_.BorderStyle() != 0);
        Edit()->setText(QString::fromStdString(box_.Text()));
        QObject::connect(Edit(), &QLineEdit::selectionChanged, Edit(), [this] { Selected(); });
        QObject::connect(Edit(), &QLineEdit::cursorPositionChanged, Edit(), [this] { Selected(); });
    }

    void textReplaced(std::size_t, std::size_t, std::string_view) override {
        if (!widget_) return;
        ++applying_;
        Edit()->setText(QString::fromStdString(box_.Text()));
        --applying_;
        Apply(forms::Property::Selection);
    }

private:
    LineEdit* Edit() const { return static_cast<LineEdit*>(widget_.data()); }

    void Apply(forms::Property property) override {
        using P = forms::Property;
        ++applying_;
        switch (property) {
        case P::Selection: {
            if (reporting_ != 0) break;  // the user's own selection, direction kept
            const int anchor = CharactersIn(box_.Text(), box_.anchor());
            const int caret = CharactersIn(box_.Text(), box_.caret());
            if (anchor == caret)
                Edit()->setCursorPosition(caret);
            else
                Edit()->setSelection(anchor, caret - anchor);
            break;
        }
        case P::Locked: Edit()->setReadOnly(box_.Locked()); break;
        case P::Alignment: Edit()->setAlignment(box_.alignment() == forms::Alignment::Right    ? Qt::AlignRight
                                                : box_.alignment() == forms::Alignment::Center ? Qt::AlignHCenter
                                                                                               : Qt::AlignLeft);
            break;
        default: break;
        }
        --applying_;
    }

    void Selected() {
        if (applying_ != 0) return;
        if (!Edit()->HandlingMouse()) {
            // Not the user's: the field shows the model's selection again.
            Apply(forms::Property::Selection);
            return;
        }
        const QString text = Edit()->text();
        long start, length;
        if (Edit()->hasSelectedText()) {
            start = static_cast<long>(BytesIn(text, Edit()->selectionStart()));
            length = static_cast<long>(BytesIn(text, Edit()->selectionEnd())) - start;
        } else {
            start = static_cast<long>(BytesIn(text, Edit()->cursorPosition()));
            length = 0;
        }
        if (start == box_.SelStart() && length == box_.SelLength()) return;
        forms::TextBox& box = box_;
        ++reporting_;
        if (Input([&](forms::Input& in) { in.userSelect(box, start, length); })) --reporting_;
    }

    forms::TextBox& box_;
    int applying_ = 0;
    int reporting_ = 0;
};

}  // namespace

std::unique_ptr<forms::Peer> MakeTextBoxPeer(Backend& backend, forms::Control& control) {
    auto& box = static_cast<forms::TextBox&>(control);
    QWidget* parent = backend.ParentWidgetOf(control);
    if (box.MultiLine()) return std::make_unique<DocumentPeer>(backend, box, parent);
    return std::make_unique<LineEditPeer>(backend, box, parent);
}

}  // namespace qtbackend
