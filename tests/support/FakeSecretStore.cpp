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
    if (unavailable)
        return readyFuture(unavailableResult());
    if (!secrets.contains(key))
        return readyFuture(SecretResult{SecretStatus::notFound, {}, {}});
    return readyFuture(SecretResult{SecretStatus::ok, secrets.value(key), {}});
}

QFuture<SecretResult> FakeSecretStore::write(const QString& key, const QString& value)
{
    operations << QStringLiteral("write ") + key;
    if (unavailable)
        return readyFuture(unavailableResult());
    secrets.insert(key, value);
    return readyFuture(SecretResult{});
}

QFuture<SecretResult> FakeSecretStore::remove(const QString& key)
{
    operations << QStringLiteral("remove ") + key;
    if (unavailable)
        return readyFuture(unavailableResult());
    secrets.remove(key);
    return readyFuture(SecretResult{});
}

} // namespace zt::testing
