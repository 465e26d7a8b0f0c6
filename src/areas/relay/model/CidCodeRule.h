#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace zt {

// The Contact ID code one kind of event is sent as.
struct CidCodeRule
{
    int code = 0;
    // The qualifier: R rather than E.
    bool restore = false;
    // A disabled rule keeps events of this kind from being forwarded at all.
    bool enabled = true;

    // "E" or "R" and the code padded to three digits: E132, R001, E1234. The screens show rules
    // this way and the built-in CID table is keyed by it.
    QString key() const;
    // The same code and qualifier, switched on or off.
    CidCodeRule withEnabled(bool on) const { return CidCodeRule{code, restore, on}; }

    // {"code", "restore", "enabled"}: stored per receiver and sent to the server as it is.
    QJsonObject toJson() const;
    // "code" is required; an absent qualifier reads as E and an absent flag as enabled. Throws
    // RelayRecordException.
    static CidCodeRule fromJson(const QJsonObject& json);

    ZT_VALUE(CidCodeRule, code, restore, enabled);
};

} // namespace zt
