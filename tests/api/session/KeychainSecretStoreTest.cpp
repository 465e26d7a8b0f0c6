/*
 * Runs KeychainSecretStore against the session's secret service, or against its absence.
 * ZT_SECRET_SERVICE selects the test: "keyring" runs the round trip, "none" runs the failure case,
 * and the test that does not fit is skipped. Calls are awaited one by one, so a read sees the
 * write before it.
 */
#include "api/session/KeychainSecretStore.h"
#include "support/Await.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

namespace {
// Waits up to 20 seconds. Without an answer there is no result to return, so the program is
// stopped.
SecretResult done(QFuture<SecretResult> future)
{
    if (!await(future, 20000))
        qFatal("the secret service did not answer");
    return future.result();
}
} // namespace

// Runs under tests/support/with-secret-service.sh, which says in ZT_SECRET_SERVICE whether a
// secret service is there.
class KeychainSecretStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsAndForgetsASecret()
    {
        if (qgetenv("ZT_SECRET_SERVICE") != "keyring")
            QSKIP("no secret service in this session");
        KeychainSecretStore store(QStringLiteral("zorvel-travik-test"));
        // The entry must be absent at the start; the removal at the end lets a repeated run begin
        // the same way.
        QCOMPARE(done(store.read("auth.accessToken")).status, SecretStatus::notFound);
        QCOMPARE(done(store.write("auth.accessToken", "eyJ.a.b")).status, SecretStatus::ok);
        const SecretResult read = done(store.read("auth.accessToken"));
        QCOMPARE(read.status, SecretStatus::ok);
        QCOMPARE(read.value, QString("eyJ.a.b"));
        QCOMPARE(done(store.remove("auth.accessToken")).status, SecretStatus::ok);
        QCOMPARE(done(store.read("auth.accessToken")).status, SecretStatus::notFound);
    }

    void withoutSecretServiceEverythingIsUnavailable()
    {
        if (qgetenv("ZT_SECRET_SERVICE") != "none")
            QSKIP("this session has a secret service");
        KeychainSecretStore store(QStringLiteral("zorvel-travik-test"));
        // A missing service has to be reported as a status: a future that never finished would
        // stop the program in done().
        QCOMPARE(done(store.write("auth.accessToken", "x")).status, SecretStatus::unavailable);
        QCOMPARE(done(store.read("auth.accessToken")).status, SecretStatus::unavailable);
    }
};

ZT_TEST_MAIN(KeychainSecretStoreTest)
#include "KeychainSecretStoreTest.moc"
