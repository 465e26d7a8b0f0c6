#pragma once

#include "base/Enumeration.h"

namespace zt {

// Why a receiver cannot be saved as edited, or why its frames cannot be built: the editor's
// checks of the name and the address in the order it tests them, then the fields that go into
// frames, then what a SIA DC-09 receiver accepts in them, then the keepalive interval; then what
// any text of a receiver may hold (the issue names the field) and the test code's range.
ZT_ENUM(ReceiverProblem, nameMissing, comPortMissing, baudRateNotPositive, hostMissing,
        hostNotAName, portOutOfRange, backupPortMissing, backupHostNotAName,
        receiverNumberNotFramable, lineNumberNotFramable, testObjectNumberNotFramable,
        objectNumberLengthTooLong, siaReceiverNumberInvalid, siaLineNumberInvalid,
        siaObjectNumberLengthTooLong, siaTestObjectNumberTooLong, keepaliveIntervalOutOfRange,
        textHasControlCharacter, textTooLong, testEventCodeOutOfRange)

} // namespace zt
