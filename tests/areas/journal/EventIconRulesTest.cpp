/*
 * Checks which indicators a free event text gives. EventIconRules runs a text against a table of
 * rules and returns an indicator for every rule that matches, in rule order and not in the order
 * of the words. The leak rule takes its colour from the constructor, so the tests build their own
 * tables with a chosen colour, apart from the one that checks the shared table. The long data
 * table fixes the word edges, mostly for Cyrillic, where a careless pattern would match inside
 * longer words.
 */
#include "areas/journal/EventIconRules.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "support/AccentGuard.h"
#include "support/IndicatorTesting.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

namespace {

// Each constant is one indicator as briefs() writes it: icon, kind, colour. Fire, smoke and gas
// share icon and colour, so the kind in the middle is what tells them apart.
const QString kPanic = QStringLiteral("HoldUpAlarm-M panicButton #DC2222");
const QString kFire = QStringLiteral("Fire-M fire #FF6B00");
const QString kSmoke = QStringLiteral("Fire-M smoke #FF6B00");
const QString kGas = QStringLiteral("Fire-M gas #FF6B00");
const QString kTemperature = QStringLiteral("Malfunction-M temperature #F59E0B");
// Holds for tables built with accentBlue, as in textsGiveIndicators; another colour changes the
// last part.
const QString kLeakBlue = QStringLiteral("Malfunction-M leak #002FA7");
const QString kBattery = QStringLiteral("BatteryError-M battery #F59E0B");
const QString kPower = QStringLiteral("ExternalPower-M power #F59E0B");
const QString kConnection = QStringLiteral("Connection-M connection #F59E0B");
const QString kTamper = QStringLiteral("Lid-M tamper #DC2222");
const QString kMotion = QStringLiteral("Motion-M motion #DC2222");
const QString kZone = QStringLiteral("Alarm-M securityZone #DC2222");
const QString kDoor = QStringLiteral("Impulse-M door #DC2222");
const QString kAlarm = QStringLiteral("Alarm-M alarm #DC2222");

// Asks with a word that the leak rule matches. 0 means nothing was found, and it equals neither
// accent, so a missing match fails the caller's comparison.
quint32 leakColourOf(const EventIconRules& rules)
{
    const QList<EventIndicator> found = rules.indicatorsIn(QStringLiteral("протечка"));
    return found.isEmpty() ? 0 : found.first().colour;
}

} // namespace

class EventIconRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The only function here that reads the shared table, and this class runs first in its
    // bundle, so the table is built inside this function.
    void sharedTableKeepsTheAccentOfItsFirstUse()
    {
        // Has to come before the first shared() call, because the table takes its leak colour when
        // it is built.
        AccentGuard waiting(true);
        QCOMPARE(leakColourOf(EventIconRules::shared()), palette::accentRed);
        // The accent changes once the table exists, and red is still expected: shared() must
        // neither rebuild nor recolour it.
        AlarmAccent::set(false);
        QCOMPARE(leakColourOf(EventIconRules::shared()), palette::accentRed);
    }

    void leakTakesTheColourTheTableIsBuiltWith_data()
    {
        QTest::addColumn<quint32>("colour");
        QTest::newRow("new incidents waiting") << palette::accentRed;
        QTest::newRow("queue empty") << palette::accentBlue;
    }
    void leakTakesTheColourTheTableIsBuiltWith()
    {
        QFETCH(quint32, colour);
        // The colour is passed in, so neither the shared table nor the current accent plays a
        // part.
        const EventIconRules rules(colour);
        QCOMPARE(leakColourOf(rules), colour);
        // The other rows keep their own colours.
        QCOMPARE(briefs(rules.indicatorsIn(QStringLiteral("Пожар"))), QStringList{kFire});
    }

    void textsGiveIndicators_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("blank") << " \t\n" << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("nothing known") << "Плановая проверка" << QStringList{};
        QTest::newRow("upper case is lowered") << "ПОЖАР НА СКЛАДЕ" << QStringList{kFire};
        QTest::newRow("panic code") << "КТС: нападение" << QStringList{kPanic};
        QTest::newRow("hold-up with a hyphen") << "Hold-up button pressed" << QStringList{kPanic};
        // The alarm rule stays silent here: тревожная has ж where тревога has г.
        QTest::newRow("\\w* runs over Cyrillic letters")
            << "Тревожная   кнопка 2" << QStringList{kPanic};
        QTest::newRow("every matching rule, in rule order")
            << "Fire alarm: smoke in the hall" << QStringList{kFire, kSmoke, kAlarm};
        QTest::newRow("smoke detector is smoke and a sensor")
            << "Сработал датчик дыма" << QStringList{kSmoke, kZone};
        // Утечка does not count as a leak; the word that does is протечка, so gas is the only
        // result.
        QTest::newRow("\\bгаз at the start of a word") << "Утечка газа" << QStringList{kGas};
        QTest::newRow("газ inside a word") << "Вазгаз" << QStringList{};
        QTest::newRow("co as a word") << "Уровень co высокий" << QStringList{kGas};
        QTest::newRow("co inside a word") << "Cooler" << QStringList{};
        QTest::newRow("gas inside a word") << "biogas plant" << QStringList{};
        QTest::newRow("temperature") << "Перегрев щита" << QStringList{kTemperature};
        QTest::newRow("вода as a word") << "На полу вода" << QStringList{kLeakBlue};
        // Cyrillic letters must count as word letters: водах is вода followed by х, so there is no
        // word edge after вода and no match.
        QTest::newRow("вода before a Cyrillic ending") << "В сточных водах" << QStringList{};
        QTest::newRow("two words of one rule give one indicator")
            << "Низкий заряд АКБ" << QStringList{kBattery};
        QTest::newRow("заряд inside a word") << "Перезарядка" << QStringList{};
        QTest::newRow("220") << "Пропало 220В" << QStringList{kPower};
        QTest::newRow("эл. пит") << "Нет эл. пит." << QStringList{kPower};
        QTest::newRow("connection") << "Потеря связи с хабом" << QStringList{kConnection};
        QTest::newRow("jeweller") << "Jeweller lost" << QStringList{kConnection};
        QTest::newRow("tamper") << "Вскрытие корпуса" << QStringList{kTamper};
        QTest::newRow("motion in a zone that is not зона")
            << "Движение в зоне 2" << QStringList{kMotion};
        QTest::newRow("зона as a word") << "Зона 3" << QStringList{kZone};
        QTest::newRow("зона before a Cyrillic ending") << "В зонах 1-3" << QStringList{};
        QTest::newRow("\\s* between охранная and зона") << "Охранная зона 4" << QStringList{kZone};
        QTest::newRow("door") << "Открыта дверь" << QStringList{kDoor};
        QTest::newRow("вход as a word") << "Вход 1" << QStringList{kDoor};
        // Входящий begins with вход, but the next letter keeps it from being the whole word.
        QTest::newRow("вход inside a word") << "Входящий звонок" << QStringList{};
        QTest::newRow("дд as a word") << "ДД сработал" << QStringList{kDoor};
        QTest::newRow("alarm") << "Тревога!" << QStringList{kAlarm};
        QTest::newRow("зоне is not зона, and зон alone is no rule")
            << "Пожар в зоне 3" << QStringList{kFire};
        // The text names the alarm first, yet motion comes first in the result.
        QTest::newRow("motion before alarm, in rule order")
            << "Тревога: движение" << QStringList{kMotion, kAlarm};
        QTest::newRow("low battery") << "Low battery" << QStringList{kBattery};
        QTest::newRow("\\bзаряд after a blank") << "Разряд АКБ" << QStringList{kBattery};
        // The control characters stand right against the words, so they have to act as word edges
        // for зона to match.
        QTest::newRow("control characters are no word letters")
            << QString::fromUtf16(u"\u0001зона\u0007\u001Bпожар") << QStringList{kFire, kZone};
        // The phrase has 14 characters, so 75'000 copies make 1'050'000 before the word that
        // counts. Limiting how far the search reads would lose it.
        QTest::newRow("a megabyte of text, found at its end")
            << QStringLiteral("обычный текст ").repeated(75'000) + QStringLiteral("пожар")
            << QStringList{kFire};
        QTest::newRow("four rules in one Russian text")
            << "Тревога: пропало питание, потеря связи, открыта дверь"
            << QStringList{kPower, kConnection, kDoor, kAlarm};
    }
    void textsGiveIndicators()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        // A fresh table with accentBlue for each row keeps the leak colour independent of what
        // other tests did.
        QCOMPARE(briefs(EventIconRules(palette::accentBlue).indicatorsIn(text)), expected);
    }
};

ZT_TEST_MAIN(EventIconRulesTest)
#include "EventIconRulesTest.moc"
