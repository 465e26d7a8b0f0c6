/*
 * Makes two unrelated certificate chains by running openssl, and reads them back from a folder
 * into Qt's certificate and key values. Generating writes a short-lived configuration, runs
 * openssl twice per chain, narrows the key files' permissions and ends in the same loading step
 * that serves an existing folder. The helpers report failure as an optional text, where nothing
 * means success; that text becomes the object's error, and an empty error is what makes the object
 * valid.
 */
#include "devserver/DevPki.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <optional>

namespace zt::dev {

namespace {

// Long enough for a demo session, short enough that a copied key is worth nothing for long.
constexpr int kValidityDays = 3;
// Held against both certificates of a chain. With three days of validity, a folder made now is
// reused for about two days and replaced during the last one.
constexpr qint64 kMinRemainingSeconds = 24 * 60 * 60;

// The openssl configuration is our own, so whatever the system's openssl.cnf adds by default
// (a CA basic constraint on every req -x509, say) cannot leak into the server certificates.
constexpr char kConfig[] = R"([req]
distinguished_name = dn
prompt = no

[dn]
CN = unused

[authority]
basicConstraints = critical, CA:TRUE
keyUsage = critical, keyCertSign, cRLSign
subjectKeyIdentifier = hash

[server]
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature
extendedKeyUsage = serverAuth
subjectAltName = IP:127.0.0.1, DNS:localhost
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
)";

// What sets one chain apart from the other. The prefix goes before every file name, so both chains
// fit in one folder; the authority name becomes the common name that loadChain later expects as
// the server certificate's issuer.
struct ChainNames
{
    QString prefix;
    QString authorityName;
};

const ChainNames kTrustedNames{QString(), QStringLiteral("Zorvel Travik Dev CA")};
const ChainNames kRogueNames{QStringLiteral("rogue-"), QStringLiteral("Unknown Rogue CA")};

// Fills in the four paths only; the certificates and the key stay null until loadChain reads them.
// With the prefix "rogue-" the authority's certificate is rogue-ca.pem.
DevPki::Chain chainPaths(const QDir& directory, const QString& prefix)
{
    DevPki::Chain chain;
    chain.caCertificatePath = directory.filePath(prefix + QStringLiteral("ca.pem"));
    chain.caKeyPath = directory.filePath(prefix + QStringLiteral("ca.key"));
    chain.serverCertificatePath = directory.filePath(prefix + QStringLiteral("server.pem"));
    chain.serverKeyPath = directory.filePath(prefix + QStringLiteral("server.key"));
    return chain;
}

// The error's text, or nothing when openssl did what it was asked.
std::optional<QString> runOpenssl(const QStringList& arguments)
{
    QProcess process;
    // openssl writes its diagnostics to standard error; merged, they are part of what readAll()
    // returns for the failure text.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForStarted())
        return QStringLiteral("cannot run openssl (is it installed?): ") + process.errorString();
    // Blocks the calling thread for up to 30 seconds. A timeout, a crash and a nonzero exit code
    // all count as failure. The text names the first argument, as in "openssl req failed: ...", so
    // the list must not be empty.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return QStringLiteral("openssl %1 failed: %2")
            .arg(arguments.first(), QString::fromLocal8Bit(process.readAll()).trimmed());
    }
    return std::nullopt;
}

// The key is written unencrypted, so openssl asks for no passphrase and loadChain can read it
// without one. Its type has to stay in step with the QSsl::Ec used there.
QStringList newKeyArguments(const QString& keyPath)
{
    return {QStringLiteral("-newkey"),
            QStringLiteral("ec"),
            QStringLiteral("-pkeyopt"),
            QStringLiteral("ec_paramgen_curve:P-256"),
            QStringLiteral("-noenc"),
            QStringLiteral("-keyout"),
            keyPath};
}

// The order of the two runs matters: the second signs with the key and certificate files the first
// has just written, so an error in the first ends the work.
std::optional<QString> generateChain(const DevPki::Chain& chain, const ChainNames& names,
                                     const QString& configPath)
{
    const QString days = QString::number(kValidityDays);
    // Without -CA, req -x509 makes a self-signed certificate, which is what a root is; the
    // authority section lets it sign others.
    QStringList authority{QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-config"),
                          configPath};
    authority << newKeyArguments(chain.caKeyPath)
              << QStringList{
                     QStringLiteral("-out"),        chain.caCertificatePath,
                     QStringLiteral("-days"),       days,
                     QStringLiteral("-subj"),       QStringLiteral("/CN=") + names.authorityName,
                     QStringLiteral("-extensions"), QStringLiteral("authority")};
    if (auto error = runOpenssl(authority))
        return error;

    // With -CA and -CAkey the same command signs with the authority's key instead of the new one.
    // The names a client may connect to come from subjectAltName in the server section.
    QStringList server{QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-config"),
                       configPath};
    server << newKeyArguments(chain.serverKeyPath)
           << QStringList{QStringLiteral("-out"),        chain.serverCertificatePath,
                          QStringLiteral("-days"),       days,
                          QStringLiteral("-subj"),       QStringLiteral("/CN=127.0.0.1"),
                          QStringLiteral("-CA"),         chain.caCertificatePath,
                          QStringLiteral("-CAkey"),      chain.caKeyPath,
                          QStringLiteral("-extensions"), QStringLiteral("server")};
    return runOpenssl(server);
}

