/*
 * Runs the modal editor for a zone or a group, from building the form to sending the result.
 * Widget callbacks write into m_values and call refresh(), which redraws the card from m_values,
 * m_busy and m_error. Saving, deleting and bypassing mark the editor busy, send a request and
 * continue in a callback that either stores an error or shows a toast. A successful save answers
 * true, while a bypass leaves the editor open. The future must be taken from the editor before it
 * is started, as showZoneGroupEditor() does.
 */
#include "areas/devices/widgets/config/ZoneGroupEditor.h"

#include "api/envelope/ErrorTextForm.h"
#include "api/envelope/SaveErrorText.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/DeviceApiClients.h"
#include "areas/devices/DeviceRequests.h"
#include "areas/devices/config/DeviceRecordReaders.h"
#include "areas/devices/config/ZoneGroupEditorForm.h"
#include "areas/devices/config/ZoneGroupEditorSave.h"
#include "areas/devices/config/ZoneTypeLabels.h"
#include "areas/devices/texts/DeviceConfigTexts.h"
#include "areas/devices/texts/DeviceEditorTexts.h"
#include "areas/devices/widgets/CommandErrorBanner.h"
#include "areas/devices/widgets/config/ActionButtonState.h"
#include "areas/devices/widgets/config/ConfigDeletionConfirm.h"
#include "areas/devices/widgets/config/ConfigLockNotice.h"
#include "areas/devices/widgets/config/DelaySliderField.h"
#include "areas/devices/widgets/config/DialogPickerField.h"
#include "areas/devices/widgets/config/DialogTextField.h"
#include "areas/devices/widgets/config/SettingSwitchRow.h"
#include "areas/devices/widgets/config/Utf8ByteLimitFormatter.h"
#include "areas/devices/widgets/config/ZoneBypassPanel.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/OverlayDialog.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace zt {

