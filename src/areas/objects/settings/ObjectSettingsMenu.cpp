/*
 * Decides which sections the object settings menu lists and how each entry looks.
 * shownSettingsSections picks them from the object type and the user's roles, and
 * settingsMenuEntries turns that list into entries, marking the current one and locking the
 * destructive ones while armed. isObjectArmedForSettings judges the armed state from the security
 * code. Icons, labels and captions are looked up separately by section or group, so the only text
 * an entry carries is its hint.
 */
#include "areas/objects/settings/ObjectSettingsMenu.h"

#include "areas/objects/MonitoredObject.h"
#include "areas/objects/ObjectSecurityStatus.h"
#include "areas/objects/texts/ObjectSettingsTexts.h"
#include "l10n/texts/ObjectTexts.h"

namespace zt {

bool isObjectArmedForSettings(const MonitoredObject& object)
{
    const QString code = objectSecurityStatusCode(object).toUpper();
    // "DISARMED" holds "ARM" as well, hence the second test. "ARMED" and "ALARM" count as armed,
    // "DISARMED" and an empty code do not.
    return code.contains(QLatin1String("ARM")) && !code.contains(QLatin1String("DISARM"));
}

ObjectSettingsGroup settingsSectionGroup(ObjectSettingsSection section)
{
    switch (section) {
    case ObjectSettingsSection::signal:
    case ObjectSettingsSection::timezone:
    case ObjectSettingsSection::userManual:
        return ObjectSettingsGroup::space;
    case ObjectSettingsSection::factoryReset:
    case ObjectSettingsSection::deleteObject:
        return ObjectSettingsGroup::danger;
    // A section not named above lands in the device group, so a new destructive one must join the
    // danger cases or its entry loses the danger mark.
    default:
        return ObjectSettingsGroup::device;
    }
}

namespace {

struct SettingsSectionLook
{
    const char* icon;
    // Refers to a static text that is called only when the label is wanted, so looking up an icon
    // builds no label.
    const Text& label;
};

SettingsSectionLook settingsSectionLook(ObjectSettingsSection section)
{
    using T = ObjectSettingsTexts;
    switch (section) {
    case ObjectSettingsSection::signal:
        return {"station", T::signal};
    case ObjectSettingsSection::timezone:
        return {"clockCircle", T::timezone};
    case ObjectSettingsSection::userManual:
        return {"book", T::userManual};
    case ObjectSettingsSection::outputs:
        return {"plugCircle", T::outputs};
    case ObjectSettingsSection::backlight:
        return {"lightbulb", T::backlight};
    case ObjectSettingsSection::sms:
        return {"chatRound", T::sms};
    case ObjectSettingsSection::pollInterval:
        return {"stopwatch", T::pollInterval};
    case ObjectSettingsSection::schedule:
        return {"clockCircle", T::schedule};
    case ObjectSettingsSection::fireReset:
        return {"fire", T::fireReset};
    case ObjectSettingsSection::reboot:
        return {"power", T::reboot};
    case ObjectSettingsSection::factoryReset:
        return {"restart", T::factoryReset};
    // Leaves the switch for the return below it, which gives the function a value on every path
    // without a default case.
    case ObjectSettingsSection::deleteObject:
        break;
    }
    return {"trashBin2", T::deleteObject};
}

} // namespace

QString settingsSectionIcon(ObjectSettingsSection section)
{
    return QLatin1String(settingsSectionLook(section).icon);
}

QString settingsSectionLabel(ObjectSettingsSection section)
{
    return settingsSectionLook(section).label();
}

QString settingsGroupCaption(ObjectSettingsGroup group)
{
    switch (group) {
    case ObjectSettingsGroup::space:
        return ObjectSettingsTexts::spaceGroup();
    case ObjectSettingsGroup::device:
        return ObjectSettingsTexts::deviceGroup();
    case ObjectSettingsGroup::danger:
        break;
    }
    // The danger caption comes from ObjectTexts, unlike the other two.
    return ObjectTexts::dangerZone();
}

QList<ObjectSettingsSection> shownSettingsSections(MonitoredObjectType type, const RoleSet& roles)
{
    // Type and role must both fit: an owner does not get the deletion on an object of another
    // type, nor does a user with neither role on a noda object.
    const bool mayDelete =
        type == MonitoredObjectType::noda &&
        (roles.count(AppRole::owner) || roles.count(AppRole::headOfInstallation));
    QList<ObjectSettingsSection> shown;
    // The menu order is the order in which enumValues yields the sections.
    for (const ObjectSettingsSection section : enumValues<ObjectSettingsSection>()) {
        if (section != ObjectSettingsSection::deleteObject || mayDelete)
            shown.append(section);
    }
    return shown;
}

QList<ObjectSettingsEntry> settingsMenuEntries(const QList<ObjectSettingsSection>& shown,
                                               ObjectSettingsSection current, bool armed)
{
    QList<ObjectSettingsEntry> entries;
    for (const ObjectSettingsSection section : shown) {
        ObjectSettingsEntry entry;
        entry.section = section;
        // Independent of enabled: the current section can be selected and locked at once.
        entry.selected = section == current;
        // A locked entry stays in the list with its reason instead of vanishing. When not armed,
        // the defaults stand: enabled and no hint.
        if (armed && section == ObjectSettingsSection::factoryReset) {
            entry.enabled = false;
            entry.hint = ObjectSettingsTexts::factoryResetArmed();
        } else if (armed && section == ObjectSettingsSection::deleteObject) {
            entry.enabled = false;
            entry.hint = ObjectSettingsTexts::deleteArmed();
        }
        // Follows the group and not the armed state, so the mark stays when the entry can be
        // chosen.
        entry.danger = settingsSectionGroup(section) == ObjectSettingsGroup::danger;
        entries.append(entry);
    }
    return entries;
}

} // namespace zt
