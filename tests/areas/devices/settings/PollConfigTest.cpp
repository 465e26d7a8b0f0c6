/*
 * Checks how the poll configuration is read from the service's JSON and how the outcome of a save
 * is worded in three languages. A row's JSON is read and compared as one text form, so all the
 * printed fields are checked together, and a failed reading becomes a text too, so good and bad
 * input share one table. The wording functions use whichever texts are current, so those tests set
 * the language themselves and a cleanup puts Russian back after each row.
 */
#include "areas/devices/settings/PollConfig.h"
#include "api/envelope/JsonShapeFailure.h"
#include "l10n/AppTexts.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

namespace poll_config_test {

// Turns a shape failure into "fails: " and the key at fault, so a row can state which field was
// refused. Other exceptions are not caught here and would fail the test.
QString pollReadOrFailure(const QJsonObject& map)
{
    try {
        return PollConfig::fromJson(map).toString();
    } catch (const JsonShapeFailure& failure) {
        return QStringLiteral("fails: ") + failure.key();
    }
}

// The fields have to be given in the order and spelling of PollConfig's toString, since the
// comparison is made on plain text.
QString pollForm(const char* fields)
{
    return QStringLiteral("PollConfig(%1)").arg(QString::fromUtf8(fields));
}

} // namespace poll_config_test

using namespace poll_config_test;

