#pragma once

#include "kit/components/Surface.h"

namespace zt {

// One section of the object information dialog in the left column: its icon in an accent
// ring, its label and an arrow. The shown section sits on black without a border.
class ObjectInfoSectionTab : public Surface
{
public:
    ObjectInfoSectionTab(const QString& icon, const QString& label, std::function<void()> onPress,
                         QWidget* parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    QString label() const;

private:
    QLabel* m_label;
    bool m_selected = false;
};

} // namespace zt
