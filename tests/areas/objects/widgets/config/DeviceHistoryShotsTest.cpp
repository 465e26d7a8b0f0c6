// The device's event history on its own (the object card's tab lists do not offer it) over the
// double's pharmacy device, with entries of every time form and the clock warning, then its
// empty and its failed view; and the hub's equipment list with a search that hides the device
// shown beside it. In Russian, Kazakh and English at 1280×800 and in the smallest window, each
// checked to fit. With SHOTS naming a folder, each is also written there:
//   SHOTS=docs/screenshots build/tests/areas/objects/tests_areas_objects_widgets
//       DeviceHistoryShotsTest
#include "app/LocaleNotifier.h"
#include "areas/devices/DeviceCardNotifier.h"
#include "areas/devices/widgets/DeviceListRow.h"
#include "areas/devices/widgets/DeviceStatePanel.h"
#include "areas/devices/widgets/ObjectDeviceList.h"
#include "areas/devices/widgets/config/DeviceHistoryEntryCard.h"
#include "areas/objects/ObjectDevices.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/widgets/card/HubEquipmentView.h"
#include "areas/objects/widgets/config/DeviceConfigScreen.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace device_history_shots {

// Built by hand rather than read from the objects list, so theHistory can open the screen without
// loading that list first. The id is the one the double holds a demo history for, which is why the
// "entries" rows need no canned reply.
MonitoredObject pharmacyDevice()
{
    MonitoredObject object;
    object.type = MonitoredObjectType::noda;
    object.id = QStringLiteral("n-20");
    object.techId = QStringLiteral("n-20");
    object.online = true;
    object.raw.insert(QStringLiteral("status"), QStringLiteral("DISARMED"));
    return object;
}

} // namespace device_history_shots

using namespace device_history_shots;

class DeviceHistoryShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each data row. The current texts are shared by the whole process, so
    // a Kazakh or English row would otherwise leak its language into what runs next.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void theHistory_data() { addShotRowsNamed({"entries", "empty", "failed"}); }
    void theHistory()
    {
        QFETCH(QString, what);
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        SignedIn f({.login = kInstaller});
        f.scope->notifier(localeProvider).setLocale(AppLocale(locale));
        const QString path = QStringLiteral("/embrix-backend/api/v1/noda-event-history");
        // Queued before the screen starts, because its first request takes the reply. The
        // "entries" rows queue nothing and get the double's own history.
        if (what == u"empty")
            f.service.server().enqueue(
                "GET", path, CannedReply::json(200, QJsonObject{{"content", QJsonArray()}}));
        if (what == u"failed")
            f.service.server().enqueue(
                "GET", path,
                CannedReply::json(403, QJsonObject{{"code", 403}, {"message", "Access denied"}}));
        QWidget window;
        paintAsPage(window);
        window.resize(size);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(24, 12, 24, 12);
        const MonitoredObject object = pharmacyDevice();
        // The device card is loaded for the same object before the screen is built over it, in the
        // order the screen's other tests keep.
        f.scope->notifier(deviceCardProvider).load(deviceCardSubject(object));
        auto* screen = new DeviceConfigScreen(*f.scope, object, DeviceConfigMode::history, &window);
        column->addWidget(screen);
        window.show();
        screen->ensureStarted();
        // Any view but progress ends the wait, a failure included, so the branches below still
        // check which one came.
        QVERIFY(awaitUntil([&] { return screen->view() != DeviceConfigScreen::View::progress; }));
        if (what == u"entries") {
            QVERIFY(!screen->historyCards().isEmpty());
            // One warned card is enough: the flag stays true once set, and it proves that the
            // picture really holds the clock warning.
            bool warned = false;
            for (DeviceHistoryEntryCard* card : screen->historyCards())
                warned = warned || card->warning();
            QVERIFY(warned);
            for (DeviceHistoryEntryCard* card : screen->historyCards())
                QVERIFY(card->width() <= screen->width());
        } else {
            QVERIFY(screen->messageView());
        }
        // Runs the event loop a little longer, so that pending layout and paint work is done
        // before sizes are measured and the picture is taken.
        QTest::qWait(50);
        // A layout whose minimum is larger than the window makes a top-level window grow. An
        // unchanged size therefore shows that the content did not push it wider or taller.
        QCOMPARE(window.size(), size);
        QVERIFY(fitsIn(*screen, window));
        // The header button may be absent, so it is measured only when the screen has one.
        if (screen->refreshButton())
            QVERIFY(fitsIn(*screen->refreshButton(), window));
        // State, language and variant all go into the name, so no row overwrites the picture of
        // another.
        QVERIFY(
            saveShot(window, QStringLiteral("device-history-%1-%2-%3").arg(what, lang, variant)));
    }

    void theEquipmentSearch_data() { addShotRows({shotAt1280, shotAtSmallest}); }
    void theEquipmentSearch()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        SignedIn f;
        f.scope->notifier(localeProvider).setLocale(AppLocale(locale));
        QVERIFY(await(f.scope->notifier(objectsListProvider).loadObjectsList()));
        std::optional<MonitoredObject> hub;
        // Takes the first hub with more than three devices: the test presses the second row and
        // then needs a device with another title to search for.
        for (const MonitoredObject& item : f.scope->read(objectsListProvider).items) {
            if (!hub && item.type == MonitoredObjectType::hub && objectDevices(item).size() > 3)
                hub = item;
        }
        QVERIFY(hub);
        QWidget window;
        paintAsPage(window);
        window.resize(size);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(24, 12, 24, 12);
        auto* view = new HubEquipmentView(*f.scope, *hub, &window);
        column->addWidget(view);
        window.show();
        QApplication::processEvents();
        auto* list = dynamic_cast<ObjectDeviceList*>(view->content());
        QVERIFY(list);
        // The second row rather than the first, so that a fall back to the first row after the
        // search would show up as a changed id.
        list->rows().at(1)->press();
        const QString chosen = list->selectedId();
        const QString shownTitle = list->statePanel()->title();
        // A search for another device's name, which leaves the chosen one out.
        QString other;
        // Titles are compared, not ids, because the search goes by text: a device with the same
        // title would keep the chosen one in the list.
        for (DeviceListRow* row : list->rows()) {
            if (other.isEmpty() && row->fields().title != shownTitle)
                other = row->fields().title;
        }
        QVERIFY(!other.isEmpty());
        list->search()->setText(other);
        QVERIFY(!list->rows().isEmpty());
        // No row left is selected, yet the id and the panel's title below are unchanged. Together
        // they show that the search hides the chosen device without dropping the choice.
        for (DeviceListRow* row : list->rows())
            QVERIFY(!row->isSelected());
        QCOMPARE(list->selectedId(), chosen);
        QCOMPARE(list->statePanel()->title(), shownTitle);
        QTest::qWait(50);
        QCOMPARE(window.size(), size);
        QVERIFY(fitsIn(*view, window));
        QVERIFY(saveShot(window, QStringLiteral("equipment-search-%1-%2").arg(lang, variant)));
    }
};

ZT_TEST_MAIN(DeviceHistoryShotsTest)
#include "DeviceHistoryShotsTest.moc"
