/*
 * Runs the photos panel against a service double and checks what it loads, shows, uploads and
 * deletes for hubs, devices and virtual objects. A frame signs in, seeds the photo lists, replaces
 * the dialogs with ready answers and builds the panel; the tests then call the panel's methods
 * directly. Work in the panel is asynchronous, so a test waits for it to settle or for a toast
 * before it reads tiles, chips or the requests received. The request log is cleared when a panel
 * is shown, so counts start with that panel's own load.
 */
#include "areas/objects/widgets/photos/ObjectPhotosPanel.h"

#include "app/LocaleNotifier.h"
#include "areas/devices/widgets/NoPhotosPlaceholder.h"
#include "areas/devices/widgets/PhotoCategoryChip.h"
#include "areas/objects/MonitoredObjectJson.h"
#include "areas/objects/widgets/photos/PhotoViewer.h"
#include "areas/objects/widgets/tiles/ObjectPhotoTile.h"
#include "areas/objects/widgets/tiles/PhotoImage.h"
#include "devserver/DemoObjectPhotos.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Toast.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QGraphicsView>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace photospanel {

const QString kDevicePhotos = QStringLiteral("noda/n-1/photos");
// Both virtualObject(2) and virtualObject("2") have to end up at this path, so the partition here
// and in the rows must change together.
const QString kVirtualPhotos = QStringLiteral("noda/virtual-objects/n-1/partition/2/photos");

// An undefined value leaves the key out of the row altogether, which is a different case from an
// empty array.
MonitoredObject hub(const QJsonValue& photos)
{
    QJsonObject row = jsonObject(R"({"id": "h-10", "hubId": "h-10", "hubNumber": "1001"})");
    if (!photos.isUndefined())
        row.insert("photos", photos);
    return parseHubObjectRow(row);
}

MonitoredObject device()
{
    return parseNodaDeviceRow(jsonObject(R"({"id": "n-1", "nodaDeviceId": "n-1"})"));
}

// Without a partition the key is left out. The panel then asks for no list, yet an upload still
// goes out, to partition 0.
MonitoredObject virtualObject(const QJsonValue& partition)
{
    QJsonObject row = jsonObject(R"({"id": "v-1", "nodaDeviceId": "n-1", "objectNumber": "7-2"})");
    if (!partition.isUndefined())
        row.insert("partitionNum", partition);
    return parseVirtualObjectRow(row);
}

// The name key is written even when no name is given, as an empty text.
QJsonObject photo(const QString& url, const QString& type, const QString& name = {})
{
    return {{"url", url}, {"type", type}, {"name", name}};
}

