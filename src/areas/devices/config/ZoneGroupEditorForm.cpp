/*
 * Turns a zone or group record into the editor's values and back into a record to save.
 * initialEditorValues fills the values once, withAlgorithm adjusts them to another zone type, and
 * editorSettings, groupPicker and canSaveEditor work out from them and the inputs what is shown
 * and whether saving is offered. editorSettings and editorSaveBody ask the same has... helpers, so
 * a delay or bypass right that is not shown for a type is also saved as 0 or false.
 */
#include "areas/devices/config/ZoneGroupEditorForm.h"

#include "areas/devices/config/DeviceRecordReaders.h"
#include "areas/devices/config/ZoneTypeLabels.h"
#include "areas/devices/texts/DeviceEditorTexts.h"

#include <algorithm>

namespace zt {

using namespace Qt::Literals::StringLiterals;

namespace {

bool isZones(const ZoneGroupEditorInputs& inputs)
{
    return inputs.mode == DeviceConfigMode::zones;
}

// A missing delay counts as 0 and is then raised to the minimum: with minimum 60, none gives 60
// and 900 gives 300. std::clamp needs minimum to be no more than kMaxDelaySeconds.
int clampDelay(std::optional<int> seconds, int minimum)
{
    return std::clamp(seconds.value_or(0), minimum, kMaxDelaySeconds);
}

// A zone without a type reads as code 1 wherever its type decides.
int zoneCode(std::optional<int> algorithm)
{
    return algorithm.value_or(1);
}

// Code 9 has an entry delay but no exit delay, because its entry delay field holds the retry
// window.
bool hasEntryDelay(int code)
{
    return code == 2 || code == 3 || code == 9;
}

bool hasExitDelay(int code)
{
    return code == 2 || code == 3;
}

bool hasBypassAllowed(int code)
{
    return code <= 4;
}

} // namespace

int nameByteLimit(DeviceConfigMode mode)
{
    return mode == DeviceConfigMode::partitions ? 31 : 39;
}

int entryDelayMinimum(std::optional<int> algorithm)
{
    // An empty optional is unequal to 9, so a record without a type gets 0.
    return algorithm == 9 ? kRetryWindowMinimum : 0;
}

ZoneGroupEditorValues initialEditorValues(const ZoneGroupEditorInputs& inputs)
{
    const QJsonObject& record = inputs.record;
    ZoneGroupEditorValues values;
    values.name = firstTextOf(record, {"name"_L1});
    values.group = firstIntOf(record, {"partitionNum"_L1, "partitionNumber"_L1});
    values.algorithm = firstIntOf(record, {"algorithmId"_L1, "algorithmCode"_L1, "algorithm"_L1});
    // The type has to be settled before the entry delay is read, since it sets the minimum: code 9
    // with "entryDelayS" 20 opens at 60.
    if (isZones(inputs) && !(values.algorithm && zoneTypeLabel(*values.algorithm)))
        values.algorithm = 1;
    values.entryDelay =
        clampDelay(firstIntOf(record, {"entryDelayS"_L1}), entryDelayMinimum(values.algorithm));
    values.exitDelay = clampDelay(firstIntOf(record, {"exitDelayS"_L1}), 0);
    values.fireAutoRestore = parseFlexibleBool(record.value("fireAutoRestore"_L1));
    // A new record opens enabled even when it carries "enabled" false; a listed one is enabled
    // unless its value reads as false.
    values.enabled = inputs.isNew || parseFlexibleBool(record.value("enabled"_L1), true);
    values.bypassAllowed = parseFlexibleBool(record.value("bypassAllowed"_L1));
    values.chimeMode = parseFlexibleBool(record.value("chimeMode"_L1));
    values.instant = parseFlexibleBool(record.value("instant"_L1));
    return values;
}

// Only the entry delay is adjusted: 20 becomes 60 on a change to code 9 and stays 60 on a change
// back to 2. The exit delay and the flags keep their values even where the new type has no use for
// them, and editorSaveBody leaves them out at save time.
ZoneGroupEditorValues withAlgorithm(ZoneGroupEditorValues values, int code)
{
    values.algorithm = code;
    values.entryDelay = clampDelay(values.entryDelay, entryDelayMinimum(code));
    return values;
}

ZoneGroupSettings editorSettings(const ZoneGroupEditorInputs& inputs, std::optional<int> algorithm)
{
    ZoneGroupSettings settings;
    settings.retryWindow = algorithm == 9;
    if (!isZones(inputs)) {
        settings.entryDelay = true;
        settings.exitDelay = true;
        settings.fireAutoRestore = true;
        return settings;
    }
    // A missing type is treated as code 1, which shows the group, bypass right, chime and instant
    // settings but no delays.
    const int code = zoneCode(algorithm);
    settings.entryDelay = hasEntryDelay(code);
    settings.exitDelay = hasExitDelay(code);
    settings.group = true;
    settings.bypassAllowed = hasBypassAllowed(code);
    settings.chime = code != kKeyZoneCode;
    settings.instant = true;
    settings.bypassPanel = inputs.noda && !inputs.partition;
    return settings;
}

QString editorTitle(const ZoneGroupEditorInputs& inputs)
{
    using T = DeviceEditorTexts;
    const bool zones = isZones(inputs);
    if (!inputs.isNew)
        return zones ? T::editZone() : T::editGroup();
    const QString title = zones ? T::newZone() : T::newGroup();
    // A slot without a number has nothing to follow the separator.
    const std::optional<int> number = recordNumber(inputs.record, inputs.mode);
    return number ? title + T::numbered(*number) : title;
}

GroupPicker groupPicker(const QMap<int, QString>& partitionNames, std::optional<int> group,
                        std::optional<int> algorithm)
{
    using T = DeviceEditorTexts;
    GroupPicker picker;
    for (auto entry = partitionNames.constBegin(); entry != partitionNames.constEnd(); ++entry) {
        const QString name = entry.value().trimmed();
        picker.items.append({entry.key(), name.isEmpty() ? T::partition(entry.key()) : name});
    }
    // When the device names no groups, the record's own group is offered so that the choice can be
    // kept. Group 0 is not offered, in line with canSaveEditor, which refuses it.
    if (partitionNames.isEmpty() && group && *group != 0)
        picker.items.append({*group, T::partition(*group)});
    // An empty group equals no item number, so value then stays empty.
    for (const GroupPickerItem& item : picker.items) {
        if (item.number == group)
            picker.value = item.number;
    }
    if (picker.items.isEmpty())
        picker.error = T::noActiveGroups();
    else if (!picker.value)
        picker.error = T::selectGroup();
    // This can come together with the error above: group 5 with only 1 and 2 named has no matching
    // item, so the picker asks for a group and also warns that the old one is inactive.
    if (!partitionNames.isEmpty() && group && !partitionNames.contains(*group))
        picker.inactiveWarning = T::inactiveGroup();
    // The line depends on whether a group is set, not on picker.value, so an inactive group still
    // gets the explanation.
    if (algorithm == kKeyZoneCode) {
        picker.keyZoneLineIsError = !group;
        picker.keyZoneLine = group ? T::keyZoneExplained() : T::keyZoneNeedsGroup();
    }
    return picker;
}

bool canSaveEditor(const ZoneGroupEditorInputs& inputs, const ZoneGroupEditorValues& values)
{
    if (inputs.notice || values.name.trimmed().isEmpty())
        return false;
    if (!isZones(inputs))
        return true;
    // The two group tests pass for the same groups for which groupPicker sets a value, so a change
    // to one rule belongs in the other.
    if (!inputs.partitionNames.isEmpty())
        return values.group && inputs.partitionNames.contains(*values.group);
    return values.group && *values.group != 0;
}

QJsonObject editorSaveBody(const ZoneGroupEditorInputs& inputs, const ZoneGroupEditorValues& values)
{
    QJsonObject body = inputs.record;
    body.insert("name"_L1, values.name.trimmed());
    body.insert("enabled"_L1, values.enabled);
    // A group's delays and fire flag go out as held, since no zone type decides about them.
    if (!isZones(inputs)) {
        body.insert("entryDelayS"_L1, values.entryDelay);
        body.insert("exitDelayS"_L1, values.exitDelay);
        body.insert("fireAutoRestore"_L1, values.fireAutoRestore);
        return body;
    }
    const int code = zoneCode(values.algorithm);
    // Values held over from another type are cleared here: code 1 with an entry delay of 30 saves
    // 0, and code 9 keeps its entry delay but saves 0 for the exit delay.
    body.insert("entryDelayS"_L1, hasEntryDelay(code) ? values.entryDelay : 0);
    body.insert("exitDelayS"_L1, hasExitDelay(code) ? values.exitDelay : 0);
    // With no group or type held, the key is not written, so whatever the loaded record had under
    // it stays.
    if (values.group)
        body.insert("partitionNum"_L1, *values.group);
    if (values.algorithm)
        body.insert("algorithmId"_L1, *values.algorithm);
    body.insert("bypassAllowed"_L1, hasBypassAllowed(code) && values.bypassAllowed);
    body.insert("chimeMode"_L1, code != kKeyZoneCode && values.chimeMode);
    body.insert("instant"_L1, values.instant);
    return body;
}

} // namespace zt
