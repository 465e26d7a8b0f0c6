/*
 * Holds the logic around one receiver's settings: labels, the channel key, address checks,
 * keepalive bytes and the stored JSON form. The transport decides which address fields count,
 * serial or host and port, and the unused ones are still stored. Intervals are milliseconds in
 * memory but whole seconds or minutes in JSON, so a save and load can shorten them.
 */
#include "areas/relay/model/ReceiverConfig.h"

#include "areas/relay/records/RecordFields.h"
#include "base/TextForm.h"

namespace zt {

namespace {

bool isPort(int port)
{
    return port >= 1 && port <= 65535;
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    // Marks a character that is not a hexadecimal digit; keepaliveBytes() skips those.
    return -1;
}

// Fractions are dropped, as the stored form keeps whole units.
qint64 wholeSeconds(ReceiverConfig::Duration duration)
{
    // Rounds toward zero: 1500 ms is stored as 1, and 999 ms as 0.
    return std::chrono::duration_cast<std::chrono::seconds>(duration).count();
}

qint64 wholeMinutes(ReceiverConfig::Duration duration)
{
    // A 90 second interval is stored as 1 minute and comes back as 60 seconds.
    return std::chrono::duration_cast<std::chrono::minutes>(duration).count();
}

} // namespace

ReceiverConfig ReceiverConfig::copyWith(const std::function<void(ReceiverConfig&)>& edit) const
{
    ReceiverConfig copy = *this;
    edit(copy);
    // Restored after the edit has run, so whatever it did to these two fields is undone.
    copy.id = id;
    copy.onlyMappedObjects = onlyMappedObjects;
    return copy;
}

QString ReceiverConfig::displayName() const
{
    const QString trimmed = name.trimmed();
    // A name of spaces alone counts as no name.
    return trimmed.isEmpty() ? addressLabel() : trimmed;
}

QString ReceiverConfig::addressLabel() const
{
    if (transport == RelayTransportKind::serial)
        return serial.label();
    return host + u':' + QString::number(port);
}

QString ReceiverConfig::channelKey() const
{
    // Trimmed and put in one case, so that "com3" and "COM3 " give the same key; hosts are lowered
    // below for the same reason. Without this, two spellings of one link would look like two
    // channels.
    if (transport == RelayTransportKind::serial)
        return QStringLiteral("serial:") + serial.portName.trimmed().toUpper();
    return QStringLiteral("tcp:") + host.trimmed().toLower() + u':' + QString::number(port);
}

bool ReceiverConfig::hasValidAddress() const
{
    // Only the fields of the chosen transport are checked: a serial receiver passes with an empty
    // host, and a TCP one with no port name.
    if (transport == RelayTransportKind::serial)
        return !serial.portName.trimmed().isEmpty() && serial.baudRate > 0;
    return !host.trimmed().isEmpty() && isPort(port);
}

bool ReceiverConfig::hasBackupAddress() const
{
    // The default backup port 0 fails isPort, so a backup host alone is not enough.
    return transport == RelayTransportKind::tcp && !backupHost.trimmed().isEmpty() &&
           isPort(backupPort);
}

QByteArray ReceiverConfig::keepaliveBytes() const
{
    QByteArray bytes;
    // The first digit of a pair waits here; -1 means none is waiting. It cannot be 0, which is a
    // valid digit.
    int high = -1;
    for (QChar c : keepaliveHex) {
        const int digit = hexDigit(c);
        // Skipping does not reset a waiting digit, so "0-6" still reads as one byte, 06.
        if (digit < 0)
            continue;
        if (high < 0) {
            high = digit;
        } else {
            // For "0614" the pairs give 0 * 16 + 6 = 6 and 1 * 16 + 4 = 20. The largest pair, FF,
            // gives 255 and still fits a byte.
            bytes.append(static_cast<char>(high * 16 + digit));
            high = -1;
        }
    }
    // A digit still waiting is dropped: "061" gives the single byte 06.
    return bytes;
}

QJsonObject ReceiverConfig::toJson() const
{
    // Every field is written, defaults included, so a later change of a default does not alter a
    // stored receiver. The keys must match those in fromJson.
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("enabled"), enabled},
            {QStringLiteral("transport"), enumName(transport)},
            {QStringLiteral("host"), host},
            {QStringLiteral("port"), port},
            {QStringLiteral("backupHost"), backupHost},
            {QStringLiteral("backupPort"), backupPort},
            {QStringLiteral("serial"), serial.toJson()},
            {QStringLiteral("protocolId"), protocolId},
            {QStringLiteral("receiverNumber"), receiverNumber},
            {QStringLiteral("lineNumber"), lineNumber},
            {QStringLiteral("objectNumberLength"), objectNumberLength},
            {QStringLiteral("waitForAck"), waitForAck},
            {QStringLiteral("ackTimeoutSeconds"), wholeSeconds(ackTimeout)},
            {QStringLiteral("keepaliveEnabled"), keepaliveEnabled},
            {QStringLiteral("keepaliveIntervalSeconds"), wholeSeconds(keepaliveInterval)},
            {QStringLiteral("keepaliveHex"), keepaliveHex},
            {QStringLiteral("testEnabled"), testEnabled},
            {QStringLiteral("testIntervalMinutes"), wholeMinutes(testInterval)},
            {QStringLiteral("testObjectNumber"), testObjectNumber},
            {QStringLiteral("testEventCode"), testEventCode},
            {QStringLiteral("onlyMappedObjects"), onlyMappedObjects},
            {QStringLiteral("surgardSpaceBeforeType"), surgardSpaceBeforeType},
            {QStringLiteral("surgardTerminator"), enumName(surgardTerminator)}};
}

