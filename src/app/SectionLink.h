#pragma once

#include "app/AppArea.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// One section of the navigation bar: where it leads and the drawing that stands for it.
struct SectionLink
{
    AppArea area = AppArea::monitoring;
    QString icon;
    QString route;

    bool operator==(const SectionLink&) const = default;
};

// The sections of the navigation bar, in its fixed order: monitoring, journal, objects,
// tickets. The other sections are reached from other screens.
QList<SectionLink> shellSectionLinks();

} // namespace zt
