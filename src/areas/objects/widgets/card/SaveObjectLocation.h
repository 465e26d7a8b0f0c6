#pragma once

#include <QtCore/QFuture>

class QWidget;

namespace zt {

class ProviderScope;
struct MonitoredObject;

// "Change the location on the map": the location picker opened on the object's address and
// coordinates, and what it gives saved for the object. True once a new place was saved; false
// when the operator cancelled or the save failed. The picker is not in the console yet: until
// it is, nothing opens and the answer is false.
QFuture<bool> saveObjectLocation(QWidget* context, ProviderScope& scope,
                                 const MonitoredObject& object);

} // namespace zt
