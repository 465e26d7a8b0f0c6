/*
 * Asks the operator to choose an alarm sound from the system's and their own, and answers with its
 * key, or with nothing if no choice is made. A press on a row changes only the selection held in
 * the dialog; Save hands it to whoever asked, and pickIncidentAlertSound() then stores it in the
 * preferences. refresh() is the one place that marks rows and switches Save, so each change of
 * selection, preview or row list ends there. The custom rows are rebuilt while the dialog is open
 * when the stored list of sounds changes.
 */
#include "areas/monitoring/widgets/AlarmSoundsDialog.h"

#include "app/time/TimeSourceProvider.h"
#include "areas/monitoring/MonitoringPrefsNotifier.h"
#include "areas/monitoring/SoundPreview.h"
#include "areas/monitoring/SoundService.h"
#include "areas/monitoring/SystemSounds.h"
#include "areas/monitoring/texts/AlarmSoundTexts.h"
#include "areas/monitoring/widgets/CustomSoundsPanel.h"
#include "areas/monitoring/widgets/SoundOptionRow.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/PrimaryActionButton.h"
#include "kit/components/SettingsCard.h"
#include "kit/components/SettingsHint.h"
#include "kit/components/SettingsPanel.h"
#include "kit/components/SettingsSectionTitle.h"
#include "kit/components/TextLinkButton.h"
#include "kit/components/Toast.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

QFuture<std::optional<QString>> AlarmSoundsDialog::ask(QWidget* context, ProviderScope& scope,
                                                       const QString& title,
                                                       const QString& initialKey)
{
    QWidget* host = context ? context->window() : nullptr;
    // Without a window to lie over there is nothing to ask in, so the future is already finished
    // and empty, which a caller handles just like a chooser closed without a choice.
    if (!host)
        return QtFuture::makeReadyFuture(std::optional<QString>());
    auto* dialog = new AlarmSoundsDialog(host, scope, title, initialKey);
    // Taken before the dialog is presented, so that the answer is in hand whatever happens to the
    // dialog afterwards.
    QFuture<std::optional<QString>> answer = dialog->answer();
    dialog->present();
    if (!dialog->m_systemRows.isEmpty())
        dialog->m_systemRows.first()->setFocus(Qt::PopupFocusReason);
    return answer;
}

AlarmSoundsDialog::AlarmSoundsDialog(QWidget* host, ProviderScope& scope, const QString& title,
                                     const QString& initialKey)
    : OverlayQuestion(
          host, colourAt(palette::cardSurface),
          {.maxWidth = SettingsPanel::kMaxWidth, .sideMargin = 24, .verticalMargin = 24},
          std::nullopt),
      m_scope(scope), m_initial(initialKey), m_selected(initialKey),
      m_panel(new SettingsPanel(
          title, [this] { choose(std::nullopt); }, card())),
      m_preview(new SoundPreview(scope.read(soundServiceProvider), this))
{
    setObjectName(QStringLiteral("alarmSoundsDialog"));
    auto* cardColumn = new QVBoxLayout(card());
    cardColumn->setContentsMargins(0, 0, 0, 0);
    cardColumn->addWidget(m_panel);
    m_panel->setPrimaryButton(CommonTexts::save(), [this] {
        // The key is compared again here, so Save with the sound that was already set does nothing
        // and the dialog stays open.
        if (m_selected != m_initial)
            choose(m_selected);
    });

    QVBoxLayout* body = m_panel->body();
    body->addWidget(new SettingsSectionTitle(AlarmSoundTexts::systemSounds(), m_panel));
    auto* systemCard = new SettingsCard(m_panel);
    for (const SystemSound& sound : systemSounds())
        m_systemRows.append(addRow(systemCard, sound.key));
    body->addWidget(systemCard);

    // The custom sounds get a widget and a column of their own, so that a rebuild can empty and
    // fill them without disturbing the system sounds above or the upload link below.
    m_customSection = new QWidget(m_panel);
    m_customColumn = new QVBoxLayout(m_customSection);
    m_customColumn->setContentsMargins(0, 0, 0, 0);
    m_customColumn->setSpacing(10);
    body->addWidget(m_customSection);
    buildCustomSection();

    body->addWidget(new SettingsHint(AlarmSoundTexts::customSoundsHint(), m_panel));
    m_upload = new TextLinkButton(
        AlarmSoundTexts::uploadAudio(), [this] { CustomSoundsPanel::open(this, m_scope); },
        m_panel);
    m_upload->setObjectName(QStringLiteral("uploadAudio"));
    body->addWidget(m_upload, 0, Qt::AlignLeft);
    body->addStretch(1);

    m_preview->onChanged([this] { refresh(); });
    m_watches.push_back(m_scope.listen(
        monitoringPrefsProvider, [this](const MonitoringPrefs& before, const MonitoringPrefs& now) {
            // Other preferences change through the same provider; only a different list of sounds
            // is worth a rebuild, which throws all custom rows away. The card is fitted again
            // because the number of rows decides its height.
            if (before.customSounds != now.customSounds) {
                buildCustomSection();
                fitToHost();
            }
        }));
    setDefaultButton(m_panel->primaryButton());
    refresh();
    fitToHost();
}

