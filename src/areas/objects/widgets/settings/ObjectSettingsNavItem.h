#pragma once

#include "areas/objects/settings/ObjectSettingsMenu.h"
#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

class AppIcon;

// One entry of the settings menu: the section's icon in a ringed circle, its label, the hint
// why it cannot be chosen, and an arrow. Danger entries are red, the others in the accent; a
// disabled entry is dimmed and ignores taps.
class ObjectSettingsNavItem : public Surface
{
public:
    static constexpr int kCircle = 40;

    ObjectSettingsNavItem(const ObjectSettingsEntry& entry, std::function<void()> onTap,
                          QWidget* parent = nullptr);

    const ObjectSettingsEntry& entry() const { return m_entry; }
    QLabel* label() const { return m_label; }
    QLabel* hint() const { return m_hint; }
    AppIcon* icon() const { return m_icon; }
    QColor ringColour() const { return m_ring; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ObjectSettingsEntry m_entry;
    QColor m_ring;
    QWidget* m_circle;
    AppIcon* m_icon;
    QLabel* m_label;
    QLabel* m_hint = nullptr;
};

} // namespace zt
