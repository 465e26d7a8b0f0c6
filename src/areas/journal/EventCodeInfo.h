#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace zt {

// One entry of the journal's event-code dictionary.
struct EventCodeInfo
{
    // Upper case, as the entries' codes are compared.
    QString code;
    QString label;
    // Upper case.
    QString severity;

    // Never fails: each field is the member's text form, empty when it is missing.
    static EventCodeInfo fromJson(const QJsonObject& json);

    ZT_VALUE(EventCodeInfo, code, label, severity);
};

} // namespace zt
