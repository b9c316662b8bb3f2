// Large documents in Quillet's own window: opening 50 MB, the CPU the program
// spends once the window answers, a key typed at the start, middle and end of
// 100 MB (and End where the caret already is) and into one-line documents of
// 10 MB and 1 MB (with its Undo), the backlog of 200 keys at the end of 20 MB
// (with the undo store empty and full),
// Up, Down and PageDown between two lines of 10 MB, and the memory the open
// takes. Each row stands next to what the machine needs for the same bytes:
// one plain read of the file, one memmem over the text.
//
// The end point of a key is the window answering: the key has gone through the
// model's pipeline and the box has painted what it shows. Run it in a real
// window (DISPLAY set, QT_QPA_PLATFORM unset) for the CPU row; offscreen, the
// paint costs differ.
//
//     bench_gui_large_document_bench [seconds to watch the CPU after the open] [rows]
//
// rows, if given, names the rows to run, any of: open (with the CPU after it),
// over (opening 50 MB over a document of 50 MB), typing (100 MB), line (the
// one-line documents), backlog, updown (two lines of 10 MB).
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/document/file_routines.h"
#include "editor/window/main_window.h"
#include "editor/quillet.h"
#include "editor/window/title_window.h"
#include "editor/document/undo.h"
#include "platform/qt/backend.h"
#include "platform/qt/document_box.h"
#include "platform/qt/pictures.h"
#include "platform/qt/run_program.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double CpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long StatusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    return 0;
}

// The peak of the resident size starts again from the present size, so that
// what came before (writing the test file, an earlier row) does not count.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// 40 to 120 characters a line, LF line ends, as pages saved elsewhere come.
std::string PageLines(std::size_t bytes) {
    std::string text;
    text.reserve(bytes + 256);
    for (unsigned n = 0; text.size() < bytes; ++n) {
        text += "<P CLASS=\"x\">Line ";
        text += std::to_string(n);
        text.append(" of the page, <B>some</B> text", 0, 10 + (n * 7) % 30);
        text.append(std::string((n * 13) % 60, 'w'));
        text += "</P>\n";
    }
    return text;
}

// A minified page: one line, no line end at all.
std::string OneLine(std::size_t bytes) {
    std::string text;
    text.reserve(bytes + 64);
    while (text.size() < bytes) text += "<div class=\"a\"><span>text</span><a href=\"#x\">link</a></div>";
    return text;
}

