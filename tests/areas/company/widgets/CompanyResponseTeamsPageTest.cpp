/*
 * Drives the response teams page against a server double with a scripted roster, and checks both
 * what the page shows and what it sends. TeamsWindow signs in, loads the company and opens the
 * page; a test then presses, types or toggles, lets the event loop deliver the replies, and
 * compares the rows and dialogs with the recorded requests. Filter requests tell which list was
 * asked for, and the other requests under the roster's base path tell what was changed. Roster
 * contents and scripted outcomes have to be set before the action that meets them.
 */
#include "areas/company/widgets/teams/CompanyResponseTeamsPage.h"

#include "TeamRosterDouble.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/company/teams/ResponseTeamsListNotifier.h"
#include "areas/company/widgets/teams/ResponseTeamDeleteQuestion.h"
#include "areas/company/widgets/teams/ResponseTeamDetailsDialog.h"
#include "areas/company/widgets/teams/ResponseTeamEditorDialog.h"
#include "areas/company/widgets/teams/ResponseTeamInvitation.h"
#include "areas/company/widgets/teams/ResponseTeamInviteDialog.h"
#include "areas/company/widgets/teams/ResponseTeamRow.h"
#include "areas/company/widgets/teams/ResponseTeamsPagerBar.h"
#include "devserver/DemoCompanyEmployees.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/LabeledTextField.h"
#include "kit/components/Toast.h"
#include "kit/components/ToggleSwitch.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <stdexcept>

#include <QtCore/QJsonArray>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;

// Lets an optional string be a column of a test table and be read back with QFETCH;
// invitesATeamMember() needs it to tell a missing role from an empty one. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(const zt::AppTexts*)

namespace {

// The requests to this path are the list's loads, and their number is how the tests notice a
// reload.
const QString kFilterPath = QStringLiteral("company/c-100/group/filter");

// The owner's console on the double with a scripted roster, the company loaded, and a window
// for the page.
struct TeamsWindow
{
    // Declared before window so that it is destroyed after it: the page is a child of the window
    // and works with this console's scope.
    SignedIn console;
    // Tests change its teams and its write status directly; the next request meets the new values.
    TeamRosterDouble roster;
    QWidget window;
    CompanyResponseTeamsPage* page = nullptr;

    // What the page's invitation was asked: the e-mail and role of each invitation.
    QList<QStringList> invited;
    // The role the invitation roles give, or none when they fail to load.
    std::optional<QString> roleId = QStringLiteral("r-2");
    // Read at the moment an invitation is sent, so a test may set it before or after opening the
    // page.
    bool inviteFails = false;

    explicit TeamsWindow(int teams = 0, bool companyLoaded = true)
    {
        // The roster is filled and installed before anything asks for the company or its teams, so
        // the first list request already meets it.
        roster.fill(teams);
        roster.install(console.service.server());
        window.resize(1280, 800);
        // Leaves before the company's notifier is first touched, so the company's id is still
        // empty when a test makes its page.
        if (!companyLoaded)
            return;
        console.scope->notifier(companyProvider);
        // The page's list needs the company's id. Waiting for it here means that a page opened
        // later can send its request at once.
        awaitUntil([this] {
            return !console.scope->notifier(companyProvider).currentCompanyId().isEmpty();
        });
    }

    ProviderScope& scope() { return *console.scope; }
    const ResponseTeamsListState& state() { return scope().read(responseTeamsListProvider); }

