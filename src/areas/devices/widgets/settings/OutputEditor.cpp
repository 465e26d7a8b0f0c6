/*
 * Edits one output in a working copy and redraws the whole list of controls from that copy
 * whenever a choice may change which rows are shown. Handlers write to the form first and then
 * call render(), which builds new widgets and hands them to the frame's setChildren(). Text fields
 * write to the form without a redraw, so typing is not interrupted. The provider supplies only the
 * saving flag and the group and zone names; the record and the form are not refreshed from it.
 * save() turns the record and form into a request body and closes the dialog when the write
 * succeeds.
 */
#include "areas/devices/widgets/settings/OutputEditor.h"

#include "app/async/Futures.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/settings/OutputWording.h"
#include "areas/devices/settings/OutputsNotifier.h"
#include "areas/devices/texts/OutputTexts.h"
#include "areas/devices/widgets/config/DialogPickerField.h"
#include "areas/devices/widgets/config/DialogTextField.h"
#include "areas/devices/widgets/settings/OutputFormBlocks.h"
#include "areas/devices/widgets/settings/OutputGroupsSelector.h"

#include <QtWidgets/QComboBox>

namespace zt {

// The order of initialisation matters: the base class reads the output for its title before it is
// moved into m_record, and m_form and m_kind are then computed from m_record. In the class,
// m_record must therefore stay declared before both.
OutputEditor::OutputEditor(QWidget* host, ProviderScope& scope, QString deviceId,
                           DeviceOutput output)
    : OutputDialogFrame(host, scope.read(timeSourceProvider),
                        outputTitle(output.type, output.outputNum)),
      m_scope(scope), m_deviceId(std::move(deviceId)), m_record(std::move(output)),
      m_form(OutputEditorForm::of(m_record)), m_kind(outputFormKind(m_record))
{
    setObjectName(QStringLiteral("outputEditor"));
    const auto& provider = outputsSettingsProvider(m_deviceId);
    const OutputsSettingsState& state = scope.read(provider);
    m_groupNames = state.groupNames;
    m_zoneNames = state.zoneNames;
    m_watch = scope.listen(
        provider, [this](const OutputsSettingsState&, const OutputsSettingsState& after) {
            // The lock follows every change of state, but the list is redrawn only when the names
            // differ from the copies kept here. Without that test each provider change, the start
            // and end of a save included, would replace all controls.
            setLocked(after.saving);
            if (after.groupNames == m_groupNames && after.zoneNames == m_zoneNames)
                return;
            m_groupNames = after.groupNames;
            m_zoneNames = after.zoneNames;
            render();
        });
    setOnSave([this] { save(); });
    render();
    // The listener reports only later changes, so a save already running when the dialog opens is
    // picked up here.
    setLocked(state.saving);
}

void OutputEditor::save()
{
    // While a save runs, a second call, also one made directly from code, must not start another
    // write.
    if (isLocked())
        return;
    const QJsonObject body = outputEditorBody(m_record, m_form);
    m_scope.notifier(outputsSettingsProvider(m_deviceId))
        .save(body, m_record.outputNum)
        .then(guarded(this, [this](bool saved) {
            // On false the form is left as it is, so the edits can be sent again.
            if (saved)
                choose(true);
        }));
}

// m_kind is fixed at construction, so the same branch runs on every redraw; only the rows within
// it vary with the form.
void OutputEditor::render()
{
    QList<QWidget*> children;
    switch (m_kind) {
    case OutputFormKind::groupsOnly:
        children.append(groupsSelector());
        break;
    case OutputFormKind::start:
        renderStart(children);
        break;
    case OutputFormKind::generic:
        renderGeneric(children);
        break;
    }
    setChildren(children);
}

void OutputEditor::renderStart(QList<QWidget*>& children)
{
    // The new mode may change the answer of offersClearOnRestore, which is asked again with the
    // changed form on the redraw.
    children.append(picker(OutputTexts::startMode(),
                           codeItems(6, m_form.startMode, &startModeLabel), m_form.startMode,
                           QString(), [this](int code) {
                               m_form.startMode = code;
                               render();
                           }));
    if (offersClearOnRestore(m_kind, m_form))
        addClearOnRestore(children);
    children.append(makeOutputDivider());
    // The start pulse lives in runTimeText, the same form field that the generic form shows as the
    // run time; pulseText is not touched here.
    children.append(numberField(OutputTexts::startPulse(), m_form.runTimeText,
                                [this](const QString& text) { m_form.runTimeText = text; }));
    children.append(makeOutputDivider());
    children.append(groupsSelector());
}

void OutputEditor::renderGeneric(QList<QWidget*>& children)
{
    children.append(picker(OutputTexts::tactic(), codeItems(6, m_form.tactic, &tacticLabel),
                           m_form.tactic, QString(), [this](int code) {
                               m_form.tactic = code;
                               render();
                           }));
    if (offersClearOnRestore(m_kind, m_form))
        addClearOnRestore(children);
    children.append(makeOutputDivider());
    children.append(picker(OutputTexts::source(), codeItems(2, m_form.source, &sourceLabel),
                           m_form.source, QString(), [this](int code) {
                               m_form.chooseSource(code);
                               render();
                           }));
    children.append(makeOutputDivider());
    // Source 0 has no id to choose, so the section is left out. Choosing source 1 redraws the form
    // with a group section, and any other non-zero source gives a zone section.
    if (m_form.source != 0) {
        children.append(sourceIdSection());
        children.append(makeOutputDivider());
    }
    children.append(numberField(OutputTexts::pulse(), m_form.pulseText,
                                [this](const QString& text) { m_form.pulseText = text; }));
    children.append(makeOutputDivider());
    children.append(numberField(OutputTexts::delay(), m_form.delayText,
                                [this](const QString& text) { m_form.delayText = text; }));
    children.append(makeOutputDivider());
    children.append(numberField(OutputTexts::runTime(), m_form.runTimeText,
                                [this](const QString& text) { m_form.runTimeText = text; }));
    children.append(makeOutputDivider());
    // The value shown is derived from the options by shownConfirmation, and "not set" goes along
    // as the hint for when there is none.
    children.append(picker(OutputTexts::options(), confirmationItems(),
                           shownConfirmation(m_form.options), OutputTexts::notSet(),
                           [this](int value) {
                               m_form.chooseConfirmation(value);
                               render();
                           }));
    children.append(makeOutputDivider());
    children.append(groupsSelector());
    // No other row depends on the polarity, so the handler only stores it and the check box shows
    // its own new state.
    children.append(new OutputCheckboxRow(OutputTexts::polarity(), m_form.inverted,
                                          [this](bool on) { m_form.inverted = on; }));
}

void OutputEditor::addClearOnRestore(QList<QWidget*>& children)
{
    children.append(
        new OutputCheckboxRow(OutputTexts::clearOnRestore(), m_form.restore, [this](bool on) {
            // The note below depends on this value, so a toggle redraws the list. That replaces
            // the check box while its own signal is still being handled, which works because the
            // frame deletes the old list later. The new box has the same object name, so it gets
            // the keyboard focus back.
            m_form.restore = on;
            render();
        }));
    children.append(m_form.restore ? new OutputNoteText(OutputTexts::clearsItself(), true)
                                   : new OutputNoteText(OutputTexts::heldUntilReset(), false));
}

// Offers the ids as a drop-down or, when there are no codes to list, as a plain number field. With
// source 1 and a known group 3, for instance, the picker lists code 3 with its label; with source
// 2 the zone names are used in the same way.
QWidget* OutputEditor::sourceIdSection()
{
    const bool group = m_form.source == 1;
    const QMap<int, QString>& names = group ? m_groupNames : m_zoneNames;
    const QString label = group ? OutputTexts::group() : OutputTexts::zone();
    const QList<int> codes = sourceIdCodes(names, m_form.sourceId);
    if (codes.isEmpty()) {
        // The typed text is converted on every change and only the number is kept, so a later
        // redraw shows the number and not the text as typed.
        return numberField(label, QString::number(m_form.sourceId),
                           [this](const QString& text) { m_form.sourceId = fieldNumber(text); });
    }
    CodeItems items;
    for (int code : codes)
        items.append({code, sourceIdLabel(m_form.source, code, names)});
    // An id that is not among the codes is passed as no value, together with the hint to select
    // one.
    const std::optional<int> value =
        codes.contains(m_form.sourceId) ? std::optional<int>(m_form.sourceId) : std::nullopt;
    return picker(label, items, value,
                  group ? OutputTexts::selectGroup() : OutputTexts::selectZone(), [this](int code) {
                      m_form.sourceId = code;
                      render();
                  });
}

QWidget* OutputEditor::groupsSelector()
{
    // The label function keeps its own copy of the names, so it does not depend on m_groupNames,
    // which the listener may replace.
    const QMap<int, QString> names = m_groupNames;
    return new OutputGroupsSelector(
        groupChipCodes(names, m_form.selectedGroups), m_form.selectedGroups,
        [names](int code) { return groupChipLabel(code, names); },
        [this](int code) {
            m_form.toggleGroup(code);
            render();
        },
        names.isEmpty());
}

// Every drop-down of the form is made here, so they all share the delayed handling of a choice.
// The inner call copies onChosen because the field that held it may be gone by the time it runs.
// With the dialog as its context object, a queued call is dropped if the dialog is destroyed
// first.
QWidget* OutputEditor::picker(const QString& label, const CodeItems& items,
                              std::optional<int> value, const QString& hint,
                              std::function<void(int)> onChosen)
{
    auto* field = new DialogPickerField(label, [onChosen, this](int code) {
        // Chosen from inside the drop-down: the dialog draws itself anew after the choice.
        QMetaObject::invokeMethod(
            this, [onChosen, code] { onChosen(code); }, Qt::QueuedConnection);
    });
    QList<DialogPickerField::Item> shown;
    for (const auto& item : items)
        shown.append({item.first, item.second});
    field->show(shown, value, hint, std::nullopt);
    // The name lets setChildren() return the focus to this box after a redraw, so it must stay the
    // same from one redraw to the next and differ between pickers.
    field->box()->setObjectName(QStringLiteral("picker:") + label);
    return field;
}

QWidget* OutputEditor::numberField(const QString& label, const QString& text,
                                   std::function<void(const QString&)> onChanged)
{
    return makeOutputNumberField(label, text, std::move(onChanged));
}

} // namespace zt
