/*
 * Tests the panel that shows a hub's rooms with their devices and changes them. Tests of the view
 * open it on raw data made up by hubOf(), which the service does not know; tests of changes open
 * it on a hub of the demo list and compare panel, toasts, requests and reloaded list. A change
 * runs in a fixed order: start it on the panel, answer its dialog through RoomsFrame, then await
 * its future. Refusals and delayed replies have to be set on the double before the change is
 * started. A frame lasts for one row, and cleanup() puts the global texts back.
 */
#include "areas/objects/widgets/rooms/RoomsPanel.h"
#include "app/LocaleNotifier.h"
#include "areas/devices/RoomReading.h"
#include "areas/devices/widgets/AttachDeviceDialog.h"
#include "areas/devices/widgets/PanelIconButton.h"
#include "areas/devices/widgets/RoomDeviceTile.h"
#include "areas/devices/widgets/RoomTile.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/widgets/rooms/AddDeviceDialog.h"
#include "areas/objects/widgets/rooms/RoomNameDialog.h"
#include "devserver/DemoObjects.h"
#include "devserver/DemoRooms.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/LabeledTextField.h"
#include "kit/components/SearchField.h"
#include "kit/components/Toast.h"
#include "l10n/AppTexts.h"
#include "l10n/texts/MessageTexts.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DemoRooms;

namespace roomspanel {

// The demo operator signed in, in English, with the objects list loaded and a window for the
// panel.
struct RoomsFrame : SignedIn
{
    // The options go on to the session, so that a test can ask for a clock that stands still.
    explicit RoomsFrame(SignedInOptions options = {}) : SignedIn(std::move(options))
    {
        scope->notifier(localeProvider).setLocale(AppLocale::en);
        QVERIFY(await(list().loadObjectsList()));
        window.resize(1280, 800);
        window.show();
    }
    // The panels refer to the scope in the base, so they are deleted, and pending deletions
    // carried out, while it exists. Taking direct children only avoids reaching a widget its
    // parent has already deleted.
    ~RoomsFrame()
    {
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ObjectsListNotifier& list() { return scope->notifier(objectsListProvider); }
    DemoRooms& rooms() { return service.service().area<dev::DemoObjects>().rooms(); }

    // The first listed hub whose raw rows the rule takes.
    template <class Rule> MonitoredObject hub(Rule rule)
    {
        for (const MonitoredObject& item : list().state().items) {
            if (item.type == MonitoredObjectType::hub && rule(item))
                return item;
        }
        // Ends the whole run, as there is no hub to return and a test could not go on without one.
        qFatal("the demo list has no such hub");
    }
    // A hub whose space has an id and answers in full when a room is made. The quiet space is left
    // out because it sends no body back; a test of its own covers it.
    MonitoredObject spaceHub()
    {
        return hub([](const MonitoredObject& item) {
            return item.raw.value("space").toObject().contains("id") &&
                   item.raw.value("rooms").isArray() &&
                   item.raw.value("space").toObject().value("id") != DemoRooms::quietSpaceId();
        });
    }
    // The hub as the list carries it now.
    MonitoredObject listed(const QString& id)
    {
        for (const MonitoredObject& item : list().state().items) {
            if (item.id == id)
                return item;
        }
        return {};
    }

    // The window owns the panel, and the frame's destructor deletes it. No layout places it, so it
    // is sized by hand, and the event loop turns once before the test reads it.
    RoomsPanel* open(const MonitoredObject& object)
    {
        auto* panel = new RoomsPanel(*scope, object, &window);
        panel->resize(window.size());
        panel->show();
        QApplication::processEvents();
        return panel;
    }

    // Waits for a visible dialog of the given type and returns null if none comes. Closed ones not
    // yet deleted are passed over, which matters when the same kind of dialog is asked for twice
    // in a test.
    template <class Dialog> Dialog* dialog()
    {
        Dialog* found = nullptr;
        awaitUntil([&] {
            // The dialogs have no meta-object of their own: found by their C++ type.
            for (QWidget* one : window.findChildren<QWidget*>()) {
                if (auto* typed = dynamic_cast<Dialog*>(one); typed && one->isVisible())
                    found = typed;
            }
            return found != nullptr;
        });
        return found;
    }
    // The confirmation up now: yes or cancel.
    void confirm(bool yes)
    {
        QWidget* question = nullptr;
        // The question appears some time after the change was started, so it is waited for by
        // name; the visible one is then chosen in case an answered one is still around.
        awaitUntil(
            [&] { return !window.findChildren<QWidget*>("configDeletionConfirm").isEmpty(); });
        for (QWidget* one : window.findChildren<QWidget*>("configDeletionConfirm")) {
            if (one->isVisible())
                question = one;
        }
        QVERIFY(question && question->objectName() == u"configDeletionConfirm");
        if (yes) {
            // Yes is looked for inside this question and not in the whole window, so the button of
            // an earlier question cannot be pressed by mistake.
            static_cast<Surface*>(question->findChild<QWidget*>("deletionConfirm"))->press();
        } else {
            // Cancel has no name to find it by, so it is recognised by its type. This holds as
            // long as no other button of the question is a DialogActionButton.
            for (QWidget* one : question->findChildren<QWidget*>()) {
                if (auto* button = dynamic_cast<DialogActionButton*>(one))
                    button->press();
            }
        }
    }
    // Answers the name dialog that is open, so the change that asks for the name must have been
    // started before. What was filled in is replaced, not added to.
    void name(const QString& text)
    {
        RoomNameDialog* asked = dialog<RoomNameDialog>();
        QVERIFY(asked);
        asked->nameField()->field()->setText(text);
        asked->saveButton()->press();
    }

    QStringList toasts()
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            texts << toast->card()->text();
        return texts;
    }

