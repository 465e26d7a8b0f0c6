/*
 * Checks the rules behind the control tab as plain functions, without building a widget.
 * controlTiles turns a device's type, status, rights and running command into five tiles;
 * controlTabScale and statusPanelFillsHeight decide how the tab fits its space; showsLockCard
 * decides on the lock card. The helpers build the rights and sessions these functions take and
 * shorten a list of tiles to one line of text. Most tests are tables whose rows differ from their
 * neighbours in the condition they are about.
 */
#include "areas/objects/ControlTabRules.h"
#include "api/session/AuthState.h"
#include "areas/objects/MonitoredObjectTypeColumn.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

using namespace zt;

// Lets the enum serve as a column type in the test tables.
Q_DECLARE_METATYPE(zt::SecurityStatusView)

namespace controlrules {

// Marks the set as loaded, which is what makes a missing code count: privileges that are not
// loaded let everything pass, so without this line no tile would close for want of a right.
PrivilegesState granted(const QStringList& codes)
{
    PrivilegesState state;
    state.loaded = true;
    for (const QString& code : codes)
        state.privileges.insert(code);
    return state;
}

// Each tile as "command:enabled" or "command:disabled", "+busy" when it spins.
QString shape(const QList<ControlTile>& tiles)
{
    // The order of the tiles is kept, so a comparison also fixes their places: alarm, arm, disarm,
    // stay, sleep. A spinning tile that is closed reads "arm:off+busy".
    QStringList parts;
    for (const ControlTile& tile : tiles)
        parts << tile.command + (tile.enabled ? ":on" : ":off") + (tile.busy ? "+busy" : "");
    return parts.join(u' ');
}

// Roles are stored exactly as given, with or without the "ROLE_" prefix, so that the functions
// under test have to deal with both forms.
AuthState signedInAs(const QStringList& roles)
{
    AuthState state;
    AuthSession session;
    session.accessToken = QStringLiteral("a");
    session.roles = roles;
    state.session = session;
    return state;
}

} // namespace controlrules

using namespace controlrules;

