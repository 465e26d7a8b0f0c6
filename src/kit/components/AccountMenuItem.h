#pragma once

#include "kit/AppIconData.h"
#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

class AppIcon;

class AccountMenuItem : public Surface
{
public:
    static constexpr int kWidth = 232;

    struct Options
    {
        // Shown instead of the icon; the entry takes it over.
        QWidget* companyLogo = nullptr;
        QWidget* trailing = nullptr;
        bool danger = false;
        bool closesMenuOnChoose = true;
    };

    AccountMenuItem(const AppIconData& icon, const QString& label, std::function<void()> onPress,
                    Options options, QWidget* parent = nullptr);

    // How the menu closes; by default the entry closes the popup window it lies in.
    void setMenuCloser(std::function<void()> closeMenu);

    QColor iconColour() const;
    QColor labelColour() const;
    bool showsIcon() const { return m_icon != nullptr; }
    // A label from the service goes in through setOutsideText().
    QLabel* label() const { return m_label; }

private:
    void choose();

    std::function<void()> m_onPress;
    std::function<void()> m_closeMenu;
    bool m_closesMenu;
    AppIcon* m_icon = nullptr;
    QLabel* m_label;
};

} // namespace zt
