#pragma once

#include "api/session/SecretStore.h"

namespace zt {

// The desktop's secret service (through QtKeychain). It never falls back to storing a secret
// in clear text: without a secret service every call answers unavailable.
class KeychainSecretStore : public SecretStore
{
public:
    explicit KeychainSecretStore(QString service);

    QFuture<SecretResult> read(const QString& key) override;
    QFuture<SecretResult> write(const QString& key, const QString& value) override;
    QFuture<SecretResult> remove(const QString& key) override;

private:
    QString m_service;
};

} // namespace zt
