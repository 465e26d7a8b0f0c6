#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>

namespace zt {

// One fact of the card's about tab: its icon, caption and value, and whether the operator may
// copy the value.
struct ObjectInfoItem
{
    QString icon;
    QString label;
    QString value;
    bool copyable = false;

    ZT_VALUE(ObjectInfoItem, icon, label, value, copyable);
};

} // namespace zt