namespace zone_group_editor {

using T = DeviceEditorTexts;

QList<DialogPickerField::Item> algorithmItems()
{
    QList<DialogPickerField::Item> items;
    for (int code : zoneTypeCodes())
        items.append({code, zoneTypeLabel(code).value_or(QString())});
    return items;
}

// The card and its state. Widgets are created once and later shown, hidden or refilled; the only
// one replaced while the card is open is the error banner.
class ZoneGroupEditor : public OverlayQuestion<bool>
{
public:
    // Builds the widgets for one mode and leaves the others null: the algorithm, the group and
    // three switches belong to zones, the fire switch to groups, and Delete to records that
    // already exist. Texts, visibility and usability that depend on the values are left to the
    // closing refresh().
    ZoneGroupEditor(QWidget* host, ProviderScope& scope, ZoneGroupEditorInputs inputs)
        : OverlayQuestion(host, colourAt(palette::dialogSurface),
                          {.maxWidth = 520, .sideMargin = 16, .verticalMargin = 12}, false),
          m_scope(scope), m_inputs(std::move(inputs)), m_values(initialEditorValues(m_inputs)),
          m_host(host)
    {
        setObjectName(QStringLiteral("zoneGroupEditor"));
        const bool zones = m_inputs.mode == DeviceConfigMode::zones;
        QWidget* card = this->card();
        auto* column = new QVBoxLayout(card);
        column->setContentsMargins(24, 20, 24, 20);
        column->setSpacing(12);
        QLabel* heading =
            makeLabel(editorTitle(m_inputs), 17, QFont::DemiBold, colourAt(palette::white), card);
        heading->setObjectName(QStringLiteral("editorTitle"));
        heading->setWordWrap(true);
        column->addWidget(heading);

        // A short window scrolls the form; the title and the buttons stay.
        auto* scroll = new QScrollArea(card);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Created without a parent because the scroll area takes ownership in setWidget() below.
        auto* content = new QWidget;
        m_content = new QVBoxLayout(content);
        m_content->setContentsMargins(0, 0, 8, 0);
        m_content->setSpacing(12);
        if (m_inputs.notice)
            m_content->addWidget(new ConfigLockNotice(*m_inputs.notice, content));
        // An empty layout that holds the banner's place between the notice and the form, so
        // showError() can add one later without working out an index.
        m_errorSlot = new QVBoxLayout;
        m_errorSlot->setContentsMargins(0, 0, 0, 0);
        m_content->addLayout(m_errorSlot);

        // The editable fields share this parent so that refresh() can lock them with one
        // setEnabled(). A new field has to be a child of it to be locked during a request or under
        // a notice.
        m_form = new QWidget(content);
        m_form->setObjectName(QStringLiteral("editorForm"));
        auto* form = new QVBoxLayout(m_form);
        form->setContentsMargins(0, 0, 0, 0);
        form->setSpacing(12);
        m_name = new DialogTextField(
            T::name(), m_values.name,
            {.masked = false,
             .keyboard = Qt::ImhNone,
             .hint = QString(),
             .formatter = new Utf8ByteLimitFormatter(nameByteLimit(m_inputs.mode)),
             .onChange =
                 [this](const QString& text) {
                     m_values.name = text;
                     refresh();
                 }},
            m_form);
        m_name->setObjectName(QStringLiteral("nameField"));
        // A stored name longer than the device allows opens cut, and is saved so.
        m_values.name = m_name->text();
        form->addWidget(m_name);
        if (zones) {
            m_algorithm = new DialogPickerField(
                T::algorithm(),
                [this](int code) {
                    // withAlgorithm() returns a whole set of values, not just the code, so the
                    // other fields are redrawn from the result as well.
                    m_values = withAlgorithm(m_values, code);
                    refresh();
                },
                m_form);
            m_algorithm->setObjectName(QStringLiteral("algorithmPicker"));
            form->addWidget(m_algorithm);
        }
        // Both modes create the delay sliders. The empty title and zero minimum are placeholders:
        // refresh() sets the title, minimum and hint from the algorithm and hides a slider that
        // does not apply.
        m_entryDelay = new DelaySliderField(
            QString(), m_values.entryDelay, 0, QString(),
            [this](int seconds) {
                m_values.entryDelay = seconds;
                refresh();
            },
            m_form);
        m_entryDelay->setObjectName(QStringLiteral("entryDelay"));
        form->addWidget(m_entryDelay);
        m_exitDelay = new DelaySliderField(
            T::exitDelay(), m_values.exitDelay, 0, QString(),
            [this](int seconds) {
                m_values.exitDelay = seconds;
                refresh();
            },
            m_form);
        m_exitDelay->setObjectName(QStringLiteral("exitDelay"));
        form->addWidget(m_exitDelay);
        if (zones) {
            m_group = new DialogPickerField(
                T::group(),
                [this](int number) {
                    m_values.group = number;
                    refresh();
                },
                m_form);
            m_group->setObjectName(QStringLiteral("groupPicker"));
            form->addWidget(m_group);
            m_inactive = makeLabel(T::inactiveGroup(), 12, QFont::Normal,
                                   colourAt(palette::accentRed), m_form);
            m_inactive->setObjectName(QStringLiteral("inactiveGroup"));
            m_inactive->setWordWrap(true);
            form->addWidget(m_inactive);
            // Created with no text and no colour, since both depend on the group and algorithm
            // chosen; refresh() supplies them.
            m_keyZone = makeLabel(QString(), 12, QFont::Normal, QColor(), m_form);
            m_keyZone->setObjectName(QStringLiteral("keyZoneLine"));
            m_keyZone->setWordWrap(true);
            form->addWidget(m_keyZone);
            m_bypassAllowed = addSwitch(form, T::bypassAllowed(), "bypassAllowedSwitch",
                                        [this](bool on) { m_values.bypassAllowed = on; });
            m_chime = addSwitch(form, T::chime(), "chimeSwitch",
                                [this](bool on) { m_values.chimeMode = on; });
            m_instant = addSwitch(form, T::instant(), "instantSwitch",
                                  [this](bool on) { m_values.instant = on; });
        } else {
            m_fireAutoRestore = addSwitch(form, T::fireAutoRestore(), "fireAutoRestoreSwitch",
                                          [this](bool on) { m_values.fireAutoRestore = on; });
        }
        m_content->addWidget(m_form);

        // Decided once, from the algorithm the editor opens with. Choosing another one later
        // changes the panel's text through refresh(), not whether the panel exists.
        if (editorSettings(m_inputs, m_values.algorithm).bypassPanel) {
            // Outside the form: a notice leaves a zone's bypass usable.
            m_bypass = new ZoneBypassPanel(
                QString(), true, [this] { runBypass(true); }, [this] { runBypass(false); },
                content);
            m_content->addWidget(m_bypass);
        }
        m_content->addStretch(1);
        // The content's layout must be in place by now. QScrollArea::setWidget() also turns the
        // widget's autoFillBackground on, so the call that clears it has to come after this one.
        scroll->setWidget(content);
        // The card's ground shows through: the area would paint the page's own.
        content->setAutoFillBackground(false);
        scroll->viewport()->setAutoFillBackground(false);
        scroll->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
        scroll->setMinimumHeight(120);
        scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        m_scroll = scroll;
        column->addWidget(scroll, 1);

        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(12);
        // A new record has nothing stored to delete, so m_delete stays null and the remaining
        // buttons share the row.
        if (!m_inputs.isNew) {
            m_delete = new DialogActionButton(
                CommonTexts::remove(), [this] { confirmDelete(); }, false, card);
            m_delete->setObjectName(QStringLiteral("editorDelete"));
            m_delete->setBorder(colourAt(palette::accentRed), 1);
            m_delete->setLabelColour(colourAt(palette::accentRed));
            buttons->addWidget(m_delete, 1);
        }
        m_cancel = new DialogActionButton(
            CommonTexts::cancel(), [this] { choose(false); }, false, card);
        m_cancel->setObjectName(QStringLiteral("editorCancel"));
        buttons->addWidget(m_cancel, 1);
        m_save = new DialogActionButton(
            CommonTexts::save(), [this] { save(); }, true, card);
        m_save->setObjectName(QStringLiteral("editorSave"));
        buttons->addWidget(m_save, 1);
        column->addLayout(buttons);
        setDefaultButton(m_cancel);
        // Has to come last: refresh() uses the name field, both sliders, Cancel, Save and the
        // scroll area without null checks.
        refresh();
    }

