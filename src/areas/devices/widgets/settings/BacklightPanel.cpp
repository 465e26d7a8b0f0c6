/*
 * Shows one device's backlight settings and sends each edit to that device's notifier. Data runs
 * in a circle: the panel listens to the provider, render draws the state, a control calls the
 * notifier, and the next state is drawn again. The body is a progress view, a retry view or the
 * settings content, which is built when first needed and then only updated. Controls are locked or
 * hidden purely from the state given to render, so a new rule about what may be changed belongs
 * there.
 */
#include "areas/devices/widgets/settings/BacklightPanel.h"

#include "app/time/TimeSourceProvider.h"
#include "areas/devices/settings/BacklightNotifier.h"
#include "areas/devices/settings/SettingsBody.h"
#include "areas/devices/texts/BacklightTexts.h"
#include "areas/devices/widgets/settings/AutoModeLegend.h"
#include "areas/devices/widgets/settings/BacklightColourPicker.h"
#include "areas/devices/widgets/settings/BacklightSwitchRow.h"
#include "areas/devices/widgets/settings/BrightnessCard.h"
#include "areas/devices/widgets/settings/ColourSwatch.h"
#include "areas/devices/widgets/settings/DeviceSettingsRetryView.h"
#include "areas/devices/widgets/settings/MessageToastListener.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/CardScrollBar.h"
#include "kit/components/SectionCaption.h"
#include "kit/components/Surface.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

#include <algorithm>

