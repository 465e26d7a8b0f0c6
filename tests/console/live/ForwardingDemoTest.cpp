#include "app/LocaleNotifier.h"
#include "areas/relay/RelayController.h"
#include "areas/relay/store/RelayPrefKeys.h"
#include "areas/relay/widgets/ForwardingPage.h"
#include "areas/relay/widgets/ReceiverListTile.h"
#include "areas/relay/widgets/ReceiversSection.h"
#include "areas/relay/widgets/RelayDiagnosticsPanel.h"
#include "areas/relay/widgets/RelayFeedTab.h"
#include "areas/relay/widgets/RelayScreen.h"
#include "console/live/WholeConsole.h"
#include "console/widgets/AccountMenu.h"
#include "console/widgets/AccountMenuPanel.h"
#include "console/widgets/NavigationShell.h"
#include "console/widgets/SectionNavBar.h"
#include "devserver/AlertsChannel.h"
#include "devserver/DemoEventCodes.h"
#include "devserver/DemoLiveState.h"
#include "devserver/DemoReceiver.h"
#include "devserver/DemoRelay.h"
#include "devserver/DemoService.h"
#include "devserver/DemoTraffic.h"
#include "l10n/AppLocale.h"
#include "l10n/AppTexts.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtCore/QDir>
#include <QtCore/QJsonDocument>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>

#include <algorithm>
#include <memory>

using namespace zt;
using namespace zt::testing;

namespace forwarding_demo_test {

QString compact(const QJsonArray& array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// The double as ./run.sh starts it (its demo receiver on loopback, the workstation it hands
// that receiver to, the demo hubs registered for it and the event-code catalogue in the
// console's preferences, the live traffic), and a newcomer's console signed in on it, in
// English, in a window of a station's screen. The traffic steps when the test says.
struct DemoConsole : WholeConsole
{
    DemoConsole()
    {
        if (!receiver.listen(0))
            qFatal("the demo receiver cannot listen");
        dev::DemoService& demo = service.service();
        demo.relay().setNewWorkstation(dev::DemoRelay::demoWorkstation(receiver.port()));
        PreferenceStore& prefs = *service.preferences();
        prefs.setString(relaykeys::registeredObjects(dev::DemoRelay::demoReceiverId),
                        compact(dev::DemoRelay::demoRegisteredObjects()));
        prefs.setString(relaykeys::cidCatalogue, compact(dev::DemoEventCodes::demoEntries()));
        live.withDemoData();
        start({.login = kOperator, .windowShown = false, .ownSupportFolder = true});
    }

    ~DemoConsole() { close(); }

    NavigationShell* shell() const { return dynamic_cast<NavigationShell*>(app->currentPage()); }
    ForwardingPage* page() const
    {
        NavigationShell* now = shell();
        auto* screen = now ? dynamic_cast<RelayScreen*>(now->page()) : nullptr;
        return screen ? screen->page() : nullptr;
    }
    RelayFeedTab* feed() const
    {
        const QList<RelayDiagnosticsPanel*> panels = childrenOf<RelayDiagnosticsPanel>(page());
        return panels.size() == 1 ? panels.first()->feedTab() : nullptr;
    }
    QStringList feedRows() const
    {
        QStringList rows;
        if (RelayFeedTab* tab = feed()) {
            for (int row = 0; row < tab->list()->model()->rowCount(); ++row)
                rows << tab->list()->model()->index(row, 0).data().toString();
        }
        return rows;
    }

    dev::DemoReceiver receiver;
    dev::DemoLiveState live{service.service().alerts()};
    dev::DemoTraffic traffic{service.service().incidents(), service.service().alerts(), live};
};

} // namespace forwarding_demo_test

// Qualified: the live tests share one batched build, and their helpers share names.
namespace demo = forwarding_demo_test;

// What a newcomer sees of forwarding in the demo: "Integration" in the account menu leads to the
// demo receiver's tile, connected, and the demo traffic's events in the feed, delivered to it;
// in the three languages, at 1366×768 and in the smallest window the console allows there. With
// SHOTS naming a folder, each is also written there as
// relay-demo-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/console/tests_console_widgets ForwardingDemoTest
class ForwardingDemoTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void theDemoReceiverIsConnectedAndTheTrafficIsForwardedToIt()
    {
        demo::DemoConsole c;
        QSignalSpy frames(&c.receiver, &dev::DemoReceiver::frameReceived);
        QTRY_VERIFY(c.shell());
        QTRY_COMPARE(c.service.service().alerts().openCount(), 1);
        auto* menu = dynamic_cast<AccountMenu*>(c.shell()->navBar()->accountMenu());
        QVERIFY(menu);
        QTest::mouseClick(menu, Qt::LeftButton);
        QTRY_VERIFY(menu->panel() && menu->panel()->item(AccountMenuEntry::relay));
        QTest::mouseClick(menu->panel()->item(AccountMenuEntry::relay), Qt::LeftButton);
        QTRY_VERIFY(c.page() && c.page()->isVisible());

