/*
 * Turns each read, write or removal into a log entry and a closure. answer() runs the closure at
 * once or, while silent, holds it with an unfinished promise until answerHeld() settles it. The
 * log therefore shows when a call came in, while secrets changes when the call is answered.
 */
#include "support/FakeSecretStore.h"

#include "app/async/Futures.h"

namespace zt::testing {

namespace {
SecretResult unavailableResult()
{
    return {SecretStatus::unavailable, {}, QStringLiteral("No keychain service available")};
}
} // namespace

QFuture<SecretResult> FakeSecretStore::read(const QString& key)
{
    operations << QStringLiteral("read ") + key;
    return answer([this, key] {
        if (unavailable)
            return unavailableResult();
        if (!secrets.contains(key))
            return SecretResult{SecretStatus::notFound, {}, {}};
        return SecretResult{SecretStatus::ok, secrets.value(key), {}};
    });
}

QFuture<SecretResult> FakeSecretStore::write(const QString& key, const QString& value)
{
    operations << QStringLiteral("write ") + key;
    return answer([this, key, value] {
        if (unavailable)
            return unavailableResult();
        secrets.insert(key, value);
        return SecretResult{};
    });
}

QFuture<SecretResult> FakeSecretStore::remove(const QString& key)
{
    operations << QStringLiteral("remove ") + key;
    return answer([this, key] {
        if (unavailable)
            return unavailableResult();
        secrets.remove(key);
        return SecretResult{};
    });
}

void FakeSecretStore::answerHeld()
{
    silent = false;
    // An answer may make another call, which is answered at once.
    std::vector<Held> held = std::move(m_held);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    m_held.clear();
    for (Held& call : held) {
        // The closure runs only now, so a held write of a key followed by a held read of it yields
        // the new value.
        call.promise->addResult(call.result());
        call.promise->finish();
    }
}

QFuture<SecretResult> FakeSecretStore::answer(std::function<SecretResult()> result)
{
    if (!silent)
        return readyFuture(result());
    auto promise = std::make_shared<QPromise<SecretResult>>();
    promise->start();
    m_held.push_back({promise, std::move(result)});
    return promise->future();
}

} // namespace zt::testing
