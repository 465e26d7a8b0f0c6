#include "areas/objects/ObjectsPageArgs.h"
#include "areas/objects/ObjectsRoutes.h"
#include "support/TestMain.h"

using namespace zt;

class ObjectsPageArgsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void objectsPageArguments_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("hubId");
        QTest::addColumn<int>("partition");
        QTest::newRow("hub and partition") << "/objects?hubId=H12&partition=3"
                                           << "H12" << 3;
        QTest::newRow("partition not a number") << "/objects?hubId=H12&partition=x"
                                                << "H12" << -1;
        QTest::newRow("nothing") << "/objects"
                                 << "" << -1;
        QTest::newRow("engineer devices") << "/engineer-devices/77"
                                          << "77" << -1;
        QTest::newRow("engineer devices, a partition in the query is not theirs")
            << "/engineer-devices/n-20?partition=2"
            << "n-20" << -1;
        QTest::newRow("engineer devices, an encoded id") << "/engineer-devices/a%26b%23c%20%D0%AF"
                                                         << "a&b#c Я" << -1;
        QTest::newRow("an encoded hub id") << "/objects?hubId=a%26b%23c%2Fd&partition=2"
                                           << "a&b#c/d" << 2;
        QTest::newRow("a fractional partition is none") << "/objects?hubId=H1&partition=2.5"
                                                        << "H1" << -1;
    }
    void objectsPageArguments()
    {
        QFETCH(QString, location);
        QFETCH(QString, hubId);
        QFETCH(int, partition);
        Router router({{routes::objects, {}}, {routes::engineerDevices, {}}}, {});
        router.go(location);
        const ObjectsPageArgs args = objectsPageArgs(router.state());
        QCOMPARE(args.hubId.value_or(QString()), hubId);
        QCOMPARE(args.partition.value_or(-1), partition);
    }
};

ZT_TEST_MAIN(ObjectsPageArgsTest)
#include "ObjectsPageArgsTest.moc"
