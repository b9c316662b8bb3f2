// The undo store's churn in a 10 MB document: typing with the store at its
// limit (every keystroke drops the oldest operation), deleting the whole text
// and undoing it, and the keystroke that then drops the 10 000-piece deletion.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "editor/window/main_window.h"
#include "editor/quillet.h"
#include "editor/window/title_window.h"
#include "editor/document/undo.h"
#include "platform/forms/driver.h"
#include "platform/forms/forms.h"
#include "platform/services/headless/headless_services.h"

namespace {

constexpr std::size_t kDocumentBytes = 10u << 20;

// Times a single call and not the best of several, because the work measured here changes the
// document and the undo store, and a repeat would start from another state.
double Milliseconds(const std::function<void()>& run) {
    const auto started = std::chrono::steady_clock::now();
    run();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
    return took.count();
}

std::string Body(std::size_t bytes) {
    const std::string line = "<P>The quick brown fox jumps over the lazy dog.</P>\r\n";
    std::string body;
    // Only whole lines of 53 bytes are added, so the text never ends inside a CR LF. For
    // 10,485,760 bytes that makes 197,845 lines, 25 bytes over.
    body.reserve(bytes + line.size());
    while (body.size() < bytes) body += line;
    return body;
}

}  // namespace

int main() {
    platform::headless::HeadlessServices fake;
    platform::Services services = fake.Get();
    forms::Application app{services};
    quillet::Quillet ql{app};
    forms::Driver driver{app};
    ql.Start();
    fake.commonDialog.CancelFile();
    driver.click(ql.QL_Title->btnTitleOpen);
    forms::TextBox& document = ql.main->Document;
    const std::string body = Body(kDocumentBytes);

    const int keys = 20000;
    for (const char* where : {"at the end", "in the middle"}) {
        // Text and store are reset on each pass, so that the second does not inherit the first
        // one's typing.
        document.Text(body);
        quillet::ClearUndo(ql);
        // Fills the store before the clock starts; otherwise the first keys would be timed against
        // a store that still has room.
        for (int i = 0; i < quillet::kUndoPieceLimit; ++i) quillet::AddUndoRecord(ql, 0, "", 0, 1);
        driver.focus(document);
        const long caret = where[3] == 't' ? static_cast<long>(body.size()) : static_cast<long>(body.size() / 2);
        driver.select(document, caret, 0);
        const double typing = Milliseconds([&] {
            // Every fiftieth key is a line end: 400 of the 20,000.
            for (int i = 0; i < keys; ++i) driver.type(i % 50 == 49 ? "\r\n" : "x");
        });
        // Milliseconds times 1000 over the keys gives microseconds a key: 100 ms in all would be 5
        // us.
        std::printf("typing %s of %zu MB with a full store: %.2f us a key (store %d pieces)\n", where,
                    body.size() >> 20, typing * 1000 / keys, ql.main->lstUndoStart.ListCount());
    }

    document.Text(body);
    // Emptied so that the count taken after the deletion covers that deletion alone.
    quillet::ClearUndo(ql);
    driver.select(document, 0, static_cast<long>(body.size()));
    const double deleting = Milliseconds([&] { driver.press(forms::vbKeyDelete); });
    // Has to be read before the undo, which works on the same store.
    const int pieces = ql.main->lstUndoStart.ListCount();
    const double undoing = Milliseconds([&] { driver.press(forms::ctrl('Z')); });
    std::printf("deleting all of it: %.1f ms (%d pieces); undoing that: %.1f ms (text %s)\n", deleting, pieces,
                undoing, document.Text() == body ? "restored" : "WRONG");

    // The same deletion again, untimed, to put a large operation back for the next key to drop.
    // The count printed with it is the one taken from the first deletion.
    driver.select(document, 0, static_cast<long>(body.size()));
    driver.press(forms::vbKeyDelete);
    // The typed character makes two operations, and its change drops the older.
    const double dropping = Milliseconds([&] { driver.type("a"); });
    std::printf("the keystroke that drops a %d-piece operation: %.1f ms\n", pieces, dropping);
    return 0;
}
