#pragma once

#include "kit/components/OverlayDialog.h"

#include <QtGui/QColor>

#include <optional>

class QLabel;
class QSlider;

namespace zt {

class DialogActionButton;
class HueSlider;
class Surface;

// Mixes a custom backlight colour from a hue and the three channels. "Apply" answers the colour,
// "Cancel", Escape and a click beside it nothing. It sends nothing itself.
class BacklightColourPicker : public OverlayQuestion<std::optional<QColor>>
{
public:
    static QFuture<std::optional<QColor>> ask(QWidget* context, const QColor& start);

    BacklightColourPicker(QWidget* host, const QColor& start);

    QColor colour() const { return m_colour; }
    QString channelsLine() const;
    HueSlider* hueSlider() const { return m_hue; }
    // 0 red, 1 green, 2 blue.
    QSlider* channelSlider(int channel) const { return m_channels[channel]; }
    DialogActionButton* applyButton() const { return m_apply; }
    DialogActionButton* cancelButton() const { return m_cancel; }
    Surface* preview() const { return m_preview; }

private:
    void setColour(const QColor& colour, bool fromHue);

    QColor m_colour;
    Surface* m_preview;
    QLabel* m_channelsText;
    HueSlider* m_hue;
    QSlider* m_channels[3];
    QLabel* m_values[3];
    DialogActionButton* m_cancel;
    DialogActionButton* m_apply;
};

} // namespace zt