namespace zt {

namespace backlight_panel {

QLabel* note(const QString& text, bool warning, QWidget* parent)
{
    QLabel* label =
        makeLabel(text, 13, QFont::Normal,
                  colourAt(warning ? palette::warningAmber : palette::secondaryText), parent);
    label->setWordWrap(true);
    return label;
}

// All three channels must be set, since they are dereferenced unchecked; both callers ask
// hasCustomColour() first. The clamp is there because QColor is invalid outside 0..255: a stored
// 300 becomes 255 and a stored -4 becomes 0.
QColor channelColour(const BacklightSettings& settings)
{
    return QColor(std::clamp(*settings.red, 0, 255), std::clamp(*settings.green, 0, 255),
                  std::clamp(*settings.blue, 0, 255));
}

} // namespace backlight_panel

BacklightPanel::BacklightPanel(ProviderScope& scope, QString deviceId, QWidget* parent)
    : SettingsPanelFrame(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_deviceId(std::move(deviceId))
{
    setObjectName(QStringLiteral("backlightPanel"));
    const auto& provider = backlightProvider(m_deviceId);
    // The subscription is kept in a member, and its callback uses this panel, so it must not
    // outlast it.
    m_state = scope.listen(
        provider, [this](const BacklightState&, const BacklightState& after) { render(after); });
    m_toasts = messageToastListener(scope, provider, this);
    // Draws the state as it stands now, so the panel has a body without waiting for a change.
    render(scope.read(provider));
}

// Creates the settings content and fills the member pointers that render uses. It sets no values
// itself, so render has to go on and apply the state right after calling it.
QWidget* BacklightPanel::buildContent()
{
    using backlight_panel::note;
    // The callbacks below keep this reference, so the notifier has to live as long as the controls
    // can call it.
    BacklightNotifier& notifier = m_scope.notifier(backlightProvider(m_deviceId));
    auto* holder = new QWidget(this);
    auto* outer = new QVBoxLayout(holder);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_progress = new Surface(holder);
    m_progress->setObjectName(QStringLiteral("backlightProgress"));
    m_progress->setFixedHeight(3);
    m_progress->setFill(colourAt(accentColour()));
    outer->addWidget(m_progress);
    auto* scroll = new QScrollArea(holder);
    scroll->setWidgetResizable(true);
    useCardScrollBar(*scroll);
    auto* list = new QWidget(scroll);
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 8, 8, 8);
    column->setSpacing(10);
    column->addWidget(note(BacklightTexts::about(), false, list));
    m_factoryNote = note(BacklightTexts::factoryValues(), true, list);
    m_factoryNote->setObjectName(QStringLiteral("backlightFactoryNote"));
    column->addWidget(m_factoryNote);
    // Only the field that was switched is named in the change; the others keep the defaults of
    // BacklightChange. The auto mode row below works the same way.
    m_enabled = new BacklightSwitchRow(
        BacklightTexts::backlight(),
        [&notifier](bool on) { notifier.saveBacklight(BacklightChange{.enabled = on}); }, list);
    column->addWidget(m_enabled);
    auto* divider = new Surface(list);
    divider->setFill(colourAt(palette::border));
    divider->setFixedHeight(1);
    column->addWidget(divider);
    m_auto = new BacklightSwitchRow(
        BacklightTexts::autoMode(),
        [&notifier](bool on) { notifier.saveBacklight(BacklightChange{.autoMode = on}); }, list);
    column->addWidget(m_auto);
    column->addWidget(note(BacklightTexts::followsSite(), false, list));
    m_legend = new AutoModeLegend(list);
    column->addWidget(m_legend);
    column->addWidget(new SectionCaption(BacklightTexts::colour(), list));
    auto* swatches = new QHBoxLayout;
    swatches->setSpacing(8);
    // Swatches are appended in the order of enumValues, and the custom one comes after the loop.
    // render depends on this: it pairs index i with preset i and takes the last entry as the
    // custom swatch.
    for (NodaRgbPreset preset : enumValues<NodaRgbPreset>()) {
        auto* swatch = new ColourSwatch(
            rgbPresetLabel(preset), QColor::fromRgb(rgbPresetColour(preset)), false,
            [&notifier, preset] { notifier.selectPreset(preset); }, list);
        m_swatches.append(swatch);
        swatches->addWidget(swatch, 1);
    }
    auto* custom = new ColourSwatch(
        BacklightTexts::custom(), std::nullopt, true, [this] { pickCustomColour(); }, list);
    custom->setObjectName(QStringLiteral("customSwatch"));
    m_swatches.append(custom);
    swatches->addWidget(custom, 1);
    column->addLayout(swatches);
    m_customLine = new QWidget(list);
    auto* customLine = new QHBoxLayout(m_customLine);
    customLine->setContentsMargins(0, 0, 0, 0);
    customLine->setSpacing(10);
    m_customDot = new Surface(m_customLine);
    m_customDot->setFixedSize(20, 20);
    m_customDot->setRadius(10);
    customLine->addWidget(m_customDot);
    customLine->addWidget(note(BacklightTexts::customIsSet(), false, m_customLine), 1);
    column->addWidget(m_customLine);
    m_autoNote = note(BacklightTexts::autoControls(), false, list);
    column->addWidget(m_autoNote);
    column->addWidget(new SectionCaption(BacklightTexts::brightness(), list));
    m_brightness =
        new BrightnessCard([&notifier](int level) { notifier.setBrightness(level); }, list);
    column->addWidget(m_brightness);
    column->addWidget(note(BacklightTexts::brightnessNote(), false, list));
    column->addWidget(note(BacklightTexts::batteryNote(), false, list));
    m_footer = makeLabel({}, 12, QFont::Normal, colourAt(palette::secondaryText), list);
    m_footer->setObjectName(QStringLiteral("backlightFooter"));
    column->addWidget(m_footer);
    column->addStretch(1);
    scroll->setWidget(list);
    // The rows lie on the panel's own ground; the scroll area would paint the page's.
    list->setAutoFillBackground(false);
    outer->addWidget(scroll, 1);
    return holder;
}

// Loading and load errors take over the whole body and return early; in any other state the
// content is built if needed and each control is set anew. If loading and an error are both
// present, loading wins.
void BacklightPanel::render(const BacklightState& state)
{
    if (state.loading || state.loadError) {
        // The body is replaced only when it is of the wrong kind, so repeated states do not
        // rebuild it. While the progress view stands, another loading state compares true with
        // true and changes nothing; an error compares false with true and brings the retry view.
        // The name has to match the one the progress body carries.
        if (m_content || !body() ||
            state.loading != (body()->objectName() == u"settingsProgress")) {
            // A null pointer makes the next loaded state build the content again. The swatch list
            // is emptied with it, because buildContent appends: otherwise the old entries would
            // stay in front and the indexes would point at them.
            m_content = nullptr;
            m_swatches.clear();
            if (state.loading) {
                setBody(progressBody());
            } else {
                BacklightNotifier& notifier = m_scope.notifier(backlightProvider(m_deviceId));
                setBody(new DeviceSettingsRetryView(
                    *state.loadError, [&notifier] { notifier.loadBacklight(); },
                    RetryViewLook::cloud, this));
            }
        }
        return;
    }
    if (!m_content) {
        m_content = buildContent();
        setBody(m_content);
    }
    const std::optional<BacklightSettings>& settings = state.settings;
    const std::optional<bool> enabled = settings ? settings->enabled : std::nullopt;
    const std::optional<bool> autoMode = settings ? settings->autoMode : std::nullopt;
    const bool busy = state.saving || state.coolingDown;
    // True only for a stored "off". An optional without a value is not equal to false, so a device
    // whose switch was never set keeps its other controls usable.
    const bool off = enabled == false;
    const bool custom = settings && settings->hasCustomColour();
    m_progress->setVisible(state.saving);
    // Shown both when there are no settings at all and when they are not marked as configured; the
    // footer below needs the opposite.
    m_factoryNote->setVisible(!settings || !settings->configured);
    m_enabled->setState(enabled, !busy);
    m_auto->setState(autoMode, !busy && !off);
    m_legend->setVisible(autoMode == true);
    m_autoNote->setVisible(autoMode == true);
    // Auto mode chooses the colour itself, so the swatches wait while it is on. A missing value
    // counts as not on.
    const bool swatchesOn = !busy && !off && autoMode != true;
    const QList<NodaRgbPreset> presets = enumValues<NodaRgbPreset>();
    for (int i = 0; i < presets.size(); ++i) {
        // A custom colour takes precedence over a stored preset, so the two are not marked as
        // selected together.
        const bool selected = !custom && settings && settings->preset == presets[i];
        m_swatches[i]->setState(QColor::fromRgb(rgbPresetColour(presets[i])), selected, swatchesOn);
    }
    std::optional<QColor> customColour;
    if (custom)
        customColour = backlight_panel::channelColour(*settings);
    // Without a custom colour the swatch gets an empty optional, not a leftover colour.
    m_swatches.last()->setState(customColour, custom, swatchesOn);
    m_customLine->setVisible(custom);
    if (customColour)
        m_customDot->setFill(*customColour);
    // Cooling down does not lock the brightness, unlike the switches and swatches; only a running
    // save or a backlight that is off does.
    m_brightness->setState(state.brightness, !state.saving && !off);
    std::optional<QString> footer;
    if (settings && settings->configured)
        footer =
            settingsFooterLine(BacklightTexts::changed(), settings->updatedAt, settings->updatedBy);
    m_footer->setVisible(footer.has_value());
    m_footer->setText(footer.value_or(QString()));
}

// The picker starts at the custom colour if there is one, else at the colour of the stored preset,
// else at white.
void BacklightPanel::pickCustomColour()
{
    const BacklightState& state = m_scope.read(backlightProvider(m_deviceId));
    QColor start = Qt::white;
    if (state.settings && state.settings->hasCustomColour())
        start = backlight_panel::channelColour(*state.settings);
    else if (state.settings && state.settings->preset)
        start = QColor::fromRgb(rgbPresetColour(*state.settings->preset));
    // The answer comes later, when the panel or the provider may be gone. The callback therefore
    // holds a guarded pointer and its own copy of the device id instead of relying on members.
    QPointer<BacklightPanel> self(this);
    ProviderScope* scope = &m_scope;
    const QString deviceId = m_deviceId;
    BacklightColourPicker::ask(this, start)
        .then(this, [self, scope, deviceId](const std::optional<QColor>& picked) {
            // The order matters: the panel is checked first, so the scope pointer is used only
            // while the panel still exists. An empty answer, from a cancelled picker or a missing
            // host, changes nothing. The notifier is looked up only once its provider is known to
            // be alive.
            if (!self || !picked || !scope->isAlive(backlightProvider(deviceId)))
                return;
            scope->notifier(backlightProvider(deviceId))
                .selectCustomColour(picked->red(), picked->green(), picked->blue());
        });
}

} // namespace zt
