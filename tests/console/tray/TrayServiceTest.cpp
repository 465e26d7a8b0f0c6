/*
 * Checks the tray service against a fake icon that records each step as a word. TrayFixture joins
 * the two, collects the show and quit callbacks, and records the log. Tests call ensureTray()
 * first, which sets up the icon and registers the listener; then they send tray events through
 * that listener, or change the texts or the icon's availability and look at the steps again.
 */
#include "console/tray/TrayService.h"
#include "app/log/AppLogger.h"
#include "l10n/AppTexts.h"
#include "support/FakeTrayIcon.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

namespace {

// The icon comes before the service because the service is built from it. The log recorder comes
// after, so it sees lines written once the service exists.
struct TrayFixture
{
    TrayFixture()
    {
        service.setOnShow([this] { calls << "show"; });
        service.setOnQuit([this] { calls << "quit"; });
    }

    std::shared_ptr<FakeTrayIcon> icon = std::make_shared<FakeTrayIcon>();
    TrayService service{icon};
    QStringList calls;
    LogRecorder log;
};

} // namespace

class TrayServiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The menu test changes the current texts, which are global, so each test hands them back in
    // Russian.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void setsUpOnceThenOnlyRefreshes()
    {
        TrayFixture f;
        QVERIFY(f.service.ensureTray());
        QCOMPARE(f.icon->steps, QStringList({"tray.setIcon", "tray.setToolTip",
                                             "tray.setContextMenu", "tray.listen"}));
        QCOMPARE(f.icon->icon, QString("assets/images/tray_icon.ico"));
        QCOMPARE(f.icon->toolTip, QString("Zorvel Travik"));
        // Cleared so that the second call shows alone: it renews the tooltip and the menu, but
        // neither sets the icon nor registers the listener again.
        f.icon->steps.clear();
        QVERIFY(f.service.ensureTray());
        QCOMPARE(f.icon->steps, QStringList({"tray.setToolTip", "tray.setContextMenu"}));
    }

    void aDesktopWithoutATrayIsLoggedAndTriedAgain()
    {
        TrayFixture f;
        f.icon->available = false;
        QVERIFY(!f.service.ensureTray());
        QVERIFY(!f.service.isInitialised());
        // One line in all, and that line is an error: a missing tray is reported once per attempt
        // and not through several messages.
        QCOMPARE(f.log.lines.size(), 1);
        QCOMPARE(f.log.at(AppLogger::Level::error).size(), 1);
        QVERIFY(f.log.lines.first().contains("no system tray"));

        f.icon->available = true;
        // The failed attempt left the service uninitialised, so this call does the full setup and
        // not a mere refresh.
        QVERIFY(f.service.ensureTray());
        QVERIFY(f.icon->shown);
    }

    void theMenuIsKeyedAndInTheCurrentLanguage_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("ru") << AppLocale::ru << QStringList{"Открыть пульт", "—", "Выйти"};
        QTest::newRow("kk") << AppLocale::kk << QStringList{"Пультті ашу", "—", "Шығу"};
        QTest::newRow("en") << AppLocale::en << QStringList{"Open the console", "—", "Quit"};
    }

    void theMenuIsKeyedAndInTheCurrentLanguage()
    {
        QFETCH(AppLocale, locale);
        QFETCH(QStringList, labels);
        TrayFixture f;
        // The menu is built before the language changes, so the labels below can come only from
        // refreshMenu() reading the texts anew.
        f.service.ensureTray();
        setCurrentTexts(appTextsFor(locale));
        f.service.refreshMenu();
        QCOMPARE(f.icon->labels(), labels);
        QCOMPARE(f.icon->toolTip, QString("Zorvel Travik"));
    }

    void trayEventsRunTheirActions_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("popUps");
        QTest::newRow("left button") << "left" << QStringList{"show"} << 0;
        QTest::newRow("right button") << "right" << QStringList{} << 1;
        QTest::newRow("menu show") << "show" << QStringList{"show"} << 0;
        QTest::newRow("menu exit") << "exit" << QStringList{"quit"} << 0;
        QTest::newRow("the separator's id") << "separator" << QStringList{} << 0;
    }

    void trayEventsRunTheirActions()
    {
        QFETCH(QString, event);
        QFETCH(QStringList, calls);
        QFETCH(int, popUps);
        TrayFixture f;
        f.service.ensureTray();
        TrayListener* listener = f.icon->listener;
        QVERIFY(listener);
        // The separator is the second of the three entries and is taken by position; the others
        // are looked up by key.
        if (event == "left")
            listener->onTrayIconPressed(TrayButton::left);
        else if (event == "right")
            listener->onTrayIconPressed(TrayButton::right);
        else if (event == "separator")
            listener->onTrayMenuEntry(f.icon->menu.at(1).id);
        else
            listener->onTrayMenuEntry(f.icon->idOf(event));
        QCOMPARE(f.calls, calls);
        // The right button opens the menu and runs neither action, so the calls stay empty while
        // the pop-ups count 1.
        QCOMPARE(f.icon->popUps, popUps);
    }

    void removingTheIconStopsListeningAndSurvivesAFailure()
    {
        TrayFixture f;
        // Before any setup there is nothing to remove, and the icon must not be touched at all.
        f.service.removeIcon();
        QVERIFY(f.icon->steps.isEmpty());

        f.service.ensureTray();
        f.icon->steps.clear();
        // Makes the icon's removal fail. Listening has already stopped by then, the service still
        // counts as uninitialised, and the failure ends as a warning and not as an exception.
        f.icon->failDestroy = true;
        f.service.removeIcon();
        QCOMPARE(f.icon->steps, QStringList({"tray.unlisten", "tray.destroy"}));
        QVERIFY(!f.service.isInitialised());
        QCOMPARE(f.log.at(AppLogger::Level::warning),
                 QStringList{"Не удалось убрать значок из трея: the tray host is gone"});
    }

    void theServiceGoingRemovesTheIcon()
    {
        // The test keeps its own share of the icon so that it can look at it after the service is
        // gone.
        auto icon = std::make_shared<FakeTrayIcon>();
        {
            TrayService service(icon);
            service.ensureTray();
        }
        QVERIFY(!icon->shown);
        QVERIFY(!icon->listener);
    }
};

ZT_TEST_MAIN(TrayServiceTest)
#include "TrayServiceTest.moc"
