// Lists: list boxes, combo boxes, the drive list and the folder list. Qt's
// own selection by mouse is replaced by the model's: a press on an item asks
// the model to select it, and the peer shows what the model selected.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "platform/qt/control_peers.h"

namespace qtbackend {

namespace {

QString Shown(const std::string& item) { return QString::fromStdString(item); }

// A combo box's text and selection in its text field; the model counts bytes,
// the field characters.
void ShowTextAndSelection(const forms::ComboBox& combo, QLineEdit& edit) {
    const QString text = QString::fromStdString(combo.Text());
    // setText drops the selection and the undo history and moves the cursor to the end, so it is
    // called only for a text that differs.
    if (edit.text() != text) edit.setText(text);
    // The bytes before the selection are decoded and the result measured. With the text "é1" and
    // SelStart 2, the two bytes decode to one character, so the field's position is 1.
    const int start = static_cast<int>(QString::fromUtf8(combo.Text().data(), combo.SelStart()).size());
    const int length = static_cast<int>(QString::fromStdString(combo.SelText()).size());
    if (length > 0)
        edit.setSelection(start, length);
    else
        edit.setCursorPosition(start);
}

// Presses on a list's items, as the model takes them.
class ItemMouse final : public QObject {
public:
    using Pick = std::function<void(int row, bool doubleClick)>;
    using Raw = std::function<void(QEvent::Type, int button, const QPoint& at)>;
    // The filter is a child of the list and is deleted with it. It sits on the viewport because
    // that is where Qt delivers an item view's mouse events, not on the list itself.
    ItemMouse(QListWidget* list, std::weak_ptr<bool> alive, Pick pick, Raw raw)
        : QObject(list), list_(list), alive_(std::move(alive)), pick_(std::move(pick)), raw_(std::move(raw)) {
        list->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The callbacks reach into the peer, while this object belongs to the widget. Once the
        // flag is gone or false they must not be called, and events pass on to Qt.
        const std::shared_ptr<bool> alive = alive_.lock();
        if (!alive || !*alive) return false;
        // Of the events that are not mouse events, only the context menu request is swallowed;
        // painting, wheel and the like go on to the viewport.
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick &&
            event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseMove)
            return event->type() == QEvent::ContextMenu;
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        // A move reports no button of its own, so only left presses and left double clicks enter
        // here. They are consumed even on the empty space below the items, which keeps Qt from
        // changing the selection itself.
        if (mouse->button() == Qt::LeftButton && event->type() != QEvent::MouseButtonRelease) {
            if (QListWidgetItem* item = list_->itemAt(at)) {
                list_->setFocus(Qt::MouseFocusReason);
                pick_(list_->row(item), event->type() == QEvent::MouseButtonDblClick);
            }
            return true;
        }
        // A move with the left button held would make Qt extend its selection by dragging, so it
        // is consumed. Other moves pass through.
        if (event->type() == QEvent::MouseMove) return (mouse->buttons() & Qt::LeftButton) != 0;
        // What is left are releases of any button, the left one included, and presses or double
        // clicks of the other buttons. Buttons other than right and middle are reported as left.
        raw_(event->type(), mouse->button() == Qt::RightButton ? forms::vbRightButton
                            : mouse->button() == Qt::MiddleButton ? forms::vbMiddleButton
                                                                  : forms::vbLeftButton,
             at);
        return true;
    }

private:
    QListWidget* list_;
    std::weak_ptr<bool> alive_;
    Pick pick_;
    Raw raw_;
};

// Shows a list box. Rows stand at the same index as the model's items, which the list callbacks
// must keep true, since picks and selection are both passed by row number.
class ListBoxPeer final : public ControlPeer {
public:
    ListBoxPeer(Backend& backend, forms::ListBox& list, QWidget* parent)
        : ControlPeer(backend, list, new QListWidget(parent), MouseRoute::None), list_(list) {
        // Every value other than 0 gets the same mode. The model decides what a press selects; Qt
        // only has to be able to show several rows selected at once.
        List()->setSelectionMode(list_.MultiSelect() == 0 ? QAbstractItemView::SingleSelection
                                                          : QAbstractItemView::MultiSelection);
        // The run time's list box scrolls only up and down: a long item is cut
        // at the right edge, never given a scroll bar the design lacks.
        List()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        for (const std::string& item : list_.items()) List()->addItem(Shown(item));
        // No pointer is kept: the filter belongs to the list widget, which deletes it.
        new ItemMouse(
            List(), Liveness(),
            [this](int row, bool doubleClick) {
                // The reference is copied to the stack so that the inner lambdas do not reach the
                // control through this peer.
                forms::ListBox& list = list_;
                // When Input returns false the handler ends at once and does not touch the peer
                // again. The pick goes to the model before the double click, so the item is
                // selected by the time the double click is reported.
                if (!Input([&](forms::Input& in) { in.userSelectItem(list, row); })) return;
                if (doubleClick) Input([&](forms::Input& in) { in.userDoubleClick(list); });
                else ShowSelection();
            },
            [this](QEvent::Type type, int button, const QPoint& at) {
                forms::ListBox& list = list_;
                const int x = backend_.FromPixels(at.x()), y = backend_.FromPixels(at.y());
                // A double click of another button arrives here as a press, as everything but a
                // release is sent as mouse down.
                if (type == QEvent::MouseButtonRelease)
                    Input([&](forms::Input& in) { in.userMouseUp(list, button, 0, x, y); });
                else
                    Input([&](forms::Input& in) { in.userMouseDown(list, button, 0, x, y); });
            });
    }

