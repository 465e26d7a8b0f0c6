#pragma once

#include "kit/components/OverlayDialog.h"
#include "kit/widgets/ZoomTransform.h"

#include <QtCore/QJsonObject>
#include <QtGui/QTransform>

#include <optional>

class QGraphicsProxyWidget;
class QGraphicsView;
class QLabel;

namespace zt {

class LineClampedText;
class PhotoThumbnail;
class ProviderScope;
class Surface;

// The layouts gallery's preview of one photo, dark, at most 920 × 680: the name as the title
// ("Photo" without one), the type's gallery label, a close button, and the picture whole in an
// area the user zooms (0.8 to 2.5 times) with the wheel or "+", "-" and "0", and pans by
// dragging. The picture is drawn in a graphics view whose transform is the zoom; the zoom is read
// back from that transform, whatever set it.
class GalleryPhotoDialog : public OverlayDialog
{
public:
    static constexpr double minZoom = 0.8;
    static constexpr double maxZoom = 2.5;
    static constexpr int maxWidth = 920;
    static constexpr int maxHeight = 680;

    GalleryPhotoDialog(QWidget* host, ProviderScope& scope, const QJsonObject& photo);

    void open() { present(); }

    // Clamped to minZoom … maxZoom, about the centre of the area.
    void setScale(double zoom);
    void pan(const QPointF& by);
    // A wheel step: each notch of 120 is 0.25 of zoom.
    void wheelZoom(int angleDelta);

    double zoom() const { return m_zoom; }
    QTransform transform() const;
    QGraphicsView* area() const { return m_view; }
    PhotoThumbnail* thumbnail() const { return m_thumbnail; }
    QString title() const;
    // Empty without a type.
    QString typeText() const;
    Surface* closeButton() const { return m_close; }

    void dismiss() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setTransform(const QTransform& transform);
    void fitArea();

    QGraphicsView* m_view = nullptr;
    QGraphicsProxyWidget* m_proxy = nullptr;
    PhotoThumbnail* m_thumbnail = nullptr;
    LineClampedText* m_title = nullptr;
    QLabel* m_type = nullptr;
    Surface* m_close = nullptr;
    double m_zoom = 1.0;
    PictureMouse m_mouse;
};

// Opens the preview over the context's window; nothing without one.
GalleryPhotoDialog* showGalleryPhotoDialog(QWidget* context, ProviderScope& scope,
                                           const QJsonObject& photo);

} // namespace zt
