// "Change the location on the map" from the about tab against the service double over real
// sockets, with the desktop's location service faked: the picker's choices reach the hub's
// edit, the double keeps them on the object, and the reloaded list carries them.
#include "areas/objects/widgets/card/SaveObjectLocation.h"
#include "app/LocaleNotifier.h"
#include "app/platform/PlatformProviders.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/card/ObjectCardNotifier.h"
#include "areas/objects/widgets/card/ObjectAboutTab.h"
#include "areas/objects/widgets/card/ObjectActionLink.h"
#include "areas/objects/widgets/location/ObjectLocationPicker.h"
#include "devserver/DemoObjects.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/map/KnownCities.h"
#include "kit/map/MapView.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeGeolocation.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPlainTextEdit>

using namespace zt;
using namespace zt::testing;

namespace save_location_test {

// The fake sits in a base of its own because bases are built in the order they are listed: this
// one comes before SignedIn, whose constructor argument already uses the pointer. As a member of
// LocationFrame it would be built after SignedIn and read too early.
struct WithGeolocation
{
    std::shared_ptr<FakeGeolocation> geolocation = std::make_shared<FakeGeolocation>();
};

// An operator signed in, in English, with the objects list loaded and a window to hold the
// about tab.
struct LocationFrame : WithGeolocation, SignedIn
{
    // The language is set before a widget exists, and the list is awaited because listed() aborts
    // on an id it cannot find.
    LocationFrame()
        : SignedIn(
              SignedInOptions{.overrides = {geolocationProvider.overrideWithValue(geolocation)}})
    {
        scope->notifier(localeProvider).setLocale(AppLocale::en);
        QVERIFY(await(list().loadObjectsList()));
        window.resize(1280, 800);
        window.show();
    }
    // The widgets go while the scope they were given is still there. Deferred deletions are sent
    // by hand, since no event loop is left to deliver them, and the texts, shared by the whole
    // program, return to Russian so English does not leak into the next test.
    ~LocationFrame()
    {
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setCurrentTexts(AppTextsRu);
    }

    ObjectsListNotifier& list() { return scope->notifier(objectsListProvider); }
    // Returns a copy from the list as it stands at the time of the call, so an earlier copy does
    // not follow a later save. An unknown id ends the program.
    MonitoredObject listed(const QString& id)
    {
        for (const MonitoredObject& item : list().state().items) {
            if (item.id == id)
                return item;
        }
        qFatal("the demo list has no object %s", qPrintable(id));
    }
    // Selects the object before the tab is built on it. A second call makes a second tab and moves
    // the pointer to it; the first stays a child of the window until the destructor deletes it.
    ObjectAboutTab* open(const QString& id)
    {
        const MonitoredObject object = listed(id);
        list().selectObject(object);
        tab = new ObjectAboutTab(*scope, object, &window);
        tab->resize(window.size());
        tab->show();
        QApplication::processEvents();
        return tab;
    }
    // The picker the tab's link opened, once its first frame is drawn.
    ObjectLocationPicker* pressLocationLink()
    {
        // The picker may appear some events after the press, so it is polled for by object name. A
        // time-out, or a widget of another type under that name, gives null, so callers check the
        // pointer first.
        tab->locationLink()->press();
        ObjectLocationPicker* picker = nullptr;
        const bool opened = awaitUntil([&] {
            picker = dynamic_cast<ObjectLocationPicker*>(
                window.findChild<QWidget*>("objectLocationPicker"));
            return picker != nullptr;
        });
        if (!opened)
            return nullptr;
        QApplication::processEvents();
        QApplication::processEvents();
        return picker;
    }
    // Tests compare the whole list, so a second, unexpected toast fails them too.
    QStringList toasts()
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            texts << toast->card()->text();
        return texts;
    }

    QWidget window;
    QPointer<ObjectAboutTab> tab;
};

class SaveObjectLocationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aPlaceChosenByCityTapAndMyLocationIsSaved()
    {
        LocationFrame frame;
        // The central bank has neither a place nor a city in its address.
        QVERIFY(!frame.listed("h-10").latitude());
        frame.geolocation->fix = DeviceLocation{51.2, 51.4};
        frame.open("h-10");
        ObjectLocationPicker* picker = frame.pressLocationLink();
        QVERIFY(picker);
        // Opened on the first city, then the computer found near Uralsk.
        QTRY_COMPARE(picker->state().position, (GeoPosition{51.2, 51.4}));
        QCOMPARE(frame.geolocation->asks.size(), 1);
        QCOMPARE(picker->cityBox()->currentText(), QString("Уральск"));

        // A city, then a tap beside it, then the computer's position again, moved meanwhile.
        picker->cityBox()->setFocus();
        // One step up from Уральск is expected to land on index 16 of knownCities(), with the
        // position following the city.
        QTest::keyClick(picker->cityBox(), Qt::Key_Up);
        QCOMPARE(picker->state().city, knownCities().at(16));
        QCOMPARE(picker->state().position, knownCities().at(16).position);
        MapView* map = picker->map();
        const QPoint at(map->width() / 3, map->height() / 2);
        // Taken from the viewport before the click, so the expected position does not depend on
        // what the click does to the map. The point is a third of the way across, away from the
        // middle.
        const GeoPosition tapped = map->viewport().positionAt(at);
        QTest::mouseClick(map, Qt::LeftButton, {}, at);
        QCOMPARE(picker->state().position, tapped);
        // The fake now answers with another place, so a position kept from the first lookup would
        // be noticed. The state is compared right after the press, without waiting.
        frame.geolocation->fix = DeviceLocation{51.18, 71.45};
        picker->myLocationButton()->press();
        QCOMPARE(picker->state().position, (GeoPosition{51.18, 71.45}));
        QCOMPARE(picker->cityBox()->currentText(), QString("Астана"));
        picker->addressField()->setPlainText("  Astana, Kenesary 40\nentrance 2  ");
        picker->saveButton()->press();

        QTRY_COMPARE(frame.toasts(), QStringList{"Location updated."});
        const QList<dev::ReceivedRequest> sent = frame.service.requestsTo("hub/h-10/object/edit");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, "POST");
        const QJsonObject body = sent.first().json().toObject();
        // Read once the toast is up, so it comes from the list as it stands after the save. Its
        // name and contract must match what was sent, since the edit carries them along with the
        // place.
        const MonitoredObject before = frame.listed("h-10");
        QCOMPARE(body.keys().size(), 6);
        QCOMPARE(body.value("facilityName").toString(), before.name);
        QCOMPARE(body.value("address").toString(), "Astana, Kenesary 40\nentrance 2");
        QCOMPARE(body.value("contractNumber").toString(), before.contract);
        QCOMPARE(body.value("hubId").toString(), "h-10");
        QVERIFY(body.value("latitude").isDouble());
        QVERIFY(body.value("longitude").isDouble());
        QCOMPARE(body.value("latitude").toDouble(), 51.18);
        QCOMPARE(body.value("longitude").toDouble(), 71.45);
        // The list came back with the new place, and the card shows it.
        const MonitoredObject saved = frame.listed("h-10");
        QCOMPARE(saved.latitude(), std::optional(51.18));
        QCOMPARE(saved.longitude(), std::optional(71.45));
        QCOMPARE(saved.address, "Astana, Kenesary 40\nentrance 2");
        // The selected object was set by open() before the save, so it has to be renewed along
        // with the list.
        QCOMPARE(frame.list().state().selected->latitude(), std::optional(51.18));
        QVERIFY(!frame.scope->read(objectCardProvider).actionInProgress);

        // Opened again, the picker starts on the saved place and looks nothing up.
        frame.open("h-10");
        picker = frame.pressLocationLink();
        QVERIFY(picker);
        QCOMPARE(picker->state().position, (GeoPosition{51.18, 71.45}));
        QCOMPARE(picker->coordinatesLine()->text(), QString("51.180000, 71.450000"));
        // Still two: one lookup from the first opening and one from the button. A place already
        // saved adds none.
        QCOMPARE(frame.geolocation->asks.size(), 2);
        picker->cancelButton()->press();
    }

    void anAddressNamingACityStartsThere()
    {
        LocationFrame frame;
        // With the location service off, no fix moves the picker from the city it found in the
        // address, so the position saved untouched must be that of index 7, the entry for
        // Караганда.
        frame.geolocation->serviceOn = false;
        frame.open("h-30");
        ObjectLocationPicker* picker = frame.pressLocationLink();
        QVERIFY(picker);
        QCOMPARE(picker->cityBox()->currentText(), QString("Караганда"));
        QTRY_VERIFY(picker->unavailableText()->isVisible());
        picker->saveButton()->press();
        QTRY_COMPARE(frame.toasts(), QStringList{"Location updated."});
        const QJsonObject body =
            frame.service.requestsTo("hub/h-30/object/edit").first().json().toObject();
        QCOMPARE(body.value("latitude").toDouble(), knownCities().at(7).position.latitude);
        QCOMPARE(body.value("longitude").toDouble(), knownCities().at(7).position.longitude);
    }

    // Each refusal of the service is a failed save: 5xx, 4xx, and a 2xx whose envelope says
    // no.
    void aRefusedSaveSaysSo_data()
    {
        // status is the HTTP status and code the one inside the envelope; the last row has them
        // disagree, 200 outside and 1 inside, and must fail like the others.
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");
        QTest::newRow("the service is down") << 500 << 500;
        QTest::newRow("refused with 403") << 403 << 403;
        QTest::newRow("200 with an error code") << 200 << 1;
    }
    void aRefusedSaveSaysSo()
    {
        QFETCH(int, status);
        QFETCH(int, code);
        LocationFrame frame;
        // Installed after the frame has loaded its list, so the sign-in and the first load are
        // over and the refusal meets the save.
        frame.service.service().area<dev::DemoObjects>().info().setRefusal(
            dev::CannedReply::envelope(QJsonValue::Undefined, code, "No", status));
        frame.open("h-10");
        ObjectLocationPicker* picker = frame.pressLocationLink();
        QVERIFY(picker);
        picker->saveButton()->press();
        QTRY_COMPARE(frame.toasts(), QStringList{"Could not save the location."});
        QVERIFY(!frame.scope->read(objectCardProvider).actionInProgress);
        QVERIFY(!frame.listed("h-10").latitude());
    }

    void aCancelledPickerSendsNothing()
    {
        LocationFrame frame;
        frame.open("h-10");
        ObjectLocationPicker* picker = frame.pressLocationLink();
        QVERIFY(picker);
        QTest::keyClick(picker->addressField(), Qt::Key_Escape);
        // processEvents() does not deliver deferred deletions here, so they are sent by hand.
        // Draining both gives a wrongly started request or toast the chance to appear before its
        // absence is checked.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        QVERIFY(frame.service.requestsTo("hub/h-10/object/edit").isEmpty());
        QCOMPARE(frame.toasts(), QStringList{});
        QVERIFY(!frame.scope->read(objectCardProvider).actionInProgress);
    }

    void aTabClosedBeforeTheSaveEndsShowsNoToast()
    {
        LocationFrame frame;
        // The reply is held back 300 ms, which leaves time to see the save under way and delete
        // the tab, at once and not with deleteLater(), before it ends.
        frame.service.server().enqueue("POST", "/api/v1/hub/h-10/object/edit",
                                       dev::CannedReply::envelope(QJsonValue::Null).delayed(300));
        frame.open("h-10");
        ObjectLocationPicker* picker = frame.pressLocationLink();
        QVERIFY(picker);
        picker->saveButton()->press();
        QTRY_VERIFY(frame.scope->read(objectCardProvider).actionInProgress);
        delete frame.tab.data();
        // The flag belongs to the scope and not to the tab, so it must fall even with the tab
        // gone; one more pass of events then lets a late toast show itself.
        QTRY_VERIFY(!frame.scope->read(objectCardProvider).actionInProgress);
        QApplication::processEvents();
        QCOMPARE(frame.toasts(), QStringList{});
        QCOMPARE(frame.service.requestsTo("hub/h-10/object/edit").size(), 1);
    }
};

} // namespace save_location_test

using save_location_test::SaveObjectLocationTest;

ZT_WIDGET_TEST_MAIN(SaveObjectLocationTest)
#include "SaveObjectLocationTest.moc"
