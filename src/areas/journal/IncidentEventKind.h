/*
 * Lists the kinds of event indicator; a value added here also needs its label in eventKindText.
 */
#pragma once

#include "base/Enumeration.h"

namespace zt {

ZT_ENUM(IncidentEventKind, panicButton, fire, smoke, gas, temperature, leak, battery, power,
        connection, tamper, motion, securityZone, door, alarm, duress, intrusion, hubOffline,
        powerFault, networkFault, deviceFault, unknownCode, generic)

} // namespace zt