// Which tiles of the control tab act, why the others do not, and how the tab fits its space.
class ControlTabRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Labels and hints are compared in English. Both functions run around every data row, so the
    // Russian texts are back even after a failed check.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void tilesFollowTheDeviceTheRightsAndTheRunningCommand_data()
    {
        using S = SecurityStatusView;
        using T = MonitoredObjectType;
        QTest::addColumn<T>("type");
        QTest::addColumn<S>("status");
        QTest::addColumn<QStringList>("privileges");
        QTest::addColumn<bool>("readonly");
        QTest::addColumn<QString>("busy");
        QTest::addColumn<QString>("tiles");
        // The two rights cover three tiles between them: arming also governs night mode ("stay"),
        // as the row without it shows. Sleep stays on with either right alone.
        const QStringList both{"ARM_OBJECT", "DISARM_OBJECT"};
        QTest::newRow("an online noda device, every right")
            << T::noda << S::disarmed << both << false << ""
            << "alarm:on arm:on disarm:on stay:on sleep:on";
        // Full rights do not help here: arming, disarming and night mode need the device to be
        // reachable.
        QTest::newRow("offline: alarm and sleep stay")
            << T::noda << S::offline << both << false << ""
            << "alarm:on arm:off disarm:off stay:off sleep:on";
        QTest::newRow("a hub has no alarm") << T::hub << S::armed << both << false << ""
                                            << "alarm:off arm:on disarm:on stay:on sleep:on";
        QTest::newRow("without arm: arm and night mode closed")
            << T::virtual_ << S::armed << QStringList{"DISARM_OBJECT"} << false << ""
            << "alarm:on arm:off disarm:on stay:off sleep:on";
        QTest::newRow("the role form of a privilege counts")
            << T::noda << S::armed << QStringList{"ROLE_ARM_OBJECT"} << false << ""
            << "alarm:on arm:on disarm:off stay:on sleep:on";
        // Status and rights would allow every tile, so the running command alone closes them;
        // "+busy" must appear on the tile of that command and on no other.
        QTest::newRow("a running command closes every tile and spins its own")
            << T::noda << S::exitDelay << both << false << "arm"
            << "alarm:off arm:off+busy disarm:off stay:off sleep:off";
        // Read-only access outranks the rights, which are complete in this row.
        QTest::newRow("a read-only operator acts on nothing")
            << T::noda << S::disarmed << both << true << ""
            << "alarm:off arm:off disarm:off stay:off sleep:off";
    }
    void tilesFollowTheDeviceTheRightsAndTheRunningCommand()
    {
        QFETCH(MonitoredObjectType, type);
        QFETCH(SecurityStatusView, status);
        QFETCH(QStringList, privileges);
        QFETCH(bool, readonly);
        QFETCH(QString, busy);
        QFETCH(QString, tiles);
        const QList<ControlTile> shown = controlTiles({.type = type,
                                                       .status = status,
                                                       .privileges = granted(privileges),
                                                       .readonlyOperator = readonly,
                                                       .busyCommand = busy});
        QCOMPARE(shape(shown), tiles);
    }

    // Before the privileges arrive the tab does not close tiles on a guess. Here the privileges
    // field is left at its default, which is not loaded, and this differs from a loaded but empty
    // set.
    void privilegesNotLoadedYetPassEveryCheck()
    {
        const QList<ControlTile> shown =
            controlTiles({.type = MonitoredObjectType::noda, .status = SecurityStatusView::armed});
        QCOMPARE(shape(shown), QStringLiteral("alarm:on arm:on disarm:on stay:on sleep:on"));
    }

    void hintsSayWhyATileIsClosed()
    {
        const QList<ControlTile> hub = controlTiles({.type = MonitoredObjectType::hub,
                                                     .status = SecurityStatusView::armed,
                                                     .privileges = granted({"DISARM_OBJECT"})});
        // Tiles are addressed by position: 0 alarm, 1 arm, 2 disarm, 3 stay, 4 sleep. This hub
        // closes the first for its type, and arm and stay for the missing right, with the same
        // text for both.
        QCOMPARE(hub.at(0).hint,
                 QStringLiteral("The alarm signal is available only for noda devices"));
        QVERIFY(hub.at(1).hint && hub.at(1).hint->contains(QStringLiteral("required")));
        QCOMPARE(hub.at(1).hint, hub.at(3).hint);
        // An open tile has no hint at all, not an empty one.
        QCOMPARE(hub.at(2).hint, std::nullopt);
        QCOMPARE(hub.at(4).hint, std::nullopt);

        // The type is a hub on purpose. Its alarm tile has a reason of its own to be closed, yet
        // the read-only hint must win there as well.
        const QList<ControlTile> readonly =
            controlTiles({.type = MonitoredObjectType::hub, .readonlyOperator = true});
        for (const ControlTile& tile : readonly)
            QCOMPARE(tile.hint,
                     QStringLiteral("Read-only access — device commands are unavailable"));
    }

    void theSleepTileSaysWhatItWillDo()
    {
        // The sleep tile is the last one. Its label names the action a press would take, so a
        // sleeping device offers to disable sleep. The line break is part of the label.
        QCOMPARE(controlTiles({.sleeping = true}).last().label, QStringLiteral("Disable\nsleep"));
        QCOMPARE(controlTiles({.sleeping = false}).last().label, QStringLiteral("Sleep\nmode"));
    }

    // The scale is the smaller of width / 848 and height / 604, kept between 0.55 and 1. Half the
    // width gives 0.5 and is raised to 0.55; a height of 453 gives 453 / 604 = 0.75. The lock card
    // raises the designed height by 292 to 896. A height of -1 in the table means no bound, and
    // then the width decides: 636 / 848 = 0.75.
    void theScaleFollowsTheSpace_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("lockCard");
        QTest::addColumn<double>("scale");
        QTest::newRow("the designed size") << 848.0 << 604.0 << false << 1.0;
        QTest::newRow("larger stays at one") << 1600.0 << 1200.0 << false << 1.0;
        QTest::newRow("narrow, clamped up") << 424.0 << 604.0 << false << 0.55;
        QTest::newRow("the height decides") << 848.0 << 453.0 << false << 0.75;
        QTest::newRow("the lock card counts in the height")
            << 848.0 << 604.0 << true << 604.0 / 896;
        QTest::newRow("unbounded: the width alone") << 636.0 << -1.0 << true << 0.75;
    }
    void theScaleFollowsTheSpace()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, lockCard);
        QFETCH(double, scale);
        const std::optional<double> bound = height < 0 ? std::nullopt : std::optional(height);
        // QCOMPARE compares doubles with a small tolerance, so a quotient such as 604 / 896 need
        // not match to the last bit.
        QCOMPARE(controlTabScale(width, bound, lockCard), scale);
    }

    // The panel needs 416 at full scale, and 292 more with the lock card, which makes 708. The
    // need shrinks with the scale: 416 * 0.55 = 228.8, so 229 is enough. The limit itself still
    // counts as enough.
    void theStatusPanelFillsOnlyWhatIsLeft_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("lockCard");
        QTest::addColumn<bool>("fills");
        QTest::newRow("exactly enough") << 416.0 << 1.0 << false << true;
        QTest::newRow("one short") << 415.0 << 1.0 << false << false;
        QTest::newRow("scaled need") << 229.0 << 0.55 << false << true;
        QTest::newRow("with the lock card") << 708.0 << 1.0 << true << true;
        QTest::newRow("with the lock card, short") << 707.0 << 1.0 << true << false;
        // Without a bound there is no rest of the height to fill, so the answer is no at any
        // scale.
        QTest::newRow("unbounded scrolls") << -1.0 << 1.0 << false << false;
    }
    void theStatusPanelFillsOnlyWhatIsLeft()
    {
        QFETCH(double, height);
        QFETCH(double, scale);
        QFETCH(bool, lockCard);
        QFETCH(bool, fills);
        const std::optional<double> bound = height < 0 ? std::nullopt : std::optional(height);
        QCOMPARE(statusPanelFillsHeight(bound, scale, lockCard), fills);
    }

    // Two conditions must hold together: an owner's role, in either spelling, and a type other
    // than hub. The last two rows break one condition each.
    void theLockCardIsAnOwnersAndNeverAHubs_data()
    {
        QTest::addColumn<MonitoredObjectType>("type");
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<bool>("shown");
        QTest::newRow("owner, noda")
            << MonitoredObjectType::noda << QStringList{"ROLE_OWNER"} << true;
        QTest::newRow("owner, virtual")
            << MonitoredObjectType::virtual_ << QStringList{"OWNER"} << true;
        QTest::newRow("owner, hub") << MonitoredObjectType::hub << QStringList{"OWNER"} << false;
        QTest::newRow("operator") << MonitoredObjectType::noda << QStringList{"OPERATOR"} << false;
    }
    void theLockCardIsAnOwnersAndNeverAHubs()
    {
        QFETCH(MonitoredObjectType, type);
        QFETCH(QStringList, roles);
        QFETCH(bool, shown);
        QCOMPARE(showsLockCard(type, signedInAs(roles)), shown);
        // Does not depend on the row: a state without a session must be handled and holds no
        // owner's role.
        QVERIFY(!hasOwnerRole(AuthState::signedOut()));
    }
};

ZT_TEST_MAIN(ControlTabRulesTest)
#include "ControlTabRulesTest.moc"
