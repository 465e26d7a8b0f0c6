#pragma once

#include <QtCore/QFuture>
#include <QtCore/QString>

namespace zt {

enum class SecretStatus
{
    ok,
    notFound,
    unavailable,
    failed
};

struct SecretResult
{
    SecretStatus status = SecretStatus::ok;
    QString value;
    QString error;
};

// The platform's protected per-user storage of credentials (values encrypted at rest).
class SecretStore
{
public:
    virtual ~SecretStore() = default;
    virtual QFuture<SecretResult> read(const QString& key) = 0;
    virtual QFuture<SecretResult> write(const QString& key, const QString& value) = 0;
    virtual QFuture<SecretResult> remove(const QString& key) = 0;
};

} // namespace zt
