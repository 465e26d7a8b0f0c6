#pragma once

#include "kit/components/Surface.h"

class QLabel;

namespace zt {

// "On" in blue or "Off" in red: a state, so it never follows the alarm accent.
class MenuToggleIndicator : public Surface
{
public:
    explicit MenuToggleIndicator(bool on, QWidget* parent = nullptr);
    QString text() const;
    QColor colour() const;

private:
    QLabel* m_label;
};

} // namespace zt
