#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

class AppIcon;

// A full-width row of the journal's filters that flips its value when pressed.
class JournalFilterSwitch : public Surface
{
public:
    JournalFilterSwitch(const QString& label, bool value, std::function<void(bool)> onChange,
                        QWidget* parent = nullptr);
    QColor labelColour() const;
    // Present only while the value is true.
    AppIcon* checkIcon() const { return m_check; }

private:
    QLabel* m_label;
    AppIcon* m_check = nullptr;
};

} // namespace zt