    QWidget window;
};

// A hub made of raw data alone, under an id of its own. It is in no list and the double does not
// know it, so it suits tests of the view and not changes on the service.
MonitoredObject hubOf(const QByteArray& raw)
{
    MonitoredObject object;
    object.id = QStringLiteral("h-x");
    object.raw = jsonObject(raw);
    return object;
}

// Covers the cases the tests need: r1 is the default room with two devices, r2 has one, and r3 has
// none and is named by "title". The type of d2 has an empty name, and d4 is in no room and so is
// free.
const QByteArray kHub = R"({
    "rooms": [{"id": "r1", "name": "Hall", "defaultRoom": true},
              {"id": "r2", "name": "Кухня"},
              {"id": "r3", "title": "Office"}],
    "devices": [{"id": "d1", "title": "Door", "model": "DoorProtect", "room": {"id": "r1"}},
                {"id": "d2", "title": "Motion", "type": {"name": ""}, "room": {"id": "r1"}},
                {"id": "d3", "title": "Siren", "room": {"id": "r2"}},
                {"id": "d4", "title": "Leak"}]
})";

QStringList tileCounts(const RoomsPanel& panel)
{
    QStringList counts;
    for (const RoomTile* tile : panel.roomTiles())
        counts << tile->shownCount();
    return counts;
}

} // namespace roomspanel

using namespace roomspanel;

class RoomsPanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test row, failed or not, because the frame switches the global texts to
    // English and does not switch them back itself.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // What the view shows for the raw rooms and devices it is given.
    void theViewShowsTheRooms_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QStringList>("rooms");
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<bool>("attachable");
        // The first room is the one shown at the start, so only its devices are expected. Leak is
        // in no room, which makes attaching possible.
        QTest::newRow("rooms with devices, one free")
            << kHub << QStringList{"Hall", "Кухня", "Office"} << QStringList{"Door", "Motion"}
            << true;
        // The device has neither title nor name and shows as "Unnamed". With no free device left,
        // attaching is off.
        QTest::newRow("every device in a room")
            << QByteArray(R"({"rooms":[{"id":"a","name":"A"}],)"
                          R"("devices":[{"id":"d","room":{"id":"a"}}]})")
            << QStringList{"A"} << QStringList{"Unnamed"} << false;
        QTest::newRow("rooms as one text")
            << QByteArray(R"({"rooms":"Hall"})") << QStringList{} << QStringList{} << false;
        QTest::newRow("rooms as a number")
            << QByteArray(R"({"rooms":5})") << QStringList{} << QStringList{} << false;
        // The rooms do form an array here, but its entries are not objects, so none of them
        // becomes a room.
        QTest::newRow("rooms as texts")
            << QByteArray(R"({"rooms":["A","B"]})") << QStringList{} << QStringList{} << false;
        // Rooms may also come wrapped in "data". The id 1 is a number and is accepted, the entry
        // [2] is dropped, and device x is free, so it can be attached but is not listed in the
        // room.
        QTest::newRow("rooms under data")
            << QByteArray(R"({"rooms":{"data":[{"id":1,"name":"One"},[2]]},)"
                          R"("devices":[{"id":"x"}]})")
            << QStringList{"One"} << QStringList{} << true;
    }
    void theViewShowsTheRooms()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QStringList, rooms);
        QFETCH(QStringList, devices);
        QFETCH(bool, attachable);
        RoomsFrame frame;
        RoomsPanel* panel = frame.open(hubOf(raw));
        QCOMPARE(panel->shownNames(), rooms);
        QCOMPARE(panel->showsNoRooms(), rooms.isEmpty());
        // Asked in every row, since a room can be made whether or not there are any yet.
        QCOMPARE(panel->createRoomButton()->isEnabled(), true);
        // The device checks need a room to be shown, so the rows without rooms end here.
        if (rooms.isEmpty())
            return;
        QCOMPARE(panel->shownDeviceNames(), devices);
        QCOMPARE(panel->showsNoDevices(), devices.isEmpty());
        QCOMPARE(panel->attachDeviceButton()->isEnabled(), attachable);
        QVERIFY(panel->addDeviceButton()->isEnabled());
    }

    // The default room has no Delete; the counts are of the devices in each room; an empty
    // type name shows as empty.
    void theTilesOfTheRooms()
    {
        RoomsFrame frame;
        RoomsPanel* panel = frame.open(hubOf(kHub));
        // Hall counts Door and Motion, Кухня counts Siren, and Office has none. Leak is free and
        // counts nowhere.
        QCOMPARE(tileCounts(*panel), (QStringList{"2 dev.", "1 dev.", "0 dev."}));
        // A room that cannot be deleted has no button, and not one switched off, so the pointer is
        // null.
        QVERIFY(!panel->roomTiles().at(0)->deleteButton());
        QVERIFY(panel->roomTiles().at(1)->deleteButton());
        QVERIFY(panel->roomTiles().at(2)->deleteButton());
        // An empty type name that was sent is kept as it is and not replaced by a fallback; the
        // next check shows a device described by its model.
        QCOMPARE(panel->deviceTiles().at(1)->shownType(), QString());
        QCOMPARE(panel->deviceTiles().at(0)->shownType(), u"DoorProtect");
        // Pressing a tile picks its room, and the devices below follow: none for r3, and Siren for
        // r2.
        panel->roomTiles().at(2)->press();
        QCOMPARE(panel->state().selectedRoomId, std::optional<QString>("r3"));
        QVERIFY(panel->showsNoDevices());
        panel->roomTiles().at(1)->press();
        QCOMPARE(panel->shownDeviceNames(), QStringList{"Siren"});
    }

    void theSearchFiltersTheDevices_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("devices");
        QTest::newRow("none") << "" << QStringList{"Door", "Motion"};
        QTest::newRow("capitals") << "DOOR" << QStringList{"Door"};
        // The text is found in Door's model, "DoorProtect", and not in its name.
        QTest::newRow("the type") << "doorprotect" << QStringList{"Door"};
        // There is a Siren, but it is in r2. The search covers the room shown, which is r1, so
        // nothing is found.
        QTest::newRow("nothing") << "siren" << QStringList{};
    }
    void theSearchFiltersTheDevices()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, devices);
        RoomsFrame frame;
        RoomsPanel* panel = frame.open(hubOf(kHub));
        panel->search()->field()->setText(query);
        QCOMPARE(panel->shownDeviceNames(), devices);
        QCOMPARE(panel->showsNoDevices(), devices.isEmpty());
        // The rooms are not searched.
        QCOMPARE(panel->shownNames().size(), 3);
    }

    // The name dialog refuses an empty name and another room's name in any letter case; a
    // room's own name is taken.
    void theNameDialogRefuses_data()
    {
        // The id of the room being renamed, or no value when a room is added. It decides whose
        // name does not count as taken.
        QTest::addColumn<std::optional<QString>>("edited");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        const std::optional<QString> adding;
        QTest::newRow("empty") << adding << ""
                               << "The name cannot be empty";
        QTest::newRow("blanks") << adding << "   "
                                << "The name cannot be empty";
        QTest::newRow("taken") << adding << "hall"
                               << "A room with this name already exists";
        QTest::newRow("taken in Cyrillic capitals") << adding << "КУХНЯ"
                                                    << "A room with this name already exists";
        // Room r3 has only a title, so names are compared as they are displayed and not by the
        // "name" field. The letter case is ignored: OFFICE clashes with Office.
        QTest::newRow("another's title") << std::optional<QString>("r1") << "OFFICE"
                                         << "A room with this name already exists";
        // Matches r2 itself, the room being renamed, once the blanks are cut off and the case is
        // ignored, so no error is expected.
        QTest::newRow("its own name") << std::optional<QString>("r2") << " кухня "
                                      << "";
        QTest::newRow("new") << adding << "Garage"
                             << "";
    }
    void theNameDialogRefuses()
    {
        QFETCH(std::optional<QString>, edited);
        QFETCH(QString, typed);
        QFETCH(QString, error);
        RoomsFrame frame;
        RoomsPanel* panel = frame.open(hubOf(kHub));
        // The dialog is opened directly and not through addRoom(), so a row can set the edited
        // room and read the answer itself.
        QFuture<std::optional<QString>> answer =
            RoomNameDialog::ask(panel, "Add room", "", panel->state().rooms, edited);
        RoomNameDialog* dialog = frame.dialog<RoomNameDialog>();
        dialog->nameField()->field()->setText(typed);
        dialog->saveButton()->press();
        // Gives a dialog that wrongly accepted the name time to close before the answer is checked
        // to be unfinished.
        QApplication::processEvents();
        if (error.isEmpty()) {
            QVERIFY(await(answer));
            // The name comes back without its outer blanks but with the letters as typed: " кухня
            // " answers "кухня".
            QCOMPARE(answer.result(), std::optional<QString>(typed.trimmed()));
            return;
        }
        QVERIFY(!answer.isFinished());
        QCOMPARE(dialog->errorText(), error);
        // The line stays until the next save.
        dialog->nameField()->field()->setText("Something else");
        QCOMPARE(dialog->errorText(), error);
        dialog->cancelButton()->press();
        QVERIFY(await(answer));
        QCOMPARE(answer.result(), std::nullopt);
    }

    // Added, renamed and deleted on the double: each change lands on the lists and on the
    // service, and says so.
    void roomsChangeOnTheService()
    {
        RoomsFrame frame;
        // The demo list's own hub is needed here, since the changes are looked up on the service
        // afterwards.
        const MonitoredObject hub = frame.spaceHub();
        RoomsPanel* panel = frame.open(hub);
        const int before = panel->state().rooms.size();

        QFuture<void> added = panel->addRoom();
        frame.name("Garage");
        QVERIFY(await(added));
        // Checked before any reload, so the panel must have put the room into its own list.
        QCOMPARE(panel->shownNames().size(), before + 1);
        QCOMPARE(panel->shownNames().last(), u"Garage");
        const QString newId = panel->state().shownRoomId();
        // The prefix belongs to ids given by the service, so the id was taken from its answer and
        // not made up in the panel.
        QVERIFY(newId.startsWith("room-new-"));
        QCOMPARE(frame.toasts().last(), u"Room created.");

        QFuture<void> renamed = panel->editRoom(newId);
        // The dialog opens with the present name filled in. It is read before name() replaces the
        // text.
        QCOMPARE(frame.dialog<RoomNameDialog>()->nameField()->text(), u"Garage");
        frame.name("Гараж");
        QVERIFY(await(renamed));
        QCOMPARE(panel->shownNames().last(), u"Гараж");
        QCOMPARE(frame.toasts().last(), u"Room saved.");

        // The panel's own state would not prove that the service has the name, so the list is
        // loaded again and the raw rooms are read from it.
        QVERIFY(await(frame.list().loadObjectsList()));
        QCOMPARE(roomDisplayName(parseRoomList(frame.listed(hub.id).raw.value("rooms")).last()),
                 u"Гараж");

        QFuture<void> deleted = panel->deleteRoom(newId);
        frame.confirm(true);
        QVERIFY(await(deleted));
        QCOMPARE(panel->shownNames().size(), before);
        // The deleted room was the one shown, so the panel falls back to the first of those left.
        QCOMPARE(panel->state().selectedRoomId,
                 std::optional<QString>(jsonIdString(panel->state().rooms.first().value("id"))));
        QCOMPARE(frame.toasts().last(), u"Room deleted.");
        QVERIFY(await(frame.list().loadObjectsList()));
        QCOMPARE(parseRoomList(frame.listed(hub.id).raw.value("rooms")).size(), before);
    }

    // A room made in the space that answers without a body gets an id of the microseconds.
    void aRoomWithoutAnAnswerIsMadeHere()
    {
        // With the clock standing still, the time read below is the very one the id is made from.
        RoomsFrame frame(SignedInOptions{.stillTime = true});
        const MonitoredObject hub = frame.hub([](const MonitoredObject& item) {
            return item.raw.value("space").toObject().value("id") == DemoRooms::quietSpaceId();
        });
        RoomsPanel* panel = frame.open(hub);
        const qint64 now = frame.time->nowMs();
        QFuture<void> added = panel->addRoom();
        frame.name("Loft");
        QVERIFY(await(added));
        const qint64 id = panel->state().shownRoomId().toLongLong();
        // The clock gives milliseconds and the id counts microseconds, so any value within that
        // millisecond will do: at 5 ms, from 5000 up to 5999. An id that is no number converts to
        // 0 and fails.
        QVERIFY(id >= now * 1000 && id < (now + 1) * 1000);
        QCOMPARE(panel->shownNames().last(), u"Loft");
        QCOMPARE(frame.toasts().last(), u"Room created.");
    }

    // Devices attached to the room shown and detached from it on the double.
    void devicesAreAttachedAndDetached()
    {
        RoomsFrame frame;
        const MonitoredObject hub = frame.spaceHub();
        RoomsPanel* panel = frame.open(hub);
        // A copy taken before the change, so it still names the device after the panel no longer
        // counts it as free.
        const QList<QJsonObject> free = panel->state().freeDevices();
        QVERIFY(!free.isEmpty());
        const QString roomId = panel->state().shownRoomId();
        const int shown = panel->deviceTiles().size();

        QFuture<void> attached = panel->attachDevice();
        AttachDeviceDialog* attach = frame.dialog<AttachDeviceDialog>();
        // Every free device is offered, and the rows are taken to stand in the order of
        // freeDevices(), so the first row is free.first().
        QCOMPARE(attach->rows().size(), free.size());
        attach->rows().first()->press();
        QVERIFY(await(attached));
        QCOMPARE(frame.toasts().last(), u"Device attached.");
        QCOMPARE(panel->deviceTiles().size(), shown + 1);
        const QString deviceId = roomDeviceId(free.first());
        // Both ids are part of the path, so a single match shows the right device sent to the
        // right room, and sent once.
        QCOMPARE(
            frame.service.requestsTo("device/" + deviceId + "/assign-to-room/" + roomId).size(), 1);

        QFuture<void> detached = panel->detachDevice(deviceId);
        frame.confirm(true);
        QVERIFY(await(detached));
        QCOMPARE(frame.toasts().last(), u"Device detached.");
        QCOMPARE(panel->deviceTiles().size(), shown);
        // The device is free again in the panel, so the number of free ones is back where it
        // began.
        QCOMPARE(panel->state().freeDevices().size(), free.size());
        QVERIFY(await(frame.list().loadObjectsList()));
        // The reloaded raw rows show that the detaching reached the service and did not just
        // change the panel.
        for (const QJsonValue& device : frame.listed(hub.id).raw.value("devices").toArray()) {
            if (roomDeviceId(device.toObject()) == deviceId)
                QVERIFY(isFreeDevice(device.toObject()));
        }
    }

    // Cancelled questions change nothing and send nothing.
    void cancelledQuestionsSendNothing()
    {
        RoomsFrame frame;
        RoomsPanel* panel = frame.open(frame.spaceHub());
        // Cleared after the panel is open, so an empty list at the end means the cancelled
        // questions sent nothing.
        frame.service.server().clearReceived();
        // A copy by value, which lets the whole state be compared at the end: rooms, devices,
        // picked room and busy flag.
        const RoomsPanelState before = panel->state();
        // The last room is used because the default room has no Delete.
        QFuture<void> deleted =
            panel->deleteRoom(panel->state().rooms.last().value("id").toString());
        frame.confirm(false);
        QVERIFY(await(deleted));
        QFuture<void> attached = panel->attachDevice();
        frame.dialog<AttachDeviceDialog>()->cancelButton()->press();
        QVERIFY(await(attached));
        QCOMPARE(panel->state(), before);
        QVERIFY(frame.service.server().received().isEmpty());
        QVERIFY(frame.toasts().isEmpty());
    }

    // A refused change tells why and leaves the lists as they were.
    void aRefusedChangeChangesNothing_data()
    {
        // The kind of write travels as an int and is cast back to the enum in the test.
        QTest::addColumn<int>("write");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("toast");
        const QString forbidden = MessageTexts::saveForbidden.in(AppLocale::en);
        const QString failed = MessageTexts::saveFailed.in(AppLocale::en);
        // Two rows for each of the five writes. The code 403 has a text of its own, while another
        // code inside HTTP 200, here 12, gives the general failure.
        for (const auto& [name, write] : {std::pair{"create", DemoRooms::Write::create},
                                          {"rename", DemoRooms::Write::rename},
                                          {"delete", DemoRooms::Write::remove},
                                          {"attach", DemoRooms::Write::assign},
                                          {"detach", DemoRooms::Write::detach}}) {
            QTest::addRow("%s forbidden", name) << int(write) << 403 << 403 << forbidden;
            QTest::addRow("%s refused inside 200", name) << int(write) << 200 << 12 << failed;
        }
    }
    void aRefusedChangeChangesNothing()
    {
        QFETCH(int, write);
        QFETCH(int, status);
        QFETCH(int, code);
        QFETCH(QString, toast);
        RoomsFrame frame;
        // Just the one kind of write is refused; the rest of the double goes on answering as
        // usual.
        frame.rooms().setRefusal(DemoRooms::Write(write),
                                 CannedReply::envelope(QJsonValue::Undefined, code, "no", status));
        RoomsPanel* panel = frame.open(frame.spaceHub());
        // A device in the room shown, to detach.
        panel->selectRoom(jsonIdString(panel->state().rooms.first().value("id")));
        const RoomsPanelState before = panel->state();
        // Renaming and deleting aim at the last room, so the room shown is not the one being
        // changed when there are several.
        const QString roomId = jsonIdString(before.rooms.last().value("id"));
        QFuture<void> done;
        switch (DemoRooms::Write(write)) {
        case DemoRooms::Write::create:
            done = panel->addRoom();
            frame.name("Garage");
            break;
        case DemoRooms::Write::rename:
            done = panel->editRoom(roomId);
            frame.name("Garage");
            break;
        case DemoRooms::Write::remove:
            done = panel->deleteRoom(roomId);
            frame.confirm(true);
            break;
        case DemoRooms::Write::assign:
            done = panel->attachDevice();
            frame.dialog<AttachDeviceDialog>()->rows().first()->press();
            break;
        // Detaching. It needs a device in the first room, so that is checked before one is taken.
        default:
            QVERIFY(!before.shownDevices().isEmpty());
            done = panel->detachDevice(roomDeviceId(before.shownDevices().first()));
            frame.confirm(true);
            break;
        }
        QVERIFY(await(done));
        // The whole list is compared, so there must be one toast and no word of success next to
        // it.
        QCOMPARE(frame.toasts(), QStringList{toast});
        QCOMPARE(panel->state(), before);
        // The end of a refused change must release the buttons as well, or the operator could not
        // try again.
        QVERIFY(panel->addRoomButton()->isEnabled());
    }

    // While a change is on its way the buttons that start one are off; picking, renaming and
    // deleting a room stay open.
    void aRunningChangeDisablesTheButtons()
    {
        RoomsFrame frame;
        const MonitoredObject hub = frame.spaceHub();
        RoomsPanel* panel = frame.open(hub);
        const QString roomId = panel->state().shownRoomId();
        const QString deviceId = roomDeviceId(panel->state().shownDevices().first());
        // The queued reply belongs to this exact path, so both ids are read before the change
        // starts. The delay keeps the change running long enough for the buttons to be looked at.
        frame.service.server().enqueue("POST",
                                       "/api/v1/device/" + deviceId + "/detach-from-room/" + roomId,
                                       CannedReply::envelope(QJsonValue::Null).delayed(400));
        QFuture<void> detached = panel->detachDevice(deviceId);
        frame.confirm(true);
        // The panel turns busy some time after the confirmation, once the request is on its way,
        // so this is waited for.
        QTRY_VERIFY(panel->state().busy);
        QVERIFY(!panel->addRoomButton()->isEnabled());
        QVERIFY(!panel->addDeviceButton()->isEnabled());
        QVERIFY(!panel->attachDeviceButton()->isEnabled());
        for (RoomDeviceTile* tile : panel->deviceTiles())
            QVERIFY(!tile->detachButton()->isEnabled());
        QVERIFY(panel->roomTiles().first()->editButton()->isEnabled());
        // The last room is used since the default one would have no Delete button to ask about.
        QVERIFY(panel->roomTiles().last()->deleteButton()->isEnabled());
        // Lets the delayed reply arrive; only then may the busy flag drop and the buttons come
        // back.
        QVERIFY(await(detached));
        QVERIFY(!panel->state().busy);
        QVERIFY(panel->addRoomButton()->isEnabled());
    }

    // A copy equal by value changes nothing; a different object rebuilds the lists and keeps
    // the room picked while it is there.
    void aNewObjectRebuildsTheLists()
    {
        RoomsFrame frame;
        MonitoredObject hub = hubOf(kHub);
        RoomsPanel* panel = frame.open(hub);
        // A room other than the first is picked, so a fall back to the first room would show up in
        // the checks.
        panel->selectRoom("r2");
        panel->search()->field()->setText("sir");
        panel->setObject(hub);
        QCOMPARE(panel->state().selectedRoomId, std::optional<QString>("r2"));
        QJsonArray rooms = hub.raw.value("rooms").toArray();
        rooms.removeAt(0);
        // The array taken out of raw is a copy, so removing a room has no effect on the hub until
        // the array is put back.
        hub.raw.insert("rooms", rooms);
        panel->setObject(hub);
        QCOMPARE(panel->shownNames(), (QStringList{"Кухня", "Office"}));
        // r1 is gone and r2 is now the first room, still picked by its id and not by its place.
        QCOMPARE(panel->state().selectedRoomId, std::optional<QString>("r2"));
        QCOMPARE(panel->shownDeviceNames(), QStringList{"Siren"});
        rooms.removeAt(0);
        hub.raw.insert("rooms", rooms);
        panel->setObject(hub);
        // Now the picked room itself is gone, so the panel takes the first one left, which is r3.
        QCOMPARE(panel->state().selectedRoomId, std::optional<QString>("r3"));
    }

    // A device is added only to a room that is shown.
    void addingADeviceNeedsARoom()
    {
        RoomsFrame frame;
        RoomsPanel* panel = frame.open(hubOf(R"({"rooms":[]})"));
        QFuture<void> added = panel->addDevice();
        // Without a room the future is finished on return, with no dialog to answer, so the test
        // needs no await.
        QVERIFY(added.isFinished());
        for (QWidget* one : frame.window.findChildren<QWidget*>())
            QVERIFY(!dynamic_cast<AddDeviceDialog*>(one));
    }
};

ZT_WIDGET_TEST_MAIN(RoomsPanelTest)
#include "RoomsPanelTest.moc"