    void listInserted(int index) override {
        // The item's text is read back from the model, so the model must hold it at this index
        // already; at() throws if it does not.
        if (widget_) List()->insertItem(index, Shown(list_.items().at(static_cast<std::size_t>(index))));
        ShowSelection();
    }
    void listRemoved(int index) override {
        // takeItem gives up ownership, so the item has to be deleted here. For a row that does not
        // exist it returns null, which delete accepts.
        if (widget_) delete List()->takeItem(index);
        ShowSelection();
    }
    void listCleared() override {
        if (widget_) List()->clear();
    }

private:
    QListWidget* List() const { return static_cast<QListWidget*>(widget_.data()); }

    // Sets each row from the model instead of tracking changes. In a single-selection list a
    // ListIndex of -1 equals no row, so all rows end up deselected.
    void ShowSelection() {
        if (!widget_) return;
        const QSignalBlocker blocker(List());
        for (int row = 0; row < List()->count(); ++row) {
            const bool selected = list_.MultiSelect() == 0 ? row == list_.ListIndex() : list_.Selected(row);
            List()->item(row)->setSelected(selected);
        }
        // NoUpdate moves the current row and leaves the selection just set alone. With rows 0 and
        // 4 selected and ListIndex 2, row 2 becomes current but stays unselected.
        if (list_.ListIndex() >= 0 && list_.ListIndex() < List()->count())
            List()->setCurrentRow(list_.ListIndex(), QItemSelectionModel::NoUpdate);
    }

    void Apply(forms::Property property) override {
        using P = forms::Property;
        switch (property) {
        case P::ListIndex:
        case P::Selected: ShowSelection(); break;
        case P::TopIndex:
            // item() returns null for an index outside the list, and then nothing scrolls.
            if (QListWidgetItem* item = List()->item(list_.TopIndex()))
                List()->scrollToItem(item, QAbstractItemView::PositionAtTop);
            break;
        default: break;
        }
    }

