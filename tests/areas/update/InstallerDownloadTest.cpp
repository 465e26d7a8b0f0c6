/*
 * Downloads an installer from a local HTTPS service double and checks what the caller is told and
 * what stays on disk. Most tests take a release from the double, adjust its package, reply or
 * digest, pass it to downloadInstaller and read the finished future through outcomeOf as either a
 * path or an UpdateFailure. Others call verifyInstaller, downloadToFile or
 * downloadProgressFraction directly. The tests write to one installer path, which init clears
 * before each run, and the double has to be prepared before the download starts.
 */
#include "areas/update/InstallerDownload.h"
#include "areas/update/FileDownload.h"
#include "devserver/CannedReply.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

#include "ReleaseDouble.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QSslCertificate>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

// QTest data columns go through QMetaType, which this macro serves. It has to stand outside any
// namespace, hence its place before the helpers.
Q_DECLARE_METATYPE(std::optional<zt::UpdateFailureKind>)

namespace installerdownloadtest {

// The release the double offers, as the check hands it over.
ReleaseInfo offered(ServiceDouble& host)
{
    // Version, address and digest all come from the same double, so an unchanged release passes
    // verification. The result is a separate object: later changes to the double do not reach it.
    const dev::DemoReleases& releases = releasesOf(host);
    return ReleaseInfo{releases.version(), releases.packageUrl(), QStringLiteral("Заметки"),
                       releases.packageSha256()};
}

// A missing or unreadable file gives the same empty array as an empty file. Callers that must tell
// these apart also ask QFile::exists.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Replaces the whole file and counts a short write as failure. Empty bytes are valid input: 0
// written equals size 0, which leaves an existing but empty file.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// How a download ended. outcomeOf fills exactly one of the two fields, so a test can check either
// one for presence.
struct Outcome
{
    std::optional<QString> file;
    std::optional<UpdateFailure> failure;
};

// Turns the future into a plain value, so that tests can compare failures without catching
// exceptions themselves.
Outcome outcomeOf(QFuture<QString> download)
{
    // QVERIFY cannot be used in a function that returns a value, so a download that hangs stops
    // the whole test program here.
    if (!await(download, 15000))
        qFatal("the download did not end");
    Outcome outcome;
    try {
        // result() rethrows the exception stored in the future, so a failed download jumps to the
        // catch and leaves file unset. An exception of another type is not caught here and reaches
        // the test.
        outcome.file = download.result();
    } catch (const UpdateFailure& failure) {
        outcome.failure = failure;
    }
    return outcome;
}

// Gives 64 lower-case hex digits, the form in which the mismatch messages quote the computed
// digest.
QString sha256Of(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace installerdownloadtest

using namespace installerdownloadtest;

class InstallerDownloadTest : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so the folder is shared by all tests and data rows and is
    // removed with its contents at the end.
    QTemporaryDir m_folder;
    QString installerPath() const { return m_folder.filePath("Zorvel_Travik_Setup_1.0.0.exe"); }

private Q_SLOTS:
    // QTest runs this before each test function and each data row. Without the removal, a file
    // left by one row could satisfy or break the existence check of the next. The texts are global
    // and theFailuresSpeakTheOperatorsLanguage changes them, so English is set again for the rows
    // that compare English messages.
    void init()
    {
        QVERIFY(m_folder.isValid());
        QFile::remove(installerPath());
        setCurrentTexts(AppTextsEn);
    }

    // What stays on disk after each ending: a verified file, an empty one, or nothing.
    void downloadsAndVerifiesTheInstaller_data()
    {
        // The first three columns are QVariant so that a row can leave a setting alone: an invalid
        // variant means the double's own value is used.
        QTest::addColumn<QVariant>("digest");
        QTest::addColumn<QVariant>("package");
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<std::optional<UpdateFailureKind>>("failure");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("fileStays");
        const QVariant asServed;
        // These are the same bytes the double serves by default, which is why the expected
        // messages can quote this digest for the unchanged package. The size is 3 * 1024 * 1024 =
        // 3145728 bytes, the number in the expected log line.
        const QByteArray package = dev::DemoReleases::demoPackage(3 * 1024 * 1024);
        const QString digest = sha256Of(package);
        const QString otherDigest = sha256Of("another file");
        const auto reply = [](const CannedReply& canned) { return QVariant::fromValue(canned); };
        // An empty optional stands for success in the failure column.
        const std::optional<UpdateFailureKind> verified;

        QTest::newRow("the manifest's digest")
            << asServed << asServed << asServed << verified << QString() << true;
        // Must succeed: the comparison of digests ignores letter case.
        QTest::newRow("a digest in capitals")
            << QVariant(digest.toUpper()) << asServed << asServed << verified << QString() << true;
        QTest::newRow("another digest")
            << QVariant(otherDigest) << asServed << asServed
            << std::optional(UpdateFailureKind::checksumMismatch)
            << "Checksum mismatch (expected " + otherDigest + ", got " + digest + ")" << false;
        // Case is ignored for comparing but kept for reporting: the expected digest appears in
        // capitals as the release gave it, the computed one in lower case.
        QTest::newRow("another digest in capitals is quoted as given")
            << QVariant(otherDigest.toUpper()) << asServed << asServed
            << std::optional(UpdateFailureKind::checksumMismatch)
            << "Checksum mismatch (expected " + otherDigest.toUpper() + ", got " + digest + ")"
            << false;
        // The word "none" is a marker for the test body, which turns it into a missing digest. An
        // invalid variant could not say this, since it already means "keep the release's digest".
        QTest::newRow("no digest")
            << QVariant(QStringLiteral("none")) << asServed << asServed
            << std::optional(UpdateFailureKind::noDigest)
            << "version.json не содержит sha256 — целостность инсталлятора 1.0.0 не проверена"
            << false;
        // QVariant(QString()) is valid, unlike asServed, so the release gets a digest that is
        // present but blank. It must end in the same way as a missing one.
        QTest::newRow("an empty digest")
            << QVariant(QString()) << asServed << asServed
            << std::optional(UpdateFailureKind::noDigest)
            << "version.json не содержит sha256 — целостность инсталлятора 1.0.0 не проверена"
            << false;
        // The digest of zero bytes would not match either, yet the expected kind is emptyFile.
        // Emptiness is therefore decided before the digest is compared, and this is the one
        // failure in the table that leaves its file in place.
        QTest::newRow("an empty file") << asServed << QVariant(QByteArray()) << asServed
                                       << std::optional(UpdateFailureKind::emptyFile)
                                       << "The downloaded file is empty" << true;
        // The release keeps the digest of the original package while the double serves other
        // bytes, so the computed digest is that of "tampered".
        QTest::newRow("another file under the same digest")
            << asServed << QVariant(QByteArray("tampered")) << asServed
            << std::optional(UpdateFailureKind::checksumMismatch)
            << "Checksum mismatch (expected " + digest + ", got " + sha256Of("tampered") + ")"
            << false;
        QTest::newRow("not found")
            << asServed << asServed << reply(CannedReply::text(404, "Not found"))
            << std::optional(UpdateFailureKind::transfer)
            << "Could not download the installer (HTTP 404)" << false;
        QTest::newRow("a server error")
            << asServed << asServed << reply(CannedReply::text(503, "down"))
            << std::optional(UpdateFailureKind::transfer)
            << "Could not download the installer (HTTP 503)" << false;
        // The blank message column makes the test body compare the failure's kind alone.
        QTest::newRow("a body cut short")
            << asServed << asServed
            << reply(CannedReply::text(200, package, "application/octet-stream")
                         .framed(CannedReply::Framing::truncatedBody))
            << std::optional(UpdateFailureKind::transfer) << QString() << false;
        // The transfer's own silence limit has to run out before the wait in outcomeOf does,
        // otherwise qFatal ends the program instead of this row reporting a failure.
        QTest::newRow("a body that stops until the silence limit")
            << asServed << asServed
            << reply(CannedReply::text(200, package, "application/octet-stream")
                         .framed(CannedReply::Framing::stalledBody))
            << std::optional(UpdateFailureKind::transfer)
            << "The server is taking too long — the request was aborted. Please try again."
            << false;
        QTest::newRow("no connection")
            << asServed << asServed << reply(CannedReply::drop())
            << std::optional(UpdateFailureKind::transfer) << QString() << false;
    }
    void downloadsAndVerifiesTheInstaller()
    {
        QFETCH(QVariant, digest);
        QFETCH(QVariant, package);
        QFETCH(QVariant, reply);
        QFETCH(std::optional<UpdateFailureKind>, failure);
        QFETCH(QString, message);
        QFETCH(bool, fileStays);
        ServiceDouble host;
        dev::DemoReleases& releases = releasesOf(host);
        // Taken before setPackage below swaps the bytes, so the release holds the original digest.
        // Taking it afterwards could make the tampered row match.
        ReleaseInfo release = offered(host);
        if (digest.isValid()) {
            const QString given = digest.toString();
            // Three cases meet here: an invalid variant skips this block, "none" clears the
            // digest, and any other text, even a blank one, replaces it.
            release.sha256 = given == u"none" ? std::nullopt : std::optional(given);
        }
        if (package.isValid())
            releases.setPackage(package.toByteArray());
        if (reply.isValid())
            releases.setPackageReply(reply.value<CannedReply>());
        LogRecorder log;

        const Outcome outcome =
            outcomeOf(downloadInstaller(releaseConfigFor(host), release, installerPath(),
                                        std::make_shared<DownloadCancelToken>(), {}));

        if (!failure) {
            // The ternary is needed because the message argument may be evaluated when there is no
            // failure to ask for what().
            QVERIFY2(!outcome.failure, outcome.failure ? outcome.failure->what() : "");
            QCOMPARE(outcome.file, installerPath());
            QCOMPARE(contentsOf(installerPath()), releases.package());
            // The list is compared whole and in order: the digest line comes first, then the line
            // with path and size. A file is thus logged as downloaded only once its digest has
            // matched.
            QCOMPARE(log.at(AppLogger::Level::info),
                     (QStringList{"Контрольная сумма инсталлятора 1.0.0 совпала",
                                  QStringLiteral("Инсталлятор 1.0.0 скачан: %1 (3145728 Б)")
                                      .arg(installerPath())}));
        } else {
            QVERIFY2(outcome.failure, "the download did not fail");
            QCOMPARE(outcome.failure->kind(), *failure);
            if (!message.isEmpty())
                QCOMPARE(outcome.failure->message(), message);
            // No failed row may log the installer as downloaded, not even one whose bytes all
            // arrived and then failed the digest check.
            QCOMPARE(log.matching(QStringLiteral("скачан")), QStringList());
        }
        // Checked for both endings, since an empty file stays although the download failed.
        QCOMPARE(QFile::exists(installerPath()), fileStays);
    }

    // A digest given with blanks around it in the manifest is held trimmed and matches.
    void aDigestReadFromTheManifestMatchesWithBlanksAndCapitals()
    {
        ServiceDouble host;
        dev::DemoReleases& releases = releasesOf(host);
        // Two blanks go in front and a tab behind, around the digest in capitals, so that trimming
        // and case are tested together.
        releases.setDigest(QStringLiteral("  ") + releases.packageSha256().toUpper() + u'\t');
        ReleaseInfo release = ReleaseInfo::fromJson(releases.manifest());
        // Reading the manifest strips the blanks but keeps the capitals. Ignoring case is left to
        // the later comparison, which the download below exercises.
        QCOMPARE(release.sha256, releases.packageSha256().toUpper());
        const Outcome outcome =
            outcomeOf(downloadInstaller(releaseConfigFor(host), release, installerPath(),
                                        std::make_shared<DownloadCancelToken>(), {}));
        QCOMPARE(outcome.file, installerPath());
    }

    void theFailuresSpeakTheOperatorsLanguage_data()
    {
        // An index into the languages array of the test body, so the row numbers and the array
        // order have to change together.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("empty");
        QTest::addColumn<QString>("mismatch");
        QTest::newRow("ru") << 0 << "Скачанный файл пуст"
                            << "Контрольная сумма не совпала (ожидалась %1, получена %2)";
        QTest::newRow("kk") << 1 << "Жүктелген файл бос"
                            << "Бақылау сомасы сәйкес келмеді (күтілгені %1, алынғаны %2)";
        QTest::newRow("en") << 2 << "The downloaded file is empty"
                            << "Checksum mismatch (expected %1, got %2)";
    }
    void theFailuresSpeakTheOperatorsLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, empty);
        QFETCH(QString, mismatch);
        // The order is fixed by the rows: 0 is Russian, 1 is Kazakh, 2 is English.
        const AppTexts* languages[] = {&AppTextsRu, &AppTextsKk, &AppTextsEn};
        setCurrentTexts(*languages[language]);
        // No server runs in this test: verifyInstaller works on files written below. The digest
        // "ABC" has 3 characters instead of 64, so no file content can match it.
        const ReleaseInfo release{"1.0.0", "https://127.0.0.1/a.exe", {}, QStringLiteral("ABC")};

