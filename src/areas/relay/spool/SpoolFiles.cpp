#include "areas/relay/spool/SpoolFiles.h"

#include "app/log/AppLogger.h"
#include "areas/relay/spool/SpoolException.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonParseError>
#include <QtCore/QScopeGuard>
#include <QtCore/QSet>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace zt::spool {

namespace {

QString joined(const QString& base, QLatin1StringView kind, const QString& receiverId)
{
    return base + u'/' + kind + u'/' + receiverId;
}

#ifdef Q_OS_UNIX
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}
#endif

// The rename itself lives in the folder's entry list: without this a power cut can undo it.
void syncFolder(const QString& folder)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        throw SpoolException(folder + QStringLiteral(": ") + systemError());
    const int result = ::fsync(fd);
    const QString error = result != 0 ? systemError() : QString();
    ::close(fd);
    if (result != 0)
        throw SpoolException(folder + QStringLiteral(": ") + error);
#else
    Q_UNUSED(folder);
#endif
}

// Only the regular files of the folder itself: a link could lead anywhere (a device, another
// user's file), a FIFO blocks whoever opens it, a folder is nothing we wrote.
constexpr QDir::Filters kRecordEntries = QDir::Files | QDir::Hidden | QDir::NoSymLinks;

QString entryKind(const QFileInfo& entry)
{
    if (entry.isSymLink())
        return QStringLiteral("ссылка на ") + entry.symLinkTarget();
    if (entry.isDir())
        return QStringLiteral("папка");
    return QStringLiteral("не обычный файл");
}

QString tooLarge(qint64 bytes)
{
    return QStringLiteral("%1 bytes, too large for a record").arg(bytes);
}

#ifdef Q_OS_UNIX
// The bytes of a regular file, at most limit + 1 of them, or none with the reason.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 limit, RecordFailure& failure)
{
    // Opened without following a link and without waiting: a FIFO in a record's place would
    // otherwise hold the console's one thread in open() until someone writes into it.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        failure.reason = systemError();
        // A link, or a socket, which cannot be opened at all.
        failure.foreign = error == ELOOP || error == ENXIO;
        return std::nullopt;
    }
    const auto closeIt = qScopeGuard([fd] { ::close(fd); });
    struct stat info = {};
    if (::fstat(fd, &info) != 0) {
        failure.reason = systemError();
        return std::nullopt;
    }
    // Decided on what was opened, not on the name: it may have been swapped since the listing.
    if (!S_ISREG(info.st_mode)) {
        failure = {QStringLiteral("not a regular file"), true};
        return std::nullopt;
    }
    if (info.st_size > limit) {
        failure.reason = tooLarge(info.st_size);
        return std::nullopt;
    }
    // The size read a moment ago may already be wrong; the read stops one byte past the limit.
    QByteArray bytes;
    bytes.reserve(qsizetype(info.st_size) + 1);
    char chunk[16384];
    while (bytes.size() <= limit) {
        const std::size_t wanted =
            std::size_t(std::min<qint64>(qint64(sizeof chunk), limit + 1 - bytes.size()));
        const ssize_t n = ::read(fd, chunk, wanted);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            failure.reason = systemError();
            return std::nullopt;
        }
        if (n == 0)
            break;
        bytes.append(chunk, n);
    }
    if (bytes.size() > limit) {
        failure.reason = tooLarge(bytes.size());
        return std::nullopt;
    }
    return bytes;
}
#else
std::optional<QByteArray> readRegularFile(const QString& path, qint64 limit, RecordFailure& failure)
{
    const QFileInfo entry(path);
    if (entry.isSymLink() || !entry.isFile()) {
        failure = {QStringLiteral("not a regular file"), true};
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failure.reason = file.errorString();
        return std::nullopt;
    }
    if (file.size() > limit) {
        failure.reason = tooLarge(file.size());
        return std::nullopt;
    }
    QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit) {
        failure.reason = tooLarge(bytes.size());
        return std::nullopt;
    }
    return bytes;
}
#endif

} // namespace

QString spoolFolder(const QString& base, const QString& receiverId)
{
    return joined(base, QLatin1StringView("cms_queue"), receiverId);
}

QString reportFolder(const QString& base, const QString& receiverId)
{
    return joined(base, QLatin1StringView("cms_reports"), receiverId);
}

QString recordName(qint64 micros, int counter)
{
    return QStringLiteral("%1_%2")
        .arg(micros, 19, 10, QChar(u'0'))
        .arg(counter, 5, 10, QChar(u'0'));
}

int nextCounter(int counter)
{
    return (counter + 1) % 100000;
}

void prepareFolder(const QString& folder)
{
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder))
        throw SpoolException(QStringLiteral("cannot create ") + folder);
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable())
        throw SpoolException(QStringLiteral("cannot list ") + folder);
    const QStringList temporary =
        dir.entryList({u'*' + temporarySuffix}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : temporary)
        QFile::remove(dir.filePath(name));
    // Something else put these here; they are left where they are, and said once per start.
    const QFileInfoList named = dir.entryInfoList(
        {u'*' + recordSuffix},
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : named) {
        if (entry.isSymLink() || !entry.isFile())
            appLogger().warning(QStringLiteral("Не запись, пропускаем: ") +
                                entry.absoluteFilePath() + QStringLiteral(" (") + entryKind(entry) +
                                u')');
    }
}

