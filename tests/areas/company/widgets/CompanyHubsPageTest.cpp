/*
 * Checks the company's list of hubs and devices: the columns, the words in each row, paging,
 * search and the maintenance filter. The list's state lives in a provider that outlasts the page,
 * so opening a new page loads again with the page number kept there. The cases act through the
 * page or its notifier and then look at two ends, the request the service double received and what
 * the page shows. Units for a case are put into the double before the page is opened, because
 * opening starts the load.
 */
#include "areas/company/widgets/hubs/CompanyHubsPage.h"

#include "areas/company/hubs/CompanyHubsNotifier.h"
#include "areas/company/texts/CompanyHubsTexts.h"
#include "areas/company/widgets/hubs/MaintenanceFilterDialog.h"
#include "areas/company/widgets/teams/ResponseTeamsPagerBar.h"
#include "devserver/DemoCompanyHubs.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/LineClampedText.h"
#include "kit/components/SearchField.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;

namespace hubspagetest {

// Declared in the order console, window: the window goes first at the end and takes the page, its
// child, along while the scope still exists. The window has no layout, so open() sizes the page by
// hand.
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
    // Counts the list requests since sign-in. The count is never reset here, so cases compare it
    // with an earlier value.
    qsizetype loads() { return console.service.requestsTo("company/hubs").size(); }
    // Needs at least one load to have been sent, which open() ensures.
    QJsonObject lastBody()
    {
        return console.service.requestsTo("company/hubs").last().json().toObject();
    }
    // A new page, as a visit of the section makes it; waits for the load it starts.
    void open()
    {
        // Taken before the page is made, since making it starts the load.
        const qsizetype before = loads();
        delete page;
        page = new CompanyHubsPage(*console.scope, &window);
        page->resize(window.size());
        page->show();
        // Both conditions are needed: on a second visit the state may still say "not loading" from
        // the earlier load, so a new request must have arrived as well.
        QVERIFY(awaitUntil([&] { return loads() > before && !state().loading; }));
    }
    // Looks through the window's widgets for the dialog that is open now. A hidden one is passed
    // over; null means that none is showing.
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
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // Every cell of a row stands under its caption, as wide as it, down to the narrowest page
    // (the smallest window less the navigation), and the two states read whole there in every
    // language.
    void cellsStandUnderTheirCaptions_data()
    {
        // An index into the array of texts in the case itself, so the two orders must agree: 0
        // Russian, 1 Kazakh, 2 English.
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("width");
        for (const auto& [name, language] : {std::pair{"ru", 0}, {"kk", 1}, {"en", 2}}) {
            // Both widths are the window less 360 px: 1280 - 360 = 920, and 956 - 360 = 596 for
            // the smallest window.
            QTest::addRow("%s, page of the 1280 window", name) << language << 920;
            QTest::addRow("%s, page of the smallest window", name) << language << 596;
        }
    }
    void cellsStandUnderTheirCaptions()
    {
        QFETCH(int, language);
        QFETCH(int, width);
        const AppTexts* texts[] = {&AppTextsRu, &AppTextsKk, &AppTextsEn};
        setCurrentTexts(*texts[language]);
        HubsWindow view;
        // The console's own font and size, which the widths are made for.
        const QFont before = QApplication::font();
        paintAsPage(view.window);
        // One hub has both states on and the other both off, so the wordings for on and off are
        // measured in each state column.
        view.demo().setUnits("c-100",
                             {dev::DemoCompanyHubs::hub("h-1", "Склад", "H-1", true, true),
                              dev::DemoCompanyHubs::hub("h-2", "Офис", "H-2", false, false)},
                             {});
        view.window.resize(width, 700);
        view.open();
        QTest::qWait(20);
        auto* header = view.page->findChild<QWidget*>("companyHubsHeader");
        const QList<QWidget*> rows = view.page->findChildren<QWidget*>("companyHubRow");
        // Without this an empty list would pass, as the loop below would have nothing to check.
        QCOMPARE(rows.size(), 2);
        for (QWidget* row : rows) {
            QCOMPARE(row->layout()->count(), 5);
            for (int column = 0; column < 5; ++column) {
                QWidget* caption = header->layout()->itemAt(column)->widget();
                QWidget* cell = row->layout()->itemAt(column)->widget();
                QVERIFY2(cell->width() >= 50, qPrintable(QString::number(column)));
                // Caption and cell have different parents, so their left edges are compared in the
                // page's coordinates.
                QCOMPARE(cell->mapTo(view.page, QPoint()).x(),
                         caption->mapTo(view.page, QPoint()).x());
                QCOMPARE(cell->width(), caption->width());
                // A caption may contain its text or be the text itself, and findChildren leaves
                // out the widget it is called on, hence the second check. simplified() folds line
                // breaks into spaces, so a wrapped caption passes while a shortened one fails.
                for (auto* text : caption->findChildren<LineClampedText*>())
                    QCOMPARE(text->shownText().simplified(), text->fullText().simplified());
                if (auto* text = dynamic_cast<LineClampedText*>(caption))
                    QCOMPARE(text->shownText().simplified(), text->fullText().simplified());
            }
            for (auto* word : row->findChildren<LineClampedText*>()) {
                // Texts placed directly in the row are names and numbers, which may be shortened.
                // Those nested deeper belong to the states and have to be readable whole.
                if (word->parentWidget() != row)
                    QCOMPARE(word->shownText().simplified(), word->fullText().simplified());
            }
        }
        setCurrentTexts(AppTextsRu);
        // The font belongs to the application, not to the window, so it is put back for the cases
        // that follow.
        QApplication::setFont(before);
    }

