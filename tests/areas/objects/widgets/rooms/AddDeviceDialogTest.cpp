/*
 * Drives the dialog that adds a device to a hub's room, and the one that picks a device to attach,
 * against a double of the service. AddFrame signs in, selects a hub and remembers its first room;
 * open() then asks for the dialog and finds its widget, and pick() chooses a type as a user would.
 * Replies and refusals are set on the frame's service before the step that sends the request. The
 * outcome is then read from the dialog, the answer future, the shared providers and the requests
 * received. Each test row makes its own frame, whose destructor puts the global texts back.
 */
#include "areas/objects/widgets/rooms/AddDeviceDialog.h"
#include "app/LocaleNotifier.h"
#include "areas/devices/widgets/AttachDeviceDialog.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/card/ObjectCardNotifier.h"
#include "areas/relay/widgets/editor/FormDropdownField.h"
#include "devserver/DemoObjects.h"
#include "devserver/DemoRooms.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/LabeledTextField.h"
#include "kit/components/SearchField.h"
#include "kit/components/Toast.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DemoRooms;

namespace adddevice {

// The demo operator signed in, in English, with the objects list loaded and a hub of the demo
// list selected, as its card has it open.
struct AddFrame : SignedIn
{
    AddFrame()
    {
        // Set before any dialog is made, because the tests compare English labels and toasts.
        scope->notifier(localeProvider).setLocale(AppLocale::en);
        QVERIFY(await(list().loadObjectsList()));
        // The first matching hub wins: once hub has an id, the later ones are passed over. Its
        // rooms must be an array, as the room id is read from there.
        for (const MonitoredObject& item : list().state().items) {
            if (item.type == MonitoredObjectType::hub && item.raw.value("rooms").isArray() &&
                hub.id.isEmpty())
                hub = item;
        }
        list().selectObject(hub);
        // The id has to be a text in the raw data; toString() would turn a number into an empty
        // string.
        roomId = hub.raw.value("rooms").toArray().first().toObject().value("id").toString();
        window.resize(1280, 800);
        window.show();
    }
    // The dialogs were given a reference to the scope, which belongs to the base. They are deleted
    // here, while it still exists, and so is whatever was waiting on deleteLater.
    ~AddFrame()
    {
        // Direct children only: a widget deletes its own children, so a list with deeper ones
        // would hold pointers already deleted by the time they were reached.
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setCurrentTexts(AppTextsRu);
    }

    ObjectsListNotifier& list() { return scope->notifier(objectsListProvider); }
    // The double's own rooms, where a test sets the refusal that a write will meet.
    DemoRooms& rooms() { return service.service().area<dev::DemoObjects>().rooms(); }

    // Opens the dialog for the hub's first room and waits for its types.
    AddDeviceDialog* open(bool waitForTypes = true)
    {
        // ask() hands back only the future of the answer, so the dialog itself is looked for among
        // the window's widgets by its C++ type.
        answer = AddDeviceDialog::ask(&window, *scope, hub.id, roomId);
        for (QWidget* one : window.findChildren<QWidget*>()) {
            if (auto* dialog = dynamic_cast<AddDeviceDialog*>(one))
                shown = dialog;
        }
        // typeField() is null until the types have come. Passing false returns before that, with
        // the loading bar still in place.
        if (waitForTypes)
            awaitUntil([this] { return shown->typeField() != nullptr; });
        return shown;
    }
    void pick(int index)
    {
        // A combo box sends activated for a user's choice and not for setCurrentIndex, so the
        // signal is emitted directly to reach the dialog's handler.
        Q_EMIT shown->typeField()->box()->activated(index);
        QApplication::processEvents();
    }
    QStringList toasts()
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            texts << toast->card()->text();
        return texts;
    }
    // Read from the list's present state by id, because hub is a copy made in the constructor and
    // does not follow a reload. Gives an empty array if the hub is no longer listed.
    QJsonArray listedDevices()
    {
        for (const MonitoredObject& item : list().state().items) {
            if (item.id == hub.id)
                return item.raw.value("devices").toArray();
        }
        return {};
    }

    MonitoredObject hub;
    QString roomId;
    QWidget window;
    // Set by open() and owned by the window, so it must not be used once the dialog has closed.
    AddDeviceDialog* shown = nullptr;
    // Stays unfinished while the dialog is open: true after a device was added, false when it was
    // closed without one.
    QFuture<bool> answer;
};

} // namespace adddevice

using namespace adddevice;

class AddDeviceDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The types are asked for once the dialog is up; meanwhile a bar stands in their place.
    void theTypesComeAfterTheDialog()
    {
        AddFrame frame;
        // Returns without waiting, so the next three checks see the dialog as it is before any
        // request has gone out.
        AddDeviceDialog* dialog = frame.open(false);
        QVERIFY(dialog->loadingBar());
        QVERIFY(!dialog->typeField());
        QVERIFY(frame.service.requestsTo("device/types").isEmpty());
        // Turns the event loop until the types have arrived; the bar must be gone by then, and a
        // single request must have been enough.
        QTRY_VERIFY(dialog->typeField());
        QVERIFY(!dialog->loadingBar());
        QCOMPARE(frame.service.requestsTo("device/types").size(), 1);
        // The description, else the name, else nothing; in the order sent.
        QCOMPARE(dialog->typeLabels(),
                 (QStringList{"Датчик открытия", "Датчик движения", "Пожарный датчик", "HomeSiren",
                              "", "Клавиатура"}));
        // The type with an empty label still takes a place, so positions in the box match those in
        // typeLabels().
        QCOMPARE(dialog->typeField()->box()->count(), 6);
        QCOMPARE(dialog->typeField()->box()->placeholderText(), u"Select a device");
        // Each entry carries its type's id as text, and that id is what an add sends: position 1
        // stands for "2".
        QCOMPARE(dialog->typeField()->box()->itemData(1).toString(), u"2");
    }

    // "Add" needs a name that is not blank and a type with an id.
    void whenAddIsEnabled_data()
    {
        QTest::addColumn<QString>("name");
        // The position to pick in the box, with -1 for picking nothing. Position 4 is the type
        // whose label is empty; it has an id, so it can still be added.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("nothing") << "" << -1 << false;
        QTest::newRow("a name alone") << "Door" << -1 << false;
        QTest::newRow("a type alone") << "" << 0 << false;
        QTest::newRow("blanks and a type") << "   " << 0 << false;
        QTest::newRow("a name and a type") << "Door" << 0 << true;
        QTest::newRow("a numeric id") << " Door " << 1 << true;
        QTest::newRow("a type with neither label") << "Door" << 4 << true;
    }
    void whenAddIsEnabled()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(bool, enabled);
        AddFrame frame;
        AddDeviceDialog* dialog = frame.open();
        QVERIFY(!dialog->addButton()->isEnabled());
        dialog->nameField()->field()->setText(name);
        // The name is typed before the type is picked, so the button has to follow both fields and
        // not just the last one touched.
        if (type >= 0)
            frame.pick(type);
        QCOMPARE(dialog->addButton()->isEnabled(), enabled);
        QVERIFY(dialog->cancelButton()->isEnabled());
    }

    // Types in shapes the list cannot use: no list gives none; a type without an id can be
    // picked but not added.
    void oddTypes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("no list") << QByteArray(R"({"data":{"id":"1","name":"x"}})") << QStringList{}
                                 << QStringList{};
        // The list is looked for under "data", so a bare array yields no types even though its
        // entry is well formed.
        QTest::newRow("a list at the top")
            << QByteArray(R"([{"id":"1","name":"x"}])") << QStringList{} << QStringList{};
        // Four entries give three types: 7 becomes "7", the second keeps its label but has an
        // empty id, the text "C" is dropped, and 1.5 becomes "1.5" under an empty label.
        QTest::newRow("ids as numbers, missing, and non-maps")
            << QByteArray(R"({"data":[{"id":7,"name":"A"},{"name":"B"},"C",{"id":1.5}]})")
            << QStringList{"A", "B", ""} << QStringList{"7", "", "1.5"};
        // A refusal code in the body counts although the HTTP status is 200.
        QTest::newRow("refused") << QByteArray(R"({"code":403})") << QStringList{} << QStringList{};
    }
    void oddTypes()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, ids);
        AddFrame frame;
        // Queued before open(), since the dialog asks for its types as soon as the event loop
        // turns.
        frame.service.server().enqueue("GET", "/api/v1/device/types",
                                       CannedReply::text(200, body, "application/json"));
        // The wait inside open() ends for the empty rows too, so the field appears even when there
        // is nothing to choose from.
        AddDeviceDialog* dialog = frame.open();
        QCOMPARE(dialog->typeLabels(), labels);
        QStringList values;
        for (int i = 0; i < dialog->typeField()->box()->count(); ++i)
            values << dialog->typeField()->box()->itemData(i).toString();
        QCOMPARE(values, ids);
        dialog->nameField()->field()->setText("Door");
        // The name stays filled in throughout, so from pick to pick only the type's id decides.
        // With the ids "7", "" and "1.5" the button goes on, off and on again.
        for (int i = 0; i < ids.size(); ++i) {
            frame.pick(i);
            QCOMPARE(dialog->addButton()->isEnabled(), !ids.at(i).isEmpty());
        }
        // Matters when no type came: the loop did not run then, and a name alone must not enable
        // the button.
        QVERIFY(!dialog->addButton()->isEnabled() || !ids.isEmpty());
    }

    // While it saves: "Saving…", both buttons off, the card busy; then the dialog answers true
    // and the reloaded list carries the device.
    void anAddedDeviceIsListed()
    {
        AddFrame frame;
        // Forgets the requests of signing in and loading the list, so what is found later was sent
        // after this point.
        frame.service.server().clearReceived();
        AddDeviceDialog* dialog = frame.open();
        const int before = frame.listedDevices().size();
        dialog->nameField()->field()->setText("  Garage door ");
        frame.pick(1);
        dialog->addButton()->press();
        // Checked straight after the press with no turn of the event loop between, so the saving
        // state has to be set by the press itself and not by the reply.
        QVERIFY(dialog->isSaving());
        QCOMPARE(dialog->addButton()->text(), u"Saving…");
        QVERIFY(!dialog->addButton()->isEnabled());
        QVERIFY(!dialog->cancelButton()->isEnabled());
        // The flag sits in the shared card provider and not in the dialog, so whatever else reads
        // that provider sees the add running.
        QVERIFY(frame.scope->read(objectCardProvider).actionInProgress);
        // The checks after this do not wait: when the answer finishes, the flag must already be
        // down and the list already reloaded.
        QVERIFY(await(frame.answer));
        QCOMPARE(frame.answer.result(), true);
        QVERIFY(!frame.scope->read(objectCardProvider).actionInProgress);
        const QList<dev::ReceivedRequest> sent = frame.service.requestsTo(
            "hub/" + frame.hub.id + "/room/" + frame.roomId + "/devices/add");
        QCOMPARE(sent.size(), 1);
        // The blanks around the name are cut off, and the type goes out as the id held at position
        // 1, a text and not a number.
        QCOMPARE(sent.first().json().toObject(),
                 (QJsonObject{{"name", "Garage door"}, {"deviceTypeId", "2"}}));
        const QJsonArray devices = frame.listedDevices();
        QCOMPARE(devices.size(), before + 1);
        QCOMPARE(devices.last().toObject().value("title").toString(), u"Garage door");
        // The reload must not lose the selection made in the frame's constructor.
        QCOMPARE(frame.list().state().selected->id, frame.hub.id);
        // The dialog leaves a success without a toast; its true answer is how the caller learns of
        // it.
        QVERIFY(frame.toasts().isEmpty());
    }

    // A refused or failed add keeps the dialog with what was typed and says so.
    void aRefusedAddKeepsTheDialog_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");
        QTest::newRow("forbidden") << 403 << 403;
        // The service can answer with HTTP 200 and still refuse through the code in the envelope,
        // so the status alone does not make a success.
        QTest::newRow("refused inside 200") << 200 << 5;
        QTest::newRow("a server error") << 500 << 500;
    }
    void aRefusedAddKeepsTheDialog()
    {
        QFETCH(int, status);
        QFETCH(int, code);
        AddFrame frame;
        // The double sends "no" as its message, yet the toast below is the dialog's own text, so
        // the service's wording is not shown to the operator.
        frame.rooms().setRefusal(DemoRooms::Write::addDevice,
                                 CannedReply::envelope(QJsonValue::Undefined, code, "no", status));
        AddDeviceDialog* dialog = frame.open();
        const int before = frame.listedDevices().size();
        dialog->nameField()->field()->setText("Door");
        frame.pick(0);
        dialog->addButton()->press();
        // Waits on the saving state and not on the answer, which stays unfinished after a refusal
        // because the dialog is still open.
        QTRY_VERIFY(!dialog->isSaving());
        QVERIFY(!frame.answer.isFinished());
        QVERIFY(dialog->isVisible());
        QCOMPARE(frame.toasts(), QStringList{"Could not add the device"});
        QCOMPARE(dialog->nameField()->text(), u"Door");
        // Position 0 was picked and carries the id "1". It is still chosen, so the operator can
        // press Add again without filling anything in.
        QCOMPARE(dialog->selectedTypeId(), std::optional<QString>("1"));
        QCOMPARE(dialog->addButton()->text(), u"Add");
        QVERIFY(dialog->addButton()->isEnabled());
        QVERIFY(dialog->cancelButton()->isEnabled());
        QCOMPARE(frame.listedDevices().size(), before);
        QVERIFY(!frame.scope->read(objectCardProvider).actionInProgress);
    }

    // Closed while the add runs: the answer is false at once, and the outcome says nothing.
    void closedWhileSavingSaysNothing()
    {
        AddFrame frame;
        // The delay leaves time to close the dialog while the add is still unanswered; the refusal
        // then arrives with no dialog to show it.
        frame.service.server().enqueue(
            "POST", "/api/v1/hub/" + frame.hub.id + "/room/" + frame.roomId + "/devices/add",
            CannedReply::envelope(QJsonValue::Undefined, 1, "no", 400).delayed(300));
        AddDeviceDialog* dialog = frame.open();
        dialog->nameField()->field()->setText("Door");
        frame.pick(0);
        dialog->addButton()->press();
        // Escape closes the dialog even now, when its Cancel button is off.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(await(frame.answer));
        QCOMPARE(frame.answer.result(), false);
        // The card's flag does not go down with the dialog but when the request ends, which is why
        // it is waited for separately.
        QTRY_VERIFY(!frame.scope->read(objectCardProvider).actionInProgress);
        // Leaves a moment for a late toast, so that finding none means something.
        QTest::qWait(50);
        QVERIFY(frame.toasts().isEmpty());
    }

    // The attach dialog searches its devices by name and type.
    void theAttachDialogSearches_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("everything") << "" << QStringList{"Door", "Кухонный датчик", "Unnamed"};
        QTest::newRow("blanks") << "   " << QStringList{"Door", "Кухонный датчик", "Unnamed"};
        // Matches "MotionProtect", the model of the second device, whatever the case of the
        // letters.
        QTest::newRow("by type") << "MOTION" << QStringList{"Кухонный датчик"};
        QTest::newRow("Cyrillic capitals") << "КУХОН" << QStringList{"Кухонный датчик"};
        // Devices without a model are searched by a fallback type containing "sensor". The second
        // device has a model of its own, so it is not found.
        QTest::newRow("the fallback type") << "sensor" << QStringList{"Door", "Unnamed"};
        QTest::newRow("none") << "zzz" << QStringList{};
    }
    void theAttachDialogSearches()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, names);
        AddFrame frame;
        // One device for each way to a name: by title, by name, and with neither, which is shown
        // as "Unnamed". Only the second has a model.
        const QList<QJsonObject> devices{
            jsonObject(R"({"id":"1","title":"Door"})"),
            jsonObject(R"({"id":"2","name":"Кухонный датчик","model":"MotionProtect"})"),
            jsonObject(R"({"id":"3"})")};
        QFuture<std::optional<QJsonObject>> answer =
            AttachDeviceDialog::ask(&frame.window, devices);
        AttachDeviceDialog* dialog = nullptr;
        // There is no waiting here: the dialog must exist as soon as ask() returns.
        for (QWidget* one : frame.window.findChildren<QWidget*>()) {
            if (auto* typed = dynamic_cast<AttachDeviceDialog*>(one))
                dialog = typed;
        }
        QVERIFY(dialog);
        dialog->search()->field()->setText(query);
        QCOMPARE(dialog->shownNames(), names);
        // The same message serves for a search that leaves nothing and for a list that was empty
        // from the start.
        QCOMPARE(dialog->showsNoDevices(), names.isEmpty());
        if (!names.isEmpty()) {
            // The first row is the first of those found and not of those given: after "MOTION" it
            // has to answer with the second device.
            dialog->rows().first()->press();
            QVERIFY(await(answer));
            QCOMPARE(roomDisplayNameOfAnswer(answer.result()), names.first());
        }
    }

    // An empty list says so from the start; Cancel answers nothing.
    void anEmptyAttachListSaysSo()
    {
        AddFrame frame;
        QFuture<std::optional<QJsonObject>> answer = AttachDeviceDialog::ask(&frame.window, {});
        AttachDeviceDialog* dialog = nullptr;
        for (QWidget* one : frame.window.findChildren<QWidget*>()) {
            if (auto* typed = dynamic_cast<AttachDeviceDialog*>(one))
                dialog = typed;
        }
        QVERIFY(dialog && dialog->showsNoDevices());
        // Cancel finishes the answer with no device, so a caller has to tell that from a device
        // without a name.
        dialog->cancelButton()->press();
        QVERIFY(await(answer));
        QCOMPARE(answer.result(), std::nullopt);
    }

private:
    // Works out the expected name by itself: a title that is a text, else the name, else
    // "Unnamed". The device with only an id thus gives "Unnamed".
    static QString roomDisplayNameOfAnswer(const std::optional<QJsonObject>& device)
    {
        if (!device)
            return {};
        const QJsonValue title = device->value("title");
        return title.isString() ? title.toString()
                                : device->value("name").toString(QStringLiteral("Unnamed"));
    }
};

ZT_WIDGET_TEST_MAIN(AddDeviceDialogTest)
#include "AddDeviceDialogTest.moc"
