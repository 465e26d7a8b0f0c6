#pragma once

#include "base/ValueType.h"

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

    ZT_VALUE(EventCodeInfo, code, label, severity);
};

} // namespace zt
