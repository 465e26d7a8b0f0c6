/*
 * Checks the incident's details panel as a whole and then its parts on their own: the devices tab,
 * the layouts gallery and the photo thumbnail. Incidents are built from small JSON texts, shown in
 * a MonitoringFrame and compared by what the widgets report. The open tab lives in the console's
 * UI choices under IncidentDetailsPanel::choiceKey, so a test that needs a certain tab stores its
 * key before it makes the panel. setIncident() and setPhotos() are called again on living widgets
 * to see what they keep and what they replace. Only the test of photo replies uses a frame with
 * its service; the others ask for Service::none.
 */
#include "areas/monitoring/widgets/IncidentDetailsPanel.h"
#include "app/UiChoicesNotifier.h"
#include "areas/devices/widgets/DeviceListRow.h"
#include "areas/devices/widgets/ObjectDeviceList.h"
#include "areas/devices/widgets/PhotoCategoryChip.h"
#include "areas/monitoring/widgets/IncidentLayoutsGallery.h"
#include "areas/monitoring/widgets/IncidentObjectDevicesTab.h"
#include "areas/monitoring/widgets/IncidentObjectNotesTab.h"
#include "areas/monitoring/widgets/IncidentObjectTabBar.h"
#include "areas/monitoring/widgets/MonitoringFrame.h"
#include "areas/monitoring/widgets/PanelMessage.h"
#include "areas/monitoring/widgets/PhotoThumbnail.h"
#include "areas/objects/ObjectPartition.h"
#include "areas/objects/widgets/card/HubDevicesPanel.h"
#include "areas/objects/widgets/config/DeviceConfigScreen.h"
#include "areas/objects/widgets/config/SingleDevicePanel.h"
#include "devserver/DemoObjectPhotos.h"
#include "kit/components/LineHeight.h"
#include "kit/components/Surface.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QPointer>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DemoObjectPhotos;

// Lets the partition column below be added and fetched, since QtTest carries its values as
// QVariant. The macro has to stand outside any namespace and before the first use of the type.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// Takes the incident through the same fromJson() that reads JSON elsewhere, so the tests cover how
// fields are read as well as how they are shown.
Incident panelIncident(QByteArrayView json)
{
    return Incident::fromJson(jsonObject(json));
}

const QByteArray kPanelNoda = R"({"noda": {"deviceId": "n-1"}})";
// Names the same device as the noda above. The two differ only in the kind of object and in the
// partition, 2, which the devices tab has to carry over.
const QByteArray kPanelVirtual = R"({"virtualObject": {"nodaDeviceId": "n-1", "partitionNum": 2}})";
// Two devices, the second without a name. No noda stands beside them, so the hub alone decides
// what is shown.
const QByteArray kPanelHub =
    R"({"hub": {"hubId": "h-1", "devices": [{"id": "d-1", "name": "Hall"}, {"id": "d-2"}]}})";

} // namespace

class IncidentDetailsPanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Nothing is stored in the UI choices here, so the panel has to fall back to the notes. Both
    // the highlighted tab and the visible page are checked, because they could disagree.
    void withNoChoiceTheNotesShow()
    {
        MonitoringFrame f(MonitoringFrame::Service::none);
        auto* panel = f.show(new IncidentDetailsPanel(*f.scope, panelIncident(kPanelNoda)));
        QCOMPARE(panel->currentKey(), QString("notes"));
        QVERIFY(panel->tabBar()->isHighlighted("notes"));
        QVERIFY(!panel->tabBar()->isHighlighted("scheme"));
        QVERIFY(panel->notesTab()->isVisibleTo(panel));
        QVERIFY(!panel->layoutsTab()->isVisibleTo(panel));
    }

    // The choice is the console's, not the panel's: the next panel, on either page, opens on it.
    void aChoiceMadeInOnePanelIsWhereTheNextOpens()
    {
        MonitoringFrame f(MonitoringFrame::Service::none);
        auto* first = f.show(new IncidentDetailsPanel(*f.scope, panelIncident(kPanelNoda)));
        QTest::mouseClick(first->tabBar()->tab("scheme"), Qt::LeftButton);
        QCOMPARE(first->currentKey(), QString("scheme"));
        QVERIFY(first->tabBar()->isHighlighted("scheme"));
        QVERIFY(first->layoutsTab()->isVisibleTo(first));
        // The fallback passed to the read is an empty string, so the comparison holds only if the
        // click really stored "scheme" under the panel's key.
        QCOMPARE(f.scope->notifier(uiChoicesProvider)
                     .readUiChoice(IncidentDetailsPanel::choiceKey, QString()),
                 QString("scheme"));

        // A different kind of object is used on purpose: the stored tab must not depend on which
        // incident the first panel had.
        auto* next = f.show(new IncidentDetailsPanel(*f.scope, panelIncident(kPanelHub)));
        QCOMPARE(next->currentKey(), QString("scheme"));
        QVERIFY(next->tabBar()->isHighlighted("scheme"));
        QVERIFY(next->layoutsTab()->isVisibleTo(next));

        // The keyboard chooses as the mouse does; the other panel takes it at its next incident.
        next->tabBar()->tab("devices")->setFocus();
        QTest::keyClick(next->tabBar()->tab("devices"), Qt::Key_Space);
        QCOMPARE(next->currentKey(), QString("devices"));
        first->setIncident(panelIncident(kPanelVirtual));
        QVERIFY(first->tabBar()->isHighlighted("devices"));
        QVERIFY(first->devicesTab()->isVisibleTo(first));
    }

    void theDevicesTabIsCalledZonesButForAHub_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("label");
        QTest::newRow("noda") << kPanelNoda << "Zones";
        QTest::newRow("virtual object") << kPanelVirtual << "Zones";
        QTest::newRow("hub") << kPanelHub << "Devices";
        // An incident that names no object at all still gets the label of a non-hub.
        QTest::newRow("unknown") << QByteArray("{}") << "Zones";
    }
    void theDevicesTabIsCalledZonesButForAHub()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, label);
        MonitoringFrame f(MonitoringFrame::Service::none);
        // Stored before the panel is made, because the panel reads the choice as it opens. The
        // devices tab is then the current one without a click.
        f.scope->notifier(uiChoicesProvider)
            .setUiChoice(IncidentDetailsPanel::choiceKey, QString("devices"));
        auto* panel = f.show(new IncidentDetailsPanel(*f.scope, panelIncident(json)));
        QCOMPARE(panel->currentKey(), QString("devices"));
        QCOMPARE(panel->tabBar()->label("devices"), label);
        QCOMPARE(panel->tabBar()->label("notes"), QString("Notes"));
        QCOMPARE(panel->tabBar()->label("scheme"), QString("Layouts"));
        // The label follows the incident the panel is given next.
        panel->setIncident(panelIncident(json == kPanelHub ? kPanelNoda : kPanelHub));
        // Each row switches to the opposite label: the hub row is given a noda and ends on
        // "Zones", while the other three are given the hub and end on "Devices".
        QCOMPARE(panel->tabBar()->label("devices"), json == kPanelHub ? "Zones" : "Devices");
    }

    // Two ways for a stored value to be useless: a text that is no tab's key, and a value that is
    // no text. Either must lead to the notes and not to an empty panel.
    void aStoredChoiceOfNoTabShowsTheNotes_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("another key") << QVariant(QString("contacts"));
        QTest::newRow("not a text") << QVariant(2);
    }
    void aStoredChoiceOfNoTabShowsTheNotes()
    {
        QFETCH(QVariant, stored);
        MonitoringFrame f(MonitoringFrame::Service::none);
        f.scope->notifier(uiChoicesProvider).setUiChoice(IncidentDetailsPanel::choiceKey, stored);
        auto* panel = f.show(new IncidentDetailsPanel(*f.scope, panelIncident(kPanelNoda)));
        QCOMPARE(panel->currentKey(), QString("notes"));
        QVERIFY(panel->notesTab()->isVisibleTo(panel));
    }

    void theNotesShowTheirTextsAndWhenTheyExpire()
    {
        MonitoringFrame f(MonitoringFrame::Service::none);
        // The three notes differ on purpose. The first has all its details, with spaces around the
        // author's name. The second keeps its text under "note" instead of "text" and has nothing
        // for a subtitle. The third is marked as expired.
        auto* panel = f.show(new IncidentDetailsPanel(*f.scope, panelIncident(R"({
            "noda": {"deviceId": "n-1"},
            "objectNotes": [
                {"id": "1", "text": "<b>x</b>", "expiresAt": "2027-06-30T18:00:00",
                 "createdBy": " Ana ", "createdAt": "2026-03-02T10:05:00"},
                {"id": "2", "note": "Keys at the post"},
                {"id": "3", "text": "Old code", "expiresAt": "2026-01-02T10:00:00",
                 "expired": true}]})")));
        IncidentObjectNotesTab* notes = panel->notesTab();
        QStringList texts;
        // Markup in a note is shown as written, not obeyed, under the taller line box.
        for (QLabel* text : notes->noteTexts())
            texts << labelPlainText(*text);
        QCOMPARE(texts, (QStringList{"<b>x</b>", "Keys at the post", "Old code"}));
        // Three notes give only two subtitles, because the second has no author, date or expiry to
        // tell.
        QStringList small;
        for (QLabel* line : notes->subtitleTexts()) {
            QCOMPARE(line->textFormat(), Qt::PlainText);
            small << line->text();
        }
        // The first line joins author, creation time and expiry with dots, trims " Ana " to "Ana"
        // and turns 2026-03-02T10:05:00 into 02.03.2026 10:05. For the expired note the single
        // word replaces the date, although the note has one.
        QCOMPARE(small,
                 (QStringList{"Ana · 02.03.2026 10:05 · valid until 30.06.2027 18:00", "expired"}));
        // Grey for an ordinary subtitle and red for the expired one.
        QCOMPARE(labelColour(notes->subtitleTexts().first()), QColor(0x8E, 0x8E, 0x93));
        QCOMPARE(labelColour(notes->subtitleTexts().last()), QColor(0xDC, 0x22, 0x22));
        // The effect sits on the widget that holds the note's text, and only for the expired note,
        // so an ordinary note must have none.
        QVERIFY(notes->noteTexts().last()->parentWidget()->graphicsEffect());
        QVERIFY(!notes->noteTexts().first()->parentWidget()->graphicsEffect());
        QVERIFY(notes->emptyText().isEmpty());

        // The same notes tab is given an incident without notes. It has to drop the old labels, so
        // label pointers taken earlier must not be used after this line.
        panel->setIncident(panelIncident(kPanelNoda));
        QCOMPARE(notes->emptyText(), QString("No notes"));
        QVERIFY(notes->noteTexts().isEmpty());
    }

    // A hub's devices as it lists them, even without its id; the zones of the one device of any
    // other object; "No device" when the incident names none. A list of another shape is none.
    void theDevicesAreTheHubsOrTheOneDevice_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("deviceId");
        QTest::addColumn<int>("type");
        QTest::addColumn<std::optional<int>>("partition");
        // Fills the type column in rows that show no single device. The test reads type, deviceId
        // and partition only when a single device is shown, and titles only for a hub, so the
        // fillers are never compared.
        const int none = -1;
        const int noda = int(MonitoredObjectType::noda);
        const int virtual_ = int(MonitoredObjectType::virtual_);
        QTest::newRow("hub") << QByteArray(R"({"hub": {"hubId": "h-1", "devices": [
                                    {"id": "d-1", "name": "Hall"}, {"id": "d-2", "name": "Vault"}]}})")
                             << "hub" << QStringList{"Hall", "Vault"} << QString() << none
                             << std::optional<int>();
        // A missing id does not stop a hub from being shown, unlike a noda without one further
        // down, which counts as no device.
        QTest::newRow("hub without an id")
            << QByteArray(R"({"hub": {"facilityName": "Bank",
                                      "devices": [{"id": "d-1", "name": "Hall"}]}})")
            << "hub" << QStringList{"Hall"} << QString() << none << std::optional<int>();
        QTest::newRow("hub without devices")
            << QByteArray(R"({"hub": {"hubId": "h-1"}})") << "hub" << QStringList{} << QString()
            << none << std::optional<int>();
        // "devices" has to be a list. A lone object in its place is not taken as a list of one, so
        // the hub shows as empty.
        QTest::newRow("hub whose devices are an object")
            << QByteArray(R"({"hub": {"hubId": "h-1", "devices": {"id": "d-1", "name": "Hall"}}})")
            << "hub" << QStringList{} << QString() << none << std::optional<int>();
        // Entries that are not objects are skipped one by one: 5, "d-9" and null go, and "Hall"
        // stays.
        QTest::newRow("hub whose devices hold things that are none")
            << QByteArray(R"({"hub": {"hubId": "h-1",
                                      "devices": [5, "d-9", null, {"id": "d-1", "name": "Hall"}]}})")
            << "hub" << QStringList{"Hall"} << QString() << none << std::optional<int>();
        // A hub given as a list is no hub, so the choice passes on to the noda beside it.
        QTest::newRow("hub as a list: the device decides")
            << QByteArray(R"({"hub": [{"hubId": "h-1"}], "noda": {"deviceId": "n-1"}})") << "device"
            << QStringList{} << "n-1" << noda << std::optional<int>();
        QTest::newRow("noda") << kPanelNoda << "device" << QStringList{} << "n-1" << noda
                              << std::optional<int>();
        QTest::newRow("virtual object") << kPanelVirtual << "device" << QStringList{} << "n-1"
                                        << virtual_ << std::optional<int>(2);
        // Without a partition the object is still shown by its device id, and its partition number
        // is empty rather than 0.
        QTest::newRow("virtual object without a partition")
            << QByteArray(R"({"virtualObject": {"nodaDeviceId": "n-1"}})") << "device"
            << QStringList{} << "n-1" << virtual_ << std::optional<int>();
        // The object is there but names no device, so there is nothing whose zones could be shown.
        QTest::newRow("noda without an id")
            << QByteArray(R"({"noda": {}})") << "none" << QStringList{} << QString() << none
            << std::optional<int>();
        QTest::newRow("no object") << QByteArray(R"({"id": "i-1"})") << "none" << QStringList{}
                                   << QString() << none << std::optional<int>();
    }
    void theDevicesAreTheHubsOrTheOneDevice()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, shown);
        QFETCH(QStringList, titles);
        QFETCH(QString, deviceId);
        QFETCH(int, type);
        QFETCH(std::optional<int>, partition);
        MonitoringFrame f(MonitoringFrame::Service::none);
        auto* tab = f.show(new IncidentObjectDevicesTab(*f.scope, panelIncident(json)));
        // The three accessors exclude one another: for each row exactly one is set, and the other
        // two must be null.
        QCOMPARE(tab->hubDevices() != nullptr, shown == "hub");
        QCOMPARE(tab->singleDevice() != nullptr, shown == "device");
        QCOMPARE(tab->noDevice() != nullptr, shown == "none");
        if (HubDevicesPanel* hub = tab->hubDevices()) {
            QStringList shownTitles;
            // The list may be null. The collected titles then stay empty, which is what the rows
            // without devices expect.
            if (hub->list()) {
                for (const DeviceListRow* row : hub->list()->rows())
                    shownTitles.append(row->fields().title);
            }
            QCOMPARE(shownTitles, titles);
            // The message and the rows exclude each other, so with at least one device the empty
            // text must itself be empty.
            QCOMPARE(hub->emptyText(), titles.isEmpty() ? QString("No devices") : QString());
        }
        if (SingleDevicePanel* single = tab->singleDevice()) {
            // The object handed to the configuration screen is checked, since its id, type and
            // partition decide whose zones are shown.
            const MonitoredObject& object = single->screen()->object();
            QCOMPARE(object.techId, deviceId);
            QCOMPARE(int(object.type), type);
            QCOMPARE(objectPartitionNumber(object), partition);
            QCOMPARE(single->screen()->mode(), DeviceConfigMode::zones);
        }
        if (tab->noDevice())
            QCOMPARE(tab->noDevice()->text(), QString("No device"));
    }

    // The same devices are not laid out again; another object's are.
    void theTabKeepsItsPanelWhileTheDevicesStay()
    {
        MonitoringFrame f(MonitoringFrame::Service::none);
        auto* tab = f.show(new IncidentObjectDevicesTab(*f.scope, panelIncident(kPanelVirtual)));
        // A guarded pointer, so the test can see below that the old panel was destroyed and not
        // just hidden.
        QPointer<SingleDevicePanel> single = tab->singleDevice();
        QVERIFY(single);
        // The incident's id changes, but the device n-1 and partition 2 do not. The tab must
        // compare the devices, not the incidents, and keep the very same panel.
        tab->setIncident(panelIncident(
            R"({"id": "other", "virtualObject": {"nodaDeviceId": "n-1", "partitionNum": 2}})"));
        QCOMPARE(tab->singleDevice(), single.data());
        tab->setIncident(panelIncident(kPanelHub));
        QVERIFY(tab->hubDevices());
        QVERIFY(!tab->singleDevice());
        // The tab lets go of the panel at once, but its deletion may wait for the event loop,
        // hence the retrying check.
        QTRY_VERIFY(!single);
    }

    void theGalleryFiltersByType()
    {
        MonitoringFrame f(MonitoringFrame::Service::none);
        // An address may come under "url", "photoUrl" or "link". The fourth photo has none and so
        // gets no thumbnail.
        const auto photos = incidentObjectPhotosOf(R"(
            {"url": "/files/a.png", "type": "SCHEME"},
            {"photoUrl": "/files/b.png", "type": "FACADE"},
            {"link": "/files/c.png", "type": "SCHEME"},
            {"type": "SCHEME"})");
        auto* gallery = f.show(new IncidentLayoutsGallery(*f.scope, photos));
        QCOMPARE(gallery->category(), IncidentLayoutsGallery::allPhotos);
        // Types are listed once each, in the order they first appear, although SCHEME occurs three
        // times.
        QCOMPARE(gallery->types(), (QStringList{"SCHEME", "FACADE"}));
        QCOMPARE(urlsOf(gallery), (QStringList{"/files/a.png", "/files/b.png", "/files/c.png"}));
        QTest::mouseClick(gallery->chip("FACADE"), Qt::LeftButton);
        QCOMPARE(urlsOf(gallery), QStringList{"/files/b.png"});
        // The same photos again keep the choice; without a photo of its type it goes back.
        gallery->setPhotos(photos);
        QCOMPARE(gallery->category(), QString("FACADE"));
        // Only the first photo, a SCHEME, is left. Nothing of the chosen FACADE remains, and
        // keeping that choice would leave the gallery filtered down to nothing.
        gallery->setPhotos(photos.mid(0, 1));
        QCOMPARE(gallery->category(), IncidentLayoutsGallery::allPhotos);
        // The photo was given as "/files/a.png", so the thumbnail must have turned it into a full
        // address.
        QVERIFY(QUrl(gallery->thumbnails().first()->url()).isRelative() == false);
        gallery->setPhotos({});
        QCOMPARE(gallery->emptyText(), QString("No layouts"));
    }

    // One chip per exact code: the eight labels, else the code as written; a type kept only by a
    // photo without an address still keeps the choice.
    void theGalleryLabelsEachCode_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("label");
        QTest::newRow("layout") << "SCHEME"
                                << "Layout";
        QTest::newRow("general view") << "ALL"
                                      << "General view";
        QTest::newRow("profile logo") << "PROFILE_LOGO"
                                      << "Profile logo";
        QTest::newRow("company logo") << "COMPANY_LOGO"
                                      << "Company logo";
        QTest::newRow("device category") << "DEVICE_CATEGORY"
                                         << "Device category";
        QTest::newRow("lower-case layout is its own code") << "scheme"
                                                           << "scheme";
        QTest::newRow("unknown") << "ROOF_7"
                                 << "ROOF_7";
    }
    void theGalleryLabelsEachCode()
    {
        QFETCH(QString, type);
        QFETCH(QString, label);
        MonitoringFrame f(MonitoringFrame::Service::none);
        QList<QJsonObject> photos{QJsonObject{{"url", "/files/a.png"}, {"type", type}}};
        auto* gallery = f.show(new IncidentLayoutsGallery(*f.scope, photos));
        // The chip is looked up by its raw code and must hold exactly one label, so the text
        // compared next is surely the chip's own.
        const QList<QLabel*> labels = gallery->chip(type)->findChildren<QLabel*>();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first()->text(), label);
        gallery->setCategory(type);
        // The first photo has the type but no address, the second an address but no type. Only the
        // first can keep the choice alive, which shows that types are gathered before photos
        // without an address are dropped.
        gallery->setPhotos({QJsonObject{{"type", type}}, QJsonObject{{"url", "b.png"}}});
        QCOMPARE(gallery->category(), type);
    }

    // The photos here lie on the incident itself, not inside a hub, noda or virtual object. They
    // must not be taken for the object's layouts.
    void anIncidentWithoutASourceObjectHasNoLayouts()
    {
        MonitoringFrame f(MonitoringFrame::Service::none);
        f.scope->notifier(uiChoicesProvider)
            .setUiChoice(IncidentDetailsPanel::choiceKey, QString("scheme"));
        auto* panel = f.show(new IncidentDetailsPanel(
            *f.scope, panelIncident(R"({"photos": [{"url": "/files/a.png"}]})")));
        QVERIFY(panel->layoutsTab()->thumbnails().isEmpty());
        QCOMPARE(panel->layoutsTab()->emptyText(), QString("No layouts"));
    }

    // The photo comes from the service with the session's bearer; whatever is no photo, or too
    // large for one, is never decoded and shows the gallery icon.
    void aThumbnailShowsOnlyAPhoto_data()
    {
        // The reply travels as a QVariant and the expected state as an int, so neither needs a
        // column type of its own.
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<int>("showing");
        const auto png = DemoObjectPhotos::solidPng(40, 30, 0x336699);
        QTest::newRow("a photo") << QVariant::fromValue(CannedReply::text(200, png, "image/png"))
                                 << int(PhotoThumbnail::Showing::photo);
        QTest::newRow("a text") << QVariant::fromValue(CannedReply::text(200, "not a photo"))
                                << int(PhotoThumbnail::Showing::placeholder);
        // An SVG is refused even though it is sent with an image content type, so the type header
        // alone does not decide.
        QTest::newRow("a drawing")
            << QVariant::fromValue(CannedReply::text(
                   200, R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)",
                   "image/svg+xml"))
            << int(PhotoThumbnail::Showing::placeholder);
        // A real PNG followed by kMaxBytes zeros, which puts the total over the limit by the
        // length of the PNG. Its beginning is that of a good photo, so the size alone has to turn
        // it away.
        QByteArray oversize = png;
        oversize.append(QByteArray(PhotoThumbnail::kMaxBytes, '\0'));
        QTest::newRow("too large")
            << QVariant::fromValue(CannedReply::text(200, oversize, "image/png"))
            << int(PhotoThumbnail::Showing::placeholder);
        // One row of 30000 pixels makes a small file, so the byte limit does not catch it; the
        // picture's side has to be checked as well.
        QTest::newRow("a side no camera has")
            << QVariant::fromValue(
                   CannedReply::text(200, DemoObjectPhotos::solidPng(30000, 1, 0), "image/png"))
            << int(PhotoThumbnail::Showing::placeholder);
        QTest::newRow("not found") << QVariant::fromValue(CannedReply::text(404, "no"))
                                   << int(PhotoThumbnail::Showing::placeholder);
        QTest::newRow("empty") << QVariant::fromValue(CannedReply::text(200, ""))
                               << int(PhotoThumbnail::Showing::placeholder);
    }
    void aThumbnailShowsOnlyAPhoto()
    {
        QFETCH(QVariant, reply);
        QFETCH(int, showing);
        // The one frame here that is made with its default service, because the thumbnail has to
        // fetch its photo from the double with a signed-in session.
        MonitoringFrame f;
        // Queued before the thumbnail exists, so the reply is ready whenever the request goes out.
        f.double_.server().enqueue("GET", "/files/object-photos/x.png", reply.value<CannedReply>());
        auto* thumbnail = new PhotoThumbnail(*f.scope, "/files/object-photos/x.png");
        thumbnail->setFixedSize(120, 100);
        f.show(thumbnail);
        QCOMPARE(thumbnail->showing(), PhotoThumbnail::Showing::loading);
        // Waits for any end of loading, not for the expected one, so a wrong outcome fails in the
        // comparison below with both values instead of running into the timeout.
        QVERIFY(
            awaitUntil([&] { return thumbnail->showing() != PhotoThumbnail::Showing::loading; }));
        QCOMPARE(int(thumbnail->showing()), showing);
        // The thumbnail's request has to be the last one received, as earlier ones may stem from
        // the frame itself.
        const auto& asked = f.double_.server().received().last();
        QCOMPARE(asked.path, QString("/files/object-photos/x.png"));
        QVERIFY(asked.header("Authorization").startsWith("Bearer "));
        QCOMPARE(asked.header("Accept"), QByteArray("image/*,*/*"));
    }

    void aThumbnailWithoutAnAddressShowsTheGalleryIcon()
    {
        MonitoringFrame f(MonitoringFrame::Service::none);
        // With an empty address there is nothing to fetch, so the placeholder has to come without
        // any service. The wait allows for a thumbnail that passes through loading first.
        auto* thumbnail = f.show(new PhotoThumbnail(*f.scope, QString()));
        QVERIFY(
            awaitUntil([&] { return thumbnail->showing() != PhotoThumbnail::Showing::loading; }));
        QCOMPARE(thumbnail->showing(), PhotoThumbnail::Showing::placeholder);
    }

private:
    // The text holds the list's elements without the enclosing brackets. An element that is not an
    // object would turn into an empty one, as toObject() does not fail.
    static QList<QJsonObject> incidentObjectPhotosOf(QByteArrayView list)
    {
        QList<QJsonObject> photos;
        for (const QJsonValue& photo : jsonList(list))
            photos << photo.toObject();
        return photos;
    }

    // Reduces each full address to its path, so the expected values need not name the server:
    // whatever comes before "/files/a.png" is cut off. The order is that of the thumbnails shown.
    static QStringList urlsOf(const IncidentLayoutsGallery* gallery)
    {
        QStringList urls;
        for (const PhotoThumbnail* thumbnail : gallery->thumbnails())
            urls << QUrl(thumbnail->url()).path();
        return urls;
    }
};

ZT_TEST_MAIN(IncidentDetailsPanelTest)
#include "IncidentDetailsPanelTest.moc"
