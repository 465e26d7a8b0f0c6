#pragma once

#include <QtCore/QFuture>
#include <QtCore/QString>

#include <optional>

class QWidget;

namespace zt {

class DeviceEngineersApi;
class TimeSource;

// "Assign an engineer": the company's installation engineers in a drop-down ("name · e-mail"),
// the error box, "Cancel" and "Assign" ("Saving..." while it runs). Answers the e-mail once the
// service took the assignment; none for "Cancel", Escape, a click beside the card or a context
// without a window.
QFuture<std::optional<QString>> showAssignEngineerDialog(QWidget* context,
                                                         const DeviceEngineersApi& api,
                                                         const QString& deviceId, TimeSource& time);

} // namespace zt
