#pragma once

#include "areas/devices/EngineerAssignment.h"
#include "areas/devices/access/ClientUser.h"
#include "areas/devices/access/CompanyEngineer.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The engineers tab of a device: a list request runs; the text of the last failed one; the
// assignments, which a failed load leaves as they were.
struct DeviceEngineersState
{
    bool loading = true;
    std::optional<QString> error;
    QList<EngineerAssignment> engineers;

    ZT_VALUE(DeviceEngineersState, loading, error, engineers);
};

// The assign dialog: the company's list loads; the assignment is sent; the text of its error
// box; the company's engineers; the e-mail chosen.
struct AssignEngineerState
{
    bool loading = true;
    bool saving = false;
    std::optional<QString> error;
    QList<CompanyEngineer> engineers;
    std::optional<QString> selected;

    ZT_VALUE(AssignEngineerState, loading, saving, error, engineers, selected);
};

// The client users tab of a device, in the order the service lists them.
struct ClientUsersState
{
    bool loading = true;
    std::optional<QString> error;
    QList<ClientUser> users;

    ZT_VALUE(ClientUsersState, loading, error, users);
};

} // namespace zt
