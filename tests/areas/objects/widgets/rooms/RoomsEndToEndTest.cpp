// The rooms of a hub arranged from its open card over real sockets: the card page shows the
// hub's equipment on its rooms segment, and every change the operator makes reaches the double,
// whose next list page carries it; a device added to a room is shown once the list reloaded.
#include "app/LocaleNotifier.h"
#include "app/UiChoicesNotifier.h"
#include "areas/devices/RoomReading.h"
#include "areas/devices/widgets/AttachDeviceDialog.h"
#include "areas/devices/widgets/RoomDeviceTile.h"
#include "areas/objects/ObjectCardTabChoice.h"
#include "areas/objects/ObjectsKeys.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/widgets/cardpage/ObjectCardPage.h"
#include "areas/objects/widgets/rooms/AddDeviceDialog.h"
#include "areas/objects/widgets/rooms/RoomNameDialog.h"
#include "areas/objects/widgets/rooms/RoomsPanel.h"
#include "areas/relay/widgets/editor/FormDropdownField.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/LabeledTextField.h"
#include "kit/components/Toast.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;

namespace roomsendtoend {

// Waits for a visible widget of the given C++ type and returns it, or null if none shows up in
// time. Hidden ones are skipped, so a dialog that has closed but is not yet deleted is not taken
// for the next one. With several visible, the last found wins.
template <class T> T* shownIn(QWidget& window)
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

// Answers the deletion question with yes. The button is found by its object name alone, so the
// cast holds as long as that name is given to a Surface.
void pressConfirm(QWidget& window)
{
    QWidget* yes = nullptr;
    awaitUntil([&] {
        for (QWidget* one : window.findChildren<QWidget*>("deletionConfirm")) {
            if (one->isVisible())
                yes = one;
        }
        return yes != nullptr;
    });
    QVERIFY(yes);
    static_cast<Surface*>(yes)->press();
}

QStringList toastsOn(QWidget& window)
{
    QStringList texts;
    for (ToastEntry* toast : ToastEntry::toastsOn(&window))
        texts << toast->card()->text();
    return texts;
}

} // namespace roomsendtoend

using namespace roomsendtoend;

class RoomsEndToEndTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after a failed test too. Choosing English changes the global texts, which would
    // otherwise stay for whatever runs next.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void aHubsRoomsAreArranged()
    {
        SignedIn session;
        session.scope->notifier(localeProvider).setLocale(AppLocale::en);
        ObjectsListNotifier& list = session.scope->notifier(objectsListProvider);
        QVERIFY(await(list.loadObjectsList()));
        // Takes the first hub that has both a space with an id and its rooms as an array.
        std::optional<MonitoredObject> hub;
        for (const MonitoredObject& item : list.state().items) {
            if (!hub && item.type == MonitoredObjectType::hub &&
                item.raw.value("space").toObject().contains("id") &&
                item.raw.value("rooms").isArray())
                hub = item;
        }
        QVERIFY(hub);
        // Both choices are made before the page is built, so it opens straight on the rooms. Tabs
        // count from zero, so 1 is the second one.
        session.scope->notifier(uiChoicesProvider)
            .setUiChoice(uichoice::objectDetailEquipment, QStringLiteral("rooms"));
        chooseObjectCardTab(session.scope->notifier(uiChoicesProvider), hub->id, 1);
        list.selectObject(*hub);
        QWidget window;
        window.resize(1280, 800);
        auto* page = new ObjectCardPage(*session.scope, hub->id, &window);
        // The page is in no layout, so it has to be given the window's size by hand.
        page->resize(window.size());
        window.show();
        RoomsPanel* panel = shownIn<RoomsPanel>(window);
        QVERIFY(panel);
        // The yardstick for the rest: one more after the room is added, and the same number again
        // once it is deleted.
        const int rooms = panel->shownNames().size();

        // A room added and renamed.
        QFuture<void> added = panel->addRoom();
        // The future finishes only after the dialog is answered, so the dialog is found and filled
        // in between the call and the await. Awaiting first would wait in vain. The later changes
        // follow the same order.
        RoomNameDialog* naming = shownIn<RoomNameDialog>(window);
        naming->nameField()->field()->setText("Terrace");
        naming->saveButton()->press();
        QVERIFY(await(added));
        // A room just added becomes the one shown, which is how its new id is learned.
        const QString terrace = panel->state().shownRoomId();
        QFuture<void> renamed = panel->editRoom(terrace);
        // Asked for again because every question opens a dialog of its own; the earlier pointer
        // belongs to one already answered.
        naming = shownIn<RoomNameDialog>(window);
        naming->nameField()->field()->setText("Терраса");
        naming->saveButton()->press();
        QVERIFY(await(renamed));
        QCOMPARE(panel->shownNames().last(), u"Терраса");

        // A free device attached to it, another detached from the default room.
        const QString freeDevice = roomDeviceId(panel->state().freeDevices().first());
        QFuture<void> attached = panel->attachDevice();
        AttachDeviceDialog* attach = shownIn<AttachDeviceDialog>(window);
        attach->rows().first()->press();
        QVERIFY(await(attached));
        // The new room was empty, so the attached device must be the only one in it.
        QCOMPARE(panel->shownDeviceNames().size(), 1);
        // Back to the first room, which needs at least one device for the detaching to have
        // something to work on.
        panel->selectRoom(jsonIdString(panel->state().rooms.first().value("id")));
        const QString placed = roomDeviceId(panel->state().shownDevices().first());
        QFuture<void> detached = panel->detachDevice(placed);
        pressConfirm(window);
        QVERIFY(await(detached));

        // The service has it all: the next page carries the new room and both devices moved.
        QVERIFY(await(list.loadObjectsList()));
        // The panel is not told of the new page by the test; the object reaches it through the
        // open card, hence a check that is repeated until it holds.
        QTRY_VERIFY(panel->state().rooms.size() == rooms + 1);
        QCOMPARE(roomDisplayName(panel->state().rooms.last()), u"Терраса");
        // Devices are matched by id, so their order in the reloaded list does not matter.
        for (const QJsonObject& device : panel->state().devices) {
            if (roomDeviceId(device) == freeDevice)
                QCOMPARE(deviceRoomId(device), terrace);
            if (roomDeviceId(device) == placed)
                QVERIFY(isFreeDevice(device));
        }

        // A new device in the room: shown once the list is reloaded, the room still picked.
        panel->selectRoom(terrace);
        QFuture<void> addedDevice = panel->addDevice();
        AddDeviceDialog* adding = shownIn<AddDeviceDialog>(window);
        // The types arrive after the dialog, and position 1 cannot be chosen before they do.
        QTRY_VERIFY(adding->typeField());
        adding->nameField()->field()->setText("Terrace motion");
        Q_EMIT adding->typeField()->box()->activated(1);
        adding->addButton()->press();
        QVERIFY(await(addedDevice));
        QTRY_VERIFY(panel->shownDeviceNames().contains("Terrace motion"));
        // Adding a device reloads the list and gives the panel new rows; the room picked must
        // outlast that.
        QCOMPARE(panel->state().selectedRoomId, std::optional<QString>(terrace));
        QVERIFY(toastsOn(window).contains("Device added."));

        // The room deleted: the first room is picked.
        QFuture<void> deleted = panel->deleteRoom(terrace);
        pressConfirm(window);
        QVERIFY(await(deleted));
        QCOMPARE(panel->shownNames().size(), rooms);
        QCOMPARE(panel->state().shownRoomId(),
                 jsonIdString(panel->state().rooms.first().value("id")));
        // Loaded once more so that the rooms come from the service: a room removed just in the
        // panel would be back now.
        QVERIFY(await(list.loadObjectsList()));
        QCOMPARE(panel->shownNames().size(), rooms);
        // The page refers to the session's scope, so it is deleted, and pending deletions are
        // carried out, while the session is alive.
        delete page;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

ZT_WIDGET_TEST_MAIN(RoomsEndToEndTest)
#include "RoomsEndToEndTest.moc"
