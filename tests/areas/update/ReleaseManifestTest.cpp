/*
 * Feeds manifest bytes straight to readReleaseManifest(), with no server involved, and checks
 * which are read and which are refused. Small builders write the JSON and the ReleaseInfo expected
 * from it, and one table pairs the two, an empty optional standing for a refusal. A refusal has to
 * arrive as a ReleaseManifestRefused exception, so the test catches it and looks at its text too.
 * Download addresses are judged against the fixed manifest address, which is why the accepted rows
 * stay on that host.
 */
#include "areas/update/ReleaseManifest.h"
#include "support/TestMain.h"

using namespace zt;

// QTest keeps table columns as meta types, so the optional has to be declared as one before it can
// be a column. The macro belongs outside any namespace, hence its place above the helpers.
Q_DECLARE_METATYPE(std::optional<zt::ReleaseInfo>)

namespace releasemanifest {

const QUrl
    kManifestUrl(QStringLiteral("https://releases.example/zorvel-travik-releases/version.json"));
const QString kInstaller =
    QStringLiteral("https://releases.example/zorvel-travik-releases/Zorvel_Travik_Setup_1.5.0.exe");
// Written in lower case, so that toUpper() in the trimmed-digest row yields a different text and a
// reader that changed the case would be noticed.
const QString kDigest =
    QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");

// The defaults describe exactly what manifestWith({}) holds, so a row states only what differs. A
// missing digest is nullopt, which is not equal to a digest that is present but empty.
ReleaseInfo release(QString notes = {}, std::optional<QString> sha256 = std::nullopt,
                    QString version = QStringLiteral("1.5.0"), QString url = kInstaller)
{
    return ReleaseInfo{std::move(version), std::move(url), std::move(notes), std::move(sha256)};
}

// A manifest with the given members after a valid version and address.
QByteArray manifestWith(const QByteArray& members)
{
    // The members are pasted in as raw JSON. The comma is added only when there are some, because
    // a comma before the closing brace would make the text invalid and turn accepted rows into
    // refusals.
    QByteArray text = "{\"version\": \"1.5.0\", \"download_url\": \"" + kInstaller.toUtf8() + '"';
    if (!members.isEmpty())
        text += ", " + members;
    return text + '}';
}

// Both values go in without escaping, so a quote or backslash in them would alter the JSON itself
// and not just the value under test.
QByteArray manifestAt(const QByteArray& version, const QByteArray& url)
{
    return "{\"version\": \"" + version + "\", \"download_url\": \"" + url + "\"}";
}

} // namespace releasemanifest

using namespace releasemanifest;

class ReleaseManifestTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTheManifest_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<std::optional<ReleaseInfo>>("expected");
        const QByteArray bom = "\xEF\xBB\xBF";
        const QByteArray digestMember = "\"sha256\": \"" + kDigest.toUtf8() + '"';

        QTest::newRow("all four keys")
            << manifestWith("\"release_notes\": \"Быстрее\", " + digestMember)
            << std::optional(release(QStringLiteral("Быстрее"), kDigest));
        QTest::newRow("only the required keys") << manifestWith({}) << std::optional(release());
        // For the optional keys null means the same as absent. The required ones are stricter: a
        // null version is refused further down.
        QTest::newRow("null notes and digest")
            << manifestWith("\"release_notes\": null, \"sha256\": null")
            << std::optional(release());
        QTest::newRow("other keys are ignored")
            << manifestWith("\"size\": 12, \"channels\": [1, 2], \"extra\": {\"a\": 1}")
            << std::optional(release());
        QTest::newRow("a byte-order mark first")
            << bom + manifestWith(digestMember) << std::optional(release({}, kDigest));
        // The mark is found even when blanks come before it, so trimming has to happen on both
        // sides of removing it.
        QTest::newRow("a byte-order mark after blanks")
            << "\n  " + bom + manifestWith({}) << std::optional(release());
        QTest::newRow("blanks around the object") << " \r\n\t" + manifestWith({}) + "\n\n"
                                                  << std::optional(release());
        // The doubled backslash leaves \t in the JSON, which the parser turns into a tab. Trimming
        // must follow parsing to remove it along with the blanks.
        QTest::newRow("an upper-case digest with blanks is kept trimmed in its case")
            << manifestWith("\"sha256\": \"  " + kDigest.toUpper().toUtf8() + "\\t \"")
            << std::optional(release({}, kDigest.toUpper()));
        // Three blanks trim to an empty text, yet the optional still holds a value. A manifest
        // that carries a blank digest thus stays distinct from one that carries none.
        QTest::newRow("a blank digest stays present and empty")
            << manifestWith("\"sha256\": \"   \"") << std::optional(release({}, QString()));
        // 443 is the default port of https, so this is the same host as in the manifest address.
        // The address is returned as written, with the port left in.
        QTest::newRow("the default port spelled out")
            << manifestAt("1.5.0", "https://releases.example:443/zorvel-travik-releases/a.exe")
            << std::optional(release(
                   {}, std::nullopt, QStringLiteral("1.5.0"),
                   QStringLiteral("https://releases.example:443/zorvel-travik-releases/a.exe")));
        // Host names are compared without regard to case, while the address keeps the capitals it
        // came with.
        QTest::newRow("the host in capitals")
            << manifestAt("1.5.0", "https://RELEASES.example/a.exe")
            << std::optional(release({}, std::nullopt, QStringLiteral("1.5.0"),
                                     QStringLiteral("https://RELEASES.example/a.exe")));

        const std::optional<ReleaseInfo> refused;
        QTest::newRow("empty") << QByteArray() << refused;
        QTest::newRow("only blanks") << QByteArray(" \n\t ") << refused;
        QTest::newRow("only a byte-order mark") << bom + " " << refused;
        QTest::newRow("not JSON") << QByteArray("<html>Not found</html>") << refused;
        // Dropping the last byte removes the closing brace, so a manifest that arrives incomplete
        // is not read up to the break.
        QTest::newRow("cut short") << manifestWith({}).chopped(1) << refused;
        QTest::newRow("a list") << "[" + manifestWith({}) + "]" << refused;
        QTest::newRow("a text") << QByteArray("\"1.5.0\"") << refused;
        QTest::newRow("no version")
            << QByteArray("{\"download_url\": \"" + kInstaller.toUtf8() + "\"}") << refused;
        QTest::newRow("a null version")
            << QByteArray("{\"version\": null, \"download_url\": \"" + kInstaller.toUtf8() + "\"}")
            << refused;
        QTest::newRow("a version as a number")
            << QByteArray("{\"version\": 2, \"download_url\": \"" + kInstaller.toUtf8() + "\"}")
            << refused;
        QTest::newRow("no address") << QByteArray("{\"version\": \"1.5.0\"}") << refused;
        QTest::newRow("an address as a list")
            << QByteArray("{\"version\": \"1.5.0\", \"download_url\": [\"x\"]}") << refused;
        // An optional key may be missing or null, but with any other type than text the whole
        // manifest is refused; the key is not merely skipped.
        QTest::newRow("notes as a number") << manifestWith("\"release_notes\": 5") << refused;
        QTest::newRow("notes as an object") << manifestWith("\"release_notes\": {}") << refused;
        QTest::newRow("a digest as a number") << manifestWith("\"sha256\": 12") << refused;
        QTest::newRow("a digest as a list") << manifestWith("\"sha256\": []") << refused;
        QTest::newRow("a digest as a flag") << manifestWith("\"sha256\": true") << refused;
        // Every character is a digit, so it is the length that gets this version refused.
        QTest::newRow("a version of ten thousand characters")
            << manifestAt(QByteArray(10000, '1'), kInstaller.toUtf8()) << refused;
        QTest::newRow("a version with a letter")
            << manifestAt("V2.0", kInstaller.toUtf8()) << refused;
        QTest::newRow("a version that climbs a path")
            << manifestAt("9.0/../../x", kInstaller.toUtf8()) << refused;
        QTest::newRow("a pre-release version")
            << manifestAt("2.0.0-beta", kInstaller.toUtf8()) << refused;
        // A "+" suffix is accepted in the installed version, as the release check's tests show,
        // but not in the version a manifest announces.
        QTest::newRow("a version with a build suffix")
            << manifestAt("1.5.0+3", kInstaller.toUtf8()) << refused;
        QTest::newRow("an empty version") << manifestAt("", kInstaller.toUtf8()) << refused;
        QTest::newRow("plain http")
            << manifestAt("1.5.0", "http://releases.example/a.exe") << refused;
        QTest::newRow("another scheme")
            << manifestAt("1.5.0", "ftp://releases.example/a.exe") << refused;
        QTest::newRow("a file") << manifestAt("1.5.0", "file:///tmp/a.exe") << refused;
        QTest::newRow("another host")
            << manifestAt("1.5.0", "https://mirror.example/a.exe") << refused;
        // "evilreleases.example" ends in "releases.example", so comparing only the end of the host
        // name would let it through.
        QTest::newRow("a host that only ends like it")
            << manifestAt("1.5.0", "https://evilreleases.example/a.exe") << refused;
        QTest::newRow("another port")
            << manifestAt("1.5.0", "https://releases.example:8443/a.exe") << refused;
        // Host and scheme are right here; the user name and password alone lead to the refusal.
        QTest::newRow("credentials in the address")
            << manifestAt("1.5.0", "https://user:pw@releases.example/a.exe") << refused;
        // A relative address is not resolved against the manifest's own, though that would give a
        // place on the right host.
        QTest::newRow("a relative address") << manifestAt("1.5.0", "a.exe") << refused;
        QTest::newRow("an empty address") << manifestAt("1.5.0", "") << refused;
    }
    void readsTheManifest()
    {
        QFETCH(QByteArray, body);
        QFETCH(std::optional<ReleaseInfo>, expected);
        // Both start empty and at most one is filled: a throw skips the assignment to "read", and
        // a normal return leaves "refusal" empty.
        std::optional<ReleaseInfo> read;
        std::optional<QString> refusal;
        try {
            read = readReleaseManifest(body, kManifestUrl);
        } catch (const ReleaseManifestRefused& refused) {
            refusal = refused.toString();
        }
        QVERIFY2(read == expected,
                 qPrintable(QStringLiteral("read %1; %2")
                                .arg(read ? read->toString() : QStringLiteral("nothing"),
                                     refusal.value_or(QStringLiteral("not refused")))));
        // An empty result is not enough for a refused row: the reason must have come as an
        // exception, since its text is what ends up in the log.
        if (!expected) {
            QVERIFY(refusal);
            QVERIFY2(refusal->startsWith("ReleaseManifestRefused: "), qPrintable(*refusal));
        }
    }

    // The log line of a refused manifest tells why without repeating what the host sent.
    void aRefusalNamesTheFieldAndLeavesItsValueOut()
    {
        const QByteArray version(10000, '7');
        try {
            // QFAIL is reached only if nothing was thrown. The exact comparison below proves that
            // none of the ten thousand digits sent is in the message.
            readReleaseManifest(manifestAt(version, kInstaller.toUtf8()), kManifestUrl);
            QFAIL("a version of ten thousand digits was taken");
        } catch (const ReleaseManifestRefused& refused) {
            QCOMPARE(refused.toString(),
                     "ReleaseManifestRefused: \"version\" is not digits separated by dots");
        }
    }
};

ZT_TEST_MAIN(ReleaseManifestTest)

#include "ReleaseManifestTest.moc"
