#pragma once

#include "kit/AppIconData.h"

#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <optional>

namespace zt {

// An icon of the console's own set, drawn square with the colour as the drawing's current
// colour. Size and colour not given come from the surrounding icon theme, else 24 px and black.
class AppIcon : public QWidget
{
public:
    static constexpr double kDefaultSize = 24;

    explicit AppIcon(std::optional<AppIconData> icon = std::nullopt,
                     std::optional<double> size = std::nullopt,
                     std::optional<QColor> color = std::nullopt, QWidget* parent = nullptr);

    const std::optional<AppIconData>& icon() const { return m_icon; }
    void setIcon(std::optional<AppIconData> icon);
    void setIconSize(std::optional<double> size);
    void setColor(std::optional<QColor> color);

    // What it draws now, in its place.
    double resolvedSize() const;
    QColor resolvedColor() const;
    // The asset it draws, "assets/icons/bell.svg"; empty without an icon.
    QString file() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void changed();

    std::optional<AppIconData> m_icon;
    std::optional<double> m_size;
    std::optional<QColor> m_color;
    QPixmap m_cache;
    QColor m_cacheColour;
};

// The icon for a standard button's own icon place, drawn square in the colour for a screen of
// that pixel ratio; a button whose look is otherwise a style sheet shows it beside its text.
QIcon buttonIcon(const AppIconData& icon, int side, const QColor& colour, qreal devicePixelRatio);

} // namespace zt
