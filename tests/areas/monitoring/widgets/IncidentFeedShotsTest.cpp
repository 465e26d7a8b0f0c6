// The queue page with an incident's object feed under its details and the devices tab open: a
// bank's hub with its devices, a pharmacy's device with its zones, and a warehouse whose
// incident names no device; each feed holds the incident's own events that the journal does not
// list, highlighted. In Russian, Kazakh and English, at 1280×800 and the smallest window
// (956×538); each shot is checked to fit its window. With SHOTS naming a folder, each is also
// written there as monitoring-feed-<object>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/monitoring/tests_areas_monitoring_widgets
//       IncidentFeedShotsTest
#include "app/LocaleNotifier.h"
#include "app/UiChoicesNotifier.h"
#include "areas/monitoring/widgets/EventHistoryModel.h"
#include "areas/monitoring/widgets/EventHistoryView.h"
#include "areas/monitoring/widgets/IncidentDetailsPanel.h"
#include "areas/monitoring/widgets/IncidentObjectDevicesTab.h"
#include "areas/monitoring/widgets/IncidentObjectEventsView.h"
#include "areas/monitoring/widgets/IncidentQueueModel.h"
#include "areas/monitoring/widgets/IncidentQueueTable.h"
#include "areas/monitoring/widgets/IncidentQueueView.h"
#include "areas/monitoring/widgets/MonitoringFrame.h"
#include "areas/monitoring/widgets/QueueIncidentPanel.h"
#include "areas/objects/widgets/config/DeviceConfigScreen.h"
#include "areas/objects/widgets/config/SingleDevicePanel.h"
#include "devserver/CannedReply.h"
#include "devserver/DevServer.h"
#include "support/JsonTesting.h"
#include "support/Screenshots.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QPointer>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace feedshots {

// The frame's clock stands at 2023-11-14 22:13:20 UTC; the incidents came a little before.
QList<Incident> feedShotIncidents()
{
    // The three ids matter elsewhere: the test's data builds "shot-hub", "shot-device" and
    // "shot-none" from its object names and looks the rows up by them. In the first incident only
    // the panic event carries a journalId, "j-1", the same id and time as the first row of
    // feedShotRows; the tamper and shelf events have no journal entry to match. The last noda has
    // a number and a name but no deviceId, which is what makes it the incident without a device.
    return {Incident::fromJson(jsonObject(R"({
                "id": "shot-hub", "createDate": "2023-11-14T21:40:00Z", "alarmLevel": "high",
                "description": "Тревожная кнопка",
                "hub": {"hubId": "h-1", "hubNumber": "1001", "facilityName": "Центральный банк",
                        "address": "Алматы, пр. Абая 10",
                        "devices": [
                            {"id": "d-11", "name": "Датчик движения, зал", "roomName": "Зал",
                             "signalLevel": 3, "battery": "87 %"},
                            {"id": "d-12", "name": "Геркон, хранилище", "roomName": "Хранилище",
                             "signalLevel": 2, "battery": "12 %"},
                            {"id": "d-13", "name": "Тревожная кнопка, касса",
                             "roomName": "Касса", "signalLevel": 4}]},
                "events": [
                    {"eventCode": "ALARM_PANIC", "occurredAt": "2023-11-14T21:39:58Z",
                     "journalId": "j-1"},
                    {"eventCode": "TAMPER_OPEN", "occurredAt": "2023-11-14T21:40:30Z"},
                    {"eventCode": "SHELF_WEIGHT_CHANGED", "occurredAt": "2023-11-14T21:41:10Z"}]})")),
            Incident::fromJson(jsonObject(R"({
                "id": "shot-device", "createDate": "2023-11-14T21:30:00Z",
                "description": "Пожар на складе",
                "noda": {"deviceId": "n-20", "nodaNumber": "2002", "displayName": "Аптека",
                         "address": "Астана, ул. Кенесары 4"},
                "events": [{"eventCode": "ALARM_FIRE", "occurredAt": "2023-11-14T21:29:40Z"}]})")),
            Incident::fromJson(jsonObject(R"({
                "id": "shot-none", "createDate": "2023-11-14T21:20:00Z",
                "description": "Потеря связи",
                "noda": {"nodaNumber": "3003", "displayName": "Склад",
                         "address": "Алматы, ул. Толе би 55"},
                "events": [{"eventCode": "DEVICE_LOST", "occurredAt": "2023-11-14T21:19:00Z"},
                           {"eventCode": "POWER_LOST", "occurredAt": "2023-11-14T21:19:30Z"}],
                "historyList": [{"message": "Потеря связи", "created_at": "2023-11-14T21:20:00Z"}]})"))};
}

// An object's log as its source answers: the day's arming and disarming, and the panic button's
// journal entry.
QJsonArray feedShotRows(const char* prefix)
{
    // The prefix keeps the ids of the two logs apart, "h1-2" in one and "n20-2" in the other. The
    // first row ignores it: its id must stay "j-1" to be the entry that the hub incident's panic
    // event points to. That row must also stay first, since the caller drops it by position.
    const QString p = QString::fromLatin1(prefix);
    return QJsonArray{QJsonObject{{"id", "j-1"},
                                  {"createDate", "2023-11-14T21:39:58Z"},
                                  {"event", "Тревожная кнопка"},
                                  {"type", "ALARM"}},
                      QJsonObject{{"id", p + "2"},
                                  {"createDate", "2023-11-14T19:02:00Z"},
                                  {"event", "Постановка на охрану"},
                                  {"user", "Ключ 3"}},
                      QJsonObject{{"id", p + "3"},
                                  {"createDate", "2023-11-14T08:55:00Z"},
                                  {"event", "Снятие с охраны"},
                                  {"user", "Ключ 1"}},
                      QJsonObject{{"id", p + "4"},
                                  {"createDate", "2023-11-13T19:05:00Z"},
                                  {"event", "Постановка на охрану"},
                                  {"user", "Ключ 3"}},
                      QJsonObject{{"id", p + "5"},
                                  {"createDate", "2023-11-13T13:20:00Z"},
                                  {"event", "Снова на связи"}}};
}

} // namespace feedshots

