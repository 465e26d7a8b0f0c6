/*
 * Checks a table that pairs enumeration values with text codes and reads both ways. One test takes
 * each value to its code and back; the other feeds texts that come close to a code and expects no
 * value. The table lists the values in another order than the enumeration, so neither direction
 * may lean on position.
 */
#include "base/EnumCodes.h"
#include "support/TestMain.h"

namespace zt {

// Explicit values and a keyword-dodging name: the table must still know every value.
ZT_ENUM(Channel, auto_ = 2, primary, backup = 7)

inline constexpr auto channelCodes = enumCodes<Channel>({
    {Channel::primary, "PRIMARY"},
    {Channel::auto_, "AUTO"},
    {Channel::backup, "G2_LTE"},
});

} // namespace zt

using namespace zt;

class EnumCodesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyValueReadsBackFromItsCode()
    {
        // The round trip also fails if two values share a code, since one code can read back as
        // only one value.
        for (Channel channel : enumValues<Channel>())
            QCOMPARE(channelCodes.fromCode(channelCodes.code(channel)), channel);
        QCOMPARE(channelCodes.code(Channel::backup), QStringLiteral("G2_LTE"));
    }

    void onlyExactCodesRead_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<std::optional<Channel>>("read");
        QTest::newRow("exact") << "AUTO" << std::optional(Channel::auto_);
        QTest::newRow("lower case") << "auto" << std::optional<Channel>();
        QTest::newRow("blank after") << "AUTO " << std::optional<Channel>();
        QTest::newRow("the enumeration's own name") << "primary" << std::optional<Channel>();
        QTest::newRow("a prefix of a code") << "G2" << std::optional<Channel>();
        QTest::newRow("empty") << "" << std::optional<Channel>();
    }
    void onlyExactCodesRead()
    {
        QFETCH(QString, code);
        QFETCH(std::optional<Channel>, read);
        QCOMPARE(channelCodes.fromCode(code), read);
    }
};

ZT_TEST_MAIN(EnumCodesTest)
#include "EnumCodesTest.moc"
