// The company's employees and access rights in Russian, Kazakh and English, at 1280×800 and at
// the smallest window (956×538): the employees with the role tabs, a search, nothing found, the
// row menu, the card, the delete confirmation, the edit dialog of the owner (a locked role), of a
// head with its engineer and of a read-only operator, the add dialog; the rights with several
// groups, a row in flight, a role without privileges and the failure with "Retry". Each page is
// checked to fit its window. With SHOTS naming a folder, each is also written there as
// company-<shot>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/company/tests_areas_company_widgets
//       EmployeesAndRightsShots
#include "app/LocaleNotifier.h"
#include "app/UiChoicesNotifier.h"
#include "areas/company/CompanyKeys.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/company/employees/EmployeesNotifier.h"
#include "areas/company/rights/RightsMatrixNotifier.h"
#include "areas/company/widgets/CompanyScreen.h"
#include "areas/company/widgets/employees/EmployeeDeleteQuestion.h"
#include "areas/company/widgets/employees/EmployeeDialogs.h"
#include "areas/company/widgets/employees/EmployeesPage.h"
#include "areas/company/widgets/employees/EmployeesTableModel.h"
#include "areas/company/widgets/rights/AccessRightsPage.h"
#include "areas/company/widgets/rights/PrivilegeListModel.h"
#include "devserver/DemoCompanyRights.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/LogRecorder.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QMenu>

using namespace zt;
using namespace zt::testing;

namespace employeesshots {

// The company screen alone in a window of a given size and language, opened at one section. The
// constructor does not wait for the section's data: a test can still change what the double will
// answer, or call awaitStaff().
struct StaffShotFrame
{
    StaffShotFrame(QSize size, AppLocale locale, CompanySection section)
    {
        // The section and the language are set before the screen is built, so that it comes up in
        // them and no other page starts loading first.
        console.scope->notifier(uiChoicesProvider)
            .setUiChoice(uichoice::companySection, QVariant::fromValue(section));
        console.scope->notifier(localeProvider).setLocale(locale);
        console.scope->notifier(companyProvider);
        // The pages ask for data of the current company, so its id has to be known before the
        // screen exists.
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
    // Null while the screen shows another section, as is rights(); the tests verify the page or
    // guard against null before using it.
    EmployeesPage* employees() const { return dynamic_cast<EmployeesPage*>(screen->sectionPage()); }
    AccessRightsPage* rights() const
    {
        return dynamic_cast<AccessRightsPage*>(screen->sectionPage());
    }
    const EmployeesState& staff() { return console.scope->read(employeesProvider); }
    // The role tabs and the role editors need the roles as well as the employees, so both are
    // awaited; the extra 200 ms let the loop deliver what follows, before the picture is taken.
    void awaitStaff()
    {
        awaitUntil([this] { return !staff().loading && !staff().roles.isEmpty(); });
        QTest::qWait(200);
    }
    // Looks in the rows the page shows now, so an employee hidden by the search gives -1.
    int rowOf(const QString& id) const
    {
        const QList<CompanyEmployee>& shown = employees()->model()->employees();
        for (int row = 0; row < shown.size(); ++row) {
            if (shown.at(row).id == id)
                return row;
        }
        return -1;
    }
    // Looks among the window's direct children, by dynamic_cast because the dialogs have no
    // meta-object for findChild() to go by. A closed dialog that is not yet deleted is passed over
    // as invisible.
    template <class T> T* dialog() const
    {
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (auto* found = dynamic_cast<T*>(child); found && found->isVisible())
                return found;
        }
        return nullptr;
    }
    bool save(const QString& name, const QString& variant, const QString& lang)
    {
        // grab() paints the window and its children. An open QMenu is a window of its own and
        // would be missing, so it is drawn on afterwards.
        QPixmap shot = window.grab();
        drawPopups(shot, window, "QMenu");
        return saveShot(shot, "company-" + name + "-" + variant + "-" + lang);
    }

    // Before the window, so that the screen on it, which holds on to the scope, is destroyed
    // first.
    SignedIn console{{.login = kDispatcher}};
    QWidget window;
    // Owned by the window.
    CompanyScreen* screen = nullptr;
};

} // namespace employeesshots

using namespace employeesshots;

