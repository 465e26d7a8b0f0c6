#pragma once

#include <QtCore/QString>

namespace zt {

struct ReceiverConfig;

// What the periodic channel test of the receiver sends, in the current language: for SIA DC-09
// a NULL message, which carries no event code; for Sur-Gard the test event with the configured
// code as its frame writes it ("Event E602 to the receiver").
QString periodicTestNote(const ReceiverConfig& receiver);

} // namespace zt
