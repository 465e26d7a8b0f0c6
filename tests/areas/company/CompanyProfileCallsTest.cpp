/*
 * Follows a company's profile edits, logo uploads and reloads from the notifier down to the bytes
 * the test server receives. OwnerSession signs in, waits until the company is known and then
 * clears the server's record, so request counts cover only what the test itself caused. Most tests
 * check one rule from both sides: a successful save or upload gives true and is followed by one
 * profile reload, while a refused one gives false and reloads nothing. Refusals come from replies
 * queued on the server or from switches on the demo service. Tests about the request path call the
 * API directly.
 */
#include "areas/company/CompanyApi.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/company/CompanyProfileFields.h"
#include "devserver/DemoCompanyProfiles.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QTemporaryDir>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace profilecalls {

const QString kProfile = QStringLiteral("company/public-profile");
// Names c-100 outright, so it fits only sessions signed in to the first demo company.
const QString kEdit = QStringLiteral("company/c-100/edit");
const QString kUpload = QStringLiteral("company/upload");

// The owner of the first demo company with it loaded.
struct OwnerSession : SignedIn
{
    // With load set to false the notifier is not even made, so a test can call it before any
    // company is known.
    explicit OwnerSession(bool load = true) : SignedIn({.login = kDispatcher})
    {
        if (!load)
            return;
        company();
        // Waits for the id because updateCompany sends nothing without one.
        awaitUntil([this] { return !company().currentCompanyId().isEmpty(); });
        // Has to follow the wait: otherwise the first load's profile request would be counted as a
        // reload.
        service.server().clearReceived();
    }

    CompanyNotifier& company() { return scope->notifier(companyProvider); }
    dev::DemoCompanyProfiles& profiles() { return service.service().companyProfiles(); }

    // The await comes first because result() blocks until there is a result; a future that does
    // not finish gives false whatever was expected.
    bool finishes(const QFuture<bool>& future, bool expected)
    {
        return await(future) && future.result() == expected;
    }
};

// The order of these calls matters, since the sent body is compared byte for byte with toJson().
// The full name and the employee count are the values looked for after the reload, and both hold
// characters outside ASCII.
CompanyProfileFields someFields()
{
    CompanyProfileFields fields;
    fields.set("biniin", "190240012345");
    fields.set("name", "Zorvel Security");
    fields.set("fullName", "ТОО «Zorvel Security Plus»");
    fields.set("contactPhone", "+77273001000");
    fields.set("phones", QJsonArray{"+77273001001"});
    fields.set("employeeCount", "51—100");
    fields.set("companyType", "SECURITY_COMPANY");
    return fields;
}

// waitForFinished throws again what the future holds, so true means it ended with an exception.
// Await the future before calling this, as the wait blocks the thread.
bool failed(QFuture<void> future)
{
    try {
        future.waitForFinished();
        return false;
    } catch (...) {
        return true;
    }
}

// Stops the whole run if the file cannot be written in full, so an upload test never works on a
// broken file. The file is closed on return, which puts its bytes on disk before the caller uses
// the path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace profilecalls

using namespace profilecalls;

class CompanyProfileCallsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anUpdateWithoutACompanySendsNothing()
    {
        OwnerSession session(false);
        // Read before its first load has answered: no company yet.
        QVERIFY(session.finishes(session.company().updateCompany(someFields()), false));
        // Lets the first load finish before looking, so an update held back until the id arrived
        // would be noticed too.
        QVERIFY(awaitUntil([&] { return !session.company().state().isLoading; }));
        QVERIFY(session.service.requestsTo(kEdit).isEmpty());
    }

    void anUpdateSendsTheFieldsInTheirOrderAndReloads()
    {
        OwnerSession session;
        QVERIFY(session.finishes(session.company().updateCompany(someFields()), true));
        const auto edits = session.service.requestsTo(kEdit);
        QCOMPARE(edits.size(), 1);
        // Compared as bytes because a parsed QJsonObject no longer shows the order in which its
        // keys were sent.
        QCOMPARE(edits.first().body, someFields().toJson());
        QCOMPARE(QJsonDocument::fromJson(edits.first().body).object().keys().size(), 7);
        QCOMPARE(session.service.requestsTo(kProfile).size(), 1);
        // The reload shows what the service now holds.
        QCOMPARE(session.company().state().details->fullName, "ТОО «Zorvel Security Plus»");
        QCOMPARE(session.company().state().details->employeeCount, "51—100");
    }

    // A refusal is no save: nothing is reloaded and the details stay as they were.
    void aRefusedUpdateIsNoSave_data()
    {
        QTest::addColumn<QVariant>("reply");
        QTest::newRow("400 with an error envelope") << QVariant::fromValue(
            CannedReply::envelope(QJsonValue::Undefined, 400, "Validation failed", 400));
        QTest::newRow("403") << QVariant::fromValue(
            CannedReply::envelope(QJsonValue::Undefined, 403, "Access denied", 403));
        // The HTTP status reports success; only the code 7 in the envelope makes this a refusal,
        // so checking the status alone would count it as a save.
        QTest::newRow("an error code inside 200")
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Null, 7, "Locked"));
        QTest::newRow("a server error") << QVariant::fromValue(CannedReply::text(503, "busy"));
        // No reply ever comes, so the update can end only by its own time limit, and that too must
        // give false.
        QTest::newRow("no answer in time") << QVariant::fromValue(CannedReply::hang());
    }
    void aRefusedUpdateIsNoSave()
    {
        QFETCH(QVariant, reply);
        OwnerSession session;
        // A copy, so the comparison at the end is with the state as it was before the refusal.
        const CompanyState before = session.company().state();
        session.service.server().enqueue("POST", "/api/v1/" + kEdit, reply.value<CannedReply>());
        QVERIFY(session.finishes(session.company().updateCompany(someFields()), false));
        QCOMPARE(session.service.requestsTo(kEdit).size(), 1);
        QVERIFY(session.service.requestsTo(kProfile).isEmpty());
        QCOMPARE(session.company().state(), before);
    }

    void theDoubleRefusesOnDemand_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("400") << 400;
        QTest::newRow("403") << 403;
    }
    void theDoubleRefusesOnDemand()
    {
        QFETCH(int, status);
        OwnerSession session;
        // Here the demo service itself refuses, with no reply queued on the server. The empty
        // uploads() below shows that it kept nothing of a refused logo.
        session.profiles().refuseEdits(status);
        session.profiles().refuseUploads(status);
        QTemporaryDir dir;
        const QString logo = writeFile(dir, "logo.png", "png bytes");
        QVERIFY(session.finishes(session.company().updateCompany(someFields()), false));
        QVERIFY(session.finishes(session.company().uploadLogo(logo), false));
        QVERIFY(session.profiles().uploads().isEmpty());
        QVERIFY(session.service.requestsTo(kProfile).isEmpty());
    }

    // The company id goes into the path as one segment whatever it holds.
    void theCompanyIdIsOneSegment_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("rawPath");
        // Left as it is, the slash would split the id into two segments, and the question mark in
        // the next row would turn the rest of the path into a query.
        QTest::newRow("a slash") << "c/1" << QByteArray("/api/v1/company/c%2F1/edit");
        QTest::newRow("a question mark") << "c?x=1" << QByteArray("/api/v1/company/c%3Fx%3D1/edit");
        // Dots have a special meaning only when they make up a whole segment, so these are sent
        // unchanged.
        QTest::newRow("a dot inside") << "c..1" << QByteArray("/api/v1/company/c..1/edit");
    }
    void theCompanyIdIsOneSegment()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, rawPath);
        OwnerSession session;
        // Only the request matters here, not whether the service accepts an edit of such an id.
        // With no fields set, the body is still a JSON object, "{}".
        const QFuture<void> sent = session.scope->read(companyApiProvider).editCompany(id, {});
        QVERIFY(await(sent));
        const auto& received = session.service.server().received();
        QVERIFY(!received.isEmpty());
        QCOMPARE(received.last().rawPath, rawPath);
        QCOMPARE(received.last().body, QByteArray("{}"));
    }

    // As a whole segment, ".." means the parent path, so company/../edit would point at another
    // address. Escaping the dots would not help, because URL rules treat %2E%2E the same way; the
    // call has to fail before anything is sent.
    void aPathOfDotsIsNeverSent()
    {
        OwnerSession session;
        const QFuture<void> sent = session.scope->read(companyApiProvider).editCompany("..", {});
        QVERIFY(await(sent));
        QVERIFY(failed(sent));
        QVERIFY(session.service.server().received().isEmpty());
    }

    // One part "file" under the file's own name, whatever the name holds and however large.
    void anUploadSendsOneFilePart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sentName");
        QTest::addColumn<QByteArray>("bytes");
        // The 13 bytes are the 8-byte PNG signature and "bytes". They include line breaks and a
        // byte above 127, so any handling as text would change them.
        QTest::newRow("a png") << "logo.png"
                               << "logo.png" << QByteArray("\x89PNG\r\n\x1a\nbytes", 13);
        QTest::newRow("non-Latin letters") << "логотип компании.jpg"
                                           << "логотип компании.jpg" << QByteArray("jpeg");
        // The name travels between quotes in the part's header, where a bare quote would end it
        // early, so it is sent as %22. The line break in the next row would end the header line
        // and becomes %0A.
        QTest::newRow("quotes") << "a\"b\".png"
                                << "a%22b%22.png" << QByteArray("q");
        // Needs a file system that allows such names; where it does not, writeFile stops the run.
        QTest::newRow("a line break") << "a\nb.png"
                                      << "a%0Ab.png" << QByteArray("n");
        QTest::newRow("an empty file") << "empty.png"
                                       << "empty.png" << QByteArray();
        QTest::newRow("two megabytes") << "big.jpeg"
                                       << "big.jpeg" << QByteArray(2 * 1024 * 1024, 'x');
    }
    void anUploadSendsOneFilePart()
    {
        QFETCH(QString, name);
        QFETCH(QString, sentName);
        QFETCH(QByteArray, bytes);
        OwnerSession session;
        QTemporaryDir dir;
        const QString path = writeFile(dir, name, bytes);
        const QFuture<bool> uploaded = session.company().uploadLogo(path);
        QVERIFY(await(uploaded));
        const auto uploads = session.service.requestsTo(kUpload);
        QCOMPARE(uploads.size(), 1);
        // Only the start is compared, as the boundary between the parts follows it.
        QVERIFY(uploads.first().header("Content-Type").startsWith("multipart/form-data"));
        if (bytes.isEmpty()) {
            // Sent all the same; the double takes no empty logo: a refusal, and no reload.
            QCOMPARE(uploaded.result(), false);
            QVERIFY(session.service.requestsTo(kProfile).isEmpty());
            return;
        }
        QCOMPARE(uploaded.result(), true);
        QCOMPARE(session.profiles().uploads().size(), 1);
        const auto& upload = session.profiles().uploads().first();
        QCOMPARE(upload.parts, QStringList{"file"});
        QCOMPARE(upload.fileName, sentName);
        QCOMPARE(upload.bytes, bytes);
        // Reloaded: the profile names the new logo, which the double serves.
        QCOMPARE(session.service.requestsTo(kProfile).size(), 1);
        const QString logo = session.company().state().details->logoUrl.value_or(QString());
        QCOMPARE(session.profiles().logoBytes(logo), bytes);
    }

    void anUnreadableFileSendsNothing()
    {
        OwnerSession session;
        QTemporaryDir dir;
        // Two ways of being unreadable: a path where nothing exists, and below it a folder, which
        // exists but cannot be read as a file. Both give false before any request is made.
        QVERIFY(session.finishes(session.company().uploadLogo(dir.filePath("gone.png")), false));
        QVERIFY(session.finishes(session.company().uploadLogo(dir.path()), false));
        QVERIFY(session.service.server().received().isEmpty());
    }

    void aRefusedUploadIsNoUpload_data()
    {
        QTest::addColumn<QVariant>("reply");
        QTest::newRow("400") << QVariant::fromValue(
            CannedReply::envelope(QJsonValue::Undefined, 400, "Too large", 400));
        QTest::newRow("an error code inside 200")
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Null, 3, "Bad image"));
        QTest::newRow("a server error") << QVariant::fromValue(CannedReply::text(500, "down"));
    }
    void aRefusedUploadIsNoUpload()
    {
        QFETCH(QVariant, reply);
        OwnerSession session;
        QTemporaryDir dir;
        // Takes the place of the service's own answer to this one upload, so it has to be queued
        // before uploadLogo is called.
        session.service.server().enqueue("POST", "/api/v1/" + kUpload, reply.value<CannedReply>());
        QVERIFY(
            session.finishes(session.company().uploadLogo(writeFile(dir, "l.png", "png")), false));
        QVERIFY(session.service.requestsTo(kProfile).isEmpty());
    }

    // Of two loads that overlap, the one that finishes last is what the state holds.
    void theLastLoadToFinishWins()
    {
        OwnerSession session;
        // Starts from the whole stored profile so that both answers read as valid ones and differ
        // in the name alone.
        QJsonObject slow = session.profiles().profile("c-100").value();
        slow.insert("name", "Slow");
        QJsonObject fast = slow;
        fast.insert("name", "Fast");
        // Replies are handed out in the order they were queued: the first load gets the one held
        // back for 300 ms and the second the immediate one, so the later request is answered
        // first.
        session.service.server().enqueue("GET", "/api/v1/" + kProfile,
                                         CannedReply::envelope(slow).delayed(300));
        session.service.server().enqueue("GET", "/api/v1/" + kProfile, CannedReply::envelope(fast));
        const QFuture<void> first = session.company().loadCompany();
        const QFuture<void> second = session.company().loadCompany();
        QVERIFY(await(second));
        QCOMPARE(session.company().state().details->name, "Fast");
        // The older request's late answer replaces the newer one's. The company notifier has no
        // rule that the load asked last wins, unlike the hub list, which keeps the rows of the
        // latest load.
        QVERIFY(await(first));
        QCOMPARE(session.company().state().details->name, "Slow");
    }
};

ZT_TEST_MAIN(CompanyProfileCallsTest)
#include "CompanyProfileCallsTest.moc"
