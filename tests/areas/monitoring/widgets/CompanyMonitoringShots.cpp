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
#include "areas/company/widgets/CompanyScreen.h"
#include "areas/company/widgets/hubs/CompanyHubsPage.h"
#include "areas/company/widgets/policies/EventPolicyEditor.h"
#include "areas/company/widgets/policies/IncidentRulesCard.h"
#include "areas/monitoring/widgets/MonitoringArea.h"
#include "areas/monitoring/widgets/company/CompanyMonitoringPage.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtWidgets/QBoxLayout>

using namespace zt;
using namespace zt::testing;

namespace companymonitoringshots {

struct CompanyShotFrame
{
    CompanyShotFrame(QSize size, AppLocale locale, CompanySection section)
    {
        console.scope->notifier(uiChoicesProvider)
            .setUiChoice(uichoice::companySection, QVariant::fromValue(section));
        console.scope->notifier(localeProvider).setLocale(locale);
        console.scope->notifier(companyProvider);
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

    SignedIn console{{.login = kDispatcher, .overrides = {companyMonitoringPageOverride()}}};
    QWidget window;
    CompanyScreen* screen = nullptr;
};

} // namespace companymonitoringshots

using namespace companymonitoringshots;

class CompanyMonitoringShots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void theMonitoringPage_data() { addShotRows({shotAt1280, shotAtSmallest}); }
    void theMonitoringPage()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        CompanyShotFrame frame(size, AppLocale(locale), CompanySection::monitoring);
        QTRY_VERIFY(dynamic_cast<CompanyMonitoringPage*>(frame.screen->sectionPage()));
        auto* page = dynamic_cast<CompanyMonitoringPage*>(frame.screen->sectionPage());
        QTRY_COMPARE(page->rulesCard()->showing(), IncidentRulesCard::Showing::groups);
        QTest::qWait(50);
        QVERIFY(fitsIn(*page, frame.window));
        const QString tail = variant + "-" + lang;
        QVERIFY(saveShot(frame.window, "company-monitoring-" + tail));
        EventPolicyEditor* editor = EventPolicyEditor::open(page, *frame.console.scope, "ALARM",
                                                            eventGroupTitle("ALARM", {}));
        QTest::qWait(50);
        QVERIFY(saveShot(frame.window, "company-rules-view-" + tail));
        editor->enterEdit();
        editor->toggleAllOrNone();
        QTest::qWait(50);
        QVERIFY(saveShot(frame.window, "company-rules-edit-" + tail));
        editor->close();
        page->rulesCard()->restoreDefaults();
        QTest::qWait(50);
        QVERIFY(saveShot(frame.window, "company-rules-restore-" + tail));
    }

    void theOtherPages_data() { addShotRows({shotAt1280, shotAtSmallest}); }
    void theOtherPages()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        const QString tail = variant + "-" + lang;
        {
            CompanyShotFrame frame(size, AppLocale(locale), CompanySection::installers);
            QTRY_VERIFY(!frame.console.scope->read(installerSettingsProvider).loading);
            QTest::qWait(50);
            QVERIFY(fitsIn(*frame.screen->sectionPage(), frame.window));
            QVERIFY(saveShot(frame.window, "company-installers-" + tail));
        }
        CompanyShotFrame frame(size, AppLocale(locale), CompanySection::hubs);
        QTRY_VERIFY(dynamic_cast<CompanyHubsPage*>(frame.screen->sectionPage()));
        auto* hubs = dynamic_cast<CompanyHubsPage*>(frame.screen->sectionPage());
        QTRY_VERIFY(!frame.console.scope->read(companyHubsProvider).items.isEmpty());
        QTRY_VERIFY(!frame.console.scope->read(companyHubsProvider).loading);
        QTest::qWait(50);
        QVERIFY(fitsIn(*hubs, frame.window));
        QVERIFY(saveShot(frame.window, "company-hubs-" + tail));
        hubs->openMaintenanceFilter();
        QTest::qWait(50);
        QVERIFY(saveShot(frame.window, "company-hubs-filter-" + tail));
    }
};

ZT_WIDGET_TEST_MAIN(CompanyMonitoringShots)
#include "CompanyMonitoringShots.moc"
