#pragma once

#include "ui/AppIconData.h"
#include "ui/shell/Surface.h"

#include <functional>
#include <optional>

class QLabel;

namespace zt {

class AppIcon;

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

// An icon with a tooltip; without a callback it is grey and does nothing.
class TooltipIconButton : public Surface
{
public:
    TooltipIconButton(const AppIconData& icon, const QString& tooltip,
                      std::function<void()> onPress = {}, QWidget* parent = nullptr);
    QColor iconColour() const;

private:
    AppIcon* m_icon;
};

class ToolbarIconButton : public Surface
{
public:
    ToolbarIconButton(const QString& tooltip, std::function<void()> onPress, bool disabled,
                      QWidget* parent = nullptr);
    QColor iconColour() const;

private:
    AppIcon* m_icon;
};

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

private:
    void choose();

    std::function<void()> m_onPress;
    std::function<void()> m_closeMenu;
    bool m_closesMenu;
    AppIcon* m_icon = nullptr;
    QLabel* m_label;
};

class DialogActionButton : public Surface
{
public:
    static constexpr int kHeight = 52;
    DialogActionButton(const QString& label, std::function<void()> onPress, bool primary,
                       QWidget* parent = nullptr);
    QColor labelColour() const;

private:
    QLabel* m_label;
};

} // namespace zt
