/*
 * Checks who is shown the lock card of a device, a decision showsDeviceLockCard takes from the
 * signed-in roles and the object's type. Each row builds both from scratch.
 */
#include "areas/objects/DeviceLockVisibility.h"
#include "api/session/AuthState.h"
#include "areas/objects/MonitoredObject.h"
#include "support/TestMain.h"

using namespace zt;

// Lets the type be a column of the table below.
Q_DECLARE_METATYPE(zt::MonitoredObjectType)

class DeviceLockVisibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // "BUSINESS_OWNER" counts as an owner as well as "OWNER", while other staff roles do not. The
    // hub row has an owner, so there the type alone refuses.
    void onlyAnOwnerSeesTheLockOfADevice_data()
    {
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<MonitoredObjectType>("type");
        QTest::addColumn<bool>("shown");
        QTest::newRow("owner, device") << QStringList{"OWNER"} << MonitoredObjectType::noda << true;
        QTest::newRow("owner, virtual object")
            << QStringList{"BUSINESS_OWNER"} << MonitoredObjectType::virtual_ << true;
        QTest::newRow("owner, hub") << QStringList{"OWNER"} << MonitoredObjectType::hub << false;
        QTest::newRow("operator") << QStringList{"OPERATOR"} << MonitoredObjectType::noda << false;
        QTest::newRow("head of installation")
            << QStringList{"HEAD_OF_INSTALLATION"} << MonitoredObjectType::noda << false;
        QTest::newRow("signed out") << QStringList() << MonitoredObjectType::noda << false;
    }
    void onlyAnOwnerSeesTheLockOfADevice()
    {
        QFETCH(QStringList, roles);
        QFETCH(MonitoredObjectType, type);
        QFETCH(bool, shown);
        AuthState auth;
        // An empty role list stands for nobody signed in: the session is left unset, which is not
        // the same as a session without roles.
        if (!roles.isEmpty()) {
            AuthSession session;
            session.roles = roles;
            auth.session = session;
        }
        MonitoredObject object;
        object.type = type;
        // The same id in all rows, so that role and type alone make the difference.
        object.techId = QStringLiteral("n-1");
        QCOMPARE(showsDeviceLockCard(auth, object), shown);
    }
};

ZT_TEST_MAIN(DeviceLockVisibilityTest)
#include "DeviceLockVisibilityTest.moc"
