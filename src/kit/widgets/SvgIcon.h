#pragma once

#include "kit/BoxFit.h"

#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <optional>

namespace zt {

// Draws and caches one drawing of assets/svg/ in a square, optionally turned about its centre.
// SvgIcon and AnimatedStatusIcon share it.
class SvgSquare
{
public:
    void set(const QString& name, double size, std::optional<QColor> color, BoxFit fit);
    const QString& name() const { return m_name; }
    // "assets/svg/emb/FireFilled-M.svg"
    const QString& file() const { return m_file; }
    double size() const { return m_size; }
    const std::optional<QColor>& color() const { return m_color; }
    BoxFit fit() const { return m_fit; }

    void paint(QPainter& painter, const QRectF& square, qreal devicePixelRatio, qreal degrees = 0);

private:
    QString m_name;
    QString m_file;
    double m_size = 24;
    std::optional<QColor> m_color;
    BoxFit m_fit = BoxFit::contain;
    QPixmap m_cache;
};

// A drawing of assets/svg/ chosen by its name in the icon name table. With a colour every
// painted pixel takes it; without one the drawing keeps its own colours.
class SvgIcon : public QWidget
{
public:
    explicit SvgIcon(const QString& name, double size = 24,
                     std::optional<QColor> color = std::nullopt, BoxFit fit = BoxFit::contain,
                     QWidget* parent = nullptr);

    void setName(const QString& name);
    void setIconSize(double size);
    void setColor(std::optional<QColor> color);
    void setFit(BoxFit fit);

    const QString& name() const { return m_square.name(); }
    const QString& file() const { return m_square.file(); }
    double iconSize() const { return m_square.size(); }
    const std::optional<QColor>& color() const { return m_square.color(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void changed();

    SvgSquare m_square;
};

} // namespace zt
