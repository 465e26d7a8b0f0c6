#pragma once

#include "kit/components/Surface.h"

#include <functional>

namespace zt {

class AppIcon;

// A round icon button of a request row with its tooltip: the icon in its own colour, drawn at
// 40 % while the button is disabled. Tab reaches it; Space and Enter press it.
class RequestActionButton : public Surface
{
public:
    static constexpr int kSize = 36;
    static constexpr qreal kDisabledOpacity = 0.4;

    RequestActionButton(const QString& icon, const QColor& colour, const QString& tooltip,
                        std::function<void()> onPress, QWidget* parent = nullptr);

    QColor iconColour() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void paintIcon();

    AppIcon* m_icon;
    QColor m_colour;
};

} // namespace zt
