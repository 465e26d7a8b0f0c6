/*
 * Keeps one process-wide flag with its change callbacks, and picks the accent colour from that
 * flag.
 */
#include "kit/AlarmAccent.h"

#include "base/Palette.h"

#include <map>

namespace zt {

namespace {
bool g_alarm = false;
int g_nextId = 1;
std::map<int, std::function<void(bool)>>& subscribers()
{
    static std::map<int, std::function<void(bool)>> all;
    return all;
}
} // namespace

bool AlarmAccent::isSet()
{
    return g_alarm;
}

void AlarmAccent::set(bool on)
{
    if (on == g_alarm)
        return;
    g_alarm = on;
    // The loop runs over a copy, so a callback may subscribe or unsubscribe safely; one removed
    // during the round is still called in it.
    const auto copy = subscribers();
    for (const auto& entry : copy)
        entry.second(on);
}

int AlarmAccent::subscribe(std::function<void(bool)> onChange)
{
    const int id = g_nextId++;
    subscribers().emplace(id, std::move(onChange));
    return id;
}

void AlarmAccent::unsubscribe(int id)
{
    subscribers().erase(id);
}

quint32 accentColourFor(bool alarm)
{
    return alarm ? palette::accentRed : palette::accentBlue;
}

quint32 accentColour()
{
    return accentColourFor(AlarmAccent::isSet());
}

} // namespace zt
