/*
 * Builds a ZIP in memory in one pass over the files. Each file's local header, name and data go
 * straight into the archive, while its central directory entry collects in a second buffer that is
 * appended at the end, followed by the closing record. Counts and name lengths are written in 16
 * bits, sizes and offsets in 32, so the input has to fit those.
 */
#include "devserver/StoredZip.h"

#include "devserver/Crc32.h"

#include <QtCore/QtEndian>

namespace zt::dev {

namespace {

void appendLe16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void appendLe32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// The fields the local header and the central directory share, from "version needed" on.
void appendEntryFields(QByteArray& out, const QByteArray& name, const QByteArray& data, quint32 crc)
{
    appendLe16(out, 20);     // version needed: 2.0
    appendLe16(out, 0x0800); // the names are UTF-8
    appendLe16(out, 0);      // stored
    appendLe16(out, 0);      // 00:00
    appendLe16(out, 0x0021); // 1980-01-01
    appendLe32(out, crc);
    // Compressed and uncompressed size, equal because the data is stored as is.
    appendLe32(out, quint32(data.size()));
    appendLe32(out, quint32(data.size()));
    appendLe16(out, quint16(name.size()));
    appendLe16(out, 0); // no extra field
}

} // namespace

QByteArray storedZip(const QList<QPair<QString, QByteArray>>& files)
{
    QByteArray archive;
    QByteArray directory;
    for (const auto& [fileName, data] : files) {
        const QByteArray name = fileName.toUtf8();
        const quint32 crc = crc32(data);
        // Taken before the local header is written, since the directory must point at its start. A
        // first file "a" of 3 bytes takes 30 + 1 + 3 bytes, so the second starts at 34.
        const auto offset = quint32(archive.size());
        appendLe32(archive, 0x04034b50);
        appendEntryFields(archive, name, data, crc);
        archive.append(name);
        archive.append(data);

        appendLe32(directory, 0x02014b50);
        appendLe16(directory, 20); // made by 2.0
        appendEntryFields(directory, name, data, crc);
        appendLe16(directory, 0); // no comment
        appendLe16(directory, 0); // disk 0
        appendLe16(directory, 0); // no internal attributes
        appendLe32(directory, 0); // no external attributes
        appendLe32(directory, offset);
        directory.append(name);
    }
    // Must be read before the directory is appended, while the archive's size is still the
    // directory's start.
    const auto directoryOffset = quint32(archive.size());
    archive.append(directory);
    appendLe32(archive, 0x06054b50);
    appendLe16(archive, 0);
    appendLe16(archive, 0);
    // Entries on this disk, then entries in total; with a single disk they are equal.
    appendLe16(archive, quint16(files.size()));
    appendLe16(archive, quint16(files.size()));
    appendLe32(archive, quint32(directory.size()));
    appendLe32(archive, directoryOffset);
    appendLe16(archive, 0);
    return archive;
}

} // namespace zt::dev
