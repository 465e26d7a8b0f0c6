#pragma once

#include "api/session/SecretStore.h"

#include <QtCore/QMap>
#include <QtCore/QPromise>
#include <QtCore/QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace zt::testing {

// Protected storage in memory, answering at once; records every operation in order.
class FakeSecretStore : public SecretStore
{
public:
    QFuture<SecretResult> read(const QString& key) override;
    QFuture<SecretResult> write(const QString& key, const QString& value) override;
    QFuture<SecretResult> remove(const QString& key) override;

    // Answers the calls held while silent, in order, as the store would have answered them
    // then; the store answers at once again afterwards.
    void answerHeld();

    QMap<QString, QString> secrets;
    QStringList operations;
    // As on a desktop without a secret service.
    bool unavailable = false;
    // As a secret service that takes every call and does not answer: each waits for
    // answerHeld().
    bool silent = false;

private:
    QFuture<SecretResult> answer(std::function<SecretResult()> result);

    struct Held
    {
        std::shared_ptr<QPromise<SecretResult>> promise;
        std::function<SecretResult()> result;
    };
    std::vector<Held> m_held;
};

} // namespace zt::testing
