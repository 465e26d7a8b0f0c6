#pragma once

#include "app/state/ProviderScope.h"

#include <QtWidgets/QWidget>

class QSlider;

namespace zt {

// The alarm volume in the account menu: its caption, then a slider from silent to full
// between the two loudspeaker icons. Every move sets the alarm's volume, which a sounding
// alarm takes at once and which is kept; the slider follows the volume however it changes.
class AlarmVolumeControl : public QWidget
{
public:
    static constexpr int kWidth = 232;
    // Steps of the slider from silent to full.
    static constexpr int kSteps = 100;

    explicit AlarmVolumeControl(ProviderScope& scope, QWidget* parent = nullptr);

    QSlider* slider() const { return m_slider; }

private:
    void showVolume(double volume);

    ProviderScope& m_scope;
    QSlider* m_slider;
    Subscription m_watch;
};

} // namespace zt
