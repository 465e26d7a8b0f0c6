// The queue page with an incident whose object panel shows where its alarm came from, over the
// double's tiles, in Russian, Kazakh and English, at 1280×800, 1366×768 and the smallest window
// (956×538). Each shot is checked to fit its window. With SHOTS naming a folder, each is also
// written there as monitoring-origin-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/monitoring/tests_areas_monitoring_widgets
//       IncidentOriginShotsTest
#include "app/LocaleNotifier.h"
#include "areas/monitoring/widgets/AlarmOriginCard.h"
#include "areas/monitoring/widgets/IncidentHeader.h"
#include "areas/monitoring/widgets/IncidentObjectInfo.h"
#include "areas/monitoring/widgets/IncidentQueueModel.h"
#include "areas/monitoring/widgets/IncidentQueueTable.h"
#include "areas/monitoring/widgets/IncidentQueueView.h"
#include "areas/monitoring/widgets/MonitoringFrame.h"
#include "areas/monitoring/widgets/QueueIncidentPanel.h"
#include "kit/map/MapView.h"
#include "kit/map/TileLoader.h"
#include "support/DoubleTiles.h"
#include "support/JsonTesting.h"
#include "support/Screenshots.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

namespace originshots {

// Two incidents of the queue, the first at a bank in Almaty with its place on its hub.
QList<Incident> shotIncidents()
{
    return {Incident::fromJson(jsonObject(R"({
                "id": "shot-1", "createDate": "2026-12-17T08:00:00Z", "alarmLevel": "high",
                "description": "Движение в зоне 2",
                "hub": {"hubId": "h-1", "hubNumber": "1001", "facilityName": "Центральный банк",
                        "address": "Алматы, пр. Абая 10", "phoneNumber": "+7 727 244 01 00",
                        "workSchedule": "09:00–18:00",
                        "latitude": 43.2389, "longitude": 76.8897}})")),
            Incident::fromJson(jsonObject(R"({
                "id": "shot-2", "createDate": "2026-12-17T07:40:00Z",
                "noda": {"deviceId": "n-2", "nodaNumber": "2002", "displayName": "Аптека",
                         "address": "Астана, ул. Кенесары 4"}})"))};
}

} // namespace originshots

using namespace originshots;

class IncidentOriginShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theIncidentPanelWithItsOrigin_data()
    {
        addShotRows({shotAt1280, shotAt1366, shotAtSmallest});
    }
    void theIncidentPanelWithItsOrigin()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        MonitoringFrame f(MonitoringFrame::Service::double_, {placedQueue(), tilesOfTheDouble()});
        f.scope->notifier(localeProvider).setLocale(AppLocale(locale));
        paintAsPage(f.window);
        f.window.resize(size);
        IncidentQueueView* view = f.showAfterFirstLoad(new IncidentQueueView(*f.scope, {}));
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        IncidentQueueState state;
        state.items = shotIncidents();
        state.hasNext = false;
        f.placed().put(state);

        IncidentQueueTable* table = view->table();
        const QModelIndex first = view->model().index(0, IncidentQueueModel::objectColumn);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(first).center());
        QueueIncidentPanel* panel = view->incidentPanel();
        QVERIFY(panel);
        AlarmOriginCard* card = panel->header()->objectInfo()->alarmOriginCard();
        QVERIFY(card);
        QCOMPARE(card->map()->camera(), (MapCamera{{43.2389, 76.8897}, 16}));
        // The card is where the facts end; the header scrolls it into view as an operator would,
        // the pin at least where the window is small.
        panel->header()->ensureWidgetVisible(card, 0, 0);
        panel->header()->ensureWidgetVisible(card->pin(), 0, 24);

        TileLoader& tiles = f.scope->read(tileLoaderProvider);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QList<VisibleTile> visible = card->map()->viewport().tiles();
                if (visible.isEmpty())
                    return false;
                for (const VisibleTile& tile : visible) {
                    if (tiles.state(tile.key) != TileLoader::TileState::ready)
                        return false;
                }
                return true;
            }(),
            10000);
        QTest::qWait(50);
        QVERIFY(fitsIn(*view, f.window));
        QCOMPARE(card->pin()->visibleRegion().boundingRect().size(), card->pin()->size());
        QVERIFY(saveShot(f.window, "monitoring-origin-" + variant + "-" + lang));
    }
};

ZT_WIDGET_TEST_MAIN(IncidentOriginShotsTest)
#include "IncidentOriginShotsTest.moc"
