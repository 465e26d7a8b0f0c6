/*
 * Drives the whole console through its account menu to check that a created company becomes the
 * session's company and that saved profile names reach the menu. Each test builds its own
 * MenuConsole, whose constructor waits for the menu, then opens a dialog by a menu entry, fills
 * its fields and submits it. Outcomes are read from toasts and dialogs, from the providers in the
 * console's scope and from the service double behind it. Answers come back through the event loop,
 * so checks that depend on them wait first.
 */
#include "api/session/AuthNotifier.h"
#include "api/session/UserProfileNotifier.h"
#include "app/LocaleNotifier.h"
#include "app/router/RouterProviders.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/company/MyCompaniesNotifier.h"
#include "areas/company/widgets/CreateCompanyDialog.h"
#include "areas/company/widgets/ProfileSettingsDialog.h"
#include "areas/monitoring/IncidentQueueNotifiers.h"
#include "areas/monitoring/MonitoringLive.h"
#include "console/live/WholeConsole.h"
#include "console/widgets/AccountMenu.h"
#include "console/widgets/AccountMenuPanel.h"
#include "console/widgets/NavigationShell.h"
#include "console/widgets/SectionNavBar.h"
#include "kit/components/AccountMenuItem.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/LabeledTextField.h"
#include "kit/components/Toast.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;

namespace company_creation_road_test {

// The tests count on this account starting with no company and no last name.
const QString kNewcomer = QStringLiteral("newcomer@zorvel.test");

// The whole console on the double, signed in, in English, reached through its account menu.
struct MenuConsole : WholeConsole
{
    explicit MenuConsole(const QString& login) : WholeConsole({.login = login})
    {
        // choose() uses menu() unchecked, so a console without its shell ends the run here. A
        // failed QVERIFY would only leave the constructor and let the test go on.
        if (!awaitUntil([this] { return menu() != nullptr; }))
            qFatal("the navigation shell did not come up");
    }

    // Looked up afresh on each call; null while the current page is not the navigation shell.
    AccountMenu* menu() const
    {
        auto* shell = dynamic_cast<NavigationShell*>(app->currentPage());
        return shell ? dynamic_cast<AccountMenu*>(shell->navBar()->accountMenu()) : nullptr;
    }

    // Chooses the menu's entry; what it opens comes up on the next turn.
    void choose(AccountMenuEntry entry)
    {
        // A menu that is already open is used as it stands; only a closed one gets the click.
        if (!menu()->isMenuOpen())
            QTest::mouseClick(menu(), Qt::LeftButton);
        // A failed check returns from choose() alone and the calling test runs on, which is why
        // openCreation() checks for its dialog again.
        QVERIFY(menu()->isMenuOpen());
        AccountMenuItem* item = menu()->panel()->item(entry);
        QVERIFY(item);
        QTest::mouseClick(item, Qt::LeftButton);
    }

    // The first visible dialog of the type, or null; hidden ones that are still children of the
    // window are passed over.
    template <class Dialog> Dialog* shown()
    {
        for (Dialog* dialog : childrenOf<Dialog>(&window)) {
            if (dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }

    QStringList toasts()
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            texts << toast->card()->text();
        return texts;
    }

    // Empty both without a session and in a session that has no company.
    std::optional<QString> companyId()
    {
        const auto& session = scope->read(authProvider).session;
        return session ? session->companyId : std::nullopt;
    }

    // The names once loading is over, with " *" after the current one, as in "Qorgan Security *".
    QStringList menuCompanies()
    {
        MyCompaniesNotifier& list = scope->notifier(myCompaniesProvider);
        awaitUntil([&list] { return !list.state().isLoading; });
        QStringList names;
        for (const CompanyOption& option : list.state().options)
            names << option.companyName + (option.current ? QStringLiteral(" *") : QString());
        return names;
    }

    // Never gives null: the lookup after the wait decides, and a missing dialog ends the run.
    CreateCompanyDialog* openCreation()
    {
        choose(AccountMenuEntry::createCompany);
        awaitUntil([this] { return shown<CreateCompanyDialog>() != nullptr; });
        CreateCompanyDialog* dialog = shown<CreateCompanyDialog>();
        if (!dialog)
            qFatal("the creation dialog did not come up");
        return dialog;
    }

    // Fields go by position: 0 the name, 1 the BIN/IIN, 2 the address. The last two are typed at
    // the cursor, so they are expected to be empty.
    void fill(CreateCompanyDialog* dialog, const QString& name, const QString& binIin)
    {
        // Typed as a paste would: the key clicks of the test library know only ASCII.
        dialog->fields().at(0)->field()->setText(name);
        QTest::keyClicks(dialog->fields().at(1)->field(), binIin);
        QTest::keyClicks(dialog->fields().at(2)->field(), "Almaty, Dostyk 5");
    }
};

} // namespace company_creation_road_test

using namespace company_creation_road_test;

class CompanyCreationRoadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // From the account menu an owner creates a company and lands in it: the session's company,
    // the company page's profile, the empty queue of the new company and the menu's list.
    void aCreatedCompanyIsWhereTheConsoleGoes()
    {
        MenuConsole c(kDispatcher);
        QCOMPARE(c.companyId(), std::optional<QString>("c-100"));
        CreateCompanyDialog* dialog = c.openCreation();
        // The dialog may be deleted once it closes; the guarded pointer then turns null instead of
        // dangling, and either outcome counts as closed.
        QPointer<CreateCompanyDialog> alive = dialog;
        c.fill(dialog, "Qorgan Security", "190240012399");
        QTest::mouseClick(dialog->createButton(), Qt::LeftButton);
        QVERIFY(awaitUntil(
            [&c] { return c.toasts().contains("The company was created and set as active"); }));
        QVERIFY(!alive || alive->isClosed());
        // Read without a wait, so the session must already be switched when the toast appears.
        const std::optional<QString> id = c.companyId();
        QVERIFY(id && *id != "c-100");
        // The company's details load apart from the session, so they are waited for by name.
        QVERIFY(awaitUntil([&c] {
            const auto& details = c.scope->read(companyProvider).details;
            return details && details->name == std::optional<QString>("Qorgan Security");
        }));
        QCOMPARE(c.scope->read(companyProvider).details->biniin,
                 std::optional<QString>("190240012399"));
        QVERIFY(c.menuCompanies().contains("Qorgan Security *"));
        // An empty queue says something about the new company only after a finished reload.
        await(reloadNewIncidents(*c.scope));
        QVERIFY(c.scope->read(incidentQueueProvider).items.isEmpty());
        c.scope->read(routerProvider).go("/company");
        QVERIFY(awaitUntil(
            [&c] { return c.scope->read(routerProvider).state().location.path == "/company"; }));
    }

