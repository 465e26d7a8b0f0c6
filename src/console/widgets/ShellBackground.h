#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class QVariantAnimation;

namespace zt {

class TopoPattern;

// The ground of the signed-in console: black, a glow at the top that turns red while new
// incidents wait, the contour pattern, and the content on top.
class ShellBackground : public QWidget
{
public:
    static constexpr int glowHeight = 504;
    static constexpr int glowAnimationMs = 400;

    explicit ShellBackground(QWidget* content, QWidget* parent = nullptr);
    ~ShellBackground() override;

    QColor glowColour() const { return m_glow; }
    // Where the glow is heading; equal to glowColour() once the animation is over.
    QColor glowTarget() const { return m_target; }
    TopoPattern* pattern() const { return m_pattern; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void follow(bool alarm);

    QColor m_glow;
    QColor m_target;
    QVariantAnimation* m_animation;
    TopoPattern* m_pattern;
    QWidget* m_content;
    int m_accentSubscription = 0;
};

} // namespace zt
