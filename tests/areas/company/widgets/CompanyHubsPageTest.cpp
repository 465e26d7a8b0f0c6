#include "areas/company/widgets/hubs/CompanyHubsPage.h"

#include "areas/company/hubs/CompanyHubsNotifier.h"
#include "areas/company/texts/CompanyHubsTexts.h"
#include "areas/company/widgets/hubs/MaintenanceFilterDialog.h"
#include "areas/company/widgets/teams/ResponseTeamsPagerBar.h"
#include "devserver/DemoCompanyHubs.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/SearchField.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;

namespace hubspagetest {

struct HubsWindow
{
    SignedIn console{{.login = kDispatcher}};
    QWidget window;
    CompanyHubsPage* page = nullptr;

    HubsWindow()
    {
        window.resize(1280, 800);
        window.show();
    }
    dev::DemoCompanyHubs& demo() { return console.service.service().area<dev::DemoCompanyHubs>(); }
    const CompanyHubListState& state() { return console.scope->read(companyHubsProvider); }
    qsizetype loads() { return console.service.requestsTo("company/hubs").size(); }
    QJsonObject lastBody()
    {
        return console.service.requestsTo("company/hubs").last().json().toObject();
    }
    // A new page, as a visit of the section makes it; waits for the load it starts.
    void open()
    {
        const qsizetype before = loads();
        delete page;
        page = new CompanyHubsPage(*console.scope, &window);
        page->resize(window.size());
        page->show();
        QVERIFY(awaitUntil([&] { return loads() > before && !state().loading; }));
    }
    MaintenanceFilterDialog* filter()
    {
        for (QWidget* child : window.findChildren<QWidget*>()) {
            auto* dialog = dynamic_cast<MaintenanceFilterDialog*>(child);
            if (dialog && dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }
};

} // namespace hubspagetest

using namespace hubspagetest;

class CompanyHubsPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row shows its texts, "—" for an empty one, and the two states in words; the pager
    // hides for one page.
    void rowsAndTheirCells()
    {
        HubsWindow view;
        view.demo().setUnits(
            "c-100",
            {dev::DemoCompanyHubs::hub("h-1", "Склад", "", true, false),
             QJsonObject{{"hubId", "h-2"}, {"onMonitoring", "true"}, {"underMaintenance", true}}},
            {dev::DemoCompanyHubs::device("d-1", "Датчик", "N-1", "h-1", false, true)});
        view.open();
        QCOMPARE(view.page->bodyKind(), QStringLiteral("rows"));
        const QList<QStringList> rows = view.page->rowTexts();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0), (QStringList{"h-1", "Склад", "—", CompanyHubsTexts::active(),
                                          CompanyHubsTexts::notProvided()}));
        QCOMPARE(rows.at(1), (QStringList{"h-2", "—", "—", CompanyHubsTexts::notProvided(),
                                          CompanyHubsTexts::serviced()}));
        QCOMPARE(rows.at(2), (QStringList{"d-1", "Датчик", "N-1", CompanyHubsTexts::notProvided(),
                                          CompanyHubsTexts::serviced()}));
        QVERIFY(!view.page->pager()->isVisibleTo(view.page));
    }

    // Each opening loads again; typing starts at the first page with the text as typed.
    void typingStartsAtTheFirstPage()
    {
        HubsWindow view;
        view.open();
        QCOMPARE(view.page->pager()->labels(), (QStringList{"←", "1", "2", "3", "→"}));
        QVERIFY(await(view.console.scope->notifier(companyHubsProvider).setCompanyHubsPage(1)));
        view.open();
        QCOMPARE(view.lastBody().value("page"), QJsonValue(1));
        view.page->search()->field()->setText(QStringLiteral(" ch-00\"1"));
        QCOMPARE(view.state().page, 0);
        QTRY_COMPARE(view.lastBody().value("search"), QJsonValue(" ch-00\"1"));
        QCOMPARE(view.lastBody().value("page"), QJsonValue(0));
        QVERIFY(awaitUntil([&] { return !view.state().loading; }));
        QCOMPARE(view.page->bodyKind(), QStringLiteral("empty"));
    }

    // The filter's three answers, and closing it without one, which lists every unit.
    void theFilterDialog_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QJsonValue>("sent");
        QTest::newRow("All") << 0 << QJsonValue(QJsonValue::Null);
        QTest::newRow("Serviced") << 1 << QJsonValue(true);
        QTest::newRow("Not provided") << 2 << QJsonValue(false);
        QTest::newRow("closed") << -1 << QJsonValue(QJsonValue::Null);
    }
    void theFilterDialog()
    {
        QFETCH(int, button);
        QFETCH(QJsonValue, sent);
        HubsWindow view;
        view.open();
        QVERIFY(await(view.console.scope->notifier(companyHubsProvider)
                          .setCompanyHubsMaintenanceFilter(true)));
        const qsizetype before = view.loads();
        view.page->filtersButton()->press();
        MaintenanceFilterDialog* dialog = view.filter();
        QVERIFY(dialog);
        if (button < 0)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->button(button)->press();
        QTRY_COMPARE(view.loads(), before + 1);
        QCOMPARE(view.lastBody().value("isUnderMaintenance"), sent);
        QCOMPARE(view.lastBody().value("page"), QJsonValue(0));
    }
};

ZT_WIDGET_TEST_MAIN(CompanyHubsPageTest)
#include "CompanyHubsPageTest.moc"
