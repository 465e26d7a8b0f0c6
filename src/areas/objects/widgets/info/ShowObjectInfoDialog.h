#pragma once

#include <QtCore/QFuture>

#include <functional>

class QWidget;

namespace zt {

class ProviderScope;
struct MonitoredObject;

// Shows the information form of a device object over the context's window and answers true
// once a save was taken by the service (the opener then confirms "Object updated."), false
// for any other end. The save runs through saveDeviceObjectInfo; setCardBusy is the object
// card's busy flag, held for the whole save (the open card's own, objectCardProvider, when none
// is given).
QFuture<bool> showObjectInfoDialog(QWidget* context, ProviderScope& scope,
                                   const MonitoredObject& object,
                                   std::function<void(bool)> setCardBusy = {});

} // namespace zt
