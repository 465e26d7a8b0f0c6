#pragma once

#include "areas/objects/MonitoredObjectType.h"
#include "areas/objects/ObjectTabKind.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// One tab of the object card: its label in the current language and what it shows.
struct ObjectCardTab
{
    QString label;
    ObjectTabKind kind = ObjectTabKind::control;

    ZT_VALUE(ObjectCardTab, label, kind);
};

// The label of a kind of tab, in the current language.
QString objectCardTabLabel(ObjectTabKind kind);

// The tabs an object of that kind shows, in their order. The engineers of a device are left out
// while the company lets its installers reach every object anyway (allObjectsAccess): a tab of
// people who may reach the device says nothing then.
QList<ObjectCardTab> visibleTabs(MonitoredObjectType type, bool allObjectsAccess);

// The tab whose content a remembered index shows: the index itself while it is one of the
// tabs, else the first tab (also for a negative index).
int shownTabPosition(int index, int tabCount);
// The tab button drawn as chosen: only the one at the remembered index, so an index beyond the
// tabs highlights none.
std::optional<int> highlightedTabPosition(int index, int tabCount);

} // namespace zt
