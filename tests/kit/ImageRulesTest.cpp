/*
 * Checks two rules for pictures: whether an address and its bytes mean a vector drawing, and where
 * a picture lands in a box under each fit. Both rules are plain function calls on a row's values,
 * so the rows share no state and may run in any order.
 */
#include "kit/BoxFit.h"
#include "kit/VectorImage.h"
#include "support/TestMain.h"

using namespace zt;

// A test column stores its values by meta-type, so BoxFit has to be declared as one.
Q_DECLARE_METATYPE(zt::BoxFit)

class ImageRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void vectorDrawingsAreToldApart_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("vector");
        // These bytes hold no markup, so a row that uses them and expects true is decided by the
        // address.
        const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");
        QTest::newRow("svg address, any bytes") << "https://h/logo.svg" << png << true;
        QTest::newRow("address compared lower-cased") << "https://h/LOGO.SVG" << png << true;
        QTest::newRow("png address with an XML body after a blank line")
            << "https://h/logo.PNG" << QByteArray("\r\n\n<?xml version=\"1.0\"?><svg/>") << true;
        QTest::newRow("svg element in capitals")
            << "https://h/i" << QByteArray("  <SVG x='1'>") << true;
        QTest::newRow("byte-order mark before the drawing")
            << "https://h/i" << QByteArray("\xEF\xBB\xBF<svg/>") << true;
        QTest::newRow("raster bytes") << "https://h/logo.png" << png << false;
        QTest::newRow("other markup") << "https://h/i" << QByteArray("<html><svg/>") << false;
        // The 64 blanks fill offsets 0 to 63, and the tag begins at 64, just past the part that is
        // searched.
        QTest::newRow("the drawing starts after the first 64 bytes")
            << "https://h/i" << QByteArray(64, ' ') + "<svg/>" << false;
        QTest::newRow("svg address with a query") << "https://h/logo.svg?v=2" << png << true;
        QTest::newRow("nothing at all") << "" << QByteArray() << false;
    }
    void vectorDrawingsAreToldApart()
    {
        QFETCH(QString, address);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, vector);
        QCOMPARE(isVectorImage(address, bytes), vector);
    }

    void picturesLandInTheirBox_data()
    {
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<BoxFit>("fit");
        QTest::addColumn<QRectF>("expected");
        const QSizeF wide(200, 100);
        // The smaller scale wins: min(100/200, 100/100) = 0.5 gives 100 x 50, and the spare 50 is
        // split 25 above and 25 below.
        QTest::newRow("contain leaves bands above and below")
            << wide << BoxFit::contain << QRectF(0, 25, 100, 50);
        // The larger scale, 1, keeps 200 x 100; the extra 100 of width is halved, so the left edge
        // is at -50.
        QTest::newRow("cover cuts the sides") << wide << BoxFit::cover << QRectF(-50, 0, 200, 100);
        QTest::newRow("fill stretches") << wide << BoxFit::fill << QRectF(0, 0, 100, 100);
        // min(100/10, 100/20) = 5 gives 50 x 100, centred at x = 25.
        QTest::newRow("contain enlarges a small picture")
            << QSizeF(10, 20) << BoxFit::contain << QRectF(25, 0, 50, 100);
        // A width of zero leaves no scale to work out, so a null rectangle is expected.
        QTest::newRow("empty picture lands nowhere")
            << QSizeF(0, 10) << BoxFit::contain << QRectF();
    }
    void picturesLandInTheirBox()
    {
        QFETCH(QSizeF, picture);
        QFETCH(BoxFit, fit);
        QFETCH(QRectF, expected);
        QCOMPARE(fittedRect(picture, QRectF(0, 0, 100, 100), fit), expected);
    }
};

ZT_TEST_MAIN(ImageRulesTest)
#include "ImageRulesTest.moc"
