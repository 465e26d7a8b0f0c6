#include "areas/update/UpdateFolder.h"

#include "areas/update/texts/UpdateTexts.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryFile>

#ifndef Q_OS_WIN
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zt {

namespace updatefolder {

std::optional<UpdateFailure> notWritable(const QString& path)
{
    // Tried rather than judged from the permission bits: a read-only file system, an access
    // list or a full disk says no only when asked.
    QTemporaryFile probe(path + QStringLiteral("/.write-probe-XXXXXX"));
    if (!probe.open())
        return UpdateFailure(UpdateFailureKind::folder, UpdateTexts::folderNotWritable().arg(path));
    return std::nullopt;
}

#ifndef Q_OS_WIN
std::optional<UpdateFailure> notOurOwn(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status
    {
    };
    if (::lstat(native.constData(), &status) != 0)
        return UpdateFailure(UpdateFailureKind::folder, UpdateTexts::folderNotMade().arg(path));
    // A link could lead anywhere another user chose; a folder that others may enter or write
    // lets them swap the installer between its check and its start.
    if (S_ISLNK(status.st_mode) || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() ||
        (status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return UpdateFailure(UpdateFailureKind::folder, UpdateTexts::folderNotOwn().arg(path));
    return std::nullopt;
}
#endif

} // namespace updatefolder

QString updateFolderPath()
{
#ifdef Q_OS_WIN
    return QDir::tempPath();
#else
    return QDir::tempPath() + QStringLiteral("/zorvel-travik-update-") +
           QString::number(::getuid());
#endif
}

std::optional<UpdateFailure> prepareUpdateFolder(const QString& path)
{
#ifdef Q_OS_WIN
    if (!QDir().mkpath(path))
        return UpdateFailure(UpdateFailureKind::folder, UpdateTexts::folderNotMade().arg(path));
    return updatefolder::notWritable(path);
#else
    const QByteArray native = QFile::encodeName(path);
    struct stat status
    {
    };
    if (::lstat(native.constData(), &status) != 0) {
        // Made here with no one else's rights from its first moment; one that appears meanwhile
        // is judged below like any other.
        if (errno != ENOENT || (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST))
            return UpdateFailure(UpdateFailureKind::folder, UpdateTexts::folderNotMade().arg(path));
    }
    if (auto failure = updatefolder::notOurOwn(path))
        return failure;
    return updatefolder::notWritable(path);
#endif
}

} // namespace zt
