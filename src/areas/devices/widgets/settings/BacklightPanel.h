#pragma once

#include "app/state/ProviderScope.h"
#include "areas/devices/widgets/settings/SettingsPanelFrame.h"

#include <QtCore/QList>

class QLabel;

namespace zt {

class AutoModeLegend;
class BacklightSwitchRow;
class BrightnessCard;
class ColourSwatch;
class Surface;
struct BacklightState;

// The backlight section: the switch, auto mode, the colour swatches with the custom colour
// picker and the brightness. Every change goes at once; while a write is out or cooling down
// the switches and swatches wait, the brightness collects and goes after.
class BacklightPanel : public SettingsPanelFrame
{
public:
    BacklightPanel(ProviderScope& scope, QString deviceId, QWidget* parent = nullptr);

    BacklightSwitchRow* enabledRow() const { return m_enabled; }
    BacklightSwitchRow* autoRow() const { return m_auto; }
    // The four presets in order, then the custom one.
    QList<ColourSwatch*> swatches() const { return m_swatches; }
    BrightnessCard* brightnessCard() const { return m_brightness; }
    AutoModeLegend* legend() const { return m_legend; }
    QLabel* factoryNote() const { return m_factoryNote; }
    QLabel* autoNote() const { return m_autoNote; }
    QWidget* customLine() const { return m_customLine; }
    QLabel* footer() const { return m_footer; }
    Surface* progressLine() const { return m_progress; }

    // The custom swatch's tap: the picker opens at the stored colour.
    void pickCustomColour();

private:
    void render(const BacklightState& state);
    QWidget* buildContent();

    ProviderScope& m_scope;
    QString m_deviceId;
    QWidget* m_content = nullptr;
    Surface* m_progress = nullptr;
    QLabel* m_factoryNote = nullptr;
    BacklightSwitchRow* m_enabled = nullptr;
    BacklightSwitchRow* m_auto = nullptr;
    AutoModeLegend* m_legend = nullptr;
    QList<ColourSwatch*> m_swatches;
    QWidget* m_customLine = nullptr;
    Surface* m_customDot = nullptr;
    QLabel* m_autoNote = nullptr;
    BrightnessCard* m_brightness = nullptr;
    QLabel* m_footer = nullptr;
    bool m_showsRetry = false;
    Subscription m_state;
    Subscription m_toasts;
};

} // namespace zt