AlarmSoundsDialog::~AlarmSoundsDialog()
{
    // Listening ends first, so that no change of the preferences rebuilds rows in a dialog that is
    // being taken down.
    m_watches.clear();
    // Before the rows go: what is previewed stops with the dialog.
    delete m_preview;
}

void AlarmSoundsDialog::hideEvent(QHideEvent* event)
{
    // An answered or dismissed chooser hides before it goes: nothing sounds on meanwhile.
    m_preview->stop();
    OverlayQuestion::hideEvent(event);
}

SoundOptionRow* AlarmSoundsDialog::addRow(QWidget* card, const QString& key)
{
    auto* row = new SoundOptionRow(
        m_scope.read(soundServiceProvider), key, [this, key] { select(key); },
        [this, key] { preview(key); }, card);
    // The parameter is a plain QWidget, but the cast is unchecked: callers must pass a
    // SettingsCard, as both of them do.
    static_cast<SettingsCard*>(card)->addRow(row);
    return row;
}

void AlarmSoundsDialog::buildCustomSection()
{
    // Emptied before the widgets go, because refresh() walks this list and would otherwise reach
    // rows that are about to be deleted.
    m_customRows.clear();
    while (QLayoutItem* item = m_customColumn->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // deleteLater() waits for the event loop, so the old title and card are hidden at
            // once, or they would show together with the new ones.
            widget->hide();
            widget->deleteLater();
        }
        // takeAt() hands the layout item over to the caller, and deleting it does not delete the
        // widget it held, which is why the two are released separately.
        delete item;
    }
    const QStringList& paths = m_scope.read(monitoringPrefsProvider).customSounds;
    m_customSection->setVisible(!paths.isEmpty());
    if (paths.isEmpty())
        return;
    m_customColumn->addWidget(
        new SettingsSectionTitle(AlarmSoundTexts::customSoundsCaption(), m_customSection));
    auto* customCard = new SettingsCard(m_customSection);
    for (const QString& path : paths)
        m_customRows.append(addRow(customCard, path));
    m_customColumn->addWidget(customCard);
    // New rows know nothing of the selection or of a running preview, so they are marked before
    // they are seen.
    refresh();
}

void AlarmSoundsDialog::select(const QString& key)
{
    m_selected = key;
    refresh();
}

void AlarmSoundsDialog::preview(const QString& key)
{
    // The preview can finish after the dialog has gone, so the continuation holds a guarded
    // pointer and checks it before use.
    QPointer<AlarmSoundsDialog> self = this;
    // Taking the future itself, not its value, lets the continuation run after a failure too.
    // result() then throws, and the outcome keeps its starting value, unavailable.
    m_preview->toggle(key).then([self](QFuture<SoundPreview::Outcome> done) {
        SoundPreview::Outcome outcome = SoundPreview::Outcome::unavailable;
        try {
            outcome = done.result();
        } catch (...) {
            // A preview whose service went away sounds nothing; said as any other.
        }
        if (self && self->isVisible() && outcome == SoundPreview::Outcome::unavailable)
            showToast(self, AlarmSoundTexts::soundUnavailable(),
                      self->m_scope.read(timeSourceProvider));
    });
}

void AlarmSoundsDialog::refresh()
{
    const std::optional<QString> previewed = m_preview ? m_preview->previewKey() : std::nullopt;
    for (const QList<SoundOptionRow*>* rows : {&m_systemRows, &m_customRows}) {
        for (SoundOptionRow* row : *rows) {
            row->setSelected(row->key() == m_selected);
            // An empty optional equals no key, so with nothing playing each row loses its preview
            // mark.
            row->setPreviewed(previewed == row->key());
        }
    }
    if (PrimaryActionButton* save = m_panel->primaryButton())
        save->setActive(m_selected != m_initial);
}

QFuture<void> pickIncidentAlertSound(QWidget* context, ProviderScope& scope)
{
    const QString chosen = scope.read(monitoringPrefsProvider).sound;
    // The answer comes after this function has returned, and the notifier may be gone by then, so
    // it is held by a guarded pointer.
    QPointer<MonitoringPrefsNotifier> prefs = &scope.notifier(monitoringPrefsProvider);
    return AlarmSoundsDialog::ask(context, scope, AlarmSoundTexts::alertSound(), chosen)
        .then([prefs](std::optional<QString> key) {
            // An empty key means that nothing was chosen, and the stored sound stays as it is.
            if (key && prefs)
                prefs->selectAlarmSound(*key);
        });
}

} // namespace zt