    // A new page in the window, as a visit of the section makes it; waits for its reload.
    // With the company's own invitation, the double's roles and invitations serve it.
    void openPage(bool companysInvitation = false)
    {
        // The page of the last visit goes first, so the request counted below can come from the
        // new page alone. Deleting null on the first visit does nothing.
        delete page;
        const qsizetype asked = filters().size();
        ResponseTeamInvitation scripted{
            .loadRoleId =
                [this] {
                    // Without a value the future fails, as when the roles can't be loaded. An
                    // empty string still succeeds: the roles came, but with no role to give.
                    return roleId ? readyFuture(*roleId)
                                  : failedFuture<QString>(std::runtime_error("roles: 500"));
                },
            .invite =
                [this](const QString& email, const QString& role) {
                    // Noted before the outcome is chosen, so a refused invitation appears in the
                    // list as well.
                    invited.append({email, role});
                    return inviteFails ? failedFuture<void>(std::runtime_error("refused"))
                                       : readyFuture();
                }};
        // The scripted functions capture this object and not copies of its fields, so they see the
        // values a test sets later.
        const ResponseTeamInvitation invitation =
            companysInvitation ? companyResponseTeamInvitation(scope()) : scripted;
        page = new CompanyResponseTeamsPage(scope(), invitation, &window);
        page->resize(window.size());
        window.show();
        page->show();
        // The request is recorded before its reply has been handled. The count shows that the new
        // page has asked, and the loading flag then shows that the answer has reached the state.
        QTRY_COMPARE(filters().size(), asked + 1);
        QTRY_VERIFY(!state().loading);
    }

    // The bodies in the order they were received, so last() is the newest question put to the
    // server.
    QList<QJsonObject> filters() const
    {
        QList<QJsonObject> bodies;
        for (const dev::ReceivedRequest& request : console.service.requestsTo(kFilterPath))
            bodies << request.json().toObject();
        return bodies;
    }

    // What was asked of the roster apart from loading the list, with the base path cut off: a
    // request to delete team 5 reads "5/delete".
    QStringList writes()
    {
        QStringList paths;
        for (const dev::ReceivedRequest& request : console.service.server().received()) {
            if (request.path.startsWith(TeamRosterDouble::kBase) &&
                !request.path.endsWith(QStringLiteral("/filter")))
                paths << request.path.mid(qsizetype(strlen(TeamRosterDouble::kBase)));
        }
        return paths;
    }

    // The dialog of the type that is still up; none when it has gone. The dialogs declare no
    // meta-object of their own, so the type is told by the language.
    template <class T> T* dialog() const
    {
        // The dialogs are direct children of the window, so the search stays at that level. One
        // that has been hidden but not yet deleted is passed over.
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (auto* found = dynamic_cast<T*>(child); found && found->isVisible())
                return found;
        }
        return nullptr;
    }

    // The texts of the toasts now on the window.
    QStringList toasts()
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            texts << toast->card()->text();
        return texts;
    }

    // Waits for the reload that follows an action.
    void awaitReload(qsizetype before)
    {
        // The count has to be taken before the action. A caller that passes the size minus one
        // after the action meets this first condition at once, and its wait then rests on the
        // loading flag alone.
        QTRY_VERIFY(filters().size() > before);
        QTRY_VERIFY(!state().loading);
    }
};

} // namespace

