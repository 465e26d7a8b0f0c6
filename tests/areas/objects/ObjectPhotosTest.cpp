/*
 * These tests follow an object's photos from picking a file to storing, listing and deleting them
 * on the server double. The earlier ones work without a session and check the upload codes, the
 * resolving of photo addresses and the rules of AddPhotoForm. The later ones use PhotoSession,
 * which fills the double with lists and writes a real image to disk; they call ObjectPhotosApi and
 * compare its result with what the double recorded. Tests that read localized texts switch to
 * English and go back to Russian before they compare.
 */
#include "api/http/UploadFileUnreadable.h"
#include "api/images/PhotoAddress.h"
#include "areas/objects/AddPhotoForm.h"
#include "areas/objects/ObjectPhotosApi.h"
#include "areas/objects/PhotoCategory.h"
#include "devserver/DemoObjectPhotos.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/LogRecorder.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QTemporaryDir>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace objectphotos {

// Finished within the deadline and without a failure.
template <class T> bool succeeded(QFuture<T> future)
{
    if (!await(future))
        return false;
    // waitForFinished() rethrows a failure stored in the future, even when it has already
    // finished. Nothing is read from the result, so the same code serves QFuture<void>.
    try {
        future.waitForFinished();
        return true;
    } catch (...) {
        return false;
    }
}

