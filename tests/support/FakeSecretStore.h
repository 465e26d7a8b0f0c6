#pragma once

#include "api/session/SecretStore.h"

#include <QtCore/QMap>
#include <QtCore/QStringList>

namespace zt::testing {

// Protected storage in memory, answering at once; records every operation in order.
class FakeSecretStore : public SecretStore
{
public:
    QFuture<SecretResult> read(const QString& key) override;
    QFuture<SecretResult> write(const QString& key, const QString& value) override;
    QFuture<SecretResult> remove(const QString& key) override;

    QMap<QString, QString> secrets;
    QStringList operations;
    // As on a desktop without a secret service.
    bool unavailable = false;
};

} // namespace zt::testing