    // A newcomer without a company gets one and still has the personal space beside it.
    void aNewcomerGetsACompanyBesideThePersonalSpace()
    {
        MenuConsole c(kNewcomer);
        QCOMPARE(c.companyId(), std::nullopt);
        CreateCompanyDialog* dialog = c.openCreation();
        // The spaces around the number must not hinder the creation; compare the space inside it
        // in the next test.
        c.fill(dialog, "Тимур и компания", " 200340054399 ");
        dialog->submitCreateCompany();
        QVERIFY(awaitUntil([&c] { return c.companyId().has_value(); }));
        // Two entries: the personal space and the new company, which carries the mark of the
        // current one.
        QVERIFY(awaitUntil([&c] { return c.menuCompanies().size() == 2; }));
        QVERIFY(c.menuCompanies().contains("Тимур и компания *"));
    }

    // A malformed number sends nothing; a refusal keeps the dialog with its text.
    void aMalformedOrRefusedCreationKeepsTheDialog()
    {
        MenuConsole c(kDispatcher);
        CreateCompanyDialog* dialog = c.openCreation();
        // Twelve digits, but with a space among them, which the form refuses.
        c.fill(dialog, "Qorgan Security", "1902400123 99");
        QTest::mouseClick(dialog->createButton(), Qt::LeftButton);
        // No wait here: the form's own check answers within the click.
        QCOMPARE(dialog->error(), std::optional<QString>("Fill in the name, BIN/IIN and address"));
        // A request that must not come cannot be waited for, so a stray one gets 50 ms to show up.
        QTest::qWait(50);
        QVERIFY(c.service.requestsTo("company/self-create").isEmpty());
        // Well formed this time, so the form lets it through and the refusal comes back as an
        // answer.
        dialog->fields().at(1)->field()->setText("000000000403");
        QTest::mouseClick(dialog->createButton(), Qt::LeftButton);
        QVERIFY(awaitUntil([dialog] { return !dialog->isBusy(); }));
        QCOMPARE(dialog->error(), std::optional<QString>("Insufficient rights for this action."));
        QVERIFY(dialog->isVisible());
        QCOMPARE(c.companyId(), std::optional<QString>("c-100"));
    }

    // The profile card saves the names, and the menu's avatar shows the new initials.
    void theSavedNamesReachTheMenu()
    {
        MenuConsole c(kNewcomer);
        // One letter, since only the first name is filled in.
        QVERIFY(awaitUntil([&c] { return c.menu()->initialsText() == "Т"; }));
        c.choose(AccountMenuEntry::profileSettings);
        QVERIFY(awaitUntil([&c] { return c.shown<ProfileSettingsDialog>() != nullptr; }));
        ProfileSettingsDialog* card = c.shown<ProfileSettingsDialog>();
        QCOMPARE(card->initialsValue()->text(), "Т");
        QCOMPARE(card->lastNameField()->text(), QString());
        card->lastNameField()->setText("  Серікұлы ");
        QTest::mouseClick(card->saveButton(), Qt::LeftButton);
        // The first name's letter, then the last name's; the spaces typed before "Серікұлы" do not
        // count.
        QVERIFY(awaitUntil([&c] { return c.menu()->initialsText() == "ТС"; }));
        QVERIFY(awaitUntil([&c] { return c.shown<ProfileSettingsDialog>() == nullptr; }));
        // Read from the double's account, so the trimmed name has really been sent and stored.
        QCOMPARE(c.service.service().account(kNewcomer)->lastName, "Серікұлы");
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output is included after it.
ZT_WIDGET_TEST_MAIN(CompanyCreationRoadTest)
#include "CompanyCreationRoadTest.moc"
