#pragma once

#include "areas/relay/RelayState.h"

#include <QtCore/QMap>
#include <QtCore/QString>

namespace zt {

class Clock;

// A receiver to add: the defaults of ReceiverConfig, an id of "r" and the time in microseconds
// (never the same twice), and the name "Receiver N" for the next place in the list.
ReceiverConfig newReceiverTemplate(const RelayState& state, const Clock& clock);

// The channels the receivers other than the excluded one hold: channel key → the trimmed name,
// or the address label for a nameless one. Receivers without a valid address hold none; a later
// receiver on the same channel names it.
QMap<QString, QString> otherReceiverChannels(const RelayState& state, const QString& excludedId);

} // namespace zt
