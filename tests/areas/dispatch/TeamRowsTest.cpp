/*
 * Checks how the dispatcher's teams and their last positions become the rows of the crew list:
 * whether a position is recent, which name is shown, how a record and a position are joined, which
 * tab a row falls under and how rows are sorted. The functions get the current time as an
 * argument, so the results don't depend on the real clock. What the tests do share is the current
 * language, which some of them change and cleanup() puts back.
 */
#include "areas/dispatch/TeamRows.h"
#include "areas/dispatch/LocationOnline.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

using namespace zt;

namespace {

// The "now" of every test here. Ages are subtracted from it, so 59 s ago is 1,699,999,941,000.
constexpr qint64 kRowsNow = 1'700'000'000'000;

// Takes an age and not a time stamp. The LOC- prefix marks a call sign that came from the
// position, so a test can tell it from the team's own.
TeamLocation rowsLocation(const QString& userId, qint64 ageMs, const QString& userName = {})
{
    return TeamLocation{.userId = userId,
                        .userName = userName,
                        .callSign = QStringLiteral("LOC-") + userId,
                        .vehicle = QStringLiteral("Niva"),
                        .vehicleNumber = QStringLiteral("777"),
                        .latitude = 43.2,
                        .longitude = 76.9,
                        .receivedAtMs = kRowsNow - ageMs};
}

// Leaves the vehicle fields and the position unset, which lets the join tests see them filled in.
DispatcherTeam rowsTeam(const QString& userId, const QString& name, const QString& callSign = {})
{
    DispatcherTeam team;
    team.userId = userId;
    team.name = name;
    team.callSign = callSign;
    return team;
}

// Goes through teamDisplayName, so the expected lists hold names as shown, not raw fields.
QStringList rowNames(const QList<DispatcherTeam>& rows)
{
    QStringList names;
    for (const DispatcherTeam& row : rows)
        names.append(teamDisplayName(row));
    return names;
}

} // namespace

class TeamRowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, failed ones too.
    // anUnknownTeamIsNamedInTheLanguageOfTheMoment expects Russian without setting it, so it would
    // fail if English were left over from the rows before.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void aPositionIsOnlineForAMinute_data()
    {
        QTest::addColumn<qint64>("ageMs");
        QTest::addColumn<bool>("online");
        QTest::newRow("just now") << qint64(0) << true;
        QTest::newRow("59 s ago") << qint64(59'000) << true;
        QTest::newRow("a moment before the minute") << qint64(59'999) << true;
        // The limit is exclusive: an age of 59,999 ms is online and 60,000 ms is not.
        QTest::newRow("the minute itself") << qint64(60'000) << false;
        QTest::newRow("61 s ago") << qint64(61'000) << false;
        // A negative age, from a stamp ahead of the clock, counts as recent.
        QTest::newRow("stamped after the clock") << qint64(-5'000) << true;
        // An age equal to now makes receivedAtMs 0.
        QTest::newRow("never stamped") << kRowsNow << false;
    }
    void aPositionIsOnlineForAMinute()
    {
        QFETCH(qint64, ageMs);
        QFETCH(bool, online);
        QCOMPARE(isLocationOnline(rowsLocation(QStringLiteral("u"), ageMs), kRowsNow), online);
    }

    void theCrewsOnlineCountOnlyRecentPositions()
    {
        QMap<QString, TeamLocation> locations;
        // The first element names the type, so the others can be bare braces. Of the ages 1 s, 59
        // s and 61 s only the first two are under a minute, hence 2.
        for (const auto& [id, age] : {std::pair{"a", 1'000}, {"b", 59'000}, {"c", 61'000}})
            locations.insert(id, rowsLocation(id, age));
        QCOMPARE(countOnlineLocations(locations, kRowsNow), 2);
        QCOMPARE(countOnlineLocations({}, kRowsNow), 0);
    }

    void theDisplayNameFallsBackInOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("locationName");
        QTest::addColumn<bool>("hasLocation");
        QTest::addColumn<QString>("callSign");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the name") << "Alpha"
                                  << "Loc" << true << "A-1"
                                  << "Alpha";
        QTest::newRow("the position's user name") << ""
                                                  << "Loc" << true << "A-1"
                                                  << "Loc";
        // An empty user name counts as missing, so the search goes on to the call sign.
        QTest::newRow("an empty position name") << ""
                                                << "" << true << "A-1"
                                                << "A-1";
        QTest::newRow("no position") << ""
                                     << "" << false << "A-1"
                                     << "A-1";
        // The position in this row carries the call sign LOC-user-42, yet the id is shown: only
        // the row's own call sign is considered.
        QTest::newRow("the user id at last") << ""
                                             << "" << true << ""
                                             << "user-42";
    }
    void theDisplayNameFallsBackInOrder()
    {
        QFETCH(QString, name);
        QFETCH(QString, locationName);
        QFETCH(bool, hasLocation);
        QFETCH(QString, callSign);
        QFETCH(QString, shown);
        DispatcherTeam row = rowsTeam(QStringLiteral("user-42"), name, callSign);
        // Without a position the optional stays unset, which is a different case from a position
        // with an empty name.
        if (hasLocation)
            row.location = rowsLocation(QStringLiteral("user-42"), 0, locationName);
        QCOMPARE(teamDisplayName(row), shown);
    }

    void teamsAreJoinedWithTheirPositions()
    {
        DispatcherState state;
        // Both positions are only seconds old, so both teams appear under the tab the state starts
        // with.
        state.teams = {rowsTeam("t1", "Alpha", "A-1"), rowsTeam("t2", "Bravo")};
        state.teams[0].vehicle = QStringLiteral("UAZ");
        state.locations.insert("t1", rowsLocation("t1", 1'000));
        state.locations.insert("t2", rowsLocation("t2", 2'000));
        const QList<DispatcherTeam> rows = buildTeamRows(state, kRowsNow);
        QCOMPARE(rows.size(), 2);
        // The team's own values win; what it lacks comes from its position.
        QCOMPARE(rows[0].callSign, QStringLiteral("A-1"));
        // UAZ stays although the position says Niva, while the number 777 comes from the position
        // because the team has none. The choice is made field by field, not for the record as a
        // whole.
        QCOMPARE(rows[0].vehicle, QStringLiteral("UAZ"));
        QCOMPARE(rows[0].vehicleNumber, QStringLiteral("777"));
        QCOMPARE(rows[0].location, state.locations.value("t1"));
        QCOMPARE(rows[1].callSign, QStringLiteral("LOC-t2"));
        QCOMPARE(rows[1].vehicle, QStringLiteral("Niva"));
    }

    void theTabsSplitTheRowsByTheMinuteRule_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("names");
        // Never heard, heard 59 s and 61 s ago, and a position of a user without a record.
        QTest::newRow("online") << int(DispatcherGbrTab::online)
                                << QStringList{"Bravo", "Unknown team (ghost-us)"};
        // Alpha has no position and Charlie's is 61 s old. Charlie stands first in the state but
        // second here, as the rows are sorted by name.
        QTest::newRow("offline, with the team never heard")
            << int(DispatcherGbrTab::offline) << QStringList{"Alpha", "Charlie"};
    }
    void theTabsSplitTheRowsByTheMinuteRule()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, names);
        setCurrentTexts(AppTextsEn);
        DispatcherState state;
        state.gbrTab = DispatcherGbrTab(tab);
        state.teams = {rowsTeam("t3", "Charlie"), rowsTeam("t1", "Alpha"), rowsTeam("t2", "Bravo")};
        state.locations.insert("t2", rowsLocation("t2", 59'000));
        state.locations.insert("t3", rowsLocation("t3", 61'000));
        // No team has this id, so the position gets a row of its own, named by the first 8
        // characters, ghost-us.
        state.locations.insert("ghost-user-0001", rowsLocation("ghost-user-0001", 0));
        QCOMPARE(rowNames(buildTeamRows(state, kRowsNow)), names);
    }

    void positionsWithoutATeamAreNamedByTheirId_data()
    {
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the first 8 characters") << "0123456789abcdef"
                                                << ""
                                                << "Unknown team (01234567)";
        QTest::newRow("a short id whole") << "ab-12"
                                          << ""
                                          << "Unknown team (ab-12)";
        QTest::newRow("its user name") << "0123456789"
                                       << "Patrol 9"
                                       << "Patrol 9";
    }
    void positionsWithoutATeamAreNamedByTheirId()
    {
        QFETCH(QString, userId);
        QFETCH(QString, userName);
        QFETCH(QString, shown);
        setCurrentTexts(AppTextsEn);
        DispatcherState state;
        state.locations.insert(userId, rowsLocation(userId, 0, userName));
        const QList<DispatcherTeam> rows = buildTeamRows(state, kRowsNow);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].name, shown);
        // Only the shown name is shortened; the row keeps the whole id.
        QCOMPARE(rows[0].userId, userId);
        QCOMPARE(rows[0].callSign, QStringLiteral("LOC-") + userId);
        QVERIFY(rows[0].location);
    }

    void anUnknownTeamIsNamedInTheLanguageOfTheMoment()
    {
        DispatcherState state;
        state.locations.insert("abc", rowsLocation("abc", 0));
        // value(0) yields a default team if the list is empty, so the comparison fails instead of
        // reading out of range.
        QCOMPARE(buildTeamRows(state, kRowsNow).value(0).name,
                 QStringLiteral("Неизвестная ГБР (abc)"));
        setCurrentTexts(AppTextsKk);
        // The same state gives another name after the switch: the text is chosen each time the
        // rows are built and isn't stored in the state.
        QCOMPARE(buildTeamRows(state, kRowsNow).value(0).name,
                 QStringLiteral("Белгісіз ЖШТ (abc)"));
    }

    void rowsAreSortedCodeUnitByCodeUnit()
    {
        DispatcherState state;
        // These teams have no positions, so they are listed under the offline tab.
        state.gbrTab = DispatcherGbrTab::offline;
        for (const char* name : {"Яков", "alpha", "Бета", "Zulu", "Alpha", "123"})
            state.teams.append(rowsTeam(QString::fromUtf8(name), QString::fromUtf8(name)));
        // Plain UTF-16 order without a locale: digits, then Latin capitals, then small letters,
        // then Cyrillic. So Zulu (Z is U+005A) comes before alpha (a is U+0061), which an
        // alphabetical sort would turn round.
        QCOMPARE(rowNames(buildTeamRows(state, kRowsNow)),
                 (QStringList{"123", "Alpha", "Zulu", "alpha", QString::fromUtf8("Бета"),
                              QString::fromUtf8("Яков")}));
    }

    void noTeamsAndNoPositionsGiveNoRows()
    {
        QVERIFY(buildTeamRows(DispatcherState{}, kRowsNow).isEmpty());
    }
};

ZT_TEST_MAIN(TeamRowsTest)
#include "TeamRowsTest.moc"
