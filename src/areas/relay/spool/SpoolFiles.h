#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace zt::spool {

// The file operations the event queue and the report log share. A record carries its final
// name only once it is complete and on disk, so a crash leaves at most a ".tmp" file behind.

inline constexpr QLatin1StringView recordSuffix{".json"};
inline constexpr QLatin1StringView temporarySuffix{".tmp"};
// A record of ours is a few hundred bytes; a larger file is foreign and is not read.
inline constexpr qint64 maxRecordBytes = 1024 * 1024;

// base + "/cms_queue/" + receiver id, and the same below "cms_reports".
QString spoolFolder(const QString& base, const QString& receiverId);
QString reportFolder(const QString& base, const QString& receiverId);

// The time in microseconds padded to 19 digits, "_", the counter padded to 5 digits: names
// sort in the order they were made, also within one microsecond.
QString recordName(qint64 micros, int counter);
// The counter's next value, wrapping from 99999 to 0.
int nextCounter(int counter);

// Creates the folder with its parents and deletes its ".tmp" files (a failing delete is left
// for the next time). Throws SpoolException when the folder cannot be created or listed.
void prepareFolder(const QString& folder);

// The full paths of the folder's ".json" files in ascending order, oldest first; empty when
// the folder does not exist.
QStringList listRecords(const QString& folder);
// The number of those files, without sorting them: the queue counts after every write.
int countRecords(const QString& folder);

// Writes name + ".json" + ".tmp", flushes it to disk, renames it to name + ".json" and flushes
// the folder, so the record survives a power cut once this returns. Throws SpoolException; the
// temporary file then stays until the next prepareFolder().
void writeRecord(const QString& folder, const QString& name, const QByteArray& content);

// The JSON object a record file holds; none, with the reason in failure, when the file cannot
// be read, is far too large for a record, or holds anything but one JSON object.
std::optional<QJsonObject> readRecordObject(const QString& path, QString& failure);

// Deletes folder/id.json when it exists; a failing delete is ignored.
void removeRecord(const QString& folder, const QString& id);

// The record id of a record path: its file name without ".json".
QString recordIdOf(const QString& path);

} // namespace zt::spool
