#pragma once

#include <QtCore/QFuture>

class QWidget;

namespace zt {

class ProviderScope;
struct MonitoredObject;

// "Change the location on the map": the location picker opened on the object's address and
// coordinates, and what it gives saved through the hub's edit, whatever the object's kind, with
// the card busy meanwhile. "Location updated." or "Could not save the location." shows while the
// card around the context still shows its about tab. True once a new place was saved; false when
// the operator cancelled or the save failed.
QFuture<bool> saveObjectLocation(QWidget* context, ProviderScope& scope,
                                 const MonitoredObject& object);

} // namespace zt
