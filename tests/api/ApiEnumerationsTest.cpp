/*
 * Pins the order, printed names and service codes of three API enumerations, so that a value that
 * is moved, renamed or recoded shows up as a failed row. Each data function fills a table and its
 * namesake without the _data suffix runs once per row. The last test covers the one role whose C++
 * name differs from its printed name, in both directions between value and text.
 */
#include "api/AppPrivilege.h"
#include "api/AppRole.h"
#include "api/WsStatus.h"
#include "support/TestMain.h"
#include "support/ValueTesting.h"

using namespace zt;
using namespace zt::testing;

class ApiEnumerationsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void declarationOrder_data()
    {
        QTest::addColumn<QStringList>("actual");
        QTest::addColumn<QStringList>("expected");
        // The lists are compared element by element, so a swap of two roles fails just as a
        // missing one does. The expected names are the printed ones: operator stands here without
        // the underscore of operator_.
        QTest::newRow("AppRole") << declared<AppRole>()
                                 << qualified("AppRole",
                                              {"owner", "headOfPcn", "engineerPcn",
                                               "headOfInstallation", "installationEngineer",
                                               "headOfOperators", "operator", "readonlyOperator",
                                               "gbr", "personalUser", "unknown"});
        QTest::newRow("WsStatus") << declared<WsStatus>()
                                  << qualified("WsStatus",
                                               {"disconnected", "connecting", "connected"});
        // The server's positions, with gaps where the console has no value of its own.
        QTest::newRow("AppPrivilege")
            << declared<AppPrivilege>()
            << QStringList{"AppPrivilege.arm at index 2", "AppPrivilege.disarm at index 3",
                           "AppPrivilege.exportJournal at index 4",
                           "AppPrivilege.exportObjects at index 5"};
    }
    void declarationOrder()
    {
        QFETCH(QStringList, actual);
        QFETCH(QStringList, expected);
        QCOMPARE(actual, expected);
    }

    void privilegeCodes_data()
    {
        QTest::addColumn<AppPrivilege>("privilege");
        QTest::addColumn<QString>("code");
        // These are the exact texts expected from privilegeCode. They cannot be derived from the
        // value's name: exportJournal, for one, becomes EXPORT_EVENT_LOG_RECORDS.
        QTest::newRow("arm") << AppPrivilege::arm << "ARM_OBJECT";
        QTest::newRow("disarm") << AppPrivilege::disarm << "DISARM_OBJECT";
        QTest::newRow("exportJournal") << AppPrivilege::exportJournal << "EXPORT_EVENT_LOG_RECORDS";
        QTest::newRow("exportObjects") << AppPrivilege::exportObjects << "EXPORT_OBJECT_DATA";
    }
    void privilegeCodes()
    {
        QFETCH(AppPrivilege, privilege);
        QFETCH(QString, code);
        QCOMPARE(privilegeCode(privilege), code);
    }

    // A name that dodges a C++ keyword still prints and reads back as the plain word.
    void keywordNamesReadBack()
    {
        QCOMPARE(enumText(AppRole::operator_), QStringLiteral("AppRole.operator"));
        QCOMPARE(enumFromName<AppRole>(u"operator"), std::optional(AppRole::operator_));
        // The trailing underscore belongs to C++ alone, so reading it back must give no value.
        QVERIFY(!enumFromName<AppRole>(u"operator_"));
    }
};

// The moc include below is needed because a class with Q_OBJECT is declared in a source file.
ZT_TEST_MAIN(ApiEnumerationsTest)
#include "ApiEnumerationsTest.moc"
