/*
 * Checks how a journal entry gets its row colour and its badge. A severity has a colour of its
 * own; a row uses it when the entry has a severity, and otherwise goes by category and level in a
 * fixed order. The row colour is then handed to the badge, which keeps it unless the event's code
 * has its own colour. The tests are tables over plain functions, with no console or service; a
 * small helper builds entries holding just the fields that these functions are tested on.
 */
#include "areas/journal/JournalRowColours.h"
#include "areas/journal/EventBadge.h"
#include "areas/journal/JournalEvent.h"
#include "base/Palette.h"
#include "support/TestMain.h"

#include <optional>

using namespace zt;
using namespace zt::journalColours;

namespace {

// A null text stands for a key the entry does not have.
std::optional<QString> colourTestText(const QString& text)
{
    // Null and empty are kept apart: QString() gives no value, while "" gives a value that is
    // empty. The rows below rely on this to tell a missing severity from an empty one.
    return text.isNull() ? std::nullopt : std::optional<QString>(text);
}

// The category goes into typeName and the level into alarmType. A code left out is null, so the
// entry has none.
JournalEvent colourTestEntry(const QString& severity, const QString& category, const QString& level,
                             const QString& code = {})
{
    JournalEvent event;
    event.severity = colourTestText(severity);
    event.typeName = colourTestText(category);
    event.alarmType = colourTestText(level);
    event.eventCode = colourTestText(code);
    return event;
}

} // namespace

class JournalRowColoursTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Case does not matter, but the whole text must match; whatever is not a known severity falls
    // to grey, the same colour as INFO.
    void severitiesHaveTheirColours_data()
    {
        QTest::addColumn<QString>("severity");
        // QTest checks each value streamed into a row against its column's type, so the colour
        // constants must be quint32 as well.
        QTest::addColumn<quint32>("colour");
        QTest::newRow("CRITICAL") << "CRITICAL" << alarmRed;
        QTest::newRow("ERROR") << "ERROR" << alarmRed;
        QTest::newRow("error in lower case") << "error" << alarmRed;
        QTest::newRow("Critical in mixed case") << "Critical" << alarmRed;
        QTest::newRow("WARNING") << "WARNING" << warningYellow;
        QTest::newRow("SUCCESS") << "success" << successGreen;
        QTest::newRow("INFO") << "INFO" << neutralGrey;
        // Starts with a known severity, so a match by prefix would turn it red.
        QTest::newRow("the comparison is exact") << "ERROR_X" << neutralGrey;
        QTest::newRow("blanks are not trimmed") << " ERROR" << neutralGrey;
        QTest::newRow("empty") << "" << neutralGrey;
    }
    void severitiesHaveTheirColours()
    {
        QFETCH(QString, severity);
        QFETCH(quint32, colour);
        QCOMPARE(severityColour(severity), colour);
    }

    // The order the rows pin down: a severity that is not empty decides alone; then ALARM or level
    // HIGH gives red; then INCIDENTS, SERVICE or level MEDIUM yellow; then SECURITY_DEACTIVATE or
    // NORMAL green; anything else is grey. Where two rules apply, the row is chosen so that they
    // would give different colours, and swapping the rules shows.
    void rowsTakeTheFirstColourThatHolds_data()
    {
        QTest::addColumn<QString>("severity");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("level");
        QTest::addColumn<quint32>("colour");
        QTest::newRow("a severity outweighs the category") << "error"
                                                           << "NORMAL" << QString() << alarmRed;
        QTest::newRow("a severity outweighs the level") << "SUCCESS"
                                                        << "ALARM"
                                                        << "HIGH" << successGreen;
        // The severity gives grey and ends the search; were it passed over, ALARM would make the
        // row red.
        QTest::newRow("an unknown severity is still one") << "INFO"
                                                          << "ALARM" << QString() << neutralGrey;
        QTest::newRow("a warning") << "warning" << QString() << QString() << warningYellow;
        // Empty text counts as no severity, so the category decides; treated as an unknown
        // severity it would give grey.
        QTest::newRow("an empty severity is none") << ""
                                                   << "ALARM" << QString() << alarmRed;
        QTest::newRow("ALARM") << QString() << "ALARM" << QString() << alarmRed;
        QTest::newRow("alarm in lower case") << QString() << "alarm" << QString() << alarmRed;
        QTest::newRow("ALARM whatever its level") << QString() << "ALARM"
                                                  << "LOW" << alarmRed;
        QTest::newRow("level HIGH") << QString() << QString() << "HIGH" << alarmRed;
        QTest::newRow("level high in lower case") << QString() << "USER"
                                                  << "high" << alarmRed;
        // By category alone this row would be yellow, so the level must be looked at before
        // SERVICE is.
        QTest::newRow("HIGH comes before SERVICE") << QString() << "SERVICE"
                                                   << "HIGH" << alarmRed;
        QTest::newRow("HIGH comes before NORMAL") << QString() << "NORMAL"
                                                  << "HIGH" << alarmRed;
        QTest::newRow("INCIDENTS") << QString() << "INCIDENTS" << QString() << warningYellow;
        QTest::newRow("SERVICE") << QString() << "SERVICE" << QString() << warningYellow;
        QTest::newRow("level MEDIUM") << QString() << QString() << "MEDIUM" << warningYellow;
        // Here a level outweighs a category again: NORMAL alone would be green. The lower-case
        // level shows that its case is ignored too.
        QTest::newRow("MEDIUM comes before NORMAL") << QString() << "NORMAL"
                                                    << "medium" << warningYellow;
        QTest::newRow("MEDIUM comes before SECURITY_DEACTIVATE")
            << QString() << "SECURITY_DEACTIVATE"
            << "MEDIUM" << warningYellow;
        QTest::newRow("SECURITY_DEACTIVATE")
            << QString() << "SECURITY_DEACTIVATE" << QString() << successGreen;
        QTest::newRow("NORMAL") << QString() << "normal" << QString() << successGreen;
        // Of the two SECURITY categories only the deactivating one is green; a match on the common
        // prefix would colour both.
        QTest::newRow("SECURITY_ACTIVATE is no success")
            << QString() << "SECURITY_ACTIVATE" << QString() << neutralGrey;
        // Neither DEFECT nor LOW has a rule, so the row ends at grey.
        QTest::newRow("level LOW") << QString() << "DEFECT"
                                   << "LOW" << neutralGrey;
        QTest::newRow("nothing at all") << QString() << QString() << QString() << neutralGrey;
    }
    void rowsTakeTheFirstColourThatHolds()
    {
        QFETCH(QString, severity);
        QFETCH(QString, category);
        QFETCH(QString, level);
        QFETCH(quint32, colour);
        QCOMPARE(rowColour(colourTestEntry(severity, category, level)), colour);
    }

    // USER_LOGIN and USER_LOGOUT stay green and DEVICE_LOST stays yellow whatever the row; the
    // other codes here take the row's colour.
    void badgesTakeTheRowColourUnlessTheirCodeKeepsItsOwn_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<quint32>("row");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<quint32>("colour");
        QTest::newRow("USER_LOGIN on a red row")
            << "USER_LOGIN" << alarmRed << "SystemLogin-M" << successGreen;
        QTest::newRow("user_logout in lower case")
            << "user_logout" << neutralGrey << "SystemLogout-M" << successGreen;
        // DEVICE_LOST appears on a green and on a red row, so its yellow cannot come from either.
        QTest::newRow("DEVICE_LOST on a green row")
            << "DEVICE_LOST" << successGreen << "Connection-M" << warningYellow;
        QTest::newRow("DEVICE_LOST on a red row")
            << "DEVICE_LOST" << alarmRed << "Connection-M" << warningYellow;
        // Same icon as DEVICE_LOST but no colour of its own: the exception belongs to the code,
        // not to the icon.
        QTest::newRow("DEVICE_RESTORED keeps the row colour")
            << "DEVICE_RESTORED" << alarmRed << "Connection-M" << alarmRed;
        QTest::newRow("USER_ADDED keeps the row colour")
            << "USER_ADDED" << neutralGrey << "User-M" << neutralGrey;
        QTest::newRow("no code: the category's icon in the row colour")
            << QString() << warningYellow << "Settings-M" << warningYellow;
    }
    void badgesTakeTheRowColourUnlessTheirCodeKeepsItsOwn()
    {
        QFETCH(QString, code);
        QFETCH(quint32, row);
        QFETCH(QString, icon);
        QFETCH(quint32, colour);
        // Each row has the category SERVICE, whose icon is Settings-M, so another icon shows that
        // the code comes before the category. SERVICE would also make a row yellow by itself; the
        // badge follows the colour passed in and does not work it out again.
        const JournalEvent event =
            colourTestEntry(QString(), QStringLiteral("SERVICE"), QString(), code);
        // An event's badge has the fixed size 20; only the lookup by code, tested below, takes a
        // size from the caller.
        QCOMPARE(badgeForEvent(event, row), (EventBadge{icon, 20, colour}));
    }

    // This lookup has no entry to fall back on, so an unknown code and an empty one share the same
    // default icon.
    void aCodesBadgeTakesTheCallersSizeAndColour_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("icon");
        QTest::newRow("a known code in lower case") << "armed_partial"
                                                    << "NightMode-M";
        // The same code that stays green in an event's badge takes the caller's colour here: the
        // exceptions apply to events only.
        QTest::newRow("an overridden code keeps the caller's colour") << "USER_LOGIN"
                                                                      << "SystemLogin-M";
        QTest::newRow("an unknown code") << "UNKNOWN"
                                         << "Notifications-M";
        QTest::newRow("no code") << ""
                                 << "Notifications-M";
    }
    void aCodesBadgeTakesTheCallersSizeAndColour()
    {
        QFETCH(QString, code);
        QFETCH(QString, icon);
        QCOMPARE(badgeForCode(code, 16, palette::accentBlue),
                 (EventBadge{icon, 16, palette::accentBlue}));
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so its generated moc code has to be included
// after it, at the end.
ZT_TEST_MAIN(JournalRowColoursTest)

#include "JournalRowColoursTest.moc"
