// The document box under load: typing at the end of a large document, a
// large insertion by the model, and loading a very large document, each with
// the model, the sync and Scintilla's notification together. Prints figures.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/qt/backend.h"
#include "platform/qt/document_box.h"
#include "platform/qt/run_program.h"

namespace {

class DocumentForm final : public forms::Form {
public:
    explicit DocumentForm(forms::Application& app)
        : forms::Form(app, "main", {.caption = "Quillet", .clientWidth = 9000, .clientHeight = 6000}) {}
    forms::TextBox Document{*this, "Document", {.multiLine = true, .scrollBars = 2, .hideSelection = false,
                                                .width = 9000, .height = 6000}};
};

std::string Html(std::size_t bytes) {
    const std::string line = "<P>Some <B>HTML</B> text of a long document, line by line.</P>\r\n";
    std::string text;
    text.reserve(bytes + line.size());
    while (text.size() < bytes) text += line;
    return text;
}

double Ms(qint64 nanoseconds) { return static_cast<double>(nanoseconds) / 1e6; }

void TypeKey(QWidget* box) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(box, &release);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    qtbackend::DesktopServices services({.title = "Quillet", .exeName = "QUILLET"});
    forms::Application app(services.services());
    qtbackend::Backend backend(app);
    DocumentForm form(app);
    form.Show();
    form.Document.SetFocus();
    auto* box = qobject_cast<qtbackend::DocumentBox*>(backend.WidgetOf(form.Document));
    QElapsedTimer clock;

    // Typing at the end of 20 MB: each key through KeyDown, KeyPress, the
    // model's editing, Change, the range replacement and Scintilla.
    {
        const std::string text = Html(20'000'000);
        form.Document.Text(text);
        QApplication::processEvents();
        form.Document.SelStart(static_cast<long>(text.size()));
        std::vector<qint64> times;
        for (int i = 0; i < 500; ++i) {
            clock.start();
            TypeKey(box);
            times.push_back(clock.nsecsElapsed());
        }
        std::sort(times.begin(), times.end());
        std::printf("typed character at the end of %zu bytes: median %.3f ms, 99th percentile %.3f ms, max %.3f ms\n",
                    text.size(), Ms(times[times.size() / 2]), Ms(times[times.size() * 99 / 100]), Ms(times.back()));
        std::printf("  model and view equal: %s\n", form.Document.Text() == box->Bytes() ? "yes" : "NO");
    }

    // A 1 MB insertion by the model into the middle of the same document.
    {
        const std::string piece = Html(1'000'000);
        form.Document.SelStart(static_cast<long>(form.Document.length() / 2));
        clock.start();
        form.Document.SelText(piece);
        const qint64 insertion = clock.nsecsElapsed();
        std::printf("1 MB insertion (%zu bytes) by the model into %zu bytes: %.3f ms\n", piece.size(),
                    form.Document.length() - piece.size(), Ms(insertion));
    }

    // Loading 100 MB as the document's new text.
    {
        const std::string text = Html(100'000'000);
        clock.start();
        form.Document.Text(text);
        const qint64 load = clock.nsecsElapsed();
        std::printf("loading %zu bytes into the box (model and view): %.1f ms\n", text.size(), Ms(load));
        clock.start();
        form.Document.Text(text + "\r\n");
        std::printf("  loading it again over itself: %.1f ms\n", Ms(clock.nsecsElapsed()));
        clock.start();
        const std::string_view bytes = box->Bytes();
        const bool equal = bytes == form.Document.Text();
        std::printf("  SCI_GETCHARACTERPOINTER and compare: %.1f ms, equal: %s\n", Ms(clock.nsecsElapsed()),
                    equal ? "yes" : "NO");
    }
    return 0;
}
