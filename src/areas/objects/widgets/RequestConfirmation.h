#pragma once

#include "areas/objects/MonitoringRequest.h"

#include <QtCore/QFuture>
#include <QtCore/QString>

class QWidget;

namespace zt {

// What approving the request does to its object: removed from monitoring for a removal request,
// taken into monitoring for every other type (a pending deletion included).
QString approveRequestText(const MonitoringRequest& request);

// A modal question over the context's window: the title, the text in grey, "Cancel" and the
// confirm label on a filled blue button. True only for the confirm button; "Cancel", Escape, a
// click beside it and a context without a window all answer false.
QFuture<bool> showRequestConfirmation(QWidget* context, const QString& title, const QString& text,
                                      const QString& confirmLabel);

} // namespace zt
