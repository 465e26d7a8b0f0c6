/*
 * Checks how one feed entry becomes the texts and colours of its row: time, title, code badge, a
 * summary of how many receivers were sent the event, and a line for each receiver. The data rows
 * build routings with small helpers for the queued, delivered and refused states. The test sets
 * the row's language, calls RelayFeedRowLook::of() and compares the result field by field, with no
 * window or engine involved.
 */
#include "areas/relay/widgets/RelayFeedRowLook.h"

#include "base/Palette.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

using namespace zt;

namespace relay_feed_row_look_test {

// Hour, minute and second are single digits, so the expected 09:05:07 also shows the padding with
// zeros.
const QDateTime kRouted(QDate(2024, 5, 1), QTime(9, 5, 7));

CmsEvent handed(int code)
{
    CmsEvent event;
    event.id = QStringLiteral("ev-%1").arg(code);
    event.objectNumber = QStringLiteral("1234");
    event.code = code;
    return event;
}

// The state lies in which optional fields are set: an event alone means queued, an event with a
// time delivered, and a note without an event refused. The name serves as the receiver's id too.
ReceiverRouting queuedAt(const QString& name, int code)
{
    return {name, name, handed(code), std::nullopt, std::nullopt};
}
ReceiverRouting deliveredAt(const QString& name, int code, QTime at)
{
    // Takes the day from kRouted, so only the time of day has to be given.
    return {name, name, handed(code), std::nullopt, QDateTime(kRouted.date(), at)};
}
ReceiverRouting refusedAt(const QString& name, const QString& why)
{
    return {name, name, std::nullopt, why, std::nullopt};
}

// One named type for the data column, so that it can be registered as a metatype below.
struct Routed
{
    QList<ReceiverRouting> routings;
};

using Lines = QList<RelayFeedRowLook::Line>;

} // namespace relay_feed_row_look_test

Q_DECLARE_METATYPE(relay_feed_row_look_test::Routed)
Q_DECLARE_METATYPE(relay_feed_row_look_test::Lines)

using namespace relay_feed_row_look_test;

class RelayFeedRowLookTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void saysWhatEachReceiverGot_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<Routed>("routed");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<bool>("accent");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<quint32>("summaryColour");
        QTest::addColumn<Lines>("lines");
        // Amber is expected for a summary where some receiver was not sent the event, blue for a
        // delivered line, and grey for the rest.
        const quint32 grey = palette::mutedText;
        const quint32 amber = palette::warningAmber;
        const quint32 blue = palette::accentBlue;
        QTest::newRow("one sent, one refused")
            << AppLocale::en
            << Routed{{queuedAt("Пульт 1", 130), refusedAt("Пульт 2", "Code 130 is not forwarded")}}
            << "E130" << true << "1 of 2 sent" << amber
            << Lines{{"Пульт 1: queued", grey}, {"Пульт 2: Code 130 is not forwarded", grey}};
        QTest::newRow("one delivered, one refused, in Russian")
            << AppLocale::ru
            << Routed{{deliveredAt("Пульт 1", 130, QTime(9, 5, 9)), refusedAt("Пульт 2", "нет")}}
            << "E130" << true << "ушло 1 из 2" << amber
            << Lines{{"Пульт 1: доставлено 09:05:09", blue}, {"Пульт 2: нет", grey}};
        // Kazakh names the total before the number sent, so the two numbers must not be swapped:
        // "2 ішінен 1".
        QTest::newRow("one of two, in Kazakh")
            << AppLocale::kk << Routed{{queuedAt("A", 130), refusedAt("B", "жоқ")}} << "E130"
            << true << "2 ішінен 1 кетті" << amber << Lines{{"A: кезекте", grey}, {"B: жоқ", grey}};
        // The receivers got codes 130 and 110, so the badge holds a word instead of one code. Both
        // count as sent although neither is delivered yet.
        QTest::newRow("same event under different codes")
            << AppLocale::en << Routed{{queuedAt("A", 130), queuedAt("B", 110)}} << "mixed" << true
            << "2 of 2 sent" << grey << Lines{{"A: queued", grey}, {"B: queued", grey}};
        QTest::newRow("mixed, in Russian")
            << AppLocale::ru << Routed{{queuedAt("A", 130), queuedAt("B", 110)}} << "разные" << true
            << "ушло 2 из 2" << grey << Lines{{"A: в очереди", grey}, {"B: в очереди", grey}};
        // With no event handed over there is no code to show: the badge is a dash without the
        // accent, and the refusal turns the summary amber.
        QTest::newRow("refused by every receiver")
            << AppLocale::en << Routed{{refusedAt("A", "no rule")}} << "—" << false << "0 of 1 sent"
            << amber << Lines{{"A: no rule", grey}};
        // 0 of 0 stays grey, since no receiver was missed.
        QTest::newRow("no receivers")
            << AppLocale::en << Routed{} << "—" << false << "0 of 0 sent" << grey << Lines{};
        // The line break in a receiver's name is written out as <0x0a>, which keeps the receiver
        // on one line.
        QTest::newRow("a name with a line break")
            << AppLocale::en << Routed{{queuedAt("Пульт\nновый", 130)}} << "E130" << true
            << "1 of 1 sent" << grey << Lines{{"Пульт<0x0a>новый: queued", grey}};
    }

    void saysWhatEachReceiverGot()
    {
        QFETCH(AppLocale, locale);
        QFETCH(Routed, routed);
        QFETCH(QString, badge);
        QFETCH(bool, accent);
        QFETCH(QString, summary);
        QFETCH(quint32, summaryColour);
        QFETCH(Lines, lines);
        // Has to come before the look is built, as its texts are worded at that point.
        setCurrentTexts(appTextsFor(locale));
        const RelayFeedRowLook look =
            RelayFeedRowLook::of({kRouted, "Пожарная тревога", "ALARM_FIRE", routed.routings});
        QCOMPARE(look.time, u"09:05:07");
        QCOMPARE(look.title, u"Пожарная тревога");
        QCOMPARE(look.badge, badge);
        QCOMPARE(look.badgeInAccent, accent);
        QCOMPARE(look.summary, summary);
        QCOMPARE(look.summaryColour, summaryColour);
        // Compares the text and the colour of each line, and their order.
        QCOMPARE(look.lines, lines);
    }
};

ZT_WIDGET_TEST_MAIN(RelayFeedRowLookTest)
#include "RelayFeedRowLookTest.moc"
