#pragma once

#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zt {

// One topic of the built-in guide: its icon, its title and its hints, in the current language.
struct UserGuideSection
{
    QString icon;
    QString title;
    QStringList items;

    ZT_VALUE(UserGuideSection, icon, title, items);
};

// The nine topics in their order, in the current language.
QList<UserGuideSection> userGuideSections();

} // namespace zt
