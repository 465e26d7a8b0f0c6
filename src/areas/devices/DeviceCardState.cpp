/*
 * Makes changed copies of the device card's state, leaving the original untouched.
 */
#include "areas/devices/DeviceCardState.h"

#include "base/TextForm.h"

namespace zt {

DeviceCardState DeviceCardState::copyWith(const Changes& changes) const
{
    DeviceCardState copy = *this;
    // An absent list keeps the items, while a present but empty one clears them. For optional
    // fields absence also means keep, hence the separate clear flags.
    if (changes.items)
        copy.items = *changes.items;
    if (changes.clearBusyCommand)
        copy.busyCommand.reset();
    else if (changes.busyCommand)
        copy.busyCommand = changes.busyCommand;
    if (changes.clearMessage)
        copy.message.reset();
    else if (changes.message)
        copy.message = changes.message;
    return copy;
}

QString DeviceCardState::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