class Window {
public:
    explicit Window(quillet::Quillet& ql, qtbackend::Backend& backend) : ql_(ql) {
        ql.Start();
        ql.QL_Title->unload();
        ql.main->Show();
        ql.main->Document.SetFocus();
        box_ = qobject_cast<qtbackend::DocumentBox*>(backend.WidgetOf(ql.main->Document));
        // Until the window manager has mapped the window: before that nothing
        // paints, and a row would leave out the first wrap and paint.
        QElapsedTimer waited;
        waited.start();
        while (!(box_->window()->windowHandle() && box_->window()->windowHandle()->isExposed()) &&
               waited.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        Answer();
    }

    forms::TextBox& Document() { return ql_.main->Document; }

    // Until the window has handled everything pending and painted the box.
    void Answer() {
        QApplication::processEvents();
        box_->viewport()->repaint();
        QApplication::processEvents();
    }

    void SendKey() {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(box_, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(box_, &release);
    }

    double TypeKey() {
        const Clock::time_point start = Clock::now();
        SendKey();
        Answer();
        return Ms(Clock::now() - start);
    }

    // A key that moves the caret, to the window answering.
    double MoveKey(int key) {
        const Clock::time_point start = Clock::now();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(box_, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(box_, &release);
        Answer();
        return Ms(Clock::now() - start);
    }

    double UndoKey() {
        const Clock::time_point start = Clock::now();
        quillet::Undo(ql_);
        Answer();
        return Ms(Clock::now() - start);
    }

    // Keys queued as a fast typist's keyboard queues them, then the time the
    // window needs to answer once they are in.
    double Backlog(int keys) {
        for (int i = 0; i < keys; ++i) {
            QApplication::postEvent(box_, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
            QApplication::postEvent(box_, new QKeyEvent(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
        }
        const Clock::time_point start = Clock::now();
        Answer();
        return Ms(Clock::now() - start);
    }

    // As File > Open puts a file in place of the whole document.
    double Open(const std::string& path) {
        const Clock::time_point start = Clock::now();
        quillet::LoadDocument(ql_, path);
        quillet::ClearUndo(ql_);
        Answer();
        return Ms(Clock::now() - start);
    }

    void Load(const std::string& text) {
        Document().Text(text);
        quillet::ClearUndo(ql_);
        Answer();
    }

private:
    quillet::Quillet& ql_;
    qtbackend::DocumentBox* box_ = nullptr;
};

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double PlainReadMs(const std::string& path) {
    const Clock::time_point start = Clock::now();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::string bytes(std::filesystem::file_size(path), '\0');
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    bytes.resize(got);
    return Ms(Clock::now() - start);
}

double MemmemMs(std::string_view text) {
    const Clock::time_point start = Clock::now();
    const void* hit = ::memmem(text.data(), text.size(), "<NOT THERE>", 11);
    const double ms = Ms(Clock::now() - start);
    if (hit != nullptr) std::printf("(found)\n");
    return ms;
}

void Row(const char* what, const std::string& quillet, const std::string& machine) {
    std::printf("%-52s %-30s %s\n", what, quillet.c_str(), machine.c_str());
    std::fflush(stdout);
}

std::string Format(const char* format, double a, double b = 0, double c = 0) {
    char text[128];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const double watchSeconds = argc > 1 ? std::atof(argv[1]) : 5.0;
    const std::string rows = argc > 2 ? argv[2] : "open,typing,line,backlog,updown";
    auto wanted = [&rows](const char* row) { return rows.find(row) != std::string::npos; };
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quillet-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "big.html").string();
    {
        const std::string text = PageLines(50'000'000);
        std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    const double fileMb = static_cast<double>(std::filesystem::file_size(path)) / 1e6;

    QApplication qtApp(argc, argv);
    qtbackend::DesktopServices services({.title = "Quillet", .exeName = "QUILLET"});
    forms::Application app(services.services());
    qtbackend::Backend backend(app);
    backend.pictures = qtbackend::CompiledPictures(backend);
    quillet::Quillet ql(app);
    Window window(ql, backend);
    std::printf("platform %s; file %.1f MB\n", qPrintable(QGuiApplication::platformName()), fileMb);
    Row("case", "Quillet", "machine, same bytes");
    const long startUpKb = StatusKilobytes("VmRSS:");

    // Opening: as File > Open reads a file into the whole document.
    if (wanted("open")) {
        ResetPeakMemory();
        const long startKb = StatusKilobytes("VmRSS:");
        const double openMs = window.Open(path);
        const double peakMb = static_cast<double>(StatusKilobytes("VmHWM:") - startKb) / 1e3;
        const double readMs = PlainReadMs(path);
        const double findMs = MemmemMs(window.Document().Text());
        Row("open 50 MB, Enter to window answering", Format("%.0f ms", openMs),
            Format("plain read %.0f ms, memmem %.0f ms", readMs, findMs));
        Row("peak memory of the open, over start-up", Format("%.0f MB (%.2f x the file)", peakMb, peakMb / fileMb),
            Format("the file: %.0f MB", fileMb));

        // What the program does on its own once the window answers; then keys in
        // the middle of the document it just opened.
        {
            const double cpuStart = CpuSeconds();
            QEventLoop loop;
            QTimer::singleShot(static_cast<int>(watchSeconds * 1000), &loop, &QEventLoop::quit);
            loop.exec();
            const double cpu = CpuSeconds() - cpuStart;
            window.Document().SelStart(static_cast<long>(window.Document().length() / 2));
            window.Answer();
            std::vector<double> keys;
            for (int i = 0; i < 11; ++i) keys.push_back(window.TypeKey());
            Row(Format("CPU busy in %.0f s after opening 50 MB", watchSeconds).c_str(),
                Format("%.2f s (then a key %.2f ms)", cpu, Median(keys)), "0 s");
        }
    }

    // Opening over a large document: the old text is kept until the new one
    // has read whole, so that a failed read can put it back.
    if (wanted("over")) {
        if (window.Document().length() < 50'000'000) window.Open(path);
        ResetPeakMemory();
        const long beforeKb = StatusKilobytes("VmRSS:");
        const double openMs = window.Open(path);
        const long peakKb = StatusKilobytes("VmHWM:");
        const double overStartUp = static_cast<double>(peakKb - startUpKb) / 1e3;
        const double overBefore = static_cast<double>(peakKb - beforeKb) / 1e3;
        Row("open 50 MB over 50 MB, Enter to window answering", Format("%.0f ms", openMs),
            Format("plain read %.0f ms", PlainReadMs(path)));
        Row("  its peak memory over start-up", Format("%.0f MB (%.2f x the file)", overStartUp, overStartUp / fileMb),
            Format("the old and the new text: %.0f MB", 2 * fileMb));
        Row("  its peak memory over the old document", Format("%.0f MB (%.2f x the file)", overBefore, overBefore / fileMb),
            Format("the file: %.0f MB", fileMb));
    }

    // Typing at three places of 100 MB.
    if (wanted("typing")) {
        const std::string text = PageLines(100'000'000);
        window.Load(text);
        const double findMs = MemmemMs(window.Document().Text());
        double at[3], model[3];
        for (int place = 0; place < 3; ++place) {
            window.Document().SelStart(static_cast<long>(text.size() * static_cast<std::size_t>(place) / 2));
            window.Answer();
            std::vector<double> times, keysOnly;
            for (int i = 0; i < 21; ++i) times.push_back(window.TypeKey());
            // The key through the model's pipeline into the store, the paint left out.
            for (int i = 0; i < 21; ++i) {
                const Clock::time_point start = Clock::now();
                window.SendKey();
                keysOnly.push_back(Ms(Clock::now() - start));
                window.Answer();
            }
            at[place] = Median(times);
            model[place] = Median(keysOnly);
        }
        Row("key at start / middle / end of 100 MB", Format("%.2f / %.2f / %.2f ms", at[0], at[1], at[2]),
            Format("memmem %.0f ms", findMs));
        Row("  the same keys without the paint", Format("%.3f / %.3f / %.3f ms", model[0], model[1], model[2]), "");
        // A key the caret cannot follow still shows it.
        window.Document().SelStart(static_cast<long>(window.Document().length()));
        window.Answer();
        std::vector<double> stays;
        for (int i = 0; i < 21; ++i) stays.push_back(window.MoveKey(Qt::Key_End));
        Row("  End at the end, where the caret stays", Format("%.2f ms", Median(stays)), "");
    }

    // One-line documents: a key at each end and its Undo.
    for (std::size_t megabytes : {10, 1}) {
        if (!wanted("line")) break;
        const std::string text = OneLine(megabytes * 1'000'000);
        window.Load(text);
        const double findMs = MemmemMs(window.Document().Text());
        double key[2], undo[2];
        for (int place = 0; place < 2; ++place) {
            window.Document().SelStart(place == 0 ? 0 : static_cast<long>(text.size()));
            window.Answer();
            std::vector<double> keys, undos;
            for (int i = 0; i < 3; ++i) keys.push_back(window.TypeKey());
            for (int i = 0; i < 3; ++i) undos.push_back(window.UndoKey());
            key[place] = Median(keys);
            undo[place] = Median(undos);
        }
        const std::string what = "key and Undo in a " + std::to_string(megabytes) + " MB line: start | end";
        Row(what.c_str(), Format("%.1f, %.1f ms | ", key[0], undo[0]) + Format("%.1f, %.1f ms", key[1], undo[1]),
            Format("memmem %.1f ms", findMs));
    }

    // Up, Down and PageDown between two lines of 10 MB, the caret at the end
    // of the first, beside Left and Right there: one key, either way.
    if (wanted("updown")) {
        const std::string line = OneLine(10'000'000);
        window.Load(line + "\r\n" + line);
        const double findMs = MemmemMs(window.Document().Text());
        auto median = [&](int there, int back) {
            std::vector<double> times;
            for (int i = 0; i < 5; ++i) {
                window.Document().SelStart(static_cast<long>(line.size()));
                window.Answer();
                times.push_back(window.MoveKey(there));
                times.push_back(window.MoveKey(back));
            }
            return Median(times);
        };
        const double upDown = median(Qt::Key_Down, Qt::Key_Up);
        const double pageDown = median(Qt::Key_PageDown, Qt::Key_PageUp);
        const double leftRight = median(Qt::Key_Left, Qt::Key_Right);
        Row("Down+Up | PageDown+Up | Left+Right, two 10 MB lines",
            Format("%.1f | %.1f | %.1f ms", upDown, pageDown, leftRight), Format("memmem %.1f ms", findMs));
    }

    // The backlog of 200 keys at the end of 20 MB.
    if (wanted("backlog")) {
        const std::string text = PageLines(20'000'000);
        window.Load(text);
        window.Document().SelStart(static_cast<long>(text.size()));
        window.Answer();
        std::vector<double> times;
        for (int round = 0; round < 5; ++round) times.push_back(window.Backlog(200));
        Row("backlog after 200 keys at the end of 20 MB", Format("%.1f ms", Median(times)),
            Format("memmem %.1f ms", MemmemMs(window.Document().Text())));
        // Once the undo store is full, every key also drops its oldest entry.
        for (int i = 0; i < 5000; ++i) window.SendKey();
        window.Answer();
        times.clear();
        for (int round = 0; round < 5; ++round) times.push_back(window.Backlog(200));
        Row("  the same with a full undo store", Format("%.1f ms", Median(times)), "");
    }

    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    app.End();
    return 0;
}
