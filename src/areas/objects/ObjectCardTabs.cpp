/*
 * Decides which tabs an object card has and which of them a remembered index means. The object's
 * type selects a fixed ordered list of kinds, the access setting may drop one, and each remaining
 * kind gets its label as the list is built. The two position functions then check an index against
 * the number of tabs and differ only in what they give for one out of range.
 */
#include "areas/objects/ObjectCardTabs.h"

#include "areas/objects/texts/ObjectCardTabTexts.h"

namespace zt {

QString objectCardTabLabel(ObjectTabKind kind)
{
    using K = ObjectTabKind;
    using T = ObjectCardTabTexts;
    // There is no default branch, so a compiler can warn when a new kind is added without a label;
    // a value outside the enumeration falls through to an empty label.
    switch (kind) {
    case K::control:
        return T::control();
    case K::about:
        return T::about();
    case K::deviceOverview:
        return T::deviceOverview();
    case K::selectedDeviceOverview:
        return T::selectedDeviceOverview();
    case K::photos:
        return T::photos();
    case K::logs:
        return T::logs();
    case K::notes:
        return T::notes();
    case K::hubHistory:
        return T::hubHistory();
    case K::commands:
        return T::commands();
    case K::zones:
        return T::zones();
    case K::partitions:
        return T::partitions();
    case K::users:
        return T::users();
    case K::history:
        return T::history();
    case K::engineers:
        return T::engineers();
    case K::contacts:
        return T::contacts();
    case K::gbrGroups:
        return T::gbrGroups();
    case K::securityCompany:
        return T::securityCompany();
    case K::clientUsers:
        return T::clientUsers();
    case K::services:
        return T::services();
    }
    return {};
}

namespace {

// The order here is the order on the card, and tabs are remembered by position, so inserting or
// moving a kind changes what a stored index opens.
QList<ObjectTabKind> tabKindsOf(MonitoredObjectType type)
{
    using K = ObjectTabKind;
    switch (type) {
    case MonitoredObjectType::hub:
        return {K::control,         K::deviceOverview, K::about,
                K::securityCompany, K::photos,         K::logs,
                K::hubHistory,      K::notes,          K::selectedDeviceOverview,
                K::users,           K::zones,          K::partitions,
                K::commands,        K::services};
    case MonitoredObjectType::noda:
        return {K::control,    K::about,    K::securityCompany, K::photos,      K::logs,
                K::notes,      K::contacts, K::gbrGroups,       K::users,       K::zones,
                K::partitions, K::commands, K::engineers,       K::clientUsers, K::services};
    case MonitoredObjectType::virtual_:
        return {K::about, K::securityCompany, K::photos, K::logs,
                K::notes, K::gbrGroups,       K::zones,  K::services};
    }
    return {};
}

} // namespace

QList<ObjectCardTab> visibleTabs(MonitoredObjectType type, bool allObjectsAccess)
{
    QList<ObjectCardTab> tabs;
    for (const ObjectTabKind kind : tabKindsOf(type)) {
        // Skipping shifts the later tabs down by one. For a noda object engineers is at index 12
        // of 15 tabs; without it clientUsers takes 12, services takes 13, and a remembered 14 is
        // out of range.
        if (kind == ObjectTabKind::engineers && allObjectsAccess)
            continue;
        tabs.append({objectCardTabLabel(kind), kind});
    }
    return tabs;
}

int shownTabPosition(int index, int tabCount)
{
    // With 8 tabs, index 7 is kept, while 8 and -1 both give 0. With no tabs the result is still
    // 0, so it is not proof that a tab exists.
    return index >= 0 && index < tabCount ? index : 0;
}

std::optional<int> highlightedTabPosition(int index, int tabCount)
{
    if (index >= 0 && index < tabCount)
        return index;
    return std::nullopt;
}

} // namespace zt
