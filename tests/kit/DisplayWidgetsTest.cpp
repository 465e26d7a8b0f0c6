/*
 * Checks the kit's small display widgets one by one: icons, logo, clocks, pulsing dot, status
 * icon, option button and background pattern. Most checks read a widget's own getters and then
 * paint it, reducing the picture with summarise() to a count of painted pixels and the strongest
 * colour, so that no reference pictures are needed. Widgets that tick get a FakeTime, which moves
 * only when a test advances it; its count of pending timers shows whether a widget started and
 * dropped its timer. An AccentGuard switches the accent for views built while it is in force.
 */
#include "base/Palette.h"
#include "kit/SvgIconNames.h"
#include "kit/widgets/AnimatedStatusIcon.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/ElapsedTimeText.h"
#include "kit/widgets/IconTheme.h"
#include "kit/widgets/LogoImage.h"
#include "kit/widgets/PulsingDot.h"
#include "kit/widgets/SegmentedOptionButton.h"
#include "kit/widgets/SleepCountdownText.h"
#include "kit/widgets/SvgDrawing.h"
#include "kit/widgets/SvgIcon.h"
#include "kit/widgets/TopoPattern.h"
#include "support/AccentGuard.h"
#include "support/FakeTime.h"
#include "support/Painted.h"
#include "support/TestMain.h"

#include <QtCore/QFile>
#include <QtGui/QEnterEvent>
#include <QtWidgets/QApplication>

#include "support/Await.h"

using namespace zt;
using namespace zt::testing;

Q_DECLARE_METATYPE(zt::SecurityStatusView)

namespace {

// Goes through fromRgba() because the QColor constructor that takes a number ignores the alpha
// part and gives an opaque colour.
QColor rgb(quint32 argb)
{
    return QColor::fromRgba(argb);
}

// Gives a start time that lies the stated seconds before the fake present. UTC and milliseconds
// are kept, so no time zone or rounding can shift the elapsed count by a second.
QString isoAgo(const Clock& clock, qint64 seconds)
{
    return clock.now().addSecs(-seconds).toUTC().toString(Qt::ISODateWithMs);
}

} // namespace

class DisplayWidgetsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // --- AppIcon -------------------------------------------------------------------------

    void appIconOutsideAThemeIsBlackAt24()
    {
        // With neither a theme nor values of its own the icon falls back to 24 px and black.
        AppIcon bell(AppIconData{"bell"});
        QCOMPARE(bell.sizeHint(), QSize(24, 24));
        QCOMPARE(bell.file(), QString("assets/icons/bell.svg"));
        const PaintSummary paint = summarise(painted(bell));
        // A low bar on purpose: it tells a drawing from a blank without tying the test to the
        // exact shape of the bell.
        QVERIFY(paint.paintedPixels > 20);
        QVERIFY(sameRgb(paint.strongest, Qt::black));
    }

    void appIconTakesWhatItIsNotGivenFromTheTheme_data()
    {
        // Size and colour travel as QVariant so that an invalid one can stand for "not given"; the
        // test turns it into std::nullopt. The theme is the same in each row: 18 px, red, opacity
        // 0.5.
        QTest::addColumn<QVariant>("size");
        QTest::addColumn<QVariant>("colour");
        QTest::addColumn<double>("expectedSize");
        QTest::addColumn<QColor>("expectedColour");
        QColor halfRed(Qt::red);
        halfRed.setAlphaF(0.5);
        QTest::newRow("all from the theme, opacity applied")
            << QVariant() << QVariant() << 18.0 << halfRed;
        QTest::newRow("given size wins") << QVariant(30.0) << QVariant() << 30.0 << halfRed;
        QTest::newRow("given colour wins, theme opacity ignored")
            << QVariant() << QVariant(QColor(Qt::green)) << 18.0 << QColor(Qt::green);
    }
    void appIconTakesWhatItIsNotGivenFromTheTheme()
    {
        QFETCH(QVariant, size);
        QFETCH(QVariant, colour);
        QFETCH(double, expectedSize);
        QFETCH(QColor, expectedColour);
        QWidget host;
        setIconTheme(&host, IconTheme{18.0, QColor(Qt::red), 0.5});
        // The theme sits on the host while the icon's direct parent is this plain widget, so the
        // icon has to look further up than one level.
        auto* holder = new QWidget(&host);
        auto* icon = new AppIcon(
            AppIconData{"home"}, size.isValid() ? std::optional(size.toDouble()) : std::nullopt,
            colour.isValid() ? std::optional(colour.value<QColor>()) : std::nullopt, holder);
        QCOMPARE(icon->resolvedSize(), expectedSize);
        QCOMPARE(icon->resolvedColor(), expectedColour);
        const int side = static_cast<int>(expectedSize);
        QCOMPARE(icon->sizeHint(), QSize(side, side));
        const PaintSummary paint = summarise(painted(*icon));
        QVERIFY(sameRgb(paint.strongest, expectedColour));
        // Each element takes the translucent colour, so where two lines cross they add up.
        QVERIFY(paint.strongest.alpha() >= expectedColour.alpha() - 1);
        // Crossing lines may add up, but a translucent colour must not become fully opaque, and
        // the opaque green must reach full strength.
        QCOMPARE(paint.strongest.alpha() == 255, expectedColour.alpha() == 255);
    }

    void appIconWithoutAnIconIsAnEmptySquare()
    {
        // An icon that is missing still takes its 16 px, so a layout around it keeps its shape.
        AppIcon none(std::nullopt, 16.0);
        QCOMPARE(none.sizeHint(), QSize(16, 16));
        QCOMPARE(summarise(painted(none)).paintedPixels, 0);
    }

    void onlyTheCurrentColourTakesTheColour()
    {
        // The left half is filled with currentColor and the right half has a fill of its own. The
        // view box matches the target size of 20 by 10, so one unit is one pixel and the samples
        // at x = 5 and x = 15 lie well away from the border at 10.
        const QByteArray drawing =
            "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 20 10'>"
            "<rect x='0' y='0' width='10' height='10' fill='currentColor'/>"
            "<rect x='10' y='0' width='10' height='10' style='fill:#00ff00'/></svg>";
        QColor blue(0, 0, 255, 128);
        const QImage image =
            svg::render(svg::withCurrentColour(drawing, blue), QSize(20, 10), BoxFit::fill);
        const QColor left = image.pixelColor(5, 5);
        const QColor right = image.pixelColor(15, 5);
        QVERIFY(sameRgb(left, QColor(0, 0, 255)));
        // Rendering may round the alpha by one step.
        QVERIFY(qAbs(left.alpha() - 128) <= 1);
        QCOMPARE(right, QColor(0, 255, 0));
    }

    // --- SvgIcon -------------------------------------------------------------------------

    void svgIconColourReplacesEveryPaintedPixel()
    {
        // The name is looked up in a table and need not resemble the file, as the next line shows.
        // Without a colour this drawing paints in amber, so an all-cyan result proves that the
        // given colour replaces fixed fills too, where an AppIcon tints just currentColor.
        SvgIcon warning("warring-circle-yellow", 32, QColor(Qt::cyan));
        QCOMPARE(warning.file(), QString("assets/svg/Warning-L.svg"));
        QCOMPARE(warning.sizeHint(), QSize(32, 32));
        const PaintSummary paint = summarise(painted(warning));
        QVERIFY(paint.paintedPixels > 20);
        QVERIFY(paint.oneOpaqueColour);
        QVERIFY(sameRgb(paint.strongest, Qt::cyan));
    }

    void svgIconWithoutAColourKeepsItsOwn()
    {
        SvgIcon warning("warring-circle-yellow", 32);
        QVERIFY(sameRgb(summarise(painted(warning)).strongest, rgb(palette::warningAmber)));
    }

    void aNameOutsideTheTableDrawsNothingAndGoesOn()
    {
        // A name that the table does not know becomes the file name itself. Nothing is painted for
        // it, yet the icon keeps its 20 px and raises no error.
        SvgIcon flag("flag", 20);
        QCOMPARE(flag.file(), QString("assets/svg/flag.svg"));
        QCOMPARE(flag.sizeHint(), QSize(20, 20));
        QCOMPARE(summarise(painted(flag)).paintedPixels, 0);
    }

    void everyNameOfTheTableHasItsDrawing()
    {
        QStringList missing;
        for (const QString& name : svgIconTableNames()) {
            SvgIcon icon(name, 24, QColor(Qt::white));
            // Looks at the file and at the paint, since a drawing that exists can still come out
            // empty. The names are gathered, so one run reports each of them.
            if (!QFile::exists(svg::resourcePath(icon.file())) ||
                summarise(painted(icon)).paintedPixels == 0)
                missing.append(name);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    }

    void theAppIconsTheScreensNameAreBundled_data()
    {
        QTest::addColumn<QString>("name");
        // Goes from names to drawings. The contact sheet goes the other way, from the bundled
        // files to names, and so cannot notice a name whose drawing is absent. Each name gets a
        // row of its own, so a failure says which icon it is.
        for (const char* name : {"home",
                                 "bell",
                                 "bellBing",
                                 "bellOff",
                                 "checkCircle",
                                 "closeCircle",
                                 "infoCircle",
                                 "buildings",
                                 "gallery",
                                 "galleryAdd",
                                 "galleryRemove",
                                 "addCircle",
                                 "minusCircle",
                                 "dangerCircle",
                                 "dangerTriangle",
                                 "questionCircle",
                                 "clockCircle",
                                 "refresh",
                                 "altArrowLeft",
                                 "altArrowRight",
                                 "altArrowUp",
                                 "altArrowDown",
                                 "arrowRight",
                                 "magnifier",
                                 "trashBinMinimalistic",
                                 "calendar",
                                 "calendarDate",
                                 "user",
                                 "lock",
                                 "lockUnlocked",
                                 "shield",
                                 "shieldUser",
                                 "settings",
                                 "play",
                                 "stop",
                                 "pen",
                                 "copy",
                                 "cloud",
                                 "structure",
                                 "station",
                                 "wheel",
                                 "global",
                                 "squareArrowRightUp",
                                 "map",
                                 "mapPoint",
                                 "gps",
                                 "upload",
                                 "download",
                                 "eye",
                                 "eyeClosed",
                                 "fire",
                                 "volume",
                                 "paperclip",
                                 "musicNote",
                                 "menuDots",
                                 "hamburgerMenu",
                                 "history",
                                 "pipette",
                                 "power",
                                 "plugCircle",
                                 "restart",
                                 "undoLeft",
                                 "tuning",
                                 "videocamera",
                                 "cpu",
                                 "bolt",
                                 "documentText",
                                 "fileText",
                                 "notes",
                                 "hashtag",
                                 "login",
                                 "recordCircle",
                                 "maximizeSquare",
                                 "phone",
                                 "qrCode",
                                 "code",
                                 "chatRound",
                                 "chartSquare",
                                 "smartphoneUpdate",
                                 "usersGroupTwoRounded",
                                 "userId",
                                 "server",
                                 "camera"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void theAppIconsTheScreensNameAreBundled()
    {
        QFETCH(QString, name);
        AppIcon icon(AppIconData{name}, 24.0, QColor(Qt::white));
        QVERIFY(summarise(painted(icon)).paintedPixels > 0);
    }

    // --- LogoImage -----------------------------------------------------------------------

    void logoTakesItsHeightAndOneColour()
    {
        // The width follows from the drawing's proportions: a drawing of 100 by 20 would get
        // qRound(22 * 100 / 20) = 110 px at a height of 22. The check for an empty size keeps the
        // division below from meeting a zero height.
        const QSizeF natural = svg::naturalSize(svg::assetBytes("assets/images/logo.svg"));
        QVERIFY(!natural.isEmpty());
        LogoImage logo(22, QColor(Qt::cyan));
        QCOMPARE(logo.size(), QSize(qRound(22 * natural.width() / natural.height()), 22));
        const PaintSummary paint = summarise(painted(logo));
        QVERIFY(paint.paintedPixels > 50);
        QVERIFY(paint.oneOpaqueColour);
        QVERIFY(sameRgb(paint.strongest, Qt::cyan));
    }

    // --- ElapsedTimeText -----------------------------------------------------------------

    void elapsedTimeTurnsToWarningAtThirtySeconds()
    {
        FakeTime time;
        ElapsedTimeText text(time);
        text.setColor(Qt::white);
        text.setWarningColor(Qt::red);
        text.setStartTime(isoAgo(time, 29));
        QCOMPARE(text.text(), QString("00:00:29"));
        QCOMPARE(text.textColour(), QColor(Qt::white));
        // The next tick is due in exactly one second, so a single step takes the text from 29 to
        // 30. The warning colour starts at 30 itself, not after it.
        QCOMPARE(time.msUntilNextTimer(), std::optional<qint64>(1000));
        time.advanceSecond();
        QCOMPARE(text.text(), QString("00:00:30"));
        QCOMPARE(text.textColour(), QColor(Qt::red));
    }

    void elapsedTimeFromTheFutureIsZero()
    {
        FakeTime time;
        ElapsedTimeText text(time);
        // A start 90 seconds ahead must give zero and no negative time.
        text.setStartTime(time.now().addSecs(90).toString(Qt::ISODate));
        QCOMPARE(text.text(), QString("00:00:00"));
    }

    void elapsedTimeTicksOnlyWithAStartTime()
    {
        // pendingCount() follows the timer through its life: none without a start time, one with
        // it, none after a text that cannot be read as a time, and none after deletion. A timer
        // left over from a deleted widget would fire for an object that no longer exists.
        FakeTime time;
        // On the heap, because the test deletes the widget while its timer is running.
        auto* text = new ElapsedTimeText(time);
        QCOMPARE(text->text(), QString("—"));
        QCOMPARE(time.pendingCount(), 0);
        text->setStartTime(isoAgo(time, 5));
        QCOMPARE(time.pendingCount(), 1);
        text->setStartTime("not a time");
        QCOMPARE(text->text(), QString("—"));
        QCOMPARE(time.pendingCount(), 0);
        text->setStartTime(isoAgo(time, 5));
        delete text;
        QCOMPARE(time.pendingCount(), 0);
    }

    void elapsedDigitsKeepTheirPlaces()
    {
        FakeTime time;
        ElapsedTimeText text(time);
        text.setFontSize(20);
        // The text is 00:00:11 here and 00:48:48 below, as 48 * 60 + 48 = 2928 seconds. In many
        // proportional fonts a 1 is narrower than a 4 or an 8, so equal widths show that the label
        // will not shift as the seconds change.
        text.setStartTime(isoAgo(time, 11));
        const int narrow = text.sizeHint().width();
        text.setStartTime(isoAgo(time, 48 * 60 + 48));
        QCOMPARE(text.sizeHint().width(), narrow);
        QCOMPARE(text.font().pixelSize(), 20);
    }

    // --- SleepCountdownText --------------------------------------------------------------

    void sleepCountdownCountsDownInAmber()
    {
        FakeTime time;
        SleepCountdownText text(time);
        QCOMPARE(text.text(), QString("—"));
        // The end is passed as text holding seconds since the epoch. With 3600 seconds left the
        // hours part shows; one second later it is gone and the text is 59:59.
        text.setUntil(QString::number(time.now().toSecsSinceEpoch() + 3600));
        QCOMPARE(text.text(), QString("1:00:00"));
        QCOMPARE(text.textColour(), rgb(palette::warningAmber));
        time.advanceSecond();
        QCOMPARE(text.text(), QString("59:59"));
        // Together with the earlier second this is 3601 seconds, one past the end. The countdown
        // stays at 00:00 and does not go negative.
        time.advanceMs(3600 * 1000);
        QCOMPARE(text.text(), QString("00:00"));
    }

    // --- PulsingDot ----------------------------------------------------------------------

    void pulsingDotGrowsAndFadesWithoutEnd()
    {
        FakeTime time;
        auto* dot = new PulsingDot(time);
        QCOMPARE(dot->size(), QSize(8, 8));
        // The dot starts its timer when it is built, without being shown.
        QCOMPARE(time.pendingCount(), 1);
        QCOMPARE(dot->haloScale(), 1.0);
        QCOMPARE(dot->haloOpacity(), 0.75);
        // One round takes 1400 ms, so this is phase 0.5, and the halo's opacity has halved from
        // 0.75 to 0.375.
        time.advanceMs(700);
        QCOMPARE(dot->phase(), 0.5);
        QCOMPARE(dot->haloScale(), 1.8);
        QCOMPARE(dot->haloOpacity(), 0.375);
        // Makes 5600 ms in all, which is four full rounds, so the phase is back at 0 and the
        // animation has wrapped instead of stopping.
        time.advanceMs(700 + 1400 * 3);
        QCOMPARE(dot->phase(), 0.0);
        delete dot;
        QCOMPARE(time.pendingCount(), 0);
    }

    void pulsingDotHaloShowsBeyondTheMark()
    {
        FakeTime time;
        // The halo leaves the dot's own 8 by 8 area, so the picture is taken of a larger parent,
        // where the pixels around the mark can be read.
        QWidget chip;
        chip.resize(100, 100);
        auto* dot = new PulsingDot(time, &chip);
        dot->move(46, 46);
        chip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chip));
        time.advanceMs(700);
        const QImage image = painted(chip);
        // The mark covers 46..53; at scale 1.8 the halo reaches 7.2 px from the centre at 50.
        const QColor mark = image.pixelColor(50, 50);
        // Five pixels from the centre is beyond the mark but within the halo's 7.2, and nine
        // pixels is beyond both. The halo's opacity is 0.375 at this phase and 255 * 0.375 = 95.6,
        // hence the 96 below, with two steps left for rounding.
        const QColor halo = image.pixelColor(50, 55);
        const QColor outside = image.pixelColor(50, 59);
        QVERIFY(sameRgb(mark, rgb(palette::accentBlue)));
        QCOMPARE(mark.alpha(), 255);
        QVERIFY(sameRgb(halo, rgb(palette::accentBlue)));
        QVERIFY2(qAbs(halo.alpha() - 96) <= 2, qPrintable(QString::number(halo.alpha())));
        QCOMPARE(outside.alpha(), 0);
    }

    void accentViewsTakeTheAccentOfTheirBuild()
    {
        FakeTime time;
        // The order of construction is the point here: one pair is built before the alarm accent
        // is switched on and one pair after. The first pair stays blue, because these views take
        // the accent when they are built and not when they paint.
        PulsingDot before(time);
        SegmentedOptionButton beforeButton("Contacts", true);
        AccentGuard alarm(true);
        PulsingDot during(time);
        SegmentedOptionButton duringButton("Contacts", true);
        QCOMPARE(before.colour(), rgb(palette::accentBlue));
        QCOMPARE(beforeButton.labelColour(), rgb(palette::accentBlue));
        QCOMPARE(during.colour(), rgb(palette::accentRed));
        QCOMPARE(duringButton.lineColour(), rgb(palette::accentRed));
        // Setting its fields builds it again, with the accent of that moment.
        beforeButton.setSelected(true);
        // The button was selected before as well, so the call alone brings in the new accent, even
        // though the state does not change.
        QCOMPARE(beforeButton.lineColour(), rgb(palette::accentRed));
    }

    // --- AnimatedStatusIcon --------------------------------------------------------------

    void statusIconsDrawTheirState_data()
    {
        QTest::addColumn<SecurityStatusView>("status");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("turning");
        // The rows for exit delay, offline, online and unknown share one drawing, so only the
        // colour and the turning tell them apart: amber and turning, red and still, blue and
        // turning, muted and still.
        QTest::newRow("partly armed looks armed")
            << SecurityStatusView::partlyArmed << "assets/svg/emb/Armed.svg"
            << rgb(palette::accentBlue) << false;
        QTest::newRow("night mode")
            << SecurityStatusView::nightMode << "assets/svg/emb/NightMode.svg"
            << rgb(palette::violet) << false;
        QTest::newRow("exit delay turns amber")
            << SecurityStatusView::exitDelay << "assets/svg/emb/Disarmed.svg"
            << rgb(palette::warningAmber) << true;
        QTest::newRow("fire") << SecurityStatusView::fire << "assets/svg/emb/FireFilled-M.svg"
                              << rgb(palette::accentRed) << false;
        QTest::newRow("sleep is a pause") << SecurityStatusView::sleep << "assets/svg/pause.svg"
                                          << rgb(palette::secondaryText) << false;
        QTest::newRow("offline is red and still")
            << SecurityStatusView::offline << "assets/svg/emb/Disarmed.svg"
            << rgb(palette::accentRed) << false;
        QTest::newRow("online turns blue")
            << SecurityStatusView::online << "assets/svg/emb/Disarmed.svg"
            << rgb(palette::accentBlue) << true;
        QTest::newRow("unknown is muted")
            << SecurityStatusView::unknown << "assets/svg/emb/Disarmed.svg"
            << rgb(palette::mutedText) << false;
    }
    void statusIconsDrawTheirState()
    {
        QFETCH(SecurityStatusView, status);
        QFETCH(QString, file);
        QFETCH(QColor, colour);
        QFETCH(bool, turning);
        // Fixed colours: an alarm waiting elsewhere changes none of them.
        AccentGuard alarm(true);
        FakeTime time;
        AnimatedStatusIcon icon(time, status, 24);
        QCOMPARE(icon.file(), file);
        QCOMPARE(icon.colour(), colour);
        QCOMPARE(icon.isTurning(), turning);
        const PaintSummary paint = summarise(painted(icon));
        QVERIFY(paint.paintedPixels > 0);
        QVERIFY(sameRgb(paint.strongest, colour));
    }

    void turningStopsUprightAndStartsAgain()
    {
        FakeTime time;
        AnimatedStatusIcon icon(time, SecurityStatusView::online, 32);
        QCOMPARE(time.pendingCount(), 1);
        // Kept as the reference for the picture after half a turn. The angle alone would not show
        // that painting follows it.
        const QImage upright = painted(icon);
        // A full turn takes 1400 ms, so 700 ms gives 180 degrees.
        time.advanceMs(700);
        QCOMPARE(icon.angle(), 180.0);
        QVERIFY(painted(icon) != upright);

        // One delay following another keeps turning where it was.
        icon.setStatus(SecurityStatusView::exitDelay);
        QCOMPARE(icon.angle(), 180.0);

        // A still state drops the timer and also sets the angle back to 0; otherwise the icon
        // would stand frozen upside down.
        icon.setStatus(SecurityStatusView::armed);
        QCOMPARE(time.pendingCount(), 0);
        QCOMPARE(icon.angle(), 0.0);
        QCOMPARE(icon.colour(), rgb(palette::accentBlue));
        QCOMPARE(icon.iconName(), QString("status-armed"));

        icon.setStatus(SecurityStatusView::entryDelay);
        QCOMPARE(time.pendingCount(), 1);
        // Turning starts afresh from upright and counts from this moment: the 350 ms that follow
        // are a quarter of a turn, 90 degrees.
        QCOMPARE(icon.angle(), 0.0);
        time.advanceMs(350);
        QCOMPARE(icon.angle(), 90.0);
    }

    // --- SegmentedOptionButton -----------------------------------------------------------

    void segmentedOptionShowsItsState()
    {
        SegmentedOptionButton option("Groups", false);
        // Takes the height that the button asks for at this width, so that the bottom rows read
        // below are where its line belongs.
        option.resize(120, option.heightForWidth(120));
        QCOMPARE(option.labelColour(), rgb(palette::secondaryText));
        QImage image = painted(option);
        // The bottom row belongs to the selection line and must stay fully transparent while the
        // option is not selected.
        QCOMPARE(image.pixelColor(60, option.height() - 1).alpha(), 0);

        // The hover events are sent by hand, so the test needs neither a real pointer nor a button
        // on screen.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&option, &enter);
        QVERIFY(option.isHovered());
        QCOMPARE(option.labelColour(), rgb(palette::white));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&option, &leave);
        QCOMPARE(option.labelColour(), rgb(palette::secondaryText));

        option.setSelected(true);
        image = painted(option);
        // Both of the last two rows must carry the accent, so the line is at least 2 px thick.
        QCOMPARE(image.pixelColor(60, option.height() - 1), rgb(palette::accentBlue));
        QCOMPARE(image.pixelColor(60, option.height() - 2), rgb(palette::accentBlue));
        // Leaves out the two rows of the line, so the accent found here can come only from the
        // label.
        QVERIFY(sameRgb(summarise(image, QRect(0, 0, 120, option.height() - 2)).strongest,
                        rgb(palette::accentBlue)));
        QCOMPARE(option.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(option.font().pixelSize(), 12);
        QCOMPARE(option.font().weight(), QFont::Medium);
    }

    void segmentedOptionTapsAnywhere_data()
    {
        QTest::addColumn<QPoint>("where");
        // The points refer to the 60 by 40 size that the test gives the button. (59, 38) is the
        // last column and lies in the two rows of the bottom line. The whole rectangle has to
        // react, not just the text.
        QTest::newRow("inside the inset corner") << QPoint(1, 1);
        QTest::newRow("on the bottom line") << QPoint(59, 38);
        QTest::newRow("over the label") << QPoint(30, 15);
    }
    void segmentedOptionTapsAnywhere()
    {
        QFETCH(QPoint, where);
        int taps = 0;
        SegmentedOptionButton option("Activity", false, [&] { ++taps; });
        option.resize(60, 40);
        QTest::mouseClick(&option, Qt::LeftButton, {}, where);
        // Exactly one tap: a click must neither get lost nor be reported twice.
        QCOMPARE(taps, 1);
    }

    void longLabelsStopAtTwoLinesWithAnEllipsis()
    {
        SegmentedOptionButton option(
            "Contacts of the responsible persons and their deputies for this object");
        const QStringList lines = option.lines(120);
        // At 120 px the label needs more than the two lines allowed, so the last one ends in the
        // ellipsis character U+2026. At 2000 px the same text fits on one line.
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.last().endsWith(QChar(0x2026)));
        QCOMPARE(option.lines(2000).size(), 1);
        const int oneLine = option.heightForWidth(2000);
        // The second line may add just one line height of the button's own font, with no extra
        // spacing.
        QCOMPARE(option.heightForWidth(120) - oneLine, QFontMetrics(option.font()).height());
    }

    // --- TopoPattern ---------------------------------------------------------------------

    void topoPatternWaitsThenFillsAtItsOpacity()
    {
        // Must be built before anything in this process has loaded the pattern image, as the image
        // is shared and a loaded one makes a new view ready at once. Until then the view asks for
        // no room.
        TopoPattern first(0.08);
        QVERIFY(!first.isReady());
        QCOMPARE(first.sizeHint(), QSize(0, 0));
        QVERIFY(await(topoPatternImage()));
        // The view may hear of the image slightly later than the await above, hence the retrying
        // check.
        QTRY_VERIFY(first.isReady());
        QCOMPARE(first.image().size(), QSize(1920, 1080));
        QCOMPARE(first.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);

        TopoPattern second(0.5);
        QVERIFY(second.isReady());
        // Equal cache keys mean that both views share the same pixel data. A copy for each would
        // cost about 8 MB at 1920 by 1080 and four bytes a pixel.
        QCOMPARE(second.image().cacheKey(), first.image().cacheKey());

        // At the image's own size each line keeps its full coverage, so the opacity shows as is.
        const QSize full(1920, 1080);
        const PaintSummary faint = summarise(painted(first, full));
        const PaintSummary strong = summarise(painted(second, full));
        // A low bar against about two million pixels: the pattern consists of thin lines, and the
        // check is just that they are there.
        QVERIFY(faint.paintedPixels > 10000);
        QVERIFY(sameRgb(faint.strongest, Qt::white, 8));
        // 255 * 0.08 = 20.4 gives an alpha of 20, and 255 * 0.5 = 127.5 gives 128 for the stronger
        // view below. One step either way is left for rounding.
        QVERIFY2(qAbs(faint.strongest.alpha() - qRound(255 * 0.08)) <= 1,
                 qPrintable(QString::number(faint.strongest.alpha())));
        QVERIFY2(qAbs(strong.strongest.alpha() - qRound(255 * 0.5)) <= 1,
                 qPrintable(QString::number(strong.strongest.alpha())));
    }
};

ZT_WIDGET_TEST_MAIN(DisplayWidgetsTest)
#include "DisplayWidgetsTest.moc"
