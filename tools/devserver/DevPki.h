#pragma once

#include "devserver/TlsIdentity.h"

#include <QtCore/QString>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslKey>

namespace zt::dev {

// Certificates for the double, made with the openssl command line: an authority the console's
// tests trust, a server certificate for 127.0.0.1 and localhost that it signed, and a second,
// unrelated authority with a server certificate of its own, which no client trusts.
class DevPki
{
public:
    // One authority and the server certificate it signed: the files, and their loaded values.
    struct Chain
    {
        QString caCertificatePath;
        QString caKeyPath;
        QString serverCertificatePath;
        QString serverKeyPath;
        QSslCertificate caCertificate;
        QSslCertificate serverCertificate;
        QSslKey serverKey;

        TlsIdentity serverIdentity() const;
    };

    // Writes ca.pem, ca.key, server.pem, server.key and the same four with a "rogue-" prefix.
    static DevPki generate(const QString& directory);
    // Keeps what the folder holds when it is complete and lasts at least another day, so a
    // console that was told to trust ca.pem keeps trusting it; otherwise generates anew.
    static DevPki loadOrGenerate(const QString& directory);
    // Generated once per process into a temporary folder, which goes when the process ends.
    static const DevPki& forTests();

    bool isValid() const;
    QString errorString() const;

    const Chain& trusted() const;
    const Chain& rogue() const;

private:
    static DevPki load(const QString& directory);

    Chain m_trusted;
    Chain m_rogue;
    QString m_error;
};

} // namespace zt::dev
