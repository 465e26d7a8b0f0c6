// The incident's layouts gallery: its chips, tiles and captions, its preview with zoom, and the
// thumbnail that draws each photo, over the service double.
#include "areas/devices/widgets/PhotoCategoryChip.h"
#include "areas/monitoring/IncidentPhotos.h"
#include "areas/monitoring/widgets/GalleryPhotoDialog.h"
#include "areas/monitoring/widgets/GalleryPhotoTile.h"
#include "areas/monitoring/widgets/IncidentLayoutsGallery.h"
#include "areas/monitoring/widgets/MonitoringFrame.h"
#include "areas/monitoring/widgets/PhotoThumbnail.h"
#include "areas/objects/widgets/tiles/PhotoCaption.h"
#include "devserver/DemoIncidents.h"
#include "devserver/DemoObjectPhotos.h"
#include "devserver/DemoPictureFiles.h"
#include "kit/components/LazyTileGrid.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtCore/QBuffer>
#include <QtCore/QJsonArray>
#include <QtGui/QImage>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DemoObjectPhotos;

namespace layoutsgallery {

// The tests here turn JSON literals into photo lists, hand them to a gallery, thumbnail or preview
// inside a MonitoringFrame, and read the result back from the widgets. Tests of chips, captions
// and filtering need only the list and use a frame with Service::none. Tests that load pictures
// use the default frame, whose server can be given replies and lists the requests it received.
// Pictures arrive asynchronously, so those tests wait for a thumbnail to leave its loading state
// before they judge it.
QList<QJsonObject> photosOf(QByteArrayView json)
{
    QList<QJsonObject> photos;
    // toObject() turns an element that is not an object into an empty one, so the list keeps one
    // entry for each array element.
    for (const QJsonValue& photo : jsonValue(json).toArray())
        photos << photo.toObject();
    return photos;
}

// Reads the chips as the user sees them, "All" first and then in the order of types(). A star
// marks a selected chip, so a single comparison covers labels, order and selection: with FACADE
// chosen, its entry reads "Facade*".
QStringList chipLabels(const IncidentLayoutsGallery& gallery)
{
    QStringList labels;
    for (const QString& category :
         QStringList{IncidentLayoutsGallery::allPhotos} + gallery.types()) {
        PhotoCategoryChip* chip = gallery.chip(category);
        const QString text = chip->findChild<QLabel*>()->text();
        labels << (chip->isSelected() ? text + u'*' : text);
    }
    return labels;
}

// Names of the photos left after the address check and the chosen type, in gallery order. A photo
// without a name gives an empty string here, not the dash that its caption shows.
QStringList shownNames(const IncidentLayoutsGallery& gallery)
{
    QStringList names;
    for (const QJsonObject& photo : gallery.visiblePhotos())
        names << photo.value("name").toString();
    return names;
}

// Encodes in memory, so no test needs a picture file on disk. The buffer writes into bytes, which
// is declared first and so outlives it.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace layoutsgallery

using namespace layoutsgallery;

class LayoutsGalleryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One chip per exact type, in the order the types first come, labelled with the gallery's
    // own eight labels or with the code as it came.
    void eachTypeHasAChip_data()
    {
        QTest::addColumn<QByteArray>("photos");
        QTest::addColumn<QStringList>("chips");
        // Four photos make three type chips, since the last one repeats SCHEME. The star on "All"
        // shows that a new gallery starts there.
        QTest::newRow("layout, facade and a code of its own")
            << QByteArray(R"([{"url": "a", "type": "SCHEME"}, {"url": "b", "type": "FACADE"},
                              {"url": "c", "type": "YARD_PLAN"}, {"url": "d", "type": "SCHEME"}])")
            << QStringList{"All*", "Layout", "Facade", "YARD_PLAN"};
        // Types are compared with their case, so these two do not merge: "scheme" has no label and
        // is shown as it came, while SCHEME becomes "Layout".
        QTest::newRow("a layout in lower case is a type of its own")
            << QByteArray(R"([{"url": "a", "type": "scheme"}, {"url": "b", "type": "SCHEME"}])")
            << QStringList{"All*", "scheme", "Layout"};
        QTest::newRow("the eight labels")
            << QByteArray(R"([{"url": "1", "type": "SCHEME"}, {"url": "2", "type": "ROOM"},
                              {"url": "3", "type": "ALL"}, {"url": "4", "type": "PROFILE_LOGO"},
                              {"url": "5", "type": "COMPANY_LOGO"},
                              {"url": "6", "type": "DEVICE_CATEGORY"},
                              {"url": "7", "type": "INTERIOR"}, {"url": "8", "type": "FACADE"}])")
            << QStringList{
                   "All*",         "Layout",          "Room",     "General view", "Profile logo",
                   "Company logo", "Device category", "Interior", "Facade"};
        // The first photo has no type and adds no chip, the number 7 becomes the text "7", and
        // FACADE gets no chip because its only photo has no address.
        QTest::newRow("no type, a number, and a type only a photo without address has")
            << QByteArray(R"([{"url": "a"}, {"url": "b", "type": 7},
                              {"type": "FACADE"}])")
            << QStringList{"All*", "7"};
    }
    void eachTypeHasAChip()
    {
        QFETCH(QByteArray, photos);
        QFETCH(QStringList, chips);
        MonitoringFrame f(MonitoringFrame::Service::none);
        auto* gallery = f.show(new IncidentLayoutsGallery(*f.scope, photosOf(photos)));
        QCOMPARE(chipLabels(*gallery), chips);
    }

    // The address is the first of "url", "photoUrl" and "link" that is there; a photo without
    // any is counted nowhere, not even for the empty text.
    void theAddressComesFromThreeKeys_data()
    {
        QTest::addColumn<QByteArray>("photos");
        QTest::addColumn<QStringList>("shown");
        // An empty value means that photos are expected, and the test then also wants the "All"
        // chip visible. Any other value is the message shown in place of the tiles, with the chip
        // hidden.
        QTest::addColumn<QString>("empty");
        QTest::newRow("each key")
            << QByteArray("[{\"name\": \"u\", \"url\": \"/a.png\"},"
                          " {\"name\": \"p\", \"photoUrl\": \"b.png\"},"
                          " {\"name\": \"l\", \"link\": \"https://cdn.example/c.png\"},"
                          " {\"name\": \"none\", \"type\": \"SCHEME\"}]")
            << QStringList{"u", "p", "l"} << QString();
        // A JSON null counts as a key that is not there, so the search goes on to the next key.
        QTest::newRow("a null url gives way to photoUrl")
            << QByteArray(R"([{"name": "p", "url": null, "photoUrl": "b.png"}])")
            << QStringList{"p"} << QString();
        // Unlike null, a blank text ends the search: "url" is there and is taken, so "link" is not
        // tried and the photo drops out.
        QTest::newRow("a blank url is no address")
            << QByteArray(R"([{"name": "b", "url": "  ", "link": "c.png"}])") << QStringList{}
            << "No layouts";
        QTest::newRow("only photos without an address")
            << QByteArray(R"([{"name": "a", "type": "SCHEME"}, {"name": "b"}])") << QStringList{}
            << "No layouts";
        QTest::newRow("none at all") << QByteArray("[]") << QStringList{} << "No layouts";
    }
    void theAddressComesFromThreeKeys()
    {
        QFETCH(QByteArray, photos);
        QFETCH(QStringList, shown);
        QFETCH(QString, empty);
        MonitoringFrame f(MonitoringFrame::Service::none);
        auto* gallery = f.show(new IncidentLayoutsGallery(*f.scope, photosOf(photos)));
        QCOMPARE(shownNames(*gallery), shown);
        QCOMPARE(gallery->emptyText(), empty);
        // Without anything to show, the header goes too.
        QCOMPARE(gallery->chip(IncidentLayoutsGallery::allPhotos)->isVisibleTo(gallery),
                 empty.isEmpty());
    }

    // The chosen type stays for a new list that has it, with an address or without; otherwise
    // the gallery goes back to "All".
    void aNewListKeepsTheTypeOnlyWhileItHasIt_data()
    {
        QTest::addColumn<QByteArray>("next");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("empty");
        // The new list differs from the first but still has FACADE, so the choice stays and its
        // one photo is shown.
        QTest::newRow("the type is still there")
            << QByteArray(R"([{"url": "c", "type": "FACADE", "name": "c"}])") << "FACADE"
            << QString();
        // FACADE survives through a photo that cannot be shown, so the filter leaves nothing. The
        // message speaks of the category, not of missing layouts, because the list still has a
        // photo with an address.
        QTest::newRow("only a photo without an address has it")
            << QByteArray(R"([{"type": "FACADE"}, {"url": "a", "type": "SCHEME"}])") << "FACADE"
            << "No photos in this category";
        // ALL_PHOTOS is the category behind the "All" chip. It is not the type ALL, which a photo
        // can carry and which is labelled "General view".
        QTest::newRow("the type is gone")
            << QByteArray(R"([{"url": "a", "type": "SCHEME"}])") << "ALL_PHOTOS" << QString();
        QTest::newRow("the same type in other case is another")
            << QByteArray(R"([{"url": "a", "type": "facade"}])") << "ALL_PHOTOS" << QString();
    }
    void aNewListKeepsTheTypeOnlyWhileItHasIt()
    {
        QFETCH(QByteArray, next);
        QFETCH(QString, category);
        QFETCH(QString, empty);
        MonitoringFrame f(MonitoringFrame::Service::none);
        const QList<QJsonObject> first = photosOf(R"([{"url": "a", "type": "SCHEME", "name": "a"},
                         {"url": "b", "type": "FACADE", "name": "b"}, {"url": "n", "name": "n"}])");
        auto* gallery = f.show(new IncidentLayoutsGallery(*f.scope, first));
        // The type has to be chosen before the lists are swapped, since the test is about what
        // happens to an existing choice. The names checked next show that the chip really filters:
        // of a, b and n only b is left.
        gallery->chip("FACADE")->press();
        QCOMPARE(shownNames(*gallery), QStringList{"b"});
        // Handing the same list again changes nothing.
        gallery->setPhotos(first);
        QCOMPARE(gallery->category(), QString("FACADE"));
        // Only now does the list change. The category and the message are both compared, because a
        // kept category can still have nothing to show.
        gallery->setPhotos(photosOf(next));
        QCOMPARE(gallery->category(), category);
        QCOMPARE(gallery->emptyText(), empty);
    }

    // Each tile's caption: the name or "—", and the type's gallery label when there is a type.
    void tilesCarryTheirCaptions_data()
    {
        QTest::addColumn<QByteArray>("photo");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::newRow("named layout")
            << QByteArray(R"({"url": "a", "name": "Plan", "type": "SCHEME"})") << "Plan"
            << "Layout";
        QTest::newRow("general view, not other")
            << QByteArray(R"({"url": "a", "name": "Yard", "type": "ALL"})") << "Yard"
            << "General view";
        // A missing name becomes the dash, while an unknown type is shown as its own code instead
        // of being dropped.
        QTest::newRow("no name, unknown code")
            << QByteArray(R"({"url": "a", "type": "X_1"})") << "—"
            << "X_1";
        // The name must come back with its tags as text, and the empty label stands for a photo
        // without a type.
        QTest::newRow("markup, no type")
            << QByteArray(R"({"url": "a", "name": "<b>Hall</b>"})") << "<b>Hall</b>" << QString();
    }
    void tilesCarryTheirCaptions()
    {
        QFETCH(QByteArray, photo);
        QFETCH(QString, name);
        QFETCH(QString, label);
        MonitoringFrame f(MonitoringFrame::Service::none);
        auto* gallery = f.show(new IncidentLayoutsGallery(*f.scope, {jsonObject(photo)}));
        QCOMPARE(gallery->tiles().size(), 1);
        PhotoCaption* caption = gallery->tiles().first()->caption();
        QCOMPARE(caption->nameText(), name);
        // categoryLabel() may be null when the photo has no type, so null is read as an empty text
        // to match the data row.
        QCOMPARE(caption->categoryLabel() ? caption->categoryLabel()->text() : QString(), label);
        // A QLabel left on its automatic format would render a type that contains tags as rich
        // text. Plain text shows the code exactly as the service sent it.
        if (caption->categoryLabel())
            QCOMPARE(caption->categoryLabel()->textFormat(), Qt::PlainText);
    }

    // Tiles are at most 240 wide, 12 apart, in as many columns as the width takes, and only
    // those near the screen are made: 500 photos ask for a screen of pictures, not 500.
    void columnsFollowTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 240;
        // Two tiles take 480 and three gaps, at both edges and between the tiles, take 36. With
        // the extra 20 the width is 536.
        QTest::newRow("two of 240 and their gaps") << 2 * 240 + 3 * 12 + 20;
        QTest::newRow("a middle panel") << 700;
        QTest::newRow("a wide panel") << 1280;
    }
    void columnsFollowTheWidth()
    {
        QFETCH(int, width);
        MonitoringFrame f;
        QList<QJsonObject> photos;
        // All 500 share one address and differ by name only, so the number of tiles depends on the
        // grid and not on the pictures.
        for (int i = 0; i < 500; ++i)
            photos << QJsonObject{{"url", "/files/object-photos/bank-scheme.png"},
                                  {"name", QString::number(i)}};
        auto* gallery = new IncidentLayoutsGallery(*f.scope, photos, &f.window);
        gallery->setGeometry(0, 0, width, 700);
        f.window.show();
        gallery->show();
        // Lets the pending show and layout events run, so that the grid knows its width before its
        // columns are read.
        QApplication::processEvents();
        LazyTileGrid* grid = gallery->grid();
        // The fewest columns whose tiles are no wider than 240, 12 apart and 12 from the edges.
        const int inner = grid->viewport()->width() - 2 * 12;
        // For a viewport 700 wide, inner is 676. Two columns would give tiles of (676 - 12) / 2 =
        // 332, which is too wide, and three give (676 - 24) / 3 = 217, with a height of 217 /
        // 1.12, rounded to 194.
        const int columns = grid->columns();
        QVERIFY(grid->tileSize().width() <= 240);
        QCOMPARE(grid->tileSize().width(), std::min(240, (inner - (columns - 1) * 12) / columns));
        // Checks that one column fewer would pass 240, which rejects needless columns: at an inner
        // width of 676 four would fail, because three already give 217. A single column is left
        // out, as the division would be by zero.
        if (columns > 1)
            QVERIFY((inner - (columns - 2) * 12) / (columns - 1) > 240);
        QCOMPARE(grid->tileSize().height(), qRound(grid->tileSize().width() / 1.12));
        // The bound is loose on purpose of the widths tested: it only has to tell a screenful of
        // tiles from all 500.
        QVERIFY2(gallery->tiles().size() < 200,
                 qPrintable(QString::number(gallery->tiles().size())));
        // Scrolling to the end makes the last ones.
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        QVERIFY(grid->tileAt(499));
    }

    // The thumbnail takes every answer below 500 as bytes and shows what decodes; an error page
    // shows the gallery icon. Cut-off files, decompression bombs and answers too large to be a
    // photo are never decoded: the icon again, and no crash.
    void theThumbnailShowsWhatDecodes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("photo");
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(QColor(0x336699));
        const QByteArray png = encoded(picture, "PNG");
        const QByteArray jpeg = dev::demoJpeg();
        const QByteArray webp = dev::demoWebp();
        QTest::newRow("png") << 200 << png << QByteArray("image/png") << true;
        QTest::newRow("jpeg") << 200 << jpeg << QByteArray("image/jpeg") << true;
        QTest::newRow("webp") << 200 << webp << QByteArray("image/webp") << true;
        // The body decides below 500, so a picture sent with 404 is still shown. The same bytes
        // under 500 in a later row are not.
        QTest::newRow("a photo under 404") << 404 << png << QByteArray("image/png") << true;
        QTest::newRow("an error page")
            << 404 << QByteArray("<html>no</html>") << QByteArray("text/html") << false;
        QTest::newRow("a server failure") << 500 << png << QByteArray("image/png") << false;
        // The closing IEND chunk of a PNG takes 12 bytes, so cutting 20 also reaches into what
        // stands before it.
        QTest::newRow("png cut off")
            << 200 << png.left(png.size() - 20) << QByteArray("image/png") << false;
        QTest::newRow("jpeg cut off")
            << 200 << jpeg.left(jpeg.size() / 2) << QByteArray("image/jpeg") << false;
        // The RIFF header of a WebP file states its length, and without the last 8 bytes the file
        // is shorter than that.
        QTest::newRow("webp cut off")
            << 200 << webp.left(webp.size() - 8) << QByteArray("image/webp") << false;
        // 9000 × 9000 is 81 million pixels, about 324 MB at four bytes each, yet one flat colour
        // packs into a small file. The refusal therefore has to come from the dimensions, not from
        // the number of bytes received.
        QImage bomb(9000, 9000, QImage::Format_Mono);
        bomb.fill(0);
        const QByteArray bombPng = encoded(bomb, "PNG");
        // Makes sure the row tests what it is meant to: a large file could be refused for its size
        // alone.
        QVERIFY(bombPng.size() < 200000);
        QTest::newRow("a decompression bomb") << 200 << bombPng << QByteArray("image/png") << false;
        // The front is the valid PNG of the first row, followed by 50,000,000 zero bytes. The
        // picture itself is sound, so the expected refusal rests on the size of the answer.
        QByteArray huge = png;
        huge.append(QByteArray(50 * 1000 * 1000, '\0'));
        QTest::newRow("50 MB") << 200 << huge << QByteArray("image/png") << false;
    }
    void theThumbnailShowsWhatDecodes()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, type);
        QFETCH(bool, photo);
        MonitoringFrame f;
        // The reply is queued before the thumbnail exists, so it is ready whenever the request
        // comes. Both use the same path.
        f.double_.server().enqueue("GET", "/files/object-photos/x.png",
                                   CannedReply::text(status, body, type));
        auto* thumbnail = new PhotoThumbnail(*f.scope, "/files/object-photos/x.png");
        thumbnail->setFixedSize(120, 100);
        f.show(thumbnail);
        // The wait is given 20 seconds explicitly, as one row sends a body of 50 MB.
        QVERIFY(awaitUntil([&] { return thumbnail->showing() != PhotoThumbnail::Showing::loading; },
                           20000));
        QCOMPARE(thumbnail->showing() == PhotoThumbnail::Showing::photo, photo);
    }

    // The bearer goes to the service's own host only: the same double named "localhost" is
    // another host, and hears no token.
    void onlyTheServiceHearsTheToken()
    {
        MonitoringFrame f;
        // Same server and port under another host name, so the host is what the token decision has
        // to turn on.
        const QString elsewhere = QStringLiteral("https://localhost:") +
                                  QString::number(f.double_.server().port()) +
                                  DemoObjectPhotos::otherHostPath();
        auto* gallery = f.show(new IncidentLayoutsGallery(
            *f.scope, {QJsonObject{{"url", DemoObjectPhotos::photoAddress("bank-scheme")}},
                       QJsonObject{{"url", elsewhere}}}));
        // The count is checked first because all_of is true for an empty list. Both pictures must
        // show, so the one asked for without a token has to arrive as well.
        QVERIFY(awaitUntil([&] {
            const QList<PhotoThumbnail*> thumbnails = gallery->thumbnails();
            return thumbnails.size() == 2 &&
                   std::all_of(thumbnails.cbegin(), thumbnails.cend(), [](PhotoThumbnail* t) {
                       return t->showing() == PhotoThumbnail::Showing::photo;
                   });
        }));
        int asked = 0;
        for (const dev::ReceivedRequest& request : f.double_.server().received()) {
            if (request.path == DemoObjectPhotos::otherHostPath()) {
                ++asked;
                QVERIFY(!request.hasHeader("Authorization"));
                QVERIFY(request.header("Host").startsWith("localhost:"));
            } else if (request.path == DemoObjectPhotos::photoAddress("bank-scheme")) {
                ++asked;
                QVERIFY(request.header("Authorization").startsWith("Bearer "));
            }
        }
        // Without this count the loop would also pass if neither path had been asked for. It also
        // fails if a picture is requested twice.
        QCOMPARE(asked, 2);
    }

    // Addresses that are no web address, or plain http to a host that is not this one, are
    // never asked for: the gallery icon shows.
    void addressesTheLoaderRefusesAskNothing_data()
    {
        QTest::addColumn<QJsonValue>("url");
        QTest::newRow("javascript") << QJsonValue("javascript:alert(1)");
        QTest::newRow("a local file") << QJsonValue("file:///etc/passwd");
        QTest::newRow("plain http elsewhere") << QJsonValue("http://photos.example/a.png");
        QTest::newRow("data") << QJsonValue("data:image/png;base64,iVBORw0KGgo=");
    }
    void addressesTheLoaderRefusesAskNothing()
    {
        QFETCH(QJsonValue, url);
        MonitoringFrame f;
        // Forgets whatever the frame itself requested, so that the last check sees only what the
        // gallery asks for.
        f.double_.server().clearReceived();
        auto* gallery = f.show(new IncidentLayoutsGallery(*f.scope, {QJsonObject{{"url", url}}}));
        QCOMPARE(gallery->thumbnails().size(), 1);
        PhotoThumbnail* thumbnail = gallery->thumbnails().first();
        QVERIFY(
            awaitUntil([&] { return thumbnail->showing() != PhotoThumbnail::Showing::loading; }));
        QCOMPARE(thumbnail->showing(), PhotoThumbnail::Showing::placeholder);
        // Gives a request that starts late time to reach the server before the list is checked for
        // being empty.
        QTest::qWait(50);
        QVERIFY(f.double_.server().received().isEmpty());
    }

    // The preview: its title and type, and a zoom from 0.8 to 2.5 that is read back from the
    // view's transform whatever set it.
    void thePreviewZoomsWithinItsBounds_data()
    {
        // Each step is a scale to set, not a factor: 2.0 and then 1.0 ends at 1.0, where
        // multiplying would end at 2.0. A step out of range stops at the bound, so 9.0 gives 2.5.
        QTest::addColumn<QList<double>>("steps");
        QTest::addColumn<double>("zoom");
        QTest::newRow("in") << QList<double>{1.5} << 1.5;
        QTest::newRow("never above 2.5") << QList<double>{2.0, 9.0} << 2.5;
        QTest::newRow("never below 0.8") << QList<double>{0.1} << 0.8;
        QTest::newRow("back to 1") << QList<double>{2.0, 1.0} << 1.0;
    }
    void thePreviewZoomsWithinItsBounds()
    {
        QFETCH(QList<double>, steps);
        QFETCH(double, zoom);
        MonitoringFrame f;
        f.window.show();
        // The name is empty, not missing, and the title must still fall back to "Photo".
        auto* dialog = new GalleryPhotoDialog(
            &f.window, *f.scope,
            QJsonObject{{"url", DemoObjectPhotos::photoAddress("bank-scheme")},
                        {"name", ""},
                        {"type", "ALL"}});
        dialog->open();
        QCOMPARE(dialog->title(), QString("Photo"));
        QCOMPARE(dialog->typeText(), QString("General view"));
        QVERIFY(dialog->card()->width() <= GalleryPhotoDialog::maxWidth);
        QVERIFY(dialog->card()->height() <= GalleryPhotoDialog::maxHeight);
        for (double step : steps)
            dialog->setScale(step);
        QVERIFY(qAbs(dialog->zoom() - zoom) < 1e-9);
        QVERIFY(qAbs(dialog->transform().m11() - zoom) < 1e-9);
        // The centre of the area stays where it is.
        const QPointF centre(dialog->area()->viewport()->width() / 2.0,
                             dialog->area()->viewport()->height() / 2.0);
        // Scaling about the centre needs a matching shift: in an area 800 wide at zoom 1.5, the
        // centre 400 scales to 600 and has to move back by 200.
        QVERIFY((dialog->transform().map(centre) - centre).manhattanLength() < 1e-6);
        // A pan moves, and the zoom read back stays.
        dialog->pan(QPointF(30, -20));
        QVERIFY(qAbs(dialog->zoom() - zoom) < 1e-9);
        QVERIFY(awaitUntil(
            [&] { return dialog->thumbnail()->showing() == PhotoThumbnail::Showing::photo; }));
        // Deleted here, while the frame whose window and scope it was given is still whole.
        delete dialog;
    }

    // The wheel and the keys zoom as the buttons would; Escape closes.
    void thePreviewAnswersTheWheelAndTheKeys()
    {
        MonitoringFrame f;
        f.window.show();
        auto* gallery = f.show(new IncidentLayoutsGallery(
            *f.scope, {QJsonObject{{"url", DemoObjectPhotos::photoAddress("bank-scheme")},
                                   {"name", "Plan"}}}));
        gallery->tiles().first()->press();
        // A dialog that was not found, or a widget of another class under that name, gives null,
        // which the next check catches before any use.
        auto* dialog = dynamic_cast<GalleryPhotoDialog*>(
            f.window.findChild<QWidget*>(QStringLiteral("galleryPhotoDialog")));
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), QString("Plan"));
        QCOMPARE(dialog->typeText(), QString());
        // Qt counts 120 for one wheel notch, so 240 is two, and they take the zoom from 1.0 to
        // 1.5. The minus key then takes off 0.25, and 0 goes back to 1.0.
        dialog->wheelZoom(240);
        QVERIFY(qAbs(dialog->zoom() - 1.5) < 1e-9);
        QTest::keyClick(dialog->closeButton(), Qt::Key_Minus);
        QVERIFY(qAbs(dialog->zoom() - 1.25) < 1e-9);
        QTest::keyClick(dialog->closeButton(), Qt::Key_0);
        QVERIFY(qAbs(dialog->zoom() - 1.0) < 1e-9);
        // Closing also destroys the dialog, possibly not at once. The QPointer turns null when
        // that happens, while the plain pointer must not be used after Escape.
        QPointer<GalleryPhotoDialog> alive(dialog);
        QTest::keyClick(dialog->closeButton(), Qt::Key_Escape);
        QVERIFY(awaitUntil([&] { return alive.isNull(); }));
    }

    // A demo incident's object over real sockets: every type gets its chip, and each photo shows
    // what its address holds.
    void aDemoIncidentsLayouts()
    {
        MonitoringFrame f;
        // The grid makes only the tiles near the screen, and the wait below needs all ten
        // thumbnails, so the window has to be large enough for them.
        f.window.resize(1280, 800);
        const QList<QJsonObject> incidents =
            f.double_.service().area<dev::DemoIncidents>().newIncidents();
        QVERIFY(!incidents.isEmpty());
        const Incident incident = Incident::fromJson(incidents.first());
        auto* gallery =
            f.show(new IncidentLayoutsGallery(*f.scope, incidentObjectPhotos(incident)));
        // The eight labelled types come first, then two codes shown as they are. "scheme" has its
        // own chip beside "Layout".
        QCOMPARE(
            chipLabels(*gallery),
            (QStringList{"All*", "Layout", "Room", "General view", "Profile logo", "Company logo",
                         "Device category", "Interior", "Facade", "YARD_PLAN", "scheme"}));
        // The one without an address is not there.
        QCOMPARE(gallery->visiblePhotos().size(), 10);
        // Waits for the tiles to be made and for each to settle, whether on a photo or on the
        // icon, since two are expected to fail.
        QVERIFY(awaitUntil([&] {
            const QList<PhotoThumbnail*> shown = gallery->thumbnails();
            return shown.size() == 10 &&
                   std::none_of(shown.cbegin(), shown.cend(), [](PhotoThumbnail* t) {
                       return t->showing() == PhotoThumbnail::Showing::loading;
                   });
        }));
        // Collects the failures in gallery order and by path only, so the comparison does not
        // depend on the host or port of the double.
        QStringList failed;
        for (PhotoThumbnail* thumbnail : gallery->thumbnails()) {
            if (thumbnail->showing() != PhotoThumbnail::Showing::photo)
                failed << QUrl(thumbnail->url()).path();
        }
        QCOMPARE(failed, (QStringList{DemoObjectPhotos::missingAddress(),
                                      DemoObjectPhotos::notAPhotoAddress()}));
        // The match is exact, so the photos typed SCHEME stay out and one is left.
        gallery->chip("scheme")->press();
        QCOMPARE(shownNames(*gallery), QStringList{"Floor plan, old"});
    }

    // The labels the gallery gives, as a table in the language shown.
    void galleryLabels_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("label");
        QTest::newRow("ALL is a general view") << "ALL"
                                               << "General view";
        QTest::newRow("exact code only") << "Facade"
                                         << "Facade";
        // A code in the wrong case is returned unchanged, not as the label "Interior".
        QTest::newRow("lower case") << "interior"
                                    << "interior";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("device category") << "DEVICE_CATEGORY"
                                         << "Device category";
    }
    void galleryLabels()
    {
        QFETCH(QString, type);
        QFETCH(QString, label);
        MonitoringFrame f(MonitoringFrame::Service::none);
        // Asks the label function directly, without a gallery, so an unexpected label here points
        // to the table and not to the chips or captions that use it.
        QCOMPARE(galleryCategoryLabel(type), label);
    }
};

ZT_WIDGET_TEST_MAIN(LayoutsGalleryTest)
#include "LayoutsGalleryTest.moc"