ReceiverConfig ReceiverConfig::fromJson(const QJsonObject& json)
{
    using namespace record;
    using L = QLatin1StringView;
    // A default-built config supplies the fallbacks, so the initializers in the struct stay the
    // one place where defaults are set.
    const ReceiverConfig d;
    ReceiverConfig r;
    r.id = text(json, L("id"), d.id);
    r.name = text(json, L("name"), d.name);
    r.enabled = boolean(json, L("enabled"), d.enabled);
    r.transport = enumeration(json, L("transport"), d.transport);
    r.host = text(json, L("host"), d.host);
    r.port = integer(json, L("port"), d.port);
    r.backupHost = text(json, L("backupHost"), d.backupHost);
    r.backupPort = integer(json, L("backupPort"), d.backupPort);
    const QJsonValue serial = json.value(L("serial"));
    // When "serial" is absent, null or not an object, r keeps its default serial settings.
    if (serial.isObject())
        r.serial = SerialPortSettings::fromJson(serial.toObject());
    r.protocolId = text(json, L("protocolId"), d.protocolId);
    r.receiverNumber = text(json, L("receiverNumber"), d.receiverNumber);
    r.lineNumber = text(json, L("lineNumber"), d.lineNumber);
    r.objectNumberLength = integer(json, L("objectNumberLength"), d.objectNumberLength);
    r.waitForAck = boolean(json, L("waitForAck"), d.waitForAck);
    // The three durations have no fallback argument; when the key is absent, r keeps its own
    // initial value. Each unit has to match the one toJson wrote: seconds here, minutes for the
    // test interval.
    if (const std::optional<int> s = optionalInteger(json, L("ackTimeoutSeconds")))
        r.ackTimeout = std::chrono::seconds(*s);
    r.keepaliveEnabled = boolean(json, L("keepaliveEnabled"), d.keepaliveEnabled);
    if (const std::optional<int> s = optionalInteger(json, L("keepaliveIntervalSeconds")))
        r.keepaliveInterval = std::chrono::seconds(*s);
    r.keepaliveHex = text(json, L("keepaliveHex"), d.keepaliveHex);
    r.testEnabled = boolean(json, L("testEnabled"), d.testEnabled);
    if (const std::optional<int> m = optionalInteger(json, L("testIntervalMinutes")))
        r.testInterval = std::chrono::minutes(*m);
    r.testObjectNumber = text(json, L("testObjectNumber"), d.testObjectNumber);
    r.testEventCode = integer(json, L("testEventCode"), d.testEventCode);
    r.onlyMappedObjects = boolean(json, L("onlyMappedObjects"), d.onlyMappedObjects);
    r.surgardSpaceBeforeType = boolean(json, L("surgardSpaceBeforeType"), d.surgardSpaceBeforeType);
    r.surgardTerminator = enumeration(json, L("surgardTerminator"), d.surgardTerminator);
    return r;
}

QString ReceiverConfig::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
