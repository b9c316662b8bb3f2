/*
 * Implements the controls that hold other controls and keeps their children laid out as sizes
 * change. A size change first docks the container's own children, then, if the container is itself
 * docked, has the form lay out its docked controls again. A notebook adds a list of pages, which
 * the pages join themselves when constructed, and it stretches them to its own size. Turning a
 * page moves the index first, then drops focus from the old page, then raises PageChanged.
 */
#include "platform/forms/containers.h"

#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/layout.h"

namespace forms {

ContainerControl::ContainerControl(Container& parent, std::string name, const CommonDesign& design, ControlKind kind,
                                   int index, Align align, bool hasTabIndex)
    : Control(parent, std::move(name), design, kind, index, hasTabIndex), align_(align) {}

// The new edge is stored before the form lays out again, so that pass works with it. Changing to
// None runs the layout too, because the other docked controls may have to move.
void ContainerControl::setAlign(Align a) {
    if (a == align_) return;
    align_ = a;
    notify(Property::Align);
    form().layoutAligned();
}

void ContainerControl::layoutChildren() { layoutDocked(*this, Width(), Height()); }

void ContainerControl::sizeChanged() {
    layoutChildren();
    // A docked panel given a new height moves the panels docked after it.
    if (align_ != Align::None) form().layoutAligned();
}

Frame::Frame(Container& parent, std::string name) : Frame(parent, std::move(name), Design{}) {}
// A frame's design has no align, so it starts undocked and its size changes stay its own affair.
Frame::Frame(Container& parent, std::string name, Design d, int index)
    : ContainerControl(parent, std::move(name), commonOf(d), ControlKind::Frame, index, Align::None),
      caption_(std::move(d.caption)) {}

void Frame::Caption(std::string v) {
    if (v == caption_) return;
    caption_ = std::move(v);
    notify(Property::Caption);
}

char Frame::accessKey() const { return accessKeyOf(caption_); }

PictureBox::PictureBox(Container& parent, std::string name) : PictureBox(parent, std::move(name), Design{}) {}
PictureBox::PictureBox(Container& parent, std::string name, Design d, int index)
    : ContainerControl(parent, std::move(name), commonOf(d), ControlKind::PictureBox, index, d.align),
      picture_(std::move(d.picture)),
      borderStyle_(d.borderStyle) {}

void PictureBox::Picture(std::string v) {
    if (v == picture_) return;
    picture_ = std::move(v);
    notify(Property::Picture);
}

Panel3D::Panel3D(Container& parent, std::string name) : Panel3D(parent, std::move(name), Design{}) {}
Panel3D::Panel3D(Container& parent, std::string name, Design d, int index)
    : ContainerControl(parent, std::move(name), commonOf(d), ControlKind::Panel3D, index, d.align),
      caption_(std::move(d.caption)),
      alignment_(d.alignment),
      bevelOuter_(d.bevelOuter),
      bevelInner_(d.bevelInner),
      bevelWidth_(d.bevelWidth),
      borderWidth_(d.borderWidth),
      font3D_(d.font3D) {}

void Panel3D::Caption(std::string v) {
    if (v == caption_) return;
    caption_ = std::move(v);
    notify(Property::Caption);
}

void Panel3D::setAlignment(Alignment v) {
    if (v == alignment_) return;
    alignment_ = v;
    notify(Property::Alignment);
}

Notebook::Notebook(Container& parent, std::string name) : Notebook(parent, std::move(name), Design{}) {}
Notebook::Notebook(Container& parent, std::string name, Design d, int index)
    : ContainerControl(parent, std::move(name), commonOf(d), ControlKind::Notebook, index, d.align),
      pageIndex_(d.pageIndex) {}

// Gives null outside the range, so ActivePage is null while the notebook has no pages or the
// designed index is not yet reached: with pageIndex 2, the first two pages leave it null.
NotebookPage* Notebook::page(int index) const {
    if (index < 0 || index >= PageCount()) return nullptr;
    return pages_[static_cast<std::size_t>(index)];
}

void Notebook::sizeChanged() {
    // Pages are built with Align::None, so docking does not size them and they are stretched here.
    // This comes before the base class call, which handles the notebook's own docking.
    for (NotebookPage* p : pages_) p->setGeometry(0, 0, Width(), Height());
    ContainerControl::sizeChanged();
}

bool Notebook::PageIndex(int index) {
    if (index < 0 || index >= PageCount()) return false;
    if (index == pageIndex_) return true;
    // Fetched before the index changes, since ActivePage would afterwards return the new page.
    NotebookPage* old = ActivePage();
    pageIndex_ = index;
    notify(Property::PageIndex);
    // The old page is null when the designed index pointed past the existing pages. Focus is
    // dropped only after the index has moved, and before PageChanged, so the handler does not find
    // it on the hidden page.
    if (old) app().controlUnavailable(*old);
    app().raise(PageChanged);
    return true;
}

NotebookPage::NotebookPage(Notebook& notebook, std::string name) : NotebookPage(notebook, std::move(name), Design{}) {}
NotebookPage::NotebookPage(Notebook& notebook, std::string name, Design d, int index)
    : ContainerControl(notebook, std::move(name), commonOf(d), ControlKind::NotebookPage, index, Align::None, false),
      notebook_(notebook),
      caption_(std::move(d.caption)) {
    // Construction order decides the page number: the first page built becomes 0, the next 1. The
    // index parameter is the control's index and plays no part in this.
    notebook_.pages_.push_back(this);
    setGeometry(0, 0, notebook.Width(), notebook.Height());
}

// Searches the notebook's list instead of storing a number, and gives -1 if the page is not in it.
int NotebookPage::pageNumber() const {
    for (int i = 0; i < notebook_.PageCount(); ++i)
        if (notebook_.page(i) == this) return i;
    return -1;
}

}  // namespace forms
