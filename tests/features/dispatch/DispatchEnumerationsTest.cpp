/*
 * Pins the declaration order of two dispatcher tab enumerations by comparing the names listed from
 * each type with a list written out by hand.
 */
#include "features/dispatch/DispatcherGbrTab.h"
#include "features/dispatch/DispatcherMapTab.h"
#include "support/TestMain.h"
#include "support/ValueTesting.h"

using namespace zt;
using namespace zt::testing;

class DispatchEnumerationsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void declarationOrder_data()
    {
        QTest::addColumn<QStringList>("actual");
        QTest::addColumn<QStringList>("expected");
        // The lists are compared element by element, so the same two names in the other order,
        // alarms before gbr, would fail.
        QTest::newRow("DispatcherMapTab")
            << declared<DispatcherMapTab>() << qualified("DispatcherMapTab", {"gbr", "alarms"});
        QTest::newRow("DispatcherGbrTab")
            << declared<DispatcherGbrTab>() << qualified("DispatcherGbrTab", {"online", "offline"});
    }
    void declarationOrder()
    {
        QFETCH(QStringList, actual);
        QFETCH(QStringList, expected);
        QCOMPARE(actual, expected);
    }
};

ZT_TEST_MAIN(DispatchEnumerationsTest)
#include "DispatchEnumerationsTest.moc"
