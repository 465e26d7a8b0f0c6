#pragma once

#include "areas/devices/settings/DeviceOutput.h"
#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The form the output editor shows by the record's kind: a lamp or a siren only its groups,
// the START output its mode, start pulse and groups, any other the whole ordinary output.
enum class OutputFormKind
{
    groupsOnly,
    start,
    generic,
};
OutputFormKind outputFormKind(const DeviceOutput& output);

// The editor's working copy, taken from the record when it opens; it does not follow later
// changes of the list.
struct OutputEditorForm
{
    QString pulseText;
    QString delayText;
    // "Run time", or a START output's "Start pulse".
    QString runTimeText;
    int source = 0;
    int sourceId = 0;
    int tactic = 0;
    int options = 0;
    bool inverted = false;
    QSet<int> selectedGroups;
    bool restore = false;
    int startMode = 0;

    static OutputEditorForm of(const DeviceOutput& output);

    // A new source starts its id afresh; the same one changes nothing.
    void chooseSource(int code);
    // Sets bits 0-1 to the choice; every other bit stays as it was.
    void chooseConfirmation(int value);
    void toggleGroup(int code);

    ZT_VALUE(OutputEditorForm, pulseText, delayText, runTimeText, source, sourceId, tactic, options,
             inverted, selectedGroups, restore, startMode);
};

using CodeItems = QList<QPair<int, QString>>;

// The items of a code list: the codes 0 to last with their labels, and the current code
// appended when it is none of them, so that it shows and stays selectable.
CodeItems codeItems(int last, int current, QString (*label)(int));

// The confirmation options (1 siren, 2 key fob) and the one shown for these option bits: none,
// with the hint "Not set", when bits 0-1 are 0 or 3.
CodeItems confirmationItems();
std::optional<int> shownConfirmation(int options);

// Whether "Clear on restore" is offered: for tactic 6, or START mode 6.
bool offersClearOnRestore(OutputFormKind kind, const OutputEditorForm& form);

// The source id's choices: the numbers named for the source (groups for 1, zones for any
// other), and the current id when above 0, ascending without repeats. Empty: the editor shows
// a number field instead.
QList<int> sourceIdCodes(const QMap<int, QString>& names, int sourceId);
// A code's label: its name trimmed, else "Group N" for source 1 or "Zone N".
QString sourceIdLabel(int source, int code, const QMap<int, QString>& names);

// The groups selector's chips: the named groups and the selected ones, ascending; a chip's
// label is its name trimmed or "Group N".
QList<int> groupChipCodes(const QMap<int, QString>& groupNames, const QSet<int>& selected);
QString groupChipLabel(int code, const QMap<int, QString>& groupNames);

// A number field's value: its text as a decimal integer, 0 when it is empty or cannot be read
// (more digits than an int holds included: never a wrap).
int fieldNumber(const QString& text);

// The body of the write, by the record's kind: "partitions" is always the selected groups
// ascending; a lamp or siren sends its record's values and its type; the START output "ZAP",
// its mode, start pulse and, in mode 6, "restore"; any other kind no "type", the edited values
// and, for tactic 6, "restore". What the editor does not show goes back as the record had it.
QJsonObject outputEditorBody(const DeviceOutput& record, const OutputEditorForm& form);

} // namespace zt