        QTRY_COMPARE(c.page()->receivers()->tiles().size(), 1);
        ReceiverListTile* tile = c.page()->receivers()->tiles().first();
        QCOMPARE(tile->nameLabel()->text(), QStringLiteral("Демо-пульт"));
        QTRY_COMPARE(tile->statusLabel()->text(), QStringLiteral("Connected"));
        QVERIFY(!tile->localOnlyLabel()->isVisible());

        // A few steps of the traffic: each new incident's journal entry goes to the receiver.
        for (int step = 0; step < 3; ++step)
            c.traffic.tick();
        QTRY_VERIFY(frames.size() >= 3);
        QTRY_VERIFY(c.feedRows().size() >= 3);
        QVERIFY(c.feed()->showsList());
        const auto allDelivered = [&c] {
            const QStringList rows = c.feedRows().mid(0, 3);
            return std::all_of(rows.begin(), rows.end(), [](const QString& row) {
                return row.contains(QStringLiteral("Демо-пульт: delivered"));
            });
        };
        QTRY_VERIFY2(allDelivered(), qPrintable(c.feedRows().join(" | ")));

        const QString folder = qEnvironmentVariable("SHOTS");
        const QList<std::pair<QString, QSize>> sizes{{"1366", QSize(1366, 768)},
                                                     {"smallest", QSize(956, 538)}};
        for (const auto& [sizeName, size] : sizes) {
            c.window.setFixedSize(size);
            for (AppLocale locale : {AppLocale::ru, AppLocale::kk, AppLocale::en}) {
                // The page is built anew in the language, and fades in.
                const ForwardingPage* before = c.page();
                c.scope->notifier(localeProvider).setLocale(locale);
                QTRY_VERIFY(c.page() && c.page() != before && c.page()->isVisible());
                QTest::qWait(400);
                // The page takes the window's width, and its column stands whole inside it.
                const QRect shown(c.page()->mapTo(&c.window, QPoint(0, 0)), c.page()->size());
                QVERIFY(c.window.rect().contains(shown));
                QVERIFY(c.page()->receivers()->width() <= ForwardingPage::kColumnWidth);
                if (!folder.isEmpty())
                    QVERIFY(c.window.grab().save(QDir(folder).filePath(
                        QStringLiteral("relay-demo-%1-%2.png").arg(sizeName, localeCode(locale)))));
                if (!folder.isEmpty() && sizeName == QStringLiteral("1366")) {
                    // The way there, the menu drawn over the window where it opens. The bar is
                    // built anew in each language, and its menu with it.
                    auto* shownMenu =
                        dynamic_cast<AccountMenu*>(c.shell()->navBar()->accountMenu());
                    QVERIFY(shownMenu);
                    QTest::mouseClick(shownMenu, Qt::LeftButton);
                    QTRY_VERIFY(shownMenu->panel() &&
                                shownMenu->panel()->item(AccountMenuEntry::relay));
                    QWidget* popup = shownMenu->panel()->window();
                    QTRY_VERIFY(popup->isVisible());
                    QImage shot = c.window.grab().toImage();
                    QPainter painter(&shot);
                    painter.drawPixmap(c.window.mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))),
                                       popup->grab());
                    painter.end();
                    QVERIFY(shot.save(QDir(folder).filePath(
                        QStringLiteral("relay-menu-%1.png").arg(localeCode(locale)))));
                    QTest::keyClick(popup, Qt::Key_Escape);
                    QTRY_VERIFY(!shownMenu->isMenuOpen());
                }
            }
        }
    }
};

ZT_WIDGET_TEST_MAIN(ForwardingDemoTest)
#include "ForwardingDemoTest.moc"
