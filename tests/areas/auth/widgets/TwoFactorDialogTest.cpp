/*
 * Opens the second-step dialog over a plain host window and checks that it stays centred after an
 * error line makes it taller. The dialog is measured once when opened and again after an empty
 * code has been submitted, with the host's centre as the reference both times.
 */
#include "areas/auth/widgets/TwoFactorDialog.h"
#include "l10n/AppTexts.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>

using namespace zt;
using namespace zt::testing;

namespace {
QPoint globalCentre(const QWidget& widget)
{
    return widget.mapToGlobal(QPoint(widget.width() / 2, widget.height() / 2));
}

// Allows for rounding when odd sizes are halved: an offset of (1, 1) has length 2 and passes, (2,
// 1) has 3 and fails.
bool near(QPoint a, QPoint b)
{
    return (a - b).manhattanLength() <= 2;
}
} // namespace

class TwoFactorDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void staysCentredOnTheWindowWhenItGrows_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::newRow("within the screen") << QRect(20, 20, 760, 560);
        // The dialog follows the window, even where the window runs off the screen.
        QTest::newRow("1280 × 800, larger than the screen") << QRect(0, 0, 1280, 800);
    }
    void staysCentredOnTheWindowWhenItGrows()
    {
        QFETCH(QRect, window);
        ServiceDouble service;
        auto scope = service.start();
        QWidget host;
        host.setGeometry(window);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        // open() returns at once, unlike exec(), so the test can go on measuring.
        auto* dialog = new TwoFactorDialog(*scope, QStringLiteral("mfa"), false, &host);
        dialog->open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const int before = dialog->height();
        QVERIFY2(near(globalCentre(*dialog), globalCentre(host)), "opened off centre");

        // An empty code shows the error line under the field.
        dialog->submitTwoFactorCode();
        QVERIFY(!dialog->errorText().isEmpty());
        QTRY_VERIFY(dialog->height() > before);
        // Lets pending layout and move events finish before the centre is measured again.
        QApplication::processEvents();
        QVERIFY2(near(globalCentre(*dialog), globalCentre(host)),
                 qPrintable(QStringLiteral("centre %1,%2 over a window centred at %3,%4")
                                .arg(globalCentre(*dialog).x())
                                .arg(globalCentre(*dialog).y())
                                .arg(globalCentre(host).x())
                                .arg(globalCentre(host).y())));
        // Deleted before the host and the scope it refers to go out of scope.
        delete dialog;
    }
};

ZT_WIDGET_TEST_MAIN(TwoFactorDialogTest)
#include "TwoFactorDialogTest.moc"