// A test walks one frame through several states and saves a picture of each, so a state has to be
// closed before the next opens or it would show in the following picture. The short waits let the
// loop lay out and paint.
class EmployeesAndRightsShots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void theEmployees_data() { addShotRows({shotAt1280, shotAtSmallest}); }
    void theEmployees()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        StaffShotFrame frame(size, AppLocale(locale), CompanySection::employees);
        frame.awaitStaff();
        EmployeesPage* page = frame.employees();
        QVERIFY(page);
        QVERIFY(fitsIn(*page, frame.window));
        QVERIFY(frame.save("employees", variant, lang));

        page->search()->setText(QStringLiteral("staff1"));
        QTest::qWait(50);
        QVERIFY(frame.save("employees-search", variant, lang));
        page->search()->setText(QStringLiteral("nobody at all"));
        QTest::qWait(50);
        QVERIFY(page->showsNothingFound());
        QVERIFY(frame.save("employees-nothing", variant, lang));
        // The full list has to be back: while the search finds nothing, rowOf("e-2") would be -1.
        page->search()->clear();
        QTest::qWait(50);

        // Opens the menu where a click on the row's right end would: subtracting (60, -40) from
        // the row's top right corner moves 60 pixels left and 40 down.
        page->openMenu(
            frame.rowOf("e-2"),
            page->table()->visualRect(page->model()->index(frame.rowOf("e-2"))).topRight() -
                QPoint(60, -40));
        QTest::qWait(100);
        QVERIFY(frame.save("employees-menu", variant, lang));
        // Hidden before going on, since save() draws open menus into the picture.
        page->rowMenu()->hide();

        page->openCard(frame.rowOf("e-2"));
        QTest::qWait(50);
        QVERIFY(frame.save("employees-card", variant, lang));
        frame.dialog<EmployeeCardDialog>()->close();

        page->deleteEmployee(frame.rowOf("e-2"));
        QTest::qWait(50);
        QVERIFY(frame.save("employees-delete", variant, lang));
        // Answers no, so that e-2 is still in the list for the edit dialog below.
        frame.dialog<EmployeeDeleteQuestion>()->choose(false);

        for (const auto& [shot, id] :
             {std::pair{"edit-owner", "e-1"}, {"edit-head", "e-2"}, {"edit-readonly", "e-5"}}) {
            page->editEmployee(frame.rowOf(id));
            QTest::qWait(50);
            auto* dialog = frame.dialog<EditEmployeeDialog>();
            QVERIFY(dialog);
            // Measures the card, the part that has to fit even in the smallest window.
            QVERIFY(fitsIn(*dialog->card(), frame.window));
            QVERIFY(frame.save(QStringLiteral("employees-") + shot, variant, lang));
            dialog->close();
            // A turn of the loop for the closed dialog to go before the next one opens.
            QTest::qWait(20);
        }

        page->addEmployee();
        QTest::qWait(50);
        QVERIFY(frame.save("employees-add", variant, lang));
    }

    void theLoadingEmployees_data() { addShotRows({shotAt1280}); }
    void theLoadingEmployees()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        StaffShotFrame frame(size, AppLocale(locale), CompanySection::employees);
        // Set after the frame is built but still in time, because the first request leaves when
        // the loop next runs. A reply that hangs keeps the page loading for as long as the picture
        // needs.
        frame.console.service.service().area<dev::DemoCompanyEmployees>().setEmployeesReply(
            dev::CannedReply::hang());
        awaitUntil([&frame] { return frame.staff().loading; });
        QTest::qWait(100);
        QVERIFY(frame.employees()->showsProgress());
        QVERIFY(frame.save("employees-loading", variant, lang));
    }

    void theRights_data() { addShotRows({shotAt1280, shotAtSmallest}); }
    void theRights()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        // Made before the frame, so it is in place for the frame's whole life.
        LogRecorder log;
        StaffShotFrame frame(size, AppLocale(locale), CompanySection::accessRights);
        RightsMatrixNotifier& rights = frame.console.scope->notifier(rightsMatrixProvider);
        awaitUntil([&rights] { return !rights.state().isLoading; });
        QTest::qWait(100);
        AccessRightsPage* page = frame.rights();
        QVERIFY(page);
        QVERIFY(fitsIn(*page, frame.window));
        QVERIFY(frame.save("rights", variant, lang));

        // Holds back the answer to exactly this change, the owner role's p-arm, so the row stays
        // in flight for the picture.
        frame.console.service.server().enqueue(
            "PATCH", "/api/v1/company/c-100/roles/role-owner/privileges/p-arm",
            dev::CannedReply::hang());
        // Finds the row by the privilege's id, because its number depends on the groups listed
        // above it.
        for (int row = 0; row < page->privilegeModel()->rowCount(); ++row) {
            if (page->privilegeModel()->itemAt(row).privilege.id == "p-arm")
                page->flip(row);
        }
        QTest::qWait(100);
        QVERIFY(frame.save("rights-in-flight", variant, lang));

        // This role has no privileges, which brings up the page's empty state; the change above is
        // still unanswered.
        rights.selectRole(QStringLiteral("role-gbr"));
        QTest::qWait(50);
        QVERIFY(page->showsNoPrivileges());
        QVERIFY(frame.save("rights-no-privileges", variant, lang));
    }

    void theRightsFailure_data() { addShotRows({shotAt1280, shotAtSmallest}); }
    void theRightsFailure()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        LogRecorder log;
        StaffShotFrame frame(size, AppLocale(locale), CompanySection::accessRights);
        // Before the page's first load leaves, which waits for the loop.
        frame.console.service.service().area<dev::DemoCompanyRights>().setMatrixReply(
            dev::CannedReply::envelope(QJsonValue::Undefined, 500, "x", 500));
        // The page is tested first, since rights() can be null; the reply of 500 then has to
        // arrive before the error shows.
        awaitUntil([&frame] { return frame.rights() && frame.rights()->showing() == "error"; });
        QTest::qWait(50);
        QVERIFY(frame.save("rights-error", variant, lang));
    }
};

ZT_TEST_MAIN(EmployeesAndRightsShots)
#include "EmployeesAndRightsShots.moc"