    forms::ListBox& list_;
};

// Shows the combo boxes whose list drops down. Qt changes its own index and text on several
// occasions, such as a user's choice or a change to the items, so the handlers here end by showing
// the model's state again.
class ComboBoxPeer final : public ControlPeer {
public:
    ComboBoxPeer(Backend& backend, forms::ComboBox& combo, QWidget* parent)
        : ControlPeer(backend, combo, new QComboBox(parent), MouseRoute::None), combo_(combo) {
        // A simple combo box does not come here, as MakeListPeer gives it a peer of its own, so
        // only the drop-down list goes without a text field.
        Combo()->setEditable(combo_.Style() != forms::ComboStyle::DropDownList);
        // By default Enter in the field would add the typed text to Qt's list. The model would not
        // know that row, and the indexes of the two lists would part.
        Combo()->setInsertPolicy(QComboBox::NoInsert);
        for (const std::string& item : combo_.items()) Combo()->addItem(Shown(item));
        // lineEdit() is null for a box that is not editable.
        if (QLineEdit* edit = Combo()->lineEdit()) {
            edit->setDragEnabled(false);
            edit->setAcceptDrops(false);
            edit->setContextMenuPolicy(Qt::NoContextMenu);
            backend_.Bind(edit, combo_);
            // When its field loses the focus, Qt's combo box picks the list
            // item its text names and reports it as the user's choice: the
            // model would select the item and give the box the focus back,
            // so the access key that moved the focus away would be undone.
            QObject::disconnect(edit, &QLineEdit::editingFinished, Combo(), nullptr);
        }
        // activated is sent only for a choice by the user, not for setCurrentIndex, so showing the
        // model's state cannot come back as another choice.
        QObject::connect(Combo(), &QComboBox::activated, Combo(), [this](int index) {
            forms::ComboBox& combo = combo_;
            if (Input([&](forms::Input& in) { in.userSelectItem(combo, index); })) ShowState();
        });
        // Adding the first item to an empty box makes Qt select it. This puts the model's index
        // back, -1 included.
        ShowState();
    }

    // The replaced range is not used: the whole text is compared and the selection set anew.
    void textReplaced(std::size_t, std::size_t, std::string_view) override { ShowState(); }
    void listInserted(int index) override {
        if (!widget_) return;
        // Inserting into an empty box or removing the current row makes Qt move its index. The
        // blocker keeps those passing states quiet until ShowState has set the model's index; its
        // own blocker, nested in this one, leaves signals blocked when it ends.
        const QSignalBlocker blocker(Combo());
        Combo()->insertItem(index, Shown(combo_.items().at(static_cast<std::size_t>(index))));
        ShowState();
    }
    void listRemoved(int index) override {
        if (!widget_) return;
        const QSignalBlocker blocker(Combo());
        Combo()->removeItem(index);
        ShowState();
    }
    void listCleared() override {
        if (!widget_) return;
        const QSignalBlocker blocker(Combo());
        Combo()->clear();
        ShowState();
    }

private:
    QComboBox* Combo() const { return static_cast<QComboBox*>(widget_.data()); }

    // The index goes first, because setCurrentIndex also writes the item's text into the field, or
    // empties it for -1. The model's text must come after to win. The blocker covers the combo box
    // only; the field still sends its own signals.
    void ShowState() {
        if (!widget_) return;
        const QSignalBlocker blocker(Combo());
        Combo()->setCurrentIndex(combo_.ListIndex());
        if (QLineEdit* edit = Combo()->lineEdit()) ShowTextAndSelection(combo_, *edit);
    }

    void Apply(forms::Property property) override {
        if (property == forms::Property::ListIndex || property == forms::Property::Selection) ShowState();
    }

    forms::ComboBox& combo_;
};

// A simple combo box: its text field above its list, the list always shown.
class SimpleComboWidget final : public QFrame {
public:
    explicit SimpleComboWidget(QWidget* parent) : QFrame(parent), edit(new QLineEdit(this)), list(new QListWidget(this)) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(edit);
        layout->addWidget(list, 1);
        // Focus given to the frame as a whole lands in the text field.
        setFocusProxy(edit);
    }
    QLineEdit* edit;
    QListWidget* list;
};

