#pragma once

#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// One outcome an operator can record for a contact person or a response team.
struct StatusOption
{
    // What the service stores: "accepted", "no_answer", "sent", "arrived", "unavailable".
    QString code;
    // In the current language.
    QString label;
    // 0xAARRGGBB.
    quint32 colour = 0;

    ZT_VALUE(StatusOption, code, label, colour);
};

// "accepted" (call answered), "no_answer".
QList<StatusOption> contactStatusOptions();
// "sent" (dispatched), "arrived", "unavailable".
QList<StatusOption> teamStatusOptions();

// The option whose code is the status, compared exactly (the last of several); none when no
// option has it, which shows as "Not contacted".
std::optional<StatusOption> currentStatusOption(const QList<StatusOption>& options,
                                                const QString& status);

} // namespace zt
