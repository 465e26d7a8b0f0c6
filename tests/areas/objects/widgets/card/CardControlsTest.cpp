/*
 * Builds one widget of the object card at a time on the stack, drives it with synthetic clicks and
 * key presses, and compares what it shows and how often its callback ran. Table-driven cases come
 * in pairs: QtTest calls the function ending in _data to fill the rows, then runs its namesake
 * once per row, where QFETCH copies the row's values out. Callbacks capture local counters by
 * reference, so a count tells whether a tap got through. Two pieces of state outlive a test: the
 * current texts, which cleanup() puts back, and the alarm accent, which the one test that changes
 * it puts back itself.
 */
#include "areas/objects/widgets/card/ActionTileButton.h"
#include "areas/objects/widgets/card/CommandTileButton.h"
#include "areas/objects/widgets/card/EditObjectField.h"
#include "areas/objects/widgets/card/LockDialogButton.h"
#include "areas/objects/widgets/card/ObjectInfoTile.h"
#include "areas/objects/widgets/card/ObjectSettingsButton.h"
#include "areas/objects/widgets/card/ObjectStatusBadge.h"
#include "areas/objects/widgets/card/SectionPanel.h"
#include "areas/objects/widgets/card/SecurityActionButton.h"
#include "areas/objects/widgets/card/SecurityStatusPanel.h"
#include "areas/objects/widgets/card/TimePickButton.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DangerActionTile.h"
#include "kit/components/DateTimePickers.h"
#include "kit/components/LineClampedText.h"
#include "kit/components/OutsideText.h"
#include "kit/components/SectionCaption.h"
#include "kit/components/TooltipIconButton.h"
#include "kit/widgets/AnimatedStatusIcon.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SvgIcon.h"
#include "l10n/AppTexts.h"
#include "support/FakeTime.h"
#include "support/ScriptedPickers.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;

Q_DECLARE_METATYPE(zt::SecurityStatusView)

namespace cardcontrols {

// Sets just the two fields the status panel's text depends on; everything else in the object stays
// at its default. An empty name is a valid argument and is how the fallback to the address is
// tested.
MonitoredObject objectNamed(const QString& name, const QString& address)
{
    MonitoredObject object;
    object.name = name;
    object.address = address;
    return object;
}

} // namespace cardcontrols

using namespace cardcontrols;

