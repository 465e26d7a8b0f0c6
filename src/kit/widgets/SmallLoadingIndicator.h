#pragma once

#include <QtWidgets/QWidget>

namespace zt {

class SmallSpinner;
class TimeSource;

// Something in a panel is loading: an 18 px ring in the accent colour, centred in its room.
class SmallLoadingIndicator : public QWidget
{
public:
    // The time outlives the indicator.
    explicit SmallLoadingIndicator(TimeSource& time, QWidget* parent = nullptr);

    SmallSpinner* spinner() const { return m_spinner; }

private:
    SmallSpinner* m_spinner;
};

} // namespace zt
