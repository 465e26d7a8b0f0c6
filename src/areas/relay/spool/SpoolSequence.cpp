#include "areas/relay/spool/SpoolSequence.h"

#include "app/log/AppLogger.h"
#include "areas/relay/spool/SpoolFiles.h"

#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <utility>

namespace zt {

namespace {

// A file new with SIA DC-09 numbers kept across restarts, written before each number goes out:
// {"lastSequence": n}, n the last number given out, 1 to 9999. A spool folder without it (an
// older version's, or a Sur-Gard receiver's) has given out none.
const QString kLastKey = QStringLiteral("lastSequence");

} // namespace

SpoolSequence::SpoolSequence(QString folder)
    : m_folder(std::move(folder)), m_path(m_folder + u'/' + fileName)
{
}

void SpoolSequence::load(int fallback)
{
    m_last = 0;
    const QFileInfo entry(m_path);
    if (!entry.exists() && !entry.isSymLink())
        return;
    spool::RecordFailure failure;
    const std::optional<QJsonObject> object = spool::readRecordObject(m_path, failure);
    const QJsonValue value = object ? object->value(kLastKey) : QJsonValue();
    const int number = value.isDouble() ? value.toInt(-1) : -1;
    if (object && value.isDouble() && value.toDouble() == number && isSequence(number)) {
        m_last = number;
        return;
    }
    m_last = isSequence(fallback) ? fallback : 0;
    appLogger().warning(QStringLiteral("Номер SIA DC-09 не прочитан из ") + m_path +
                        QStringLiteral(" (") +
                        (object ? QStringLiteral("нет числа 1…9999") : failure.reason) +
                        QStringLiteral("), продолжаем с ") + QString::number(m_last));
}

int SpoolSequence::take()
{
    const int next = after(m_last);
    const QJsonObject content{{kLastKey, next}};
    spool::writeFileDurably(m_folder, m_path,
                            QJsonDocument(content).toJson(QJsonDocument::Compact));
    m_last = next;
    return next;
}

int SpoolSequence::after(int sequence)
{
    return sequence % largest + 1;
}

} // namespace zt
