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
// for the next time); logs each entry named like a record that is no regular file, which the
// listings leave alone. Throws SpoolException when the folder cannot be created or listed.
void prepareFolder(const QString& folder);

// The full paths of the folder's ".json" files in ascending order, oldest first; empty when
// the folder does not exist. Links, FIFOs, devices and folders are no records and are left out.
QStringList listRecords(const QString& folder);
// The number of those files, without sorting them: the queue counts after every write.
int countRecords(const QString& folder);

// Writes name + ".json" + ".tmp", flushes it to disk, renames it to name + ".json" and flushes
// the folder, so the record survives a power cut once this returns. Throws SpoolException; the
// temporary file then stays until the next prepareFolder().
void writeRecord(const QString& folder, const QString& name, const QByteArray& content);
// The same for any file of the folder: path + ".tmp", then renamed over path, which it replaces
// whole or not at all.
void writeFileDurably(const QString& folder, const QString& path, const QByteArray& content);

// Writes name + ".json" + ".tmp" and renames it to name + ".json", neither flushed: the record is
// durable only once syncWritten() has returned for it. A crash before that may leave it
// empty or cut, and the queue then deletes it as broken. Throws SpoolException.
void writeRecordUnsynced(const QString& folder, const QString& name, const QByteArray& content);
// Puts on disk the records at paths, written and renamed in these folders: one syncfs per file
// system they lie on where there is syncfs, else an fsync of each record and each folder.
// Throws SpoolException.
void syncWritten(const QStringList& folders, const QStringList& paths);

// Why a record file was not read.
struct RecordFailure
{
    QString reason;
    // Not a regular file of its own: a link, a FIFO, a device, a folder. Not ours to delete.
    bool foreign = false;
};

// The JSON object a record file holds; none, with the reason in failure, when the file cannot
// be read, is not a regular file, is far too large for a record, or holds anything but one JSON
// object. Whatever stands at the path, this neither follows a link nor waits for a writer, and
// reads at most maxRecordBytes + 1 bytes.
std::optional<QJsonObject> readRecordObject(const QString& path, RecordFailure& failure);

// Deletes folder/id.json when it exists; a failing delete is ignored.
void removeRecord(const QString& folder, const QString& id);

// The record id of a record path: its file name without ".json".
QString recordIdOf(const QString& path);

} // namespace zt::spool
