#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

// A settings row that leads somewhere: its title over a grey subtitle, then an arrow. A click,
// Space or Enter calls the action.
class SettingsNavRow : public Surface
{
public:
    SettingsNavRow(const QString& title, const QString& subtitle, std::function<void()> onTap,
                   QWidget* parent = nullptr);

    QLabel* title() const { return m_title; }
    QLabel* subtitle() const { return m_subtitle; }

private:
    QLabel* m_title;
    QLabel* m_subtitle;
};

} // namespace zt
