/*
 * Checks the multipart form built for a file upload and the device the network layer reads it
 * from. Building a request fixes the form's head, its tail and the file's size, while the file's
 * content stays on disk until openHttpFileBody joins the three into one readable, seekable stream.
 * The tests compare that stream with the expected bytes, read it in pieces, and change or remove
 * the file between building and reading. A file that cannot be read is refused while the request
 * is being built.
 */
#include "api/http/MultipartRequest.h"
#include "api/http/HttpFileBody.h"
#include "api/http/UploadFileUnreadable.h"
#include "support/TestMain.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <memory>

using namespace zt;

namespace multipart_request_test {

void writeFile(const QString& path, const QByteArray& content)
{
    // The local QFile is flushed and closed as it goes out of scope, so the content is on disk
    // when the helper returns.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The bytes the network layer reads from the body.
QByteArray sentBody(const HttpFileBody& body)
{
    // Opened without a parent, so the caller owns the device and the unique_ptr frees it. A file
    // that can no longer be opened gives a null device, which is read here as no bytes.
    std::unique_ptr<QIODevice> device(openHttpFileBody(body, nullptr));
    return device ? device->readAll() : QByteArray();
}

// The process's peak resident memory so far (VmHWM), 0 where the system does not tell it.
qint64 peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // A line such as "VmHWM:    12345 kB" loses its six-character label, is trimmed to "12345
        // kB" and gives 12345 from the part before the space.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

} // namespace multipart_request_test

using namespace multipart_request_test;

// The multipart form a file upload sends, byte for byte around its random boundary.
class MultipartRequestTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formHoldsTheFieldsInOrderThenTheFile_data()
    {
        QTest::addColumn<QList<MultipartField>>("fields");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("file alone")
            << QList<MultipartField>{} << "icon.png" << QByteArray("PNG")
            << QByteArray(
                   "--B\r\nContent-Disposition: form-data; name=\"file\"; "
                   "filename=\"icon.png\"\r\nContent-Type: image/png\r\n\r\nPNG\r\n--B--\r\n");
        // An extension without a known type falls back to application/octet-stream. The file is
        // empty, yet its part is still written, with nothing between the blank line and the line
        // break before the closing boundary.
        QTest::newRow("fields first, in order, and an unknown kind")
            << QList<MultipartField>{{"b", "2"}, {"a", "один"}} << "data.zzq" << QByteArray()
            << QByteArray("--B\r\nContent-Disposition: form-data; name=\"b\"\r\n\r\n2\r\n"
                          "--B\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nодин\r\n"
                          "--B\r\nContent-Disposition: form-data; name=\"file\"; "
                          "filename=\"data.zzq\"\r\nContent-Type: application/octet-stream"
                          "\r\n\r\n\r\n--B--\r\n");
        // A plain quote inside the name would close the quoted parameter early, so it is written
        // as %22: a"b.jpg is sent as a%22b.jpg.
        QTest::newRow("quotes in a name cannot end the parameter")
            << QList<MultipartField>{{"x\"y", "v"}} << "a\"b.jpg" << QByteArray("J")
            << QByteArray(
                   "--B\r\nContent-Disposition: form-data; name=\"x%22y\"\r\n\r\nv\r\n"
                   "--B\r\nContent-Disposition: form-data; name=\"file\"; "
                   "filename=\"a%22b.jpg\"\r\nContent-Type: image/jpeg\r\n\r\nJ\r\n--B--\r\n");
    }
    void formHoldsTheFieldsInOrderThenTheFile()
    {
        QFETCH(QList<MultipartField>, fields);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, expected);
        QTemporaryDir folder;
        QFile file(folder.filePath(fileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closed before the request is built, because the size is taken at that point and buffered
        // bytes would be missing from it.
        file.close();
        const HttpRequest request =
            multipartRequest("POST", "noda/x/icon", fields, {"file", file.fileName()});
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, "noda/x/icon");
        const QByteArray type = request.header("Content-Type").value_or(QByteArray());
        QVERIFY2(type.startsWith("multipart/form-data; boundary="), type.constData());
        // The boundary is whatever follows the first equals sign of the type. It differs from run
        // to run, so the expected forms are written with the letter B in its place.
        const QByteArray boundary = type.mid(type.indexOf('=') + 1);
        QVERIFY(boundary.size() > 20);
        // The form sits in fileBody and the ordinary body stays empty, so there is only one source
        // of bytes to send.
        QVERIFY(request.body.isEmpty());
        QVERIFY(request.fileBody);
        QByteArray body = sentBody(*request.fileBody);
        // Has to come before the next line, since replace() changes the body in place and shortens
        // it.
        QCOMPARE(request.fileBody->totalSize(), body.size());
        QCOMPARE(body.replace(boundary, "B"), expected);
    }

