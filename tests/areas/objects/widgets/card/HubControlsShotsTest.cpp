// A hub's about tab in the object card with its security and daily automation cards, on hubs of
// the double in each status and with each kind of stored schedule, during an action, in a
// column narrow enough that the buttons wrap and with the time picker open, in Russian, Kazakh
// and English, at 1280×800 and in the smallest window the console allows. Each shot is checked
// to fit. With SHOTS naming a folder, each is also written there as
// hub-controls-<what>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/objects/tests_areas_objects_widgets
//       HubControlsShotsTest
#include "app/UiChoicesNotifier.h"
#include "areas/objects/ObjectCardTabChoice.h"
#include "areas/objects/ObjectCardTabs.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/card/ObjectCardNotifier.h"
#include "areas/objects/widgets/card/HubSchedulePanel.h"
#include "areas/objects/widgets/card/HubSecurityPanel.h"
#include "areas/objects/widgets/card/ObjectAboutTab.h"
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "areas/objects/widgets/card/SecurityActionButton.h"
#include "areas/objects/widgets/card/TimePickButton.h"
#include "devserver/DemoObjects.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <memory>

using namespace zt;
using namespace zt::testing;

namespace hubshots {

// One picture to take: which hub is shown and under what conditions. The data rows carry only an
// index into kHubShots, and theCards reads the rest from here.
struct HubShot
{
    const char* name;
    // Has to be the id of a row in shotRows: theCards looks the hub up in the loaded list and
    // fails when it is not there.
    const char* hubId;
    // A card action runs: both buttons disabled.
    bool busy;
    // The card in a column this wide; 0 for the whole window.
    int width;
    // The arming time's picker open over the card.
    bool picker;
};

// Several shots may share a hub, as armed, busy and narrow do with hub-armed; the name keeps their
// pictures apart, so it has to be unique.
const HubShot kHubShots[] = {
    {"armed", "hub-armed", false, 0, false},
    {"disarmed-automation-off", "hub-disarmed", false, 0, false},
    {"sleep", "hub-sleep", false, 0, false},
    {"partial", "hub-stay", false, 0, false},
    {"unknown-status", "hub-unknown", false, 0, false},
    {"empty-status", "hub-empty", false, 0, false},
    {"busy", "hub-armed", true, 0, false},
    {"narrow", "hub-armed", false, 330, false},
    {"automation-on", "hub-auto", false, 0, false},
    {"automation-seconds", "hub-seconds", false, 0, false},
    {"automation-outside-zone", "hub-outside", false, 0, false},
    {"time-picker", "hub-auto", false, 0, true},
};

// The fields of extra go in last, and QJsonObject::insert replaces a key already present, so an
// extra wins over the common value of the same name.
dev::DemoObjectRow shotHubRow(const char* hubId, const char* statusName, QJsonObject extra = {})
{
    QJsonObject object{{"id", QLatin1String(hubId)},
                       {"hubId", QLatin1String(hubId)},
                       {"hubNumber", "4100"},
                       {"facilityName", QStringLiteral("Банк «Алатау»")},
                       {"address", QStringLiteral("Алматы, Абая, 10")},
                       {"connected", true},
                       {"onMonitoring", true},
                       {"statusName", QLatin1String(statusName)}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        object.insert(it.key(), it.value());
    return {QJsonObject{{"rowType", "HUB"}, {"object", object}}, {QStringLiteral("ALL")}};
}

QList<dev::DemoObjectRow> shotRows()
{
    // The rows without extra fields have no schedule keys. hub-seconds stores times with seconds
    // and its offset as a text, while hub-outside leaves out both times and has only the offset 7.
    return {shotHubRow("hub-armed", "SECURITY_ACTIVE"),
            shotHubRow("hub-disarmed", "SECURITY_DISABLED"),
            shotHubRow("hub-sleep", "SLEEP_MODE"),
            shotHubRow("hub-stay", "STAY_HOME"),
            shotHubRow("hub-unknown", "MAINTENANCE"),
            shotHubRow("hub-empty", ""),
            shotHubRow("hub-auto", "SECURITY_ACTIVE",
                       {{"isScheduleEnabled", true},
                        {"armTime", "21:30"},
                        {"disarmTime", "06:00"},
                        {"timezoneOffset", 5}}),
            shotHubRow("hub-seconds", "SECURITY_DISABLED",
                       {{"isScheduleEnabled", true},
                        {"armTime", "20:00:00"},
                        {"disarmTime", "08:00:00"},
                        {"timezoneOffset", "6"}}),
            shotHubRow("hub-outside", "SECURITY_DISABLED",
                       {{"isScheduleEnabled", true}, {"timezoneOffset", 7}})};
}

} // namespace hubshots

using namespace hubshots;

// One session serves every shot, so theCards sets the tab choice and the action flag anew each
// time and clears the flag again at its end.
class HubControlsShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The double gets its rows in prepare, before the list is loaded, so the loaded list holds
        // the hubs of shotRows.
        m_session =
            std::make_unique<SignedIn>(SignedInOptions{.prepare = [](ServiceDouble& service) {
                service.service().area<dev::DemoObjects>().setRows(shotRows());
            }});
        QVERIFY(await(m_session->scope->notifier(objectsListProvider).loadObjectsList()));
    }
    void cleanupTestCase() { m_session.reset(); }

    void theCards_data()
    {
        // Covers the whole table, so a new entry in kHubShots is photographed without a change
        // here.
        addShotRowsIndexed(0, int(std::size(kHubShots)),
                           [](int shot) { return kHubShots[shot].name; });
    }
    void theCards()
    {
        QFETCH(int, shot);
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        const HubShot& what = kHubShots[shot];
        SignedIn& session = *m_session;
        // Stays empty when no listed object has the id, which the check after the loop turns into
        // a failure before anything is dereferenced.
        std::optional<MonitoredObject> object;
        for (const MonitoredObject& item : session.scope->read(objectsListProvider).items) {
            if (item.id == QLatin1String(what.hubId))
                object = item;
        }
        QVERIFY(object);
        // A tab is chosen by its position among the tabs visible for this type, so the position of
        // the about tab is searched for. The choice is made before the view is built, so that the
        // view opens on it.
        const QList<ObjectCardTab> tabs = visibleTabs(object->type, false);
        for (int i = 0; i < tabs.size(); ++i) {
            if (tabs.at(i).kind == ObjectTabKind::about)
                chooseObjectCardTab(session.scope->notifier(uiChoicesProvider), object->id, i);
        }
        ObjectCardNotifier& card = session.scope->notifier(objectCardProvider);
        // Set ahead of the view, so that the busy shot has disabled buttons from the start.
        card.setActionInProgress(what.busy);

        QWidget window;
        paintAsPage(window);
        // The texts are switched before the view is made, so that its widgets are built in the
        // language of the shot.
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        auto* row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        auto* view = new ObjectCardView(
            *session.scope, *object, [] {}, &window);
        // A narrow card keeps its fixed width and the stretch takes the rest, so the window still
        // has the size asked for: at 1280 wide, a card of 330 leaves 950 empty.
        if (what.width > 0) {
            view->setFixedWidth(what.width);
            row->addWidget(view);
            row->addStretch(1);
        } else {
            row->addWidget(view);
        }
        window.resize(size);
        window.show();
        QApplication::processEvents();
        auto* tab = dynamic_cast<ObjectAboutTab*>(view->content());
        QVERIFY(tab);
        auto* scroll = tab->findChild<QScrollArea*>(QStringLiteral("objectAboutScroll"));
        QVERIFY(scroll);
        QTest::qWait(50);
        // The scroll bar has its range only after the layout has run, hence the events and the
        // wait before. The checks below want the buttons and the schedule inside the window, so
        // the tab is scrolled to its end.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QApplication::processEvents();
        HubSecurityPanel* security = tab->securityPanel();
        HubSchedulePanel* schedule = tab->schedulePanel();
        QVERIFY(security && schedule);
        QCOMPARE(security->armingButton()->isEnabled(), !what.busy);
        QCOMPARE(security->stayHomeButton()->isEnabled(), !what.busy);
        // Narrow, the buttons take a second row where one row has no room for both.
        if (what.width > 0) {
            // Label lengths differ by language, so the expected rows are worked out from the real
            // widths and a gap of 10. In a parent of 300, buttons of 150 and 140 need exactly 300
            // and share a row; at 150 and 141 the second one wraps.
            const bool oneRow =
                security->armingButton()->width() + security->stayHomeButton()->width() + 10 <=
                security->stayHomeButton()->parentWidget()->width();
            QCOMPARE(security->stayHomeButton()->y() == security->armingButton()->y(), oneRow);
        }
        // Stays null for shots without the picker, and the later steps on the dial are skipped
        // then.
        QWidget* dial = nullptr;
        if (what.picker) {
            QTest::mouseClick(schedule->timeButtons().first(), Qt::LeftButton);
            // The dial is not there as soon as the click returns, so it is waited for until it is
            // both found and visible.
            QVERIFY(awaitUntil([&] {
                dial = window.findChild<QWidget*>(QStringLiteral("timeDial"));
                return dial != nullptr && dial->isVisible();
            }));
        }
        QTest::qWait(100);
        // The Russian texts come back ahead of the checks, because a failed check returns from the
        // test at once.
        setCurrentTexts(AppTextsRu);
        // A layout does not let its window go below the minimum size of its content, so content
        // too large for the shot would show up here as a bigger window.
        QCOMPARE(window.size(), size);
        QVERIFY(fitsIn(*tab, window));
        QVERIFY(fitsIn(*security->armingButton(), window));
        QVERIFY(fitsIn(*security->stayHomeButton(), window));
        QVERIFY(fitsIn(*security->stayHomeButton(), *security));
        QVERIFY(fitsIn(*schedule, window));
        if (dial)
            QVERIFY(fitsIn(*dial, window));
        QVERIFY(saveShot(window, QStringLiteral("hub-controls-") + what.name + u'-' + variant +
                                     u'-' + lang));
        // The open picker is dismissed before its window goes out of scope.
        if (dial)
            QTest::keyClick(dial, Qt::Key_Escape);
        // The flag lives in the shared session and would otherwise outlast the busy shot.
        card.setActionInProgress(false);
    }

private:
    // Made in initTestCase and released in cleanupTestCase, so it outlives the window of each
    // shot.
    std::unique_ptr<SignedIn> m_session;
};

ZT_WIDGET_TEST_MAIN(HubControlsShotsTest)
#include "HubControlsShotsTest.moc"
