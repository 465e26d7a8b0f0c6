/*
 * Edits one arming schedule in a dialog over the window. Apart from the name, which stays in its
 * field until currentSchedule merges it, edits go through change, which replaces the working copy
 * and has renderForm rebuild the changing part of the form. renderForm ends in renderState, which
 * validates and sets what is enabled; typing a name runs renderState alone. The device's schedules
 * state supplies the saving flag and the partition names, and a change in it rebuilds the form
 * too. Saving, deleting and picking are asynchronous, and their answers come back through futures.
 */
#include "areas/devices/widgets/settings/ScheduleEditorDialog.h"

#include "app/async/Futures.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/settings/ScheduleSummaries.h"
#include "areas/devices/settings/SchedulesNotifier.h"
#include "areas/devices/texts/ScheduleTexts.h"
#include "areas/devices/widgets/config/ConfigDeletionConfirm.h"
#include "areas/devices/widgets/config/SettingSwitchRow.h"
#include "areas/devices/widgets/settings/ScheduleFormPieces.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/CardScrollBar.h"
#include "kit/components/DateTimePickers.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/TooltipIconButton.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>

namespace zt {

namespace schedule_editor {

constexpr int kMaxWidth = 560;
// Minutes since midnight at which the time picker opens when no usable time is set: 18 * 60 = 1080
// is 18:00 for arming, 8 * 60 = 480 is 08:00 for disarming.
constexpr int kArmingStart = 18 * 60;
constexpr int kDisarmingStart = 8 * 60;

QLabel* hint(const QString& text, QWidget* parent)
{
    QLabel* label = makeLabel(text, 12, QFont::Normal, colourAt(palette::secondaryText), parent);
    label->setWordWrap(true);
    return label;
}

QString nameFieldStyle(bool blank)
{
    return QStringLiteral("QLineEdit { background: #19242E; color: white; border: 1px solid %1;"
                          " border-radius: 8px; padding: 8px 10px; font-size: 14px; }")
        .arg(blank ? QStringLiteral("#DC2222") : QStringLiteral("#1A2C3E"));
}

} // namespace schedule_editor

// The constructor only builds the editor; presenting it and putting the keyboard in the name field
// happen here. A widget's window() is never null, so only a null context gives a null result.
ScheduleEditorDialog* ScheduleEditorDialog::open(ProviderScope& scope, QWidget* context,
                                                 const QString& deviceId,
                                                 const ArmingSchedule& schedule, bool isNew)
{
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return nullptr;
    auto* dialog = new ScheduleEditorDialog(scope, host, deviceId, schedule, isNew);
    dialog->present();
    dialog->m_name->setFocus();
    return dialog;
}

ScheduleEditorDialog::ScheduleEditorDialog(ProviderScope& scope, QWidget* host,
                                           const QString& deviceId, const ArmingSchedule& schedule,
                                           bool isNew)
    : OverlayQuestion<bool>(
          host, colourAt(palette::dialogSurface),
          {.maxWidth = schedule_editor::kMaxWidth, .sideMargin = 24, .verticalMargin = 20}, false),
      m_scope(scope), m_deviceId(deviceId), m_isNew(isNew), m_working(schedule),
      m_time(scope.read(timeSourceProvider)), m_pickers(scope.read(dateTimePickersProvider))
{
    setObjectName(QStringLiteral("scheduleEditor"));
    QWidget* card = this->card();
    card->setMaximumHeight(760);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(12);

    auto* header = new QHBoxLayout;
    m_title = makeLabel(isNew ? ScheduleTexts::newScenario() : ScheduleTexts::scenario(), 18,
                        QFont::DemiBold, Qt::white, card);
    header->addWidget(m_title, 1);
    m_close = new TooltipIconButton(
        AppIconData{QStringLiteral("closeCircle")}, CommonTexts::close(), [this] { choose(false); },
        card);
    m_close->setObjectName(QStringLiteral("scheduleEditorClose"));
    header->addWidget(m_close);
    column->addLayout(header);

    // Made without a parent; the scroll area takes ownership in setWidget below.
    m_form = new QWidget;
    auto* form = new QVBoxLayout(m_form);
    form->setContentsMargins(0, 0, 8, 0);
    form->setSpacing(10);
    form->addWidget(makeLabel(ScheduleTexts::name(), 13, QFont::Normal,
                              colourAt(palette::secondaryText), m_form));
    m_name = new QLineEdit(scheduleTitle(schedule), m_form);
    m_name->setObjectName(QStringLiteral("scheduleName"));
    m_name->setPlaceholderText(ScheduleTexts::namePlaceholder());
    form->addWidget(m_name);
    m_nameError = makeLabel(ScheduleTexts::nameRequired(), 12, QFont::Normal,
                            colourAt(palette::accentRed), m_form);
    form->addWidget(m_nameError);
    // Connected after the field has its first text, so it first fires on a later edit. renderState
    // uses m_validation, which is null until the first renderForm.
    QObject::connect(m_name, &QLineEdit::textChanged, this, [this] { renderState(); });
    // The host for the part that renderForm replaces. The name field stays outside it, so its text
    // and cursor survive every rebuild.
    auto* changingHost = new QWidget(m_form);
    m_changingColumn = new QVBoxLayout(changingHost);
    m_changingColumn->setContentsMargins(0, 0, 0, 0);
    form->addWidget(changingHost);
    form->addStretch(1);
    auto* scroll = new QScrollArea(card);
    scroll->setWidgetResizable(true);
    useCardScrollBar(*scroll);
    // setWidget also turns on background filling for its widget, so filling can only be turned off
    // after this call.
    scroll->setWidget(m_form);
    // The scroll area fills its body with the light ground of the platform otherwise.
    m_form->setAutoFillBackground(false);
    column->addWidget(scroll, 1);

    // Outside the scroll area, so Save stays in view however long the form grows within the card's
    // height limit.
    auto* footer = new QHBoxLayout;
    m_save = new DialogActionButton(
        CommonTexts::save(), [this] { save(); }, true, card);
    m_save->setObjectName(QStringLiteral("scheduleSave"));
    footer->addWidget(m_save, 1);
    m_saveSpinner = new SmallSpinner(m_time, 20, 2, colourAt(accentColour()), card);
    footer->addWidget(m_saveSpinner);
    column->addLayout(footer);
    setDefaultButton(m_save);

    // The new state is not copied into m_working, so edits not yet saved survive it. The rebuild
    // is what brings a changed saving flag or new partition names onto the screen.
    m_subscription =
        scope.listen(schedulesProvider(deviceId),
                     [this](const SchedulesState&, const SchedulesState&) { renderForm(); });
    // Needs the footer built above, because renderState, at its end, writes to the Save button and
    // its spinner.
    renderForm();
    fitToHost();
}

const SchedulesState& ScheduleEditorDialog::schedules() const
{
    return m_scope.read(schedulesProvider(m_deviceId));
}

bool ScheduleEditorDialog::isSaving() const
{
    return schedules().saving;
}

// A name of spaces alone counts as blank.
bool ScheduleEditorDialog::hasName() const
{
    return !m_name->text().trimmed().isEmpty();
}

// The typed name joins the copy only here: "  Night " is handed on as "Night", while m_working
// keeps its old name. A blank field falls back to that old name, so validate cannot notice it and
// renderState checks hasName separately.
ArmingSchedule ScheduleEditorDialog::currentSchedule() const
{
    const QString name = m_name->text().trimmed();
    return name.isEmpty() ? m_working : m_working.copyWith({.name = name});
}

QString ScheduleEditorDialog::titleText() const
{
    return m_title->text();
}

// isVisibleTo asks whether the label would show within the dialog, so the answer also holds before
// the dialog itself is on screen.
QString ScheduleEditorDialog::validationText() const
{
    return m_validation && m_validation->isVisibleTo(this) ? m_validation->text() : QString();
}

QString ScheduleEditorDialog::nameErrorText() const
{
    return m_nameError->isVisibleTo(this) ? m_nameError->text() : QString();
}

// The saving check matters for answers that arrive late: a picker opened before a save may answer
// while it runs, and the copy being saved must not drift from the one on screen.
void ScheduleEditorDialog::change(const ArmingSchedule& next)
{
    if (isSaving())
        return;
    m_working = next;
    renderForm();
}

void ScheduleEditorDialog::renderForm()
{
    // The control that had the keyboard gets it back in the rebuilt form.
    QWidget* focused = QApplication::focusWidget();
    // Read before the old form is hidden, since hiding a focused widget takes the focus away.
    // Focus outside the changing part, as in the name field, gives an empty name and is left
    // alone.
    const QString focusName = focused && m_changing && m_changing->isAncestorOf(focused)
                                  ? focused->objectName()
                                  : QString();
    // The old form goes once the event that changed it is over: the chip or switch pressed is
    // one of its children.
    if (m_changing) {
        // Until its deferred deletion the old form is still in the column; hidden, it takes no
        // room beside the new one.
        m_changing->hide();
        m_changing->deleteLater();
    }
    m_changing = new QWidget;
    m_changingColumn->addWidget(m_changing);
    // These point into the old form. The date row, the weekday picker and Delete are not built
    // every time, so without the reset they would dangle; the other rows are assigned anew below.
    m_switchRows.clear();
    m_dateRow = nullptr;
    m_weekdays = nullptr;
    m_delete = nullptr;

    QWidget* box = m_changing;
    auto* form = new QVBoxLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(10);
    // The callback outlives this method, so it holds its own copy of changed, which reads
    // m_working at the press, not at the build. The row "enabledRow" gets a switch named
    // "enabledRowSwitch"; such distinct names are what the focus is restored by.
    const auto switchRow = [this, box, form](const QString& label, bool value, const char* name,
                                             std::function<ArmingSchedule(bool)> changed) {
        auto* row = new SettingSwitchRow(
            label, {}, value, [this, changed](bool on) { change(changed(on)); }, box);
        row->setObjectName(QLatin1String(name));
        row->toggle()->setObjectName(QLatin1String(name) + QStringLiteral("Switch"));
        m_switchRows.append(row);
        form->addWidget(row);
    };
    switchRow(ScheduleTexts::enabled(), m_working.enabled, "enabledRow",
              [this](bool on) { return m_working.copyWith({.enabled = on}); });
    switchRow(ScheduleTexts::nightMode(), m_working.stay, "nightRow",
              [this](bool on) { return m_working.copyWith({.stay = on}); });
    form->addWidget(schedule_editor::hint(ScheduleTexts::nightModeHint(), box));
    // An unset minute stays empty, so the row can show its "not set" text in place of a time.
    const auto shownTime = [](const std::optional<qint64>& minute) -> std::optional<QString> {
        if (!minute)
            return std::nullopt;
        return formatMinuteOfDay(minute);
    };
    m_armRow = new ScheduleValueRow(
        ScheduleTexts::arming(), shownTime(m_working.armMinute), ScheduleTexts::timeNotSet(),
        [this] { pickTime(true); }, {}, QStringLiteral("clockCircle"), box);
    m_armRow->setObjectName(QStringLiteral("armingRow"));
    form->addWidget(m_armRow);
    // Stays empty without a disarming time, so there is a clear action only when there is
    // something to clear. The arming row is given none at all. Clearing has a flag of its own,
    // because a copyWith that does not mention disarmMinute leaves it as it is.
    std::function<void()> clear;
    if (m_working.disarmMinute)
        clear = [this] { change(m_working.copyWith({.clearDisarmMinute = true})); };
    m_disarmRow = new ScheduleValueRow(
        ScheduleTexts::disarming(), shownTime(m_working.disarmMinute), ScheduleTexts::timeNotSet(),
        [this] { pickTime(false); }, std::move(clear), QStringLiteral("clockCircle"), box);
    m_disarmRow->setObjectName(QStringLiteral("disarmingRow"));
    form->addWidget(m_disarmRow);
    switchRow(ScheduleTexts::oneTimeScenario(), m_working.oneShot, "oneTimeRow",
              [this](bool on) { return m_working.copyWith({.oneShot = on}); });
    form->addWidget(schedule_editor::hint(ScheduleTexts::oneTimeHint(), box));
    // A one-time scenario is set by date, a repeating one by weekdays, so one of the two pointers
    // is null after each build. The toggle asks copyWith for oneShot alone, not for a reset of the
    // date or the day mask.
    if (m_working.oneShot) {
        m_dateRow = new ScheduleValueRow(
            ScheduleTexts::date(),
            m_working.date ? std::optional(formatScheduleDate(*m_working.date)) : std::nullopt,
            ScheduleTexts::dateNotSet(), [this] { pickDate(); }, {}, QStringLiteral("calendar"),
            box);
        m_dateRow->setObjectName(QStringLiteral("dateRow"));
        form->addWidget(m_dateRow);
    } else {
        m_weekdays = new WeekdayPicker(
            m_working.daysMask,
            [this](qint64 mask) { change(m_working.copyWith({.daysMask = mask})); }, box);
        form->addWidget(m_weekdays);
    }
    m_partitions = new SchedulePartitionPicker(
        m_working.partitionsMask, schedules().partitionNames,
        [this](qint64 mask) { change(m_working.copyWith({.partitionsMask = mask})); }, box);
    form->addWidget(m_partitions);
    // Created empty; renderState, at the end of this method, fills it or hides it.
    m_validation = makeLabel({}, 13, QFont::Medium, colourAt(palette::accentRed), box);
    m_validation->setWordWrap(true);
    form->addWidget(m_validation);
    if (!m_isNew) {
        m_delete = new DialogActionButton(
            CommonTexts::remove(), [this] { remove(); }, false, box);
        m_delete->setObjectName(QStringLiteral("scheduleDelete"));
        m_delete->setLabelColour(colourAt(palette::accentRed));
        m_delete->setBorder(colourAt(palette::accentRed));
        form->addWidget(m_delete);
    }
    // Searches the new form only, so the old control of the same name, still waiting for deletion,
    // cannot be found. A control that the change removed, such as a weekday after switching to
    // one-time, has no match and the focus is not restored.
    if (!focusName.isEmpty()) {
        if (auto* again = m_changing->findChild<QWidget*>(focusName))
            again->setFocus();
    }
    renderState();
}

// Rebuilds nothing, which is why it can run on each keystroke in the name field. It needs one
// renderForm before it, for m_validation; m_delete may be null, as it is for a new scenario.
void ScheduleEditorDialog::renderState()
{
    const bool saving = isSaving();
    const bool blank = !hasName();
    m_name->setStyleSheet(schedule_editor::nameFieldStyle(blank));
    m_nameError->setVisible(blank);
    const std::optional<ScheduleValidationError> refused = currentSchedule().validate();
    m_validation->setText(refused ? scheduleValidationMessage(*refused) : QString());
    m_validation->setVisible(bool(refused));
    m_form->setEnabled(!saving);
    m_close->setEnabled(!saving);
    if (m_delete)
        m_delete->setEnabled(!saving);
    // Blank is a condition of its own: with "Night" in the working copy and an emptied field,
    // currentSchedule still carries "Night" and may pass validation.
    const bool offered = !refused && !saving && !blank;
    m_save->setEnabled(offered);
    const QColor accent = colourAt(accentColour());
    m_save->setFill(offered ? accent : withOpacity(accent, 0.4));
    m_save->setText(saving ? QString() : CommonTexts::save());
    m_saveSpinner->setVisible(saving);
}

// Public, so it can be called without a press; the button's state, kept by renderState, stands for
// all the conditions of saving. An answer of false or a failed future leaves the editor open with
// its copy unchanged.
void ScheduleEditorDialog::save()
{
    if (!m_save->isEnabled())
        return;
    m_scope.notifier(schedulesProvider(m_deviceId))
        .save(currentSchedule())
        .then(guarded(this,
                      [this](bool saved) {
                          if (saved)
                              choose(true);
                      }))
        .onFailed([] {});
}

void ScheduleEditorDialog::remove()
{
    if (m_isNew || isSaving())
        return;
    // Taken before the question, so the slot deleted is the one the user was asked about.
    const qint64 slot = m_working.idx;
    confirmConfigDeletion(this, ScheduleTexts::deleteTitle(), ScheduleTexts::deleteQuestion(),
                          CommonTexts::remove())
        .then(guarded(this,
                      [this, slot](bool confirmed) {
                          if (!confirmed)
                              return;
                          // This future is not returned to the outer chain, so it needs its own
                          // onFailed; the outer one covers the question.
                          m_scope.notifier(schedulesProvider(m_deviceId))
                              .remove(slot)
                              .then(guarded(this,
                                            [this](bool removed) {
                                                if (removed)
                                                    choose(true);
                                            }))
                              .onFailed([] {});
                      }))
        .onFailed([] {});
}

void ScheduleEditorDialog::pickTime(bool arming)
{
    if (isSaving())
        return;
    const std::optional<qint64> minute = arming ? m_working.armMinute : m_working.disarmMinute;
    // Only 0 to 1439 makes a valid time: 1350 opens the picker at 1350 / 60 = 22 and 1350 % 60 =
    // 30, so 22:30, while 1440 would ask for hour 24 and falls back to the default start.
    const qint64 start =
        minute && *minute >= 0 && *minute < 24 * 60
            ? *minute
            : (arming ? schedule_editor::kArmingStart : schedule_editor::kDisarmingStart);
    m_pickers.pickTime(this, QTime(int(start / 60), int(start % 60)))
        .then(guarded(this,
                      [this, arming](std::optional<QTime> picked) {
                          if (!picked)
                              return;
                          // Back to minutes since midnight: 22:15 gives 22 * 60 + 15 = 1335. The
                          // copy is made from m_working as it is now, so it keeps what changed
                          // while the picker was open.
                          const qint64 chosen = picked->hour() * 60 + picked->minute();
                          change(arming ? m_working.copyWith({.armMinute = chosen})
                                        : m_working.copyWith({.disarmMinute = chosen}));
                      }))
        .onFailed([] {});
}

void ScheduleEditorDialog::pickDate()
{
    if (isSaving())
        return;
    // The console's own day, as a date without a time: no zone can shift it.
    const QDate today = m_time.now().toLocalTime().date();
    // From 1 January of last year to 1 January five years ahead: on any day of 2025 that is
    // 2024-01-01 to 2030-01-01.
    const QDate first(today.year() - 1, 1, 1);
    const QDate last(today.year() + 5, 1, 1);
    const QDate initial = m_working.date.value_or(today);
    m_pickers.pickDate(this, initial, first, last)
        .then(guarded(this,
                      [this](std::optional<QDate> picked) {
                          if (picked)
                              change(m_working.copyWith({.date = *picked}));
                      }))
        .onFailed([] {});
}

// The close button does not pass through here: it calls choose(false) directly, so renderState has
// to disable it separately while saving.
void ScheduleEditorDialog::dismiss()
{
    // A click beside the card or Escape while a save or delete runs would take the scenario
    // the user built away just before a failure that keeps it: its answer decides.
    if (isSaving())
        return;
    OverlayQuestion::dismiss();
}

} // namespace zt
