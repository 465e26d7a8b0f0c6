/*
 * Keeps a signing key and a service's session record as two files in one folder. The key is read
 * or made on first use, and whether it had to be made decides if the kept sessions are taken back.
 * From then on each change of the sessions rewrites the whole record. Both files go through the
 * same write step, which reports a failure and lets the program run on.
 */
#include "devserver/DemoStateFolder.h"

#include "devserver/DemoService.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRandomGenerator>
#include <QtCore/QSaveFile>

#include <cctype>

namespace zt::dev {

namespace {

constexpr qsizetype kKeyBytes = 32;
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The key as the folder holds it: its bytes in hexadecimal on one line; nothing when the text
// is anything else.
QByteArray keyFromText(const QByteArray& text)
{
    const QByteArray hex = text.trimmed();
    if (hex.size() != kKeyBytes * 2)
        return {};
    // QByteArray::fromHex skips characters that are not hex digits instead of failing, so a
    // damaged text of the right length would otherwise pass as a wrong key.
    for (const char c : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return {};
    }
    return QByteArray::fromHex(hex);
}

QByteArray newKey()
{
    QByteArray key(kKeyBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(key.begin(), key.end());
    return key;
}

} // namespace

DemoStateFolder::DemoStateFolder(QString directory, std::function<void(const QString&)> report)
    : m_directory(std::move(directory)), m_report(std::move(report))
{
}

QString DemoStateFolder::keyPath() const
{
    return QDir(m_directory).filePath(QStringLiteral("signing.key"));
}

QString DemoStateFolder::sessionsPath() const
{
    return QDir(m_directory).filePath(QStringLiteral("sessions.json"));
}

QByteArray DemoStateFolder::signingKey()
{
    if (!m_key.isEmpty())
        return m_key;
    QFile file(keyPath());
    if (file.open(QIODevice::ReadOnly))
        m_key = keyFromText(file.readAll());
    if (!m_key.isEmpty())
        return m_key;
    // A file that exists but gave no key is reported apart from a missing one, because only then
    // are earlier sessions lost.
    if (file.exists()) {
        m_report(QStringLiteral("The signing key in %1 cannot be read: made a new one; the "
                                "sessions kept with the old one are gone")
                     .arg(keyPath()));
    } else {
        m_report(QStringLiteral("Made a new signing key in ") + keyPath());
    }
    m_key = newKey();
    m_newKey = true;
    // The new key is used even if this write fails; the sessions then last only as long as this
    // run.
    write(keyPath(), m_key.toHex() + '\n');
    return m_key;
}

void DemoStateFolder::keep(DemoService& service)
{
    // Called for its effect: it settles m_newKey, which the next condition reads.
    signingKey();
    QFile file(sessionsPath());
    // With a new key the old record is not even opened, since its tokens were signed with another
    // key. A missing record is the normal first start and is not reported.
    if (!m_newKey && file.open(QIODevice::ReadOnly)) {
        const QJsonDocument record = QJsonDocument::fromJson(file.readAll());
        if (record.isObject() && service.restoreSessionRecord(record.object())) {
            m_report(QStringLiteral("Took back the sessions kept in ") + sessionsPath());
        } else {
            m_report(QStringLiteral("The sessions in %1 cannot be read: starting without any")
                         .arg(sessionsPath()));
        }
    }
    DemoService* kept = &service;
    service.setSessionRecordChanged([this, kept] {
        write(sessionsPath(), QJsonDocument(kept->sessionRecord()).toJson(QJsonDocument::Compact));
    });
    // A record the old key signed, or one that could not be read, does not stay behind.
    write(sessionsPath(), QJsonDocument(service.sessionRecord()).toJson(QJsonDocument::Compact));
}

bool DemoStateFolder::write(const QString& path, const QByteArray& bytes)
{
    QDir folder(m_directory);
    if (!folder.exists()) {
        // Creating "." makes the folder itself together with any missing parents.
        if (!folder.mkpath(QStringLiteral("."))) {
            m_report(QStringLiteral("Cannot create ") + m_directory);
            return false;
        }
        // Only a folder made here gets these permissions; an existing one keeps its own. The
        // owner's execute bit is what allows entering the folder.
        QFile::setPermissions(m_directory, kOwnerOnly | QFileDevice::ExeOwner);
    }
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failure at any
    // step leaves the previous file whole.
    QSaveFile out(path);
    // Owner only before the first byte is written: the file holds credentials.
    const bool written = out.open(QIODevice::WriteOnly) && out.setPermissions(kOwnerOnly) &&
                         out.write(bytes) == bytes.size() && out.commit();
    if (!written)
        m_report(QStringLiteral("Cannot write %1: %2").arg(path, out.errorString()));
    return written;
}

} // namespace zt::dev
