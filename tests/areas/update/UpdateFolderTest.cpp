/*
 * Checks which folders prepareUpdateFolder takes for an update and where updateFolderPath places
 * one. For each row laidOut builds the situation on disk inside a fresh temporary folder and
 * returns the path, and the test then judges either the failure or the folder's mode and contents.
 * A missing folder is made with mode 0700 and one already like that is taken, while the other
 * layouts are refused with a message that names the path. The last two tests steer the path
 * through TMPDIR, which has to be set before the path is asked for.
 */
#include "areas/update/UpdateFolder.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace zt;

namespace updatefoldertest {

// How a test lays out the folder before the console prepares it.
enum class Layout
{
    missing,
    ownFolder,
    linkToOwnFolder,
    openToEveryone,
    openToTheGroup,
    readableByOthers,
    fileInItsPlace,
    underAFile,
    // Differs from missing in that the parent is absent too, and the folder is not to be created
    // along with its parents.
    underAMissingFolder,
    withoutWriting,
    anotherOwner,
};

// Uses lstat, so a link is judged itself and not the folder it leads to. The mask drops the file
// type but keeps the set-id and sticky bits, so a result of 0700 rules those out as well. A path
// that cannot be read gives -1, which equals no mode.
int modeOf(const QString& path)
{
    struct stat status
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return int(status.st_mode & 07777);
}

// The mode is set by chmod because the umask cuts the one given to mkdir. With a umask of 022 a
// folder asked for as 0777 would come out as 0755, and the row would test another case.
bool makeFolder(const QString& path, mode_t mode)
{
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0 &&
           ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// The path the console is given, laid out as asked inside root.
QString laidOut(const QString& root, Layout layout)
{
    const QString path = root + QStringLiteral("/zorvel-travik-update-test");
    switch (layout) {
    case Layout::missing:
        break;
    case Layout::ownFolder:
        makeFolder(path, 0700);
        break;
    // The target would be accepted by itself, so only the link can be the reason for a refusal.
    case Layout::linkToOwnFolder:
        makeFolder(root + QStringLiteral("/elsewhere"), 0700);
        QFile::link(root + QStringLiteral("/elsewhere"), path);
        break;
    case Layout::openToEveryone:
        makeFolder(path, 0777);
        break;
    case Layout::openToTheGroup:
        makeFolder(path, 0770);
        break;
    // Mode 0705 gives the group nothing and others reading and entering, so the bits for others
    // are tested apart from those for the group.
    case Layout::readableByOthers:
        makeFolder(path, 0705);
        break;
    case Layout::fileInItsPlace: {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        break;
    }
    // The parent of the returned path is a plain file, so creating a folder there fails whoever
    // runs the test.
    case Layout::underAFile: {
        QFile file(root + QStringLiteral("/a-file"));
        file.open(QIODevice::WriteOnly);
        return root + QStringLiteral("/a-file/zorvel-travik-update-test");
    }
    case Layout::underAMissingFolder:
        return root + QStringLiteral("/missing/zorvel-travik-update-test");
    // Mode 0500 is private to the owner and yet not writable, which sets the writing check apart
    // from the check on who has access.
    case Layout::withoutWriting:
        makeFolder(path, 0500);
        break;
    // Giving a folder away takes the superuser's rights, and the row is added only for that user.
    // A failed chown ends the run, because the folder would otherwise still be the user's own and
    // the row would prove nothing.
    case Layout::anotherOwner:
        makeFolder(path, 0700);
        if (::chown(QFile::encodeName(path).constData(), 65534, 65534) != 0)
            qFatal("cannot give the folder away");
        break;
    }
    return path;
}

} // namespace updatefoldertest

using namespace updatefoldertest;

// The macro has to stand outside every namespace, so it comes after the namespace is closed and
// names the type in full.
Q_DECLARE_METATYPE(updatefoldertest::Layout)

class UpdateFolderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The refusals below are matched against English wording, so the texts are set before each
    // test.
    void init() { setCurrentTexts(AppTextsEn); }

