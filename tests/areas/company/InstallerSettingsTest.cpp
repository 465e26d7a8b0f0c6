/*
 * Checks the company's installer settings from the parsing of an answer up to the notifier's
 * state. Some tests feed hand-made responses to the reading functions; the others sign in against
 * a service double and follow the state through load, sign-out and save. Loading runs
 * asynchronously, so those tests wait for a visible change before they compare. A save shows its
 * new value at once and then either settles on it or returns to the state before.
 */
#include "areas/company/installers/InstallerSettings.h"
#include "api/session/AuthNotifier.h"
#include "areas/company/installers/InstallerSettingsNotifier.h"
#include "areas/company/texts/InstallerSettingsTexts.h"
#include "devserver/DemoInstallerSettings.h"
#include "l10n/texts/MessageTexts.h"
#include "support/Await.h"
#include "support/LogRecorder.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace installersettings {

const QString kSteppeOwner = QStringLiteral("steppe-owner@zorvel.test");

// The owner of the second demo company alone, whose installers reach every object.
void addSteppeOwner(ServiceDouble& service)
{
    // The login and password have to be known to the double before a session can sign in as this
    // owner. The single company id makes c-200 the company whose settings are loaded.
    dev::DemoService::Account steppe;
    steppe.login = kSteppeOwner;
    steppe.password = QStringLiteral("steppe");
    steppe.role = QStringLiteral("OWNER");
    steppe.companyIds = {QStringLiteral("c-200")};
    service.service().addAccount(steppe);
}

struct Settings : SignedIn
{
    // The refusal is captured by value, so the callback does not depend on the constructor's
    // parameter. It is handed over during preparation because the settings may be asked for as
    // soon as the session exists; nullopt means no refusal.
    explicit Settings(const QString& login = kOperator,
                      std::optional<CannedReply> refusal = std::nullopt)
        : SignedIn({.login = login, .prepare = [refusal](ServiceDouble& service) {
                        addSteppeOwner(service);
                        service.service().area<dev::DemoInstallerSettings>().setRefusal(refusal);
                    }})
    {
    }

    // Returns a reference to the live state, so a test that needs an earlier state must copy it.
    const InstallerSettingsState& state()
    {
        return scope->notifier(installerSettingsProvider).state();
    }
};

} // namespace installersettings

using namespace installersettings;

class InstallerSettingsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every object counts as reachable until the company's setting has loaded; then the
    // company's own value stands.
    void theCompanysSettingStandsOnceLoaded_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("all");
        QTest::newRow("Zorvel Security narrows the reach") << kOperator << false;
        QTest::newRow("Steppe Guard lets them reach all") << kSteppeOwner << true;
    }
    void theCompanysSettingStandsOnceLoaded()
    {
        QFETCH(QString, login);
        QFETCH(bool, all);
        Settings session(login);
        // Checked before anything lets the event loop run, so this is the value from before the
        // answer.
        QVERIFY(session.state().allObjectsAccess);
        // In the Steppe Guard row the flag is true before and after the load, so the request is
        // what shows that the company was asked.
        QTRY_COMPARE(session.service.requestsTo("company/installer-settings").size(), 1);
        QTRY_COMPARE(session.state().allObjectsAccess, all);
        QCOMPARE(session.state().error, std::nullopt);
    }

    // A refused load keeps the flag and says why; nothing is narrowed on a refusal.
    void aRefusedLoadKeepsTheFlag_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");
        QTest::newRow("403") << 403 << 403;
        // The HTTP status reports success; the code 5 in the envelope makes it a refusal.
        QTest::newRow("a refusal inside a 200") << 200 << 5;
        QTest::newRow("the server failing") << 503 << 503;
    }
    void aRefusedLoadKeepsTheFlag()
    {
        QFETCH(int, status);
        QFETCH(int, code);
        LogRecorder log;
        Settings session(kOperator,
                         CannedReply::envelope(QJsonValue::Undefined, code, "Refused", status));
        session.scope->notifier(installerSettingsProvider);
        // The flag is true from the start and would prove nothing by itself; the error marks the
        // moment the refusal has been handled.
        QTRY_VERIFY(session.state().error.has_value());
        QVERIFY(session.state().allObjectsAccess);
    }

    // Signed out, every object counts as reachable again, and nothing is asked.
    void signedOutItReadsTrueAndAsksNothing()
    {
        Settings session;
        // Waits until the reach is narrowed to false, so that the return to true after signing out
        // is a real change.
        QTRY_VERIFY(!session.state().allObjectsAccess);
        QVERIFY(await(session.scope->notifier(authProvider).forceSignOut()));
        // Compares with a default state, so nothing of the old company may remain, error and
        // progress flags included.
        QCOMPARE(session.state(), InstallerSettingsState{});
        // Gives a stray request time to arrive; the count of 1 below is the load from before the
        // sign-out.
        QTest::qWait(50);
        QCOMPARE(session.service.requestsTo("company/installer-settings").size(), 1);
    }

    // Only the JSON true sets a flag.
    void theFlagsAreSetOnlyByTrue_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("read");
        QTest::newRow("true") << QJsonValue(true) << true;
        QTest::newRow("false") << QJsonValue(false) << false;
        QTest::newRow("a text") << QJsonValue("true") << false;
        QTest::newRow("a one") << QJsonValue(1) << false;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << false;
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << false;
    }
    void theFlagsAreSetOnlyByTrue()
    {
        QFETCH(QJsonValue, value);
        QFETCH(bool, read);
        QJsonObject data;
        // The undefined value stands for a missing key, so in that row the object stays empty.
        if (!value.isUndefined()) {
            data.insert("allObjectsAccess", value);
            data.insert("searchByDeviceId", value);
        }
        // The extra parentheses keep the macro from splitting the braced value at its comma.
        QCOMPARE(readInstallerSettings(data),
                 (InstallerSettings{.allObjectsAccess = read, .searchByDeviceId = read}));
    }

    // Every refusal logs one line naming the status, the code and the message, and throws with
    // a text that reaches the log only.
    void refusedAnswersLogOneLineAndThrow_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("403") << 403 << QByteArray(R"({"code":403,"message":"Denied"})")
                             << "✗ 403 company/installer-settings code=403 :: Denied"
                             << InstallerSettingsTexts::forbidden();
        // The data object is there and still does not help: the code is judged first.
        QTest::newRow("a code inside a 200")
            << 200 << QByteArray(R"({"code":5,"message":"Busy","data":{}})")
            << "✗ 200 company/installer-settings code=5 :: Busy"
            << InstallerSettingsTexts::refusedWithStatus().arg(200);
        QTest::newRow("a 404 without a body")
            << 404 << QByteArray() << "✗ 404 company/installer-settings code=null :: null"
            << InstallerSettingsTexts::refusedWithStatus().arg(404);
        // A code that is present but null refuses the answer, although the status is 200 and there
        // is data.
        QTest::newRow("a null code is no 0")
            << 200 << QByteArray(R"({"code":null,"data":{}})")
            << "✗ 200 company/installer-settings code=null :: null"
            << InstallerSettingsTexts::refusedWithStatus().arg(200);
    }
    void refusedAnswersLogOneLineAndThrow()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, line);
        QFETCH(QString, message);
        LogRecorder log;
        HttpResponse response;
        response.status = status;
        response.body = body;
        try {
            unwrapInstallerSettingsResponse(response);
            // Reached when nothing was thrown, which would otherwise let the test pass unnoticed.
            QFAIL("a refusal passed");
        } catch (const InstallerSettingsException& failure) {
            QCOMPARE(failure.message(), message);
        }
        // The whole list is compared, so a second line about the same path fails the test as much
        // as a missing one.
        QCOMPARE(log.matching("company/installer-settings"), QStringList{line});
    }

    void anAnswerWithoutDataIsEmpty_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no data") << QByteArray(R"({"code":0})");
        // There is no code key at all here, and that does not count as a refusal, unlike a null
        // code. The answer gets as far as the data check, where a list is no object.
        QTest::newRow("data a list") << QByteArray(R"({"data":[]})");
        QTest::newRow("no JSON") << QByteArray("<html>");
    }
    void anAnswerWithoutDataIsEmpty()
    {
        QFETCH(QByteArray, body);
        HttpResponse response;
        response.status = 200;
        response.body = body;
        try {
            unwrapInstallerSettingsResponse(response);
            QFAIL("an empty answer passed");
        } catch (const InstallerSettingsException& failure) {
            // The text differs from the refusal texts, which shows that the answer was turned down
            // for its missing data and not for its status or code.
            QCOMPARE(failure.message(), InstallerSettingsTexts::emptyAnswer());
        }
    }

    // A switch writes its own key alone, shows at once and keeps what the service answered.
    void aSaveSendsOnlyItsKey_data()
    {
        QTest::addColumn<bool>("first");
        QTest::addColumn<QString>("key");
        QTest::newRow("reach") << true << "allObjectsAccess";
        QTest::newRow("search") << false << "searchByDeviceId";
    }
    void aSaveSendsOnlyItsKey()
    {
        QFETCH(bool, first);
        QFETCH(QString, key);
        Settings session;
        // The save has to start from a settled state; a load still under way could change the
        // flags after the copy is taken.
        QTRY_VERIFY(!session.state().loading);
        const InstallerSettingsState before = session.state();
        auto& notifier = session.scope->notifier(installerSettingsProvider);
        // The argument left as nullopt is the switch not touched, and its key must be missing from
        // the request. With a loaded reach of false, the first row calls save(true, nullopt).
        QFuture<std::optional<QString>> saved =
            first ? notifier.save(!before.allObjectsAccess, std::nullopt)
                  : notifier.save(std::nullopt, !before.searchByDeviceId);
        // Looked at before waiting: saving and the new value have to be visible while the request
        // is still under way.
        QVERIFY(session.state().saving);
        QCOMPARE(first ? session.state().allObjectsAccess : session.state().searchByDeviceId,
                 first ? !before.allObjectsAccess : !before.searchByDeviceId);
        QVERIFY(await(saved));
        // An empty optional means success; a text would be the message to show.
        QCOMPARE(saved.result(), std::nullopt);
        QList<dev::ReceivedRequest> puts = session.service.requestsTo("company/installer-settings");
        // The load goes to the same path, so its request is taken out before the writes are
        // counted.
        puts.removeIf([](const dev::ReceivedRequest& r) { return r.method != "PUT"; });
        QCOMPARE(puts.size(), 1);
        const QJsonObject body = puts.first().json().toObject();
        // Compares the full key list, so sending the other switch along, even unchanged, fails.
        QCOMPARE(body.keys(), QStringList{key});
        // Only the one flag may differ from the state before, which also requires saving to be
        // cleared and the other switch to be untouched.
        InstallerSettingsState expected = before;
        (first ? expected.allObjectsAccess : expected.searchByDeviceId) =
            !(first ? before.allObjectsAccess : before.searchByDeviceId);
        QCOMPARE(session.state(), expected);
    }

    // A refused write puts the switch back and answers the text of the toast.
    void aRefusedSaveRollsBack_data()
    {
        QTest::addColumn<CannedReply>("refusal");
        QTest::addColumn<QString>("toast");
        const QString notSaved = InstallerSettingsTexts::saveFailed();
        QTest::newRow("403") << CannedReply::envelope(QJsonValue::Undefined, 403, "Denied", 403)
                             << notSaved;
        // The data repeats the value being saved: the operator's reach is false, so true is
        // requested and true comes back. The code 5 still has to undo the switch.
        QTest::newRow("a code inside a 200")
            << CannedReply::envelope(QJsonObject{{"allObjectsAccess", true}}, 5, "Busy")
            << notSaved;
        QTest::newRow("a 200 without data")
            << CannedReply::json(200, QJsonObject{{"code", 0}}) << notSaved;
        // A server error brings the general text for failing servers instead of the one for
        // unsaved settings.
        QTest::newRow("503") << CannedReply::json(503, QJsonObject{})
                             << MessageTexts::requestServerError();
    }
    void aRefusedSaveRollsBack()
    {
        QFETCH(CannedReply, refusal);
        QFETCH(QString, toast);
        Settings session;
        QTRY_VERIFY(!session.state().loading);
        const InstallerSettingsState before = session.state();
        // Set after the load has finished and for writes alone, so the state to return to comes
        // from an ordinary load.
        session.service.service().area<dev::DemoInstallerSettings>().setWriteRefusal(refusal);
        QFuture<std::optional<QString>> saved = session.scope->notifier(installerSettingsProvider)
                                                    .save(!before.allObjectsAccess, std::nullopt);
        QVERIFY(await(saved));
        QCOMPARE(saved.result(), std::optional<QString>(toast));
        // The full state is compared: the flag is back, saving has ended and the refusal reaches
        // the caller through the result, with no error left in the state.
        QCOMPARE(session.state(), before);
    }
};

ZT_TEST_MAIN(InstallerSettingsTest)
#include "InstallerSettingsTest.moc"
