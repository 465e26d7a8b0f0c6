#pragma once

namespace zt {

// Which list of incidents a table shows. Both share their columns and their behaviour; they
// differ in when a row's time starts and how the row is coloured.
enum class IncidentListKind
{
    // The queue of new incidents: the time waited since the take, else since creation.
    newIncidents,
    // The incidents in work: the time since creation, white and then red once it runs long.
    inWork,
};

} // namespace zt
