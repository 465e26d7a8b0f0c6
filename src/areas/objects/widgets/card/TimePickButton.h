#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

class DateTimePickers;

// A hub setting's time of day as an outlined button, "label: 18:30". A press opens the 24-hour
// dial at that time (at what of it reads, see parseTimeOfDay) and hands a picked time on as
// two-digit hours and minutes; a dismissed picker changes nothing.
class TimePickButton : public Surface
{
public:
    // The pickers outlive the button.
    TimePickButton(DateTimePickers& pickers, const QString& label, const QString& value,
                   bool enabled, std::function<void(const QString&)> onChanged,
                   QWidget* parent = nullptr);

    QString labelText() const;

private:
    void pick();

    DateTimePickers& m_pickers;
    QString m_value;
    std::function<void(const QString&)> m_onChanged;
    QLabel* m_label;
};

} // namespace zt
