#include "console/tray/TrayService.h"
#include "console/widgets/QtTrayIcon.h"
#include "console/widgets/QtWindowManager.h"
#include "kit/widgets/SvgDrawing.h"
#include "support/TestMain.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QImageReader>
#include <QtWidgets/QApplication>
#include <QtWidgets/QSystemTrayIcon>
#include <QtWidgets/QWidget>

using namespace zt;

namespace {
struct CloseRecord : WindowListener
{
    int requests = 0;
    void onWindowCloseRequest() override { ++requests; }
};
} // namespace

class QtPlatformTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aPreventedCloseOnlyReportsTheRequest()
    {
        QWidget window;
        QtWindowManager manager(&window);
        CloseRecord record;
        manager.addListener(&record);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        manager.setPreventClose(true);
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        QCOMPARE(record.requests, 1);

        manager.removeListener(&record);
        manager.setPreventClose(false);
        QVERIFY(window.close());
        QCOMPARE(record.requests, 1);
    }

    void theTrayIconIsReadableAndAMissingTrayIsAnError()
    {
        QVERIFY(QImageReader(svg::resourcePath(TrayService::iconAsset)).canRead());
        QtTrayIcon icon;
        if (QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("this desktop has a tray");
        QVERIFY_THROWS_EXCEPTION(TrayError, icon.setIcon(TrayService::iconAsset));
        // The rest of the set-up still works without an icon on screen.
        icon.setToolTip("Zorvel Travik");
        icon.setContextMenu(TrayService::menuEntries());
        icon.popUpContextMenu();
        icon.destroy();
    }
};

ZT_WIDGET_TEST_MAIN(QtPlatformTest)
#include "QtPlatformTest.moc"
