#pragma once

#include "areas/relay/model/ReceiverConfig.h"

#include <QtCore/QList>

namespace zt {

struct ReceiverFormTexts;

// The object number lengths the editor offers.
const QList<int>& offeredObjectNumberLengths();

// The working copy the editor starts from: the receiver, with an object number length it does
// not offer replaced by 4.
ReceiverConfig openingCopy(const ReceiverConfig& receiver);

// The receiver as Save would hand it over: the working copy with the texts, trimmed. A port, baud
// rate or test code that does not read as a whole number keeps the working copy's value; a backup
// port that does not is 0. Validation, the conflict warning and Save all read this one.
ReceiverConfig editedReceiver(const ReceiverConfig& workingCopy, const ReceiverFormTexts& texts);

} // namespace zt
