// The open, save and colour dialogs of the common-dialog control, as Qt's own
// (non-native) dialogs, so that they look and behave alike on every desktop.
#pragma once

#include <QStringList>
#include <string_view>

#include "platform/services/services.h"

class QWidget;

namespace qtbackend {

// "HTML Files|*.htm;*.html|All|*.*" -> {"HTML Files (*.htm *.html)", "All (*.*)"}.
// A description without a pattern part keeps "*" as its pattern; one that
// already ends in its pattern list, "HTML (*.htm;*.html)", shows it only once.
QStringList NameFilters(std::string_view filter);

class DesktopCommonDialog final : public platform::CommonDialogService {
public:
    std::optional<std::string> ShowFile(const platform::FileDialogRequest& request) override;
    std::optional<std::uint32_t> ShowColor(std::uint32_t initial, int flags) override;
};

// The window a modal service dialog belongs to: the active window, if any.
QWidget* DialogOwner();

}  // namespace qtbackend
