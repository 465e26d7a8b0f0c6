/*
 * Makes the editor's working copy from a stored receiver, and later the result from that copy and
 * the typed texts. Both steps return a new value and leave the receiver they were given unchanged;
 * fields that have no text here carry over from the copy.
 */
#include "areas/relay/widgets/editor/EditedReceiver.h"

#include "areas/relay/widgets/editor/ReceiverFormTexts.h"
#include "areas/relay/widgets/editor/WholeNumberText.h"

namespace zt {

const QList<int>& offeredObjectNumberLengths()
{
    // Built once and kept for the whole run, so the returned reference stays valid.
    static const QList<int> lengths{4, 6, 8, 10};
    return lengths;
}

ReceiverConfig openingCopy(const ReceiverConfig& receiver)
{
    // A stored length of 5, for example, opens as 4, while 6 is kept.
    if (offeredObjectNumberLengths().contains(receiver.objectNumberLength))
        return receiver;
    return receiver.copyWith([](ReceiverConfig& r) { r.objectNumberLength = 4; });
}

ReceiverConfig editedReceiver(const ReceiverConfig& copy, const ReceiverFormTexts& texts)
{
    return copy.copyWith([&](ReceiverConfig& r) {
        r.name = texts.name.trimmed();
        r.host = texts.host.trimmed();
        r.port = readWholeNumber(texts.port).value_or(copy.port);
        r.backupHost = texts.backupHost.trimmed();
        // Falling back to the copy's value, as the main port does, would bring back a backup port
        // the user had cleared.
        r.backupPort = readWholeNumber(texts.backupPort).value_or(0);
        r.serial.portName = texts.comPort.trimmed();
        r.serial.baudRate = readWholeNumber(texts.baudRate).value_or(copy.serial.baudRate);
        r.receiverNumber = texts.receiverNumber.trimmed();
        r.lineNumber = texts.lineNumber.trimmed();
        r.keepaliveHex = texts.keepaliveHex.trimmed();
        r.testObjectNumber = texts.testObjectNumber.trimmed();
        r.testEventCode = readWholeNumber(texts.testCode).value_or(copy.testEventCode);
    });
}

} // namespace zt
