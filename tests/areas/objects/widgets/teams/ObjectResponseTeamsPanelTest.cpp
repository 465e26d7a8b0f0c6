/*
 * Drives the response teams tab against the demo service and checks three sides of it: what the
 * widgets show, which requests reach the server and which teams the service keeps. Each test
 * builds its own TeamsTabFrame, which signs in, seeds one device and one virtual object, and opens
 * the panel on either. Seeded teams and forced replies must be in place before the step that sends
 * the request they answer. After a change the tests call settle(), which waits for the controller
 * to finish, and only then read the columns, the toasts or the list of writes.
 */
#include "areas/objects/widgets/teams/ObjectResponseTeamsPanel.h"
#include "app/LocaleNotifier.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/objects/teams/ObjectTeamsController.h"
#include "areas/objects/widgets/teams/AddTeamButton.h"
#include "areas/objects/widgets/teams/RemoveTeamButton.h"
#include "areas/objects/widgets/teams/ResponseTeamColumn.h"
#include "areas/objects/widgets/teams/ResponseTeamDropdown.h"
#include "devserver/DemoObjectTeams.h"
#include "devserver/DemoResponseTeams.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Toast.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DemoObjectTeams;

namespace teamspanel {

const QString kTabApi = QStringLiteral("/api/v1/");
const QString kTabDevice = QStringLiteral("ND-PANEL");
const QString kTabVirtual = QStringLiteral("v-panel");

// Keeps the order of the list, so a comparison checks the place of each team as well as its
// presence. A value that is no array gives an empty list.
QStringList keptIds(const QJsonValue& list)
{
    QStringList ids;
    for (const QJsonValue& team : list.toArray())
        ids.append(team.toObject().value("id").toString());
    return ids;
}

// A reply without data, with the same number in both places: tabRefusal(403) passes 403 as the
// second and as the last argument of the envelope.
CannedReply tabRefusal(int status)
{
    return CannedReply::envelope(QJsonValue::Undefined, status, QStringLiteral("No"), status);
}

// The operator in English with the company loaded, a device and a virtual object with teams of
// the roster (g-1001 … g-1120), and the tab of either in a window.
struct TeamsTabFrame : SignedIn
{
    explicit TeamsTabFrame(bool loadTheCompany = true)
    {
        // The tests compare English labels. The texts in use are shared by the whole program, so
        // the destructor puts the Russian ones back for whatever runs next.
        scope->notifier(localeProvider).setLocale(AppLocale::en);
        // crew() counts from 1, so the device starts with g-1001 as primary and g-1002 as backup,
        // and the virtual object with g-1003 as primary and g-1001 and g-1091 as backup. Several
        // tests rely on these exact ids.
        teams().setDeviceGroups(kTabDevice, {crew(1)}, {crew(2)});
        teams().setVirtualObjectGroups(kTabVirtual, {crew(3)}, {crew(1), crew(91)},
                                       DemoObjectTeams::Shape::atTop);
        // The candidates in the drop-downs come from the company's roster, so the company id has
        // to be known before the tab opens. Passing false leaves this out, for the test of a tab
        // without a company.
        if (loadTheCompany) {
            scope->notifier(companyProvider);
            awaitUntil(
                [this] { return !scope->notifier(companyProvider).currentCompanyId().isEmpty(); });
        }
        window.resize(1100, 700);
        window.show();
    }
    ~TeamsTabFrame()
    {
        // Deleted while the window and the signed-in scope it was given are still alive, and
        // before the texts change. A widget leaves its parent's children when it is deleted, so
        // the window does not delete it again. If open() was never called the pointer is null and
        // nothing happens.
        delete panel;
        setCurrentTexts(AppTextsRu);
    }

    DemoObjectTeams& teams() { return service.service().area<DemoObjectTeams>(); }
    dev::DemoResponseTeams& roster() { return service.service().area<dev::DemoResponseTeams>(); }
    QJsonObject crew(int n) { return roster().teams(QStringLiteral("c-100")).at(n - 1); }

