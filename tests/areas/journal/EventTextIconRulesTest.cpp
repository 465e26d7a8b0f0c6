/*
 * Checks the single icon and tone chosen for an event text. The rules are tried in table order and
 * the first match decides, unlike EventIconRules, which reports every match; a text that matches
 * nothing gets Notifications-M with the muted tone. Many rows therefore hold words of two rules
 * and show which one wins, while a separate test fixes the order of the table itself. The last
 * test maps each tone to its colour.
 */
#include "areas/journal/EventTextIconRules.h"
#include "areas/journal/EventTextIcon.h"
#include "base/Palette.h"
#include "support/TestMain.h"

using namespace zt;

class EventTextIconRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theFirstMatchingRuleGivesTheIcon_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<LogTone>("tone");
        // Both the online and the offline rule fit this text. Online stands first in the table, so
        // its icon and the ok tone are taken.
        QTest::newRow("restored before lost") << "Связь восстановлена после потери связи"
                                              << "ConnectionOnline-M" << LogTone::ok;
        QTest::newRow("online again") << "Hub ONLINE again"
                                      << "ConnectionOnline-M" << LogTone::ok;
        QTest::newRow("channel lost") << "GSM channel lost"
                                      << "ConnectionOffline-M" << LogTone::warn;
        // This row and the next expect the same icon; the tone tells power back from power gone.
        QTest::newRow("power back") << "Питание 220 восстановлено"
                                    << "ExternalPower-M" << LogTone::ok;
        QTest::newRow("power gone") << "Пропадание 220 В"
                                    << "ExternalPower-M" << LogTone::warn;
        // Battery is the fifth rule and fire the sixth, so the smoke detector in the text loses
        // and the tone is warn, not alarm.
        QTest::newRow("battery before fire") << "АКБ разряжена, датчик дыма"
                                             << "BatteryError-M" << LogTone::warn;
        QTest::newRow("smoke") << "Smoke detector"
                               << "Fire-M" << LogTone::alarm;
        QTest::newRow("fire before alarm") << "Fire alarm"
                                           << "Fire-M" << LogTone::alarm;
        QTest::newRow("intrusion") << "Проникновение, зона 2"
                                   << "Alarm-M" << LogTone::alarm;
        QTest::newRow("night mode, Cyrillic word letters") << "Ночной режим включён"
                                                           << "NightMode-M" << LogTone::ok;
        QTest::newRow("disarm before arm") << "Disarmed by key"
                                           << "Disarmed-M" << LogTone::muted;
        QTest::newRow("снят at a word start") << "Снятие с охраны"
                                              << "Disarmed-M" << LogTone::muted;
        QTest::newRow("arm at a word start") << "Armed away"
                                             << "Armed-M" << LogTone::ok;
        // Farm contains arm, but not at the start of a word.
        QTest::newRow("arm inside a word is no arm") << "Farm gate"
                                                     << "Notifications-M" << LogTone::muted;
        QTest::newRow("снова на связ") << "Хаб снова на связи"
                                       << "ConnectionOnline-M" << LogTone::ok;
        QTest::newRow("потер.*связ") << "Потеря связи"
                                     << "ConnectionOffline-M" << LogTone::warn;
        QTest::newRow("fire comes before alarm") << "Пожарная тревога"
                                                 << "Fire-M" << LogTone::alarm;
        QTest::newRow("armed") << "Armed"
                               << "Armed-M" << LogTone::ok;
        QTest::newRow("снят с охраны") << "Снят с охраны"
                                       << "Disarmed-M" << LogTone::muted;
        // The word and its blank have 15 characters, so 70'000 copies make 1'050'000. They match
        // nothing by themselves, as the next row shows; канала at the very end completes the
        // match.
        QTest::newRow("a megabyte of text, found at its end")
            << QStringLiteral("восстановление ").repeated(70'000) + QStringLiteral("канала")
            << "ConnectionOnline-M" << LogTone::ok;
        QTest::newRow("a megabyte that matches nothing")
            << QStringLiteral("восстановление ").repeated(70'000) << "Notifications-M"
            << LogTone::muted;
        // Control characters are no word letters, so снят still stands at a word start after them.
        QTest::newRow("control characters around a word")
            << QString::fromUtf16(u"\u0001\u001Bснят\u0007") << "Disarmed-M" << LogTone::muted;
        // Канала without a word for restored or lost matches no rule.
        QTest::newRow("nothing matches") << "Тест канала"
                                         << "Notifications-M" << LogTone::muted;
        QTest::newRow("empty") << ""
                               << "Notifications-M" << LogTone::muted;
    }
    void theFirstMatchingRuleGivesTheIcon()
    {
        QFETCH(QString, text);
        QFETCH(QString, icon);
        QFETCH(LogTone, tone);
        // Icon and tone are compared together. The parentheses keep the comma inside the braces
        // from splitting the macro's arguments.
        QCOMPARE(textIconForEvent(text), (EventTextIcon{icon, tone}));
    }

    // Since the first match wins, moving a rule changes results. Icons alone are compared, so the
    // two ExternalPower-M rules look alike here; the "power back" and "power gone" rows tell them
    // apart by tone.
    void theTableHasItsTenRulesInOrder()
    {
        QStringList icons;
        for (const EventTextIconRule& rule : EventTextIconRules::shared().rules())
            icons.append(rule.icon.icon);
        QCOMPARE(icons, (QStringList{"ConnectionOnline-M", "ConnectionOffline-M", "ExternalPower-M",
                                     "ExternalPower-M", "BatteryError-M", "Fire-M", "Alarm-M",
                                     "NightMode-M", "Disarmed-M", "Armed-M"}));
    }

    void tonesHaveTheirColours_data()
    {
        QTest::addColumn<LogTone>("tone");
        QTest::addColumn<quint32>("colour");
        QTest::newRow("ok") << LogTone::ok << palette::accentBlue;
        QTest::newRow("warn") << LogTone::warn << palette::warningAmber;
        QTest::newRow("alarm") << LogTone::alarm << palette::accentRed;
        // The top byte is the alpha: 0x26 is 38, and 38 of 255 is about 15 %.
        QTest::newRow("muted: white at 15 %") << LogTone::muted << quint32(0x26FFFFFF);
    }
    void tonesHaveTheirColours()
    {
        QFETCH(LogTone, tone);
        QFETCH(quint32, colour);
        QCOMPARE(toneColour(tone), colour);
    }
};

ZT_TEST_MAIN(EventTextIconRulesTest)

#include "EventTextIconRulesTest.moc"