// The object card's small controls, each given its values: what it shows, and which taps it
// passes on.
class CardControlsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this after every test function and after every data row, also when a check has
    // failed and returned early. Without it the English or Kazakh texts chosen by one test would
    // carry over into the next.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void theBadgeSaysControlOnlyWhenItCanBeTapped_data()
    {
        QTest::addColumn<bool>("tappable");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("with an action") << true << "Alarm · Control";
        QTest::newRow("without one") << false << "Alarm";
    }
    // Follows one badge through two states: the tooltip, icon and tap count on alarm, then the
    // same badge switched to armed with its tooltip suffix kept.
    void theBadgeSaysControlOnlyWhenItCanBeTapped()
    {
        QFETCH(bool, tappable);
        QFETCH(QString, tooltip);
        setCurrentTexts(AppTextsEn);
        // Declared before the badge and so destroyed after it, because the badge is constructed
        // with this clock. The other tests that need a clock keep the same order.
        FakeTime time;
        int taps = 0;
        // The explicit std::function gives both branches of the conditional a common type; a bare
        // lambda and nullptr have none, and the line would not compile.
        ObjectStatusBadge badge(time, SecurityStatusView::alarm,
                                tappable ? std::function<void()>([&] { ++taps; }) : nullptr);
        badge.show();
        QCOMPARE(badge.toolTip(), tooltip);
        QCOMPARE(badge.size(), QSize(52, 52));
        QCOMPARE(badge.icon()->status(), SecurityStatusView::alarm);
        QTest::mouseClick(&badge, Qt::LeftButton);
        QCOMPARE(taps, tappable ? 1 : 0);
        QCOMPARE(badge.isPressable(), tappable);
        // The first status is there at full opacity at once; a fade starts with a later change of
        // status.
        QCOMPARE(badge.iconOpacity(), 1.0);
        badge.setStatus(SecurityStatusView::armed);
        // replace() edits the fetched copy in place, so "Alarm · Control" becomes "Armed ·
        // Control" and plain "Alarm" becomes "Armed". The old tooltip is gone after this line.
        QCOMPARE(badge.toolTip(), tooltip.replace("Alarm", "Armed"));
        QCOMPARE(badge.icon()->status(), SecurityStatusView::armed);
        // The new state fades in rather than jumping.
        QVERIFY(badge.iconOpacity() < 1.0);
        // Spins the event loop until the fade ends, failing after one second. An animation slower
        // than that would need a longer limit here.
        QTRY_COMPARE_WITH_TIMEOUT(badge.iconOpacity(), 1.0, 1000);
    }

    void theSettingsButtonReportsItsTap()
    {
        int taps = 0;
        ObjectSettingsButton button(QStringLiteral("Settings"), [&] { ++taps; });
        button.show();
        QCOMPARE(button.toolTip(), QString("Settings"));
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::keyClick(&button, Qt::Key_Space);
        // One from the mouse and one from the space bar, so the button has to answer the keyboard
        // as well.
        QCOMPARE(taps, 2);
    }

    void theStatusIconFitsTheRoomItIsGiven_data()
    {
        // A streamed value must have exactly its column's type, which is why whole numbers are
        // written 400.0: a plain 400 is an int and would stop the run with a type mismatch.
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("bounded");
        QTest::addColumn<double>("icon");
        // The rows agree with 0.30 of the width against 0.45 of the height, the smaller winning.
        // Here 400 × 0.30 = 120 beats 300 × 0.45 = 135; in the next row 200 × 0.45 = 90 beats 1000
        // × 0.30 = 300.
        QTest::newRow("the width's share is smaller") << 400.0 << 300.0 << true << 120.0;
        QTest::newRow("the height's share is smaller") << 1000.0 << 200.0 << true << 90.0;
        // 100 × 0.30 would give 30, which is raised to 56. In the next row both shares, 600 and
        // 450, are brought down to 160.
        QTest::newRow("narrow is held at the smallest") << 100.0 << 300.0 << true << 56.0;
        QTest::newRow("wide and tall is held at the largest") << 2000.0 << 1000.0 << true << 160.0;
        // The 0.0 is not used: with bounded false the test passes nullopt instead. The width's
        // share still counts, so 1000 wide stops at 104 while 300 wide gives 300 × 0.30 = 90.
        QTest::newRow("an unbounded height takes 104") << 1000.0 << 0.0 << false << 104.0;
        QTest::newRow("unbounded but narrow") << 300.0 << 0.0 << false << 90.0;
    }
    void theStatusIconFitsTheRoomItIsGiven()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, bounded);
        QFETCH(double, icon);
        QCOMPARE(
            SecurityStatusPanel::iconSizeFor(width, bounded ? std::optional(height) : std::nullopt),
            icon);
    }

    void theStatusPanelNamesTheStateAndTheObject_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the name") << "Central bank"
                                  << "Abaya 10"
                                  << "Central bank";
        QTest::newRow("the address without a name") << ""
                                                    << "Abaya 10"
                                                    << "Abaya 10";
    }
    // Uses night mode for the state and checks both lines of text, then ties the icon in the real
    // layout to the sizes that iconSizeFor() gives.
    void theStatusPanelNamesTheStateAndTheObject()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, shown);
        setCurrentTexts(AppTextsEn);
        FakeTime time;
        SecurityStatusPanel panel(time, objectNamed(name, address), SecurityStatusView::nightMode,
                                  1.0);
        // An inner space of 400 × 300 once the scaled margins are taken off.
        panel.resize(400 + 64, 300 + 96);
        panel.show();
        QCOMPARE(panel.statusText(), QString("Night mode"));
        QCOMPARE(panel.objectText(), shown);
        QCOMPARE(panel.icon()->status(), SecurityStatusView::nightMode);
        // The same 400 × 300 as the first row of the icon size table, so the same 120. A change to
        // the panel's margins changes the inner space and has to be matched in the resize above.
        QCOMPARE(panel.icon()->sizeHint(), QSize(120, 120));
    }

    void theStatusPanelFollowsTheScale_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("minimumHeight");
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<int>("objectSize");
        // At scale 1 the margins are 32 and 48, so 1.25 gives 40 and 60. The least height follows
        // from 240 × 1.25 = 300, and the name's 14 px becomes 17.5, rounded to 18.
        QTest::newRow("1.25") << 1.25 << 300 << QMargins(40, 60, 40, 60) << 18;
        // 14 × 0.55 would be under 8 px: the object's name keeps a size that reads.
        QTest::newRow("the floor") << 0.55 << 132 << QMargins(18, 26, 18, 26) << 11;
    }
    void theStatusPanelFollowsTheScale()
    {
        QFETCH(double, scale);
        QFETCH(int, minimumHeight);
        QFETCH(QMargins, margins);
        QFETCH(int, objectSize);
        FakeTime time;
        SecurityStatusPanel panel(time, objectNamed("A", ""), SecurityStatusView::armed, scale);
        QCOMPARE(panel.minimumHeight(), minimumHeight);
        QCOMPARE(panel.contentsMargins(), margins);
        // The label is found by its text, and the last match wins. The name "A" therefore has to
        // differ from what the panel's other labels read, or the wrong font would be measured.
        const QLabel* objectLine = nullptr;
        for (const QLabel* label : panel.findChildren<QLabel*>()) {
            if (label->text() == panel.objectText())
                objectLine = label;
        }
        QVERIFY(objectLine);
        QCOMPARE(objectLine->font().pixelSize(), objectSize);
    }

    void aCommandTileFollowsTheScaleButKeepsItsLabelReadable_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("labelSize");
        // 144 × 0.67 = 96.48 and 96 × 0.67 = 64.32 round to 96 and 64. The label would be 14 ×
        // 0.67 = 9.38 px and is held at 11.
        QTest::newRow("0.67") << 0.67 << QSize(96, 64) << 11;
        QTest::newRow("1") << 1.0 << QSize(144, 96) << 14;
        // The label's 14 × 1.25 = 17.5 px rounds up to 18, as the object's name does in the status
        // panel.
        QTest::newRow("1.25") << 1.25 << QSize(180, 120) << 18;
    }
    void aCommandTileFollowsTheScaleButKeepsItsLabelReadable()
    {
        QFETCH(double, scale);
        QFETCH(QSize, size);
        QFETCH(int, labelSize);
        FakeTime time;
        CommandTileButton tile(
            time, QStringLiteral("command-arm"), QStringLiteral("Arm"), [] {}, false, scale);
        QCOMPARE(tile.size(), size);
        QCOMPARE(tile.label()->font().pixelSize(), labelSize);
        // Unlike the tile and its label, the icon's size is not rounded to whole pixels: at 0.67
        // it is 18.76.
        QCOMPARE(tile.icon()->iconSize(), 28 * scale);
    }

    void aCommandTileIsDimWithoutAnActionAndPassesTapsWhileBusy_data()
    {
        QTest::addColumn<bool>("withAction");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<int>("taps");
        QTest::addColumn<QString>("content");
        QTest::newRow("ready") << true << false << 1 << "#d1dbe6";
        // Being busy changes the look and not the handling: the callback still runs, so whoever
        // supplies it has to cope with a tap during a running command. The lock button differs
        // here and refuses presses while busy.
        QTest::newRow("busy still passes the tap") << true << true << 1 << "#d1dbe6";
        QTest::newRow("without an action") << false << false << 0 << "#6e6e73";
    }
    void aCommandTileIsDimWithoutAnActionAndPassesTapsWhileBusy()
    {
        QFETCH(bool, withAction);
        QFETCH(bool, busy);
        QFETCH(int, taps);
        QFETCH(QString, content);
        FakeTime time;
        int tapped = 0;
        CommandTileButton tile(time, QStringLiteral("command-arm"), QStringLiteral("Arm"),
                               withAction ? std::function<void()>([&] { ++tapped; }) : nullptr,
                               busy, 1.0, QStringLiteral("Arms every partition"));
        // Has to come before the check on the icon below: isVisible() is false for a child as long
        // as its window has not been shown.
        tile.show();
        QTest::mouseClick(&tile, Qt::LeftButton);
        QCOMPARE(tapped, taps);
        QCOMPARE(tile.isBusy(), busy);
        QCOMPARE(tile.icon()->isVisible(), !busy);
        // name() gives #rrggbb without the alpha, so this compares the hue alone. The fill in the
        // next check is compared with its opacity: 0.10 of white with an action, 0.04 without.
        QCOMPARE(tile.contentColour().name(), content);
        QCOMPARE(tile.fill(), colourAt(palette::white, withAction ? 0.10 : 0.04));
        QCOMPARE(tile.toolTip(), QString("Arms every partition"));
    }

    // The control tab keeps its tiles while a command runs and after: the tile follows.
    void aCommandTileTakesANewStateInPlace()
    {
        FakeTime time;
        int taps = 0;
        CommandTileButton tile(
            time, QStringLiteral("command-arm"), QStringLiteral("Arm"), [&] { ++taps; }, false,
            1.0);
        tile.show();
        // The new action adds 10 where the first added 1, so the total tells which ran: 10 means
        // the new one replaced the old, 11 would mean both ran and 1 the old one alone.
        tile.setState([&] { taps += 10; }, true);
        QVERIFY(tile.isBusy());
        QTest::mouseClick(&tile, Qt::LeftButton);
        QCOMPARE(taps, 10);
        // An empty function takes the action away again. The count must stay at 10 after the next
        // click, and the tile also gives up keyboard focus, so Tab passes it by.
        tile.setState({}, false);
        QVERIFY(!tile.isBusy());
        QVERIFY(tile.icon()->isVisible());
        QTest::mouseClick(&tile, Qt::LeftButton);
        QCOMPARE(taps, 10);
        QCOMPARE(tile.contentColour(), colourAt(palette::mutedText));
        QCOMPARE(tile.focusPolicy(), Qt::NoFocus);
        // The ground gets there over the change's time, not at once.
        QVERIFY(tile.fill().rgba() != colourAt(palette::white, 0.04).rgba());
        // rgba() reduces both colours to 8 bits a channel. QColor's own comparison works on finer
        // 16-bit channels and could tell apart colours that paint the same.
        QTRY_COMPARE_WITH_TIMEOUT(tile.fill().rgba(), colourAt(palette::white, 0.04).rgba(), 1000);
    }

    // "Night\nmode" is written in two lines; the tile shows them so, also at the tab's floor, and
    // its icon stands where a one-line tile's does.
    void aLabelWrittenInTwoLinesKeepsThem_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("1") << 1.0;
        QTest::newRow("the floor") << 0.55;
    }
    void aLabelWrittenInTwoLinesKeepsThem()
    {
        QFETCH(double, scale);
        FakeTime time;
        CommandTileButton tile(
            time, QStringLiteral("command-stay"), QStringLiteral("Night\nmode"), [] {}, false,
            scale);
        tile.show();
        // Lets pending layout and resize events run first, since the checks below read real
        // geometry.
        QApplication::processEvents();
        QCOMPARE(tile.label()->shownText(), QStringLiteral("Night\nmode"));
        // A tooltip on the label would mean that its text had been cut. The last check on height
        // makes sure that neither line is clipped from below.
        QVERIFY(tile.label()->toolTip().isEmpty());
        QVERIFY(tile.rect().contains(tile.label()->geometry()));
        QVERIFY(tile.label()->height() >= tile.label()->heightForWidth(tile.label()->width()));
        // A one-line neighbour of the row keeps its icon level with this one's.
        CommandTileButton neighbour(
            time, QStringLiteral("command-arm"), QStringLiteral("Arm"), [] {}, false, scale);
        neighbour.show();
        QApplication::processEvents();
        // geometry() is relative to the parent widget, so it does not matter where the two windows
        // land on the screen.
        QCOMPARE(neighbour.icon()->geometry().top(), tile.icon()->geometry().top());
    }

    void aLongCommandLabelIsCutAfterTwoLines()
    {
        FakeTime time;
        const QString label = QStringLiteral("Turn off every siren of every partition of this "
                                             "object and report back to the operator");
        CommandTileButton tile(
            time, QStringLiteral("command-arm"), label, [] {}, false, 1.0);
        tile.show();
        // At most one line break means at most two lines. The cut shows as a closing ellipsis,
        // U+2026, and the whole text moves to the tooltip, passed through plainToolTip().
        QVERIFY(tile.label()->shownText().count('\n') <= 1);
        QVERIFY(tile.label()->shownText().endsWith(QChar(0x2026)));
        QCOMPARE(tile.label()->toolTip(), plainToolTip(label));
        // Two line boxes of 1.2 times the label's 14 px, whatever the font's own spacing.
        const int width = tile.label()->width();
        // 14 × 1.2 = 16.8 rounds to 17 a line, so two lines take 34. heightForWidth() includes the
        // label's margins, which are taken off before comparing.
        QCOMPARE(tile.label()->heightForWidth(width) - tile.label()->contentsMargins().top() -
                     tile.label()->contentsMargins().bottom(),
                 2 * 17);
    }

    void theLockButtonTakesItsColourFromTheLock_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("withAction");
        QTest::addColumn<bool>("pressable");
        QTest::newRow("locked") << true << false << true << true;
        QTest::newRow("unlocked") << false << false << true << true;
        // Busy wins over having an action: the button is disabled and the press is dropped,
        // although a callback was given.
        QTest::newRow("busy") << true << true << true << false;
        QTest::newRow("without an action") << false << false << false << false;
    }
    void theLockButtonTakesItsColourFromTheLock()
    {
        QFETCH(bool, locked);
        QFETCH(bool, busy);
        QFETCH(bool, withAction);
        QFETCH(bool, pressable);
        FakeTime time;
        int presses = 0;
        LockDialogButton button(time, locked ? QStringLiteral("Unlock") : QStringLiteral("Lock"),
                                locked, busy,
                                withAction ? std::function<void()>([&] { ++presses; }) : nullptr);
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(presses, pressable ? 1 : 0);
        QCOMPARE(button.isEnabled(), pressable);
        QCOMPARE(button.isBusy(), busy);
        // The label names what a press would do and not the present state, so a locked object
        // reads "Unlock". While busy the text is empty.
        QCOMPARE(button.labelText(), busy ? QString() : (locked ? "Unlock" : "Lock"));
        // The outline depends on the lock alone. It keeps its colour in the busy row and in the
        // one without an action, where the button is disabled.
        QCOMPARE(button.outlineColour(),
                 locked ? colourAt(accentColour()) : colourAt(palette::warningAmber));
        QCOMPARE(button.height(), LockDialogButton::kHeight);
    }

    void anInfoTileHoldsACopyButtonOnlyWithACopyAction_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("copyable");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a copyable value") << "A1B2C3" << true << "A1B2C3";
        QTest::newRow("a plain value") << "Abaya 10" << false << "Abaya 10";
        // An empty value is shown as a dash, so valueText() returns what is displayed and not what
        // was passed in.
        QTest::newRow("an empty value") << "" << false << "—";
        // The tags must come out as typed. A label left to detect rich text by itself would render
        // a bold x instead.
        QTest::newRow("markup stays text") << "<b>x</b>" << true << "<b>x</b>";
    }
    void anInfoTileHoldsACopyButtonOnlyWithACopyAction()
    {
        QFETCH(QString, value);
        QFETCH(bool, copyable);
        QFETCH(QString, shown);
        setCurrentTexts(AppTextsEn);
        int copies = 0;
        // The row's copyable drives both the item's flag and the callback given to the tile, so
        // the two agree in every row.
        const ObjectInfoItem item{QStringLiteral("hashtag"), QStringLiteral("Device ID"), value,
                                  copyable};
        ObjectInfoTile tile(item, copyable ? std::function<void()>([&] { ++copies; }) : nullptr);
        tile.show();
        QCOMPARE(tile.labelText(), QString("Device ID"));
        QCOMPARE(tile.valueText(), shown);
        QCOMPARE(tile.valueText().isEmpty(), false);
        // The slot keeps its width either way, so that the values line up.
        QCOMPARE(tile.copySlot()->width(), ObjectInfoTile::kCopySlotWidth);
        QCOMPARE(tile.copyButton() != nullptr, copyable);
        // copyButton() is null when there is no copy action, so it may be used only inside this
        // branch. The slot around it exists in both cases.
        if (copyable) {
            QCOMPARE(tile.copyButton()->toolTip(), QString("Copy"));
            QTest::mouseClick(tile.copyButton(), Qt::LeftButton);
        }
        QCOMPARE(copies, copyable ? 1 : 0);
    }

    void aSectionPanelHoldsItsChildInside()
    {
        // Created without a parent on purpose: the panel becomes the parent, as checked below, and
        // so deletes the child with itself. Deleting it here as well would free it twice.
        auto* child = new QLabel(QStringLiteral("Inside"));
        SectionPanel panel(child);
        panel.show();
        QCOMPARE(panel.child(), child);
        QCOMPARE(child->parentWidget(), &panel);
        // The child starts 14 px in from the panel's left and top edges. Its position is settled
        // by the layout, which show() activates.
        QCOMPARE(child->geometry().topLeft(), QPoint(14, 14));
    }

    void anActionTileIsFadedAndInertWithoutAnAction_data()
    {
        QTest::addColumn<bool>("withAction");
        QTest::addColumn<double>("opacity");
        QTest::newRow("with an action") << true << 1.0;
        QTest::newRow("without one") << false << 0.4;
    }
    void anActionTileIsFadedAndInertWithoutAnAction()
    {
        QFETCH(bool, withAction);
        QFETCH(double, opacity);
        int taps = 0;
        const QColor red = colourAt(palette::accentRed);
        ActionTileButton tile(QStringLiteral("Delete"), red,
                              withAction ? std::function<void()>([&] { ++taps; }) : nullptr);
        tile.show();
        QTest::mouseClick(&tile, Qt::LeftButton);
        QCOMPARE(taps, withAction ? 1 : 0);
        // The fading is in the label's colour: the red given to the tile at 0.4 opacity without an
        // action, and at its full 1.0 with one.
        QCOMPARE(tile.labelColour(), withOpacity(red, opacity));
    }

    // Red takes protection away and blue gives it back, whatever the accent of the moment: the
    // colours say what the action does, not whether incidents wait.
    void aSecurityActionKeepsItsOwnColour_data()
    {
        QTest::addColumn<bool>("danger");
        QTest::addColumn<bool>("alarmAccent");
        QTest::addColumn<bool>("withAction");
        // Palette entries are streamed as plain quint32 values, matching this column's type, and
        // turned into a QColor by colourAt() in the test.
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<QString>("icon");
        QTest::newRow("danger") << true << false << true << palette::accentRed << "shieldCross";
        QTest::newRow("safe") << false << false << true << palette::accentBlue << "shield";
        QTest::newRow("safe under the alarm accent")
            << false << true << true << palette::accentBlue << "shield";
        QTest::newRow("danger without an action")
            << true << true << false << palette::accentRed << "shieldCross";
        QTest::newRow("safe without an action")
            << false << true << false << palette::accentBlue << "shield";
    }
    void aSecurityActionKeepsItsOwnColour()
    {
        QFETCH(bool, danger);
        QFETCH(bool, alarmAccent);
        QFETCH(bool, withAction);
        QFETCH(quint32, colour);
        QFETCH(QString, icon);
        // On just while the button is built, and off again before the first check. A failing
        // QCOMPARE returns from the function at once, so a reset placed after the checks could be
        // skipped and leave the alarm accent on for later tests.
        AlarmAccent::set(alarmAccent);
        int taps = 0;
        // The label is the same in every row, so the colour and the icon can come from the danger
        // flag alone and not from the wording.
        SecurityActionButton button(QStringLiteral("Refresh"), danger,
                                    withAction ? std::function<void()>([&] { ++taps; }) : nullptr);
        AlarmAccent::set(false);
        button.show();
        QCOMPARE(button.tone(), colourAt(colour));
        QCOMPARE(button.borderColour(), colourAt(colour));
        QCOMPARE(button.fill(), withOpacity(colourAt(colour), 0.10));
        QCOMPARE(button.icon()->resolvedColor(), colourAt(colour));
        QCOMPARE(button.icon()->file(), "assets/icons/" + icon + ".svg");
        // Takes the first QLabel found inside the button. A second label added to the button could
        // be picked up here in place of the caption.
        QCOMPARE(labelColour(button.findChild<QLabel*>()), colourAt(colour));
        // Without an action the button is disabled: neither a click nor the keyboard reach it.
        QCOMPARE(button.isEnabled(), withAction);
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::keyClick(&button, Qt::Key_Space);
        // With an action the click and the space bar each count once, which makes 2.
        QCOMPARE(taps, withAction ? 2 : 0);
    }

    void anEditFieldHoldsTheTextBeingEdited()
    {
        EditObjectField field(QStringLiteral("Name"), QStringLiteral("Bank"));
        QCOMPARE(field.labelText(), QString("Name"));
        QCOMPARE(field.text(), QString("Bank"));
        // Writes into the inner line edit, as typing would. text() has to follow it and not return
        // the value the field was built with.
        field.field()->setText(QStringLiteral("Central bank"));
        QCOMPARE(field.text(), QString("Central bank"));
    }

    void theTimeButtonOpensThePickerAtWhatReads_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QTime>("opensAt");
        // What the scripted picker answers: a time stands for a confirmed choice, an empty
        // optional for a dismissed picker, which must report no change.
        QTest::addColumn<std::optional<QTime>>("picked");
        QTest::addColumn<QStringList>("changes");
        // A missing minute reads as 0, so "7" opens at 7:00. The choice is reported with two
        // digits for each part: 9:05 becomes "09:05".
        QTest::newRow("an hour alone, picked 9:05")
            << "7" << QTime(7, 0) << std::optional(QTime(9, 5)) << QStringList{"09:05"};
        // Each part is held to its own limit, 25 to 23 and 99 to 59. Picking 0:00 is a real answer
        // and is reported as "00:00", unlike a dismissal.
        QTest::newRow("out of range")
            << "25:99" << QTime(23, 59) << std::optional(QTime(0, 0)) << QStringList{"00:00"};
        QTest::newRow("empty") << "" << QTime(0, 0) << std::optional(QTime(23, 30))
                               << QStringList{"23:30"};
        QTest::newRow("letters without a colon, picked 8:05")
            << "abc" << QTime(0, 0) << std::optional(QTime(8, 5)) << QStringList{"08:05"};
        QTest::newRow("letters, dismissed")
            << "ab:cd" << QTime(0, 0) << std::optional<QTime>() << QStringList{};
    }
    void theTimeButtonOpensThePickerAtWhatReads()
    {
        QFETCH(QString, value);
        QFETCH(QTime, opensAt);
        QFETCH(std::optional<QTime>, picked);
        QFETCH(QStringList, changes);
        ScriptedPickers pickers;
        // Has to be set before the click, because the picker takes its answer from here once the
        // button opens it.
        pickers.nextTime = picked;
        QStringList changed;
        TimePickButton button(pickers, QStringLiteral("From"), value, true,
                              [&](const QString& time) { changed << time; });
        button.show();
        // The label shows the value as given: "25:99" stays "From: 25:99", and the limits apply
        // just to the time the picker opens at.
        QCOMPARE(button.labelText(), "From: " + value);
        QTest::mouseClick(&button, Qt::LeftButton);
        // Both checks wait with the event loop running, so the picker may open and answer after
        // the click has returned.
        QTRY_COMPARE(pickers.openedTimes, QList<QTime>{opensAt});
        QTRY_COMPARE(changed, changes);
    }

    void aDisabledTimeButtonOpensNothing()
    {
        ScriptedPickers pickers;
        // The false is the enabled flag. The value is a valid time, so the flag is the one thing
        // that keeps the picker shut.
        TimePickButton button(pickers, QStringLiteral("From"), QStringLiteral("08:00"), false,
                              [](const QString&) {});
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(!button.isEnabled());
        QVERIFY(pickers.openedTimes.isEmpty());
    }

    void theDangerTileIsRedOnlyWithAnAction_data()
    {
        QTest::addColumn<bool>("withAction");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<QString>("colour");
        QTest::newRow("offered") << true << false << "#dc2222";
        // Running keeps the red and still passes the tap, as the command tile does: the colour and
        // the tap both depend on whether there is an action, not on busy.
        QTest::newRow("running") << true << true << "#dc2222";
        QTest::newRow("not offered") << false << false << "#6e6e73";
    }
    void theDangerTileIsRedOnlyWithAnAction()
    {
        QFETCH(bool, withAction);
        QFETCH(bool, busy);
        QFETCH(QString, colour);
        FakeTime time;
        int taps = 0;
        DangerActionTile tile(time, QStringLiteral("trash"), QStringLiteral("Delete object"),
                              QStringLiteral("The object goes to the bin."),
                              withAction ? std::function<void()>([&] { ++taps; }) : nullptr, busy);
        tile.show();
        QTest::mouseClick(&tile, Qt::LeftButton);
        QCOMPARE(taps, withAction ? 1 : 0);
        QCOMPARE(tile.titleColour().name(), colour);
        QCOMPARE(tile.icon()->resolvedColor().name(), colour);
        QCOMPARE(tile.isBusy(), busy);
    }

    void theSectionCaptionIsInCapitals()
    {
        // Set before the caption is built, so that it is made under the Kazakh texts. The sample
        // has letters outside the Russian alphabet, such as қ and і, which must be raised too.
        setCurrentTexts(AppTextsKk);
        SectionCaption caption(QStringLiteral("Қауіпті аймақ"));
        // text() itself holds the capitals. Capitalising through the font would change the drawing
        // alone and leave the original letters here.
        QCOMPARE(caption.text(), QString("ҚАУІПТІ АЙМАҚ"));
        QCOMPARE(caption.font().pixelSize(), 12);
        QCOMPARE(caption.font().letterSpacing(), 0.5);
    }
};

// The Q_OBJECT class lives in a .cpp file, so the moc output has to be included after it; without
// that include the link would lack the class's meta-object.
ZT_WIDGET_TEST_MAIN(CardControlsTest)
#include "CardControlsTest.moc"
