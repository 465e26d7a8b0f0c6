/*
 * Turns an output record into editable form values, supplies the choices the editor offers and
 * builds the request body from record and form. The record decides the form kind, and the kind
 * decides which form values reach the body; the rest are sent as the record had them. Number
 * fields stay as text while edited and are parsed only when the body is built.
 */
#include "areas/devices/settings/OutputEditorForm.h"

#include "areas/devices/settings/OutputWording.h"
#include "areas/devices/texts/DeviceConfigTexts.h"
#include "areas/devices/texts/OutputTexts.h"
#include "base/TextForm.h"

#include <QtCore/QJsonArray>

#include <algorithm>

namespace zt {

namespace output_editor_form {

// A QSet has no dependable order, so its codes are sorted before they are shown or sent.
QList<int> ascending(QSet<int> codes)
{
    QList<int> list(codes.begin(), codes.end());
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace output_editor_form

using output_editor_form::ascending;

OutputFormKind outputFormKind(const DeviceOutput& output)
{
    // Tested first, so a lamp or siren gets the groups-only form whatever isStart says.
    if (output.isLampOrSiren())
        return OutputFormKind::groupsOnly;
    if (output.isStart())
        return OutputFormKind::start;
    return OutputFormKind::generic;
}

OutputEditorForm OutputEditorForm::of(const DeviceOutput& output)
{
    OutputEditorForm form;
    form.pulseText = QString::number(output.pulseMs);
    form.delayText = QString::number(output.delayS);
    form.runTimeText = QString::number(output.timeS);
    form.source = output.src;
    form.sourceId = output.sid;
    form.tactic = output.ev;
    form.options = output.options;
    form.inverted = output.inverted;
    form.selectedGroups = QSet<int>(output.partitions.begin(), output.partitions.end());
    form.restore = output.restore;
    form.startMode = output.mode;
    return form;
}

void OutputEditorForm::chooseSource(int code)
{
    // Choosing the same source again keeps its id. A real change resets it to 0, because an id
    // picked under one source does not carry over to another.
    if (code == source)
        return;
    source = code;
    sourceId = 0;
}

void OutputEditorForm::chooseConfirmation(int value)
{
    // Replaces the two lowest bits and keeps the others: options 13 with value 2 gives 12 | 2 =
    // 14.
    options = (options & ~3) | (value & 3);
}

void OutputEditorForm::toggleGroup(int code)
{
    // remove() returns false when the code was not in the set, and only then is it added.
    if (!selectedGroups.remove(code))
        selectedGroups.insert(code);
}

QString OutputEditorForm::toString() const
{
    return TextForm(*this).str();
}

CodeItems codeItems(int last, int current, QString (*label)(int))
{
    CodeItems items;
    for (int code = 0; code <= last; ++code)
        items.append({code, label(code)});
    // A stored value outside the range stays selectable: last 3 and current 7 give 0, 1, 2, 3 and
    // 7.
    if (current < 0 || current > last)
        items.append({current, label(current)});
    return items;
}

CodeItems confirmationItems()
{
    return {{1, OutputTexts::sirenConfirmation()}, {2, OutputTexts::keyFobConfirmation()}};
}

std::optional<int> shownConfirmation(int options)
{
    // Only 1 and 2 have an item to show, so 0 and 3 both count as no choice. The stored options
    // are not changed by this.
    const int bits = options & 3;
    if (bits == 1 || bits == 2)
        return bits;
    return std::nullopt;
}

bool offersClearOnRestore(OutputFormKind kind, const OutputEditorForm& form)
{
    // The same number is looked up in a different field by kind: the start mode for a start
    // output, the tactic for a generic one.
    switch (kind) {
    case OutputFormKind::start:
        return form.startMode == 6;
    case OutputFormKind::generic:
        return form.tactic == 6;
    case OutputFormKind::groupsOnly:
        break;
    }
    return false;
}

QList<int> sourceIdCodes(const QMap<int, QString>& names, int sourceId)
{
    QSet<int> codes(names.keyBegin(), names.keyEnd());
    // Keeps a stored id in the list even when it has no name. Zero and below mean none is chosen
    // and add nothing.
    if (sourceId > 0)
        codes.insert(sourceId);
    return ascending(codes);
}

QString sourceIdLabel(int source, int code, const QMap<int, QString>& names)
{
    // A missing name and one of blanks alike end in the numbered label below: a group for source
    // 1, a zone for every other source.
    const QString name = names.value(code).trimmed();
    if (!name.isEmpty())
        return name;
    return source == 1 ? DeviceConfigTexts::groupNumbered().arg(code)
                       : DeviceConfigTexts::zoneNumbered().arg(code);
}

QList<int> groupChipCodes(const QMap<int, QString>& groupNames, const QSet<int>& selected)
{
    QSet<int> codes(groupNames.keyBegin(), groupNames.keyEnd());
    // Selected groups without a name still get a chip, so they can be switched off again.
    codes.unite(selected);
    return ascending(codes);
}

QString groupChipLabel(int code, const QMap<int, QString>& groupNames)
{
    return sourceIdLabel(1, code, groupNames);
}

int fieldNumber(const QString& text)
{
    bool ok = false;
    // " 15 " gives 15, while an empty text, letters or a number too large for int give 0. A minus
    // sign is accepted, so no lower limit is set here.
    const int number = text.trimmed().toInt(&ok, 10);
    return ok ? number : 0;
}

QJsonObject outputEditorBody(const DeviceOutput& record, const OutputEditorForm& form)
{
    QJsonArray partitions;
    for (int group : ascending(form.selectedGroups))
        partitions.append(group);
    const OutputFormKind kind = outputFormKind(record);
    // Starts from the record's values, with the groups already taken from the form. The inserts
    // below replace keys of the same name, so a field that a kind does not edit goes back
    // unchanged.
    QJsonObject body{
        {QStringLiteral("src"), record.src},         {QStringLiteral("sid"), record.sid},
        {QStringLiteral("ev"), record.ev},           {QStringLiteral("inverted"), record.inverted},
        {QStringLiteral("pulseMs"), record.pulseMs}, {QStringLiteral("mode"), record.mode},
        {QStringLiteral("delayS"), record.delayS},   {QStringLiteral("timeS"), record.timeS},
        {QStringLiteral("options"), record.options}, {QStringLiteral("behavior"), record.behavior},
        {QStringLiteral("partitions"), partitions},
    };
    switch (kind) {
    case OutputFormKind::groupsOnly:
        body.insert(QStringLiteral("type"), record.type);
        break;
    case OutputFormKind::start:
        // The type is fixed for this kind, not copied from the record. The delay is not edited
        // here and keeps the record's value.
        body.insert(QStringLiteral("type"), QStringLiteral("ZAP"));
        body.insert(QStringLiteral("mode"), form.startMode);
        body.insert(QStringLiteral("timeS"), fieldNumber(form.runTimeText));
        break;
    case OutputFormKind::generic:
        body.insert(QStringLiteral("src"), form.source);
        body.insert(QStringLiteral("sid"), form.sourceId);
        body.insert(QStringLiteral("ev"), form.tactic);
        body.insert(QStringLiteral("inverted"), form.inverted);
        body.insert(QStringLiteral("pulseMs"), fieldNumber(form.pulseText));
        body.insert(QStringLiteral("delayS"), fieldNumber(form.delayText));
        body.insert(QStringLiteral("timeS"), fieldNumber(form.runTimeText));
        body.insert(QStringLiteral("options"), form.options);
        break;
    }
    // The key is left out altogether when the choice is not offered, rather than sent as false.
    // The test uses the form's current mode or tactic, not the recorded one.
    if (offersClearOnRestore(kind, form))
        body.insert(QStringLiteral("restore"), form.restore);
    return body;
}

} // namespace zt
