#pragma once

#include <QtCore/QtGlobal>

#include <functional>

namespace zt {

// The one global flag that is set exactly while new incidents wait. The accent colour of the
// whole console follows it: views read it when they are built; the few that must change at
// once subscribe.
class AlarmAccent
{
public:
    static bool isSet();
    // Notifies subscribers only when the value really changes.
    static void set(bool on);
    // Returns an id for unsubscribe.
    static int subscribe(std::function<void(bool)> onChange);
    static void unsubscribe(int id);
};

// Red #DC2222 while the alarm accent is set, blue #002FA7 otherwise (0xAARRGGBB).
quint32 accentColour();
quint32 accentColourFor(bool alarm);

} // namespace zt
