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
        QTest::newRow("small display keeps the floor")
            << QSize(1600, 900) << QSize(1120, 630) << QSize(1280, 800);
        QTest::newRow("large display") << QSize(2560, 1400) << QSize(1792, 980) << QSize(1792, 980);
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

    void basisIsTheWorkAreaWhenReported()
    {
        QCOMPARE(displayBasis({QSize(1920, 1080), QSize(1920, 1040)}), QSize(1920, 1040));
        QCOMPARE(displayBasis({QSize(1920, 1080), std::nullopt}), QSize(1920, 1080));
        QCOMPARE(displayBasis({QSize(1920, 1080), QSize()}), QSize(1920, 1080));
    }
};

ZT_TEST_MAIN(WindowOptionsTest)
#include "WindowOptionsTest.moc"
