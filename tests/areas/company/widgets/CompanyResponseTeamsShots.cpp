// The company page's response teams in Russian, Kazakh and English, at 1280×800 and at the
// smallest window (956×538): the first, a middle and the last page of a long roster, the
// "Deactivated" tab, a team's details, the delete confirmation, the editor in both modes and the
// invitation. Each shot is checked to fit its window. With SHOTS naming a folder, each is also
// written there as company-teams-<shot>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/company/tests_areas_company_widgets
//       CompanyResponseTeamsShots
#include "TeamRosterDouble.h"
#include "app/LocaleNotifier.h"
#include "app/UiChoicesNotifier.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/company/CompanyKeys.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/company/teams/ResponseTeamsListNotifier.h"
#include "areas/company/widgets/CompanyScreen.h"
#include "areas/company/widgets/teams/CompanyResponseTeamsPage.h"
#include "areas/company/widgets/teams/ResponseTeamDeleteQuestion.h"
#include "areas/company/widgets/teams/ResponseTeamDetailsDialog.h"
#include "areas/company/widgets/teams/ResponseTeamEditorDialog.h"
#include "areas/company/widgets/teams/ResponseTeamInviteDialog.h"
#include "areas/company/widgets/teams/ResponseTeamRow.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/LabeledTextField.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;

namespace teamshots {

// Ten pages of teams as a real roster has them: some without a vehicle or a plate, a few with
// several phones or without an employee, one with a very long call sign, every seventh off.
void fillRoster(TeamRosterDouble& roster)
{
    // theList opens pages 0, 5 and 9, so this count has to keep giving at least ten pages; change
    // the two together.
    roster.fill(480);
    for (qsizetype i = 0; i < roster.teams.size(); ++i) {
        QJsonObject& team = roster.teams[i];
        // Counted from one, so the first team to lose its vehicle is the fifth, at index 4. The
        // cycles overlap: team 45 has neither vehicle nor plate, and team 30 has no vehicle but
        // two phones.
        const qsizetype n = i + 1;
        if (n % 5 == 0)
            team.insert("vehicle", "");
        if (n % 9 == 0)
            team.insert("vehicleRegistrationNumber", "");
        if (n % 6 == 0)
            team.insert("phones", QJsonArray{"+7 701 555 01 02", "+7 727 300 10 00"});
        if (n % 11 == 0)
            team.insert("employeeName", "");
        if (n == 3)
            team.insert("callSign", QStringLiteral("Беркут-3 ночная смена, резерв Медеуского "
                                                   "района и проспекта Аль-Фараби"));
    }
}

// A signed-in console and a window showing the teams section, ready to be photographed once the
// constructor returns.
struct ShotFrame
{
    ShotFrame(QSize size, AppLocale locale)
    {
        // The owner's company page opens on the teams chosen last.
        console.scope->notifier(uiChoicesProvider)
            .setUiChoice(uichoice::companySection, QVariant::fromValue(CompanySection::gbr));
        // The roster is filled and installed on the server double before the screen exists, so the
        // first list request is already answered from it.
        fillRoster(roster);
        roster.install(console.service.server());
        console.scope->notifier(localeProvider).setLocale(locale);
        // Asking for the notifier starts the company load. The screen is built only after the
        // company id has arrived.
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
        awaitLoaded();
    }

    CompanyResponseTeamsPage* page() const
    {
        // Null when another section is shown. The tests use the result directly, relying on the
        // section chosen in the constructor.
        return dynamic_cast<CompanyResponseTeamsPage*>(screen->sectionPage());
    }

    const ResponseTeamsListState& state() { return console.scope->read(responseTeamsListProvider); }

    // Waits for a list that has finished loading and holds teams. An empty list counts as not
    // loaded, so this suits only pages and tabs that have at least one team.
    void awaitLoaded()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!state().loading && !state().items.isEmpty(), 10000);
        // The state can be ready before the widgets have caught up; the extra 50 ms lets pending
        // events such as layout and painting run before a shot.
        QTest::qWait(50);
    }

    // Finds the open dialog of type T among the window's direct children, or null. Hidden ones are
    // skipped, so a dialog that was closed but not yet deleted is not taken for an open one.
    template <class T> T* dialog() const
    {
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (auto* found = dynamic_cast<T*>(child); found && found->isVisible())
                return found;
        }
        return nullptr;
    }

    // Members are destroyed in reverse order: the window, and the screen it owns, go before the
    // roster and the console whose scope the screen was given.
    SignedIn console{{.login = kDispatcher}};
    TeamRosterDouble roster;
    QWidget window;
    CompanyScreen* screen = nullptr;
};

} // namespace teamshots

