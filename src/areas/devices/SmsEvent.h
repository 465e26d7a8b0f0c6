#pragma once

#include "base/Enumeration.h"

#include <QtCore/QList>

namespace zt {

// The events an SMS recipient can receive, in the order of the editor's tick boxes. Each owns
// one bit of the wire mask, 1 shifted left by its position, so the order is part of the wire.
ZT_ENUM(SmsEvent, intrusion, fire, trouble, arm, disarm, duress, power, tamper)

int smsEventBit(SmsEvent event);
// A repeated event counts once.
int smsEventMask(const QList<SmsEvent>& events);

} // namespace zt