// Shows a combo box whose list stays open. Here the field and the list are separate widgets that
// know nothing of each other, so ShowState is what keeps the two in step.
class SimpleComboPeer final : public ControlPeer {
public:
    SimpleComboPeer(Backend& backend, forms::ComboBox& combo, QWidget* parent)
        : ControlPeer(backend, combo, new SimpleComboWidget(parent), MouseRoute::None), combo_(combo) {
        QLineEdit* edit = Shown()->edit;
        edit->setDragEnabled(false);
        edit->setAcceptDrops(false);
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        edit->setFocusPolicy(Qt::ClickFocus);
        Shown()->list->setFocusPolicy(Qt::NoFocus);
        for (const std::string& item : combo_.items()) Shown()->list->addItem(QString::fromStdString(item));
        // The second callback is empty: releases and presses of other buttons on the list are
        // consumed and not passed to the model.
        new ItemMouse(
            Shown()->list, Liveness(),
            [this](int row, bool doubleClick) {
                forms::ComboBox& combo = combo_;
                if (!Input([&](forms::Input& in) { in.userSelectItem(combo, row); })) return;
                if (doubleClick) Input([&](forms::Input& in) { in.userDoubleClick(combo); });
                else ShowState();
            },
            [](QEvent::Type, int, const QPoint&) {});
        ShowState();
    }

    void textReplaced(std::size_t, std::size_t, std::string_view) override { ShowState(); }
    void listInserted(int index) override {
        if (!widget_) return;
        Shown()->list->insertItem(index, QString::fromStdString(combo_.items().at(static_cast<std::size_t>(index))));
        ShowState();
    }
    void listRemoved(int index) override {
        if (!widget_) return;
        delete Shown()->list->takeItem(index);
        ShowState();
    }
    void listCleared() override {
        if (!widget_) return;
        Shown()->list->clear();
        ShowState();
    }

private:
    SimpleComboWidget* Shown() const { return static_cast<SimpleComboWidget*>(widget_.data()); }

    // The selection is cleared first, so with ListIndex -1, where item() returns null, no row
    // stays selected. The field is set on its own afterwards, since its text need not be that of a
    // list item.
    void ShowState() {
        if (!widget_) return;
        QListWidget* list = Shown()->list;
        {
            const QSignalBlocker blocker(list);
            list->clearSelection();
            if (QListWidgetItem* item = list->item(combo_.ListIndex())) {
                item->setSelected(true);
                list->setCurrentItem(item, QItemSelectionModel::NoUpdate);
                list->scrollToItem(item);
            }
        }
        ShowTextAndSelection(combo_, *Shown()->edit);
    }

    void Apply(forms::Property property) override {
        if (property == forms::Property::ListIndex || property == forms::Property::Selection) ShowState();
    }

    forms::ComboBox& combo_;
};

// Shows the drives in a drop-down box. The rows are filled once, when the peer is made, and their
// order is the model's, so the row chosen can be passed on as the drive's index.
class DriveListPeer final : public ControlPeer {
public:
    DriveListPeer(Backend& backend, forms::DriveListBox& drives, QWidget* parent)
        : ControlPeer(backend, drives, new QComboBox(parent), MouseRoute::None), drives_(drives) {
        auto* combo = static_cast<QComboBox*>(widget_.data());
        // A drive without a value still gets a row, with empty text; skipping it would shift the
        // rows after it away from their indexes.
        for (int i = 0; i < drives_.ListCount(); ++i) combo->addItem(Shown(drives_.List(i).value_or("")));
        QObject::connect(combo, &QComboBox::activated, combo, [this, combo](int index) {
            forms::DriveListBox& drives = drives_;
            Input([&](forms::Input& in) { in.userSelectItem(drives, index); });
            const QSignalBlocker blocker(combo);
            // Qt has already moved to the chosen row when activated arrives. The index is read
            // back from the model, so the box shows the drive the model holds now.
            combo->setCurrentIndex(drives_.ListIndex());
        });
    }

private:
    forms::DriveListBox& drives_;
};

// Shows the folder list as indented rows. The model numbers the ancestors with negative indexes
// and the subfolders from 0, while the widget's rows start at 0, so ancestorCount() is the offset
// between them in both directions.
class DirListPeer final : public ControlPeer {
public:
    DirListPeer(Backend& backend, forms::DirListBox& folders, QWidget* parent)
        : ControlPeer(backend, folders, new QListWidget(parent), MouseRoute::None), folders_(folders) {
        new ItemMouse(
            List(), Liveness(),
            [this](int row, bool doubleClick) {
                forms::DirListBox& folders = folders_;
                // With 3 ancestors, row 0 becomes -3, row 2 becomes -1 and row 3 becomes 0, the
                // first subfolder.
                const int index = row - folders_.ancestorCount();
                if (!Input([&](forms::Input& in) { in.userSelectItem(folders, index); })) return;
                if (doubleClick) Input([&](forms::Input& in) { in.userDoubleClick(folders); });
            },
            [](QEvent::Type, int, const QPoint&) {});
        Fill();
    }