    // The network layer reads the body in pieces of its choosing and may go back to the start.
    void theBodyReadsTheSameInAnyPieces_data()
    {
        QTest::addColumn<int>("piece");
        // The largest piece, 1048576 bytes, exceeds the whole form and takes it in one read. The
        // small ones end in the middle of the head, the file and the tail.
        for (int piece : {1, 7, 64, 1 << 20})
            QTest::addRow("%d bytes at a time", piece) << piece;
    }
    void theBodyReadsTheSameInAnyPieces()
    {
        QFETCH(int, piece);
        QTemporaryDir folder;
        const QString path = folder.filePath("icon.png");
        QByteArray content;
        // The letters repeat after 26 bytes, so a piece that is skipped, doubled or shifted shows
        // up in the comparison, which a run of equal bytes would hide.
        for (int i = 0; i < 5000; ++i)
            content += char('a' + i % 26);
        writeFile(path, content);
        const HttpRequest request = multipartRequest("POST", "p", {{"n", "v"}}, {"file", path});
        std::unique_ptr<QIODevice> device(openHttpFileBody(*request.fileBody, nullptr));
        QVERIFY(device);
        QCOMPARE(device->size(), request.fileBody->totalSize());
        const QByteArray whole = device->readAll();
        QVERIFY(whole.startsWith(request.fileBody->head));
        QVERIFY(whole.endsWith(request.fileBody->tail));
        QCOMPARE(whole.mid(request.fileBody->head.size(), content.size()), content);
        // Going back to the start after a complete read is what a resend needs; the second pass
        // must give the same bytes.
        QVERIFY(device->seek(0));
        QByteArray again;
        while (!device->atEnd()) {
            const QByteArray part = device->read(piece);
            // An empty piece before the end would keep this loop running for good, so it fails the
            // test at once.
            QVERIFY(!part.isEmpty());
            again += part;
        }
        QCOMPARE(again, whole);
    }

    // A file cut while it waits to be sent fails the read instead of sending a short form.
    void aFileCutBeforeItIsSentFailsTheRead()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("icon.png");
        writeFile(path, QByteArray(1000, 'x'));
        const HttpRequest request = multipartRequest("POST", "p", {}, {"file", path});
        // The request still promises 1000 bytes of file while only 10 are left. The device opens
        // all the same, and the shortage is found while reading.
        QVERIFY(QFile::resize(path, 10));
        std::unique_ptr<QIODevice> device(openHttpFileBody(*request.fileBody, nullptr));
        QVERIFY(device);
        char buffer[4096];
        qint64 read = 0;
        qint64 got = 0;
        while ((got = device->read(buffer, sizeof buffer)) > 0)
            read += got;
        // The loop ends on 0 as well as on -1. Only -1 tells the network layer that the body is
        // broken; 0 would pass for a regular end.
        QCOMPARE(got, qint64(-1));
        QVERIFY(read < request.fileBody->totalSize());
        QFile::remove(path);
        QVERIFY(!openHttpFileBody(*request.fileBody, nullptr));
    }

    // A file of hundreds of megabytes costs no memory to send: only the form's own bytes are held.
    void aHugeFileIsNeverHeldInMemory()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("huge.png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        constexpr qint64 huge = 300LL * 1024 * 1024;
        // Sparse: no disk is used either.
        QVERIFY(file.resize(huge));
        file.close();
        // The figure is a peak and never falls, so it is taken before the request is built. The
        // difference then covers both building and reading.
        const qint64 before = peakMemoryKb();
        const HttpRequest request = multipartRequest("POST", "p", {}, {"file", path});
        QCOMPARE(request.fileBody->size, huge);
        QVERIFY(request.fileBody->head.size() + request.fileBody->tail.size() < 1024);
        std::unique_ptr<QIODevice> device(openHttpFileBody(*request.fileBody, nullptr));
        // Starts four bytes before the end of the file and reads six: four zero bytes from the
        // sparse file, then the line break that opens the tail. The read crosses the seam between
        // file and tail without passing through the 300 MiB before it.
        QVERIFY(device->seek(request.fileBody->head.size() + huge - 4));
        QCOMPARE(device->read(6), QByteArray(4, '\0') + "\r\n");
        // A value of 0 means that the system gives no figure, and the check is left out. Otherwise
        // the growth must stay below 32 MiB, about a tenth of the file.
        if (before > 0)
            QVERIFY2(peakMemoryKb() - before < 32 * 1024,
                     qPrintable(QString::number(peakMemoryKb() - before)));
    }

    void unreadableFileSendsNothing_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("missing") << false;
        QTest::newRow("a folder") << true;
    }
    void unreadableFileSendsNothing()
    {
        QFETCH(bool, folder);
        QTemporaryDir root;
        const QString path = folder ? root.path() : root.filePath("gone.png");
        // Stays empty when nothing is thrown, so the comparison of the beginning below also
        // catches a missing exception.
        QString message;
        try {
            // The failure is thrown while the request is being built, so there is never a request
            // that could be sent.
            multipartRequest("POST", "p", {}, {"file", path});
        } catch (const UploadFileUnreadable& failure) {
            message = failure.message();
            QCOMPARE(failure.path(), path);
        }
        QVERIFY(message.startsWith("Не удалось прочитать файл: "));
    }
};

ZT_TEST_MAIN(MultipartRequestTest)
#include "MultipartRequestTest.moc"
