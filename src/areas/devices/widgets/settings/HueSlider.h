#pragma once

#include <QtWidgets/QWidget>

#include <functional>

namespace zt {

// A 32 px bar of every hue from red round to red, with a round thumb in the colour of the hue at
// full strength. A press or a drag along it reports the hue under the pointer; Left and Right
// move it by one degree, Page keys by 10.
class HueSlider : public QWidget
{
public:
    HueSlider(double hue, std::function<void(double)> onHue, QWidget* parent = nullptr);

    double hue() const { return m_hue; }
    void setHue(double hue);
    // Where the thumb's centre stands, in the bar.
    double thumbCentre() const;

    QSize sizeHint() const override { return {320, 32}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pick(double x);

    double m_hue;
    std::function<void(double)> m_onHue;
};

} // namespace zt
