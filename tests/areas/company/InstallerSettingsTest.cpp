#include "api/session/AuthNotifier.h"
#include "areas/company/InstallerSettingsNotifier.h"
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
    dev::DemoService::Account steppe;
    steppe.login = kSteppeOwner;
    steppe.password = QStringLiteral("steppe");
    steppe.role = QStringLiteral("OWNER");
    steppe.companyIds = {QStringLiteral("c-200")};
    service.service().addAccount(steppe);
}

struct Settings : SignedIn
{
    explicit Settings(const QString& login = kOperator,
                      std::optional<CannedReply> refusal = std::nullopt)
        : SignedIn({.login = login, .prepare = [refusal](ServiceDouble& service) {
                        addSteppeOwner(service);
                        service.service().area<dev::DemoInstallerSettings>().setRefusal(refusal);
                    }})
    {
    }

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
        QVERIFY(session.state().allObjectsAccess);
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
        QTRY_VERIFY(session.state().error.has_value());
        QVERIFY(session.state().allObjectsAccess);
    }

    // Signed out, every object counts as reachable again, and nothing is asked.
    void signedOutItReadsTrueAndAsksNothing()
    {
        Settings session;
        QTRY_VERIFY(!session.state().allObjectsAccess);
        QVERIFY(await(session.scope->notifier(authProvider).forceSignOut()));
        QVERIFY(session.state().allObjectsAccess);
        QTest::qWait(50);
        QCOMPARE(session.service.requestsTo("company/installer-settings").size(), 1);
    }
};

ZT_TEST_MAIN(InstallerSettingsTest)
#include "InstallerSettingsTest.moc"
