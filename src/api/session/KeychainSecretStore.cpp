/*
 * Runs each secret operation as a keychain job of its own and reports the outcome as a
 * SecretResult, errors included, instead of an exception. The public calls only prepare the job;
 * run() starts it and translates its end. An unspecific error is checked against D-Bus, which
 * separates an absent secret service from one that refused.
 */
#include "api/session/KeychainSecretStore.h"

#include <qt6keychain/keychain.h>

#include <QtCore/QPromise>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusReply>

#include <memory>

namespace zt {

namespace {

SecretStatus statusOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError:
        return SecretStatus::ok;
    case QKeychain::EntryNotFound:
        return SecretStatus::notFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return SecretStatus::unavailable;
    // Denied access lands here as well; run() may still change this to unavailable.
    default:
        return SecretStatus::failed;
    }
}

// QtKeychain reports a missing secret service as an ordinary error; what matters here is
// whether one can be reached at all.
bool secretServiceReachable()
{
    const QString name = QStringLiteral("org.freedesktop.secrets");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    if (bus.interface()->isServiceRegistered(name))
        return true;
    // A service that is not running yet counts as reachable if the bus can start it on demand. An
    // invalid reply counts as unreachable.
    const QDBusReply<QStringList> activatable =
        bus.interface()->call(QStringLiteral("ListActivatableNames"));
    return activatable.isValid() && activatable.value().contains(name);
}

template <class Job> QFuture<SecretResult> run(Job* job)
{
    auto promise = std::make_shared<QPromise<SecretResult>>();
    promise->start();
    // The job deletes itself after finishing, so nobody owns it and the handler copies out what it
    // needs.
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    // Connected before start(), so the end cannot be missed. The captured promise outlives this
    // function and keeps the returned future completable.
    QObject::connect(job, &QKeychain::Job::finished, [promise](QKeychain::Job* done) {
        SecretResult result;
        result.status = statusOf(done->error());
        // The bus is asked only for failed; notFound already shows that a backend answered.
        if (result.status == SecretStatus::failed && !secretServiceReachable())
            result.status = SecretStatus::unavailable;
        if (result.status != SecretStatus::ok)
            result.error = done->errorString();
        // Write and delete jobs give null here, and their value stays empty.
        if (auto* reader = qobject_cast<QKeychain::ReadPasswordJob*>(done))
            result.value = reader->textData();
        promise->addResult(result);
        promise->finish();
    });
    job->start();
    return promise->future();
}

} // namespace

KeychainSecretStore::KeychainSecretStore(QString service) : m_service(std::move(service)) {}

QFuture<SecretResult> KeychainSecretStore::read(const QString& key)
{
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    return run(job);
}

QFuture<SecretResult> KeychainSecretStore::write(const QString& key, const QString& value)
{
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(value);
    return run(job);
}

QFuture<SecretResult> KeychainSecretStore::remove(const QString& key)
{
    auto* job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    return run(job);
}

} // namespace zt
