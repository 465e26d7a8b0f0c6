// The object card's Response team tab on a virtual object of the double: both columns with their
// teams (one beyond the roster's first page, one with a long call sign), a new pick waiting to be
// added, and the load's failure, in Russian, Kazakh and English, at 1280×800 and in the smallest
// window the console allows. Each shot is checked to fit. With SHOTS naming a folder, each is
// also written there as teams-<what>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/objects/tests_areas_objects_widgets
//       ObjectTeamsShotsTest
#include "app/UiChoicesNotifier.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/objects/ObjectCardTabChoice.h"
#include "areas/objects/ObjectCardTabs.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/teams/ObjectTeamsController.h"
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "areas/objects/widgets/teams/AddTeamButton.h"
#include "areas/objects/widgets/teams/ObjectResponseTeamsPanel.h"
#include "areas/objects/widgets/teams/RemoveTeamButton.h"
#include "areas/objects/widgets/teams/ResponseTeamColumn.h"
#include "areas/objects/widgets/teams/ResponseTeamDropdown.h"
#include "devserver/DemoObjectTeams.h"
#include "devserver/DemoResponseTeams.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

#include <memory>

using namespace zt;
using namespace zt::testing;

// One signed-in session and one object serve all rows. initTestCase gives that object its teams,
// and theTab then builds a new window and card for each row, so only what the double stores
// carries over from row to row.
class ObjectTeamsShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_session = std::make_unique<SignedIn>();
        QVERIFY(await(m_session->scope->notifier(objectsListProvider).loadObjectsList()));
        m_session->scope->notifier(companyProvider);
        // The company id is filled in some time after the session starts, so the set-up waits
        // until it is no longer empty.
        QVERIFY(awaitUntil([this] {
            return !m_session->scope->notifier(companyProvider).currentCompanyId().isEmpty();
        }));
        // Keeps the first virtual object of the list; the !m_object test stops later ones from
        // replacing it.
        for (const MonitoredObject& item : m_session->scope->read(objectsListProvider).items) {
            if (item.type == MonitoredObjectType::virtual_ && !m_object)
                m_object = item;
        }
        // The rest of the class dereferences m_object without asking, so a list with no virtual
        // object has to stop the run here.
        QVERIFY(m_object);
        const QList<QJsonObject> crews =
            m_session->service.service().area<dev::DemoResponseTeams>().teams("c-100");
        // A copy of the crew, so the long call sign goes only to this object's teams and the crews
        // list stays as it was.
        QJsonObject longCrew = crews.at(7);
        longCrew.insert("callSign", QStringLiteral("Тулпар-2 ночная смена, резерв Медеуского "
                                                   "района и проспекта Аль-Фараби"));
        // Two teams for each column, the counts theTab compares with. Index 90 needs at least 91
        // teams in the double's list.
        m_session->service.service().area<dev::DemoObjectTeams>().setVirtualObjectGroups(
            m_object->id, {crews.at(0), longCrew}, {crews.at(2), crews.at(90)});
    }
    void cleanupTestCase() { m_session.reset(); }

    void theTab_data() { addShotRowsNamed({"assigned", "pending", "error"}); }
    void theTab()
    {
        QFETCH(QString, what);
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        // Queued before the card is built, because building it starts the load that has to meet
        // this 403. The path carries the id of the very object the card shows.
        if (what == QLatin1String("error")) {
            m_session->service.server().enqueue(
                "GET", "/api/v1/noda/virtual-objects/" + m_object->id + "/groups",
                dev::CannedReply::envelope(QJsonValue::Undefined, 403, "Forbidden", 403));
        }
        QWidget window;
        paintAsPage(window);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        const QList<ObjectCardTab> tabs = visibleTabs(m_object->type, false);
        // The choice is stored as an index among the tabs visible for this object type, not as a
        // tab kind, so it is looked up; -1 means the tab is not there.
        int position = -1;
        for (int i = 0; i < tabs.size(); ++i) {
            if (tabs.at(i).kind == ObjectTabKind::gbrGroups)
                position = i;
        }
        QVERIFY(position >= 0);
        // Chosen before the card exists, so that the card opens on this tab and content() below is
        // already the teams panel.
        chooseObjectCardTab(m_session->scope->notifier(uiChoicesProvider), m_object->id, position);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* card = new ObjectCardView(
            *m_session->scope, *m_object, [] {}, &window);
        column->addWidget(card);
        window.resize(size);
        window.show();
        QApplication::processEvents();
        // Gives null if the card opened on another tab, which the next line catches.
        auto* panel = dynamic_cast<ObjectResponseTeamsPanel*>(card->content());
        QVERIFY(panel);
        // A refused load ends loading too, so this one wait serves the error row as well as the
        // others.
        QVERIFY(awaitUntil([&] { return !panel->controller().state().loading; }));
        QApplication::processEvents();
        QList<QWidget*> checked;
        if (what == QLatin1String("error")) {
            QVERIFY(panel->errorLabel());
            checked.append(panel->errorLabel());
        } else {
            // A pick only waits to be added: the primary column still has its two rows, and what
            // changes is that its add button becomes active.
            if (what == QLatin1String("pending"))
                panel->controller().pick(TeamColumn::primary, QStringLiteral("g-1005"));
            QCOMPARE(panel->column(TeamColumn::primary)->rows().size(), 2);
            QCOMPARE(panel->column(TeamColumn::backup)->rows().size(), 2);
            for (const TeamColumn which : {TeamColumn::primary, TeamColumn::backup}) {
                ResponseTeamColumn* teams = panel->column(which);
                // One sample of each part is enough to check the fit: the title, the first row's
                // remove button and the dropdown.
                checked.append(teams->title());
                checked.append(teams->rows().first().remove);
                checked.append(teams->pickDropdown());
            }
            QCOMPARE(panel->column(TeamColumn::primary)->addButton()->isActive(),
                     what == QLatin1String("pending"));
        }
        QTest::qWait(100);
        // Put back ahead of the closing checks, since a failed QVERIFY returns at once and would
        // skip anything after it.
        setCurrentTexts(AppTextsRu);
        // A layout whose minimum is larger than the asked size makes a top-level window grow, so
        // an unchanged size shows that the content did not push it wider or taller.
        QCOMPARE(window.size(), size);
        QVERIFY(fitsIn(*panel, window));
        for (QWidget* widget : checked)
            QVERIFY2(fitsIn(*widget, window), qPrintable(widget->objectName()));
        QVERIFY(saveShot(window, QStringLiteral("teams-") + what + u'-' + variant + u'-' + lang));
    }

private:
    std::unique_ptr<SignedIn> m_session;
    // Empty until initTestCase finds a virtual object; theTab reads its id and type.
    std::optional<MonitoredObject> m_object;
};

ZT_WIDGET_TEST_MAIN(ObjectTeamsShotsTest)

#include "ObjectTeamsShotsTest.moc"