    // Any change to the list rebuilds all of it, so the index passed in is not needed.
    void listInserted(int) override { Fill(); }
    void listRemoved(int) override { Fill(); }
    void listCleared() override { Fill(); }

private:
    QListWidget* List() const { return static_cast<QListWidget*>(widget_.data()); }

    // Gives the part after the last slash: "/usr/lib" is shown as "lib". A path that ends in a
    // slash, such as the root "/", would leave nothing and is shown whole.
    static QString NameOf(const std::string& path) {
        const std::size_t slash = path.find_last_of('/');
        return slash == std::string::npos || slash + 1 == path.size() ? Shown(path) : Shown(path.substr(slash + 1));
    }

    // Ancestors from the root down, each a step further in, then the
    // subfolders one step further than the current folder.
    void Fill() {
        if (!widget_) return;
        const QSignalBlocker blocker(List());
        List()->clear();
        const int ancestors = folders_.ancestorCount();
        for (int depth = 0; depth < ancestors; ++depth) {
            // The indexes run from -ancestors up to -1. With 3 ancestors the loop reads -3, -2 and
            // -1 and indents them by 0, 2 and 4 spaces; the subfolders then get 6.
            const std::string path = folders_.List(depth - ancestors).value_or("");
            List()->addItem(QString(depth * 2, QLatin1Char(' ')) + NameOf(path));
        }
        for (int i = 0; i < folders_.ListCount(); ++i)
            List()->addItem(QString(ancestors * 2, QLatin1Char(' ')) + NameOf(folders_.List(i).value_or("")));
        ShowSelection();
    }

    void ShowSelection() {
        const QSignalBlocker blocker(List());
        // The reverse of the step made for a pick: with 3 ancestors, ListIndex -1 is row 2. Unlike
        // the list box, setCurrentRow is called without NoUpdate here, so it selects the row as
        // well.
        const int row = folders_.ancestorCount() + folders_.ListIndex();
        List()->setCurrentRow(row);
        if (QListWidgetItem* item = List()->item(row)) List()->scrollToItem(item);
    }

    void Apply(forms::Property property) override {
        // A new path changes the ancestors as well as the subfolders, so the rows are rebuilt;
        // Fill shows the selection itself at its end.
        if (property == forms::Property::Path) Fill();
        if (property == forms::Property::ListIndex) ShowSelection();
    }

    forms::DirListBox& folders_;
};

}  // namespace

// Picks the peer by the control's kind, and for a combo box also by its style, which is read only
// here. The casts are unchecked and the default branch takes the control for a folder list, so a
// caller may pass only the four list kinds.
std::unique_ptr<forms::Peer> MakeListPeer(Backend& backend, forms::Control& control) {
    QWidget* parent = backend.ParentWidgetOf(control);
    switch (control.kind()) {
    case forms::ControlKind::ListBox:
        return std::make_unique<ListBoxPeer>(backend, static_cast<forms::ListBox&>(control), parent);
    case forms::ControlKind::ComboBox: {
        auto& combo = static_cast<forms::ComboBox&>(control);
        if (combo.Style() == forms::ComboStyle::Simple) return std::make_unique<SimpleComboPeer>(backend, combo, parent);
        return std::make_unique<ComboBoxPeer>(backend, combo, parent);
    }
    case forms::ControlKind::DriveListBox:
        return std::make_unique<DriveListPeer>(backend, static_cast<forms::DriveListBox&>(control), parent);
    default:
        return std::make_unique<DirListPeer>(backend, static_cast<forms::DirListBox&>(control), parent);
    }
}

}  // namespace qtbackend
