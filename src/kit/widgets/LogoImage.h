#pragma once

#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

namespace zt {

// The console's logo ("assets/images/logo.svg") at a fixed height in one colour, its width
// following the drawing's proportions.
class LogoImage : public QWidget
{
public:
    LogoImage(int height, const QColor& colour, QWidget* parent = nullptr);

    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QByteArray m_drawing;
    QColor m_colour;
    // The tinted drawing at the current device pixel size, so that a repaint does not render
    // the drawing again.
    QPixmap m_cache;
};

} // namespace zt