using namespace feedshots;

// One data-driven test takes every shot, each row with a frame of its own. The class is declared
// in a .cpp file with Q_OBJECT, so the generated .moc file has to be included at the end, after
// the class it describes.
class IncidentFeedShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Three objects, three languages and two sizes make 3 × 3 × 2 = 18 rows. The object's name is
    // used twice: it starts the variant in the picture's file name, and with "shot-" before it
    // gives the id of the incident to click.
    void theFeedAndTheDevicesTab_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("incidentId");
        for (const char* object : {"hub", "device", "none"}) {
            // The first pair names its type so that the element type of the list can be deduced;
            // the bare braces after it are then converted to that type.
            for (const auto& [code, locale] :
                 {std::pair{"ru", AppLocale::ru}, {"kk", AppLocale::kk}, {"en", AppLocale::en}}) {
                for (const ShotSize& shot : {shotAt1280, shotAtSmallest})
                    QTest::addRow("%s %s %s", object, code, shot.name)
                        << int(locale) << QString::fromLatin1(code)
                        << QString::fromLatin1(object) + '-' + QString::fromLatin1(shot.name)
                        << shot.size << "shot-" + QString::fromLatin1(object);
            }
        }
    }
    void theFeedAndTheDevicesTab()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        QFETCH(QString, incidentId);
        // The placedQueue override lets the test put the queue's state in by hand further down,
        // while the requests of the panels still go to the double server.
        MonitoringFrame f(MonitoringFrame::Service::double_, {placedQueue()});
        f.scope->notifier(localeProvider).setLocale(AppLocale(locale));
        // The choice of tab is stored before any details panel exists, so the panel has to pick it
        // up when it is built. The comparison of currentKey with "devices" below depends on this
        // order.
        f.scope->notifier(uiChoicesProvider)
            .setUiChoice(IncidentDetailsPanel::choiceKey, QStringLiteral("devices"));
        // Both replies are queued for every row, whichever object it clicks, and must be in place
        // before the click that makes the panels ask. With hasNext false the log is a single page.
        f.double_.server().enqueue(
            "POST", "/api/v1/journal/filter",
            CannedReply::envelope(QJsonObject{{"data", feedShotRows("h1-")}, {"hasNext", false}}));
        // The device's own log has no journal entry of the bank's.
        QJsonArray deviceRows = feedShotRows("n20-");
        // This takes out the "j-1" row and leaves four, all with "n20-" ids.
        deviceRows.removeFirst();
        // The path holds "n-20", the deviceId of the "shot-device" incident; the two must be
        // changed together.
        f.double_.server().enqueue("GET", "/api/v1/noda/n-20/commands/logs",
                                   CannedReply::envelope(QJsonObject{{"data", deviceRows}}));
        paintAsPage(f.window);
        // The size is set before the view is built, so the layout is made for it from the start
        // and is not squeezed into it afterwards.
        f.window.resize(size);
        IncidentQueueView* view = f.showAfterFirstLoad(new IncidentQueueView(*f.scope, {}));
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // The view has finished its first load by now, and the three incidents are put in as its
        // whole state. With hasNext false there is no further page to add rows to the ones the
        // test knows.
        IncidentQueueState state;
        state.items = feedShotIncidents();
        state.hasNext = false;
        f.placed().put(state);

        IncidentQueueTable* table = view->table();
        // The row is looked up by id and not taken from the order of feedShotIncidents, so the
        // test does not rely on how the model sorts. The click goes to the viewport because
        // visualRect gives viewport coordinates.
        const QModelIndex cell =
            view->model().index(view->model().rowOf(incidentId), IncidentQueueModel::objectColumn);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
        // The panel's own incident id is checked as well as its presence, so a panel still showing
        // another incident does not end the wait. The pointers below are taken only after this.
        QVERIFY(awaitUntil([&] {
            return view->incidentPanel() && view->incidentPanel()->incident().id == incidentId;
        }));
        QueueIncidentPanel* panel = view->incidentPanel();
        IncidentObjectEventsView* events = panel->objectEventsView();
        // Every feed shows history rows with at least one of the incident's own highlighted.
        QVERIFY(awaitUntil([&] {
            // The feed is fetched again at each poll, because the widget there need not be a
            // history view yet; until it is one, the cast gives null and the wait goes on.
            auto* history = dynamic_cast<EventHistoryView*>(events->feed());
            if (!history)
                return false;
            // Both conditions must hold for the same row. A highlighted journal row alone would
            // not do, nor would an added event without its highlight.
            for (int row = 0; row < history->model()->rowCount(); ++row) {
                if (history->model()->isHighlighted(row) &&
                    history->model()->eventAt(row).value("__incidentSynthetic").toBool())
                    return true;
            }
            return false;
        }));
        IncidentDetailsPanel* details = panel->detailsPanel();
        QVERIFY(details);
        QCOMPARE(details->currentKey(), QString("devices"));
        IncidentObjectDevicesTab* devices = details->devicesTab();
        QVERIFY(devices->isVisibleTo(&f.window));
        // The tab has a different content for each kind of object, and the row's incident decides
        // which of the three must be present.
        if (incidentId == "shot-hub")
            QVERIFY(devices->hubDevices());
        else if (incidentId == "shot-device")
            QVERIFY(devices->singleDevice());
        else
            QVERIFY(devices->noDevice());
        if (devices->singleDevice()) {
            // The wait runs the event loop, in which the panel may be deleted. The guarded pointer
            // then turns null and the first half of the condition ends the wait at once, so the
            // check after it fails cleanly and no dead panel is read.
            QPointer<SingleDevicePanel> single = devices->singleDevice();
            QTRY_VERIFY_WITH_TIMEOUT(!single || !single->screen()->cards().isEmpty(), 10000);
            QVERIFY(single);
        }
        // Pending layout and paint events get a moment to run, so that the sizes below and the
        // picture are of the settled window.
        QTest::qWait(50);
        // Nothing of the panels widens the window beyond its size.
        QCOMPARE(f.window.size(), size);
        // An unchanged window size does not show that the content fits, since a child can reach
        // past the edge of its window; hence this second check.
        QVERIFY(fitsIn(*view, f.window));
        QVERIFY(saveShot(f.window, "monitoring-feed-" + variant + "-" + lang));
    }
};

ZT_WIDGET_TEST_MAIN(IncidentFeedShotsTest)
#include "IncidentFeedShotsTest.moc"
