#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

class AppIcon;

// A commissioning action of the receiver settings: a card row with its title and, at the right,
// an icon. Without an action it is disabled and its title grey; a hint under the title may say
// why.
class ReceiverActionRow : public Surface
{
public:
    ReceiverActionRow(const QString& title, std::function<void()> action,
                      const QString& trailingIcon = {}, QWidget* parent = nullptr);

    // The row anew, in place, so that the keyboard stays on it.
    void setAction(const QString& title, std::function<void()> action, const QString& hint = {});

    QString title() const;
    QString hint() const;
    QColor titleColour() const;

private:
    QLabel* m_title;
    QLabel* m_hint;
};

} // namespace zt
