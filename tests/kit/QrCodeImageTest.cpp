#include "kit/widgets/QrCodeImage.h"
#include "support/TestMain.h"

#include <QtGui/QImage>
#include <QtTest/QTest>

using namespace zt;

Q_DECLARE_METATYPE(zt::QrCorrection)

// What fits into a code at each correction, and how the code is drawn.
class QrCodeImageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Bytes are what counts: a QR code holds at most 2,953 of them at L, 1,273 at H.
    void whatFits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QrCorrection>("correction");
        QTest::addColumn<bool>("fits");
        QTest::newRow("nothing") << QString() << QrCorrection::high << false;
        QTest::newRow("an ID at H") << "0000ABCD1234" << QrCorrection::high << true;
        QTest::newRow("1,273 bytes at H") << QString(1273, u'a') << QrCorrection::high << true;
        QTest::newRow("1,274 bytes at H") << QString(1274, u'a') << QrCorrection::high << false;
        QTest::newRow("2,953 bytes at L") << QString(2953, u'a') << QrCorrection::low << true;
        QTest::newRow("3,000 bytes at L") << QString(3000, u'a') << QrCorrection::low << false;
        QTest::newRow("Cyrillic takes two bytes each")
            << QString(637, u'ж') << QrCorrection::high << false;
    }
    void whatFits()
    {
        QFETCH(QString, text);
        QFETCH(QrCorrection, correction);
        QFETCH(bool, fits);
        QCOMPARE(encodeQr(text, correction).has_value(), fits);
        if (correction == QrCorrection::low)
            QCOMPARE(renderQrPng(text).has_value(), fits);
    }

    // Square modules of whole pixels, centred, with the margin left white.
    void theDrawing()
    {
        const std::optional<QrModules> modules = encodeQr("N-1", QrCorrection::high);
        QVERIFY(modules);
        QCOMPARE(modules->dark.size(), modules->size * modules->size);
        const QImage image = drawQr(*modules, 220, 10);
        QCOMPARE(image.size(), QSize(220, 220));
        for (int i = 0; i < 220; ++i) {
            for (const QPoint edge : {QPoint(i, 0), QPoint(i, 9), QPoint(0, i), QPoint(219, i)})
                QCOMPARE(image.pixelColor(edge), QColor(Qt::white));
        }
        // The finder pattern's corner module is dark.
        const int cell = 200 / modules->size;
        const int offset = 10 + (200 - cell * modules->size) / 2;
        QCOMPARE(image.pixelColor(offset + cell / 2, offset + cell / 2), QColor(Qt::black));
        const QImage png = QImage::fromData(*renderQrPng("N-1"), "PNG");
        QCOMPARE(png.size(), QSize(600, 600));
    }
};

ZT_WIDGET_TEST_MAIN(QrCodeImageTest)
#include "QrCodeImageTest.moc"