    void takesOnlyAFolderOfTheUsersAlone_data()
    {
        // An empty refusal means that the folder is to be taken. Otherwise it is a piece of the
        // message expected.
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("missing: made for the user alone") << Layout::missing << QString();
        QTest::newRow("the user's own") << Layout::ownFolder << QString();
        QTest::newRow("a link to a folder of the user's")
            << Layout::linkToOwnFolder << "is not yours alone";
        QTest::newRow("open to everyone") << Layout::openToEveryone << "is not yours alone";
        QTest::newRow("open to the group") << Layout::openToTheGroup << "is not yours alone";
        QTest::newRow("readable by others") << Layout::readableByOthers << "is not yours alone";
        QTest::newRow("a file in its place") << Layout::fileInItsPlace << "is not yours alone";
        QTest::newRow("under a file") << Layout::underAFile << "Could not create";
        QTest::newRow("under a missing folder")
            << Layout::underAMissingFolder << "Could not create";
        // The permission bits bind everyone but the superuser, who is refused only by what
        // refuses writing itself (below, through the temporary folder).
        if (::geteuid() != 0) {
            QTest::newRow("without writing") << Layout::withoutWriting << "cannot be written";
        } else {
            QTest::newRow("another user's") << Layout::anotherOwner << "is not yours alone";
        }
    }
    void takesOnlyAFolderOfTheUsersAlone()
    {
        QFETCH(Layout, layout);
        QFETCH(QString, refusal);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString path = laidOut(root.path(), layout);

        const std::optional<UpdateFailure> failure = prepareUpdateFolder(path);

        if (refusal.isEmpty()) {
            // The condition keeps what() from being asked of an empty optional.
            QVERIFY2(!failure, failure ? failure->what() : "");
            // Read through modeOf, so a link put in place of the folder would not pass for one
            // with the right mode.
            QCOMPARE(modeOf(path), 0700);
            QVERIFY(QFileInfo(path).isDir() && !QFileInfo(path).isSymLink());
            // Hidden and system entries are listed too, so a file left behind by trying whether
            // the folder can be written would be found.
            QVERIFY(QDir(path)
                        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                   QDir::System)
                        .isEmpty());
        } else {
            QVERIFY2(failure, "the folder was taken");
            QCOMPARE(failure->kind(), UpdateFailureKind::folder);
            QVERIFY2(failure->message().contains(refusal), qPrintable(failure->message()));
            QVERIFY(failure->message().contains(path));
        }
        // Made to be given away above; the temporary folder takes it back.
        if (layout == Layout::withoutWriting)
            ::chmod(QFile::encodeName(path).constData(), 0700);
    }

    void livesInTheTemporaryFolderUnderTheUsersId()
    {
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        // The old value is kept and written back ahead of the checks, because a failing check
        // leaves the function at once and later tests would run with the changed variable.
        const QByteArray before = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporary.path()));
        const QString path = updateFolderPath();
        const std::optional<UpdateFailure> failure = prepareUpdateFolder(path);
        qputenv("TMPDIR", before);

        // For user id 1000 the folder's name ends in "-1000", so two users who share a temporary
        // folder get different paths.
        QCOMPARE(path,
                 temporary.path() + QStringLiteral("/zorvel-travik-update-%1").arg(::getuid()));
        QVERIFY2(!failure, failure ? failure->what() : "");
        QCOMPARE(modeOf(path), 0700);
    }

    // A temporary folder nobody may write in, the superuser included: the update has nowhere to
    // go, and says so.
    void aTemporaryFolderThatCannotBeWrittenIsRefused()
    {
        const QByteArray before = qgetenv("TMPDIR");
        qputenv("TMPDIR", "/proc/self/fdinfo");
        const QString path = updateFolderPath();
        const std::optional<UpdateFailure> failure = prepareUpdateFolder(path);
        qputenv("TMPDIR", before);

        // Shows that the path really followed TMPDIR. Had another temporary folder been used, the
        // refusal below would say nothing about this one.
        QVERIFY(path.startsWith(QStringLiteral("/proc/")));
        QVERIFY2(failure, "an update folder was made in /proc");
        QCOMPARE(failure->kind(), UpdateFailureKind::folder);
    }
};

ZT_TEST_MAIN(UpdateFolderTest)

#include "UpdateFolderTest.moc"
