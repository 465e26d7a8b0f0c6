// A photo of each kind of object, over real sockets to the service double: picked, uploaded as
// multipart, shown in its tile, opened in the viewer at 250 %, deleted.
#include "app/LocaleNotifier.h"
#include "areas/objects/MonitoredObjectJson.h"
#include "areas/objects/widgets/photos/ObjectPhotosPanel.h"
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

using namespace zt;
using namespace zt::testing;

namespace photosroad {

// The hub brings an empty list in its own row. Any kind other than "hub" and "noda" gives the
// virtual object, whose partition 1 appears in the upload path of its row.
MonitoredObject objectOf(const QString& kind)
{
    if (kind == u"hub")
        return parseHubObjectRow(jsonObject(R"({"id": "h-77", "hubId": "H77", "photos": []})"));
    if (kind == u"noda")
        return parseNodaDeviceRow(jsonObject(R"({"id": "n-20", "nodaDeviceId": "n-20"})"));
    return parseVirtualObjectRow(
        jsonObject(R"({"id": "v-20", "nodaDeviceId": "n-20", "partitionNum": 1})"));
}

} // namespace photosroad

using namespace photosroad;

class PhotosRoadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aPhotoGoesUpIsSeenAndGoes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("upload");
        // Names of the form parts in the order they are sent. The lists are compared as a whole,
        // so a changed order fails too.
        QTest::addColumn<QStringList>("fields");
        // A hub's upload has no type part, unlike the other two.
        QTest::newRow("hub") << "hub"
                             << "hub/upload" << QStringList{"name", "file"};
        QTest::newRow("noda") << "noda"
                              << "noda/n-20/photos/upload" << QStringList{"name", "file", "type"};
        // The parts are the same as for the device, but in another order.
        QTest::newRow("virtual partition") << "virtual"
                                           << "noda/virtual-objects/n-20/partition/1/photos/upload"
                                           << QStringList{"file", "type", "name"};
    }
    void aPhotoGoesUpIsSeenAndGoes()
    {
        QFETCH(QString, kind);
        QFETCH(QString, upload);
        QFETCH(QStringList, fields);
        // Declared before the window, so it is destroyed after it and the panel's scope stays
        // valid throughout.
        SignedIn session;
        session.scope->notifier(localeProvider).setLocale(AppLocale::en);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The Cyrillic name checks that letters outside ASCII survive the trip through the
        // multipart header.
        const QString file = dir.filePath(QStringLiteral("Вход.png"));
        {
            // The inner block closes the file, so its bytes are on disk before the upload reads
            // them.
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(dev::DemoObjectPhotos::solidPng(320, 240, 0x884422));
        }
        QWidget window;
        window.resize(1280, 800);
        window.show();
        auto* panel = new ObjectPhotosPanel(*session.scope, objectOf(kind), &window);
        ObjectPhotosPanel::Dialogs dialogs;
        // The suggested type goes straight back in the draft. The path is captured by reference,
        // which holds because the panel is deleted before this function ends.
        dialogs.addPhoto = [&file](QWidget*, const QString& type) {
            return QtFuture::makeReadyFuture(
                std::optional<PhotoUploadDraft>(PhotoUploadDraft{"Entrance", type, file}));
        };
        dialogs.confirmDelete = [](QWidget*) { return QtFuture::makeReadyFuture(true); };
        ProviderScope* scope = session.scope.get();
        // This opens the real viewer, unlike the two answers above, so that pressing a tile leads
        // to a window that can be examined.
        dialogs.view = [scope](QWidget* context, const QJsonObject& photo) {
            showPhotoViewer(context, *scope, photo);
        };
        panel->setDialogs(dialogs);
        panel->resize(window.size());
        panel->show();
        // The load starts in a later turn of the event loop; without this wait, the panel could
        // pass for loaded before it has begun.
        QTest::qWait(1);
        QVERIFY(awaitUntil([&] { return !panel->isLoading(); }));
        // The service may already keep photos for the object, so later counts are relative to this
        // one.
        const qsizetype before = panel->photos().size();

        panel->upload();
        QVERIFY(awaitUntil([&] { return panel->photos().size() == before + 1; }));
        const QList<dev::ReceivedRequest> sent = session.service.requestsTo(upload);
        QCOMPARE(sent.size(), 1);
        const auto& uploads = session.service.service().area<dev::DemoObjectPhotos>().uploads();
        QCOMPARE(uploads.last().fields, fields);
        QCOMPARE(uploads.last().fileName, QString("Вход.png"));
        QCOMPARE(uploads.last().contentType, QString("image/png"));
        // A copy, because the list changes on deletion while the address is still needed for the
        // last comparison.
        const QJsonObject stored = panel->photos().last();
        QCOMPARE(stored.value("name").toString(), QString("Entrance"));

        // Its tile shows the picture the service keeps.
        ObjectPhotoTile* tile = panel->tiles().last();
        // Waits for any end of loading and not for the photo itself, so a picture that fails shows
        // up in the comparison below instead of as a timeout.
        QVERIFY(
            awaitUntil([&] { return tile->image()->showing() != PhotoImage::Showing::loading; }));
        QCOMPARE(tile->image()->showing(), PhotoImage::Showing::photo);

        tile->press();
        // The viewer is found by its object name among the window's children. The cast gives null
        // for a missing widget or one of another class, and the next check stops there.
        auto* viewer =
            dynamic_cast<PhotoViewer*>(window.findChild<QWidget*>(QStringLiteral("photoViewer")));
        QVERIFY(viewer);
        QCOMPARE(viewer->title(), QString("Entrance"));
        viewer->setScale(2.5);
        QCOMPARE(viewer->percentText(), QString("250%"));
        // The viewer has an image of its own, so its loading is awaited separately from the
        // tile's.
        QVERIFY(
            awaitUntil([&] { return viewer->image()->showing() == PhotoImage::Showing::photo; }));
        viewer->dismiss();

        panel->deletePhoto(stored);
        // The shorter list alone isn't enough: the panel must also have finished the deletion. The
        // next wait covers a reload that may follow it.
        QVERIFY(awaitUntil([&] { return panel->photos().size() == before && !panel->isBusy(); }));
        QVERIFY(awaitUntil([&] { return !panel->isLoading(); }));
        QCOMPARE(session.service.service().area<dev::DemoObjectPhotos>().deletedUrls().last(),
                 stored.value("url").toString());
        QStringList toasts;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            toasts << toast->card()->text();
        // Asks whether both texts are present and not for an exact list, so their order doesn't
        // matter.
        QVERIFY2(toasts.contains("Photo uploaded.") && toasts.contains("Photo deleted."),
                 qPrintable(toasts.join(" | ")));
        // Deleted by hand while the window, the session and the captured path are still alive;
        // this also takes it out of the window's children.
        delete panel;
        setCurrentTexts(AppTextsRu);
    }
};

ZT_WIDGET_TEST_MAIN(PhotosRoadTest)
#include "PhotosRoadTest.moc"