// Gives the message of the stored failure, or an empty string when there is none. Call it on a
// future that has finished, because otherwise it blocks without a deadline.
template <class T> QString failureText(QFuture<T> future)
{
    try {
        future.waitForFinished();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// A signed-in session with one seeded list for each kind of object and an image file ready to
// upload. The constructor does all of it, so a test can call the API at once.
struct PhotoSession : SignedIn
{
    PhotoSession()
    {
        // The list is uneven on purpose of the reading test: one proper photo, one whose url is a
        // number, and a bare 3 that is no object. The double keeps all three, which is why its own
        // count is 3 where the API reports 2.
        photos().setList(QStringLiteral("noda/n-1/photos"),
                         QJsonArray{QJsonObject{{"url", "/files/a.png"}, {"type", "SCHEME"}},
                                    QJsonObject{{"url", 7}, {"type", "ROOM"}}, 3},
                         false);
        photos().setList(QStringLiteral("noda/virtual-objects/v-1/partition/2/photos"),
                         QJsonArray{QJsonObject{{"url", "b.png"}, {"name", "Hall"}}}, true);
        photos().setList(QStringLiteral("hub/h-10/photos"), {}, false);
        QVERIFY(dir.isValid());
        // The name holds Cyrillic letters and a blank, so an upload shows whether such a name
        // arrives unchanged in the multipart header.
        file = dir.filePath(QStringLiteral("план этажа.png"));
        // The QFile is local to the constructor and closes at its end, so the image bytes are
        // written out before an upload opens the file.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(dev::DemoObjectPhotos::solidPng(4, 4, 0x112233));
    }

    dev::DemoObjectPhotos& photos() { return service.service().area<dev::DemoObjectPhotos>(); }
    ObjectPhotosApi& api() { return scope->read(objectPhotosApiProvider); }

    // The folder and the image in it are removed when the session is destroyed, so the path in
    // file is valid only while the session lives.
    QTemporaryDir dir;
    QString file;
};

} // namespace objectphotos

using namespace objectphotos;

class ObjectPhotosTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Only SCHEME, in upper or lower case, keeps its own code; other types, the empty one
    // included, fold into ALL. Blanks are not trimmed, so " SCHEME" counts as another type.
    void foldsTypesIntoTheUploadCodes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::newRow("layout") << "SCHEME"
                                << "SCHEME"
                                << "Layout";
        QTest::newRow("layout in mixed case") << "sChEmE"
                                              << "SCHEME"
                                              << "Layout";
        QTest::newRow("room") << "ROOM"
                              << "ALL"
                              << "Other";
        QTest::newRow("empty") << ""
                               << "ALL"
                               << "Other";
        QTest::newRow("layout with blanks is another type") << " SCHEME"
                                                            << "ALL"
                                                            << "Other";
    }
    void foldsTypesIntoTheUploadCodes()
    {
        QFETCH(QString, type);
        QFETCH(QString, code);
        QFETCH(QString, label);
        setCurrentTexts(appTextsFor(AppLocale::en));
        const QString shown = photoCategoryLabel(type);
        setCurrentTexts(AppTextsRu);
        QCOMPARE(photoUploadTypeFor(type), code);
        QCOMPARE(shown, label);
    }

    void resolvesAddressesBelowTheServiceOrigin_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("resolved");
        // Only the scheme, host and port of this base survive. The "/api/v1/" part is dropped, so
        // "files/a.png" lands directly below the host and not below the API.
        const QString base = QStringLiteral("https://svc.example/api/v1/");
        QTest::newRow("blank") << base << "  "
                               << "";
        QTest::newRow("relative without slash") << base << "files/a.png"
                                                << "https://svc.example/files/a.png";
        QTest::newRow("relative with slash") << base << " /files/a.png "
                                             << "https://svc.example/files/a.png";
        QTest::newRow("absolute https") << base << "https://cdn.example/x.jpg"
                                        << "https://cdn.example/x.jpg";
        QTest::newRow("absolute http") << base << "http://other/x.jpg"
                                       << "http://other/x.jpg";
        // 443 is the default port of https and disappears from the result, while 8443 in the next
        // row has to stay or the address would lead to another server.
        QTest::newRow("default port left out") << "https://svc.example:443/api/v1/"
                                               << "a.png"
                                               << "https://svc.example/a.png";
        QTest::newRow("own port kept") << "https://127.0.0.1:8443/api/v1/"
                                       << "/a.png"
                                       << "https://127.0.0.1:8443/a.png";
        // Text that begins with a scheme is trimmed and otherwise handed back as it is, never
        // joined to the service origin. Callers can therefore receive schemes other than http and
        // https.
        QTest::newRow("javascript stays as it came") << base << " javascript:alert(1)"
                                                     << "javascript:alert(1)";
        QTest::newRow("a local file stays as it came") << base << "file:///etc/passwd"
                                                       << "file:///etc/passwd";
        // The capitals survive, so the text is returned as it came and not rebuilt through QUrl,
        // which would write the scheme in lower case.
        QTest::newRow("a scheme in capitals stays as it came")
            << base << "HTTPS://cdn.example/x.jpg"
            << "HTTPS://cdn.example/x.jpg";
        // A colon marks a scheme only when it comes before the first slash. In "files/a:b.png" it
        // belongs to the path, so the address is resolved like any other relative one.
        QTest::newRow("a colon after a slash is a path") << base << "files/a:b.png"
                                                         << "https://svc.example/files/a:b.png";
        QTest::newRow("a number") << base << "12"
                                  << "https://svc.example/12";
        // An empty base offers no origin to join to, so the relative address comes back unchanged
        // instead of as a broken one.
        QTest::newRow("base that does not parse") << ""
                                                  << "a.png"
                                                  << "a.png";
    }
    void resolvesAddressesBelowTheServiceOrigin()
    {
        QFETCH(QString, base);
        QFETCH(QString, url);
        QFETCH(QString, resolved);
        QCOMPARE(resolvePhotoUrl(url, QUrl(base)), resolved);
    }

    // The limit is 10 MB exactly; a refused pick keeps the earlier one and the typed name.
    void picksAFileWithinTheLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("draftName");
        // The limit itself is still accepted. A name of blanks counts as no name, so the draft
        // takes the file's own, quotation marks included.
        QTest::newRow("at the limit, blank name") << AddPhotoForm::maxBytes << "  "
                                                  << ""
                                                  << "\"x\" фото.png";
        // The error belongs to the refused file, but the draft is still named after the earlier
        // one, which stays picked.
        QTest::newRow("one byte over") << AddPhotoForm::maxBytes + 1 << ""
                                       << "The file must not exceed 10 MB."
                                       << "earlier.png";
        QTest::newRow("empty file, typed name") << qint64(0) << " Hall "
                                                << ""
                                                << "Hall";
    }
    void picksAFileWithinTheLimit()
    {
        QFETCH(qint64, size);
        QFETCH(QString, typedName);
        QFETCH(QString, error);
        QFETCH(QString, draftName);
        setCurrentTexts(appTextsFor(AppLocale::en));
        QTemporaryDir dir;
        // resize() gives the file its length without any content being composed, which is enough
        // because the form is tested on size alone. The file closes when the lambda returns,
        // before the form looks at it.
        const auto make = [&dir](const QString& name, qint64 bytes) {
            QFile out(dir.filePath(name));
            out.open(QIODevice::WriteOnly);
            out.resize(bytes);
            return QUrl::fromLocalFile(out.fileName());
        };
        AddPhotoForm form(QStringLiteral("ROOM"));
        // ROOM is not a type the form offers, so it starts with SCHEME. The next test starts with
        // ALL and keeps it.
        QCOMPARE(form.type(), QStringLiteral("SCHEME"));
        // The earlier pick has to come first, since a refused pick can only keep a file that is
        // already there.
        if (!error.isEmpty())
            form.pick(make("earlier.png", 10));
        form.setName(typedName);
        const QString fileName =
            error.isEmpty() ? QStringLiteral("\"x\" фото.png") : QStringLiteral("big.png");
        form.pick(make(fileName, size));
        // save() still yields a draft after a refused pick, and the error is read after it: saving
        // does not clear the message.
        const std::optional<PhotoUploadDraft> draft = form.save();
        const std::optional<QString> shown = form.error();
        setCurrentTexts(AppTextsRu);
        QCOMPARE(shown.value_or(QString()), error);
        QVERIFY(draft);
        QCOMPARE(draft->name, draftName);
        QVERIFY(QFileInfo(draft->path).isFile());
    }

    void aPickWithoutALocalFileIsRefused_data()
    {
        QTest::addColumn<QUrl>("address");
        QTest::addColumn<QString>("error");
        QTest::newRow("a network place")
            << QUrl("smb://host/share/a.png") << "Could not get the file path.";
        QTest::newRow("a file that vanished")
            << QUrl::fromLocalFile("/nonexistent/a.png") << "Could not get the file path.";
        QTest::newRow("nothing picked, then saved") << QUrl() << "Choose an image file.";
    }
    void aPickWithoutALocalFileIsRefused()
    {
        QFETCH(QUrl, address);
        QFETCH(QString, error);
        setCurrentTexts(appTextsFor(AppLocale::en));
        AddPhotoForm form(QStringLiteral("ALL"));
        // An empty address stands for no pick at all. Saving is then refused and sets its own
        // message, which differs from the one for a pick that has no local file.
        if (!address.isEmpty())
            form.pick(address);
        else
            QVERIFY(!form.save());
        const QString shown = form.error().value_or(QString());
        setCurrentTexts(AppTextsRu);
        QCOMPARE(shown, error);
        QVERIFY(!form.file());
        QCOMPARE(form.type(), QStringLiteral("ALL"));
    }

    void readsTheListsOfEachKind()
    {
        PhotoSession session;
        QFuture<QList<QJsonObject>> device = session.api().fetchObjectPhotos("n-1");
        QVERIFY(succeeded(device));
        // Only the object items, in order.
        QCOMPARE(device.result().size(), 2);
        // The url was stored as the number 7 and photoField returns it as text. It sits at index
        // 1, so the entries keep their order.
        QCOMPARE(photoField(device.result().at(1), "url"), QStringLiteral("7"));
        QFuture<QList<QJsonObject>> virtualOne = session.api().fetchVirtualObjectPhotos("v-1", 2);
        QVERIFY(succeeded(virtualOne));
        QCOMPARE(virtualOne.result().size(), 1);
        QCOMPARE(photoField(virtualOne.result().first(), "name"), QStringLiteral("Hall"));
        // An error page without a list is no photos.
        QFuture<QList<QJsonObject>> unknown = session.api().fetchObjectPhotos("nobody");
        QVERIFY(succeeded(unknown));
        QVERIFY(unknown.result().isEmpty());
    }

    void uploadsSendTheirPartsInTheirOrder_data()
    {
        // The order of the parts differs by kind and is compared as a list, so swapping two parts
        // fails the row. A hub upload has no type part because its type and hub id go in the
        // query.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("list");
        QTest::newRow("hub") << "hub" << QStringList{"name", "file"} << "hub/h-10/photos";
        QTest::newRow("device") << "device" << QStringList{"name", "file", "type"}
                                << "noda/n-1/photos";
        QTest::newRow("virtual") << "virtual" << QStringList{"file", "type", "name"}
                                 << "noda/virtual-objects/v-1/partition/2/photos";
    }
    void uploadsSendTheirPartsInTheirOrder()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, fields);
        QFETCH(QString, list);
        PhotoSession session;
        QFuture<QJsonObject> sent =
            kind == u"hub" ? session.api().uploadHubPhoto(session.file, "h-10", "Plan", "ALL")
            : kind == u"device"
                ? session.api().uploadObjectPhoto("n-1", session.file, "Plan", "SCHEME")
                : session.api().uploadVirtualObjectPhoto("v-1", session.file, "Plan", 2, "SCHEME");
        QVERIFY(succeeded(sent));
        QCOMPARE(session.photos().uploads().size(), 1);
        const dev::DemoObjectPhotos::Upload& upload = session.photos().uploads().first();
        QCOMPARE(upload.fields, fields);
        QCOMPARE(upload.fileName, QStringLiteral("план этажа.png"));
        QCOMPARE(upload.contentType, QStringLiteral("image/png"));
        if (kind == u"hub") {
            QCOMPARE(upload.query.queryItemValue("hubId"), QStringLiteral("h-10"));
            QCOMPARE(upload.query.queryItemValue("type"), QStringLiteral("ALL"));
        }
        QCOMPARE(photoField(sent.result(), "name"), QStringLiteral("Plan"));
        QVERIFY(!photoField(sent.result(), "url").isEmpty());
        // The double appends the new photo to its list and answers with it, so the call must yield
        // exactly that last entry, with the url assigned to it.
        QCOMPARE(session.photos().list(list).last().toObject(), sent.result());
    }

    // A refused upload fails, so no tile is added for a photo the service did not keep.
    void refusedUploadsFail_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shown");
        QTest::newRow("403") << 403 << 403 << "403";
        // Status 200 with code 5 is still a failure. An empty shown column means that the message
        // is not compared.
        QTest::newRow("a refusal inside a 200") << 200 << 5 << "";
        // Here the code is 0 and the status alone makes the upload fail.
        QTest::newRow("413") << 413 << 0 << "";
    }
    void refusedUploadsFail()
    {
        QFETCH(int, status);
        QFETCH(int, code);
        QFETCH(QString, shown);
        LogRecorder log;
        PhotoSession session;
        // The refusal carries a photo with a url as its data, so the upload cannot be failing
        // merely because the data is missing.
        session.photos().setUploadRefusal(
            CannedReply::envelope(QJsonObject{{"url", "x"}}, code, "No", status));
        QFuture<QJsonObject> sent =
            session.api().uploadObjectPhoto("n-1", session.file, "P", "ALL");
        QVERIFY(!succeeded(sent));
        // The three seeded entries are still all there is, counted on the double's side.
        QCOMPARE(session.photos().list("noda/n-1/photos").size(), 3);
        if (!shown.isEmpty())
            QVERIFY2(failureText(sent).contains(shown), qPrintable(failureText(sent)));
    }

    void anUnreadableFileSendsNothing()
    {
        LogRecorder log;
        PhotoSession session;
        session.service.server().clearReceived();
        // The file was never created in the session's folder. The failure has its own type,
        // UploadFileUnreadable, and must come up before a request goes out.
        QFuture<QJsonObject> sent =
            session.api().uploadObjectPhoto("n-1", session.dir.filePath("gone.png"), "P", "ALL");
        QVERIFY(await(sent));
        QVERIFY(failureOf<UploadFileUnreadable>(sent));
        QVERIFY(session.service.requestsTo("noda/n-1/photos/upload").isEmpty());
    }

    void deletionsSucceedOnlyWhenTaken_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("refused");
        QTest::newRow("taken") << "/files/a.png" << false;
        QTest::newRow("code 1") << "/files/locked.png" << true;
        // The address contains ?, &, = and +, which have a meaning of their own in a query. The
        // double must get back the very same text; an unescaped & would cut it short, and a bare +
        // may be read as a blank.
        QTest::newRow("a url with a query of its own") << "/f?a=1&b=+2" << false;
    }
    void deletionsSucceedOnlyWhenTaken()
    {
        QFETCH(QString, url);
        QFETCH(bool, refused);
        LogRecorder log;
        PhotoSession session;
        session.photos().refuseDeletionOf("/files/locked.png");
        QFuture<void> done = session.api().deletePhotoByUrl(url);
        QCOMPARE(succeeded(done), !refused);
        // The double's record is compared as well as the outcome, so a deletion that reports
        // success without naming the right photo would fail too.
        QCOMPARE(session.photos().deletedUrls(), refused ? QStringList{} : QStringList{url});
    }
};

ZT_TEST_MAIN(ObjectPhotosTest)
#include "ObjectPhotosTest.moc"
