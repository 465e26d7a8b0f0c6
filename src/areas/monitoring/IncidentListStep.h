#pragma once

#include <QtCore/QtGlobal>

namespace zt {

// What one live incident did to a list of incidents: the row it left and the row it took (both
// for one that changed, -1 for none). A view that has shown the list just before lays exactly
// that over its rows instead of comparing the whole list again. The serial grows with every live
// step, so the view can tell that the step follows the list it shows; every other change of the
// list (a page, a reload, a merge) keeps the serial and is shown by comparing.
struct IncidentListStep
{
    quint64 serial = 0;
    int removedRow = -1;
    int insertedRow = -1;

    // The step that led from a list with the serial before to this one.
    bool follows(const IncidentListStep& before) const { return serial == before.serial + 1; }
};

} // namespace zt