// Holds the session, the window and the answers of the replaced dialogs for one test. Set draft
// and confirm before the call that opens the dialog, since they are read at that moment.
struct PhotosFrame : SignedIn
{
    explicit PhotosFrame(const QString& login = kOperator)
        : SignedIn(SignedInOptions{.login = login})
    {
        scope->notifier(localeProvider).setLocale(AppLocale::en);
        // The device gets one photo for each of two chips: "scheme" in small letters must land
        // under SCHEME, and "ROOM" under ALL.
        photos().setList(kDevicePhotos,
                         QJsonArray{photo("/files/object-photos/bank-scheme.png", "scheme", "Plan"),
                                    photo("/files/object-photos/bank-facade.png", "ROOM")},
                         false);
        photos().setList(kVirtualPhotos, QJsonArray{photo("a.png", "ROOM")}, true);
        photos().setList("noda/virtual-objects/n-1/partition/0/photos", {}, true);
        QVERIFY(dir.isValid());
        file = dir.filePath(QStringLiteral("hall.png"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(dev::DemoObjectPhotos::solidPng(4, 4, 0x445566));
        window.resize(900, 600);
        window.show();
    }
    ~PhotosFrame()
    {
        // The panel goes first, while the session and the members its dialog callbacks use are
        // still alive. Left to the window, it would outlive the draft, the lists and the other
        // members declared after the window. Deleting it here also takes it out of the window's
        // children, so it isn't deleted twice.
        delete panel;
        setCurrentTexts(AppTextsRu);
    }

    // Clears the request log, then builds a panel owned by the window. The dialogs are put in
    // before the panel is shown, so that no real one can open.
    ObjectPhotosPanel* show(const MonitoredObject& object)
    {
        service.server().clearReceived();
        panel = new ObjectPhotosPanel(*scope, object, &window);
        ObjectPhotosPanel::Dialogs dialogs;
        // The callback keeps the suggested type for the checks and reads draft when it is called,
        // so a test may fill it in after show().
        dialogs.addPhoto = [this](QWidget*, const QString& initialType) {
            initialTypes.append(initialType);
            return QtFuture::makeReadyFuture(draft);
        };
        dialogs.confirmDelete = [this](QWidget*) { return QtFuture::makeReadyFuture(confirm); };
        dialogs.view = [this](QWidget*, const QJsonObject& shown) { viewed.append(shown); };
        panel->setDialogs(dialogs);
        panel->resize(window.size());
        panel->show();
        return panel;
    }
    // Waits until the panel neither loads nor works on an upload or deletion, and returns false if
    // that doesn't happen in time. It must follow show(), as it reads the panel.
    bool settled() const
    {
        // The load is a step of its own after the panel starts.
        QTest::qWait(1);
        // Without the short wait above, the condition could already hold before the load has
        // begun, and the test would look at an empty panel.
        return awaitUntil([this] { return !panel->isLoading() && !panel->isBusy(); });
    }
    dev::DemoObjectPhotos& photos() { return service.service().area<dev::DemoObjectPhotos>(); }
    // Gives the chip codes in their order with a star after a selected one, so "ALL_PHOTOS*" and
    // "ALL" mean that the unfiltered view is chosen.
    QStringList chipLabels() const
    {
        QStringList out;
        for (const auto& [code, chip] : panel->chips())
            out << code + (chip->isSelected() ? "*" : "");
        return out;
    }
    QStringList toasts()
    {
        QStringList out;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            out << toast->card()->text();
        return out;
    }

    QWidget window;
    // Owned by the window and null until show() is called.
    ObjectPhotosPanel* panel = nullptr;
    QTemporaryDir dir;
    QString file;
    std::optional<PhotoUploadDraft> draft;
    bool confirm = true;
    QStringList initialTypes;
    QList<QJsonObject> viewed;
};

} // namespace photospanel

using namespace photospanel;

// Each test, and each row of one, builds its own frame, so requests, toasts and changed lists
// don't carry over.
class ObjectPhotosPanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Where each kind of object takes its photos from, and which chips they bring.
    void loadsByKind_data()
    {
        QTest::addColumn<QString>("kind");
        // An empty value means that no photo list may be requested at all, not that the path is
        // unknown.
        QTest::addColumn<QString>("asked");
        QTest::addColumn<int>("tiles");
        QTest::addColumn<QStringList>("chips");
        // The hub's row holds one photo and the text "not a photo". One tile is expected, so an
        // entry that isn't an object has to be dropped.
        QTest::newRow("a hub from its row, without a request")
            << "hub"
            << "" << 1 << QStringList{"ALL_PHOTOS*", "ALL"};
        QTest::newRow("a hub without photos in its row") << "bare hub"
                                                         << "" << 0 << QStringList{"ALL_PHOTOS*"};
        // Two photos give three chips: the one for everything comes first, then one for each fold
        // that has a photo.
        QTest::newRow("a device, both folds")
            << "device" << kDevicePhotos << 2 << QStringList{"ALL_PHOTOS*", "SCHEME", "ALL"};
        QTest::newRow("a virtual object under data")
            << "virtual" << kVirtualPhotos << 1 << QStringList{"ALL_PHOTOS*", "ALL"};
        QTest::newRow("a virtual object without a partition asks nothing")
            << "no partition"
            << "" << 0 << QStringList{"ALL_PHOTOS*"};
        QTest::newRow("a partition as text")
            << "text partition" << kVirtualPhotos << 1 << QStringList{"ALL_PHOTOS*", "ALL"};
    }
    void loadsByKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, asked);
        QFETCH(int, tiles);
        QFETCH(QStringList, chips);
        PhotosFrame f;
        // The last branch takes any kind not named before it, which is how "no partition" gets its
        // object.
        const MonitoredObject object =
            kind == u"hub"              ? hub(QJsonArray{photo("x.png", "ROOM"), "not a photo"})
            : kind == u"bare hub"       ? hub(QJsonValue::Undefined)
            : kind == u"device"         ? device()
            : kind == u"virtual"        ? virtualObject(2)
            : kind == u"text partition" ? virtualObject("2")
                                        : virtualObject(QJsonValue::Undefined);
        f.show(object);
        QVERIFY(f.settled());
        QCOMPARE(f.panel->tiles().size(), tiles);
        QCOMPARE(f.chipLabels(), chips);
        QCOMPARE(f.panel->placeholder() != nullptr, tiles == 0);
        int requests = 0;
        // Picture addresses such as /files/object-photos/bank-scheme.png contain "-photos" but not
        // "/photos", so pictures loaded for the tiles don't count as list requests.
        for (const dev::ReceivedRequest& request : f.service.server().received())
            requests += request.path.contains("/photos") ? 1 : 0;
        QCOMPARE(requests, asked.isEmpty() ? 0 : 1);
        // Together with the total of 1 above, this shows that the single request went to the
        // expected path.
        if (!asked.isEmpty())
            QCOMPARE(f.service.requestsTo(asked).size(), 1);
    }

    // A chip shows its fold; when its last photo goes the chip goes, none is selected and the
    // placeholder shows.
    void chipsFilterAndFollowTheList()
    {
        PhotosFrame f;
        f.show(device());
        QVERIFY(f.settled());
        f.panel->setCategory("SCHEME");
        QCOMPARE(f.panel->tiles().size(), 1);
        QCOMPARE(f.panel->tiles().first()->nameText(), QStringLiteral("Plan"));
        QVERIFY(f.panel->tiles().first()->image()->address().endsWith(
            "/files/object-photos/bank-scheme.png"));
        // The list is filtered by the chosen chip, so its first entry is the SCHEME photo, the
        // last one in that fold.
        f.panel->deletePhoto(f.panel->visiblePhotos().first());
        QVERIFY(f.settled());
        // Deletion and reload are separate steps, and the panel may look settled between them. The
        // second request for the list proves that the reload has started; the wait after it lets
        // the reload finish.
        QVERIFY(awaitUntil([&f] { return f.service.requestsTo(kDevicePhotos).size() == 2; }));
        QVERIFY(f.settled());
        // No label has a star: the category is still SCHEME, whose chip is gone. The placeholder
        // shows although one photo is left under ALL, because it follows the filtered list.
        QCOMPARE(f.chipLabels(), (QStringList{"ALL_PHOTOS", "ALL"}));
        QVERIFY(f.panel->placeholder());
        QCOMPARE(f.toasts(), QStringList{"Photo deleted."});
    }

    // Each upload goes to its kind's call, and only a taken one adds a tile.
    void uploadsAppendWhatTheServiceKept_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("refused");
        // This is the type the panel suggests to the dialog: ALL for a hub, SCHEME for the other
        // two kinds. It is not the type of the draft, which is SCHEME in each row.
        QTest::addColumn<QString>("initialType");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("toast");
        QTest::newRow("hub") << "hub" << false << "ALL"
                             << "hub/upload"
                             << "Photo uploaded.";
        QTest::newRow("device") << "device" << false << "SCHEME"
                                << "noda/n-1/photos/upload"
                                << "Photo uploaded.";
        // Loading asks nothing when the partition is absent, but an upload needs a path, so 0
        // takes its place.
        QTest::newRow("virtual without partition sends 0")
            << "virtual" << false << "SCHEME"
            << "noda/virtual-objects/n-1/partition/0/photos/upload"
            << "Photo uploaded.";
        QTest::newRow("a refusal inside a 200") << "device" << true << "SCHEME"
                                                << "noda/n-1/photos/upload"
                                                << "";
    }
    void uploadsAppendWhatTheServiceKept()
    {
        QFETCH(QString, kind);
        QFETCH(bool, refused);
        QFETCH(QString, initialType);
        QFETCH(QString, path);
        QFETCH(QString, toast);
        PhotosFrame f;
        // The refusal still carries a url beside its code 9, so a panel that looked for the url
        // alone would take it for a stored photo and add a tile.
        if (refused)
            f.photos().setUploadRefusal(CannedReply::envelope(QJsonObject{{"url", "x"}}, 9, "No"));
        const MonitoredObject object = kind == u"hub"      ? hub(QJsonArray{})
                                       : kind == u"device" ? device()
                                                           : virtualObject(QJsonValue::Undefined);
        f.show(object);
        QVERIFY(f.settled());
        // Counted after the load: 2 for the device, and 0 for the hub with an empty list and for
        // the virtual object that asked for none.
        const qsizetype before = f.panel->photos().size();
        f.draft = PhotoUploadDraft{"Hall", "SCHEME", f.file};
        f.panel->upload();
        // A taken upload and a refused one both end with a toast, so the same wait serves both.
        QVERIFY(awaitUntil([&f] { return !f.toasts().isEmpty(); }));
        QCOMPARE(f.initialTypes, QStringList{initialType});
        QCOMPARE(f.service.requestsTo(path).size(), 1);
        QVERIFY(!f.panel->isBusy());
        if (refused) {
            QCOMPARE(f.panel->photos().size(), before);
            QVERIFY(f.toasts().first() != "Photo uploaded.");
        } else {
            QCOMPARE(f.panel->photos().size(), before + 1);
            QCOMPARE(f.panel->photos().last().value("name").toString(), QStringLiteral("Hall"));
            QCOMPARE(f.toasts(), QStringList{toast});
        }
    }

    // A hub keeps its local removal; a refused deletion keeps the photo and says so.
    void deletions_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<int>("left");
        // Counts requests for the device's list since the panel was shown, the first load
        // included.
        QTest::addColumn<int>("listReads");
        // Only the list is handled locally: the deletion itself still goes to the service, as the
        // count of "photo/by-url" below expects. The hub's list is then shortened without a
        // reload.
        QTest::newRow("a hub's, locally") << "hub" << false << true << 0 << 0;
        // One of two photos is left, and the list is read twice: once at the start and once after
        // the deletion.
        QTest::newRow("a device's, then reloaded") << "device" << false << true << 1 << 2;
        // Both photos stay, and a refusal causes no reload, so the single read is the first load.
        QTest::newRow("refused with code 1") << "device" << true << true << 2 << 1;
        QTest::newRow("not confirmed") << "device" << false << false << 2 << 1;
    }
    void deletions()
    {
        QFETCH(QString, kind);
        QFETCH(bool, refused);
        QFETCH(bool, confirmed);
        QFETCH(int, left);
        QFETCH(int, listReads);
        PhotosFrame f;
        f.confirm = confirmed;
        const QString url = QStringLiteral("/files/object-photos/bank-scheme.png");
        // The address is that of the device's first photo, the one deleted below.
        if (refused)
            f.photos().refuseDeletionOf(url);
        f.show(kind == u"hub" ? hub(QJsonArray{photo(url, "SCHEME")}) : device());
        QVERIFY(f.settled());
        f.panel->deletePhoto(f.panel->photos().first());
        QVERIFY(f.settled());
        // Without confirmation nothing is sent and no toast is due, so waiting for one would only
        // time out.
        if (confirmed)
            QVERIFY(awaitUntil([&f] { return !f.toasts().isEmpty(); }));
        // The toast may come before the reload is over, so the panel has to settle once more
        // before its photos are counted.
        QVERIFY(f.settled());
        QCOMPARE(f.panel->photos().size(), left);
        QCOMPARE(f.service.requestsTo(kDevicePhotos).size(), listReads);
        QCOMPARE(f.service.requestsTo("photo/by-url").size(), confirmed ? 1 : 0);
        if (refused)
            QVERIFY(!f.toasts().contains("Photo deleted."));
    }

    // For this login the buttons are not created at all, rather than disabled, while both photos
    // still show.
    void aReadOnlyOperatorOnlyLooks()
    {
        PhotosFrame f(kReadonlyOperator);
        f.show(device());
        QVERIFY(f.settled());
        QVERIFY(!f.panel->addButton());
        QCOMPARE(f.panel->tiles().size(), 2);
        for (ObjectPhotoTile* tile : f.panel->tiles())
            QVERIFY(!tile->deleteButton());
    }

    // A new copy of the hub's row brings its photos along: the tab shows them at once and asks
    // nothing; a copy with the same photos keeps what the tab changed meanwhile.
    void aHubFollowsTheCopiesOfItsRow_data()
    {
        QTest::addColumn<QJsonArray>("copied");
        QTest::addColumn<QStringList>("shown");
        const QJsonObject plan = photo("/files/object-photos/bank-scheme.png", "SCHEME", "Plan");
        const QJsonObject door = photo("/files/object-photos/bank-facade.png", "ROOM", "Door");
        // The new copy replaces the whole list: Hall, uploaded in the tab meanwhile, is absent
        // from the result.
        QTest::newRow("a photo more") << QJsonArray{plan, door} << QStringList{"Plan", "Door"};
        QTest::newRow("the last one gone") << QJsonArray{} << QStringList{};
        // The copy equals the hub's earlier row but not the tab's list, which by now is Plan and
        // Hall. Hall survives, so the comparison has to be with the earlier row and not with what
        // is shown.
        QTest::newRow("the same photos") << QJsonArray{plan} << QStringList{"Plan", "Hall"};
    }
    void aHubFollowsTheCopiesOfItsRow()
    {
        QFETCH(QJsonArray, copied);
        QFETCH(QStringList, shown);
        PhotosFrame f;
        const QJsonObject plan = photo("/files/object-photos/bank-scheme.png", "SCHEME", "Plan");
        f.show(hub(QJsonArray{plan}));
        QVERIFY(f.settled());
        f.draft = PhotoUploadDraft{"Hall", "ALL", f.file};
        f.panel->upload();
        // Plan from the row and Hall from the upload make 2. The copy must not arrive before that,
        // or the last row would have no local change to keep.
        QVERIFY(awaitUntil([&f] { return f.panel->photos().size() == 2; }));
        f.panel->setCategory("SCHEME");
        // The load and the upload are done, so what is logged from here on belongs to the new
        // copy.
        f.service.server().clearReceived();
        f.panel->setObject(hub(copied));
        QVERIFY(f.settled());
        QStringList names;
        for (const QJsonObject& kept : f.panel->photos())
            names << kept.value("name").toString();
        QCOMPARE(names, shown);
        // Only pictures are asked for, nothing of the service's interface.
        for (const dev::ReceivedRequest& asked : f.service.server().received())
            QVERIFY2(asked.path.startsWith("/files/"), qPrintable(asked.path));
        // The chosen chip stays while the list changes.
        QCOMPARE(f.panel->category(), QStringLiteral("SCHEME"));
    }

    // "ALL" is one fold among the chips, while "ALL_PHOTOS" is the unfiltered view that a newly
    // shown object starts with.
    void anotherObjectStartsOnAll()
    {
        PhotosFrame f;
        f.show(device());
        QVERIFY(f.settled());
        f.panel->setCategory("ALL");
        // A fresh value with the same ids counts as the same object, so the chosen chip stays.
        f.panel->setObject(device());
        QCOMPARE(f.panel->category(), QStringLiteral("ALL"));
        f.panel->setObject(virtualObject(2));
        QCOMPARE(f.panel->category(), QStringLiteral("ALL_PHOTOS"));
        QVERIFY(f.settled());
        // The virtual object's list has one photo and the device's has two, so 1 shows that the
        // old object's list is gone.
        QCOMPARE(f.panel->photos().size(), 1);
    }
};

ZT_WIDGET_TEST_MAIN(ObjectPhotosPanelTest)
#include "ObjectPhotosPanelTest.moc"
