#pragma once

#include "areas/devices/config/ZoneGroupEditorInputs.h"
#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// What the zone and group editor holds while the user edits, taken from the record once when it
// opens.
struct ZoneGroupEditorValues
{
    QString name;
    std::optional<int> group;
    // In zones mode always a zone type code; a group keeps what its record says, often none.
    std::optional<int> algorithm;
    int entryDelay = 0;
    int exitDelay = 0;
    bool fireAutoRestore = false;
    bool enabled = true;
    bool bypassAllowed = false;
    bool chimeMode = false;
    bool instant = false;

    ZT_VALUE(ZoneGroupEditorValues, name, group, algorithm, entryDelay, exitDelay, fireAutoRestore,
             enabled, bypassAllowed, chimeMode, instant);
};

// The longest delay a device takes, and the shortest retry window of a fire zone C (code 9).
inline constexpr int kMaxDelaySeconds = 300;
inline constexpr int kRetryWindowMinimum = 60;
// The key zone: it arms and disarms its group and must have one.
inline constexpr int kKeyZoneCode = 10;

// The name's room on the device, in UTF-8 bytes: 39 for a zone, 31 for a group.
int nameByteLimit(DeviceConfigMode mode);

// The values of a record as the editor opens it: a zone's unknown or missing algorithm becomes
// 1, the delays are clamped to what the algorithm allows, a new record is enabled.
ZoneGroupEditorValues initialEditorValues(const ZoneGroupEditorInputs& inputs);

// The shortest entry delay of the algorithm: 60 s for code 9, else 0.
int entryDelayMinimum(std::optional<int> algorithm);
// The values with another algorithm, the entry delay clamped to its range.
ZoneGroupEditorValues withAlgorithm(ZoneGroupEditorValues values, int code);

// Which settings the editor shows and saves for a record of this mode and algorithm.
struct ZoneGroupSettings
{
    bool entryDelay = false;
    // The entry delay is the retry window of a fire zone C, with its hint.
    bool retryWindow = false;
    bool exitDelay = false;
    bool group = false;
    bool bypassAllowed = false;
    bool chime = false;
    bool instant = false;
    bool fireAutoRestore = false;
    // The temporary bypass of a zone on the noda path, not of a virtual object's partition.
    bool bypassPanel = false;

    ZT_VALUE(ZoneGroupSettings, entryDelay, retryWindow, exitDelay, group, bypassAllowed, chime,
             instant, fireAutoRestore, bypassPanel);
};
ZoneGroupSettings editorSettings(const ZoneGroupEditorInputs& inputs, std::optional<int> algorithm);

// "Edit zone", or "New zone · No. 5" with a no-break space, in the current language.
QString editorTitle(const ZoneGroupEditorInputs& inputs);

struct GroupPickerItem
{
    int number = 0;
    QString label;

    ZT_VALUE(GroupPickerItem, number, label);
};

// What the zone's group picker offers and says.
struct GroupPicker
{
    QList<GroupPickerItem> items;
    // The chosen group when an item has its number.
    std::optional<int> value;
    // Under the picker: no items, or no value.
    std::optional<QString> error;
    // The chosen group is not among the device's active ones.
    std::optional<QString> inactiveWarning;
    // A key zone's line: the group it needs (red) or what it does (grey).
    std::optional<QString> keyZoneLine;
    bool keyZoneLineIsError = false;

    ZT_VALUE(GroupPicker, items, value, error, inactiveWarning, keyZoneLine, keyZoneLineIsError);
};
GroupPicker groupPicker(const QMap<int, QString>& partitionNames, std::optional<int> group,
                        std::optional<int> algorithm);

// Save is offered: no notice, a name, and for a zone a group the device has (or, when it names
// none, any group but 0).
bool canSaveEditor(const ZoneGroupEditorInputs& inputs, const ZoneGroupEditorValues& values);

// The whole record as loaded, runtime keys included, with the editor's keys set for its mode:
// the delays, flags and algorithm a zone's type does not have go as 0 and false.
QJsonObject editorSaveBody(const ZoneGroupEditorInputs& inputs,
                           const ZoneGroupEditorValues& values);

} // namespace zt
