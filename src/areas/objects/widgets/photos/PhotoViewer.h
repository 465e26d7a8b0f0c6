#pragma once

#include "kit/components/OverlayDialog.h"
#include "kit/widgets/ZoomTransform.h"

#include <QtCore/QJsonObject>
#include <QtGui/QTransform>

#include <optional>

class QGraphicsView;
class QLabel;

namespace zt {

class DialogActionButton;
class PhotoImage;
class ProviderScope;
class Surface;

// One photo large: its name as the title ("Photos" without one), the picture in a 520-high area
// the user zooms (1 to 6 times) and pans, the type, and the zoom buttons with the percentage.
// The picture is drawn in a graphics view whose transform is the zoom; the shown zoom is read
// back from that transform, whatever set it.
class PhotoViewer : public OverlayDialog
{
public:
    static constexpr double minZoom = 1.0;
    static constexpr double maxZoom = 6.0;
    static constexpr int areaHeight = 520;
    static constexpr int contentWidth = 720;

    PhotoViewer(QWidget* host, ProviderScope& scope, const QJsonObject& photo);

    // Brings the viewer up over its host.
    void open() { present(); }

    void setScale(double zoom);
    void toggleZoom();
    // Moves the picture by the pointer's travel, as a drag does.
    void pan(const QPointF& by);
    // A wheel step at the pointer: each notch of 120 is 0.25 of zoom.
    void wheelZoom(int angleDelta);

    double zoom() const { return m_zoom; }
    QTransform transform() const;
    // Null for a photo without an address.
    QGraphicsView* area() const { return m_view; }
    PhotoImage* image() const { return m_image; }
    QString title() const;
    QString typeText() const;
    QString percentText() const;
    Surface* zoomOutButton() const { return m_zoomOut; }
    Surface* zoomInButton() const { return m_zoomIn; }
    Surface* originalButton() const { return m_original; }

    // The largest axis scale of a transform: the longest of its axis columns.
    static double axisScale(const QTransform& transform);

    void dismiss() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setTransform(const QTransform& transform);
    void showZoom();

    QGraphicsView* m_view = nullptr;
    PhotoImage* m_image = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_type = nullptr;
    QLabel* m_percent = nullptr;
    Surface* m_zoomOut = nullptr;
    Surface* m_zoomIn = nullptr;
    Surface* m_original = nullptr;
    double m_zoom = 1.0;
    PictureMouse m_mouse;
};

// Opens the viewer over the context's window; nothing without one.
PhotoViewer* showPhotoViewer(QWidget* context, ProviderScope& scope, const QJsonObject& photo);

} // namespace zt
