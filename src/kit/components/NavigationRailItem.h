#pragma once

#include "kit/SectionLink.h"
#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

class SvgIcon;

class NavigationRailItem : public Surface
{
public:
    NavigationRailItem(const SectionLink& link, bool selected, std::function<void()> onPress,
                       QWidget* parent = nullptr);

    const SectionLink& link() const { return m_link; }
    QString labelText() const;
    QColor foreground() const;
    int labelWeight() const;
    SvgIcon* icon() const { return m_icon; }
    // Without its label, which moves to the tooltip: for a bar without room for every label.
    void setCompact(bool compact);
    bool isCompact() const;
    // How wide the item is with its label, whether it shows it now or not.
    int fullWidth() const;

private:
    SectionLink m_link;
    SvgIcon* m_icon;
    QLabel* m_label;
};

} // namespace zt
