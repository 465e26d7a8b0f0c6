#include "features/dispatch/DispatcherGbrTab.h"
#include "features/dispatch/DispatcherMapTab.h"
#include "support/TestMain.h"

using namespace zt;

namespace {

// Each value's text form and index, in declaration order.
template <class E> QStringList declared()
{
    QStringList out;
    for (E value : enumValues<E>())
        out.append(enumText(value) + u'=' + QString::number(enumIndex(value)));
    return out;
}

} // namespace

class DispatchEnumerationsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void declarationOrder_data()
    {
        QTest::addColumn<QStringList>("actual");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("DispatcherMapTab")
            << declared<DispatcherMapTab>()
            << QStringList{"DispatcherMapTab.gbr=0", "DispatcherMapTab.alarms=1"};
        QTest::newRow("DispatcherGbrTab")
            << declared<DispatcherGbrTab>()
            << QStringList{"DispatcherGbrTab.online=0", "DispatcherGbrTab.offline=1"};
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
