/*
 * Turns a receiver into the texts its form fields start with, copying strings as they are and
 * writing numbers as plain decimal digits.
 */
#include "areas/relay/widgets/editor/ReceiverFormTexts.h"

#include "areas/relay/model/ReceiverConfig.h"
#include "base/TextForm.h"

namespace zt {

ReceiverFormTexts ReceiverFormTexts::of(const ReceiverConfig& r)
{
    ReceiverFormTexts texts;
    texts.name = r.name;
    texts.host = r.host;
    texts.port = QString::number(r.port);
    texts.backupHost = r.backupHost;
    // A 0 gives an empty field, 9001 gives "9001". The main port gets no such treatment, so its 0
    // shows as "0".
    texts.backupPort = r.backupPort == 0 ? QString() : QString::number(r.backupPort);
    texts.comPort = r.serial.portName;
    texts.baudRate = QString::number(r.serial.baudRate);
    texts.receiverNumber = r.receiverNumber;
    texts.lineNumber = r.lineNumber;
    texts.keepaliveHex = r.keepaliveHex;
    texts.testObjectNumber = r.testObjectNumber;
    texts.testCode = QString::number(r.testEventCode);
    return texts;
}

QString ReceiverFormTexts::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
