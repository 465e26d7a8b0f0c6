#pragma once

#include "areas/monitoring/Incident.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

namespace zt {

// One incident of a list that is copied with every change, shared and never changed: copying the
// list copies pointers, and a live incident that takes or leaves a row of a list of thousands
// moves pointers instead of making and destroying every incident again. An incident is put in
// whole; a changed one is a new row. The row reads its incident's creation time once, for the
// order of the lists, which compare it on every search.
class IncidentRow
{
public:
    IncidentRow() : IncidentRow(Incident{}) {}
    // Implicit, so that a list of rows is written like a list of incidents.
    IncidentRow(Incident incident);

    const Incident& operator*() const { return m_held->incident; }
    const Incident* operator->() const { return &m_held->incident; }
    // The incident's createDate in ms since the epoch; a date that does not read is the epoch.
    qint64 createdMs() const { return m_held->createdMs; }

    // The same row is the same incident without comparing its fields; that is the case of nearly
    // every row when a state is compared with the one before.
    bool operator==(const IncidentRow& other) const
    {
        return m_held == other.m_held || m_held->incident == other.m_held->incident;
    }

    QString toString() const { return m_held->incident.toString(); }

private:
    struct Held
    {
        Incident incident;
        qint64 createdMs;
    };

    std::shared_ptr<const Held> m_held;
};

inline const Incident& incidentOf(const Incident& incident)
{
    return incident;
}

inline const Incident& incidentOf(const IncidentRow& row)
{
    return *row;
}

// The incidents in their order, each made a row.
QList<IncidentRow> incidentRowsOf(const QList<Incident>& incidents);

} // namespace zt
