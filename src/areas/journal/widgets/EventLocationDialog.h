#pragma once

#include "kit/components/OverlayDialog.h"
#include "kit/map/GeoPosition.h"

class QLabel;

namespace zt {

class MapView;
class ProviderScope;
class Surface;

// An event's place: its title and subtitle over a map at zoom 16 with a red pin on the place,
// the coordinates as text to copy, and a link that opens the place in Google Maps. "Close",
// Escape and a click beside the card close it; it keeps nothing.
class EventLocationDialog : public OverlayDialog
{
public:
    static constexpr int kWidth = 640;
    static constexpr int kMapHeight = 380;
    static constexpr double kZoom = 16;

    // Over the context's window; nothing without one. The scope outlives the dialog.
    static EventLocationDialog* open(QWidget* context, ProviderScope& scope,
                                     const GeoPosition& point, const QString& title,
                                     const QString& subtitle);

    EventLocationDialog(QWidget* host, ProviderScope& scope, const GeoPosition& point,
                        const QString& title, const QString& subtitle);

    MapView* map() const { return m_map; }
    QLabel* coordinates() const { return m_coordinates; }
    Surface* closeButton() const { return m_close; }
    Surface* googleMapsButton() const { return m_google; }
    void closeDialog();

protected:
    void dismiss() override { closeDialog(); }

private:
    MapView* m_map;
    QLabel* m_coordinates;
    Surface* m_close;
    Surface* m_google;
};

// Over the context's window; nothing without one. The scope outlives the dialog.
EventLocationDialog* showEventLocationDialog(QWidget* context, ProviderScope& scope,
                                             const GeoPosition& point, const QString& title,
                                             const QString& subtitle);

// "43.238949, 76.889709".
QString eventLocationText(const GeoPosition& point);

} // namespace zt
