#pragma once

#include "base/Enumeration.h"

namespace zt {

// Why a receiver cannot be saved as edited, or why its frames cannot be built: the editor's
// checks in the order it tests them, then the fields that go into frames, then what a SIA DC-09
// receiver accepts in them, then the keepalive interval.
ZT_ENUM(ReceiverProblem, nameMissing, comPortMissing, baudRateNotPositive, hostMissing,
        portOutOfRange, backupPortMissing, receiverNumberNotFramable, lineNumberNotFramable,
        testObjectNumberNotFramable, objectNumberLengthTooLong, siaReceiverNumberInvalid,
        siaLineNumberInvalid, siaObjectNumberLengthTooLong, siaTestObjectNumberTooLong,
        keepaliveIntervalOutOfRange)

} // namespace zt
