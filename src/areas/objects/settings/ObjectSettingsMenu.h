#pragma once

#include "api/access/Roles.h"
#include "areas/objects/MonitoredObjectType.h"
#include "areas/objects/ObjectSettingsGroup.h"
#include "areas/objects/ObjectSettingsSection.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

struct MonitoredObject;

// The object counts as armed while its security code, in capitals, holds "ARM" but not
// "DISARM": an alarm, a partial arming and the arming itself all keep the destructive sections
// closed. Judged on the object as the dialog was opened with it.
bool isObjectArmedForSettings(const MonitoredObject& object);

ObjectSettingsGroup settingsSectionGroup(ObjectSettingsSection section);
// The AppIcon name of the section's menu entry.
QString settingsSectionIcon(ObjectSettingsSection section);
// In the current language.
QString settingsSectionLabel(ObjectSettingsSection section);
QString settingsGroupCaption(ObjectSettingsGroup group);

// Every section in menu order, the deletion only for a noda object and a user who holds owner or
// head of installation: the service refuses everyone else.
QList<ObjectSettingsSection> shownSettingsSections(MonitoredObjectType type, const RoleSet& roles);

// One entry of the menu as it is drawn.
struct ObjectSettingsEntry
{
    ObjectSettingsSection section = ObjectSettingsSection::signal;
    bool selected = false;
    bool enabled = true;
    // A second line under the label: why the entry cannot be chosen.
    std::optional<QString> hint;
    bool danger = false;

    ZT_VALUE(ObjectSettingsEntry, section, selected, enabled, hint, danger);
};

// The entries of the shown sections, in their order: while armed, the factory reset and the
// deletion cannot be chosen and say why.
QList<ObjectSettingsEntry> settingsMenuEntries(const QList<ObjectSettingsSection>& shown,
                                               ObjectSettingsSection current, bool armed);

} // namespace zt
