#pragma once

#include <QtCore/QList>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslKey>

namespace zt::dev {

// What a TLS server presents: its certificate first, then any intermediates, and its key.
struct TlsIdentity
{
    QList<QSslCertificate> certificateChain;
    QSslKey privateKey;

    bool isNull() const;
};

} // namespace zt::dev
