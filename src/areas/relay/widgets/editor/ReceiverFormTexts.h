#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>

namespace zt {

struct ReceiverConfig;

// The twelve texts of the receiver editor's fields as typed.
struct ReceiverFormTexts
{
    QString name;
    QString host;
    QString port;
    QString backupHost;
    QString backupPort;
    QString comPort;
    QString baudRate;
    QString receiverNumber;
    QString lineNumber;
    QString keepaliveHex;
    QString testObjectNumber;
    QString testCode;

    // What the fields show when the editor opens: the numbers in decimal, a backup port of 0 as
    // an empty field.
    static ReceiverFormTexts of(const ReceiverConfig& receiver);

    ZT_VALUE(ReceiverFormTexts, name, host, port, backupHost, backupPort, comPort, baudRate,
             receiverNumber, lineNumber, keepaliveHex, testObjectNumber, testCode);
};

} // namespace zt
