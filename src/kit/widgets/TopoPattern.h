#pragma once

#include <QtCore/QFuture>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

namespace zt {

// The topographic contour image behind the shell: bg_topo.svg drawn to exactly 1920 × 1080,
// made once per process off the interface thread and shared by every pattern view.
QFuture<QImage> topoPatternImage();

// The pattern at a given opacity over the whole area it is given. Until the image is ready it
// draws nothing and takes no space.
class TopoPattern : public QWidget
{
public:
    static constexpr int kImageWidth = 1920;
    static constexpr int kImageHeight = 1080;

    explicit TopoPattern(double opacity = 0.08, QWidget* parent = nullptr);

    void setOpacity(double opacity);
    double opacity() const { return m_opacity; }
    bool isReady() const { return !m_image.isNull(); }
    const QImage& image() const { return m_image; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void take(const QImage& image);

    double m_opacity;
    QImage m_image;
    // The image scaled to the current size, so that a repaint does not scale it again.
    QPixmap m_scaled;
};

} // namespace zt
