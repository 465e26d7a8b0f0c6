/*
 * Checks how a 32-bit number is written as a base 36 id and that ids drawn at random have that
 * form and hardly ever repeat. The first test fixes the digits at the edges of the range; the
 * second can only judge shape and spread, since its values are not known beforehand.
 */
#include "api/session/TerminalAccessId.h"
#include "support/TestMain.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

using namespace zt;

class TerminalAccessIdTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesTheNumberInBase36_data()
    {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QString>("id");
        QTest::newRow("zero") << quint32(0) << "0";
        QTest::newRow("last single digit") << quint32(35) << "Z";
        QTest::newRow("first of two digits") << quint32(36) << "10";
        QTest::newRow("largest") << quint32(0xFFFFFFFFu) << "1Z141Z3";
    }
    void writesTheNumberInBase36()
    {
        QFETCH(quint32, value);
        QFETCH(QString, id);
        QCOMPARE(terminalAccessIdOf(value), id);
    }

    void drawsAFreshIdEachTime()
    {
        // Seven characters are enough: the largest 32-bit value, 4294967295, gives 1Z141Z3.
        static const QRegularExpression shape(QStringLiteral("^[0-9A-Z]{1,7}$"));
        QSet<QString> seen;
        for (int i = 0; i < 2000; ++i) {
            const QString id = terminalAccessId();
            QVERIFY2(shape.match(id).hasMatch(), qPrintable(id));
            seen.insert(id);
        }
        // Two thousand draws out of 2^32 repeat hardly ever; a fixed or narrow source would.
        QVERIFY(seen.size() > 1990);
    }
};

ZT_TEST_MAIN(TerminalAccessIdTest)
#include "TerminalAccessIdTest.moc"
