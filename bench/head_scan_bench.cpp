// The head scans of Edit Current Tag on HEAD, BODY or TITLE and of the
// new-document dialog's OK, on 1 MB and 10 MB of tags that are never closed:
// "<META a " over and over without a ">" (every "<" starts a tag that runs to
// the end), the same with scripts and style sheets, quotes that pair up one
// way from one "<" and the other way from the next, and titles never closed.
// Each figure is the best of a few runs, also per megabyte.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "bench/best_time.h"
#include "editor/tags/document_head.h"

namespace {

constexpr int kRuns = 3;
constexpr double kMegabyte = 1 << 20;

std::string Repeated(std::string_view piece, std::size_t bytes) {
    std::string text;
    text.reserve(bytes + piece.size());
    while (text.size() < bytes) text += piece;
    return text;
}

void Row(const char* routine, const std::string& text, const std::function<std::size_t()>& run) {
    volatile std::size_t sink = 0;
    const double took = bench::BestMilliseconds(kRuns, [&] { sink = run(); });
    (void)sink;
    const double megabytes = static_cast<double>(text.size()) / kMegabyte;
    std::printf("  %-22s %5.0f MB %10.2f ms %8.2f ms/MB\n", routine, megabytes, took, took / megabytes);
}

void Measure(const char* what, std::string_view piece) {
    std::printf("%s\n", what);
    for (const std::size_t megabytes : {1u, 10u}) {
        const std::string text = Repeated(piece, megabytes << 20);
        Row("ReadHead", text, [&] {
            const quillet::DocumentHead head = quillet::ReadHead(text, 0, text.size());
            return head.title ? head.title->end : head.limit;
        });
        Row("FindBodyTag", text, [&] { return quillet::FindBodyTag(text, 0); });
        Row("HeadStartBeforeBody", text, [&] { return quillet::HeadStartBeforeBody(text, text.size()); });
        Row("FramesetHeadRange", text, [&] { return quillet::FramesetHeadRange(text, 0).end; });
    }
}

}  // namespace

int main() {
    Measure("\"<META a \" without \">\"", "<META a ");
    Measure("\"<SCRIPT a \" and \"<STYLE a \" without \">\"", "<SCRIPT a <STYLE a ");
    Measure("\"<META a='\": the quotes pair up differently from each \"<\"", "<META a='");
    Measure("\"<HEAD a \" and \"<HTML a \" without \">\"", "<HEAD a <HTML a <FRAMESET a ");
    Measure("\"<TITLE>\" never closed", "<TITLE>");
    return 0;
}
