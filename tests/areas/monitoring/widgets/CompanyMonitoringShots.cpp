// Shots of the company's monitoring settings, the installation engineers' page and the hubs, in
// each language at 1280 × 800 and at the smallest window. Each page is checked to fit its
// window. With SHOTS naming a folder, each is also written there as
// company-<shot>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/monitoring/tests_areas_monitoring_widgets
//       CompanyMonitoringShots
#include "app/LocaleNotifier.h"
#include "app/UiChoicesNotifier.h"
#include "areas/company/CompanyKeys.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/company/hubs/CompanyHubsNotifier.h"
#include "areas/company/installers/InstallerSettingsNotifier.h"
#include "areas/company/policies/EventPolicyNotifier.h"
#include "areas/company/texts/EventPolicyEditorTexts.h"
#include "areas/company/widgets/CompanyScreen.h"
#include "areas/company/widgets/hubs/CompanyHubsPage.h"
#include "areas/company/widgets/installers/InstallerSettingsPage.h"
#include "areas/company/widgets/policies/EventPolicyEditor.h"
#include "areas/company/widgets/policies/IncidentRulesCard.h"
#include "areas/company/widgets/teams/ResponseTeamsPagerBar.h"
#include "areas/monitoring/widgets/MonitoringArea.h"
#include "areas/monitoring/widgets/company/CompanyMonitoringPage.h"
#include "devserver/DemoCompanyHubs.h"
#include "kit/components/PrimaryActionButton.h"
#include "kit/components/SettingsSwitchRow.h"
#include "kit/components/TextLinkButton.h"
#include "kit/components/ToggleSwitch.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtWidgets/QBoxLayout>

using namespace zt;
using namespace zt::testing;

namespace companymonitoringshots {

using dev::CannedReply;

// Goes out as "totalPage" in the replies and gives the last page's index, 4. The labels in
// theHubsPager() are written out for five pages, so a change here needs new labels there.
constexpr int kHubPages = 5;

// The replies the service double gives the page's first requests in place of its own: a load
// that never ends, a refusal, the pages of a longer list.
using Prepare = std::function<void(ServiceDouble&)>;

// The server double matches queued replies by the full path, so "company/hubs" becomes
// "/api/v1/company/hubs".
QString apiPath(const QString& path)
{
    return QStringLiteral("/api/v1/") + path;
}

// One page of five of the company's hubs, its rows named after the page.
CannedReply hubsPage(int page)
{
    QJsonArray hubs;
    for (int i = 1; i <= 14; ++i) {
        // Numbers start 50 apart from page to page, so no two pages share an id or a name: page 0
        // holds 1 to 14 and page 2 holds 101 to 114, the first of them "hp-101".
        const int n = page * 50 + i;
        // The two flags run on different cycles, so the 14 rows show all four pairs: row 1 is true
        // and false, row 3 true and true, row 4 false and false, row 12 false and true.
        hubs.append(dev::DemoCompanyHubs::hub(
            QStringLiteral("hp-%1").arg(n, 3, 10, QLatin1Char('0')),
            QStringLiteral("Самал-%1 · стр. %2").arg(n).arg(page + 1),
            QStringLiteral("H-%1").arg(3000 + n), i % 4 != 0, i % 3 == 0));
    }
    return CannedReply::envelope(
        QJsonObject{{"data", hubs}, {"nodaDevices", QJsonArray{}}, {"totalPage", kHubPages}});
}

// A signed-in session with the company screen open on one section, in a window of the shot's size.
// Every shot here starts from one, and a test that needs other replies builds another frame, so
// that no queued reply or state carries over.
struct CompanyShotFrame
{
    CompanyShotFrame(QSize size, AppLocale locale, CompanySection section,
                     const Prepare& prepare = {})
        : console({.login = kDispatcher,
                   .overrides = {companyMonitoringPageOverride()},
                   .prepare = prepare})
    {
        // The section and the language are set before the screen exists, so it is built with both
        // in place and the shot doesn't catch a change from one to another.
        console.scope->notifier(uiChoicesProvider)
            .setUiChoice(uichoice::companySection, QVariant::fromValue(section));
        console.scope->notifier(localeProvider).setLocale(locale);
        console.scope->notifier(companyProvider);
        // The company arrives from the service, so the event loop has to run until its id is
        // known. Only then is the screen built, and its sections start with a company to ask
        // about.
        awaitUntil([this] {
            return !console.scope->notifier(companyProvider).currentCompanyId().isEmpty();
        });
        paintAsPage(window);
        window.resize(size);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        screen = new CompanyScreen(*console.scope, &window);
        column->addWidget(screen);
        window.show();
    }

    // The order of these members matters: C++ destroys them from the last to the first, so the
    // window goes with its child screen while the scope the screen was given is still alive.
    SignedIn console;
    QWidget window;
    CompanyScreen* screen = nullptr;
};

} // namespace companymonitoringshots

using namespace companymonitoringshots;

