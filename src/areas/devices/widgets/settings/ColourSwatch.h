#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

namespace zt {

class AppIcon;

// One colour to choose: a 48 px circle with its label under it. The custom swatch without a
// colour shows a hue wheel and a pipette. Selected: a ring in the accent colour and the check.
// Disabled: drawn at 40 % and deaf to clicks and keys.
class ColourSwatch : public QWidget
{
public:
    ColourSwatch(const QString& label, std::optional<QColor> colour, bool isCustom,
                 std::function<void()> onTap, QWidget* parent = nullptr);

    void setState(std::optional<QColor> colour, bool selected, bool enabled);
    bool isSelected() const { return m_selected; }
    bool isTappable() const { return m_enabled; }
    const std::optional<QColor>& colour() const { return m_colour; }
    QString label() const { return m_label; }
    // The icon drawn on the circle: "checkCircle", "pipette" or none.
    QString iconName() const;
    void tap();

    QSize sizeHint() const override { return {72, 76}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_label;
    std::optional<QColor> m_colour;
    bool m_isCustom;
    bool m_selected = false;
    bool m_enabled = true;
    std::function<void()> m_onTap;
};

} // namespace zt
