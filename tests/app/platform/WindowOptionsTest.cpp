/*
 * Checks the size, title, maximised flag and position of a window against tables of work areas. A
 * slot with a _data partner runs once per row of that partner, which Qt Test finds by name. The
 * expected sizes are written out as numbers, not computed, so a change to the sizing rule has to
 * be made in the rows too.
 */
#include "app/platform/WindowOptions.h"
#include "support/TestMain.h"

using namespace zt;

class WindowOptionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizesFollowTheWorkArea_data()
    {
        QTest::addColumn<QSize>("basis");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("initial");
        // The rows follow one rule: the minimum is 70% of each side, and the initial size is that
        // minimum raised to at least 1280 x 800. Here 1600 gives 1120, raised to 1280, and 900
        // gives 630, raised to 800.
        QTest::newRow("small display keeps the floor")
            << QSize(1600, 900) << QSize(1120, 630) << QSize(1280, 800);
        QTest::newRow("large display") << QSize(2560, 1400) << QSize(1792, 980) << QSize(1792, 980);
        // Each side is raised on its own: 2688 is over 1280 and stays, while 420 becomes 800,
        // taller than the display itself.
        QTest::newRow("sides clamp apart")
            << QSize(3840, 600) << QSize(2688, 420) << QSize(2688, 800);
    }
    void sizesFollowTheWorkArea()
    {
        QFETCH(QSize, basis);
        QFETCH(QSize, minimum);
        QFETCH(QSize, initial);
        const WindowOptions options = computeWindowOptions(basis);
        QCOMPARE(options.minimumSize, minimum);
        QCOMPARE(options.initialSize, initial);
        QCOMPARE(options.title, QString("Zorvel Travik"));
        QVERIFY(options.centred);
    }

    void aWindowThatDoesNotFitTheWorkAreaOpensMaximised_data()
    {
        QTest::addColumn<QSize>("workArea");
        QTest::addColumn<QSize>("initial");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("1366 x 768") << QSize(1366, 768) << QSize(1280, 800) << true;
        QTest::newRow("1366 x 768 under a panel") << QSize(1366, 740) << QSize(1280, 800) << true;
        // An exact fit opens normally; the next two rows show that one missing pixel on either
        // side is enough to maximise.
        QTest::newRow("1280 x 800 exactly") << QSize(1280, 800) << QSize(1280, 800) << false;
        QTest::newRow("one pixel short") << QSize(1280, 799) << QSize(1280, 800) << true;
        QTest::newRow("one pixel narrow") << QSize(1279, 800) << QSize(1280, 800) << true;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QSize(1344, 800) << false;
        QTest::newRow("narrower but taller") << QSize(1024, 1280) << QSize(1280, 896) << true;
        QTest::newRow("wider but shorter") << QSize(3840, 600) << QSize(2688, 800) << true;
    }
    void aWindowThatDoesNotFitTheWorkAreaOpensMaximised()
    {
        QFETCH(QSize, workArea);
        QFETCH(QSize, initial);
        QFETCH(bool, maximised);
        const WindowOptions options = computeWindowOptions(workArea);
        QCOMPARE(options.initialSize, initial);
        QCOMPARE(options.maximised, maximised);
        QCOMPARE(opensMaximised(initial, workArea), maximised);
    }

    void windowsOpenWithTheirTopInTheWorkArea_data()
    {
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("place");
        // Half the spare space is added to the work area's origin: (1600 - 1280) / 2 = 160 and
        // (900 - 800) / 2 = 50.
        QTest::newRow("fits, centred")
            << QRect(0, 0, 1600, 900) << QSize(1280, 800) << QPoint(160, 50);
        // The spare height, 768 - 800, is below zero, so the window starts at the area's top edge
        // and not above it.
        QTest::newRow("taller, top aligned")
            << QRect(0, 0, 1366, 768) << QSize(1280, 800) << QPoint(43, 0);
        QTest::newRow("taller, under a top panel")
            << QRect(0, 28, 1366, 740) << QSize(1280, 800) << QPoint(43, 28);
        QTest::newRow("minimum size, centred under a panel")
            << QRect(0, 28, 1366, 740) << QSize(956, 518) << QPoint(205, 139);
        QTest::newRow("second display, taller")
            << QRect(1920, 0, 1366, 768) << QSize(1280, 800) << QPoint(1963, 0);
        QTest::newRow("tiny, wider and taller")
            << QRect(0, 0, 800, 600) << QSize(1280, 800) << QPoint(0, 0);
        QTest::newRow("tiny with offsets")
            << QRect(100, 30, 640, 480) << QSize(1280, 800) << QPoint(100, 30);
        QTest::newRow("wider only, left aligned")
            << QRect(0, 0, 1024, 900) << QSize(1280, 800) << QPoint(0, 50);
    }
    void windowsOpenWithTheirTopInTheWorkArea()
    {
        QFETCH(QRect, workArea);
        QFETCH(QSize, window);
        QFETCH(QPoint, place);
        QCOMPARE(placeInWorkArea(window, workArea), place);
    }

    void basisIsTheWorkAreaWhenReported()
    {
        QCOMPARE(displayBasis({QSize(1920, 1080), QSize(1920, 1040)}), QSize(1920, 1040));
        QCOMPARE(displayBasis({QSize(1920, 1080), std::nullopt}), QSize(1920, 1080));
        // A default QSize is invalid (-1 x -1), so it counts as not reported and the first size is
        // used, as with nullopt.
        QCOMPARE(displayBasis({QSize(1920, 1080), QSize()}), QSize(1920, 1080));
    }
};

ZT_TEST_MAIN(WindowOptionsTest)
#include "WindowOptionsTest.moc"