    // Kept apart from the constructor so that the caller can take the future first. Under a notice
    // the form is disabled and could not hold the focus, so none is requested.
    void start()
    {
        present();
        if (!m_inputs.notice)
            m_name->field()->setFocus(Qt::PopupFocusReason);
    }

protected:
    void dismiss() override
    {
        // Escape and a click beside the card wait, as Cancel does, for a request in flight.
        if (!m_busy)
            OverlayQuestion::dismiss();
    }

private:
    // Makes a switch whose change is first stored by onChanged and then drawn by refresh(); in the
    // opposite order refresh() would set the switch back to the old value. The initial false is
    // overwritten by the first refresh().
    SettingSwitchRow* addSwitch(QVBoxLayout* form, const QString& title, const char* name,
                                std::function<void(bool)> onChanged)
    {
        auto* row = new SettingSwitchRow(
            title, QString(), false,
            [this, onChanged = std::move(onChanged)](bool on) {
                onChanged(on);
                refresh();
            },
            m_form);
        row->setObjectName(QLatin1StringView(name));
        form->addWidget(row);
        return row;
    }

    // Shows the values, the busy flag and the error; every change comes through here.
    void refresh()
    {
        // Worked out afresh on each call, because the algorithm decides which fields apply and may
        // have just changed.
        const ZoneGroupSettings settings = editorSettings(m_inputs, m_values.algorithm);
        // A name of spaces alone counts as empty. The trimming serves this test only;
        // m_values.name keeps the spaces as typed.
        m_name->setErrorText(m_values.name.trimmed().isEmpty()
                                 ? std::optional<QString>(T::nameEmpty())
                                 : std::nullopt);
        if (m_algorithm) {
            // A stored code that has no label is shown as no selection, while m_values keeps the
            // code itself until the user picks another.
            const bool known = m_values.algorithm && zoneTypeLabel(*m_values.algorithm);
            m_algorithm->show(algorithmItems(), known ? m_values.algorithm : std::nullopt,
                              QString(), std::nullopt);
        }
        m_entryDelay->setVisible(settings.entryDelay);
        // One slider serves two meanings. For some algorithms it is the retry window, with its own
        // title and hint, but the seconds still live in m_values.entryDelay.
        m_entryDelay->show(settings.retryWindow ? T::retryWindow() : T::entryDelay(),
                           m_values.entryDelay, entryDelayMinimum(m_values.algorithm),
                           settings.retryWindow ? T::retryWindowHint() : QString());
        m_exitDelay->setVisible(settings.exitDelay);
        m_exitDelay->show(T::exitDelay(), m_values.exitDelay, 0, QString());
        // m_group stands for the whole zone block: its labels and switches are created together
        // with it, so this one test covers them all. A widget added to this branch must be created
        // in the zones branch of the constructor.
        if (m_group) {
            const GroupPicker picker =
                groupPicker(m_inputs.partitionNames, m_values.group, m_values.algorithm);
            QList<DialogPickerField::Item> items;
            for (const GroupPickerItem& item : picker.items)
                items.append({item.number, cutToRoom(item.label, text_room::line)});
            m_group->show(items, picker.value, T::selectGroup(), picker.error);
            m_inactive->setVisible(picker.inactiveWarning.has_value());
            m_keyZone->setVisible(picker.keyZoneLine.has_value());
            m_keyZone->setText(picker.keyZoneLine.value_or(QString()));
            // The palette is copied, changed and set again, since a change to the copy alone does
            // not reach the label. Both colours are set explicitly, so the line turns grey again
            // once the error is gone.
            QPalette colours = m_keyZone->palette();
            colours.setColor(
                QPalette::WindowText,
                colourAt(picker.keyZoneLineIsError ? palette::accentRed : palette::secondaryText));
            m_keyZone->setPalette(colours);
            m_bypassAllowed->setVisible(settings.bypassAllowed);
            m_bypassAllowed->show(m_values.bypassAllowed, QString());
            m_chime->setVisible(settings.chime);
            m_chime->show(m_values.chimeMode, QString());
            m_instant->show(m_values.instant, QString());
        }
        if (m_fireAutoRestore)
            m_fireAutoRestore->show(m_values.fireAutoRestore,
                                    m_values.fireAutoRestore ? T::fireClears() : T::fireHeld());
        // A notice or a running request locks the form, but the bypass panel below looks only at
        // the request and the connection. With a notice on an idle, online device the fields and
        // Delete are locked while the bypass buttons still work.
        m_form->setEnabled(!m_inputs.notice && !m_busy);
        // m_values.algorithm is optional, and an empty optional compares unequal to any code, so a
        // zone without an algorithm gets the general explanation.
        if (m_bypass)
            m_bypass->show(m_values.algorithm == kKeyZoneCode ? T::keyBypassExplained()
                                                              : T::bypassExplained(),
                           !m_busy && !m_inputs.offline);
        if (m_delete)
            showUsable(m_delete, !m_busy && !m_inputs.notice);
        // Cancel depends on the busy flag alone, so a notice or an invalid value still leaves a
        // way out.
        showUsable(m_cancel, !m_busy);
        m_save->setText(m_busy ? T::saving() : CommonTexts::save());
        showUsable(m_save, !m_busy && canSaveEditor(m_inputs, m_values));
        // The banner changes the height of the content, so it is settled before the card is fitted
        // to the window.
        showError();
        fitToHost();
    }

