#pragma once

#include "areas/monitoring/Incident.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

namespace zt {

// One incident of a list that is copied with every change, shared and never changed: copying the
// list copies pointers, and a live incident that takes or leaves a row of a list of thousands
// moves pointers instead of making and destroying every incident again. An incident is put in
// whole; a changed one is a new row.
class IncidentRow
{
public:
    IncidentRow() : IncidentRow(Incident{}) {}
    // Implicit, so that a list of rows is written like a list of incidents.
    IncidentRow(Incident incident)
        : m_incident(std::make_shared<const Incident>(std::move(incident)))
    {
    }

    const Incident& operator*() const { return *m_incident; }
    const Incident* operator->() const { return m_incident.get(); }

    // The same row is the same incident without comparing its fields; that is the case of nearly
    // every row when a state is compared with the one before.
    bool operator==(const IncidentRow& other) const
    {
        return m_incident == other.m_incident || *m_incident == *other.m_incident;
    }

    QString toString() const { return m_incident->toString(); }

private:
    std::shared_ptr<const Incident> m_incident;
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
