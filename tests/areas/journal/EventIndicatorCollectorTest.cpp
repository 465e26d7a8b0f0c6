/*
 * Checks how event indicators are collected, labelled and ranked. They enter an
 * EventIndicatorCollector singly through addIndicator or from a text through
 * addIndicatorsFromText; indicators() gives them back in the order of adding without repeats, and
 * ranked() gives them sorted by colour. A repeat has the same icon and the same label as an
 * earlier one. Labels come from the texts currently set, so tests that change the language rely on
 * cleanup() to put Russian back before the next one runs.
 */
#include "areas/journal/EventIndicatorCollector.h"
#include "base/Palette.h"
#include "l10n/AppTexts.h"
#include "support/IndicatorTesting.h"
#include "support/TestMain.h"

#include <QtCore/QSet>

using namespace zt;
using namespace zt::testing;

namespace {

// Keeps the rows below short. fromLatin1 is enough because the icon names passed in are plain
// ASCII.
EventIndicator indicator(const char* icon, quint32 colour, IncidentEventKind kind)
{
    return EventIndicator{QString::fromLatin1(icon), colour, kind};
}

using Kind = IncidentEventKind;
// Listed by neither value nor rank: in ranking, orange comes first, then red, amber and blue.
constexpr quint32 red = palette::accentRed;
constexpr quint32 orange = palette::fireOrange;
constexpr quint32 amber = palette::warningAmber;
constexpr quint32 blue = palette::accentBlue;

} // namespace

class EventIndicatorCollectorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and after each data row. The current texts
    // outlive a test, so without this a row run in Kazakh or English would pass its language on to
    // the next.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void keepsTheFirstOfEachKey_data()
    {
        // QList{...} in the rows deduces QList<EventIndicator>, which is exactly the column's
        // type; Qt Test does not convert between list types.
        QTest::addColumn<QList<EventIndicator>>("added");
        QTest::addColumn<QStringList>("kept");
        // Colour is no part of the key: the red one counts as a repeat of the orange one and is
        // dropped instead of replacing it.
        QTest::newRow("same icon and kind: the first colour stays")
            << QList{indicator("Fire-M", orange, Kind::fire), indicator("Fire-M", red, Kind::fire)}
            << QStringList{"Fire-M fire #FF6B00"};
        // Four go in and three come out, because the second smoke repeats both icon and kind. Each
        // kind keeps the place where it was first added.
        QTest::newRow("one icon, three kinds")
            << QList{indicator("Fire-M", orange, Kind::fire),
                     indicator("Fire-M", orange, Kind::smoke),
                     indicator("Fire-M", orange, Kind::gas),
                     indicator("Fire-M", orange, Kind::smoke)}
            << QStringList{"Fire-M fire #FF6B00", "Fire-M smoke #FF6B00", "Fire-M gas #FF6B00"};
        // The icon is part of the key too, so one kind under two icons stays twice.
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
        // An absent indicator is accepted and changes nothing: the expected lists have no entry
        // for it.
        addIndicator(collector, std::nullopt);
        QCOMPARE(briefs(collector.indicators()), kept);
    }

    // The key holds the label, so two kinds sharing a label in some language would merge.
    void everyKindHasItsOwnLabel_data()
    {
        QTest::addColumn<AppLocale>("locale");
        // The rows come from the enum itself, so a language added to AppLocale is tested without
        // touching this table.
        for (AppLocale locale : enumValues<AppLocale>())
            QTest::newRow(qPrintable(enumName(locale))) << locale;
    }
    // A set swallows equal labels, so its size falls below the number of kinds as soon as two
    // coincide. If fire and smoke shared a label, both being shown with Fire-M, the collector
    // would keep the first and lose the other.
    void everyKindHasItsOwnLabel()
    {
        QFETCH(AppLocale, locale);
        // Has to come before the labels are asked for, since they are read from the texts set at
        // that moment.
        setCurrentTexts(appTextsFor(locale));
        QSet<QString> labels;
        for (IncidentEventKind kind : enumValues<IncidentEventKind>())
            labels.insert(eventIndicatorLabel(indicator("Alarm-M", red, kind)));
        QCOMPARE(labels.size(), enumValues<IncidentEventKind>().size());
    }

    // Exact wording in Russian, Kazakh and English, three rows to a kind. These rows are written
    // by hand, so a new kind or language needs its own added here, while everyKindHasItsOwnLabel
    // picks it up by itself.
    void labelInTheCurrentLanguage_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<IncidentEventKind>("kind");
        QTest::addColumn<QString>("label");
        // The labels are char literals that Qt Test decodes as UTF-8, so the source has to stay in
        // that encoding.
        QTest::newRow("ru panicButton") << AppLocale::ru << Kind::panicButton << "Тревожная кнопка";
        QTest::newRow("kk panicButton") << AppLocale::kk << Kind::panicButton << "Дабыл түймесі";
        QTest::newRow("en panicButton") << AppLocale::en << Kind::panicButton << "Panic button";
        QTest::newRow("ru fire") << AppLocale::ru << Kind::fire << "Пожар";
        QTest::newRow("kk fire") << AppLocale::kk << Kind::fire << "Өрт";
        QTest::newRow("en fire") << AppLocale::en << Kind::fire << "Fire";
        QTest::newRow("ru smoke") << AppLocale::ru << Kind::smoke << "Задымление";
        QTest::newRow("kk smoke") << AppLocale::kk << Kind::smoke << "Түтіндеу";
        QTest::newRow("en smoke") << AppLocale::en << Kind::smoke << "Smoke";
        QTest::newRow("ru gas") << AppLocale::ru << Kind::gas << "Загазованность";
        QTest::newRow("kk gas") << AppLocale::kk << Kind::gas << "Газдану";
        QTest::newRow("en gas") << AppLocale::en << Kind::gas << "Gas";
        QTest::newRow("ru temperature") << AppLocale::ru << Kind::temperature << "Температура";
        // The same word as in Russian, which is allowed: labels must differ between kinds within
        // one language, not between languages.
        QTest::newRow("kk temperature") << AppLocale::kk << Kind::temperature << "Температура";
        QTest::newRow("en temperature") << AppLocale::en << Kind::temperature << "Temperature";
        QTest::newRow("ru leak") << AppLocale::ru << Kind::leak << "Протечка";
        QTest::newRow("kk leak") << AppLocale::kk << Kind::leak << "Су ағуы";
        QTest::newRow("en leak") << AppLocale::en << Kind::leak << "Water leak";
        QTest::newRow("ru battery") << AppLocale::ru << Kind::battery << "АКБ / батарея";
        QTest::newRow("kk battery") << AppLocale::kk << Kind::battery << "Аккумулятор / батарея";
        QTest::newRow("en battery") << AppLocale::en << Kind::battery << "Battery";
        QTest::newRow("ru power") << AppLocale::ru << Kind::power << "Питание";
        QTest::newRow("kk power") << AppLocale::kk << Kind::power << "Қоректену";
        QTest::newRow("en power") << AppLocale::en << Kind::power << "Power";
        QTest::newRow("ru connection") << AppLocale::ru << Kind::connection << "Связь";
        QTest::newRow("kk connection") << AppLocale::kk << Kind::connection << "Байланыс";
        QTest::newRow("en connection") << AppLocale::en << Kind::connection << "Connection";
        QTest::newRow("ru tamper") << AppLocale::ru << Kind::tamper << "Вскрытие";
        QTest::newRow("kk tamper") << AppLocale::kk << Kind::tamper << "Корпусты ашу";
        QTest::newRow("en tamper") << AppLocale::en << Kind::tamper << "Tamper";
        QTest::newRow("ru motion") << AppLocale::ru << Kind::motion << "Движение";
        QTest::newRow("kk motion") << AppLocale::kk << Kind::motion << "Қозғалыс";
        QTest::newRow("en motion") << AppLocale::en << Kind::motion << "Motion";
        QTest::newRow("ru securityZone") << AppLocale::ru << Kind::securityZone << "Охранная зона";
        QTest::newRow("kk securityZone") << AppLocale::kk << Kind::securityZone << "Күзет аймағы";
        QTest::newRow("en securityZone") << AppLocale::en << Kind::securityZone << "Security zone";
        QTest::newRow("ru door") << AppLocale::ru << Kind::door << "Дверь / вход";
        QTest::newRow("kk door") << AppLocale::kk << Kind::door << "Есік / кіреберіс";
        QTest::newRow("en door") << AppLocale::en << Kind::door << "Door / entry";
        QTest::newRow("ru alarm") << AppLocale::ru << Kind::alarm << "Тревога";
        QTest::newRow("kk alarm") << AppLocale::kk << Kind::alarm << "Дабыл";
        QTest::newRow("en alarm") << AppLocale::en << Kind::alarm << "Alarm";
        // The kinds from here on are not among those that EventIconRulesTest expects from texts.
        QTest::newRow("ru duress") << AppLocale::ru << Kind::duress << "Снятие под принуждением";
        QTest::newRow("kk duress") << AppLocale::kk << Kind::duress << "Мәжбүрлеп күзеттен алу";
        QTest::newRow("en duress") << AppLocale::en << Kind::duress << "Duress disarm";
        QTest::newRow("ru intrusion") << AppLocale::ru << Kind::intrusion << "Проникновение";
        QTest::newRow("kk intrusion") << AppLocale::kk << Kind::intrusion << "Ену";
        QTest::newRow("en intrusion") << AppLocale::en << Kind::intrusion << "Intrusion";
        QTest::newRow("ru hubOffline") << AppLocale::ru << Kind::hubOffline << "Хаб не в сети";
        QTest::newRow("kk hubOffline") << AppLocale::kk << Kind::hubOffline << "Хаб желіде емес";
        QTest::newRow("en hubOffline") << AppLocale::en << Kind::hubOffline << "Hub offline";
        // A fault needs wording of its own beside the plain power kind; with one label for both,
        // they would merge whenever they had the same icon.
        QTest::newRow("ru powerFault")
            << AppLocale::ru << Kind::powerFault << "Неисправность питания";
        QTest::newRow("kk powerFault") << AppLocale::kk << Kind::powerFault << "Қоректену ақауы";
        QTest::newRow("en powerFault") << AppLocale::en << Kind::powerFault << "Power fault";
        QTest::newRow("ru networkFault")
            << AppLocale::ru << Kind::networkFault << "Помеха / канал связи";
        QTest::newRow("kk networkFault")
            << AppLocale::kk << Kind::networkFault << "Кедергі / байланыс арнасы";
        QTest::newRow("en networkFault")
            << AppLocale::en << Kind::networkFault << "Interference / link fault";
        QTest::newRow("ru deviceFault")
            << AppLocale::ru << Kind::deviceFault << "Неисправность устройства";
        QTest::newRow("kk deviceFault") << AppLocale::kk << Kind::deviceFault << "Құрылғы ақауы";
        QTest::newRow("en deviceFault") << AppLocale::en << Kind::deviceFault << "Device fault";
        // In each language this label contains the word used for generic below. That is enough to
        // keep them apart, because the key compares whole labels.
        QTest::newRow("ru unknownCode") << AppLocale::ru << Kind::unknownCode << "Событие без кода";
        QTest::newRow("kk unknownCode") << AppLocale::kk << Kind::unknownCode << "Кодсыз оқиға";
        QTest::newRow("en unknownCode")
            << AppLocale::en << Kind::unknownCode << "Event without a code";
        QTest::newRow("ru generic") << AppLocale::ru << Kind::generic << "Событие";
        QTest::newRow("kk generic") << AppLocale::kk << Kind::generic << "Оқиға";
        QTest::newRow("en generic") << AppLocale::en << Kind::generic << "Event";
    }
    void labelInTheCurrentLanguage()
    {
        QFETCH(AppLocale, locale);
        QFETCH(IncidentEventKind, kind);
        QFETCH(QString, label);
        // Without this call the label would follow the language set before. After cleanup(), the
        // row "en gas" would get Загазованность and not Gas.
        setCurrentTexts(appTextsFor(locale));
        QCOMPARE(eventIndicatorLabel(indicator("Lid-M", red, kind)), label);
    }

    // The lower the number, the earlier the indicator stands in ranked().
    void colourRank_data()
    {
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<int>("rank");
        QTest::newRow("fire orange") << orange << 0;
        QTest::newRow("red") << red << 1;
        QTest::newRow("amber") << amber << 2;
        QTest::newRow("accent blue") << blue << 3;
        // The top byte is zero and the rank is still 0, so ranking goes by the red, green and blue
        // bytes. The cast is needed because the literal is an int while the column holds quint32.
        QTest::newRow("orange written without alpha") << quint32(0x00FF6B00) << 0;
    }
    void colourRank()
    {
        QFETCH(quint32, colour);
        QFETCH(int, rank);
        QCOMPARE(indicatorColourRank(indicator("Alarm-M", colour, Kind::alarm)), rank);
    }

    // Sorting has to be stable. The indicators go in with ranks 2, 3, 1, 0, 2, 1, 0 and come out
    // as smoke, fire (0), tamper, motion (1), battery, connection (2), leak (3). Smoke precedes
    // fire because it was added earlier.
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
        // The parentheses around the list keep its commas from splitting the macro's arguments,
        // since the preprocessor does not group by braces.
        QCOMPARE(briefs(collector.ranked()),
                 (QStringList{"Fire-M smoke #FF6B00", "Fire-M fire #FF6B00", "Lid-M tamper #DC2222",
                              "Motion-M motion #DC2222", "BatteryError-M battery #F59E0B",
                              "Connection-M connection #F59E0B", "Malfunction-M leak #002FA7"}));
        // Ranking reads the collector; it does not reorder it.
        QCOMPARE(collector.indicators().first().kind, Kind::battery);
    }

    // Repeats are dropped across calls as well as within one text, because the collector keeps its
    // keys from one text to the next.
    void textsFeedTheCollector()
    {
        EventIndicatorCollector collector;
        addIndicatorsFromText(collector, QStringLiteral("Пожар"));
        // Blanks match no rule and add nothing.
        addIndicatorsFromText(collector, QStringLiteral("   "));
        // Пожар gives the same icon and label as in the first text and is dropped; дым adds smoke,
        // which leaves two in all.
        addIndicatorsFromText(collector, QStringLiteral("пожар, дым"));
        QCOMPARE(briefs(collector.indicators()),
                 (QStringList{"Fire-M fire #FF6B00", "Fire-M smoke #FF6B00"}));
    }
};

ZT_TEST_MAIN(EventIndicatorCollectorTest)
#include "EventIndicatorCollectorTest.moc"