class CompanyMonitoringShots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each data row. The current texts are global and a frame may have
    // changed the language, so they are put back for whichever row comes next.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void theMonitoringPage_data() { addShotRows({shotAt1280, shotAtSmallest}); }
    void theMonitoringPage()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        CompanyShotFrame frame(size, AppLocale(locale), CompanySection::monitoring);
        // The section's page may not be there right after the frame is built, and the cast gives
        // null until it is. The wait comes first, so the pointer taken on the next line can be
        // used.
        QTRY_VERIFY(dynamic_cast<CompanyMonitoringPage*>(frame.screen->sectionPage()));
        auto* page = dynamic_cast<CompanyMonitoringPage*>(frame.screen->sectionPage());
        QTRY_COMPARE(page->rulesCard()->showing(), IncidentRulesCard::Showing::groups);
        QTest::qWait(50);
        QVERIFY(fitsIn(*page, frame.window));
        const QString tail = variant + "-" + lang;
        QVERIFY(saveShot(frame.window, "company-monitoring-" + tail));
        // One editor goes through the next shots in turn: viewing, editing, then saving. The steps
        // depend on that order, since each starts from the state the one before left.
        EventPolicyEditor* editor = EventPolicyEditor::open(page, *frame.console.scope, "ALARM",
                                                            eventGroupTitle("ALARM", {}));
        QTest::qWait(50);
        QVERIFY(saveShot(frame.window, "company-rules-view-" + tail));
        editor->enterEdit();
        // The link's wording tells the state: it offers to clear the selection once everything is
        // ticked. Toggling without this check would untick a group that starts fully ticked.
        if (editor->selectLink()->text() != EventPolicyEditorTexts::clearSelection())
            editor->toggleAllOrNone();
        QCOMPARE(editor->selectLink()->text(), EventPolicyEditorTexts::clearSelection());
        QTest::qWait(50);
        QVERIFY(saveShot(frame.window, "company-rules-edit-" + tail));
        // The save is held by the service, so the button says what runs.
        frame.console.service.server().enqueue("PUT", apiPath("event-policies/batch"),
                                               CannedReply::hang());
        // Every event ticked already at the start leaves nothing to save: one is unticked.
        if (!editor->saveButton()->isActive())
            editor->setTicked(editor->shownKeys().value(0), false);
        editor->save();
        QTRY_VERIFY(editor->saving());
        QCOMPARE(editor->saveButton()->text(), EventPolicyEditorTexts::saving());
        QTest::qWait(50);
        // The button is measured on its own because its caption has just changed to the saving
        // text, whose length differs by language.
        QVERIFY(fitsIn(*editor->saveButton(), frame.window));
        QVERIFY(saveShot(frame.window, "company-rules-saving-" + tail));
        editor->close();
        // Called once the editor is closed, so that this shot is of the page without it.
        page->rulesCard()->restoreDefaults();
        QTest::qWait(50);
        QVERIFY(saveShot(frame.window, "company-rules-restore-" + tail));
    }

    // The rules card while the catalogue loads and after its load failed, with "Retry".
    void theMonitoringPageWaitingAndFailed_data() { addShotRowsNamed({"loading", "failed"}); }
    void theMonitoringPageWaitingAndFailed()
    {
        QFETCH(QString, what);
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        const bool loading = what == QLatin1String("loading");
        CompanyShotFrame frame(
            size, AppLocale(locale), CompanySection::monitoring, [loading](ServiceDouble& service) {
                // Queued before the page makes its first request, so the catalogue's load meets
                // this reply. A hanging reply keeps the card at progress for as long as the shot
                // needs, and the 503 ends the load with an error.
                service.server().enqueue("GET", apiPath("event-policies/sources"),
                                         loading ? CannedReply::hang()
                                                 : CannedReply::json(503, QJsonObject{}));
            });
        QTRY_VERIFY(dynamic_cast<CompanyMonitoringPage*>(frame.screen->sectionPage()));
        auto* page = dynamic_cast<CompanyMonitoringPage*>(frame.screen->sectionPage());
        const auto expected =
            loading ? IncidentRulesCard::Showing::progress : IncidentRulesCard::Showing::error;
        QTRY_COMPARE(page->rulesCard()->showing(), expected);
        if (!loading)
            QVERIFY(page->rulesCard()->retryLink()->isVisible());
        QTest::qWait(50);
        QVERIFY(fitsIn(*page, frame.window));
        QVERIFY(saveShot(frame.window, "company-monitoring-" + what + "-" + variant + "-" + lang));
    }

    void theOtherPages_data() { addShotRows({shotAt1280, shotAtSmallest}); }
    // Three sections of checks, each on a frame of its own. The braces destroy the first two
    // frames before the next is built, so the 503 queued for the first can't reach the page that
    // has to load properly.
    void theOtherPages()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        const QString tail = variant + "-" + lang;
        {
            CompanyShotFrame frame(
                size, AppLocale(locale), CompanySection::installers, [](ServiceDouble& service) {
                    service.server().enqueue("GET", apiPath("company/installer-settings"),
                                             CannedReply::json(503, QJsonObject{}));
                });
            QTRY_VERIFY(frame.console.scope->read(installerSettingsProvider).error);
            QTest::qWait(50);
            QVERIFY(fitsIn(*frame.screen->sectionPage(), frame.window));
            QVERIFY(saveShot(frame.window, "company-installers-failed-" + tail));
        }
        {
            CompanyShotFrame frame(size, AppLocale(locale), CompanySection::installers);
            QTRY_VERIFY(!frame.console.scope->read(installerSettingsProvider).loading);
            QTRY_VERIFY(dynamic_cast<InstallerSettingsPage*>(frame.screen->sectionPage()));
            auto* page = dynamic_cast<InstallerSettingsPage*>(frame.screen->sectionPage());
            QTRY_COMPARE(page->showing(), InstallerSettingsPage::Showing::switches);
            QTest::qWait(50);
            QVERIFY(fitsIn(*page, frame.window));
            QVERIFY(saveShot(frame.window, "company-installers-" + tail));
            // Queued only now, after the settings have loaded, and never answered: the state stays
            // at saving until the shot is taken.
            frame.console.service.server().enqueue("PUT", apiPath("company/installer-settings"),
                                                   CannedReply::hang());
            // One switch is flipped and a different row's is then watched: while the save runs,
            // the other switch must be disabled as well.
            page->searchRow()->toggle()->toggle();
            QTRY_VERIFY(frame.console.scope->read(installerSettingsProvider).saving);
            QTRY_VERIFY(!page->allObjectsRow()->toggle()->isEnabled());
            QTest::qWait(50);
            QVERIFY(saveShot(frame.window, "company-installers-saving-" + tail));
        }
        CompanyShotFrame frame(size, AppLocale(locale), CompanySection::hubs);
        QTRY_VERIFY(dynamic_cast<CompanyHubsPage*>(frame.screen->sectionPage()));
        auto* hubs = dynamic_cast<CompanyHubsPage*>(frame.screen->sectionPage());
        // Both conditions are needed: an ended load alone could be an empty list, and rows alone
        // could be shown while a load still runs.
        QTRY_VERIFY(!frame.console.scope->read(companyHubsProvider).items.isEmpty());
        QTRY_VERIFY(!frame.console.scope->read(companyHubsProvider).loading);
        QTest::qWait(50);
        QVERIFY(fitsIn(*hubs, frame.window));
        QVERIFY(saveShot(frame.window, "company-hubs-" + tail));
        hubs->openMaintenanceFilter();
        QTest::qWait(50);
        QVERIFY(saveShot(frame.window, "company-hubs-filter-" + tail));
    }

    // The pager of a list of five pages on its first, a middle and its last page.
    void theHubsPager_data() { addShotRows({shotAt1280, shotAtSmallest}); }
    // Walks through one list in a single frame. The replies are queued in the order the pages are
    // visited, so the first request gets page 0, the next page 2 and the last page 4; an extra
    // request in between would shift them.
    void theHubsPager()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        struct Place
        {
            int page;
            const char* name;
            QStringList labels;
        };
        // Pages count from 0 and labels from 1. The pager shows three numbers around the current
        // page, held inside the list: page 2 gives 2, 3, 4, while page 4, the last, gives 3, 4, 5
        // and not 4, 5, 6.
        const QList<Place> places{{0, "first", {"←", "1", "2", "3", "→"}},
                                  {2, "middle", {"←", "2", "3", "4", "→"}},
                                  {kHubPages - 1, "last", {"←", "3", "4", "5", "→"}}};
        // The lambda holds the places by reference, which works because they are declared before
        // the frame and outlive it.
        CompanyShotFrame frame(
            size, AppLocale(locale), CompanySection::hubs, [&places](ServiceDouble& service) {
                for (const Place& place : places)
                    service.server().enqueue("POST", apiPath("company/hubs"), hubsPage(place.page));
            });
        QTRY_VERIFY(dynamic_cast<CompanyHubsPage*>(frame.screen->sectionPage()));
        auto* hubs = dynamic_cast<CompanyHubsPage*>(frame.screen->sectionPage());
        for (const Place& place : places) {
            // Page 0 comes with the opening of the section and uses up the first reply, so only
            // the later places are asked for.
            if (place.page != 0)
                frame.console.scope->notifier(companyHubsProvider).setCompanyHubsPage(place.page);
            QTRY_VERIFY(!frame.console.scope->read(companyHubsProvider).loading);
            // The first row's name proves which reply is on screen, which the end of loading alone
            // does not: for page 2 it is number 101 with page 3 in the name. value() gives an
            // empty text while there are no rows, so the check can go on retrying.
            QTRY_COMPARE(
                hubs->rowTexts().value(0).value(1),
                QStringLiteral("Самал-%1 · стр. %2").arg(place.page * 50 + 1).arg(place.page + 1));
            QCOMPARE(hubs->pager()->labels(), place.labels);
            QTest::qWait(50);
            QVERIFY(fitsIn(*hubs->pager(), frame.window));
            QVERIFY(saveShot(
                frame.window,
                QStringLiteral("company-hubs-page-%1-%2-%3").arg(place.name, variant, lang)));
        }
    }
};

ZT_WIDGET_TEST_MAIN(CompanyMonitoringShots)
#include "CompanyMonitoringShots.moc"