// An empty file gives an empty array rather than nothing; loadChain then reports it as an
// unreadable certificate or key.
std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// The error's text, or nothing when every file loaded and the certificates belong together.
std::optional<QString> loadChain(DevPki::Chain& chain)
{
    const auto ca = readFile(chain.caCertificatePath);
    const auto server = readFile(chain.serverCertificatePath);
    const auto key = readFile(chain.serverKeyPath);
    // The authority's key is only checked for existence, since its contents are needed by openssl
    // while signing and by nothing here afterwards.
    if (!ca || !server || !key || !QFile::exists(chain.caKeyPath))
        return QStringLiteral("missing files beside ") + chain.caCertificatePath;
    const QList<QSslCertificate> caCertificates = QSslCertificate::fromData(*ca, QSsl::Pem);
    const QList<QSslCertificate> serverCertificates = QSslCertificate::fromData(*server, QSsl::Pem);
    if (caCertificates.isEmpty() || serverCertificates.isEmpty())
        return QStringLiteral("unreadable certificate beside ") + chain.caCertificatePath;
    chain.caCertificate = caCertificates.first();
    chain.serverCertificate = serverCertificates.first();
    chain.serverKey = QSslKey(*key, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
    if (chain.serverKey.isNull())
        return QStringLiteral("unreadable key ") + chain.serverKeyPath;
    // Catches files of different chains mixed in one folder, such as a server.pem issued by the
    // rogue authority beside the trusted ca.pem.
    if (chain.serverCertificate.issuerInfo(QSslCertificate::CommonName) !=
        chain.caCertificate.subjectInfo(QSslCertificate::CommonName))
        return QStringLiteral("%1 was not issued by %2")
            .arg(chain.serverCertificatePath, chain.caCertificatePath);
    return std::nullopt;
}

// Whichever of the two certificates expires first decides.
bool lastsAnotherDay(const DevPki::Chain& chain)
{
    const QDateTime soon = QDateTime::currentDateTimeUtc().addSecs(kMinRemainingSeconds);
    return chain.caCertificate.expiryDate() > soon && chain.serverCertificate.expiryDate() > soon;
}

} // namespace

// Only the server certificate is sent in the handshake, so a client must already hold the
// authority's certificate to verify it.
TlsIdentity DevPki::Chain::serverIdentity() const
{
    return TlsIdentity{{serverCertificate}, serverKey};
}

// Existing files of the same names are replaced. On failure the returned object carries the error
// and is not valid.
DevPki DevPki::generate(const QString& directory)
{
    DevPki pki;
    const QDir dir(directory);
    if (!dir.mkpath(QStringLiteral("."))) {
        pki.m_error = QStringLiteral("cannot create ") + directory;
        return pki;
    }
    const QString configPath = dir.filePath(QStringLiteral("openssl.cnf"));
    QFile config(configPath);
    // sizeof counts the literal's closing null, which write() leaves out, hence the minus one; a
    // short write counts as failure too.
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        config.write(kConfig) != qint64(sizeof(kConfig) - 1)) {
        pki.m_error = QStringLiteral("cannot write ") + configPath;
        return pki;
    }
    // Closing flushes the buffered text to disk before openssl, a separate process, reads it.
    config.close();

    for (const ChainNames& names : {kTrustedNames, kRogueNames}) {
        if (auto error = generateChain(chainPaths(dir, names.prefix), names, configPath)) {
            pki.m_error = *error;
            return pki;
        }
    }
    QFile::remove(configPath);
    // The keys are the only secret here; nobody else on the machine needs to read them.
    for (const QString& prefix : {kTrustedNames.prefix, kRogueNames.prefix}) {
        for (const QString& key : {QStringLiteral("ca.key"), QStringLiteral("server.key")})
            QFile::setPermissions(dir.filePath(prefix + key),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // Reading the files back fills in the certificates and keys, and puts a new folder through the
    // same checks as an old one.
    return load(directory);
}

// The paths are set before anything is read, so they are there even when loading fails. The rogue
// chain is read only once the trusted one has loaded, so the error tells of the first problem met.
DevPki DevPki::load(const QString& directory)
{
    DevPki pki;
    const QDir dir(directory);
    pki.m_trusted = chainPaths(dir, kTrustedNames.prefix);
    pki.m_rogue = chainPaths(dir, kRogueNames.prefix);
    if (auto error = loadChain(pki.m_trusted))
        pki.m_error = *error;
    else if (auto rogueError = loadChain(pki.m_rogue))
        pki.m_error = *rogueError;
    return pki;
}

// A missing or incomplete folder is no error here: what load() complains of only leads to
// generating, and the caller sees an error only if that fails. Both chains are replaced together,
// even if just one is running out.
DevPki DevPki::loadOrGenerate(const QString& directory)
{
    DevPki existing = load(directory);
    if (existing.isValid() && lastsAnotherDay(existing.m_trusted) &&
        lastsAnotherDay(existing.m_rogue))
        return existing;
    return generate(directory);
}

const DevPki& DevPki::forTests()
{
    // Declared before pki, so the folder exists when generate() runs and is removed only after pki
    // has been destroyed.
    static QTemporaryDir directory;
    static const DevPki pki = directory.isValid() ? generate(directory.path()) : [] {
        DevPki failed;
        failed.m_error = QStringLiteral("no temporary folder");
        return failed;
    }();
    return pki;
}

bool DevPki::isValid() const
{
    return m_error.isEmpty();
}

QString DevPki::errorString() const
{
    return m_error;
}

const DevPki::Chain& DevPki::trusted() const
{
    return m_trusted;
}

const DevPki::Chain& DevPki::rogue() const
{
    return m_rogue;
}

} // namespace zt::dev