// Each test builds its own TeamsWindow, so the roster, the kept list state and the recorded
// requests start afresh. Only the current texts are shared between tests.
class CompanyResponseTeamsPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected labels and titles below are the English ones.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // Each visit asks again for the list as the state holds it: the page, tab and search stay,
    // while the search field starts empty.
    void everyVisitReloadsWithTheKeptState()
    {
        // With 50 teams to a page, 120 teams make three pages of 50, 50 and 20, hence the three
        // numbers between the pager's arrows.
        TeamsWindow w(120);
        w.openPage();
        QCOMPARE(w.filters().last(),
                 (QJsonObject{{"callSign", ""}, {"showAll", true}, {"page", 0}, {"size", 50}}));
        QCOMPARE(w.page->rows().size(), 50);
        QCOMPARE(w.page->rows().first()->cellTexts(),
                 (QStringList{"Сотрудник 1", "Беркут-1", "+7 701 000 0001", "Lada Niva, 1 ABC 02",
                              "on"}));
        QCOMPARE(w.page->pager()->labels(), (QStringList{"←", "1", "2", "3", "→"}));

        // No Enter follows. The typed text still goes into the state, and the page change below
        // carries it in its request.
        QTest::keyClicks(w.page->searchField(), "1");
        // The arrow is at index 0, so index 2 is the button "2". The request counts pages from
        // zero and asks for page 1.
        w.page->pager()->buttons()[2]->press();
        w.awaitReload(w.filters().size() - 1);
        QCOMPARE(w.filters().last().value("page").toInt(), 1);
        QCOMPARE(w.filters().last().value("callSign").toString(), "1");

        // A second visit: the field is new and empty, but the request repeats the search and the
        // page from the state.
        w.openPage();
        QVERIFY(w.page->searchField()->text().isEmpty());
        QCOMPARE(w.filters().last().value("callSign").toString(), "1");
        QCOMPARE(w.filters().last().value("page").toInt(), 1);
    }

    // Typing keeps the text without a request; Enter searches from the first page.
    void searchesOnEnter()
    {
        TeamsWindow w(120);
        w.openPage();
        const qsizetype before = w.filters().size();
        // keyClicks() turns characters into Latin-1 key codes, so the Cyrillic text is inserted
        // directly.
        w.page->searchField()->insert("ут-11");
        QTest::qWait(50);
        // The wait above gives a request time to go out, so an unchanged count shows that typing
        // alone asks for nothing.
        QCOMPARE(w.filters().size(), before);
        QCOMPARE(w.page->rows().size(), 50);
        QTest::keyClick(w.page->searchField(), Qt::Key_Return);
        w.awaitReload(before);
        QCOMPARE(w.filters().last().value("callSign").toString(), "ут-11");
        // The search matches any part of the call sign: Беркут-11 and Беркут-110 to Беркут-119
        // make 11. They fit on one page, so the pager is hidden.
        QCOMPARE(w.page->rows().size(), 11);
        QVERIFY(!w.page->pager()->isVisible());

        QTest::keyClicks(w.page->searchField(), "nobody");
        QTest::keyClick(w.page->searchField(), Qt::Key_Return);
        // The first search has already added one request, so this waits for the second.
        w.awaitReload(before + 1);
        QVERIFY(w.page->rows().isEmpty());
        QVERIFY(w.page->showsNoTeams());
    }

    // Each tab asks from the first page; a tap on the chosen tab asks again.
    void switchesTabs_data()
    {
        QTest::addColumn<bool>("deactivated");
        QTest::addColumn<bool>("showAll");
        QTest::addColumn<int>("rows");
        // Of the 120 scripted teams 17 are deactivated, and they fit on one page; the full list
        // shows its first 50.
        QTest::newRow("Deactivated") << true << false << 17;
        QTest::newRow("All, already chosen") << false << true << 50;
    }

    void switchesTabs()
    {
        QFETCH(bool, deactivated);
        QFETCH(bool, showAll);
        QFETCH(int, rows);
        TeamsWindow w(120);
        w.openPage();
        // Moves to the second page first; otherwise page 0 in the request below would not show
        // that the tab went back to the start.
        w.page->pager()->buttons()[2]->press();
        w.awaitReload(w.filters().size() - 1);
        const qsizetype before = w.filters().size();
        (deactivated ? w.page->deactivatedTab() : w.page->allTab())->press();
        w.awaitReload(before);
        QCOMPARE(w.filters().last().value("showAll").toBool(), showAll);
        QCOMPARE(w.filters().last().value("page").toInt(), 0);
        QCOMPARE(w.page->rows().size(), rows);
        QCOMPARE(w.state().showAll, showAll);
    }

    // The switch asks and shows the change only with the reload that follows; a refused change
    // leaves it where it was.
    void theSwitchFollowsTheReload_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("shown");
        // The columns are the status that answers the write and the switch's position at the end.
        // The team starts out available, so a change that is done leaves the switch off.
        QTest::newRow("done") << 200 << false;
        QTest::newRow("refused") << 403 << true;
    }

    void theSwitchFollowsTheReload()
    {
        QFETCH(int, status);
        QFETCH(bool, shown);
        TeamsWindow w(3);
        w.roster.writeStatus = status;
        w.openPage();
        ToggleSwitch* toggle = w.page->rows().first()->availability();
        QVERIFY(toggle->isChecked());
        toggle->toggle();
        // The switch doesn't move by itself on a toggle; it waits for the list to come back.
        QVERIFY(toggle->isChecked());
        QTRY_COMPARE(w.writes(), QStringList{"1/deactivate"});
        // A refused change isn't assumed to bring a reload, so a fixed wait is used here in place
        // of awaitReload().
        QTest::qWait(100);
        QTRY_VERIFY(!w.state().loading);
        // The row is looked up again, because a reload may have replaced the rows and the pointer
        // taken above.
        QCOMPARE(w.page->rows().first()->availability()->isChecked(), shown);
    }

    void showsTheDetailsAndDeletesOnYes_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("Cancel") << false;
    }

    void showsTheDetailsAndDeletesOnYes()
    {
        QFETCH(bool, yes);
        TeamsWindow w(0);
        // Team 5 is unavailable and has no call sign, phone or vehicle. Its plate is kept, so the
        // details show dashes beside a filled entry.
        QJsonObject bare = TeamRosterDouble::team(5, false);
        bare.insert("callSign", "");
        bare.insert("phones", QJsonArray{});
        bare.insert("vehicle", "");
        w.roster.teams = {bare};
        w.openPage();
        w.page->openTeam(w.page->rows().first());
        auto* details = w.dialog<ResponseTeamDetailsDialog>();
        QVERIFY(details);
        QCOMPARE(details->title()->text(), "Response team");
        const QList<QPair<QString, QString>> entries{{"Employee", "Сотрудник 5"},
                                                     {"Phone", "—"},
                                                     {"Vehicle", "—"},
                                                     {"Licence plate", "5 ABC 02"},
                                                     {"Availability", "Disabled"},
                                                     {"ID", "5"}};
        QCOMPARE(details->entries(), entries);

        details->deleteButton()->press();
        // The question comes up over the details, which stay visible, so each is found by its own
        // type.
        auto* question = w.dialog<ResponseTeamDeleteQuestion>();
        QVERIFY(question);
        (yes ? static_cast<Surface*>(question->yesButton()) : question->cancelButton())->press();
        if (yes) {
            QTRY_COMPARE(w.writes(), QStringList{"5/delete"});
            // The deleted team was the only one, so the page turns to its empty message once the
            // list has been reloaded.
            QTRY_VERIFY(w.page->showsNoTeams());
        } else {
            // Time for a wrong request to show up before its absence is checked.
            QTest::qWait(100);
            QCOMPARE(w.writes(), QStringList{});
        }
        // The details stay until they are closed.
        QVERIFY(!details->isClosed());
        details->closeButton()->press();
        QVERIFY(details->isClosed());
    }

    // "Edit" opens the editor after the details have gone, for a team still listed only.
    void editsOnlyATeamStillListed_data()
    {
        QTest::addColumn<bool>("stillListed");
        QTest::newRow("listed") << true;
        QTest::newRow("gone meanwhile") << false;
    }

    void editsOnlyATeamStillListed()
    {
        QFETCH(bool, stillListed);
        TeamsWindow w(2);
        w.openPage();
        w.page->openTeam(w.page->rows().first());
        auto* details = w.dialog<ResponseTeamDetailsDialog>();
        if (!stillListed) {
            // The team goes from the server and the list is reloaded while its details are still
            // open. They now describe a team the page no longer lists, and "Edit" has to notice
            // that.
            w.roster.teams.removeFirst();
            w.scope().notifier(responseTeamsListProvider).reloadResponseTeams();
            QTRY_COMPARE(w.page->rows().size(), 1);
        }
        details->editButton()->press();
        // The editor isn't there straight after the press; it comes in a later turn of the event
        // loop, which the wait below allows for.
        QVERIFY(!w.dialog<ResponseTeamEditorDialog>());
        QTest::qWait(50);
        auto* editor = w.dialog<ResponseTeamEditorDialog>();
        QCOMPARE(editor != nullptr, stillListed);
        if (editor) {
            QVERIFY(editor->isEditing());
            QCOMPARE(editor->fields()[0]->text(), "Беркут-1");
        }
    }

    // "Add team" opens the editor in create mode.
    void addsATeam()
    {
        TeamsWindow w(2);
        w.openPage();
        w.page->addButton()->press();
        // Looked up without a wait: unlike "Edit", this button opens the editor within the press.
        auto* editor = w.dialog<ResponseTeamEditorDialog>();
        QVERIFY(editor);
        QVERIFY(!editor->isEditing());
        QCOMPARE(editor->titleText(), "Add team");
    }

    // A call sign of 5,000 characters and a hundred phones: the row keeps to two lines a cell and
    // the details to the window.
    void anOversizedTeamKeepsToItsPlace()
    {
        TeamsWindow w(0);
        QJsonObject huge = TeamRosterDouble::team(1);
        huge.insert("callSign", QString(5000, u'Ж'));
        QJsonArray phones;
        for (int i = 0; i < 100; ++i)
            phones.append(QStringLiteral("+7 701 %1").arg(i));
        huge.insert("phones", phones);
        // A single space among 6,000 letters leaves one place to break the text between words.
        huge.insert("vehicle", QString(3000, u'x') + u' ' + QString(3000, u'y'));
        w.roster.teams = {huge, TeamRosterDouble::team(2)};
        w.openPage();
        ResponseTeamRow* row = w.page->rows().first();
        QCOMPARE(row->cellTexts()[1], QString(5000, u'Ж'));
        // The cell shows the first of the hundred phones.
        QCOMPARE(row->cellTexts()[2], "+7 701 0");
        // An ordinary row serves as the measure, so the check doesn't depend on the font's size in
        // pixels.
        QVERIFY(row->height() < 3 * w.page->rows()[1]->height());
        w.page->openTeam(row);
        auto* details = w.dialog<ResponseTeamDetailsDialog>();
        QVERIFY(details);
        QTest::qWait(20);
        // The card's corner is mapped into the window's coordinates, because its own position is
        // relative to its parent.
        QVERIFY(w.window.rect().contains(
            QRect(details->card()->mapTo(&w.window, QPoint()), details->card()->size())));
    }

    // A page opened before the company is known sends nothing, then asks once the company has
    // loaded.
    void aFirstVisitBeforeTheCompanyLoads()
    {
        TeamsWindow w(3, false);
        QCOMPARE(w.scope().notifier(companyProvider).currentCompanyId(), QString());
        // Made directly and not through openPage(), with the constructor that takes no invitation,
        // while the company's id is still empty.
        w.page = new CompanyResponseTeamsPage(w.scope(), &w.window);
        w.window.show();
        w.page->show();
        QTRY_COMPARE(w.page->rows().size(), 3);
        // One request in all: the page asked once when the company became known and did not repeat
        // it.
        QCOMPARE(w.filters().size(), 1);
    }

    // The role comes first: without it no dialog opens. "Send" sends the trimmed e-mail in that
    // role only when both are there; a finished invitation closes the dialog, a failed one
    // keeps it with the e-mail.
    void invitesATeamMember_data()
    {
        QTest::addColumn<std::optional<QString>>("roleId");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QList<QStringList>>("invited");
        QTest::addColumn<bool>("stillOpen");
        QTest::newRow("sent and closed")
            << std::optional<QString>("r-2") << "  ops@zorvel.kz \t" << false
            << QList<QStringList>{{"ops@zorvel.kz", "r-2"}} << false;
        QTest::newRow("refused: stays open")
            << std::optional<QString>("r-2") << "ops@zorvel.kz" << true
            << QList<QStringList>{{"ops@zorvel.kz", "r-2"}} << true;
        // Trimming leaves nothing, so the dialog stays open with the blanks as typed.
        QTest::newRow("only blanks: nothing sent")
            << std::optional<QString>("r-2") << "   " << false << QList<QStringList>{} << true;
        // An empty role id differs from none at all: the roles have loaded, so the dialog opens,
        // but "Send" has no role to send.
        QTest::newRow("no role to give: nothing sent")
            << std::optional<QString>("") << "ops@zorvel.kz" << false << QList<QStringList>{}
            << true;
        QTest::newRow("a 1,000-character address goes as typed")
            << std::optional<QString>("r-2") << QString(1000, u'a') << false
            << QList<QStringList>{{QString(1000, u'a'), "r-2"}} << false;
    }

    void invitesATeamMember()
    {
        QFETCH(std::optional<QString>, roleId);
        QFETCH(QString, typed);
        QFETCH(bool, fails);
        QFETCH(QList<QStringList>, invited);
        QFETCH(bool, stillOpen);
        TeamsWindow w(1);
        w.roleId = roleId;
        w.inviteFails = fails;
        w.openPage();
        w.page->inviteButton()->press();
        // The dialog opens once the role's future has been delivered, so it has to be awaited.
        QTRY_VERIFY(w.dialog<ResponseTeamInviteDialog>());
        // A closed dialog may be deleted while the test still holds it. QPointer turns null then,
        // and the check below counts both null and closed as gone.
        QPointer<ResponseTeamInviteDialog> dialog = w.dialog<ResponseTeamInviteDialog>();
        QCOMPARE(dialog->emailField()->label()->text(), "Response team member email");
        dialog->emailField()->field()->setText(typed);
        dialog->sendButton()->press();
        QTest::qWait(20);
        QCOMPARE(w.invited, invited);
        QCOMPARE(dialog && !dialog->isClosed(), stillOpen);
        if (stillOpen)
            QCOMPARE(dialog->emailField()->text(), typed);
        // The failed invitation is told in one toast; in the other cases none appears, not even
        // where nothing was sent.
        QCOMPARE(w.toasts().size(), fails ? 1 : 0);
    }

    // The company's own invitation: the double's roles give the response-team role, and the
    // double takes the invitation in it.
    void theCompanysInvitationGoesOutInTheResponseTeamRole()
    {
        TeamsWindow w(1);
        // Uses the company's own functions, so the role and the invitation both go through the
        // server double and the scripted fields have no part.
        w.openPage(true);
        w.page->inviteButton()->press();
        QTRY_VERIFY(w.dialog<ResponseTeamInviteDialog>());
        QPointer<ResponseTeamInviteDialog> dialog = w.dialog<ResponseTeamInviteDialog>();
        dialog->emailField()->field()->setText(QStringLiteral(" crew@zorvel.test "));
        dialog->sendButton()->press();
        // The server's side of the exchange: what it took in, not what the page meant to send.
        const auto& taken = w.console.service.service().area<dev::DemoCompanyEmployees>();
        QTRY_COMPARE(taken.invitations().size(), 1);
        QCOMPARE(taken.invitations().first().email, QStringLiteral("crew@zorvel.test"));
        QCOMPARE(taken.invitations().first().roleId, QStringLiteral("role-gbr"));
        QTRY_VERIFY(!dialog || dialog->isClosed());
    }

    void aFailedRoleListOpensNoDialog()
    {
        TeamsWindow w(1);
        // With no role id the scripted load fails. The failure shows as a toast, and its arrival
        // also marks the moment when a dialog would have been up.
        w.roleId.reset();
        w.openPage();
        w.page->inviteButton()->press();
        QTRY_COMPARE(w.toasts().size(), 1);
        QVERIFY(!w.dialog<ResponseTeamInviteDialog>());
    }
};

ZT_WIDGET_TEST_MAIN(CompanyResponseTeamsPageTest)
#include "CompanyResponseTeamsPageTest.moc"
