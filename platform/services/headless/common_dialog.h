// Headless open, save and colour dialogs: each request is recorded and
// answered from the script. File and colour answers are queued apart, so a
// file answer can never be taken by a colour dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/headless/journal.h"
#include "platform/services/headless/script.h"
#include "platform/services/services.h"

namespace platform::headless {

struct ColorDialogCall {
    std::uint32_t initial = 0;
    int flags = 0;
};

class HeadlessCommonDialog final : public CommonDialogService {
public:
    explicit HeadlessCommonDialog(Journal* journal = nullptr) : journal_(journal) {}

    // The next open or save dialog returns `path`.
    void ChooseFile(std::string path);
    // The next open or save dialog is cancelled.
    void CancelFile();
    // The next open or save dialog is answered by `respond` (nothing: cancelled).
    void AnswerFileWith(std::function<std::optional<std::string>(const FileDialogRequest&)> respond);
    void ChooseColor(std::uint32_t color);
    void CancelColor();
    std::size_t PendingFiles() const { return files_.Pending(); }
    std::size_t PendingColors() const { return colors_.Pending(); }

    std::optional<std::string> ShowFile(const FileDialogRequest& request) override;
    std::optional<std::uint32_t> ShowColor(std::uint32_t initial, int flags) override;

    const std::vector<FileDialogRequest>& FileRequests() const { return fileRequests_; }
    const std::vector<ColorDialogCall>& ColorRequests() const { return colorRequests_; }

private:
    Journal* journal_;
    Script<std::function<std::optional<std::string>(const FileDialogRequest&)>> files_;
    Script<std::optional<std::uint32_t>> colors_;
    std::vector<FileDialogRequest> fileRequests_;
    std::vector<ColorDialogCall> colorRequests_;
};

}  // namespace platform::headless
