#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

class AppIcon;
class SmallSpinner;
class TimeSource;

// One device command of the commands dialog: its icon over its label in a dark box. While it
// runs it turns a ring in place of the icon; disabled and not running, it fades and takes no
// press.
class IncidentCommandButton : public Surface
{
public:
    // The time outlives the button.
    IncidentCommandButton(TimeSource& time, const QString& icon, const QString& label,
                          const QColor& iconColour, std::function<void()> onTap,
                          QWidget* parent = nullptr);

    void setBusy(bool busy);
    void setDisabled(bool disabled);
    bool isBusy() const { return m_busy; }
    bool isDisabled() const { return m_disabled; }
    // 1 while enabled or busy, 0.45 otherwise.
    qreal opacity() const;
    QString label() const;

private:
    void refresh();

    QColor m_iconColour;
    AppIcon* m_icon;
    SmallSpinner* m_spinner;
    QLabel* m_label;
    bool m_busy = false;
    bool m_disabled = false;
};

} // namespace zt
