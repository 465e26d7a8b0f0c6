/*
 * Checks the plain logic behind a device's SMS recipients, without any network: turning an event
 * mask into a list of events and back, reading the recipient list from JSON, wording the summary
 * and the failures, copying the state and filtering a typed phone. JSON goes through body() into
 * the reader, which either returns a sorted list or throws for the whole reply. The current texts
 * are shared by the process, so they are set before and after each test function run.
 */
#include "areas/devices/settings/SmsRecipient.h"
#include "areas/devices/settings/PhoneCharacters.h"
#include "areas/devices/settings/SmsRecipientsState.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

using namespace zt;

Q_DECLARE_METATYPE(QList<zt::SmsRecipient>)

namespace sms_recipient_test {

// Parses a literal into the value the list reader takes. QJsonDocument accepts a list or an object
// at the top, so the row with a bare "none" reaches the reader as a JSON null.
QJsonValue body(const char* json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (document.isArray())
        return document.array();
    if (document.isObject())
        return document.object();
    return QJsonValue();
}

SmsRecipient recipient(int idx, std::optional<QString> name, QString phone, bool enabled,
                       int events)
{
    return {idx, std::move(name), std::move(phone), enabled, events};
}

} // namespace sms_recipient_test

using namespace sms_recipient_test;

class SmsRecipientTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest runs init and cleanup around each data row, so a row that switches to Kazakh cannot
    // change the wording the next one expects.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // Eight events fill bits 0 to 7. Higher bits are ignored: 256 yields no event, and 511, which
    // is 256 + 255, yields the same full list as 255.
    void masksAndEventsAgree()
    {
        QCOMPARE(smsEventsOfMask(0), QList<SmsEvent>{});
        QCOMPARE(smsEventsOfMask(255), enumValues<SmsEvent>());
        QCOMPARE(smsEventsOfMask(256), QList<SmsEvent>{});
        QCOMPARE(smsEventsOfMask(511), enumValues<SmsEvent>());
        QCOMPARE(smsEventsOfMask(3), (QList<SmsEvent>{SmsEvent::intrusion, SmsEvent::fire}));
        // Going through all 256 masks proves that no event shares or loses a bit on the way there
        // and back.
        for (int mask = 0; mask <= 255; ++mask)
            QCOMPARE(smsEventMask(smsEventsOfMask(mask)), mask);
    }

    void listsAreReadStrictly_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QList<SmsRecipient>>("recipients");
        // The reply lists slot 5 before slot 0 and the result is expected the other way round, so
        // the order comes from idx. Slot 5 has no name, which stays nullopt and does not become an
        // empty text.
        QTest::newRow("under data, sorted")
            << QByteArray(R"({"data": [{"idx": 5, "phone": "+77015550101", "enabled": true,
                             "events": 3}, {"idx": 0, "name": "Duty", "phone": "+7701",
                             "enabled": false, "events": 255}]})")
            << QList<SmsRecipient>{recipient(0, "Duty", "+7701", false, 255),
                                   recipient(5, std::nullopt, "+77015550101", true, 3)};
        // Elements that are not objects, here 7 and "x", are skipped without failing the list.
        // Missing fields take their defaults, and fractions are cut: idx 2.9 becomes 2 and events
        // 4.5 becomes 4.
        QTest::newRow("bare list, defaults")
            << QByteArray(R"([{"name": null}, 7, "x", {"idx": 2.9, "events": 4.5}])")
            << QList<SmsRecipient>{recipient(0, std::nullopt, "", false, 0),
                                   recipient(2, std::nullopt, "", false, 4)};
        // An object under "data" gives an empty list, not an exception; strictness applies to the
        // fields inside the elements.
        QTest::newRow("data not a list")
            << QByteArray(R"({"data": {"idx": 1}})") << QList<SmsRecipient>{};
        QTest::newRow("a text") << QByteArray(R"("none")") << QList<SmsRecipient>{};
        // Reading neither drops nor clamps a slot number, so -1 and 9 survive and are merely
        // sorted.
        QTest::newRow("out of range slots are kept as read")
            << QByteArray(R"([{"idx": 9}, {"idx": -1}])")
            << QList<SmsRecipient>{recipient(-1, std::nullopt, "", false, 0),
                                   recipient(9, std::nullopt, "", false, 0)};
    }
    void listsAreReadStrictly()
    {
        QFETCH(QByteArray, json);
        QFETCH(QList<SmsRecipient>, recipients);
        QCOMPARE(readSmsRecipientList(body(json)), recipients);
    }

    // A field that is present with the wrong type rejects the whole reply. In the first row the
    // sound element with idx 1 is not returned either, so a caller never gets a shortened list
    // that looks complete.
    void oneMistypedElementFailsTheList_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("idx as text") << QByteArray(R"([{"idx": 1}, {"idx": "2"}])");
        QTest::newRow("phone as number") << QByteArray(R"([{"idx": 1, "phone": 7701}])");
        QTest::newRow("enabled as text") << QByteArray(R"([{"idx": 1, "enabled": "true"}])");
        QTest::newRow("events as text") << QByteArray(R"({"data": [{"events": "255"}]})");
        QTest::newRow("name as list") << QByteArray(R"([{"name": ["a"]}])");
    }
    void oneMistypedElementFailsTheList()
    {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(SmsRecipientListUnreadable, readSmsRecipientList(body(json)));
    }

    void eventsSummary_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QString>("summary");
        QTest::newRow("none") << int(AppLocale::en) << 0 << "Events: none";
        QTest::newRow("all") << int(AppLocale::en) << 255 << "Events: all";
        QTest::newRow("alarms") << int(AppLocale::en) << 3 << "Events: Alarm, Fire";
        // 256 is not zero, so it is not "none", but it has no known event to name, which leaves
        // just the heading with its trailing blank.
        QTest::newRow("only high bits") << int(AppLocale::en) << 256 << "Events: ";
        // 192 is 64 + 128, the two highest events; the 24 in the next row is 8 + 16.
        QTest::newRow("ru power, tamper") << int(AppLocale::ru) << 192 << "События: 220В, Вскрытие";
        QTest::newRow("kk arm, disarm")
            << int(AppLocale::kk) << 24 << "Оқиғалар: Күзетке, Күзеттен";
        QTest::newRow("kk all") << int(AppLocale::kk) << 255 << "Оқиғалар: барлығы";
    }
    void eventsSummary()
    {
        QFETCH(int, locale);
        QFETCH(int, mask);
        QFETCH(QString, summary);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        QCOMPARE(smsEventsSummary(mask), summary);
    }

    // Five statuses have a text of their own. The others, including 0, hand back the fallback the
    // caller passed in.
    void failureTexts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("400") << 400 << "Check the recipient's name, phone and events";
        QTest::newRow("401") << 401 << "Device authorization error";
        QTest::newRow("403") << 403 << "No access to the device";
        QTest::newRow("408") << 408 << "The device is unavailable — try again later";
        QTest::newRow("409") << 409 << "The device is armed — disarm it to make changes";
        QTest::newRow("422") << 422 << "fallback";
        QTest::newRow("500") << 500 << "fallback";
        QTest::newRow("0") << 0 << "fallback";
    }
    void failureTexts()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        QCOMPARE(describeSmsRecipientFailure(status, "fallback"), text);
    }

    void copyWithKeepsWhatIsNotGiven()
    {
        SmsRecipientsState state;
        state.deviceId = "n-1";
        state.loadError = "old";
        state.message = "shown";
        // A clear flag beats a value given in the same call, so loadError ends as nullopt although
        // "new" is passed. Fields left out, such as message and deviceId, are carried over.
        const SmsRecipientsState next =
            state.copyWith({.loading = false, .loadError = "new", .clearLoadError = true});
        QCOMPARE(next.deviceId, QString("n-1"));
        QVERIFY(!next.loading);
        QCOMPARE(next.loadError, std::nullopt);
        QCOMPARE(next.message, std::optional<QString>("shown"));
        QCOMPARE(next.copyWith({.message = "x", .clearMessage = true}).message, std::nullopt);
    }

    void phoneKeepsDigitsAndPlus_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("formatted") << "+7 (701) 123-45-67"
                                   << "+77011234567";
        QTest::newRow("letters") << "abc"
                                 << "";
        // The limit counts kept characters, not typed ones. Of the 40 typed, two blanks go, and
        // the first 19 of the remaining 38 are "+7701" and 14 nines; cutting before filtering
        // would leave just 17.
        QTest::newRow("forty") << QString("+7 701 ") + QString(33, u'9')
                               << "+7701" + QString(14, u'9');
        // Unicode calls these characters digits too, so a general digit test would let them
        // through; just the ASCII 3 is kept.
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("٠١٢3") << "3";
        QTest::newRow("nineteen exactly") << QString(19, u'1') << QString(19, u'1');
    }
    void phoneKeepsDigitsAndPlus()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(phoneCharacters(typed, kSmsPhoneMaxChars), kept);
    }
};

ZT_TEST_MAIN(SmsRecipientTest)
#include "SmsRecipientTest.moc"