        QVERIFY(writeFile(installerPath(), {}));
        std::optional<UpdateFailure> failure = verifyInstaller(installerPath(), release);
        QVERIFY(failure);
        QCOMPARE(failure->message(), empty);

        // A single byte is enough to get past the emptiness check and reach the digest comparison.
        QVERIFY(writeFile(installerPath(), "x"));
        failure = verifyInstaller(installerPath(), release);
        QVERIFY(failure);
        // The two-argument form of arg fills %1 and %2 in one pass, so text inserted for the first
        // is not searched again for the second.
        QCOMPARE(failure->message(), mismatch.arg("ABC", sha256Of("x")));
    }

    // Cancel during the download: it fails as cancelled, told apart from every other failure,
    // and leaves nothing half written.
    void cancellingStopsTheDownloadAndRemovesWhatArrived()
    {
        ServiceDouble host;
        dev::DemoReleases& releases = releasesOf(host);
        // The stalled body keeps the transfer open, which gives the test time to cancel in the
        // middle of it.
        releases.setPackageReply(CannedReply::text(200, releases.package(), "application/x")
                                     .framed(CannedReply::Framing::stalledBody));
        auto token = std::make_shared<DownloadCancelToken>();
        QFuture<QString> download =
            downloadInstaller(releaseConfigFor(host), offered(host), installerPath(), token, {});

        // Half the package arrives, then nothing more.
        QVERIFY(awaitUntil([&] { return QFileInfo(installerPath()).size() > 0; }));
        // Shows that the later failure comes from the cancel and not from a transfer that had
        // already ended.
        QVERIFY(!download.isFinished());
        token->cancel();

        const Outcome outcome = outcomeOf(download);
        QVERIFY(outcome.failure);
        QCOMPARE(outcome.failure->kind(), UpdateFailureKind::cancelled);
        QVERIFY(!QFile::exists(installerPath()));
    }

    // The token is cancelled before downloadInstaller sees it. The kind alone would also fit a
    // request that was sent and then dropped, so the count of received requests is checked as
    // well.
    void aTokenCancelledBeforehandSendsNothing()
    {
        ServiceDouble host;
        auto token = std::make_shared<DownloadCancelToken>();
        token->cancel();
        const Outcome outcome = outcomeOf(
            downloadInstaller(releaseConfigFor(host), offered(host), installerPath(), token, {}));
        QVERIFY(outcome.failure);
        QCOMPARE(outcome.failure->kind(), UpdateFailureKind::cancelled);
        QCOMPARE(host.server().received().size(), 0);
    }

    // The fraction climbs to the whole file; with no length told there is none to show.
    void reportsTheFractionDone()
    {
        ServiceDouble host;
        // Captured by reference in the callback, which is fine because outcomeOf waits for the
        // download to end while the list is still in scope.
        QList<std::optional<double>> fractions;
        const Outcome outcome = outcomeOf(downloadInstaller(
            releaseConfigFor(host), offered(host), installerPath(),
            std::make_shared<DownloadCancelToken>(),
            [&fractions](std::optional<double> fraction) { fractions.append(fraction); }));
        QVERIFY(outcome.file);
        QVERIFY(!fractions.isEmpty());
        for (qsizetype i = 0; i < fractions.size(); ++i) {
            // The double announces the body's length here, so every report must carry a value.
            QVERIFY(fractions[i]);
            // Equal neighbours are allowed, since two reports may give the same count; a step
            // backwards is not. The first entry has nothing before it to compare with.
            if (i > 0)
                QVERIFY(*fractions[i] >= *fractions[i - 1]);
        }
        QCOMPARE(*fractions.last(), 1.0);
    }

    void theFractionNeedsAKnownTotal_data()
    {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<std::optional<double>>("fraction");
        // Qt reports a total of -1 when the length is not known.
        QTest::newRow("unknown") << qint64(500) << qint64(-1) << std::optional<double>();
        // A total of 0 gives no fraction, which avoids dividing 0 by 0. Compare the next row,
        // where 0 of 1000 is a real 0.0.
        QTest::newRow("nothing announced") << qint64(0) << qint64(0) << std::optional<double>();
        QTest::newRow("the start") << qint64(0) << qint64(1000) << std::optional(0.0);
        // 102 of 1000 gives 0.102: the fraction is neither rounded to whole percents nor scaled to
        // 100.
        QTest::newRow("a part") << qint64(102) << qint64(1000) << std::optional(0.102);
        QTest::newRow("the whole") << qint64(1000) << qint64(1000) << std::optional(1.0);
    }
    void theFractionNeedsAKnownTotal()
    {
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        QFETCH(std::optional<double>, fraction);
        QCOMPARE(downloadProgressFraction(received, total), fraction);
    }

    // One file per version: a new download first deletes the earlier one, whatever it holds.
    void aSecondDownloadOfTheVersionReplacesTheFirst_data()
    {
        QTest::addColumn<bool>("served");
        QTest::newRow("the second one succeeds") << true;
        QTest::newRow("the second one fails") << false;
    }
    void aSecondDownloadOfTheVersionReplacesTheFirst()
    {
        QFETCH(bool, served);
        ServiceDouble host;
        dev::DemoReleases& releases = releasesOf(host);
        // Planted before the download so that its fate can be seen in both rows.
        QVERIFY(writeFile(installerPath(), "an earlier, broken download"));
        if (!served)
            releases.setPackageReply(CannedReply::text(404, "gone"));
        const Outcome outcome =
            outcomeOf(downloadInstaller(releaseConfigFor(host), offered(host), installerPath(),
                                        std::make_shared<DownloadCancelToken>(), {}));
        QCOMPARE(bool(outcome.file), served);
        // After the 404 the old bytes must be gone too, not put back. An empty result here could
        // also mean an empty file, so the next check confirms that there is no file.
        QCOMPARE(contentsOf(installerPath()), served ? releases.package() : QByteArray());
        QCOMPARE(QFile::exists(installerPath()), served);
    }

    // Right before the installation the file is checked once more: a file changed since its
    // download is deleted and never run.
    void verifyingAgainCatchesAFileChangedSinceItsDownload_data()
    {
        // Names the branch the test body takes. The untouched row matches no branch, so the file
        // stays as downloaded.
        QTest::addColumn<QByteArray>("change");
        QTest::addColumn<std::optional<UpdateFailureKind>>("failure");
        QTest::addColumn<bool>("fileStays");
        QTest::newRow("untouched") << QByteArray() << std::optional<UpdateFailureKind>() << true;
        QTest::newRow("a byte appended")
            << QByteArray("append") << std::optional(UpdateFailureKind::checksumMismatch) << false;
        // The length stays the same, so a check of size alone would miss this change; the digest
        // catches it.
        QTest::newRow("replaced by an equal length")
            << QByteArray("replace") << std::optional(UpdateFailureKind::checksumMismatch) << false;
        QTest::newRow("emptied") << QByteArray("empty")
                                 << std::optional(UpdateFailureKind::emptyFile) << true;
        // A missing file is reported with the same kind as an empty one. The last column is false
        // simply because there is nothing left to find.
        QTest::newRow("deleted") << QByteArray("delete")
                                 << std::optional(UpdateFailureKind::emptyFile) << false;
    }
    void verifyingAgainCatchesAFileChangedSinceItsDownload()
    {
        QFETCH(QByteArray, change);
        QFETCH(std::optional<UpdateFailureKind>, failure);
        QFETCH(bool, fileStays);
        ServiceDouble host;
        const ReleaseInfo release = offered(host);
        const Outcome outcome =
            outcomeOf(downloadInstaller(releaseConfigFor(host), release, installerPath(),
                                        std::make_shared<DownloadCancelToken>(), {}));
        // The download has to succeed first, otherwise the second check would say nothing about a
        // file changed after verification.
        QVERIFY(outcome.file);
        const QByteArray bytes = contentsOf(installerPath());
        if (change == "append") {
            QVERIFY(writeFile(installerPath(), bytes + 'x'));
        } else if (change == "replace") {
            QByteArray other = bytes;
            // Flips the lowest bit of the middle byte, at index 3145728 / 2 = 1572864, so exactly
            // one byte differs.
            other[other.size() / 2] = char(other[other.size() / 2] ^ 1);
            QVERIFY(writeFile(installerPath(), other));
        } else if (change == "empty") {
            QVERIFY(writeFile(installerPath(), {}));
        } else if (change == "delete") {
            QVERIFY(QFile::remove(installerPath()));
        }

        const std::optional<UpdateFailure> found = verifyInstaller(installerPath(), release);
        // Reduces the failure to its kind, so that "no failure" and "this kind" can be compared in
        // one step.
        QCOMPARE(found ? std::optional(found->kind()) : std::nullopt, failure);
        QCOMPARE(QFile::exists(installerPath()), fileStays);
    }

    // A release built by hand, past the manifest's checks, still downloads over https only.
    void anInstallerAddressOverPlainHttpIsNeverAsked()
    {
        ServiceDouble host;
        ReleaseInfo release = offered(host);
        // Host, port and path stay as they were, so the refusal rests on the scheme alone.
        release.download_url.replace(QStringLiteral("https:"), QStringLiteral("http:"));
        const Outcome outcome =
            outcomeOf(downloadInstaller(releaseConfigFor(host), release, installerPath(),
                                        std::make_shared<DownloadCancelToken>(), {}));
        QVERIFY(outcome.failure);
        QCOMPARE(outcome.failure->kind(), UpdateFailureKind::transfer);
        QCOMPARE(host.server().received().size(), 0);
        QVERIFY(!QFile::exists(installerPath()));
    }

    // A body longer than the console takes is refused from its announced length, and what
    // arrived of it is removed.
    void aBodyPastTheLimitIsRefused()
    {
        ServiceDouble host;
        FileDownloadRequest request;
        // Uses downloadToFile directly: no release and no digest take part, so only the size limit
        // is under test.
        request.url = QUrl(releasesOf(host).packageUrl());
        request.path = installerPath();
        // 1048576 bytes against the double's package of 3145728, so the announced length alone
        // exceeds the limit.
        request.maxBytes = 1024 * 1024;
        request.transport.connectTimeoutMs = ServiceDouble::connectTimeoutMs;
        request.transport.receiveTimeoutMs = ServiceDouble::receiveTimeoutMs;
        // The double's certificate comes from a test authority. Without it the connection would
        // fail, also as a transfer failure, and the limit would not be reached.
        request.transport.extraCaCertificates =
            QSslCertificate::fromPath(dev::DevPki::forTests().trusted().caCertificatePath);
        QFuture<qint64> download = downloadToFile(request, nullptr, {});
        QVERIFY(await(download));
        const std::optional<UpdateFailure> failure = failureOf<UpdateFailure>(download);
        QVERIFY(failure);
        QCOMPARE(failure->kind(), UpdateFailureKind::transfer);
        // The kind is shared with network errors, so the start of the message is what proves that
        // the limit was the cause.
        QVERIFY2(failure->message().startsWith("The downloaded file is larger than allowed"),
                 qPrintable(failure->message()));
        QVERIFY(!QFile::exists(installerPath()));
    }
};

ZT_TEST_MAIN(InstallerDownloadTest)

#include "InstallerDownloadTest.moc"
