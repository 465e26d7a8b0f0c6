/*
 * Runs the relay API client against a service double and checks both what it sends and how it
 * reads the answers, including refusals and malformed data. A test either fills the double's relay
 * state, which then answers and records like a server, or queues a canned reply for one method and
 * path; both must happen before the call they are meant for. The helpers wait for the returned
 * future and turn it into a value or into the typed refusal. The configuration tests also read the
 * log, because a receiver that is left out shows up there and not as a failed call.
 */
#include "areas/relay/api/RelayApi.h"
#include "api/session/AuthNotifier.h"
#include "areas/relay/api/RelayConfigException.h"
#include "areas/relay/api/RelayErrors.h"
#include "areas/relay/api/RelayMachine.h"
#include "areas/relay/api/ServerReceiver.h"
#include "areas/relay/model/ChannelStatus.h"
#include "areas/relay/model/ObjectMappingEntry.h"
#include "areas/relay/records/RelayRecordException.h"
#include "areas/relay/spool/DeliveryReport.h"
#include "areas/relay/texts/RelaySyncTexts.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/JsonTesting.h"
#include "support/LogRecorder.h"
#include "support/ServiceDouble.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace relay_api_test {

const QString kApi = QStringLiteral("/api/v1/");
const QString kConfigPath = QStringLiteral("cms-relay/config");
const QString kReceiversPath = QStringLiteral("integrations/travik");
// The start of the log line for a receiver that could not be read. It is expected in Russian even
// though init() switches the texts to English, so this line does not follow the chosen language.
const QString kDropped = QStringLiteral("Приёмник из конфигурации не разобран");

// The double with the operator signed in, and the forwarding calls on the console's client.
struct RelayBed : SignedIn
{
    RelayApi& api() { return scope->read(relayApiProvider); }
    // The state behind the double. Tests set it to get ordinary answers and read it back
    // afterwards to see what the server was sent.
    dev::DemoRelay& relay() { return service.service().relay(); }
    // The path is given without the API prefix, which is added here. Each call queues one reply,
    // so a request that is repeated needs one entry per attempt, as in the 401 row of the save
    // test.
    void answerOnce(const QByteArray& method, const QString& path, const CannedReply& reply)
    {
        service.server().enqueue(method, kApi + path, reply);
    }
    // The configuration answers this once, to any workstation.
    void configOnce(const CannedReply& reply) { answerOnce("GET", kConfigPath, reply); }
};

// The call's result; a failure is reported and answers the empty value, so that the
// comparison after it fails.
template <class T> T resultOf(QFuture<T> future)
{
    // A call that never finishes ends the whole run here, because result() below would block on it
    // without a limit.
    if (!await(future))
        qFatal("the call did not finish");
    try {
        return future.result();
    } catch (const std::exception& failure) {
        qWarning("the call failed: %s", failure.what());
        return T{};
    }
}

// Gives nullopt when the call succeeded. The future is passed by value but shares its state with
// the caller's copy, so the caller can still read the result afterwards, as the save test does.
template <class T> std::optional<RelayConfigException> refusalOf(QFuture<T> future)
{
    if (!await(future))
        qFatal("the call did not finish");
    return failureOf<RelayConfigException>(future);
}

// A receiver that passes every check with just these five fields. Tests change one thing in it, so
// a rejection can only come from that change.
QJsonObject receiverJson(const QString& id)
{
    return QJsonObject{{"id", id},
                       {"name", "Пульт " + id},
                       {"enabled", true},
                       {"host", "127.0.0.1"},
                       {"port", 9001}};
}

QStringList idsOf(const RelayServerConfig& config)
{
    QStringList ids;
    for (const ServerReceiver& receiver : config.receivers)
        ids.append(receiver.receiver.id);
    return ids;
}