    // Makes the panel a child of the window and sizes it by hand, as no layout does it. It returns
    // only after the first load has ended, whether that succeeded or failed, so a forced reply to
    // the load must be queued earlier.
    ObjectResponseTeamsPanel* open(const ObjectTeamsTarget& target)
    {
        panel = new ObjectResponseTeamsPanel(*scope, target, &window);
        panel->resize(window.size());
        panel->show();
        settle();
        return panel;
    }
    // Waits until the controller is neither loading nor changing anything, then runs the events
    // still pending so that the widgets catch up. Calling it right after a press works because
    // busy is set within the press. QVERIFY returns from the function it stands in, so a timeout
    // is recorded as a failure here and ends only this helper.
    void settle()
    {
        QVERIFY(awaitUntil([this] {
            const ObjectTeamsPanelState& state = panel->controller().state();
            return !state.loading && !state.busy;
        }));
        QCoreApplication::processEvents();
    }
    ResponseTeamColumn* column(TeamColumn which) const { return panel->column(which); }
    // Rows count from 0 in the order shown, and the row must exist. The tests look a row up again
    // after a reload instead of keeping the old pointer.
    ResponseTeamDropdown* teamRow(TeamColumn which, int row) const
    {
        return column(which)->rows().at(row).dropdown;
    }
    QStringList shownTeams(TeamColumn which) const
    {
        QStringList shown;
        for (const ResponseTeamColumn::Row& row : column(which)->rows())
            shown.append(row.dropdown->shownText());
        return shown;
    }
    // Chooses the team in the drop-down as a click in its open list does.
    static void choose(ResponseTeamDropdown* dropdown, const QString& id)
    {
        // An id the drop-down does not offer gives -1 and fails the test with that id as the
        // message.
        const int index = dropdown->findData(id);
        QVERIFY2(index >= 0, qPrintable(id));
        dropdown->setCurrentIndex(index);
        // QComboBox sends activated() only when the user chooses, never for setCurrentIndex(), so
        // the signal is sent by hand to reach the code that reacts to a choice.
        Q_EMIT dropdown->activated(index);
    }
    QStringList toasts()
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            texts.append(toast->card()->text());
        return texts;
    }
    // The POST requests under noda/, in the order the server lists them and without the API
    // prefix: "/api/v1/noda/ND-PANEL/group/g-1002/reserve/remove" becomes
    // "noda/ND-PANEL/group/g-1002/reserve/remove". Loads and posts to other areas are left out, so
    // an empty list means no team was changed.
    QStringList writes()
    {
        QStringList made;
        for (const dev::ReceivedRequest& request : service.server().received()) {
            const QString path = QString::fromUtf8(request.rawPath).mid(kTabApi.size());
            if (request.method == "POST" && path.startsWith("noda/"))
                made.append(path);
        }
        return made;
    }

    QWidget window;
    // Null until open() is called; column() and the helpers built on it need it set.
    ObjectResponseTeamsPanel* panel = nullptr;
};

} // namespace teamspanel

using namespace teamspanel;

class ObjectResponseTeamsPanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsBothColumns()
    {
        TeamsTabFrame frame;
        frame.open({kTabVirtual, true});
        QCOMPARE(frame.column(TeamColumn::primary)->title()->text(), "Primary response team");
        QCOMPARE(frame.column(TeamColumn::backup)->title()->text(), "Backup response team");
        QCOMPARE(frame.shownTeams(TeamColumn::primary), QStringList{"Барс-1"});
        // The backup beyond the roster's first page still shows by its call sign.
        QCOMPARE(frame.shownTeams(TeamColumn::backup), (QStringList{"Беркут-1", "Беркут-19"}));
        // A row offers its team first, then the column's candidates.
        const QStringList ids = frame.teamRow(TeamColumn::backup, 1)->itemIds();
        QCOMPARE(ids.first(), "g-1091");
        // The row's own team g-1091 and 49 candidates. g-1001 is missing because it is already a
        // backup team, yet the primary column still offers it: a team is ruled out only in the
        // column that holds it.
        QCOMPARE(ids.size(), 1 + 49);
        QVERIFY(!ids.contains("g-1001"));
        QVERIFY(frame.teamRow(TeamColumn::primary, 0)->itemIds().contains("g-1001"));
        for (const TeamColumn which : {TeamColumn::primary, TeamColumn::backup}) {
            ResponseTeamDropdown* pick = frame.column(which)->pickDropdown();
            QCOMPARE(pick->shownText(), "Not selected...");
            QVERIFY(!pick->value());
            QVERIFY(pick->isEnabled());
            QVERIFY(!frame.column(which)->addButton()->isActive());
            QVERIFY(frame.column(which)->rows().first().remove->isActive());
        }
        QVERIFY(frame.column(TeamColumn::primary)->width() > 300);
        // One pixel of difference is allowed, since an odd width cannot be split into equal
        // halves.
        QVERIFY(qAbs(frame.column(TeamColumn::primary)->width() -
                     frame.column(TeamColumn::backup)->width()) <= 1);
    }

    void labelsTheTeams_data()
    {
        QTest::addColumn<QString>("callSign");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("label");
        QTest::newRow("no call sign: the number") << ""
                                                  << "17"
                                                  << "17";
        QTest::newRow("neither: a dash") << ""
                                         << ""
                                         << "—";
        QTest::newRow("markup stays text") << "<b>Сокол</b><img src=x>"
                                           << "1"
                                           << "<b>Сокол</b><img src=x>";
        QTest::newRow("a very long call sign") << QString(5000, u'Ж') << "1" << QString(5000, u'Ж');
    }
    void labelsTheTeams()
    {
        QFETCH(QString, callSign);
        QFETCH(QString, number);
        QFETCH(QString, label);
        TeamsTabFrame frame;
        // The changed team goes into both the roster and the device's own list before the tab
        // opens, so that the row and the pick list have to label it alike. crew(5) sits at index 4
        // of the roster.
        QJsonObject odd = frame.crew(5);
        odd.insert("callSign", callSign);
        odd.insert("number", number);
        QList<QJsonObject> roster = frame.roster().teams("c-100");
        roster.replace(4, odd);
        frame.roster().setTeams("c-100", roster);
        frame.teams().setDeviceGroups(kTabDevice, {odd}, {});
        frame.open({kTabDevice, false});
        ResponseTeamDropdown* row = frame.teamRow(TeamColumn::primary, 0);
        QCOMPARE(row->shownText(), label);
        QCOMPARE(row->itemLabels().first(), label);
        // What the list draws is cut to a line, the whole label in its tooltip.
        QVERIFY(row->itemText(0).size() <= 80);
        // The drawn text must be a beginning of the label. For the label of 5000 letters its last
        // character is dropped first, because that one may be the mark of the cut; the 23
        // characters of the markup label are compared as they are.
        QVERIFY(label.startsWith(row->itemText(0).chopped(label.size() > 80 ? 1 : 0)));
        QCOMPARE(!row->itemData(0, Qt::ToolTipRole).toString().isEmpty(), label.size() > 80);
        // The device has no backup team here, so nothing is taken out of the candidates and the
        // changed team keeps its roster index 4.
        QCOMPARE(frame.column(TeamColumn::backup)->pickDropdown()->itemLabels().at(4), label);
        // However long the label, the columns keep the window's width.
        QVERIFY(frame.panel->width() <= frame.window.width());
        QVERIFY(frame.column(TeamColumn::primary)->width() <= frame.window.width() / 2);
    }

    // A pick is only remembered by the controller as pending for its column. Nothing is sent until
    // the add button is pressed.
    void aPickEnablesItsAddButtonOnly()
    {
        TeamsTabFrame frame;
        frame.open({kTabDevice, false});
        TeamsTabFrame::choose(frame.column(TeamColumn::backup)->pickDropdown(), "g-1007");
        QCOMPARE(frame.panel->controller().state().pendingBackup, std::optional<QString>("g-1007"));
        QVERIFY(frame.column(TeamColumn::backup)->addButton()->isActive());
        QVERIFY(!frame.column(TeamColumn::primary)->addButton()->isActive());
        QCOMPARE(frame.column(TeamColumn::backup)->pickDropdown()->shownText(), "Сокол-2");
        QVERIFY(frame.writes().isEmpty());
    }

    void aClosedDropdownIgnoresTheArrowKeys()
    {
        TeamsTabFrame frame;
        frame.open({kTabDevice, false});
        ResponseTeamDropdown* row = frame.teamRow(TeamColumn::primary, 0);
        row->setFocus();
        // A plain QComboBox can step to another item on these keys while closed, which here would
        // replace the team. Instead the value has to stay g-1001 and the list has to open.
        QTest::keyClick(row, Qt::Key_Down);
        QTest::keyClick(row, Qt::Key_End);
        QCOMPARE(row->value(), std::optional<QString>("g-1001"));
        QVERIFY(row->view()->isVisible());
        row->hidePopup();
        // Runs what closing the list may have posted, so that a late change would still be caught
        // by the checks below.
        QCoreApplication::processEvents();
        QVERIFY(frame.writes().isEmpty());
        QVERIFY(!frame.panel->controller().state().busy);
    }

    void everyControlWaitsWhileAChangeRuns()
    {
        TeamsTabFrame frame;
        frame.open({kTabDevice, false});
        // The answer is held back for 400 ms to keep the change running while the controls are
        // examined. The path names g-1002, the device's only backup team, whose remove button is
        // pressed next.
        frame.service.server().enqueue(
            "POST", kTabApi + "noda/" + kTabDevice + "/group/g-1002/reserve/remove",
            CannedReply::envelope(QJsonValue::Null).delayed(400));
        frame.column(TeamColumn::backup)->rows().first().remove->press();
        QVERIFY(frame.panel->controller().state().busy);
        for (const TeamColumn which : {TeamColumn::primary, TeamColumn::backup}) {
            ResponseTeamColumn* column = frame.column(which);
            for (const ResponseTeamColumn::Row& row : column->rows()) {
                QVERIFY(!row.dropdown->isEnabled());
                QVERIFY(!row.remove->isActive());
            }
            QVERIFY(!column->pickDropdown()->isEnabled());
            QVERIFY(!column->addButton()->isActive());
        }
        // A press on a button that is switched off must do nothing, so only the first removal may
        // appear among the writes.
        frame.column(TeamColumn::primary)->rows().first().remove->press();
        frame.settle();
        QCOMPARE(frame.writes(),
                 QStringList{"noda/" + kTabDevice + "/group/g-1002/reserve/remove"});
    }

    void theLoadFailureTakesThePlaceOfTheColumns()
    {
        TeamsTabFrame frame;
        frame.service.server().enqueue("GET", kTabApi + "noda/" + kTabDevice + "/groups",
                                       tabRefusal(403));
        frame.open({kTabDevice, false});
        QVERIFY(frame.panel->errorLabel());
        QCOMPARE(frame.panel->errorLabel()->text(), "Could not load response teams");
        // The columns are not merely hidden: after a failed load column() gives null, so the
        // helpers that read rows cannot be used here.
        QVERIFY(!frame.column(TeamColumn::primary));
        QVERIFY(!frame.column(TeamColumn::backup));
    }

    void withoutACompanyNothingCanBeAdded()
    {
        TeamsTabFrame frame(false);
        // Two refusals are queued, so that a second request for the company's profile would fail
        // like the first.
        for (int i = 0; i < 2; ++i)
            frame.service.server().enqueue("GET", kTabApi + "company/public-profile",
                                           tabRefusal(500));
        frame.open({kTabDevice, false});
        QCOMPARE(frame.shownTeams(TeamColumn::primary), QStringList{"Беркут-1"});
        QCOMPARE(frame.shownTeams(TeamColumn::backup), QStringList{"Сокол-1"});
        for (const TeamColumn which : {TeamColumn::primary, TeamColumn::backup}) {
            ResponseTeamDropdown* pick = frame.column(which)->pickDropdown();
            QCOMPARE(pick->count(), 0);
            QVERIFY(!pick->isEnabled());
            QCOMPARE(pick->shownText(), "Not selected...");
            QVERIFY(!frame.column(which)->addButton()->isActive());
            // The assigned teams come with the object and still show, but each row's list holds
            // nothing except its own team.
            QCOMPARE(frame.teamRow(which, 0)->count(), 1);
        }
    }

    void aRefusedAdditionToastsAndKeepsThePick()
    {
        TeamsTabFrame frame;
        frame.open({kTabDevice, false});
        // Set after the tab has loaded and before the press, so that only the addition is refused.
        // The pick and its active button must survive, which lets the user try again without
        // choosing anew.
        frame.teams().setRefusal("add", tabRefusal(403));
        TeamsTabFrame::choose(frame.column(TeamColumn::primary)->pickDropdown(), "g-1010");
        frame.column(TeamColumn::primary)->addButton()->press();
        frame.settle();
        QCOMPARE(frame.toasts(), QStringList{"Could not change response teams"});
        QCOMPARE(frame.column(TeamColumn::primary)->pickDropdown()->value(),
                 std::optional<QString>("g-1010"));
        QVERIFY(frame.column(TeamColumn::primary)->addButton()->isActive());
        QCOMPARE(frame.shownTeams(TeamColumn::primary), QStringList{"Беркут-1"});
    }

    void theKeyboardStaysOnItsControl()
    {
        TeamsTabFrame frame;
        frame.open({kTabDevice, false});
        TeamsTabFrame::choose(frame.column(TeamColumn::primary)->pickDropdown(), "g-1010");
        AddTeamButton* add = frame.column(TeamColumn::primary)->addButton();
        add->setFocus();
        QTest::keyClick(add, Qt::Key_Space);
        frame.settle();
        QCOMPARE(frame.shownTeams(TeamColumn::primary), (QStringList{"Беркут-1", "Қыран-2"}));
        // The button waits for the next pick: the keyboard is on the pick.
        QWidget* focused = frame.window.focusWidget();
        QVERIFY(focused);
        QCOMPARE(focused->objectName(), "primaryPick");
        QVERIFY(frame.panel->isAncestorOf(focused));
        // A control that stays keeps the keyboard through the change and the reload.
        ResponseTeamDropdown* row = frame.teamRow(TeamColumn::primary, 1);
        row->setFocus();
        TeamsTabFrame::choose(row, "g-1011");
        frame.settle();
        QCOMPARE(frame.shownTeams(TeamColumn::primary), (QStringList{"Беркут-1", "Беркут-3"}));
        // The row is found by its name, which carries its index counted from 0, because the reload
        // may have put a new widget in its place.
        QCOMPARE(frame.window.focusWidget()->objectName(), "primaryTeam-1");
    }

    // The tab over real sockets: teams added, replaced and removed, each kept by the service
    // and shown after the reload.
    void changesTheTeamsOfAnObject_data()
    {
        QTest::addColumn<bool>("virtualObject");
        QTest::newRow("a device of the maker's line") << false;
        QTest::newRow("a virtual object") << true;
    }
    void changesTheTeamsOfAnObject()
    {
        QFETCH(bool, virtualObject);
        TeamsTabFrame frame;
        const QString id = virtualObject ? kTabVirtual : kTabDevice;
        frame.open({id, virtualObject});
        // Reads the teams from the demo service and not from the widgets, so a column that only
        // looked right would not pass.
        auto kept = [&](const char* list) {
            const QJsonObject groups = virtualObject ? frame.teams().virtualObjectGroups(id)
                                                     : frame.teams().deviceGroups(id);
            return keptIds(groups.value(QLatin1String(list)));
        };
        const QStringList primaryBefore = kept("activeGroups");
        const QStringList backupBefore = kept("reserveGroups");

        // Added to the backup column.
        TeamsTabFrame::choose(frame.column(TeamColumn::backup)->pickDropdown(), "g-1012");
        frame.column(TeamColumn::backup)->addButton()->press();
        frame.settle();
        // A new team goes to the end: the virtual object's backup list becomes g-1001, g-1091,
        // g-1012.
        QCOMPARE(kept("reserveGroups"), backupBefore + QStringList{"g-1012"});
        QCOMPARE(frame.shownTeams(TeamColumn::backup).last(), "Сокол-3");
        QVERIFY(!frame.column(TeamColumn::backup)->pickDropdown()->value());

        // The primary team replaced.
        TeamsTabFrame::choose(frame.teamRow(TeamColumn::primary, 0), "g-1014");
        frame.settle();
        // The new team takes the place of the old one. Both objects start with a single primary
        // team, so the rest is empty and only g-1014 is left.
        QCOMPARE(kept("activeGroups"), QStringList{"g-1014"} + primaryBefore.mid(1));
        QCOMPARE(frame.shownTeams(TeamColumn::primary).first(), "Тулпар-3");

        // The first backup team removed.
        frame.column(TeamColumn::backup)->rows().first().remove->press();
        frame.settle();
        QCOMPARE(kept("reserveGroups"), backupBefore.mid(1) + QStringList{"g-1012"});
        // One team was added and one removed, so the column is as long as at the start.
        QCOMPARE(frame.shownTeams(TeamColumn::backup).size(), backupBefore.size());

        const QString path =
            virtualObject ? "noda/virtual-objects/" + id + "/group/" : "noda/" + id + "/group/";
        // Four writes for three changes: a replacement is sent as two requests, the old team's
        // removal first and the new team's addition after it. The path alone tells a virtual
        // object from a device.
        QCOMPARE(frame.writes(), (QStringList{path + "g-1012/reserve/add",
                                              path + primaryBefore.first() + "/active/remove",
                                              path + "g-1014/active/add",
                                              path + backupBefore.first() + "/reserve/remove"}));
        QVERIFY(frame.toasts().isEmpty());
    }
};

ZT_WIDGET_TEST_MAIN(ObjectResponseTeamsPanelTest)
#include "ObjectResponseTeamsPanelTest.moc"
