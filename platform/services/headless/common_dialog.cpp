/*
 * Answers file and colour dialogs from two separate queues. A showing dialog stores its request,
 * writes a journal line if there is a journal, and only then takes an answer. File answers are
 * queued as functions of the request, so fixed paths, cancellations and computed replies share one
 * queue.
 */
#include "platform/services/headless/common_dialog.h"

namespace platform::headless {

void HeadlessCommonDialog::ChooseFile(std::string path) {
    files_.Then([path = std::move(path)](const FileDialogRequest&) { return std::optional<std::string>(path); });
}

void HeadlessCommonDialog::CancelFile() {
    files_.Then([](const FileDialogRequest&) { return std::optional<std::string>(); });
}

void HeadlessCommonDialog::AnswerFileWith(
    std::function<std::optional<std::string>(const FileDialogRequest&)> respond) {
    files_.Then(std::move(respond));
}

void HeadlessCommonDialog::ChooseColor(std::uint32_t color) { colors_.Then(color); }

// The queued entry is itself an empty optional: it counts as pending and is used up by one dialog,
// unlike an empty queue, which gets reported.
void HeadlessCommonDialog::CancelColor() { colors_.Then(std::nullopt); }

std::optional<std::string> HeadlessCommonDialog::ShowFile(const FileDialogRequest& request) {
    fileRequests_.push_back(request);
    const std::string description = std::string(request.save ? "ShowSave(" : "ShowOpen(") +
                                    "title " + Quoted(request.title) + ", filter " + Quoted(request.filter) +
                                    ", index " + std::to_string(request.filterIndex) + ", initDir " +
                                    Quoted(request.initDir) + ", fileName " + Quoted(request.fileName) +
                                    ", flags " + std::to_string(request.flags) + ")";
    if (journal_) journal_->Add(description);
    // The responder is taken off the queue before it runs, so it may queue further answers itself.
    // The fallback acts as a cancelled dialog.
    const auto respond =
        files_.Next(description, [](const FileDialogRequest&) { return std::optional<std::string>(); });
    return respond(request);
}

std::optional<std::uint32_t> HeadlessCommonDialog::ShowColor(std::uint32_t initial, int flags) {
    colorRequests_.push_back({initial, flags});
    const std::string description =
        "ShowColor(" + std::to_string(initial) + ", flags " + std::to_string(flags) + ")";
    if (journal_) journal_->Add(description);
    return colors_.Next(description, std::nullopt);
}

}  // namespace platform::headless
