#include "api/http/MultipartRequest.h"
#include "api/http/UploadFileUnreadable.h"
#include "support/TestMain.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace zt;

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
        QTest::newRow("fields first, in order, and an unknown kind")
            << QList<MultipartField>{{"b", "2"}, {"a", "один"}} << "data.zzq" << QByteArray()
            << QByteArray("--B\r\nContent-Disposition: form-data; name=\"b\"\r\n\r\n2\r\n"
                          "--B\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nодин\r\n"
                          "--B\r\nContent-Disposition: form-data; name=\"file\"; "
                          "filename=\"data.zzq\"\r\nContent-Type: application/octet-stream"
                          "\r\n\r\n\r\n--B--\r\n");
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
        file.close();
        const HttpRequest request =
            multipartRequest("POST", "noda/x/icon", fields, {"file", file.fileName()});
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, "noda/x/icon");
        const QByteArray type = request.header("Content-Type").value_or(QByteArray());
        QVERIFY2(type.startsWith("multipart/form-data; boundary="), type.constData());
        const QByteArray boundary = type.mid(type.indexOf('=') + 1);
        QVERIFY(boundary.size() > 20);
        QByteArray body = request.body;
        QCOMPARE(body.replace(boundary, "B"), expected);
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
        QString message;
        try {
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
