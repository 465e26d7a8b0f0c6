/*
 * Checks the two certificate chains the development server's tests run on, one trusted and one
 * rogue, and how a folder of them is generated, loaded again and replaced when something in it is
 * missing or wrong. Chain and host name tests read the shared set from DevPki::forTests(), while
 * the folder tests generate sets of their own in temporary folders they may damage. initTestCase()
 * has to run first, because it makes the dev CA the default authority that host name verification
 * relies on.
 */
#include "devserver/DevPki.h"
#include "support/TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QSslConfiguration>

using namespace zt::dev;

namespace {

const DevPki& devPki()
{
    return DevPki::forTests();
}

// Lets data rows name a chain by a plain string. A name other than "rogue" gives the trusted
// chain.
const DevPki::Chain& chainNamed(const QString& name)
{
    return name == u"rogue" ? devPki().rogue() : devPki().trusted();
}

} // namespace

class DevPkiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(devPki().isValid(), qPrintable(devPki().errorString()));
        // Certificate verification trusts the default configuration's authorities.
        QSslConfiguration onlyDevCa = QSslConfiguration::defaultConfiguration();
        // QSslCertificate::verify() in hostNames() takes no list of authorities, so the dev CA has
        // to be set here. The setting holds for the whole process and stays for the rest of the
        // run.
        onlyDevCa.setCaCertificates({devPki().trusted().caCertificate});
        QSslConfiguration::setDefaultConfiguration(onlyDevCa);
    }

    // Both chains must meet the same rules, so that a refusal of the rogue one elsewhere comes
    // down to its authority and not to a badly made certificate.
    void chains_data()
    {
        QTest::addColumn<QString>("chain");
        QTest::newRow("trusted") << QStringLiteral("trusted");
        QTest::newRow("rogue") << QStringLiteral("rogue");
    }
    void chains()
    {
        QFETCH(QString, chain);
        const DevPki::Chain& c = chainNamed(chain);

        for (const QString& path :
             {c.caCertificatePath, c.caKeyPath, c.serverCertificatePath, c.serverKeyPath})
            QVERIFY2(QFile::exists(path), qPrintable(path));
        // The authority signs itself, while the server's certificate must name that authority as
        // its issuer.
        QVERIFY(c.caCertificate.isSelfSigned());
        QVERIFY(!c.serverCertificate.isSelfSigned());
        QCOMPARE(c.serverCertificate.issuerInfo(QSslCertificate::CommonName),
                 c.caCertificate.subjectInfo(QSslCertificate::CommonName));
        const auto names = c.serverCertificate.subjectAlternativeNames();
        // values() returns all entries of a kind, so an additional address or name fails as much
        // as a missing one.
        QCOMPARE(names.values(QSsl::IpAddressEntry), QStringList{QStringLiteral("127.0.0.1")});
        QCOMPARE(names.values(QSsl::DnsEntry), QStringList{QStringLiteral("localhost")});
        QCOMPARE(c.serverKey.type(), QSsl::PrivateKey);

        // Both certificates must be valid already, for more than a day yet and for less than
        // eight. An expiry in seven days passes; one in twelve hours or in ten days fails.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (const QSslCertificate& certificate : {c.caCertificate, c.serverCertificate}) {
            QVERIFY(certificate.effectiveDate() <= now);
            QVERIFY(certificate.expiryDate() > now.addDays(1));
            QVERIFY(certificate.expiryDate() < now.addDays(8));
        }
    }

    void authoritiesAreUnrelated()
    {
        QVERIFY(devPki().trusted().caCertificate != devPki().rogue().caCertificate);
        // The names must differ too, because issuers are matched by common name in these tests.
        // With equal names, the check in loadOrGenerate() would take a certificate signed by the
        // rogue authority for one of the trusted CA's.
        QVERIFY(devPki().rogue().serverCertificate.issuerInfo(QSslCertificate::CommonName) !=
                devPki().trusted().caCertificate.subjectInfo(QSslCertificate::CommonName));
        QVERIFY(devPki().trusted().serverKey != devPki().rogue().serverKey);
    }

    void hostNames_data()
    {
        QTest::addColumn<QString>("hostName");
        // NoError for none.
        QTest::addColumn<QSslError::SslError>("error");

        // Each row reads the system's authorities anew (Qt adds them to every verification), so
        // only what the handshake tests cannot reach is here: they connect by address only.
        QTest::newRow("by name") << QStringLiteral("localhost") << QSslError::NoError;
        QTest::newRow("another host")
            << QStringLiteral("api.zorvel-travik.example") << QSslError::HostNameMismatch;
    }
    void hostNames()
    {
        QFETCH(QString, hostName);
        QFETCH(QSslError::SslError, error);

        QList<QSslError::SslError> found;
        // Only the server's certificate is passed in; its authority comes from the default
        // configuration set in initTestCase().
        for (const QSslError& e :
             QSslCertificate::verify({devPki().trusted().serverCertificate}, hostName))
            found.append(e.error());
        // Compares the whole list, so an unexpected second error fails the row as well.
        QCOMPARE(found, error == QSslError::NoError ? QList<QSslError::SslError>()
                                                    : QList<QSslError::SslError>{error});
    }

    void loadOrGenerate_data()
    {
        // The file to remove from a complete folder, or none. The replacement is either left out,
        // the name of another .pem file to copy into its place, or the bytes to write there; kept
        // tells whether the same authority must come back.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<bool>("kept");

        QTest::newRow("complete folder") << QString() << QByteArray() << true;
        QTest::newRow("server key missing")
            << QStringLiteral("server.key") << QByteArray() << false;
        QTest::newRow("CA key missing") << QStringLiteral("ca.key") << QByteArray() << false;
        QTest::newRow("damaged CA certificate")
            << QStringLiteral("ca.pem") << QByteArray("-----BEGIN CERTIFICATE-----\nnope\n")
            << false;
        QTest::newRow("rogue certificate missing")
            << QStringLiteral("rogue-server.pem") << QByteArray() << false;
        // A server certificate that another authority signed no longer belongs to ca.pem.
        QTest::newRow("server certificate from elsewhere")
            << QStringLiteral("server.pem") << QByteArray("rogue-server.pem") << false;
    }
    void loadOrGenerate()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, replacement);
        QFETCH(bool, kept);

        // Each row damages its files, so it gets a folder of its own.
        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        const DevPki first = DevPki::generate(directory.path());
        QVERIFY2(first.isValid(), qPrintable(first.errorString()));
        if (!file.isEmpty()) {
            const QString path = directory.filePath(file);
            // QFile::copy() does not overwrite, so the old file has to go before another can take
            // its name.
            QVERIFY(QFile::remove(path));
            if (replacement.endsWith(".pem")) {
                QVERIFY(QFile::copy(directory.filePath(QString::fromLatin1(replacement)), path));
            } else if (!replacement.isEmpty()) {
                // The file is closed at the end of this block, which puts the bytes on disk before
                // loadOrGenerate() reads them.
                QFile damaged(path);
                QVERIFY(damaged.open(QIODevice::WriteOnly));
                damaged.write(replacement);
            }
        }

        const DevPki second = DevPki::loadOrGenerate(directory.path());
        QVERIFY2(second.isValid(), qPrintable(second.errorString()));
        // One faulty file replaces the whole set, the trusted authority included, even when the
        // fault is in the rogue chain.
        QCOMPARE(second.trusted().caCertificate == first.trusted().caCertificate, kept);
        QCOMPARE(second.trusted().serverCertificate.issuerInfo(QSslCertificate::CommonName),
                 second.trusted().caCertificate.subjectInfo(QSslCertificate::CommonName));
        QVERIFY(!second.trusted().serverKey.isNull());
    }

    void generateReportsAFolderItCannotUse()
    {
        QTemporaryDir directory;
        // A plain file already holds the path, so no folder can be made there. generate() must
        // report this through isValid() and errorString().
        QFile blocker(directory.filePath(QStringLiteral("taken")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        const DevPki pki = DevPki::generate(blocker.fileName());
        QVERIFY(!pki.isValid());
        QVERIFY(!pki.errorString().isEmpty());
    }
};

ZT_TEST_MAIN(DevPkiTest)
#include "DevPkiTest.moc"
