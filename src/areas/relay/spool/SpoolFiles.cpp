#include "areas/relay/spool/SpoolFiles.h"

#include "areas/relay/spool/SpoolException.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonParseError>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <fcntl.h>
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
}

QStringList listRecords(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return {};
    QStringList out;
    const QStringList names =
        dir.entryList({u'*' + recordSuffix}, QDir::Files | QDir::Hidden, QDir::NoSort);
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
    return int(
        dir.entryList({u'*' + recordSuffix}, QDir::Files | QDir::Hidden, QDir::NoSort).size());
}

void writeRecord(const QString& folder, const QString& name, const QByteArray& content)
{
    const QString finalPath = folder + u'/' + name + recordSuffix;
    const QString temporaryPath = finalPath + temporarySuffix;
    QFile file(temporaryPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw SpoolException(temporaryPath + QStringLiteral(": ") + file.errorString());
    if (file.write(content) != content.size() || !file.flush())
        throw SpoolException(temporaryPath + QStringLiteral(": ") + file.errorString());
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0)
        throw SpoolException(temporaryPath + QStringLiteral(": ") + systemError());
#endif
    if (!file.rename(finalPath))
        throw SpoolException(finalPath + QStringLiteral(": ") + file.errorString());
    syncFolder(folder);
}

std::optional<QJsonObject> readRecordObject(const QString& path, QString& failure)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failure = file.errorString();
        return std::nullopt;
    }
    // A record of ours is a few hundred bytes; anything far larger is foreign, and reading it
    // whole could take the console's memory with it.
    if (file.size() > maxRecordBytes) {
        failure = QStringLiteral("%1 bytes, too large for a record").arg(file.size());
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        failure = parseError.errorString();
        return std::nullopt;
    }
    if (!document.isObject()) {
        failure = QStringLiteral("not a JSON object");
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
