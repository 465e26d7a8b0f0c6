#pragma once

#include "areas/relay/spool/DeliveryReport.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

namespace zt {

class Clock;
class SpoolCommit;

// A report read back for upload, with the id remove() takes once the server has it.
struct StoredDeliveryReport
{
    QString id;
    DeliveryReport report;

    bool operator==(const StoredDeliveryReport&) const = default;
};

// The delivery reports of one receiver, one JSON file each, waiting to be uploaded; the upload
// deletes each once the server has it. Bounded, unlike the queue: reports are only a record,
// and a server that is away for weeks must not fill the disk.
class DeliveryReportLog
{
public:
    static constexpr int defaultCapacity = 20000;

    // folder is spool::reportFolder(base, receiver id).
    DeliveryReportLog(QString folder, const Clock& clock, int capacity = defaultCapacity);

    const QString& directory() const { return m_directory; }
    int capacity() const { return m_capacity; }

    // Creates the folder and deletes the left-overs of interrupted writes. Throws
    // SpoolException; the caller logs it and runs the channel without reports.
    void prepare();

    // Writes the report durably, then deletes the oldest ones beyond the capacity. Throws
    // SpoolException when it cannot be written.
    void append(const DeliveryReport& report);
    // The same, written and renamed now and made durable by commit together with the other
    // records of the turn (SpoolTurn); committed runs once it is, dropped once a failing commit
    // has deleted it again. Throws SpoolException when it cannot be written. The log must
    // outlive the commit.
    void stage(const DeliveryReport& report, SpoolCommit& commit, std::function<void()> committed,
               std::function<void()> dropped);

    static constexpr int uploadBatch = 50;

    // The oldest reports, at most uploadBatch. One that cannot be read is logged, deleted and
    // left out: it would otherwise block every upload after it.
    QList<StoredDeliveryReport> readPending();

    // Deletes a stored report once uploaded.
    void remove(const QString& reportId);

private:
    void trim();

    QString m_directory;
    const Clock& m_clock;
    int m_capacity;
    int m_nameCounter = 0;
};

} // namespace zt
