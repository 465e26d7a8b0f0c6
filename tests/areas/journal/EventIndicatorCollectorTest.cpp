#include "areas/journal/EventIndicatorCollector.h"
#include "base/Palette.h"
#include "l10n/AppTexts.h"
#include "support/IndicatorTesting.h"
#include "support/TestMain.h"

#include <QtCore/QSet>

using namespace zt;
using namespace zt::testing;

namespace {

EventIndicator indicator(const char* icon, quint32 colour, IncidentEventKind kind)
{
    return EventIndicator{QString::fromLatin1(icon), colour, kind};
}

using Kind = IncidentEventKind;
constexpr quint32 red = palette::accentRed;
constexpr quint32 orange = palette::fireOrange;
constexpr quint32 amber = palette::warningAmber;
constexpr quint32 blue = palette::accentBlue;

} // namespace

class EventIndicatorCollectorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void keepsTheFirstOfEachKey_data()
    {
        QTest::addColumn<QList<EventIndicator>>("added");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("same icon and kind: the first colour stays")
            << QList{indicator("Fire-M", orange, Kind::fire), indicator("Fire-M", red, Kind::fire)}
            << QStringList{"Fire-M fire #FF6B00"};
        QTest::newRow("one icon, three kinds")
            << QList{indicator("Fire-M", orange, Kind::fire),
                     indicator("Fire-M", orange, Kind::smoke),
                     indicator("Fire-M", orange, Kind::gas),
                     indicator("Fire-M", orange, Kind::smoke)}
            << QStringList{"Fire-M fire #FF6B00", "Fire-M smoke #FF6B00", "Fire-M gas #FF6B00"};
        QTest::newRow("one kind under two icons")
            << QList{indicator("Alarm-M", red, Kind::alarm),
                     indicator("HoldUpAlarm-M", red, Kind::alarm)}
            << QStringList{"Alarm-M alarm #DC2222", "HoldUpAlarm-M alarm #DC2222"};
    }
    void keepsTheFirstOfEachKey()
    {
        QFETCH(QList<EventIndicator>, added);
        QFETCH(QStringList, kept);
        EventIndicatorCollector collector;
        for (const EventIndicator& each : added)
            addIndicator(collector, each);
        addIndicator(collector, std::nullopt);
        QCOMPARE(briefs(collector.indicators()), kept);
    }

    // The key holds the label, so two kinds sharing a label in some language would merge.
    void everyKindHasItsOwnLabel_data()
    {
        QTest::addColumn<AppLocale>("locale");
        for (AppLocale locale : enumValues<AppLocale>())
            QTest::newRow(qPrintable(enumName(locale))) << locale;
    }
    void everyKindHasItsOwnLabel()
    {
        QFETCH(AppLocale, locale);
        setCurrentTexts(appTextsFor(locale));
        QSet<QString> labels;
        for (IncidentEventKind kind : enumValues<IncidentEventKind>())
            labels.insert(eventIndicatorLabel(indicator("Alarm-M", red, kind)));
        QCOMPARE(labels.size(), enumValues<IncidentEventKind>().size());
    }

    void labelInTheCurrentLanguage_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<IncidentEventKind>("kind");
        QTest::addColumn<QString>("label");
        QTest::newRow("ru battery") << AppLocale::ru << Kind::battery << "АКБ / батарея";
        QTest::newRow("kk network fault")
            << AppLocale::kk << Kind::networkFault << "Кедергі / байланыс арнасы";
        QTest::newRow("en duress") << AppLocale::en << Kind::duress << "Duress disarm";
        QTest::newRow("en generic") << AppLocale::en << Kind::generic << "Event";
    }
    void labelInTheCurrentLanguage()
    {
        QFETCH(AppLocale, locale);
        QFETCH(IncidentEventKind, kind);
        QFETCH(QString, label);
        setCurrentTexts(appTextsFor(locale));
        QCOMPARE(eventIndicatorLabel(indicator("Lid-M", red, kind)), label);
    }

    void colourRank_data()
    {
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<int>("rank");
        QTest::newRow("fire orange") << orange << 0;
        QTest::newRow("red") << red << 1;
        QTest::newRow("amber") << amber << 2;
        QTest::newRow("accent blue") << blue << 3;
        QTest::newRow("orange written without alpha") << quint32(0x00FF6B00) << 0;
    }
    void colourRank()
    {
        QFETCH(quint32, colour);
        QFETCH(int, rank);
        QCOMPARE(indicatorColourRank(indicator("Alarm-M", colour, Kind::alarm)), rank);
    }

    void rankedKeepsTheOrderOfAddingWithinARank()
    {
        EventIndicatorCollector collector;
        for (const EventIndicator& each :
             {indicator("BatteryError-M", amber, Kind::battery),
              indicator("Malfunction-M", blue, Kind::leak), indicator("Lid-M", red, Kind::tamper),
              indicator("Fire-M", orange, Kind::smoke),
              indicator("Connection-M", amber, Kind::connection),
              indicator("Motion-M", red, Kind::motion), indicator("Fire-M", orange, Kind::fire)})
            addIndicator(collector, each);
        QCOMPARE(briefs(collector.ranked()),
                 (QStringList{"Fire-M smoke #FF6B00", "Fire-M fire #FF6B00", "Lid-M tamper #DC2222",
                              "Motion-M motion #DC2222", "BatteryError-M battery #F59E0B",
                              "Connection-M connection #F59E0B", "Malfunction-M leak #002FA7"}));
        // Ranking reads the collector; it does not reorder it.
        QCOMPARE(collector.indicators().first().kind, Kind::battery);
    }

    void textsFeedTheCollector()
    {
        EventIndicatorCollector collector;
        addIndicatorsFromText(collector, QStringLiteral("Пожар"));
        addIndicatorsFromText(collector, QStringLiteral("   "));
        addIndicatorsFromText(collector, QStringLiteral("пожар, дым"));
        QCOMPARE(briefs(collector.indicators()),
                 (QStringList{"Fire-M fire #FF6B00", "Fire-M smoke #FF6B00"}));
    }
};

ZT_TEST_MAIN(EventIndicatorCollectorTest)
#include "EventIndicatorCollectorTest.moc"
