#pragma once

#include "base/Enumeration.h"

namespace zt {

// The texts of a receiver that the operator types or the server sends, in the order the editor
// shows them; a check of any of them names the field it failed in.
ZT_ENUM(ReceiverTextField, name, host, backupHost, comPort, receiverNumber, lineNumber,
        keepaliveHex, testObjectNumber)

} // namespace zt
