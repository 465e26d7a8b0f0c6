#pragma once

#include "areas/devices/NodaNetMode.h"

#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QComboBox;

namespace zt {

class AppIcon;
class SmallSpinner;
class TimeSource;

// "Network type" over a full-width drop-down of the four modem modes, showing the given mode or
// "—" without one. While a change is pending it is disabled and a small ring turns in place of
// its arrow. Every choice, the shown mode's too, goes to the handler.
class NetworkTypeSelector : public QWidget
{
public:
    NetworkTypeSelector(TimeSource& time, std::optional<NodaNetMode> shown, bool pending,
                        std::function<void(NodaNetMode)> onChoose, QWidget* parent = nullptr);

    QComboBox* dropDown() const { return m_box; }
    // What the drop-down shows: a mode's label or "—".
    QString shownText() const;
    bool isPending() const { return m_spinner != nullptr; }
    // As a choice from the list.
    void choose(NodaNetMode mode);

private:
    QComboBox* m_box;
    AppIcon* m_arrow = nullptr;
    SmallSpinner* m_spinner = nullptr;
    std::function<void(NodaNetMode)> m_onChoose;
};

} // namespace zt
