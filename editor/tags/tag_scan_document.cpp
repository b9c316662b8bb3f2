/*
 * Runs the tag scanners on the live document box. The selection one call writes back is where the
 * next one resumes, so moving the caret in between moves the scan. `ql.main` must already be set.
 */
#include "editor/tags/tag_scan_document.h"

#include "editor/window/main_window.h"
#include "editor/document/selection.h"
#include "editor/tags/tag_scan.h"

namespace quillet {
namespace {

// The callers pass lambdas because each scanner's name is overloaded, and a bare name would leave
// `Scanner` undeducible.
template <class Scanner>
std::string ScanDocument(Quillet& ql, Scanner scan) {
    forms::TextBox& Document = ql.main->Document;
    const ScanResult result = scan(Document.Text(), Selection{Document.SelStart(), Document.SelLength()});
    Document.select(static_cast<long>(result.selection.start), static_cast<long>(result.selection.length));
    return result.text;
}

}  // namespace

std::string EnclosingTagName(Quillet& ql) {
    return ScanDocument(ql, [](std::string_view doc, Selection s) { return EnclosingTagName(doc, s); });
}

std::string NextTagWord(Quillet& ql) {
    return ScanDocument(ql, [](std::string_view doc, Selection s) { return NextTagWord(doc, s); });
}

// `ValueResult` carries two texts, so `ScanDocument` cannot serve here: for "LEFT" in quotes, LEFT
// is returned and `written` keeps the quotes.
std::string ReadTagValue(Quillet& ql, std::string* written) {
    forms::TextBox& Document = ql.main->Document;
    ValueResult result = ReadTagValue(Document.Text(), Selection{Document.SelStart(), Document.SelLength()});
    Document.select(static_cast<long>(result.selection.start), static_cast<long>(result.selection.length));
    if (written) *written = std::move(result.written);
    return std::move(result.value);
}

}  // namespace quillet