    // Brings the banner in line with m_error in two steps: remove one that is outdated, then
    // create one if an error has none. An unchanged text keeps its banner, so typing after a
    // failed save does not rebuild it on each refresh().
    void showError()
    {
        if (m_banner && (!m_error || m_banner->messageText() != *m_error)) {
            m_banner->hide();
            // The banner's own callback resets m_error and calls refresh(), which can lead here
            // while the banner is still handling the click. Deleting it at once would destroy the
            // object in use; it is hidden first because the deletion waits for the event loop.
            m_banner->deleteLater();
            m_banner = nullptr;
        }
        if (m_error && !m_banner) {
            m_banner = new CommandErrorBanner(*m_error, [this] {
                m_error.reset();
                refresh();
            });
            m_errorSlot->addWidget(m_banner);
            m_scroll->ensureWidgetVisible(m_banner);
        }
    }

    // Use this instead of setting m_busy alone wherever the card stays open, since the locks and
    // the "saving" label change only in refresh(). Set m_error beforehand, so that the same redraw
    // shows it.
    void setBusy(bool busy)
    {
        m_busy = busy;
        refresh();
    }

    // Sends the current values and answers true on success. The guard matters beyond the Save
    // button, because a confirmed deletion also arrives here, possibly after the state has changed
    // while the question was open.
    void save()
    {
        if (m_inputs.notice || m_busy)
            return;
        // The request is addressed by the record's number, for new records as well. Without one
        // nothing is sent, and the error appears in the editor.
        const std::optional<int> number = recordNumber(m_inputs.record, m_inputs.mode);
        if (!number) {
            m_error = T::noRecordNumber();
            refresh();
            return;
        }
        const QJsonObject body = editorSaveBody(m_inputs, m_values);
        // Clearing the error before setBusy() lets its refresh() remove the banner of an earlier
        // attempt while the new request runs.
        m_error.reset();
        setBusy(true);
        saveEditedRecord(m_scope.read(deviceApiClientsProvider), m_inputs, *number, body)
            .then(guarded(this, [this](QFuture<void> done) {
                try {
                    done.waitForFinished();
                } catch (const std::exception& failure) {
                    appLogger().warning(QStringLiteral("Конфигурация не сохранена: ") +
                                        errorTextForm(failure));
                    m_error = describeSaveError(failure);
                    setBusy(false);
                    return;
                }
                // Cleared directly, without a redraw, because choose(true) follows at once. The
                // toast goes over the host window, not over the card that is being answered.
                m_busy = false;
                showToast(m_host, T::saved(), m_scope.read(timeSourceProvider));
                choose(true);
            }));
    }

