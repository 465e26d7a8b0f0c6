#pragma once

#include "kit/components/Surface.h"

class QLabel;

namespace zt {

class AppIcon;

// One offset of the list: the zone name (semi-bold when selected) over its UTC label, and at the
// right "current" when the device reports it and the check when it is the one highlighted. A
// click, Space or Enter picks it while it is tappable.
class TimeZoneRow : public Surface
{
public:
    TimeZoneRow(int offset, std::function<void(int)> onPick, QWidget* parent = nullptr);

    int offset() const { return m_offset; }
    void setState(bool selected, bool current, bool tappable);
    // The name in the current language.
    void retranslate();

    bool isSelected() const { return m_selected; }
    bool isCurrent() const { return m_current; }
    QString nameText() const;
    QLabel* currentMark() const { return m_currentMark; }
    AppIcon* check() const { return m_check; }

private:
    int m_offset;
    bool m_selected = false;
    bool m_current = false;
    QLabel* m_name;
    QLabel* m_label;
    QLabel* m_currentMark;
    AppIcon* m_check;
};

} // namespace zt
