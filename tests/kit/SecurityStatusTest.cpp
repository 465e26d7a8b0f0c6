/*
 * Checks the text rules around a security state: reading a reported word, naming and colouring the
 * state, and reading and writing a time of day. Parsing takes any text and falls back to the
 * unknown state or to zero, so bad input is tested by its result and not by an error. Labels
 * depend on the current texts, a setting shared by the whole process; tests choose a language
 * before they read a label, and cleanup puts Russian back. The checks for one log line per unknown
 * text and for names that differ stand beside the row-driven ones.
 */
#include "kit/SecurityStatusLook.h"
#include "kit/SecurityStatusView.h"
#include "kit/TimeOfDay.h"
#include "l10n/AppTexts.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

#include <QtCore/QSet>

using namespace zt;

// Lets the state be stored in a test column and fetched back by type.
Q_DECLARE_METATYPE(zt::SecurityStatusView)

// How a reported state word becomes a display state, what each state is called and coloured,
// and how a hub's time text becomes the time a picker opens at.
class SecurityStatusTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and after each data row, also when a check
    // failed, so a language set in one test does not reach the next.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void everySpellingReadsAsItsState_data()
    {
        using S = SecurityStatusView;
        QTest::addColumn<QString>("code");
        QTest::addColumn<S>("status");
        QTest::newRow("armed") << "ARMED" << S::armed;
        QTest::newRow("security active") << "SECURITY_ACTIVE" << S::armed;
        QTest::newRow("arm, lower case") << "arm" << S::armed;
        // Neither letter case nor the choice of dash or underscore matters: this row mixes case
        // and uses a dash, "SECURITY_ACTIVE" above uses an underscore.
        QTest::newRow("security disabled") << "Security-Disabled" << S::disarmed;
        QTest::newRow("disarm") << "DISARM" << S::disarmed;
        QTest::newRow("stay home with a dash") << "stay-home" << S::nightMode;
        QTest::newRow("nightmode in one word") << "NIGHTMODE" << S::nightMode;
        QTest::newRow("partly") << "PARTLY" << S::partlyArmed;
        QTest::newRow("exit delay") << "exit-delay" << S::exitDelay;
        QTest::newRow("entry delay") << "ENTRY_DELAY" << S::entryDelay;
        QTest::newRow("disarmed delay") << "DISARMED_DELAY" << S::disarmedDelay;
        QTest::newRow("fire alarm") << "FIRE_ALARM" << S::fire;
        QTest::newRow("alarm") << "Alarm" << S::alarm;
        QTest::newRow("sleeping") << "SLEEPING" << S::sleep;
        QTest::newRow("offline lost") << "OFFLINE_LOST" << S::offline;
        QTest::newRow("lost") << "lost" << S::offline;
        QTest::newRow("booting") << "BOOTING" << S::online;
        QTest::newRow("alive") << "alive" << S::online;
        QTest::newRow("empty") << "" << S::unknown;
        // The parser compares the text as it comes, so a caller with padded input has to trim it
        // first.
        QTest::newRow("padded word is not trimmed here") << " ARMED" << S::unknown;
        QTest::newRow("a word of no state") << "ARMED_AWAY" << S::unknown;
        QTest::newRow("a number") << "2" << S::unknown;
        // The first letter is the Cyrillic А, another code point than the Latin A, so the word
        // matches no spelling.
        QTest::newRow("a Cyrillic look-alike letter") << "АRMED" << S::unknown;
        // The whole text has to match; a known word at its start is not enough.
        QTest::newRow("a longer text that starts with a spelling") << "ARMED NOW" << S::unknown;
    }
    void everySpellingReadsAsItsState()
    {
        QFETCH(QString, code);
        QFETCH(SecurityStatusView, status);
        QCOMPARE(parseSecurityStatus(code), status);
    }

    void anUnknownTextWarnsOnceHoweverOftenItComes()
    {
        // The recorder has to stand before the first parse, or the one warning for each text would
        // be missed.
        testing::LogRecorder log;
        // Six unknown texts go in over three rounds, but two lines are expected, one for each
        // spelling in the order it first came. Case counts here, although it does not when a known
        // word is read. The known word and the empty text add no line.
        for (int i = 0; i < 3; ++i) {
            parseSecurityStatus(u"GUARDING_SOMETIMES");
            parseSecurityStatus(u"guarding_sometimes");
            parseSecurityStatus(u"ARMED");
            parseSecurityStatus(u"");
        }
        QCOMPARE(log.matching(QStringLiteral("Неизвестный статус охраны прибора: ")),
                 QStringList({"Неизвестный статус охраны прибора: GUARDING_SOMETIMES",
                              "Неизвестный статус охраны прибора: guarding_sometimes"}));
    }

    void eachStateHasItsNameAndColour_data()
    {
        using S = SecurityStatusView;
        QTest::addColumn<S>("status");
        QTest::addColumn<QString>("ru");
        QTest::addColumn<QString>("kk");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("colour");
        QTest::newRow("armed") << S::armed << "Под охраной"
                               << "Күзетте"
                               << "Armed"
                               << "#002fa7";
        QTest::newRow("disarmed") << S::disarmed << "Снято с охраны"
                                  << "Күзеттен алынды"
                                  << "Disarmed"
                                  << "#8e8e93";
        QTest::newRow("night mode") << S::nightMode << "Ночной режим"
                                    << "Түнгі режим"
                                    << "Night mode"
                                    << "#a07bff";
        QTest::newRow("disarm delay") << S::disarmedDelay << "Задержка снятия с охраны"
                                      << "Күзеттен алу кідірісі"
                                      << "Disarm delay"
                                      << "#f59e0b";
        QTest::newRow("fire") << S::fire << "Пожар"
                              << "Өрт"
                              << "Fire"
                              << "#dc2222";
        QTest::newRow("offline") << S::offline << "Не в сети"
                                 << "Желіде емес"
                                 << "Offline"
                                 << "#dc2222";
        // Online shares its colour with armed, so here the words alone tell the two states apart.
        QTest::newRow("online reads as starting") << S::online << "Запуск"
                                                  << "Іске қосу"
                                                  << "Start"
                                                  << "#002fa7";
        QTest::newRow("unknown") << S::unknown << "Статус неизвестен"
                                 << "Күйі белгісіз"
                                 << "Status unknown"
                                 << "#6e6e73";
    }
    void eachStateHasItsNameAndColour()
    {
        QFETCH(SecurityStatusView, status);
        QFETCH(QString, ru);
        QFETCH(QString, kk);
        QFETCH(QString, en);
        QFETCH(QString, colour);
        // The label is looked up when it is asked for, so each language has to be set before its
        // own comparison.
        setCurrentTexts(AppTextsRu);
        QCOMPARE(securityStatusLabel(status), ru);
        setCurrentTexts(AppTextsKk);
        QCOMPARE(securityStatusLabel(status), kk);
        setCurrentTexts(AppTextsEn);
        QCOMPARE(securityStatusLabel(status), en);
        // The mask drops the alpha byte, and the number is then written as six hex digits padded
        // with zeros: 0xFF002FA7 becomes 0x002FA7 and reads "#002fa7". Without the padding the
        // leading zeros would be lost.
        QCOMPARE(QStringLiteral("#%1").arg(securityStatusColour(status) & 0xFFFFFFu, 6, 16,
                                           QLatin1Char('0')),
                 colour);
    }

    // No two states may read alike in a language, or the operator could not tell them apart.
    void noTwoStatesShareAName()
    {
        for (const AppTexts* texts : {&AppTextsRu, &AppTextsKk, &AppTextsEn}) {
            setCurrentTexts(*texts);
            QSet<QString> names;
            // The states come from the enum itself, so a new one is checked without being added
            // here. Two equal labels would fall together in the set and make it smaller than the
            // list of states.
            for (SecurityStatusView status : enumValues<SecurityStatusView>())
                names.insert(securityStatusLabel(status));
            QCOMPARE(names.size(), enumValues<SecurityStatusView>().size());
        }
    }

    void aTimeTextOpensThePickerAtWhatReads_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("time");
        QTest::newRow("a whole time") << "18:30" << QTime(18, 30);
        QTest::newRow("an hour alone") << "7" << QTime(7, 0);
        // Hour and minute are held to their ranges separately: 25 becomes 23 and 99 becomes 59,
        // with nothing carried over.
        QTest::newRow("out of range is held to the day") << "25:99" << QTime(23, 59);
        QTest::newRow("negative parts") << "-3:-1" << QTime(0, 0);
        QTest::newRow("empty") << "" << QTime(0, 0);
        QTest::newRow("letters") << "ab:cd" << QTime(0, 0);
        // Each part is read by itself, so an hour that is no number counts as 0 and the minute 45
        // is kept.
        QTest::newRow("a good minute after a bad hour") << "x:45" << QTime(0, 45);
        // The third part is dropped and not rounded: 59 seconds do not turn 08:15 into 08:16.
        QTest::newRow("seconds are left out") << "08:15:59" << QTime(8, 15);
    }
    void aTimeTextOpensThePickerAtWhatReads()
    {
        QFETCH(QString, text);
        QFETCH(QTime, time);
        QCOMPARE(parseTimeOfDay(text), time);
    }

    void aPickedTimeIsWrittenWithTwoDigitsEach_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        // Both parts have one digit here, so each needs its leading zero.
        QTest::newRow("morning") << QTime(9, 5) << "09:05";
        QTest::newRow("midnight") << QTime(0, 0) << "00:00";
        QTest::newRow("evening") << QTime(23, 59) << "23:59";
    }
    void aPickedTimeIsWrittenWithTwoDigitsEach()
    {
        QFETCH(QTime, time);
        QFETCH(QString, text);
        QCOMPARE(timeOfDayText(time), text);
    }
};

ZT_TEST_MAIN(SecurityStatusTest)
#include "SecurityStatusTest.moc"
