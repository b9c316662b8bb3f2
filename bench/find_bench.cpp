// Find in a 50 MB document: a text that occurs only at the far end, searched
// down and up, with and without Match Case, each time printed beside memmem
// scanning the same bytes in the same run.
#include <string.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <string_view>

#include "bench/best_time.h"
#include "editor/document/text_search.h"

namespace {

constexpr std::size_t kDocumentBytes = 50u << 20;
constexpr int kRuns = 5;

// Paragraphs of ordinary words and markup, CR LF line ends.
std::string Body(std::size_t bytes) {
    // No entry holds a text that main searches for, and a space or line end follows each word, so
    // no match can form inside the body. A new word must keep to this in either letter case: a
    // closing TABLE tag in capitals would end one of the ignore-case searches early.
    static constexpr std::string_view kWords[] = {
        "the",   "of",     "and",    "to",      "in",      "is",     "that",    "for",    "it",    "as",
        "was",   "with",   "be",     "by",      "on",      "not",    "he",      "this",   "are",   "or",
        "his",   "from",   "at",     "which",   "but",     "have",   "an",      "had",    "they",  "you",
        "were",  "their",  "one",    "all",     "we",      "can",    "her",     "has",    "there", "been",
        "if",    "more",   "when",   "will",    "would",   "who",    "so",      "no",     "page",  "text",
        "table", "cell",   "link",   "image",   "colour",  "border", "window",  "editor", "tag",   "file",
        "Web",   "HTML",   "Help",   "Find",    "switch", "width", "height",  "centre", "list",  "item",
        "<B>",   "</B>",   "<I>",    "</I>",    "<BR>",    "<A HREF=\"index.htm\">", "</A>", "&amp;", "2024",
        "quick", "brown",  "fox",    "jumps",   "over",    "lazy",   "dog",     "market", "yellow", "keep",
    };
    // The fixed seed gives the same body each time the program runs, so figures from two runs
    // compare like with like.
    std::mt19937 random(1);
    std::string body;
    body.reserve(bytes + 256);
    while (body.size() < bytes) {
        body += "<P>";
        const int words = 20 + static_cast<int>(random() % 60);
        for (int i = 0; i < words; ++i) {
            body += kWords[random() % std::size(kWords)];
            // Twelve words make a line: those at i = 11, 23, 35 and so on end with CR LF, the
            // others with a space.
            body += i % 12 == 11 ? "\r\n" : " ";
        }
        body += "</P>\r\n";
    }
    return body;
}

void Measure(const std::string& body, std::string_view needle) {
    // The needle at both ends: down finds the one at the end, up the one at
    // the start, each after passing over the whole body.
    const std::string doc = std::string(needle) + body + std::string(needle);
    const std::size_t lastBegin = doc.size() - needle.size();

    // Volatile, so the compiler must store each result and cannot drop the search as unused; the
    // check below reads the last one.
    volatile std::size_t sink = 0;
    const double plain = bench::BestMilliseconds(kRuns, [&] {
        // Starting at byte 1 cuts into the copy of the needle at offset 0, which leaves the one at
        // lastBegin to be found.
        const void* hit = ::memmem(doc.data() + 1, doc.size() - 1, needle.data(), needle.size());
        sink = static_cast<std::size_t>(static_cast<const char*>(hit) - doc.data());
    });
    if (sink != lastBegin) std::printf("memmem found the wrong place\n");

    // Bytes per millisecond divided by 1e6 is GB/s: 52.4 million bytes in 5 ms come to about 10.5.
    std::printf("needle \"%.*s\" in %.1f MB; memmem over the same bytes: %.2f ms (%.2f GB/s)\n",
                static_cast<int>(needle.size()), needle.data(), static_cast<double>(doc.size()) / 1e6, plain,
                static_cast<double>(doc.size()) / plain / 1e6);
    for (const bool down : {true, false}) {
        for (const bool matchCase : {true, false}) {
            quillet::FindOutcome outcome;
            const double took = bench::BestMilliseconds(kRuns, [&] {
                // Built anew for each run, so that no search starts from what the one before left
                // in the state.
                quillet::FindState state;
                state.FindText = std::string(needle);
                state.FindDirection = down ? 1 : 0;
                state.FindMatchCase = matchCase ? 1 : 0;
                state.NewFind = true;
                // Down starts at 1, as memmem does above; up starts at lastBegin, in front of the
                // final copy, and so has to reach offset 0.
                const quillet::Selection caret{down ? 1 : static_cast<std::int64_t>(lastBegin), 0};
                outcome = quillet::FindNext(doc, caret, state);
            });
            const std::int64_t expected = down ? static_cast<std::int64_t>(lastBegin) : 0;
            // A ratio below 1 means faster than memmem. The outcome is that of the last run, and a
            // wrong one is only marked in its row: the exit code stays 0.
            std::printf("  %-4s %-13s %8.2f ms  %5.2fx memmem%s\n", down ? "down" : "up",
                        matchCase ? "match case" : "ignore case", took, took / plain,
                        outcome.found && outcome.selection.start == expected ? "" : "  (WRONG RESULT)");
        }
    }
}

}  // namespace

int main() {
    const std::string body = Body(kDocumentBytes);
    Measure(body, "closing remark about haystacks");
    Measure(body, "entente");
    Measure(body, "</table>");
    return 0;
}
