/*
 * Runs the window, tray and clipboard wrappers against real Qt widgets and compares what they do
 * with what Qt itself reports. Small recording listeners stand in for the console and note the
 * callbacks. What the desktop decides, such as exposure, activation and whether there is a tray,
 * is waited for or asked first.
 */
#include "console/tray/TrayService.h"
#include "console/widgets/QtClipboard.h"
#include "console/widgets/QtTrayIcon.h"
#include "console/widgets/QtWindowManager.h"
#include "kit/widgets/SvgDrawing.h"
#include "support/TestMain.h"

#include <QtGui/QClipboard>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QImageReader>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSystemTrayIcon>
#include <QtWidgets/QWidget>

using namespace zt;

namespace {
struct CloseRecord : WindowListener
{
    int requests = 0;
    void onWindowCloseRequest() override { ++requests; }
};

struct TrayRecord : TrayListener
{
    QList<int> entries;
    void onTrayIconPressed(TrayButton) override {}
    void onTrayMenuEntry(int id) override { entries.append(id); }
};

// The tray's menu: a window of its own, not a child of any of the console's.
QMenu* trayMenu()
{
    // topLevelWidgets lists hidden widgets too, so the menu is found before it was ever opened.
    // The first QMenu wins, so no other top-level menu may exist at the time.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(widget))
            return menu;
    }
    return nullptr;
}

// Separators become "|", so one list comparison checks the texts, their order and the separators'
// places.
QStringList entryTexts(const QMenu& menu)
{
    QStringList out;
    for (const QAction* action : menu.actions())
        out.append(action->isSeparator() ? QStringLiteral("|") : action->text());
    return out;
}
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
        // QWidget::close returns false when the close event was refused.
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        QCOMPARE(record.requests, 1);

        manager.removeListener(&record);
        manager.setPreventClose(false);
        QVERIFY(window.close());
        // Still 1 after a close that went through: a removed listener hears nothing more.
        QCOMPARE(record.requests, 1);
    }

    void aWindowTallerThanTheScreenOpensWithItsTopOnIt()
    {
        const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget window;
        QtWindowManager manager(&window);
        // Larger than the work area both ways, so plain centring would push the top left corner
        // off it. On a 1920x1080 area at 0,0 the window is 2120x1280 and would be centred at
        // -100,-100.
        const QSize size = workArea.size() + QSize(200, 200);
        bool ready = false;
        manager.waitUntilReadyToShow({QSize(), size, QStringLiteral("t"), true},
                                     [&ready] { ready = true; });
        // Keeps the event loop running, since the callback may come later than the call.
        QTRY_VERIFY(ready);
        QCOMPARE(window.size(), size);
        QCOMPARE(window.pos(), workArea.topLeft());
    }

    void aWindowThatDoesNotFitOpensMaximisedWithinTheWorkArea()
    {
        const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget window;
        QtWindowManager manager(&window);
        bool ready = false;
        // Only the height is too large, by 32 pixels; the width fits exactly.
        manager.waitUntilReadyToShow(
            {QSize(), workArea.size() + QSize(0, 32), QStringLiteral("t"), true, true},
            [&ready] { ready = true; });
        QTRY_VERIFY(ready);
        // Even where nothing maximises it, the window no longer reaches past the work area.
        QVERIFY(workArea.contains(QRect(window.pos(), window.size())));
        manager.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.isMaximized());
        // frameGeometry includes the title bar and borders, which the check before showing could
        // not cover.
        QVERIFY(workArea.contains(window.frameGeometry()));
    }

    // Start-up focuses the window after the first page has put the focus in its login field;
    // the field must keep it, or what the user types first is lost.
    void focusingTheWindowLeavesTheFocusedFieldAlone()
    {
        QWidget window;
        auto* field = new QLineEdit(&window);
        QtWindowManager manager(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Set only once the window is active, because QApplication::focusWidget reports a widget
        // only in the active window.
        field->setFocus(Qt::OtherFocusReason);
        manager.focus();
        QCOMPARE(QApplication::focusWidget(), field);
        // The keys go to whichever widget has the focus, so the text reaches the field only if
        // focus() left it there.
        QTest::keyClicks(QApplication::focusWidget(), "op");
        QCOMPARE(field->text(), QString("op"));
    }

    void theTrayIconIsReadableAndAMissingTrayIsAnError()
    {
        // Needs no tray, so it comes before the skip, which ends the test on desktops that have
        // one.
        QVERIFY(QImageReader(svg::resourcePath(TrayService::iconAsset)).canRead());
        QtTrayIcon icon;
        if (QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("this desktop has a tray");
        QVERIFY_THROWS_EXCEPTION(TrayError, icon.setIcon(TrayService::iconAsset));
    }

    void theClipboardHoldsWhatACopyPutThere()
    {
        QtClipboard clipboard;
        // Each direction is checked against Qt's own clipboard, so a wrapper that merely
        // remembered its last text would fail.
        clipboard.setText(QStringLiteral("0A1B2C"));
        QCOMPARE(QGuiApplication::clipboard()->text(), u"0A1B2C");
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted elsewhere"));
        QCOMPARE(clipboard.text(), u"pasted elsewhere");
        // The clipboard is shared beyond this test, so the text is not left behind.
        QGuiApplication::clipboard()->clear();
    }

    void menuEntriesReportTheirIdsToTheListener()
    {
        QtTrayIcon icon;
        TrayRecord record;
        icon.setListener(&record);
        // The ids differ from the positions 0, 1 and 2, so reporting an index instead of an id
        // would show.
        const QList<TrayMenuEntry> entries = {{4, "show", "Show", false},
                                              {5, QString(), QString(), true},
                                              {6, "quit", "Quit", false}};
        icon.setContextMenu(entries);
        // Set again, as after a change of language: the entries are replaced, not added.
        icon.setContextMenu(entries);
        QMenu* menu = trayMenu();
        QVERIFY(menu);
        QCOMPARE(entryTexts(*menu), (QStringList{"Show", "|", "Quit"}));
        // Without an icon there is nothing to open it beside.
        icon.popUpContextMenu();
        QVERIFY(!menu->isVisible());

        // Position 2 is Quit with id 6 and position 0 is Show with id 4, hence the record 6, 4.
        menu->actions().at(2)->trigger();
        menu->actions().at(0)->trigger();
        QCOMPARE(record.entries, (QList<int>{6, 4}));
        // With no listener set, triggering an entry must be harmless and leave the record at two.
        icon.setListener(nullptr);
        menu->actions().at(0)->trigger();
        QCOMPARE(record.entries.size(), 2);
    }
};

ZT_WIDGET_TEST_MAIN(QtPlatformTest)
#include "QtPlatformTest.moc"
