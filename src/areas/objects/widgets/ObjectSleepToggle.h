#pragma once

#include <QtCore/QFuture>

#include <functional>

class QWidget;

namespace zt {

struct MonitoredObject;
class ProviderScope;

// What an object's sleep switch does: a sleeping object's device wakes at once; an awake one
// is asked how long to sleep (SleepModeDialog over the context's window) and, when minutes come
// back, sleeps for them. After a change the list is reloaded; a toast tells how it went, while
// the context is still shown. An object without a device id changes nothing: no dialog, no
// request, and the toast that it could not. Completes with whether the sleep changed.
QFuture<bool> toggleObjectSleep(ProviderScope& scope, QWidget* context,
                                const MonitoredObject& object, std::function<void()> reload);

} // namespace zt
