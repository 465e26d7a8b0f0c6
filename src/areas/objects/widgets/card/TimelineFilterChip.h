#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

// A choice chip of the chronology's filter: in the accent while selected, grey on black
// otherwise. Taps and Space or Enter run the action.
class TimelineFilterChip : public Surface
{
public:
    TimelineFilterChip(const QString& label, bool selected, std::function<void()> onTap,
                       QWidget* parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    QString label() const;

private:
    QLabel* m_label;
    bool m_selected = false;
};

} // namespace zt
