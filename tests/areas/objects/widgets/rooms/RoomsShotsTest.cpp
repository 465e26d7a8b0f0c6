// The rooms view of a hub's card and its dialogs: several rooms with the default one picked, a
// search, an empty room, a hub without rooms, the name dialog with each of its refusals, the
// attach dialog and the add device dialog while its types load and while it saves, in Russian,
// Kazakh and English, at 1280×800 and in the smallest window the console allows. Each shot is
// checked to fit. With SHOTS naming a folder, each is also written there as
// rooms-<what>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/objects/tests_areas_objects_widgets RoomsShotsTest
#include "app/UiChoicesNotifier.h"
#include "areas/devices/widgets/AttachDeviceDialog.h"
#include "areas/objects/ObjectCardTabChoice.h"
#include "areas/objects/ObjectsKeys.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/texts/RoomsTexts.h"
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "areas/objects/widgets/rooms/AddDeviceDialog.h"
#include "areas/objects/widgets/rooms/RoomNameDialog.h"
#include "areas/objects/widgets/rooms/RoomsPanel.h"
#include "areas/relay/widgets/editor/FormDropdownField.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/LabeledTextField.h"
#include "kit/components/SearchField.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <memory>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace roomsshots {

// Each value picks a branch of the switch in theRooms. The value rooms has no case there and falls
// to default, which leaves the card as it opens, while noRooms also changes the hub's data before
// the card is built.
enum class Look
{
    rooms,
    search,
    emptyRoom,
    noRooms,
    nameEmpty,
    nameTaken,
    attach,
    addLoading,
    addSaving
};

// The name labels the test row and goes into the picture's file name, so it has to be unique among
// the shots and fit for a file name.
struct RoomsShot
{
    const char* name;
    Look look;
};

// Rows carry an index into this array, and theRooms looks the shot up again by it, so a new look
// needs an entry here as well as a case in the switch.
const RoomsShot kShots[] = {
    {"several", Look::rooms}, {"search", Look::search},          {"empty-room", Look::emptyRoom},
    {"none", Look::noRooms},  {"name-empty", Look::nameEmpty},   {"name-taken", Look::nameTaken},
    {"attach", Look::attach}, {"add-loading", Look::addLoading}, {"add-saving", Look::addSaving},
};

// Three devices are in r1, one each in r2 and r3, none in r4 or r5, and d6 and d7 name no room at
// all. The cases lean on this: r5 must stay without devices, r2 supplies the name that is taken,
// and the searched word stands in the titles of d2 and d3.
const QByteArray kRaw = R"({
    "rooms": [{"id": "r1", "name": "Холл", "defaultRoom": true},
              {"id": "r2", "name": "Кухня"},
              {"id": "r3", "name": "Кеңсе"},
              {"id": "r4", "name": "Склад с очень длинным названием для проверки обрезки"},
              {"id": "r5", "name": "Гараж"}],
    "devices": [{"id": "d1", "title": "Входная дверь", "model": "DoorProtect", "room": {"id": "r1"}},
                {"id": "d2", "title": "Датчик движения", "model": "MotionProtect",
                 "room": {"id": "r1"}},
                {"id": "d3", "title": "Пожарный датчик", "model": "FireProtect",
                 "room": {"id": "r1"}},
                {"id": "d4", "title": "Клавиатура", "model": "KeyPad", "room": {"id": "r2"}},
                {"id": "d5", "title": "Сирена", "model": "HomeSiren", "room": {"id": "r3"}},
                {"id": "d6", "title": "Протечка", "model": "LeaksProtect"},
                {"id": "d7", "title": "Уличная сирена", "model": "StreetSiren"}]
})";

// Polls the window's descendants until one of type T is visible, since panels and dialogs may
// appear only after events have run. The match is by dynamic_cast, which also works for a class
// without its own Q_OBJECT. If several match, the last one found is returned, and the result is
// null when the wait ends without one.
template <class T> T* visibleIn(QWidget& window)
{
    T* found = nullptr;
    awaitUntil([&] {
        for (QWidget* one : window.findChildren<QWidget*>()) {
            if (auto* typed = dynamic_cast<T*>(one); typed && one->isVisible())
                found = typed;
        }
        return found != nullptr;
    });
    return found;
}

} // namespace roomsshots

using namespace roomsshots;

class RoomsShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One signed-in session serves every row, and the objects list is loaded once here, because
    // theRooms takes its hub from that list's state.
    void initTestCase()
    {
        m_session = std::make_unique<SignedIn>();
        QVERIFY(await(m_session->scope->notifier(objectsListProvider).loadObjectsList()));
        QTest::qWait(20);
    }
    void cleanupTestCase() { m_session.reset(); }

    void theRooms_data()
    {
        // The lambda turns an index into the shot's name. The helper fills the other columns that
        // theRooms fetches: language, variant and window size.
        addShotRowsIndexed(0, int(std::size(roomsshots::kShots)),
                           [](int shot) { return roomsshots::kShots[shot].name; });
    }
    void theRooms()
    {
        QFETCH(int, shot);
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        const RoomsShot& what = roomsshots::kShots[shot];
        SignedIn& session = *m_session;
        QWidget window;
        paintAsPage(window);
        // The language is set before the card is built, so that its widgets are created with these
        // texts.
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        // A listed hub, so that its card and its requests are the double's, with the rooms of
        // the shot.
        ObjectsListNotifier& list = session.scope->notifier(objectsListProvider);
        // The loop runs to the end, but the test for an unset hub keeps the first match. The hub
        // needs a techId and a rooms array of its own.
        std::optional<MonitoredObject> hub;
        for (const MonitoredObject& item : list.state().items) {
            if (!hub && item.type == MonitoredObjectType::hub && !item.techId.isEmpty() &&
                item.raw.value("rooms").isArray())
                hub = item;
        }
        QVERIFY(hub);
        // The hub is a copy, so replacing rooms and devices here leaves the loaded list as it was
        // for the next row. The other keys and the id stay, and the id is needed for the request
        // path below.
        QJsonObject raw = hub->raw;
        const QJsonObject rooms = jsonObject(kRaw);
        // A hub without rooms gets an empty array, not a missing key. Its devices stay, some of
        // them still naming rooms that are no longer there.
        raw.insert("rooms",
                   what.look == Look::noRooms ? QJsonValue(QJsonArray{}) : rooms.value("rooms"));
        raw.insert("devices", rooms.value("devices"));
        hub->raw = raw;
        // The selection, the card's tab and the rooms choice are stored before the card is
        // constructed, so that it opens straight on the rooms panel awaited below.
        list.selectObject(*hub);
        chooseObjectCardTab(session.scope->notifier(uiChoicesProvider), hub->id, 1);
        session.scope->notifier(uiChoicesProvider)
            .setUiChoice(uichoice::objectDetailEquipment, QStringLiteral("rooms"));
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* card = new ObjectCardView(
            *session.scope, *hub, [] {}, &window);
        column->addWidget(card);
        window.resize(size);
        window.show();
        QApplication::processEvents();
        RoomsPanel* panel = visibleIn<RoomsPanel>(window);
        QVERIFY(panel);
        // Read before a dialog opens, because the add-saving reply must be queued under the path
        // of this very room.
        const QString forRoom = panel->state().shownRoomId();

        QWidget* dialog = nullptr;
        switch (what.look) {
        case Look::search:
            panel->search()->field()->setText(QStringLiteral("датчик"));
            break;
        case Look::emptyRoom:
            // No device in kRaw names r5, so selecting it must bring up the empty state.
            panel->selectRoom(QStringLiteral("r5"));
            QVERIFY(panel->showsNoDevices());
            break;
        case Look::noRooms:
            QVERIFY(panel->showsNoRooms());
            break;
        case Look::nameEmpty:
        case Look::nameTaken: {
            panel->addRoom();
            auto* naming = visibleIn<RoomNameDialog>(window);
            // Two blanks must count as an empty name, and "КУХНЯ" must clash with the room "Кухня"
            // although the case differs. The error is compared straight after the press, with no
            // wait, so the refusal has to come within that call.
            naming->nameField()->field()->setText(
                what.look == Look::nameEmpty ? QStringLiteral("  ") : QStringLiteral("КУХНЯ"));
            naming->saveButton()->press();
            QCOMPARE(naming->errorText(), what.look == Look::nameEmpty ? RoomsTexts::nameEmpty()
                                                                       : RoomsTexts::nameTaken());
            dialog = naming;
            break;
        }
        case Look::attach:
            panel->attachDevice();
            dialog = visibleIn<AttachDeviceDialog>(window);
            break;
        case Look::addLoading:
            // Queued before the dialog opens, so that the reply is ready when the types are
            // requested. Its delay of 4000 ms far outlasts the 100 ms wait before the picture,
            // which keeps the loading bar in view.
            session.service.server().enqueue("GET", "/api/v1/device/types",
                                             CannedReply::envelope(QJsonArray{}).delayed(4000));
            panel->addDevice();
            dialog = visibleIn<AddDeviceDialog>(window);
            QVERIFY(static_cast<AddDeviceDialog*>(dialog)->loadingBar());
            break;
        case Look::addSaving: {
            // The delayed reply holds the dialog in its saving state. The path has to match the
            // hub and the shown room exactly: with r1 shown it ends in /room/r1/devices/add.
            session.service.server().enqueue(
                "POST", "/api/v1/hub/" + hub->id + "/room/" + forRoom + "/devices/add",
                CannedReply::envelope(QJsonValue::Null).delayed(4000));
            panel->addDevice();
            auto* adding = visibleIn<AddDeviceDialog>(window);
            // The type field exists only once the types have loaded, so it is polled for before
            // the form is filled.
            QTRY_VERIFY(adding->typeField());
            adding->nameField()->field()->setText(QStringLiteral("Датчик на террасе"));
            // QComboBox emits activated only for a user's choice and not for setCurrentIndex, so
            // the signal is sent by hand and the index is set separately.
            Q_EMIT adding->typeField()->box()->activated(1);
            adding->typeField()->box()->setCurrentIndex(1);
            adding->addButton()->press();
            QVERIFY(adding->isSaving());
            dialog = adding;
            break;
        }
        default:
            break;
        }
        // Gives the event loop time to settle the layout while the delayed replies are still
        // pending.
        QTest::qWait(100);
        // A failed check returns from the slot at once, so the language is put back before the
        // last checks.
        setCurrentTexts(AppTextsRu);
        // A layout whose minimum exceeds the window would make the window grow, so an unchanged
        // size shows that the content can shrink to it.
        QCOMPARE(window.size(), size);
        QVERIFY(fitsIn(*card->content(), window));
        if (dialog) {
            // The static cast holds only while each dialog assigned in the switch derives from
            // OverlayDialog.
            auto* overlay = static_cast<OverlayDialog*>(dialog);
            QVERIFY(fitsIn(*overlay->card(), window));
        }
        QVERIFY(
            saveShot(window, QStringLiteral("rooms-") + what.name + u'-' + variant + u'-' + lang));
        // The card goes while the session it refers to is alive. Objects left to deleteLater are
        // then destroyed at once, so that none of them lives on into the next row.
        delete card;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    std::unique_ptr<SignedIn> m_session;
};

ZT_WIDGET_TEST_MAIN(RoomsShotsTest)
#include "RoomsShotsTest.moc"
