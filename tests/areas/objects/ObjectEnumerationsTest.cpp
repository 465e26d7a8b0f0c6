#include "areas/objects/MonitoredObjectType.h"
#include "areas/objects/ObjectExportFormat.h"
#include "areas/objects/ObjectInfoSection.h"
#include "areas/objects/ObjectSettingsGroup.h"
#include "areas/objects/ObjectSettingsSection.h"
#include "areas/objects/ObjectTabKind.h"
#include "areas/objects/PersonalSpaceAccess.h"
#include "areas/objects/PersonalSpaceKind.h"
#include "kit/SecurityStatusView.h"
#include "support/TestMain.h"
#include "support/ValueTesting.h"

using namespace zt;
using namespace zt::testing;

class ObjectEnumerationsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void declarationOrder_data()
    {
        QTest::addColumn<QStringList>("actual");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("MonitoredObjectType")
            << declared<MonitoredObjectType>()
            << qualified("MonitoredObjectType", {"hub", "noda", "virtual"});
        QTest::newRow("PersonalSpaceKind")
            << declared<PersonalSpaceKind>()
            << qualified("PersonalSpaceKind", {"device", "virtualObject"});
        QTest::newRow("PersonalSpaceAccess")
            << declared<PersonalSpaceAccess>()
            << qualified("PersonalSpaceAccess", {"owner", "invited"});
        QTest::newRow("_TabKind") << declared<ObjectTabKind>()
                                  << qualified("_TabKind",
                                               {"control", "about", "deviceOverview",
                                                "selectedDeviceOverview", "photos", "logs", "notes",
                                                "hubHistory", "commands", "zones", "partitions",
                                                "users", "history", "engineers", "contacts",
                                                "gbrGroups", "securityCompany", "clientUsers",
                                                "services"});
        QTest::newRow("_Section") << declared<ObjectInfoSection>()
                                  << qualified("_Section",
                                               {"object", "address", "coordinates", "contacts",
                                                "security", "schedule", "contract"});
        QTest::newRow("ObjectSettingsGroup")
            << declared<ObjectSettingsGroup>()
            << qualified("ObjectSettingsGroup", {"space", "device", "danger"});
        QTest::newRow("ObjectSettingsSection")
            << declared<ObjectSettingsSection>()
            << qualified("ObjectSettingsSection",
                         {"signal", "timezone", "userManual", "outputs", "backlight", "sms",
                          "pollInterval", "schedule", "fireReset", "reboot", "factoryReset",
                          "deleteObject"});
        QTest::newRow("_ExportFormat") << declared<ObjectExportFormat>()
                                       << qualified("_ExportFormat", {"excel", "pdf", "xml"});
        QTest::newRow("SecurityStatusView")
            << declared<SecurityStatusView>()
            << qualified("SecurityStatusView", {"armed", "disarmed", "nightMode", "partlyArmed",
                                                "exitDelay", "entryDelay", "disarmedDelay", "alarm",
                                                "fire", "sleep", "offline", "online", "unknown"});
    }
    void declarationOrder()
    {
        QFETCH(QStringList, actual);
        QFETCH(QStringList, expected);
        QCOMPARE(actual, expected);
    }

    void accessCodes()
    {
        QCOMPARE(personalSpaceAccessCode(PersonalSpaceAccess::owner), QStringLiteral("OWNER"));
        QCOMPARE(personalSpaceAccessCode(PersonalSpaceAccess::invited), QStringLiteral("INVITED"));
    }

    void accessFromCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<PersonalSpaceAccess>("access");
        QTest::newRow("OWNER") << "OWNER" << PersonalSpaceAccess::owner;
        QTest::newRow("lower case") << "owner" << PersonalSpaceAccess::owner;
        QTest::newRow("mixed case") << "OwNeR" << PersonalSpaceAccess::owner;
        QTest::newRow("blank before") << " owner" << PersonalSpaceAccess::invited;
        QTest::newRow("blank after") << "OWNER " << PersonalSpaceAccess::invited;
        QTest::newRow("INVITED") << "INVITED" << PersonalSpaceAccess::invited;
        QTest::newRow("another word") << "ADMIN" << PersonalSpaceAccess::invited;
        QTest::newRow("empty") << "" << PersonalSpaceAccess::invited;
        QTest::newRow("missing") << QString() << PersonalSpaceAccess::invited;
    }
    void accessFromCode()
    {
        QFETCH(QString, code);
        QFETCH(PersonalSpaceAccess, access);
        QCOMPARE(personalSpaceAccessFromCode(code), access);
    }

    void keywordNamesReadBack()
    {
        QCOMPARE(enumName(MonitoredObjectType::virtual_), QStringLiteral("virtual"));
        QCOMPARE(enumFromName<MonitoredObjectType>(u"virtual"),
                 std::optional(MonitoredObjectType::virtual_));
    }
};

ZT_TEST_MAIN(ObjectEnumerationsTest)
#include "ObjectEnumerationsTest.moc"
