/*
 * Checks that the double's state folder carries the signing key and the sessions from one run to
 * the next. Each test signs in over HTTP through a DoubleRun on a temporary folder, ends that run
 * and starts another; the status the old tokens then get, 200 or 401, tells whether the state was
 * kept. The second test also overwrites one of the two files between the runs and expects one
 * report, a working double and a file that is kept again. Runs share nothing but the folder, so
 * whatever a later run knows came from disk.
 */
#include "devserver/DemoStateFolder.h"
#include "TestClient.h"
#include "devserver/DemoService.h"
#include "devserver/DevPki.h"
#include "devserver/DevServer.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <memory>

using namespace zt::dev;
using zt::testing::kOperator;

namespace {

struct IssuedPair
{
    QString access;
    QString refresh;
};

// One run of the double on a state folder, started as zt-devserver starts it.
struct DoubleRun
{
    // The key has to be read before the service exists, because the service is built with it.
    // Listening comes last, so the demo data, the kept state and the routes are in place before a
    // request can arrive.
    explicit DoubleRun(const QString& folder)
        : state(folder, [this](const QString& line) { reports << line; }), demo(state.signingKey())
    {
        demo.withDemoData();
        state.keep(demo);
        demo.install(server);
        if (!server.listen())
            qFatal("the double cannot listen: %s", qPrintable(server.errorString()));
    }

    QUrl api(const QString& path) const { return server.url(QStringLiteral("api/v1/") + path); }

    ClientReply post(const QString& path, const QJsonObject& body, const QString& bearer = {})
    {
        return client.sendJson("POST", api(path), body, bearer);
    }

    // Does not check the status: a failed sign-in gives a pair of empty strings, since a missing
    // JSON value reads as an empty one.
    IssuedPair signIn()
    {
        const QJsonObject body = post(QStringLiteral("account-management/login-employee"),
                                      {{QStringLiteral("username"), kOperator},
                                       {QStringLiteral("password"), QStringLiteral("operator")}})
                                     .json();
        return {body[u"accessToken"].toString(), body[u"refreshToken"].toString()};
    }

    // The refresh token travels in the body with its own "Bearer " prefix, not in a header. The
    // reply's body is dropped, so a caller learns only the status.
    int refresh(const QString& refreshToken)
    {
        return post(QStringLiteral("account-management/refresh"),
                    {{QStringLiteral("refreshToken"), QStringLiteral("Bearer ") + refreshToken}})
            .status;
    }

    int signOut(const QString& accessToken)
    {
        return post(QStringLiteral("account-management/logout"), {}, accessToken).status;
    }

    int profile(const QString& accessToken)
    {
        return client.get(api(QStringLiteral("web/user/get")), accessToken).status;
    }

    // Must stay declared before state: members are built in this order, and the callback given to
    // state appends here, possibly while state is still being built.
    QStringList reports;
    DemoStateFolder state;
    DemoService demo;
    // Declared after demo, so it is destroyed first and the service outlives the server it was
    // installed on.
    DevServer server{DevPki::forTests().trusted().serverIdentity()};
    TestClient client{{DevPki::forTests().trusted().caCertificate}};
};

// A missing file fails too. With Unix modes, 0600 passes, 0644 fails on ReadGroup, and 0400 fails
// because the owner cannot write.
bool readableByOwnerOnly(const QString& path)
{
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QFileDevice::Permissions permissions = QFileInfo(path).permissions();
    return QFileInfo::exists(path) && !(permissions & others) &&
           (permissions & QFileDevice::ReadOwner) && (permissions & QFileDevice::WriteOwner);
}

// Readable by all, as a file put there by hand would be.
void damage(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ReadGroup | QFileDevice::ReadOther))
        qFatal("cannot damage %s", qPrintable(path));
}

} // namespace

class DemoStateFolderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // When this fails, Qt Test runs none of the tests, which could not start a TLS server anyway.
    void initTestCase()
    {
        QVERIFY2(DevPki::forTests().isValid(), qPrintable(DevPki::forTests().errorString()));
    }

    // The expected status holds for both old tokens. The signed-out row shows that a sign-out has
    // to survive the restart just as a sign-in does.
    void aKeptSessionOutlivesARestartOnTheSameFolder_data()
    {
        QTest::addColumn<bool>("signOutFirst");
        QTest::addColumn<bool>("sameFolder");
        QTest::addColumn<int>("status");
        QTest::newRow("same folder") << false << true << 200;
        QTest::newRow("signed out before the restart") << true << true << 401;
        QTest::newRow("another folder starts fresh") << false << false << 401;
    }
    void aKeptSessionOutlivesARestartOnTheSameFolder()
    {
        QFETCH(bool, signOutFirst);
        QFETCH(bool, sameFolder);
        QFETCH(int, status);
        QTemporaryDir first;
        QTemporaryDir other;
        IssuedPair tokens;
        {
            DoubleRun run(first.path());
            tokens = run.signIn();
            // An empty token would be refused as well, and the 401 rows would then pass without
            // testing anything.
            QVERIFY(!tokens.refresh.isEmpty());
            if (signOutFirst)
                QCOMPARE(run.signOut(tokens.access), 200);
        }
        for (const char* name : {"signing.key", "sessions.json"})
            QVERIFY2(readableByOwnerOnly(first.filePath(name)), name);

        DoubleRun again(sameFolder ? first.path() : other.path());
        // The refresh goes first, so the 200 row also shows that refreshing leaves the earlier
        // access token usable.
        QCOMPARE(again.refresh(tokens.refresh), status);
        QCOMPARE(again.profile(tokens.access), status);
        // A new sign-in works whatever was kept.
        QCOMPARE(again.refresh(again.signIn().refresh), 200);
    }

    void aDamagedFileDoesNotStopTheDouble_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("newKey");
        QTest::addColumn<QString>("report");
        QTest::newRow("damaged key") << "signing.key" << QByteArray("not a key\n") << true
                                     << "signing key in %1 cannot be read: made a new one";
        QTest::newRow("key cut short") << "signing.key" << QByteArray("0123abcd") << true
                                       << "signing key in %1 cannot be read: made a new one";
        QTest::newRow("empty key") << "signing.key" << QByteArray() << true
                                   << "signing key in %1 cannot be read: made a new one";
        QTest::newRow("damaged sessions") << "sessions.json" << QByteArray("{\"sessions\": [")
                                          << false << "sessions in %1 cannot be read";
        // This content is valid JSON, but its session is a number, so parsing without an error is
        // not enough for the file to be accepted.
        QTest::newRow("sessions of another shape")
            << "sessions.json" << QByteArray("{\"sessions\": [1], \"accessTokens\": []}") << false
            << "sessions in %1 cannot be read";
    }
    void aDamagedFileDoesNotStopTheDouble()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(bool, newKey);
        QFETCH(QString, report);
        QTemporaryDir folder;
        QByteArray key;
        IssuedPair tokens;
        {
            DoubleRun run(folder.path());
            key = run.state.signingKey();
            tokens = run.signIn();
        }
        damage(folder.filePath(file), content);

        DoubleRun again(folder.path());
        // In the sessions rows the key must stay the same, so the 401 below comes from the lost
        // session and not from a changed signature.
        QCOMPARE(again.state.signingKey() != key, newKey);
        QCOMPARE(again.reports.filter(report.arg(folder.filePath(file))).size(), 1);
        QCOMPARE(again.refresh(tokens.refresh), 401);
        QCOMPARE(again.refresh(again.signIn().refresh), 200);
        // damage() left the file readable by group and others, so this holds only once the double
        // has narrowed its permissions or replaced it.
        QVERIFY(readableByOwnerOnly(folder.filePath(file)));

        // What it made in place of the damaged file is kept from now on.
        const IssuedPair kept = again.signIn();
        // The run before is still alive here, so the key and the new session must already be on
        // disk and cannot wait for its destructor.
        DoubleRun third(folder.path());
        QCOMPARE(third.state.signingKey(), again.state.signingKey());
        QCOMPARE(third.refresh(kept.refresh), 200);
    }
};

ZT_TEST_MAIN(DemoStateFolderTest)
#include "DemoStateFolderTest.moc"
