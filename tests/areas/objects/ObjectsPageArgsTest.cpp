/*
 * Checks how a location is turned into the hub id and partition that the objects page opens with.
 * Each row sends a location through a real Router, and objectsPageArgs() reads the arguments from
 * the router's state, so percent-decoding is covered too. The objects route takes both values from
 * the query, while the engineer devices route takes the hub id from its path.
 */
#include "areas/objects/ObjectsPageArgs.h"
#include "areas/objects/ObjectsRoutes.h"
#include "support/TestMain.h"

#include <limits>

using namespace zt;

namespace {
// The partition that is none: -1 is a whole number like any other.
constexpr int kNoPartition = std::numeric_limits<int>::min();
} // namespace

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
                                                << "H12" << kNoPartition;
        QTest::newRow("nothing") << "/objects"
                                 << "" << kNoPartition;
        QTest::newRow("engineer devices") << "/engineer-devices/77"
                                          << "77" << kNoPartition;
        QTest::newRow("engineer devices, a partition in the query is not theirs")
            << "/engineer-devices/n-20?partition=2"
            << "n-20" << kNoPartition;
        // The escapes stand for "&", "#", a space and a Cyrillic letter. Decoded too early, the
        // "#" would cut the id short as the start of a fragment.
        QTest::newRow("engineer devices, an encoded id") << "/engineer-devices/a%26b%23c%20%D0%AF"
                                                         << "a&b#c Я" << kNoPartition;
        // The encoded "&" must not end the hub id, or the partition after it would be read from
        // the wrong place.
        QTest::newRow("an encoded hub id") << "/objects?hubId=a%26b%23c%2Fd&partition=2"
                                           << "a&b#c/d" << 2;
        QTest::newRow("a fractional partition is none") << "/objects?hubId=H1&partition=2.5"
                                                        << "H1" << kNoPartition;
        QTest::newRow("an empty hub id and a word") << "/objects?hubId=&partition=abc"
                                                    << "" << kNoPartition;
        // Minus one is kept as a value, which is why the marker for no partition is the smallest
        // int instead.
        QTest::newRow("a negative partition is a whole number") << "/objects?hubId=H1&partition=-1"
                                                                << "H1" << -1;
        QTest::newRow("an exponent is none") << "/objects?hubId=H1&partition=1e20"
                                             << "H1" << kNoPartition;
        // Digits alone are not enough: the number must also fit an int, and it is dropped rather
        // than clamped or wrapped.
        QTest::newRow("beyond the int range is none")
            << "/objects?hubId=H1&partition=99999999999999999999"
            << "H1" << kNoPartition;
        QTest::newRow("an empty partition is none") << "/objects?hubId=H1&partition="
                                                    << "H1" << kNoPartition;
        // Partition 0 is a real value and must stay distinct from having none.
        QTest::newRow("a hash, a percent and Kazakh letters")
            << "/objects?hubId=%23%25%D2%9B%D2%B1&partition=0"
            << "#%құ" << 0;
    }
    void objectsPageArguments()
    {
        QFETCH(QString, location);
        QFETCH(QString, hubId);
        QFETCH(int, partition);
        Router router({{routes::objects, {}}, {routes::engineerDevices, {}}}, {});
        router.go(location);
        const ObjectsPageArgs args = objectsPageArgs(router.state());
        // An absent hub id is turned into an empty string, so the rows without one and the row
        // with an empty one both expect "".
        QCOMPARE(args.hubId.value_or(QString()), hubId);
        QCOMPARE(args.partition.value_or(kNoPartition), partition);
    }
};

ZT_TEST_MAIN(ObjectsPageArgsTest)
#include "ObjectsPageArgsTest.moc"
