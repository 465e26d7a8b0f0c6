#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

class AppIcon;

// The toast card: an info icon, the message and a close icon.
class DismissibleInfoBanner : public Surface
{
public:
    static constexpr int kWidth = 380;
    DismissibleInfoBanner(const QString& text, std::function<void()> onClose,
                          QWidget* parent = nullptr);
    QString text() const;
    Surface* closeButton() const { return m_close; }
    QColor iconColour() const;

private:
    QLabel* m_text;
    AppIcon* m_icon;
    Surface* m_close;
};

} // namespace zt
