#pragma once

#include "kit/components/Surface.h"

namespace zt {

// The round button in the accent colour at the left of a sound's row: "play", or "stop" while
// the row's sound is previewed.
class SoundPlayButton : public Surface
{
public:
    static constexpr int kSize = 44;

    SoundPlayButton(std::function<void()> onPress, QWidget* parent = nullptr);

    void setStopShown(bool stop);
    bool isStopShown() const { return m_stop; }

private:
    AppIcon* m_icon;
    bool m_stop = false;
};

} // namespace zt