    // Asks first and does nothing on a refusal. A confirmed deletion goes through save(), so it
    // shares the number check, the busy state, the error banner and the answer true. The editor is
    // not busy while the question is open.
    void confirmDelete()
    {
        if (m_busy || m_inputs.notice)
            return;
        const bool zones = m_inputs.mode == DeviceConfigMode::zones;
        confirmConfigDeletion(this, zones ? T::deleteZoneTitle() : T::deleteGroupTitle(),
                              zones ? T::deleteZoneText() : T::deleteGroupText())
            .then(guarded(this, [this](QFuture<bool> answer) {
                if (!answer.result())
                    return;
                m_values.enabled = false;
                save();
            }));
    }

    // Sends a bypass (on is true) or a restore (on is false) at once, independently of Save:
    // m_values is neither read nor changed. A notice is deliberately not tested here, unlike in
    // save(). Without a record number it returns with no message.
    void runBypass(bool on)
    {
        const std::optional<int> number = recordNumber(m_inputs.record, m_inputs.mode);
        if (!number || m_busy)
            return;
        m_error.reset();
        setBusy(true);
        bypassZone(m_scope.read(deviceApiClientsProvider), m_inputs.deviceId, *number, on)
            .then(guarded(this, [this](QFuture<void> done) {
                try {
                    done.waitForFinished();
                } catch (const std::exception& failure) {
                    appLogger().warning(QStringLiteral("Команда обхода зоны не выполнена: ") +
                                        errorTextForm(failure));
                    // The banner shows a fixed text; the details of the failure go to the log
                    // only.
                    m_error = T::bypassFailed();
                    setBusy(false);
                    return;
                }
                showToast(m_host, DeviceConfigTexts::commandSent(),
                          m_scope.read(timeSourceProvider));
                // The card stays open with unsaved edits intact, so the user can go on editing or
                // send the opposite command.
                setBusy(false);
            }));
    }

    // Held by reference and read again when a reply arrives, so the scope must outlive the editor.
    ProviderScope& m_scope;
    // Must be declared before m_values, which is initialised from it; members are initialised in
    // declaration order, not in the order of the initialiser list.
    const ZoneGroupEditorInputs m_inputs;
    ZoneGroupEditorValues m_values;
    // Becomes null by itself if the window is destroyed while a request is still running.
    QPointer<QWidget> m_host;
    bool m_busy = false;
    // The source of truth for the banner: code sets or resets this and calls refresh(), and
    // showError() alone creates or removes m_banner.
    std::optional<QString> m_error;

    QVBoxLayout* m_content = nullptr;
    QVBoxLayout* m_errorSlot = nullptr;
    QScrollArea* m_scroll = nullptr;
    CommandErrorBanner* m_banner = nullptr;
    QWidget* m_form = nullptr;
    DialogTextField* m_name = nullptr;
    DialogPickerField* m_algorithm = nullptr;
    DelaySliderField* m_entryDelay = nullptr;
    DelaySliderField* m_exitDelay = nullptr;
    DialogPickerField* m_group = nullptr;
    QLabel* m_inactive = nullptr;
    QLabel* m_keyZone = nullptr;
    SettingSwitchRow* m_bypassAllowed = nullptr;
    SettingSwitchRow* m_chime = nullptr;
    SettingSwitchRow* m_instant = nullptr;
    SettingSwitchRow* m_fireAutoRestore = nullptr;
    ZoneBypassPanel* m_bypass = nullptr;
    DialogActionButton* m_delete = nullptr;
    DialogActionButton* m_cancel = nullptr;
    DialogActionButton* m_save = nullptr;
};

} // namespace zone_group_editor

QFuture<bool> showZoneGroupEditor(QWidget* context, ProviderScope& scope,
                                  const ZoneGroupEditorInputs& inputs)
{
    // QWidget::window() returns the widget itself when it has no parent, so a null context is what
    // leaves host null.
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return QtFuture::makeReadyFuture(false);
    // The inputs are copied into the editor, so the caller's object may go away once this call
    // returns.
    auto* editor = new zone_group_editor::ZoneGroupEditor(host, scope, inputs);
    QFuture<bool> answer = editor->answer();
    editor->start();
    return answer;
}

} // namespace zt
