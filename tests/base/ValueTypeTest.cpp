/*
 * Exercises a value class that lists its fields once and has its text form, equality and hash
 * follow that list. The printing test compares whole texts, which fixes the order of the fields as
 * well as their form. The equality test sets a base value against copies that differ in one place,
 * including a field left off the list, which must not count.
 */
#include "base/ValueType.h"
#include "base/FieldHash.h"
#include "base/TextForm.h"
#include "support/TestMain.h"
#include "support/ValueTesting.h"

namespace zt {

ZT_ENUM(Shade, light, dark)

// Compared and hashed, but with no text form of its own.
struct Stamp
{
    int serial = 0;

    bool operator==(const Stamp&) const = default;
};

inline size_t qHash(const Stamp& stamp, size_t seed = 0)
{
    // Must cover what operator== compares, so that equal stamps hash alike.
    return qHashMulti(seed, stamp.serial);
}

// One of each kind of field a value type lists: a text, an absent-or-present number, an
// enumeration, a secret and a field printed by hand, all private; and one left out of the list.
class Reading
{
public:
    Reading(QString name, std::optional<int> size, Shade shade, QString token, Stamp stamp = {})
        : m_name(std::move(name)), m_size(size), m_shade(shade), m_token(std::move(token)),
          m_stamp(stamp)
    {
    }

    // Follows from the others, so it is not listed.
    int cachedLength = 0;

    ZT_VALUE(Reading, m_name, m_size, m_shade, m_token, m_stamp);

private:
    QString m_name;
    std::optional<int> m_size;
    Shade m_shade;
    QString m_token;
    Stamp m_stamp;
};

QString Reading::toString() const
{
    // Fields go by their names without the m_ prefix. The calls name just the exceptions: the
    // token gives way to a mask, and a serial of 4 prints as #4.
    return TextForm(*this)
        .secret("token")
        .raw("stamp", u'#' + QString::number(m_stamp.serial))
        .str();
}

inline size_t qHash(const Reading& reading, size_t seed = 0)
{
    // Two readings that differ only in cachedLength are equal, so that field must stay out of the
    // hash too.
    return hashFields(reading, seed);
}

} // namespace zt

using namespace zt;
using namespace zt::testing;

namespace {

Reading reading()
{
    return Reading("a", 2, Shade::dark, "t", Stamp{4});
}

} // namespace

class ValueTypeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textFormPrintsTheListedFieldsInOrder_data()
    {
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("expected");
        const QString mask = kSecretMask.toString();
        QTest::newRow("every field present")
            << reading().toString()
            << "Reading(name: a, size: 2, shade: Shade.dark, token: " + mask + ", stamp: #4)";
        // An empty token prints the same mask as a set one, so the text does not tell whether
        // there was a secret. The stamp left out defaults to serial 0.
        QTest::newRow("empty and absent")
            << Reading("", std::nullopt, Shade::light, "").toString()
            << "Reading(name: , size: null, shade: Shade.light, token: " + mask + ", stamp: #0)";
    }
    void textFormPrintsTheListedFieldsInOrder()
    {
        QFETCH(QString, printed);
        QFETCH(QString, expected);
        QCOMPARE(printed, expected);
    }

    void equalityComparesTheListedFields_data()
    {
        pairColumns();
        addPair("separately built", reading(), reading(), true);
        Reading unlisted = reading();
        unlisted.cachedLength = 9;
        addPair("an unlisted field differs", reading(), unlisted, true);
        addPair("name", reading(), Reading("b", 2, Shade::dark, "t", Stamp{4}), false);
        // Both sides leave out the stamp, so the size alone differs: absent is not the same as 0.
        addPair("size absent against 0", Reading("a", 0, Shade::dark, "t"),
                Reading("a", std::nullopt, Shade::dark, "t"), false);
        addPair("shade", reading(), Reading("a", 2, Shade::light, "t", Stamp{4}), false);
        // Hidden in the text, the token still counts when values are compared.
        addPair("the masked secret", reading(), Reading("a", 2, Shade::dark, "u", Stamp{4}), false);
        addPair("the field printed by hand", reading(), Reading("a", 2, Shade::dark, "t", Stamp{5}),
                false);
    }
    void equalityComparesTheListedFields() { checkPair(); }
};

ZT_TEST_MAIN(ValueTypeTest)
#include "ValueTypeTest.moc"
