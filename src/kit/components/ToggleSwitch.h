#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <functional>

namespace zt {

// An on/off switch: a rounded track with a round thumb, the track in the active colour while
// on. A click, Space or Enter flips it and reports the new value; it takes Tab and shows a ring
// while it has the keyboard. Its value is what it was last given or flipped to. Disabled, it
// takes nothing and is drawn faded.
class ToggleSwitch : public QWidget
{
public:
    // At scale 1 the track is 52 × 32; the switch keeps that shape at any scale.
    ToggleSwitch(bool checked, const QColor& activeColour, qreal scale = 1.0,
                 QWidget* parent = nullptr);

    bool isChecked() const { return m_checked; }
    // Shows the value without reporting it.
    void setChecked(bool checked);
    void setOnToggled(std::function<void(bool)> onToggled) { m_onToggled = std::move(onToggled); }
    // The colour of the track while on, for a switch that follows the accent.
    void setActiveColour(const QColor& colour);
    QColor trackColour() const;
    // Flips the value and reports it, as a click does.
    void toggle();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_checked;
    QColor m_active;
    qreal m_scale;
    std::function<void(bool)> m_onToggled;
};

} // namespace zt
