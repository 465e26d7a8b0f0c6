#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <functional>

class QLabel;

namespace zt {

class AppIcon;

// A rounded box that paints its own ground, an optional border, hover highlight and underline,
// and reports a completed click (press and release inside). The shell's components are
// stacks of these, so that every look is a handful of colours a test can read back.
class Surface : public QWidget
{
public:
    explicit Surface(QWidget* parent = nullptr);

    void setFill(const QColor& fill);
    void setBorder(const QColor& colour, int width = 1);
    void setRadius(qreal radius);
    void setHoverOverlay(const QColor& overlay);
    void setUnderline(const QColor& colour, int height);
    // Without a callback the box ignores the mouse altogether.
    void setOnPress(std::function<void()> onPress);
    void setPressable(bool pressable);
    // Takes Tab and shows a ring of the colour while focused; Space and Enter then press it
    // as a click does. A click itself leaves the focus where it was.
    void setKeyboardFocusRing(const QColor& ring);

    QColor fill() const { return m_fill; }
    QColor borderColour() const { return m_borderColour; }
    int borderWidth() const { return m_borderWidth; }
    qreal radius() const { return m_radius; }
    QColor focusRing() const { return m_focusRing; }
    QColor underline() const { return m_underline; }
    bool isPressable() const { return m_pressable && bool(m_onPress); }
    bool isHovered() const { return m_hovered; }

    // Calls the callback as a completed click would.
    void press();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void refreshCursor();

    QColor m_fill = Qt::transparent;
    QColor m_borderColour = Qt::transparent;
    int m_borderWidth = 0;
    qreal m_radius = 0;
    QColor m_hoverOverlay = Qt::transparent;
    QColor m_underline = Qt::transparent;
    QColor m_focusRing = Qt::transparent;
    int m_underlineHeight = 0;
    std::function<void()> m_onPress;
    bool m_pressable = true;
    bool m_hovered = false;
    bool m_pressed = false;
};

QColor colourAt(quint32 argb, qreal opacity = 1.0);
QColor withOpacity(QColor colour, qreal opacity);
// The colour part way (0 to 1) from one to the other, alpha included: a frame of a fade.
QColor blendColours(const QColor& from, const QColor& to, qreal progress);

// A plain-text label of one size, weight and colour; letter spacing in logical pixels. A text
// from the service goes in with setOutsideText() (OutsideText.h).
QLabel* makeLabel(const QString& text, int pixelSize, int weight, const QColor& colour,
                  QWidget* parent = nullptr, qreal letterSpacing = 0);
QColor labelColour(const QLabel* label);
// An icon of the console's set that leaves clicks to the surface underneath.
AppIcon* makeIcon(const QString& name, double size, const QColor& colour, QWidget* parent);

} // namespace zt
