/*
 * Shows the list of own sound files held in the monitoring preferences and lets the operator add
 * to it or remove from it. The buttons do not touch the rows: adding goes through the file picker
 * and deleting through the preferences notifier, and the listener set up in the constructor calls
 * rebuild when the stored list has changed. rebuild replaces the whole content widget, so pointers
 * to rows, the empty block or the counter hold only until the next one.
 */
#include "areas/monitoring/widgets/CustomSoundsPanel.h"

#include "app/log/AppLogger.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/monitoring/CustomSoundPicker.h"
#include "areas/monitoring/MonitoringPrefsNotifier.h"
#include "areas/monitoring/SoundService.h"
#include "areas/monitoring/texts/AlarmSoundTexts.h"
#include "areas/monitoring/widgets/CustomSoundRow.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/CustomSoundsSection.h"
#include "kit/components/SettingsCard.h"
#include "kit/components/SettingsPanel.h"
#include "kit/components/Toast.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/AppTexts.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

// Builds the header's button from a plain Surface with icon and caption; hover, press and focus
// ring are set here by hand.
Surface* addAudioAction(std::function<void()> onPress, QWidget* parent)
{
    auto* button = new Surface(parent);
    button->setObjectName(QStringLiteral("addAudio"));
    button->setRadius(8);
    button->setHoverOverlay(withOpacity(colourAt(palette::white), 0.06));
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(6, 4, 8, 4);
    row->setSpacing(6);
    const QColor accent = colourAt(accentColour());
    row->addWidget(makeIcon(QStringLiteral("addCircle"), 20, accent, button));
    row->addWidget(makeLabel(AlarmSoundTexts::addAudio(), 14, QFont::DemiBold, accent, button));
    button->setOnPress(std::move(onPress));
    button->setKeyboardFocusRing(accent);
    return button;
}

// Kazakh puts the limit before the count, the other languages after it. For 3 files the pieces run
// limit, prefix, 3, "of" text in Kazakh, and prefix, 3, "of" text, limit elsewhere.
QString addedCounter(qsizetype count)
{
    const QString shown = QString::number(count);
    const QString limit = QString::number(kMaxCustomSounds);
    if (currentTexts().locale() == AppLocale::kk)
        return limit + AlarmSoundTexts::addedPrefix() + shown + AlarmSoundTexts::addedOf();
    return AlarmSoundTexts::addedPrefix() + shown + AlarmSoundTexts::addedOf() + limit;
}

} // namespace

// Returns null when the context is null. The focus is set after present, once the panel is on
// show, so the keyboard starts on the add button.
CustomSoundsPanel* CustomSoundsPanel::open(QWidget* context, ProviderScope& scope)
{
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return nullptr;
    auto* panel = new CustomSoundsPanel(host, scope);
    panel->present();
    panel->m_add->setFocus(Qt::PopupFocusReason);
    return panel;
}

CustomSoundsPanel::CustomSoundsPanel(QWidget* host, ProviderScope& scope)
    : OverlayDialog(host, colourAt(palette::cardSurface),
                    {.maxWidth = SettingsPanel::kMaxWidth, .sideMargin = 24, .verticalMargin = 24}),
      m_scope(scope), m_panel(new SettingsPanel(
                          AlarmSoundTexts::customSounds(), [this] { dismiss(); }, card())),
      m_add(addAudioAction([this] { addAudio(); }, m_panel))
{
    setObjectName(QStringLiteral("customSoundsPanel"));
    auto* cardColumn = new QVBoxLayout(card());
    cardColumn->setContentsMargins(0, 0, 0, 0);
    cardColumn->addWidget(m_panel);
    m_panel->setHeaderAction(m_add);
    // The listener hears changes to any monitoring preference; comparing the lists keeps the rows,
    // and the focus in them, in place when something else changed.
    m_watches.push_back(m_scope.listen(
        monitoringPrefsProvider, [this](const MonitoringPrefs& before, const MonitoringPrefs& now) {
            if (before.customSounds != now.customSounds)
                rebuild();
        }));
    rebuild();
}

QString CustomSoundsPanel::counterText() const
{
    return m_counter ? m_counter->text() : QString();
}

void CustomSoundsPanel::dismiss()
{
    // deleteLater leaves the object alive until the event loop gets to it. Dropping the
    // subscriptions first keeps a change in that interval from rebuilding a panel that is already
    // closed.
    m_watches.clear();
    hide();
    deleteLater();
}

QFuture<void> CustomSoundsPanel::addAudio()
{
    // The desktop's dialog is modal; a second press while it answers adds nothing more.
    if (m_adding)
        return QtFuture::makeReadyFuture();
    m_adding = true;
    // The panel can be dismissed while the file dialog is still open; the guarded pointer is then
    // null and the continuation does nothing.
    QPointer<CustomSoundsPanel> self = this;
    // The continuation takes the future itself, not its value, so it runs after a failure too, and
    // done.result() throws the stored exception inside the try block.
    return pickCustomSoundFile(m_scope).then(
        [self](QFuture<std::optional<CustomSoundRefused>> done) {
            if (!self)
                return;
            // Cleared before the result is read, so that a refusal or an exception cannot leave
            // adding blocked for good.
            self->m_adding = false;
            try {
                // An empty optional means nothing was refused, and no toast is shown.
                if (const std::optional<CustomSoundRefused> refused = done.result())
                    showToast(self, refused->message(), self->m_scope.read(timeSourceProvider));
            } catch (const std::exception& failure) {
                appLogger().warning(QStringLiteral("sound: an own sound was not added: %1")
                                        .arg(QString::fromLocal8Bit(failure.what())));
                showToast(self, AlarmSoundTexts::soundUnavailable(),
                          self->m_scope.read(timeSourceProvider));
            }
        });
}

void CustomSoundsPanel::rebuild()
{
    // These point into the content about to go, so they are reset first; just one of the empty
    // block and the counter is set again below.
    m_rows.clear();
    m_empty = nullptr;
    m_counter = nullptr;
    if (m_content) {
        // The old content is hidden at once and deleted later: a press on "Delete" in one of its
        // rows can lead here, and that row must outlive its own handler.
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = new QWidget(m_panel);
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    m_panel->body()->insertWidget(0, m_content);

    const QStringList& paths = m_scope.read(monitoringPrefsProvider).customSounds;
    if (paths.isEmpty()) {
        m_empty = new CustomSoundsSection([this] { addAudio(); }, m_content);
        column->addWidget(m_empty);
    } else {
        SoundService& sounds = m_scope.read(soundServiceProvider);
        auto* list = new SettingsCard(m_content);
        // The rows' handlers run long after this loop, so they hold guarded pointers, checked at
        // each press, and their own copy of the path.
        QPointer<SoundService> service = &sounds;
        QPointer<MonitoringPrefsNotifier> prefs = &m_scope.notifier(monitoringPrefsProvider);
        for (const QString& path : paths) {
            auto* row = new CustomSoundRow(
                sounds, path,
                [service, path] {
                    if (service)
                        service->playFile(path, 1.0, false);
                },
                [prefs, path] {
                    if (prefs)
                        prefs->removeCustomSound(path);
                },
                list);
            list->addRow(row);
            m_rows.append(row);
        }
        column->addWidget(list);
        m_counter = makeLabel(addedCounter(paths.size()), 13, QFont::Normal,
                              colourAt(palette::secondaryText), m_content);
        m_counter->setObjectName(QStringLiteral("customSoundsCounter"));
        column->addWidget(m_counter);
    }
    // The number of rows has changed the content's height, so the card is fitted to the window
    // again.
    fitToHost();
}

} // namespace zt
