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

// A modal service dialog's place among the windows. Its owner is the window
// of the model's active form, which the user works in even before the window
// manager has activated it (a dialog the same command just showed), else the
// active window. When the dialog closes, the window of the form then active
// gets the activation back: left to itself, the window manager may give it
// to the owner's owner, a window the model has disabled.
class ServiceDialogScope {
public:
    ServiceDialogScope();
    ~ServiceDialogScope();
    ServiceDialogScope(const ServiceDialogScope&) = delete;
    ServiceDialogScope& operator=(const ServiceDialogScope&) = delete;
    QWidget* owner() const { return owner_; }

private:
    QWidget* owner_;
};

}  // namespace qtbackend
