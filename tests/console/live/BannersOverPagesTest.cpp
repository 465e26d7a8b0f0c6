// The in-app banners over the pages of the whole console at a station's screen (1366x768): they
// stand above the queue's "Take into work" and keep to the corner where a page has no such bar.
// With SHOTS naming a folder, the queue under the lost-connection banner is written there as
// connection-lost-<lang>.png:
//   SHOTS=docs/screenshots build/tests/console/tests_console_widgets BannersOverPagesTest
#include "api/live/AlertsSocket.h"
#include "app/banners/BannerNotifier.h"
#include "app/router/RouterProviders.h"
#include "areas/monitoring/widgets/IncidentQueueView.h"
#include "areas/monitoring/widgets/MonitoringScreen.h"
#include "areas/monitoring/widgets/QueueIncidentPanel.h"
#include "console/live/WholeConsole.h"
#include "console/widgets/NavigationShell.h"
#include "kit/components/BannerOverlay.h"
#include "kit/components/Surface.h"
#include "l10n/AppTexts.h"
#include "support/Screenshots.h"
#include "support/TestMain.h"

#include <QtTest/QTest>

using namespace zt;
using namespace zt::testing;

namespace banners_over_pages_test {

const QString kChosenIncident = QStringLiteral("inc-1");

struct BannerStation : WholeConsole
{
    explicit BannerStation(AppLocale locale) : WholeConsole({.locale = locale})
    {
        setCurrentTexts(appTextsFor(locale));
    }
    ~BannerStation() { setCurrentTexts(AppTextsRu); }

    NavigationShell* shell() const { return dynamic_cast<NavigationShell*>(app->currentPage()); }
    IncidentQueueView* queue() const
    {
        NavigationShell* now = shell();
        auto* screen = now ? dynamic_cast<MonitoringScreen*>(now->page()) : nullptr;
        return screen ? dynamic_cast<IncidentQueueView*>(screen->page()) : nullptr;
    }
    Surface* takeButton() const
    {
        IncidentQueueView* view = queue();
        QueueIncidentPanel* panel = view ? view->incidentPanel() : nullptr;
        return panel && panel->showsTakeArea() ? panel->takeButton() : nullptr;
    }
    // The channel's own "Connected", once it has come, gives way to the banner the row posts.
    bool channelConnected() const
    {
        return scope->read(bannerProvider).items.size() == 1 &&
               scope->read(bannerProvider).items.first().id == AlertsSocket::connectedBanner().id;
    }
    void post(const AppBanner& banner)
    {
        BannerNotifier& banners = scope->notifier(bannerProvider);
        banners.dismiss(AlertsSocket::connectedBanner().id);
        banners.show(banner);
    }
    QRect inWindow(const QWidget& widget) const
    {
        return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
    }
    // The cards are shown and placed where they settle.
    bool cardsShown(const QString& id) const
    {
        const BannerOverlay* host = shell()->bannerOverlay();
        return host->isVisible() && host->cardIds() == QStringList{id} &&
               host->cards().first()->isVisible();
    }
};

AppBanner bannerNamed(const QString& name)
{
    return name == QLatin1String("lost") ? AlertsSocket::connectionLostBanner()
                                         : AlertsSocket::connectedBanner();
}

void addRows()
{
    QTest::addColumn<int>("locale");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("banner");
    for (const auto& [code, locale] :
         {std::pair{"ru", AppLocale::ru}, {"kk", AppLocale::kk}, {"en", AppLocale::en}}) {
        for (const char* banner : {"lost", "connected"})
            QTest::addRow("%s %s", banner, code)
                << int(locale) << QString::fromLatin1(code) << QString::fromLatin1(banner);
    }
}

} // namespace banners_over_pages_test

using namespace banners_over_pages_test;

class BannersOverPagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The banner stands above the take button's bar, clear of the button, whose middle still
    // takes a click: the incident goes into work.
    void theTakeButtonStaysClearAndPressable_data() { addRows(); }
    void theTakeButtonStaysClearAndPressable()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, banner);
        BannerStation s{AppLocale(locale)};
        s.scope->read(routerProvider)
            .go(QStringLiteral("/monitoring?tab=incidents&incidentId=") + kChosenIncident);
        QTRY_VERIFY(s.takeButton() && s.takeButton()->isVisible());
        QTRY_VERIFY(s.channelConnected());
        const AppBanner shown = bannerNamed(banner);
        s.post(shown);
        QTRY_VERIFY(s.cardsShown(shown.id));
        BannerOverlay* host = s.shell()->bannerOverlay();
        Surface* take = s.takeButton();
        QCOMPARE(s.window.size(), QSize(1366, 768));
        // The card keeps its place at the right edge, only higher up.
        QTRY_COMPARE(s.inWindow(*host->cards().first()).right() + 1, 1366 - BannerOverlay::kEdge);
        const QRect card = s.inWindow(*host->cards().first());
        const QRect button = s.inWindow(*take);
        QVERIFY2(!card.intersects(button), qPrintable(QStringLiteral("card %1,%2 %3x%4")
                                                          .arg(card.x())
                                                          .arg(card.y())
                                                          .arg(card.width())
                                                          .arg(card.height())));
        QVERIFY(!host->geometry().intersects(s.inWindow(*take->parentWidget())));
        QCOMPARE(s.inWindow(*host->cards().first()).bottom() + 1,
                 s.inWindow(*take->parentWidget()).top() - BannerOverlay::kEdge);
        if (banner == QLatin1String("lost")) {
            QTest::qWait(200);
            QVERIFY(saveShot(s.window, "connection-lost-" + lang));
        }

        // The point in the middle of the button reaches the button, and a click there takes.
        const QPoint middle = button.center();
        QWidget* hit = s.window.childAt(middle);
        QVERIFY(hit == take || take->isAncestorOf(hit));
        const qsizetype taken = s.service.requestsTo("web/incidents/inc-1/take/work").size();
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&s.window, middle));
        QTRY_COMPARE(s.service.requestsTo("web/incidents/inc-1/take/work").size(), taken + 1);
    }

    // Pages without such a bar, and the queue before an incident is chosen, leave the banner
    // in the corner.
    void elsewhereTheBannerKeepsToTheCorner_data()
    {
        QTest::addColumn<QString>("location");
        QTest::newRow("queue without a choice") << "/monitoring?tab=incidents";
        QTest::newRow("incidents in work") << "/monitoring?tab=active";
        QTest::newRow("events") << "/journal";
        QTest::newRow("objects") << "/objects";
    }
    void elsewhereTheBannerKeepsToTheCorner()
    {
        QFETCH(QString, location);
        BannerStation s{AppLocale::en};
        s.scope->read(routerProvider).go(location);
        QTRY_VERIFY(s.shell() && s.shell()->page());
        QTRY_VERIFY(s.channelConnected());
        const AppBanner lost = AlertsSocket::connectionLostBanner();
        s.post(lost);
        QTRY_VERIFY(s.cardsShown(lost.id));
        BannerOverlay* host = s.shell()->bannerOverlay();
        QTRY_COMPARE(s.inWindow(*host->cards().first()).bottom() + 1, 768 - BannerOverlay::kEdge);
        QCOMPARE(s.inWindow(*host->cards().first()).right() + 1, 1366 - BannerOverlay::kEdge);
    }
};

ZT_WIDGET_TEST_MAIN(BannersOverPagesTest)
#include "BannersOverPagesTest.moc"