// The poll configuration as the service answers it, and the texts of a save.
class PollConfigTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each test and each data row, also when a check failed, so a language
    // set by one row does not reach the next.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // Two degrees of strictness meet here. A number or a flag of the wrong kind fails the reading
    // and names its key, while a state or time that cannot be read becomes null. A missing key or
    // a null takes the default in either case.
    void readsStrictlyWithItsDefaults_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("read");
        // Shared by the rows where nothing usable is read, including those whose state or last
        // poll is not understood.
        const char* const defaults = "intervalSeconds: 60, enabled: false, "
                                     "managedByEngineer: false, editable: false, "
                                     "appliedIntervalSeconds: null, applyState: null, "
                                     "lastPollAt: null";
        QTest::newRow("empty: 60 s and polling off") << QByteArray("{}") << pollForm(defaults);
        QTest::newRow("nulls") << QByteArray(R"({"intervalSeconds":null,"enabled":null})")
                               << pollForm(defaults);
        // A key that is not known, here appliedAt, is ignored. The time is printed with
        // milliseconds and an offset, so 09:07:00Z becomes 09:07:00.000+00:00.
        QTest::newRow("everything")
            << QByteArray(R"({"intervalSeconds":120,"enabled":true,"managedByEngineer":true,
                              "editable":true,"appliedIntervalSeconds":60,"applyState":"APPLIED",
                              "lastPollAt":"2025-03-05T09:07:00Z","appliedAt":"ignored"})")
            << pollForm(
                   "intervalSeconds: 120, enabled: true, managedByEngineer: true, "
                   "editable: true, appliedIntervalSeconds: 60, "
                   "applyState: PollApplyState.applied, lastPollAt: 2025-03-05T09:07:00.000+00:00");
        // The reading does not limit the interval: 5 stays 5, and in the next row 5000 stays 5000.
        QTest::newRow("5 s as it came")
            << QByteArray(R"({"intervalSeconds":5})")
            << pollForm("intervalSeconds: 5, enabled: false, managedByEngineer: false, "
                        "editable: false, appliedIntervalSeconds: null, applyState: null, "
                        "lastPollAt: null");
        QTest::newRow("5000 s as it came")
            << QByteArray(R"({"intervalSeconds":5000})")
            << pollForm("intervalSeconds: 5000, enabled: false, managedByEngineer: false, "
                        "editable: false, appliedIntervalSeconds: null, applyState: null, "
                        "lastPollAt: null");
        // Fractions are cut and not rounded: 119.9 gives 119, where rounding would give 120.
        QTest::newRow("a fraction cut")
            << QByteArray(R"({"intervalSeconds":60.7,"appliedIntervalSeconds":119.9})")
            << pollForm("intervalSeconds: 60, enabled: false, managedByEngineer: false, "
                        "editable: false, appliedIntervalSeconds: 119, applyState: null, "
                        "lastPollAt: null");
        // The state is matched without regard to case, as the mixed "FaIlEd" below shows too.
        QTest::newRow("pending in lower case")
            << QByteArray(R"({"applyState":"pending"})")
            << pollForm("intervalSeconds: 60, enabled: false, managedByEngineer: false, "
                        "editable: false, appliedIntervalSeconds: null, "
                        "applyState: PollApplyState.pending, lastPollAt: null");
        QTest::newRow("failed in mixed case")
            << QByteArray(R"({"applyState":"FaIlEd"})")
            << pollForm("intervalSeconds: 60, enabled: false, managedByEngineer: false, "
                        "editable: false, appliedIntervalSeconds: null, "
                        "applyState: PollApplyState.failed, lastPollAt: null");
        // A state this reader does not know must not make the whole configuration unreadable, so
        // it counts as no state.
        QTest::newRow("an unknown state")
            << QByteArray(R"({"applyState":"QUEUED"})") << pollForm(defaults);
        QTest::newRow("a state as a number")
            << QByteArray(R"({"applyState":1})") << pollForm(defaults);
        QTest::newRow("a malformed last poll")
            << QByteArray(R"({"lastPollAt":"soon"})") << pollForm(defaults);
        QTest::newRow("an empty last poll")
            << QByteArray(R"({"lastPollAt":""})") << pollForm(defaults);
        // A number is not taken as a time, even one that could be read as seconds; the field stays
        // null.
        QTest::newRow("a last poll as a number")
            << QByteArray(R"({"lastPollAt":1700000000})") << pollForm(defaults);
        // A number written as a text is not converted, although 60 could be read from it.
        QTest::newRow("interval as a text")
            << QByteArray(R"({"intervalSeconds":"60"})") << "fails: intervalSeconds";
        QTest::newRow("flag as a text")
            << QByteArray(R"({"editable":"true"})") << "fails: editable";
        // Only a real JSON flag is accepted; 1 does not count as true.
        QTest::newRow("flag as a number") << QByteArray(R"({"enabled":1})") << "fails: enabled";
        QTest::newRow("applied as an object")
            << QByteArray(R"({"appliedIntervalSeconds":{}})") << "fails: appliedIntervalSeconds";
    }

    void readsStrictlyWithItsDefaults()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, read);
        QCOMPARE(pollReadOrFailure(jsonObject(json)), read);
    }

    // Each list of texts is in the order Russian, Kazakh, English, which must match the order of
    // the loop in the test.
    void aSaveIsWordedByItsApplyState_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("failed") << QByteArray(R"({"applyState":"FAILED"})")
                                << QStringList{"Прибор отклонил настройку — обратитесь к инженеру",
                                               "Аспап параметрді қабылдамады — инженерге "
                                               "хабарласыңыз",
                                               "The device rejected the setting — contact an "
                                               "engineer"};
        QTest::newRow("pending") << QByteArray(R"({"applyState":"PENDING"})")
                                 << QStringList{"Сохранено, применяется на приборе",
                                                "Сақталды, аспапта қолданылуда",
                                                "Saved, applying on the device"};
        QTest::newRow("applied") << QByteArray(R"({"applyState":"APPLIED"})")
                                 << QStringList{"Настройка опроса сохранена",
                                                "Сұрау параметрі сақталды",
                                                "Polling setting saved"};
        // Without a state the wording is the same as for an applied one, so a plain success needs
        // no state from the service.
        QTest::newRow("none") << QByteArray("{}")
                              << QStringList{"Настройка опроса сохранена",
                                             "Сұрау параметрі сақталды", "Polling setting saved"};
    }

    void aSaveIsWordedByItsApplyState()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, texts);
        QStringList shown;
        // The wording is asked for again after each switch, because it is taken from the texts
        // current at the time of the call.
        for (const AppTexts* root : {&AppTextsRu, &AppTextsKk, &AppTextsEn}) {
            setCurrentTexts(*root);
            shown.append(pollSaveResultText(PollConfig::fromJson(jsonObject(json))));
        }
        QCOMPARE(shown, texts);
    }

    // Only 403 has a text of its own. The other statuses share the general one, and so does 0,
    // which stands for no answer at all.
    void aFailedSaveIsWordedByItsStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("403") << 403 << "Not enough permissions to change the setting";
        QTest::newRow("401") << 401 << "Failed to save the polling setting";
        QTest::newRow("500") << 500 << "Failed to save the polling setting";
        QTest::newRow("no answer") << 0 << "Failed to save the polling setting";
    }

    void aFailedSaveIsWordedByItsStatus()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        // Set in the test body and not once at the start, since the cleanup goes back to Russian
        // after each row.
        setCurrentTexts(AppTextsEn);
        QCOMPARE(pollSaveErrorText(status), text);
    }
};

ZT_TEST_MAIN(PollConfigTest)

#include "PollConfigTest.moc"
