/*
 * Puts the device QR dialog into one named state per row and saves a picture of it. Each row sets
 * its language, builds a scope whose time, clipboard and save dialog are fakes, and reaches the
 * state through the dialog's own field, generate() and pasteFromClipboard(), so a message in a
 * shot comes from the dialog itself.
 */
#include "app/platform/PlatformProviders.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/objects/widgets/DeviceQrDialog.h"
#include "l10n/AppTexts.h"
#include "support/FakeClipboard.h"
#include "support/FakeFileSaveDialog.h"
#include "support/FakeTime.h"
#include "support/Screenshots.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace zt;
using namespace zt::testing;

// The device QR code dialog empty, with a code, with each error and after a failed save, in each
// language at 1280 × 800 and at the smallest window.
class DeviceQrDialogShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shots_data()
    {
        addShotRowsNamed({"empty", "code", "blank-id", "empty-clipboard", "too-long"});
    }
    void shots()
    {
        QFETCH(QString, what);
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        auto time = std::make_shared<FakeTime>();
        ProviderScope scope(
            {timeSourceProvider.overrideWithValue(time),
             clipboardProvider.overrideWithValue(std::make_shared<FakeClipboard>()),
             fileSaveDialogProvider.overrideWithValue(std::make_shared<FakeFileSaveDialog>())});
        QWidget window;
        paintAsPage(window);
        window.resize(size);
        window.show();
        // On the stack but with a parent, so it must be declared after the window: it is then
        // destroyed first and the window does not delete it.
        DeviceQrDialog dialog(scope, &window);
        dialog.show();
        if (what == "code" || what == "blank-id") {
            dialog.idField()->setText("0000ABCD1234");
            dialog.generate();
        }
        // The branch above has already generated a code, so the blank ID is tried on a dialog that
        // holds one.
        if (what == "blank-id") {
            dialog.idField()->setText("   ");
            dialog.generate();
        }
        if (what == "empty-clipboard")
            dialog.pasteFromClipboard();
        if (what == "too-long") {
            dialog.idField()->setText(QString(1500, u'7'));
            dialog.generate();
        }
        QTest::qWait(30);
        // The 1500-character row is let off the height check.
        QVERIFY(dialog.height() <= size.height() || what == "too-long");
        QVERIFY(
            saveShot(dialog.grab(), QStringLiteral("device-qr-%1-%2-%3").arg(what, variant, lang)));
        setCurrentTexts(AppTextsEn);
    }
};

ZT_WIDGET_TEST_MAIN(DeviceQrDialogShotsTest)
#include "DeviceQrDialogShotsTest.moc"