    // Each row shows its texts, "—" for an empty one, and the two states in words; the pager
    // hides for one page.
    void rowsAndTheirCells()
    {
        HubsWindow view;
        // The second hub is written by hand to leave out its name and number and to give
        // "onMonitoring" as a string. The string "true" does not count as true, so that row reads
        // "not provided", while the real boolean beside it reads as serviced.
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
        // Devices come after the hubs in the same list and with the same five cells.
        QCOMPARE(rows.at(2), (QStringList{"d-1", "Датчик", "N-1", CompanyHubsTexts::notProvided(),
                                          CompanyHubsTexts::serviced()}));
        // isVisibleTo asks whether the pager itself is hidden within the page, whatever the state
        // of the window around it.
        QVERIFY(!view.page->pager()->isVisibleTo(view.page));
    }

    // Each opening loads again; typing starts at the first page with the text as typed.
    void typingStartsAtTheFirstPage()
    {
        HubsWindow view;
        view.open();
        QCOMPARE(view.page->pager()->labels(), (QStringList{"←", "1", "2", "3", "→"}));
        // Page numbers count from 0, so 1 is the page labelled "2".
        QVERIFY(await(view.console.scope->notifier(companyHubsProvider).setCompanyHubsPage(1)));
        view.open();
        // The new page asked for the page number kept in the state, not for the first one.
        QCOMPARE(view.lastBody().value("page"), QJsonValue(1));
        view.page->search()->field()->setText(QStringLiteral(" ch-00\"1"));
        // The page number goes back at once, before the search is sent; the request comes later,
        // so its body is polled for.
        QCOMPARE(view.state().page, 0);
        // The leading space and the quotation mark arrive as typed: nothing is trimmed, and the
        // quote survives the JSON.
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
        // -1 stands for no button: the case presses Escape instead, and that has the same effect
        // as "All".
        QTest::newRow("closed") << -1 << QJsonValue(QJsonValue::Null);
    }
    void theFilterDialog()
    {
        QFETCH(int, button);
        QFETCH(QJsonValue, sent);
        HubsWindow view;
        view.open();
        // The filter starts as "serviced", so that "All" and closing have something to clear. The
        // "Serviced" row picks the value already set and still expects a new load.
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
        // Counted from after the first filter's load, so exactly one request belongs to the
        // dialog.
        QTRY_COMPARE(view.loads(), before + 1);
        // A null is sent for "no filter", which differs from false: false asks for the units
        // without maintenance.
        QCOMPARE(view.lastBody().value("isUnderMaintenance"), sent);
        QCOMPARE(view.lastBody().value("page"), QJsonValue(0));
    }
};

ZT_WIDGET_TEST_MAIN(CompanyHubsPageTest)
#include "CompanyHubsPageTest.moc"
