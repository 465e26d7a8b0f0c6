/*
 * Converts a receiver between the server's JSON and ReceiverConfig, and judges whether one that
 * was read can be used. Reading only checks types and fills in defaults, so a port or a timeout of
 * an impossible size gets through it; serverReceiverProblem has to pass the result before it is
 * put to use. Saving is no mirror of reading: the serial settings are read from a nested object
 * but sent as flat keys, and the times change their units.
 */
#include "areas/relay/api/ServerReceiver.h"

#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonShapeFailure.h"
#include "api/envelope/JsonValues.h"
#include "api/http/OrderedJson.h"
#include "areas/relay/protocols/FrameSettings.h"
#include "areas/relay/records/RecordFields.h"
#include "areas/relay/records/RelayRecordException.h"
#include "areas/relay/validation/ReceiverRules.h"
#include "areas/relay/validation/ReceiverTextRules.h"
#include "base/TextForm.h"

#include <QtCore/QJsonValue>

#include <chrono>

namespace zt {

namespace {
namespace server_form {

using L = QLatin1StringView;

// Counted in UTF-16 units, as QString::size() counts.
constexpr qsizetype kMaxIdLength = 128;
constexpr int kMaxAckTimeoutSeconds = 3600;
// A week: a longer gap between link tests tests nothing.
constexpr int kMaxTestIntervalMinutes = 7 * 24 * 60;
constexpr qsizetype kMaxOverrides = 1000;

// These are the ids used inside the program. The server's names for them, SIA_DC09 and
// CONTACT_ID_SURGARD, are translated in protocolIdFromServer and receiverForm, and the two places
// must agree.
const QString kSiaProtocolId = QStringLiteral("sia-dc09");
const QString kSurgardProtocolId = QStringLiteral("surgard");

// json::scalarTextOrNone; a list or an object is the wrong type for a text of a receiver, and
// fails as a record does, so the element is skipped with the record's own text.
QString serverText(const QJsonObject& json, const char* key, const QString& fallback)
{
    try {
        return json::scalarTextOrNone(json, key).value_or(fallback);
    } catch (const JsonShapeFailure&) {
        throw RelayRecordException(QLatin1String(key), RecordProblem::notText);
    }
}

// Starts from a default SerialPortSettings and passes each field's present value as its own
// fallback, so a key left out keeps the default.
SerialPortSettings serialFromServer(const QJsonValue& value)
{
    SerialPortSettings serial;
    if (!isPresent(value))
        return serial;
    // A list or a text here fails the whole receiver; falling back to the defaults would open a
    // port with settings nobody chose.
    if (!value.isObject())
        throw RelayRecordException(QStringLiteral("serial"), RecordProblem::notObject);
    const QJsonObject json = value.toObject();
    serial.portName = serverText(json, "portName", serial.portName);
    serial.baudRate = record::integer(json, L("baudRate"), serial.baudRate);
    serial.dataBits = record::integer(json, L("dataBits"), serial.dataBits);
    serial.stopBits = record::integer(json, L("stopBits"), serial.stopBits);
    serial.parity = record::enumeration(json, L("parity"), serial.parity);
    return serial;
}

// A known name in "protocol" wins. Any other value there is ignored and "protocolId" is taken as
// it stands, or surgard when that is absent: "protocol" of "X" with "protocolId" of "sia-dc09"
// gives sia-dc09.
QString protocolIdFromServer(const QJsonObject& json)
{
    const QString protocol = serverText(json, "protocol", QString());
    if (protocol == u"SIA_DC09")
        return kSiaProtocolId;
    if (protocol == u"CONTACT_ID_SURGARD")
        return kSurgardProtocolId;
    return serverText(json, "protocolId", kSurgardProtocolId);
}

// More lenient than the serial settings: a value that is no object gives an empty table, and a
// rule that is no object or has no code is passed over without failing the receiver.
ReceiverCodeTable codeTableFromServer(const QJsonValue& value)
{
    ReceiverCodeTable table;
    if (!value.isObject())
        return table;
    const QJsonObject overrides = value.toObject();
    for (auto it = overrides.constBegin(); it != overrides.constEnd(); ++it) {
        if (!it.value().isObject())
            continue;
        const QJsonObject rule = it.value().toObject();
        if (!isPresent(rule.value(L("code"))))
            continue;
        // Upper case makes "e130" and "E130" the same key, so they cannot stand as two rules for
        // one event.
        table.overrides.insert(it.key().toUpper(), CidCodeRule::fromJson(rule));
    }
    return table;
}

// The reason a text is refused, or none. The control character is named by its code point and not
// put into the message itself, which goes to the log. A text of exactly maxReceiverTextLength
// passes.
std::optional<QString> textProblem(const char* field, const QString& text)
{
    if (const std::optional<QChar> c = hostileCharacter(text))
        return QStringLiteral("в поле %1 управляющий символ %2")
            .arg(QLatin1String(field), codePointText(*c));
    if (text.size() > maxReceiverTextLength)
        return QStringLiteral("поле %1 длиннее %2 символов")
            .arg(QLatin1String(field))
            .arg(maxReceiverTextLength);
    return std::nullopt;
}

// The id names the receiver's queue and report folders and ends its preference keys: it must
// stay one plain folder name on every system, never "..", a path or a device name's syntax.
bool isFolderSafeId(const QString& id)
{
    // Refusing a leading dot rules out "." and ".." as well as names that Unix systems hide; a dot
    // further on, as in "a.b", is accepted.
    if (id.isEmpty() || id.size() > kMaxIdLength || id.startsWith(u'.'))
        return false;
    // Letters of every script pass, not only Latin ones. A slash, colon or space does not, nor
    // does a character outside the basic plane, which arrives as two surrogates.
    for (const QChar c : id) {
        if (c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.')
            continue;
        return false;
    }
    return true;
}

// Both bounds belong to the range. A timeout of 0 against 1 to 3600 gives "ackTimeoutSeconds = 0
// вне 1…3600".
std::optional<QString> numberProblem(const char* field, qint64 value, qint64 low, qint64 high)
{
    if (value >= low && value <= high)
        return std::nullopt;
    return QStringLiteral("%1 = %2 вне %3…%4")
        .arg(QLatin1String(field))
        .arg(value)
        .arg(low)
        .arg(high);
}

std::optional<QString> codeTableProblem(const ReceiverCodeTable& table)
{
    // Counted before the rules are walked, so an oversized table is refused without looking at its
    // entries: 1000 rules pass, 1001 do not.
    if (table.overrides.size() > kMaxOverrides)
        return QStringLiteral("правил CID больше %1: %2")
            .arg(kMaxOverrides)
            .arg(table.overrides.size());
    for (auto it = table.overrides.constBegin(); it != table.overrides.constEnd(); ++it) {
        // Needs a check of its own, because the length limit in textProblem sets no minimum.
        if (it.key().isEmpty())
            return QStringLiteral("правило CID без кода события");
        if (auto problem = textProblem("cidOverrides", it.key()))
            return problem;
        if (auto problem = numberProblem("cidOverrides.code", it.value().code, 0, maxCidCode))
            return problem;
    }
    return std::nullopt;
}

// Drops the fraction: 1500 ms count as 1 second, and 999 ms as 0, which then fails a lower bound
// of 1.
qint64 wholeSeconds(ReceiverConfig::Duration duration)
{
    return std::chrono::duration_cast<std::chrono::seconds>(duration).count();
}

// Drops the fraction as well: 90 seconds are 1 minute and 59 seconds are 0.
qint64 wholeMinutes(ReceiverConfig::Duration duration)
{
    return std::chrono::duration_cast<std::chrono::minutes>(duration).count();
}

} // namespace server_form
} // namespace

// The receiver is filled in field by field and returned only at the end, so a wrong type on the
// way leaves the caller with nothing half-read. The fallbacks written here decide what an absent
// key means, whatever ReceiverConfig itself starts with.
ServerReceiver receiverFromServer(const QJsonObject& json)
{
    using namespace record;
    using server_form::L;
    ReceiverConfig r;
    r.id = server_form::serverText(json, "id", QString());
    r.name = server_form::serverText(json, "name", QString());
    r.enabled = boolean(json, L("enabled"), false);
    r.transport = enumeration(json, L("transport"), RelayTransportKind::tcp);
    r.host = server_form::serverText(json, "host", QString());
    r.port = integer(json, L("port"), 0);
    r.backupHost = server_form::serverText(json, "backupHost", QString());
    r.backupPort = integer(json, L("backupPort"), 0);
    r.serial = server_form::serialFromServer(json.value(L("serial")));
    r.protocolId = server_form::protocolIdFromServer(json);
    r.receiverNumber = server_form::serverText(json, "receiverNumber", QStringLiteral("00"));
    r.lineNumber = server_form::serverText(json, "lineNumber", QStringLiteral("0"));
    r.objectNumberLength = integer(json, L("objectNumberLength"), 4);
    r.waitForAck = boolean(json, L("waitForAck"), true);
    // The server counts in seconds here and in minutes for the test interval; going through the
    // chrono types converts both to the unit of ReceiverConfig. Zero and negative numbers are
    // accepted at this point and judged in serverReceiverProblem.
    r.ackTimeout = std::chrono::seconds(integer(json, L("ackTimeoutSeconds"), 10));
    r.testEnabled = boolean(json, L("testEnabled"), true);
    r.testInterval = std::chrono::minutes(integer(json, L("testIntervalMinutes"), 60));
    r.testObjectNumber = server_form::serverText(json, "testObjectNumber", QStringLiteral("000"));
    r.testEventCode = integer(json, L("testEventCode"), 602);
    r.onlyMappedObjects = boolean(json, L("onlyMappedObjects"), false);
    r.keepaliveEnabled = boolean(json, L("keepaliveEnabled"), false);
    r.keepaliveInterval = std::chrono::seconds(integer(json, L("keepaliveIntervalSeconds"), 60));
    r.keepaliveHex = server_form::serverText(json, "keepaliveHex", QStringLiteral("0614"));
    r.surgardSpaceBeforeType = boolean(json, L("surgardSpaceBeforeType"), true);
    r.surgardTerminator = enumeration(json, L("surgardTerminator"), SurgardTerminator::dc4);
    return ServerReceiver{r, server_form::codeTableFromServer(json.value(L("cidOverrides")))};
}

// Returns the first problem found, so a receiver with several shows them one at a time.
std::optional<QString> serverReceiverProblem(const ServerReceiver& server)
{
    const ReceiverConfig& r = server.receiver;
    // Has to come before the folder check, whose message quotes the id in full: by then it has no
    // control characters and a bounded length.
    if (auto problem = server_form::textProblem("id", r.id))
        return problem;
    if (!server_form::isFolderSafeId(r.id))
        return QStringLiteral("идентификатор «%1» не годится в имя папки").arg(r.id);
    // Holds pointers to the receiver's own strings, which outlive this call. A new text field that
    // the server can fill belongs in this list.
    const std::pair<const char*, const QString*> texts[] = {
        {"name", &r.name},
        {"host", &r.host},
        {"backupHost", &r.backupHost},
        {"serial.portName", &r.serial.portName},
        {"protocolId", &r.protocolId},
        {"receiverNumber", &r.receiverNumber},
        {"lineNumber", &r.lineNumber},
        {"testObjectNumber", &r.testObjectNumber},
        {"keepaliveHex", &r.keepaliveHex},
    };
    for (const auto& [field, text] : texts) {
        if (auto problem = server_form::textProblem(field, *text))
            return problem;
    }
    if (const std::optional<ReceiverIssue> issue = FrameSettings::fromReceiver(r).framingIssue())
        return QStringLiteral("не передаётся в кадре: ") + issue->toString();
    // What the editor refuses is refused from the server too: a strict receiver refuses such
    // frames, and a keepalive every 0 s writes nothing but keepalives.
    if (const std::optional<ReceiverIssue> issue = receiverRulesIssue(r))
        return issue->message(AppLocale::ru);
    // A reply awaited for no time at all times out at once, and the channel reopens for ever.
    if (auto problem =
            server_form::numberProblem("ackTimeoutSeconds", server_form::wholeSeconds(r.ackTimeout),
                                       r.waitForAck ? 1 : 0, server_form::kMaxAckTimeoutSeconds))
        return problem;
    // The interval matters only while tests are on, so a receiver with tests off and an interval
    // of 0 is accepted.
    if (r.testEnabled) {
        if (auto problem = server_form::numberProblem("testIntervalMinutes",
                                                      server_form::wholeMinutes(r.testInterval), 1,
                                                      server_form::kMaxTestIntervalMinutes))
            return problem;
    }
    // Checked even with tests off, because receiverForm writes the code into "heartbeatCode"
    // either way.
    if (auto problem = server_form::numberProblem("testEventCode", r.testEventCode, 0, maxCidCode))
        return problem;
    return server_form::codeTableProblem(server.codeTable);
}

// Fields with a fixed set of server names are narrowed on the way out: a protocol id other than
// sia-dc09 is sent as CONTACT_ID_SURGARD, and a transport other than serial as tcp.
QByteArray receiverForm(const ReceiverConfig& r, const ReceiverCodeTable& codeTable,
                        const QString& companyId, const QString& relayMachineId)
{
    OrderedJsonObject overrides;
    for (auto it = codeTable.overrides.constBegin(); it != codeTable.overrides.constEnd(); ++it) {
        overrides.addJson(it.key(), OrderedJsonObject()
                                        .add(QStringLiteral("code"), it.value().code)
                                        .add(QStringLiteral("restore"), it.value().restore)
                                        .add(QStringLiteral("enabled"), it.value().enabled)
                                        .bytes());
    }
    // This form has no separate switch for the tests, so 0 stands for off. An interval of 60
    // minutes is sent as 3600.
    const qint64 heartbeatSeconds = r.testEnabled ? server_form::wholeSeconds(r.testInterval) : 0;
    // The test code is padded to three digits after "E": 602 gives "E602" and 7 gives "E007".
    // "ackTimeoutMs" takes the raw count of the duration, so it relies on ReceiverConfig::Duration
    // counting milliseconds; a change of that unit needs a cast here.
    return OrderedJsonObject()
        .add(QStringLiteral("companyId"), companyId)
        .add(QStringLiteral("relayMachineId"), relayMachineId)
        .add(QStringLiteral("name"), r.displayName())
        .add(QStringLiteral("protocol"), r.protocolId == server_form::kSiaProtocolId
                                             ? QStringLiteral("SIA_DC09")
                                             : QStringLiteral("CONTACT_ID_SURGARD"))
        .add(QStringLiteral("enabled"), r.enabled)
        .add(QStringLiteral("transport"), r.transport == RelayTransportKind::serial
                                              ? QStringLiteral("serial")
                                              : QStringLiteral("tcp"))
        .add(QStringLiteral("host"), r.host)
        .add(QStringLiteral("port"), r.port)
        .add(QStringLiteral("backupHost"), r.backupHost)
        .add(QStringLiteral("backupPort"), r.backupPort)
        .add(QStringLiteral("serialPortName"), r.serial.portName)
        .add(QStringLiteral("serialBaudRate"), r.serial.baudRate)
        .add(QStringLiteral("serialDataBits"), r.serial.dataBits)
        .add(QStringLiteral("serialStopBits"), r.serial.stopBits)
        .add(QStringLiteral("serialParity"), enumName(r.serial.parity))
        .add(QStringLiteral("receiverNumber"), r.receiverNumber)
        .add(QStringLiteral("lineNumber"), r.lineNumber)
        .add(QStringLiteral("objectNumberLength"), r.objectNumberLength)
        .add(QStringLiteral("onlyMappedObjects"), r.onlyMappedObjects)
        .add(QStringLiteral("waitForAck"), r.waitForAck)
        .add(QStringLiteral("ackTimeoutMs"), qint64(r.ackTimeout.count()))
        .add(QStringLiteral("heartbeatSeconds"), heartbeatSeconds)
        .add(QStringLiteral("heartbeatCode"),
             QStringLiteral("E%1").arg(r.testEventCode, 3, 10, QChar(u'0')))
        .add(QStringLiteral("heartbeatAccount"), r.testObjectNumber)
        .addJson(QStringLiteral("cidOverrides"), overrides.bytes())
        .bytes();
}

QString ServerReceiver::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