// Values in the change win over those in the base, and nested objects are replaced whole, not
// merged. A null value is stored as null: {"id": null} leaves the key in place without a usable
// value.
QJsonObject merged(QJsonObject base, const QJsonObject& change)
{
    for (auto it = change.begin(); it != change.end(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

} // namespace relay_api_test

using namespace relay_api_test;

class RelayApiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this pair around every data row. The refusal messages compared below are the
    // English ones, so a row run without this switch would compare against the Russian set.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // An explicit flag decides whether the workstation is managed; without one, a list with
    // receivers does. So two receivers and no flag give true, an empty list and no flag give
    // false, and managed = false with r-a in the list stays false while r-a is still read. The
    // fields are accepted inside the data envelope and at the top level alike.
    void theConfigurationIsReadWhateverItsShape_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<bool>("managed");
        QTest::addColumn<QStringList>("ids");
        // The complete list of warnings, so a row with an empty list also proves that nothing was
        // logged.
        QTest::addColumn<QStringList>("warnings");
        const QJsonObject a = receiverJson("r-a");
        const QJsonObject b = receiverJson("r-b");
        QTest::newRow("inside data, managed without receivers")
            << CannedReply::envelope(QJsonObject{{"managed", true}, {"receivers", QJsonArray{}}})
            << true << QStringList{} << QStringList{};
        QTest::newRow("two receivers and no flag: managed")
            << CannedReply::json(200, QJsonObject{{"receivers", QJsonArray{a, b}}}) << true
            << QStringList{"r-a", "r-b"} << QStringList{};
        QTest::newRow("an empty list and no flag: not managed")
            << CannedReply::json(200, QJsonObject{{"receivers", QJsonArray{}}}) << false
            << QStringList{} << QStringList{};
        QTest::newRow("neither a list nor a flag")
            << CannedReply::json(200, QJsonObject{}) << false << QStringList{} << QStringList{};
        QTest::newRow("receivers, yet not managed")
            << CannedReply::json(200, QJsonObject{{"managed", false}, {"receivers", QJsonArray{a}}})
            << false << QStringList{"r-a"} << QStringList{};
        // The text "yes" is not converted to a boolean. Only r-a is lost: r-b is still read, and
        // the list still makes the workstation managed although no flag was sent.
        QTest::newRow("an enabled flag written as a text is skipped, the other still read")
            << CannedReply::json(
                   200, QJsonObject{{"receivers",
                                     QJsonArray{merged(a, QJsonObject{{"enabled", "yes"}}), b}}})
            << true << QStringList{"r-b"}
            << QStringList{kDropped + ": RelayRecordException(enabled: RecordProblem.notBool)"};
        // Of the four elements 7, "r-x", null and r-a, only the last is an object. The others
        // leave no warning, unlike an object with a bad field.
        QTest::newRow("elements that are no objects are skipped without a word")
            << CannedReply::json(200,
                                 QJsonObject{{"receivers", QJsonArray{7, "r-x", QJsonValue(), a}}})
            << true << QStringList{"r-a"} << QStringList{};
    }
    void theConfigurationIsReadWhateverItsShape()
    {
        QFETCH(CannedReply, reply);
        QFETCH(bool, managed);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, warnings);
        RelayBed bed;
        bed.configOnce(reply);
        // Created after the bed, so that lines logged during sign-in stay out of the exact
        // comparison at the end.
        LogRecorder log;
        const RelayServerConfig config = resultOf(bed.api().fetchConfig("ws-1"));
        QCOMPARE(config.managed, managed);
        QCOMPARE(idsOf(config), ids);
        QCOMPARE(log.at(AppLogger::Level::warning), warnings);
    }

    // Fields the server leaves out get values chosen for server answers, which are not those of a
    // fresh ReceiverConfig.
    void aServerReceiverTakesTheServerFormsDefaults()
    {
        RelayBed bed;
        // The element names neither enabled, host nor port, and it carries two protocol fields
        // that disagree. Its four overrides cover a rule with defaults, a complete rule, a value
        // that is no object and an object without a code.
        const QJsonObject element =
            jsonObject("{\"id\": \"r-7\", \"protocol\": \"SIA_DC09\", \"protocolId\": \"surgard\","
                       " \"serial\": {\"portName\": \"/dev/ttyUSB1\", \"parity\": \"odd\"},"
                       " \"cidOverrides\": {\"alarm_fire\": {\"code\": 110},"
                       " \"E401\": {\"code\": 401, \"restore\": true, \"enabled\": false},"
                       " \"not a rule\": 5, \"no code\": {\"restore\": true}}}");
        bed.relay().setWorkstation("ws-1", {true, QJsonArray{element}, false});
        const RelayServerConfig config = resultOf(bed.api().fetchConfig("ws-1"));
        QCOMPARE(config.receivers.size(), 1);

        ReceiverConfig expected;
        expected.id = "r-7";
        // A fresh ReceiverConfig is enabled and has a loopback host and port 9000, as the form
        // test below shows. A server element that omits these fields must come out disabled and
        // without a host or port, so they are set explicitly here.
        expected.enabled = false;
        expected.host = QString();
        expected.port = 0;
        expected.serial.portName = "/dev/ttyUSB1";
        expected.serial.parity = SerialParity::odd;
        // The protocol field wins over protocolId: "SIA_DC09" is mapped to the client's
        // "sia-dc09", and "surgard" is ignored.
        expected.protocolId = "sia-dc09";
        QCOMPARE(config.receivers.first().receiver, expected);
        ReceiverCodeTable table;
        // Keys are stored in upper case, so alarm_fire becomes ALARM_FIRE. A rule with only a code
        // gets restore = false and enabled = true, while E401 keeps the values it was sent. The
        // number 5 and the object without a code produce no entry and do not cost the receiver its
        // place.
        table.overrides.insert("ALARM_FIRE", CidCodeRule{110, false, true});
        table.overrides.insert("E401", CidCodeRule{401, true, false});
        QCOMPARE(config.receivers.first().codeTable, table);
    }

    // Whatever the server sends, a receiver whose values could reach a folder name, a frame or
    // a timer unchecked is left out on its own, with a line that says why.
    void hostileReceiversAreLeftOutOneByOne_data()
    {
        // Each change is laid over a valid receiver, and the second column is a fragment that the
        // resulting log line must contain, not the whole line.
        QTest::addColumn<QJsonObject>("change");
        QTest::addColumn<QString>("why");
        QTest::newRow("an id that climbs out of its folder")
            << QJsonObject{{"id", "../../.config"}} << "не годится в имя папки";
        // A slash alone is enough for rejection, even without dots, since the id has to serve as a
        // single folder name.
        QTest::newRow("an id that is a path")
            << QJsonObject{{"id", "queue/r-1"}} << "не годится в имя папки";
        QTest::newRow("no id") << QJsonObject{{"id", QJsonValue()}} << "не годится в имя папки";
        // The test puts the real r-good first in the list, so the first holder of an id keeps it
        // and the later one is dropped.
        QTest::newRow("the same id twice") << QJsonObject{{"id", "r-good"}} << "повторяется";
        QTest::newRow("an escape sequence in the name")
            << QJsonObject{{"name", "Пульт\u001b[2J"}} << "в поле name управляющий символ U+001B";
        // U+202E is a formatting character and not a control byte, yet it is refused in the same
        // words as the escape character above.
        QTest::newRow("a right-to-left override in the host")
            << QJsonObject{{"host", "evil\u202egpj.exe"}}
            << "в поле host управляющий символ U+202E";
        QTest::newRow("a control byte in the line number")
            << QJsonObject{{"lineNumber", "1\u0014"}} << "в поле lineNumber управляющий символ";
        QTest::newRow("a letter no frame can carry")
            << QJsonObject{{"receiverNumber", "Ж1"}} << "не передаётся в кадре";
        QTest::newRow("an absurd account length")
            << QJsonObject{{"objectNumberLength", 100000}} << "не передаётся в кадре";
        QTest::newRow("a name of a thousand characters")
            << QJsonObject{{"name", QString(1000, u'x')}} << "поле name длиннее 255 символов";
        QTest::newRow("no acknowledgement wait at all")
            << QJsonObject{{"ackTimeoutSeconds", 0}} << "ackTimeoutSeconds = 0";
        QTest::newRow("a link test every minute zero")
            << QJsonObject{{"testIntervalMinutes", 0}} << "testIntervalMinutes = 0";
        // 1602 is a valid number of the right type, so this row and the next exercise the range
        // check on codes, once for the test event and once inside an override rule.
        QTest::newRow("a test code of four digits")
            << QJsonObject{{"testEventCode", 1602}} << "testEventCode = 1602";
        QTest::newRow("a rule of four digits")
            << QJsonObject{{"cidOverrides", QJsonObject{{"ALARM", QJsonObject{{"code", 1130}}}}}}
            << "cidOverrides.code = 1130";
        // The allowed interval runs from 15 to 300 seconds. The rows try zero, a negative number
        // and 600, so both ends of the range are covered. Each row switches the keepalive on,
        // since the base receiver says nothing about it.
        QTest::newRow("a keepalive every 0 s")
            << QJsonObject{{"keepaliveEnabled", true}, {"keepaliveIntervalSeconds", 0}}
            << "Интервал пинга канала — от 15 до 300 с, а задано 0";
        QTest::newRow("a negative keepalive interval")
            << QJsonObject{{"keepaliveEnabled", true}, {"keepaliveIntervalSeconds", -30}}
            << "Интервал пинга канала — от 15 до 300 с, а задано -30";
        QTest::newRow("a keepalive every 10 minutes")
            << QJsonObject{{"keepaliveEnabled", true}, {"keepaliveIntervalSeconds", 600}}
            << "Интервал пинга канала — от 15 до 300 с, а задано 600";
        // These three rows set the protocol because the limits they test belong to SIA DC-09.
        // Seven digits are one more than the six allowed, "1-2" is short enough but holds a
        // character that is not accepted, and 17 is one above the maximum account length of 16.
        QTest::newRow("a SIA DC-09 receiver number of seven digits")
            << QJsonObject{{"protocol", "SIA_DC09"}, {"receiverNumber", "1234567"}}
            << "Номер приёмника для SIA DC-09 — пусто или от 1 до 6";
        QTest::newRow("a SIA DC-09 line number with a dash")
            << QJsonObject{{"protocol", "SIA_DC09"}, {"lineNumber", "1-2"}}
            << "Номер линии для SIA DC-09 — пусто или от 1 до 6";
        QTest::newRow("a SIA DC-09 account of seventeen")
            << QJsonObject{{"protocol", "SIA_DC09"}, {"objectNumberLength", 17}}
            << "Для SIA DC-09 длина номера объекта — не больше 16, а задано 17";
        // From here on the type is wrong, not the value. The reader's own exception ends up in the
        // log line and names the field and the problem, so "9000" is not taken as the number 9000.
        QTest::newRow("a port written as a text")
            << QJsonObject{{"port", "9000"}}
            << "RelayRecordException(port: RecordProblem.notNumber)";
        QTest::newRow("a COM port written as a text")
            << QJsonObject{{"serial", "COM3"}}
            << "RelayRecordException(serial: RecordProblem.notObject)";
        QTest::newRow("a name that is an object")
            << QJsonObject{{"name", QJsonObject{{"ru", "Пульт"}}}}
            << "RelayRecordException(name: RecordProblem.notText)";
    }
    void hostileReceiversAreLeftOutOneByOne()
    {
        QFETCH(QJsonObject, change);
        QFETCH(QString, why);
        RelayBed bed;
        const QJsonObject good = receiverJson("r-good");
        const QJsonObject bad = merged(receiverJson("r-bad"), change);
        // The bad receiver stands between two good ones. r-last shows that reading goes on after
        // the rejection, and r-good shows that what was already read is kept.
        bed.relay().setWorkstation("ws-1", {true, QJsonArray{good, bad, receiverJson("r-last")}});
        LogRecorder log;
        const RelayServerConfig config = resultOf(bed.api().fetchConfig("ws-1"));
        QCOMPARE(idsOf(config), (QStringList{"r-good", "r-last"}));
        const QStringList lines = log.matching(kDropped);
        // Exactly one line for the dropped receiver. The count is checked before first() is
        // called, which requires a list that is not empty.
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(why), qPrintable(lines.first()));
    }

    void aHugeListIsCutWithOneLine()
    {
        RelayBed bed;
        QJsonArray receivers;
        // Fifty valid receivers more than the limit, numbered from r-0, so nothing but the limit
        // can be the reason for leaving one out.
        for (int i = 0; i < RelayServerConfig::maxReceivers + 50; ++i)
            receivers.append(receiverJson(QStringLiteral("r-%1").arg(i)));
        bed.relay().setWorkstation("ws-1", {true, receivers});
        LogRecorder log;
        const RelayServerConfig config = resultOf(bed.api().fetchConfig("ws-1"));
        QCOMPARE(config.receivers.size(), RelayServerConfig::maxReceivers);
        // The beginning of the list is kept: the last id read is the limit minus one. The fifty
        // left out share a single log line, so the log does not grow with the size of the list.
        QCOMPARE(config.receivers.last().receiver.id,
                 QStringLiteral("r-%1").arg(RelayServerConfig::maxReceivers - 1));
        QCOMPARE(log.matching(kDropped).size(), 1);
    }

    // A 403 gives forbidden and a 404 notRegistered; the other failures in these rows are
    // unavailable. Where the server supplies a usable text it is shown, otherwise the client's
    // own.
    void aRefusedConfigurationSaysWhy_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<RelayConfigFailure>("failure");
        // Empty: the client's own words, whatever they are.
        QTest::addColumn<QString>("message");
        QTest::newRow("403 without a text")
            << CannedReply::text(403, "") << RelayConfigFailure::forbidden
            << "No access to the integration settings";
        QTest::newRow("403 with the server's text, trimmed")
            << CannedReply::json(403, QJsonObject{{"message", "  Нет роли  "}})
            << RelayConfigFailure::forbidden << "Нет роли";
        // Null fields are passed over: message and error are null, so detail is used, and its
        // number 7 becomes the text "7".
        QTest::newRow("the first non-null of message, error and detail")
            << CannedReply::json(
                   403,
                   QJsonObject{{"message", QJsonValue()}, {"error", QJsonValue()}, {"detail", 7}})
            << RelayConfigFailure::forbidden << "7";
        // The body is plain text and not a JSON object with a message, so "not here" is not shown
        // to the user.
        QTest::newRow("404: not registered")
            << CannedReply::text(404, "not here") << RelayConfigFailure::notRegistered
            << "The workstation is not registered";
        QTest::newRow("another status")
            << CannedReply::text(418, "") << RelayConfigFailure::unavailable
            << "The server answered 418";
        // The HTTP status says success, but the envelope carries code 5. That code alone makes the
        // call fail, with the envelope's text as the message.
        QTest::newRow("a refusal code in a 200 answer")
            << CannedReply::envelope(QJsonValue::Undefined, 5, "Лицензия истекла")
            << RelayConfigFailure::unavailable << "Лицензия истекла";
        QTest::newRow("a server error")
            << CannedReply::text(503, "busy") << RelayConfigFailure::unavailable << QString();
    }
    void aRefusedConfigurationSaysWhy()
    {
        QFETCH(CannedReply, reply);
        QFETCH(RelayConfigFailure, failure);
        QFETCH(QString, message);
        RelayBed bed;
        bed.configOnce(reply);
        const auto refusal = refusalOf(bed.api().fetchConfig("ws-1"));
        // Stops the test before the optional is dereferenced; a call that succeeded would leave it
        // empty.
        QVERIFY(refusal);
        QCOMPARE(refusal->kind(), failure);
        if (!message.isEmpty())
            QCOMPARE(refusal->message(), message);
        else
            QVERIFY(!refusal->message().isEmpty());
    }

    // No server answers here, so there is no status or server text to show. The refusal is still a
    // RelayConfigException, which lets callers handle it like any other.
    void aClientFailureIsUnavailableAndShowsTheFallback()
    {
        ServiceDouble service;
        auto scope = service.startAgainst(ServiceDouble::refusedAddress());
        const auto refusal = refusalOf(scope->read(relayApiProvider).fetchConfig("ws-1"));
        QVERIFY(refusal);
        QCOMPARE(refusal->kind(), RelayConfigFailure::unavailable);
        // The unavailable refusal shows the caller's fallback, while a forbidden one shows the
        // third argument when it is given, ahead of both the fallback and its own message "x".
        QCOMPARE(relayErrorText(*refusal, "fallback"), u"fallback");
        QCOMPARE(relayErrorText(RelayConfigException(RelayConfigFailure::forbidden, "x"),
                                "fallback", QStringLiteral("forbidden")),
                 u"forbidden");
    }

    // An id is one path segment or one query value, whatever it holds: it can neither reach
    // another path nor add a parameter.
    void idsTravelWhole_data()
    {
        QTest::addColumn<QString>("id");
        // Each id breaks a different careless encoding. An unescaped & would ask for ws-1 and add
        // a second parameter, # would cut off the rest, + could be read as a blank, and the
        // literal %20 in the last row would turn into a blank unless its percent sign is escaped
        // too.
        QTest::newRow("a parameter of its own") << "ws-1&machineId=ws-2";
        QTest::newRow("blanks, plus and a fragment") << "a b+c#d";
        QTest::newRow("a path and a query") << "r/../../admin?x=1";
        QTest::newRow("letters beyond ASCII") << "Пульт-1%20";
    }
    void idsTravelWhole()
    {
        QFETCH(QString, id);
        RelayBed bed;
        QJsonObject receiver = receiverJson("r-1");
        // The state is stored under the raw id, so the double can only find it if the id survives
        // encoding and decoding unchanged. Otherwise the lists below would not match.
        bed.relay().setWorkstation(id, {true, QJsonArray{receiver}});
        QCOMPARE(idsOf(resultOf(bed.api().fetchConfig(id))), QStringList{"r-1"});
        bed.relay().setObjectMapping(
            id, QJsonArray{QJsonObject{{"hubId", "h"}, {"objectNumber", "1"}}});
        QCOMPARE(resultOf(bed.api().fetchObjectMapping(id)).size(), 1);

        // A receiver the server knows by that id is updated and deleted there, not elsewhere.
        receiver.insert("id", id);
        bed.relay().setWorkstation("ws-1", {true, QJsonArray{receiver}});
        // Here the id travels as part of the path instead of the query. With a server id the call
        // is an update, and it answers that same id.
        QCOMPARE(resultOf(bed.api().saveReceiver({}, "c-100", "rm-1", ReceiverConfig{}, id)), id);
        QVERIFY(bed.relay().savedReceivers().contains(id));
        QVERIFY(await(bed.api().deleteReceiver(id)));
        QCOMPARE(bed.relay().deletedReceivers(), QStringList{id});
        // Nothing went to the bare collection path, so no id was lost on the way and turned an
        // update into a creation.
        QVERIFY(bed.service.requestsTo(kReceiversPath).isEmpty());
    }

    // Escaping does not help with "..": URL handling treats a percent-encoded dot like a plain
    // one, and the segment could be resolved away so that the request hits the parent path. The
    // call is therefore refused before anything is sent.
    void aDotSegmentIdIsNeverSent()
    {
        RelayBed bed;
        const auto refusal = refusalOf(bed.api().deleteReceiver(".."));
        QVERIFY(refusal);
        QCOMPARE(refusal->kind(), RelayConfigFailure::unavailable);
        // Checks all received requests and not just one path, so a request that ended up somewhere
        // else would be noticed as well.
        QVERIFY(bed.service.server().received().isEmpty());
    }

    // The body is compared as text, because parsing it would lose the order of the keys.
    void theReceiverFormHasItsKeysInOrder()
    {
        RelayBed bed;
        ReceiverConfig receiver;
        // The local id does not appear in the body; the server assigns its own.
        receiver.id = "local-1";
        receiver.name = "  Пульт \"Север\"  ";
        receiver.transport = RelayTransportKind::serial;
        receiver.serial.portName = "/dev/ttyUSB0";
        receiver.serial.parity = SerialParity::even;
        receiver.protocolId = "sia-dc09";
        // Units differ between the form's fields: the wait stays in milliseconds as 1500, the test
        // interval of 30 minutes is sent as 1800 seconds, and event code 2 is padded to "E002".
        receiver.ackTimeout = std::chrono::milliseconds(1500);
        receiver.testInterval = std::chrono::minutes(30);
        receiver.testEventCode = 2;
        // The keepalive flag, the terminator and the table's fallback rule are set to show that
        // they stay local: the expected body has no key for them.
        receiver.keepaliveEnabled = true;
        receiver.surgardTerminator = SurgardTerminator::crlf;
        ReceiverCodeTable table;
        table.overrides.insert("ALARM_FIRE", CidCodeRule{110, false, true});
        table.fallback = CidCodeRule{999, false, true};
        // Without a server id the receiver is created by POST, and the answer is the id the double
        // assigned. The name arrives trimmed, with its inner quotes escaped.
        QCOMPARE(resultOf(bed.api().saveReceiver(table, "c-100", "rm-1", receiver, std::nullopt)),
                 u"srv-1");

        const QList<dev::ReceivedRequest> sent = bed.service.requestsTo(kReceiversPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, "POST");
        QCOMPARE(QString::fromUtf8(sent.first().body),
                 QStringLiteral(
                     "{\"companyId\":\"c-100\",\"relayMachineId\":\"rm-1\",\"name\":\"Пульт "
                     "\\\"Север\\\"\","
                     "\"protocol\":\"SIA_DC09\",\"enabled\":true,\"transport\":\"serial\",\"host\":"
                     "\"127.0.0.1\","
                     "\"port\":9000,\"backupHost\":\"\",\"backupPort\":0,\"serialPortName\":\"/dev/"
                     "ttyUSB0\","
                     "\"serialBaudRate\":9600,\"serialDataBits\":8,\"serialStopBits\":1,"
                     "\"serialParity\":\"even\",\"receiverNumber\":\"00\",\"lineNumber\":\"0\","
                     "\"objectNumberLength\":4,\"onlyMappedObjects\":false,\"waitForAck\":true,"
                     "\"ackTimeoutMs\":1500,\"heartbeatSeconds\":1800,\"heartbeatCode\":\"E002\","
                     "\"heartbeatAccount\":\"000\",\"cidOverrides\":{\"ALARM_FIRE\":{\"code\":110,"
                     "\"restore\":false,\"enabled\":true}}}"));

        // The interval is still 30 minutes, but a disabled test is sent as 0 seconds, so the
        // switch needs no key of its own.
        receiver.testEnabled = false;
        receiver.protocolId = "surgard";
        QVERIFY(await(bed.api().saveReceiver({}, "", "", receiver, QStringLiteral("srv-1"))));
        const QJsonObject update = bed.relay().savedReceivers().value("srv-1");
        QCOMPARE(update.value("heartbeatSeconds"), 0);
        QCOMPARE(update.value("protocol"), "CONTACT_ID_SURGARD");
        // An empty table is sent as an empty object. A missing key would give an undefined value
        // and fail this comparison.
        QCOMPARE(update.value("cidOverrides"), QJsonObject{});
    }

    // An update may fall back on the id it was called with, while a creation needs one from the
    // server. A refusal outweighs an id in the same answer.
    void aSaveSucceedsOnlyWithAnIdAndNoRefusal_data()
    {
        QTest::addColumn<QList<CannedReply>>("replies");
        QTest::addColumn<QString>("serverId");
        // The id the save answers, or the failure's kind and message.
        QTest::addColumn<QString>("savedId");
        QTest::addColumn<RelayConfigFailure>("failure");
        QTest::addColumn<QString>("message");
        // Only fills the column in the row that succeeds; the test returns before it compares the
        // failure there.
        const auto none = RelayConfigFailure::unavailable;
        QTest::newRow("an update answered without an id keeps its id")
            << QList<CannedReply>{CannedReply::envelope(QJsonObject{})} << "r-1"
            << "r-1" << none << QString();
        QTest::newRow("a new receiver answered without an id")
            << QList<CannedReply>{CannedReply::envelope(QJsonObject{})} << QString() << QString()
            << RelayConfigFailure::unavailable << "the server did not return a receiver identifier";
        // The server's "Forbidden" is replaced by the client's own sentence, which names the
        // missing right. Reading the configuration does the opposite and shows the server's text.
        QTest::newRow("403: no right to edit")
            << QList<CannedReply>{CannedReply::json(403, QJsonObject{{"message", "Forbidden"}})}
            << "r-1" << QString() << RelayConfigFailure::forbidden
            << "No right to edit receivers (CMS_RELAY_MANAGE)";
        // Two replies are needed: the first 401 makes the client renew the session and repeat the
        // request, and only the second one is final.
        QTest::newRow("401 after the session was renewed")
            << QList<CannedReply>{CannedReply::text(401, ""), CannedReply::text(401, "")} << "r-1"
            << QString() << RelayConfigFailure::forbidden
            << "Error during saving the receiver: 401";
        QTest::newRow("a refusal code in a 200 answer that names an id")
            << QList<CannedReply>{CannedReply::envelope(QJsonObject{{"id", "srv-9"}}, 7,
                                                        "Лимит приёмников")}
            << QString() << QString() << RelayConfigFailure::unavailable << "Лимит приёмников";
        // Only a numeric 0 counts as success. The text "0" is a refusal even though an id is
        // present, and as the answer has no message, the general one is used with the HTTP status
        // 200.
        QTest::newRow("a code of \"0\" written as a text")
            << QList<CannedReply>{CannedReply::json(
                   200, QJsonObject{{"code", "0"}, {"data", QJsonObject{{"id", "srv-9"}}}})}
            << QString() << QString() << RelayConfigFailure::unavailable
            << "Error during saving the receiver: 200";
        QTest::newRow("another status")
            << QList<CannedReply>{CannedReply::text(409, "")} << "r-1" << QString()
            << RelayConfigFailure::unavailable << "Error during saving the receiver: 409";
    }
    void aSaveSucceedsOnlyWithAnIdAndNoRefusal()
    {
        QFETCH(QList<CannedReply>, replies);
        QFETCH(QString, serverId);
        QFETCH(QString, savedId);
        QFETCH(RelayConfigFailure, failure);
        QFETCH(QString, message);
        RelayBed bed;
        // The canned reply has to match the request exactly: POST to the collection for a new
        // receiver, PUT to the receiver's own path for an update.
        const QString path = serverId.isEmpty() ? kReceiversPath : kReceiversPath + "/" + serverId;
        for (const CannedReply& reply : replies)
            bed.answerOnce(serverId.isEmpty() ? "POST" : "PUT", path, reply);
        QFuture<QString> saved =
            bed.api().saveReceiver({}, "c-100", "rm-1", ReceiverConfig{},
                                   serverId.isEmpty() ? std::nullopt : std::optional(serverId));
        const auto refusal = refusalOf(saved);
        if (!savedId.isEmpty()) {
            QVERIFY(!refusal);
            // Safe to call only after the check above, since result() throws the stored exception
            // if the save failed.
            QCOMPARE(saved.result(), savedId);
            return;
        }
        QVERIFY(refusal);
        QCOMPARE(refusal->kind(), failure);
        QCOMPARE(refusal->message(), message);
    }

    void aDeletionSucceedsOnlyAsTheEnvelopeSays_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("message");
        QTest::newRow("deleted") << CannedReply::envelope(QJsonValue::Null) << true << QString();
        // The receiver is gone either way, so a 404 counts as success and a deletion can be
        // repeated.
        QTest::newRow("already gone") << CannedReply::text(404, "") << true << QString();
        QTest::newRow("403") << CannedReply::text(403, "") << false
                             << "No right to edit receivers (CMS_RELAY_MANAGE)";
        // Differs from the first row only in the code and text of the envelope, and that is enough
        // to turn a 200 into a failure.
        QTest::newRow("a refusal code in a 200 answer")
            << CannedReply::envelope(QJsonValue::Null, 3, "Приёмник используется") << false
            << "Приёмник используется";
        QTest::newRow("another status")
            << CannedReply::text(409, "") << false << "Error during deleting the receiver: 409";
    }
    void aDeletionSucceedsOnlyAsTheEnvelopeSays()
    {
        QFETCH(CannedReply, reply);
        QFETCH(bool, done);
        QFETCH(QString, message);
        RelayBed bed;
        bed.answerOnce("DELETE", kReceiversPath + "/srv-4", reply);
        const auto refusal = refusalOf(bed.api().deleteReceiver("srv-4"));
        QCOMPARE(!refusal, done);
        if (refusal)
            QCOMPARE(refusal->message(), message);
    }

    void registrationIsReadAndCheckedByTheEnvelope()
    {
        RelayBed bed;
        QCoreApplication::setApplicationVersion("2.3.1+41");
        const RelayMachine machine =
            resultOf(bed.api().registerMachine("2.3.1+41", "desk-7", "ws-1"));
        QCOMPARE(machine, (RelayMachine{"ws-1", QStringLiteral("rm-1"), QStringLiteral("c-100")}));
        // All three arguments are texts and would compile in any order. This comparison shows
        // which key each one reached: version first, then host name, then machine id.
        QCOMPARE(bed.relay().registrations(),
                 (QList<QJsonObject>{
                     {{"machineId", "ws-1"}, {"hostname", "desk-7"}, {"appVersion", "2.3.1+41"}}}));
        QVERIFY(bed.relay().isRegistered("ws-1"));

        const QString path = QStringLiteral("cms-relay/machines/register");
        // The envelope holds a usable id along with code 9. The code is checked first, so no
        // machine is returned.
        bed.answerOnce("POST", path,
                       CannedReply::envelope(QJsonObject{{"id", "rm-2"}}, 9, "Лимит"));
        const auto refused = refusalOf(bed.api().registerMachine("2", "desk-7", "ws-2"));
        QVERIFY(refused);
        QCOMPARE(refused->kind(), RelayConfigFailure::unavailable);
        QCOMPARE(refused->message(), u"Лимит");

        bed.answerOnce("POST", path, CannedReply::envelope(QJsonObject{{"enabled", "yes"}}));
        QFuture<RelayMachine> odd = bed.api().registerMachine("2", "desk-7", "ws-3");
        QVERIFY(await(odd));
        // A field of the wrong type fails with RelayRecordException, not RelayConfigException, so
        // refusalOf() cannot be used and the future is awaited by hand.
        QVERIFY(failureOf<RelayRecordException>(odd));
    }

    void deliveriesGoUpWithTheirReceiverAndAreChecked()
    {
        RelayBed bed;
        DeliveryReport report;
        report.journalEntryId = "j-1";
        report.code = "E130";
        report.queuedAt = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
        report.protocol = "surgard";
        QVERIFY(await(bed.api().uploadDeliveries({report}, "ws-1", "r-1")));
        QCOMPARE(bed.relay().deliveries().size(), 1);
        const QJsonObject sent = bed.relay().deliveries().first();
        QCOMPARE(sent.value("machineId"), "ws-1");
        QCOMPARE(sent.value("receiverId"), "r-1");
        // The item must equal the report's own JSON, so the upload adds and drops nothing. The
        // machine and receiver ids are sent once beside the list instead of in each item.
        QCOMPARE(sent.value("items"),
                 QJsonArray{QJsonDocument::fromJson(report.toJson()).object()});

        // The queued reply takes the place of the double's normal answer, so the same upload that
        // has just succeeded is now refused with the envelope's text.
        bed.answerOnce("POST", "cms-relay/deliveries",
                       CannedReply::envelope(QJsonValue::Undefined, 11, "Квота"));
        const auto refused = refusalOf(bed.api().uploadDeliveries({report}, "ws-1", "r-1"));
        QVERIFY(refused);
        QCOMPARE(refused->message(), u"Квота");
    }

    void theMappingIsABareList()
    {
        RelayBed bed;
        // Four elements give two entries. "0042" keeps its leading zeros because it stays a text,
        // the empty number is dropped, the number 17 becomes "17" with partition 2.7 cut to 2, and
        // "h-4" is no object.
        bed.relay().setObjectMapping(
            "r-1",
            QJsonArray{QJsonObject{{"hubId", "h-1"}, {"objectNumber", "0042"}},
                       QJsonObject{{"hubId", "h-2"}, {"objectNumber", ""}},
                       QJsonObject{{"hubId", "h-3"}, {"objectNumber", 17}, {"partitionNum", 2.7}},
                       "h-4"});
        QCOMPARE(resultOf(bed.api().fetchObjectMapping("r-1")),
                 (QList<ObjectMappingEntry>{{"h-1", "0042", std::nullopt}, {"h-3", "17", 2}}));

        const QString path = QStringLiteral("cms-relay/objects/mapping");
        bed.answerOnce("GET", path, CannedReply::text(403, ""));
        auto refused = refusalOf(bed.api().fetchObjectMapping("r-1"));
        QCOMPARE(refused->kind(), RelayConfigFailure::forbidden);
        QCOMPARE(refused->message(), u"No access to the object catalogue");
        // The kind matches that of a 404 for the configuration, but the wording speaks of a
        // receiver, because the mapping is requested by receiver id here.
        bed.answerOnce("GET", path, CannedReply::text(404, ""));
        refused = refusalOf(bed.api().fetchObjectMapping("r-1"));
        QCOMPARE(refused->kind(), RelayConfigFailure::notRegistered);
        QCOMPARE(refused->message(), u"Receiver not found");
    }

    void aHeartbeatNamesEveryChannel()
    {
        RelayBed bed;
        ChannelStatus connected;
        connected.connected = true;
        connected.onBackup = true;
        connected.sent = 3;
        connected.queueSize = 1;
        connected.lastSentAt = QDateTime::fromSecsSinceEpoch(1'700'000'000);
        connected.lastError = "Нет ответа";
        // An entry is finished JSON text with a fixed key order. The time is set without a zone
        // and must come out in UTC with milliseconds, whatever zone the machine uses, and the test
        // time that was never set is written as null.
        const QByteArray entry = heartbeatReceiverJson("r-1", connected);
        QCOMPARE(entry,
                 QByteArray("{\"id\":\"r-1\",\"connected\":true,\"onBackup\":true,\"queueSize\":1,"
                            "\"sent\":3,\"lastSentAt\":\"2023-11-14T22:13:20.000Z\","
                            "\"lastTestAt\":null,\"lastError\":\"Нет ответа\"}"));
        // The entries are passed as ready bytes. Parsing the request again shows that they were
        // inserted as objects and not as quoted strings.
        QVERIFY(await(bed.api().sendHeartbeat(
            "ws-1", {entry, heartbeatReceiverJson("r-2", ChannelStatus::idle())}, "2.3.1")));
        QCOMPARE(bed.relay().heartbeats().size(), 1);
        const QJsonObject sent = bed.relay().heartbeats().first();
        QCOMPARE(sent.value("machineId"), "ws-1");
        QCOMPARE(sent.value("version"), "2.3.1");
        const QJsonArray receivers = sent.value("receivers").toArray();
        // An idle channel is reported too, with zeros and nulls in place of missing keys, and the
        // entries keep the order they were passed in.
        QCOMPARE(receivers.size(), 2);
        QCOMPARE(receivers.at(1).toObject(),
                 jsonObject("{\"id\":\"r-2\",\"connected\":false,\"onBackup\":false,"
                            "\"queueSize\":0,\"sent\":0,\"lastSentAt\":null,\"lastTestAt\":null,"
                            "\"lastError\":null}"));
    }
};

ZT_TEST_MAIN(RelayApiTest)
#include "RelayApiTest.moc"