QStringList listRecords(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return {};
    QStringList out;
    const QStringList names = dir.entryList({u'*' + recordSuffix}, kRecordEntries, QDir::NoSort);
    out.reserve(names.size());
    for (const QString& name : names)
        out.append(folder + u'/' + name);
    std::sort(out.begin(), out.end());
    return out;
}

int countRecords(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return 0;
    return int(dir.entryList({u'*' + recordSuffix}, kRecordEntries, QDir::NoSort).size());
}

void writeRecord(const QString& folder, const QString& name, const QByteArray& content)
{
    writeFileDurably(folder, folder + u'/' + name + recordSuffix, content);
}

namespace {

#ifdef Q_OS_UNIX
// Writes path + ".tmp" and renames it over path; with syncData the content is on disk before
// the rename, so that the name never stands for a part of it.
void placeFile(const QString& path, const QByteArray& content, bool syncData)
{
    const QString temporaryPath = path + temporarySuffix;
    const QByteArray temporary = QFile::encodeName(temporaryPath);
    const auto failed = [](const QString& where) {
        return SpoolException(where + QStringLiteral(": ") + systemError());
    };
    // A fresh file of our own: whatever stood under the temporary name (a link, a FIFO left
    // there on purpose) is neither followed nor waited on.
    if (::unlink(temporary.constData()) != 0 && errno != ENOENT)
        throw failed(temporaryPath);
    const int fd =
        ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        throw failed(temporaryPath);
    const auto closeIt = qScopeGuard([fd] { ::close(fd); });
    qsizetype done = 0;
    while (done < content.size()) {
        const ssize_t n =
            ::write(fd, content.constData() + done, std::size_t(content.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw failed(temporaryPath);
        done += n;
    }
    if (syncData && ::fsync(fd) != 0)
        throw failed(temporaryPath);
    // Replaces the file whole: a reader sees the old content or the new, never a part.
    if (::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0)
        throw failed(path);
}
#else
void placeFile(const QString& path, const QByteArray& content, bool syncData)
{
    const QString temporaryPath = path + temporarySuffix;
    QFile::remove(temporaryPath);
    QFile file(temporaryPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw SpoolException(temporaryPath + QStringLiteral(": ") + file.errorString());
    if (file.write(content) != content.size() || !file.flush())
        throw SpoolException(temporaryPath + QStringLiteral(": ") + file.errorString());
    Q_UNUSED(syncData);
    file.close();
    QFile::remove(path);
    if (!QFile::rename(temporaryPath, path))
        throw SpoolException(path + QStringLiteral(": ") + file.errorString());
}
#endif

} // namespace

void writeFileDurably(const QString& folder, const QString& path, const QByteArray& content)
{
    placeFile(path, content, true);
    syncFolder(folder);
}

void writeRecordUnsynced(const QString& folder, const QString& name, const QByteArray& content)
{
    placeFile(folder + u'/' + name + recordSuffix, content, false);
}

void syncWritten(const QStringList& folders, const QStringList& paths)
{
#if defined(Q_OS_LINUX)
    // One syncfs per file system: the records' data, their names and the folders' entries go to
    // disk in one journal commit, where an fsync of each file and each folder would commit once
    // for each of them.
    QSet<dev_t> synced;
    for (const QString& folder : folders) {
        const int fd =
            ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            throw SpoolException(folder + QStringLiteral(": ") + systemError());
        const auto closeIt = qScopeGuard([fd] { ::close(fd); });
        struct stat info = {};
        if (::fstat(fd, &info) != 0)
            throw SpoolException(folder + QStringLiteral(": ") + systemError());
        if (synced.contains(info.st_dev))
            continue;
        if (::syncfs(fd) != 0)
            throw SpoolException(folder + QStringLiteral(": ") + systemError());
        synced.insert(info.st_dev);
    }
    Q_UNUSED(paths);
#elif defined(Q_OS_UNIX)
    // Without syncfs: each record, then each folder for the renames, all after every write.
    for (const QString& path : paths) {
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            throw SpoolException(path + QStringLiteral(": ") + systemError());
        const auto closeIt = qScopeGuard([fd] { ::close(fd); });
        if (::fsync(fd) != 0)
            throw SpoolException(path + QStringLiteral(": ") + systemError());
    }
    for (const QString& folder : folders)
        syncFolder(folder);
#else
    Q_UNUSED(paths);
    for (const QString& folder : folders)
        syncFolder(folder);
#endif
}

std::optional<QJsonObject> readRecordObject(const QString& path, RecordFailure& failure)
{
    // A record of ours is a few hundred bytes; anything far larger is foreign, and reading it
    // whole could take the console's memory with it.
    const std::optional<QByteArray> bytes = readRegularFile(path, maxRecordBytes, failure);
    if (!bytes)
        return std::nullopt;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        failure.reason = parseError.errorString();
        return std::nullopt;
    }
    if (!document.isObject()) {
        failure.reason = QStringLiteral("not a JSON object");
        return std::nullopt;
    }
    return document.object();
}

void removeRecord(const QString& folder, const QString& id)
{
    QFile::remove(folder + u'/' + id + recordSuffix);
}

QString recordIdOf(const QString& path)
{
    QString name = QFileInfo(path).fileName();
    name.chop(recordSuffix.size());
    return name;
}

} // namespace zt::spool
