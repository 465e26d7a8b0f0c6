#pragma once

#include "areas/relay/model/RelayTransportKind.h"
#include "areas/relay/model/SerialPortSettings.h"
#include "areas/relay/model/SurgardTerminator.h"
#include "base/ValueType.h"

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <chrono>
#include <functional>

namespace zt {

// Everything the engine needs to reach one receiver and to build its frames.
struct ReceiverConfig
{
    using Duration = std::chrono::milliseconds;

    // The key of every per-receiver preference, spool folder and state map.
    QString id;
    // May be empty; displayName() stands in for it.
    QString name;
    bool enabled = true;
    RelayTransportKind transport = RelayTransportKind::tcp;
    QString host = QStringLiteral("127.0.0.1");
    int port = 9000;
    // Empty: no backup address.
    QString backupHost;
    int backupPort = 0;
    // Used when transport is serial.
    SerialPortSettings serial;
    // "surgard" or "sia-dc09", looked up in the protocol registry.
    QString protocolId = QStringLiteral("surgard");
    QString receiverNumber = QStringLiteral("00");
    QString lineNumber = QStringLiteral("0");
    // Digits of the account in frames.
    int objectNumberLength = 4;
    // Without it an event counts as delivered once written.
    bool waitForAck = true;
    Duration ackTimeout = std::chrono::seconds(10);
    bool keepaliveEnabled = false;
    Duration keepaliveInterval = std::chrono::seconds(60);
    // The Sur-Gard keepalive frame in hexadecimal; see keepaliveBytes().
    QString keepaliveHex = QStringLiteral("0614");
    bool testEnabled = true;
    Duration testInterval = std::chrono::minutes(60);
    QString testObjectNumber = QStringLiteral("000");
    int testEventCode = 602;
    // Sur-Gard framing: a space stands before "18".
    bool surgardSpaceBeforeType = true;
    SurgardTerminator surgardTerminator = SurgardTerminator::dc4;
    // Kept and exchanged with the server; the engine's own routing does not look at it.
    bool onlyMappedObjects = false;

    // A copy changed by the given edit, except that id and onlyMappedObjects always stay those
    // of this receiver: an edit in the console must not re-key a receiver or take over a
    // server-side option.
    ReceiverConfig copyWith(const std::function<void(ReceiverConfig&)>& edit) const;

    // The trimmed name, else the address label.
    QString displayName() const;
    // "host:port" as stored, or the COM port's label.
    QString addressLabel() const;
    // Names the physical channel, so that two receivers cannot write into one link:
    // "tcp:example.lan:9000" or "serial:COM3". The backup address is not part of it.
    QString channelKey() const;
    bool hasValidAddress() const;
    // Only a TCP receiver has one.
    bool hasBackupAddress() const;
    // keepaliveHex read two hexadecimal digits at a time; anything else in it is ignored, and
    // so is a last single digit. Empty: no keepalive bytes.
    QByteArray keepaliveBytes() const;

    // The local form under "relay.receivers".
    QJsonObject toJson() const;
    // A missing key or null gives the default; a value of the wrong type throws
    // RelayRecordException. An unknown enumeration name reads as the enumeration's default.
    static ReceiverConfig fromJson(const QJsonObject& json);

    ZT_VALUE(ReceiverConfig, id, name, enabled, transport, host, port, backupHost, backupPort,
             serial, protocolId, receiverNumber, lineNumber, objectNumberLength, waitForAck,
             ackTimeout, keepaliveEnabled, keepaliveInterval, keepaliveHex, testEnabled,
             testInterval, testObjectNumber, testEventCode, surgardSpaceBeforeType,
             surgardTerminator, onlyMappedObjects);
};

} // namespace zt