using namespace teamshots;

class CompanyResponseTeamsShots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The texts are set for the whole process, so each row hands Russian back to the next one.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void theList_data() { addShotRows({shotAt1280, shotAtSmallest}); }
    void theList()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        ShotFrame frame(size, AppLocale(locale));
        ResponseTeamsListNotifier& teams = frame.console.scope->notifier(responseTeamsListProvider);
        // Pages count from zero, so 9 is the tenth. The first element spells out std::pair so that
        // the type of the list can be deduced; the bare braces after it follow that type.
        for (const auto& [shot, page] : {std::pair{"first", 0}, {"middle", 5}, {"last", 9}}) {
            teams.setResponseTeamsPage(page);
            frame.awaitLoaded();
            QCOMPARE(frame.state().page, page);
            QVERIFY(fitsIn(*frame.page(), frame.window));
            QVERIFY(fitsIn(*frame.page()->pager(), frame.window));
            QVERIFY(saveShot(frame.window,
                             QStringLiteral("company-teams-%1-%2-%3").arg(shot, variant, lang)));
        }
        frame.page()->deactivatedTab()->press();
        // Wait for the tab to change first. Until then the state still holds the loaded page of
        // all teams, and awaitLoaded could accept that one.
        QTRY_VERIFY(!frame.state().showAll);
        frame.awaitLoaded();
        QVERIFY(saveShot(frame.window, "company-teams-deactivated-" + variant + "-" + lang));
    }

    void theDialogs_data() { addShotRows({shotAt1280, shotAtSmallest}); }
    void theDialogs()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        ShotFrame frame(size, AppLocale(locale));
        CompanyResponseTeamsPage* page = frame.page();
        const QString tail = variant + "-" + lang;

        // Needs at least six rows on the first page.
        page->openTeam(page->rows()[5]);
        auto* details = frame.dialog<ResponseTeamDetailsDialog>();
        QVERIFY(details);
        QVERIFY(fitsIn(*details->card(), frame.window));
        QVERIFY(saveShot(frame.window, "company-teams-details-" + tail));

        details->deleteButton()->press();
        QTest::qWait(20);
        QVERIFY(saveShot(frame.window, "company-teams-delete-" + tail));
        auto* question = frame.dialog<ResponseTeamDeleteQuestion>();
        QVERIFY(question);
        QVERIFY(fitsIn(*question->card(), frame.window));
        // Cancelling leaves the team in place and the details dialog open, which the edit step
        // below still uses.
        question->cancelButton()->press();
        QTest::qWait(20);
        details->editButton()->press();
        QTRY_VERIFY(frame.dialog<ResponseTeamEditorDialog>());
        auto* editor = frame.dialog<ResponseTeamEditorDialog>();
        // Chosen by position: the fourth field of the editor. Reordering the fields would put this
        // text into another one.
        editor->fields()[3]->field()->setText(QStringLiteral("Алматы, пр. Абая 10"));
        QVERIFY(fitsIn(*editor->card(), frame.window));
        QVERIFY(saveShot(frame.window, "company-teams-edit-" + tail));
        editor->cancelButton()->press();
        // Gives the cancelled editor time to go, since the next lookup by type would otherwise
        // find it again.
        QTest::qWait(20);

        page->addButton()->press();
        editor = frame.dialog<ResponseTeamEditorDialog>();
        // The same dialog class serves both modes; isEditing() being false proves that this is the
        // editor for a new team and not the one cancelled above.
        QVERIFY(editor && !editor->isEditing());
        QVERIFY(fitsIn(*editor->card(), frame.window));
        QVERIFY(saveShot(frame.window, "company-teams-add-" + tail));
        editor->cancelButton()->press();
        QTest::qWait(20);

        // Built by hand instead of through the page. Its send callback returns a finished future,
        // so no invitation reaches the server double, and the window owns the dialog as its
        // parent.
        auto* invite = new ResponseTeamInviteDialog(
            &frame.window, QStringLiteral("r-2"),
            [](const QString&, const QString&) { return readyFuture(); },
            frame.console.scope->read(timeSourceProvider));
        invite->open();
        invite->emailField()->field()->setText(QStringLiteral("berkut.ops@zorvel.kz"));
        QVERIFY(fitsIn(*invite->card(), frame.window));
        QVERIFY(saveShot(frame.window, "company-teams-invite-" + tail));
    }
};

// The class is declared in a .cpp, so its moc output is included below, after the declaration it
// needs.
ZT_WIDGET_TEST_MAIN(CompanyResponseTeamsShots)
#include "CompanyResponseTeamsShots.moc"
