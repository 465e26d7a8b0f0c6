#pragma once

#include "areas/objects/location/LocationPickerSession.h"
#include "areas/objects/location/LocationPickerState.h"
#include "areas/objects/location/ObjectLocationResult.h"
#include "kit/components/OverlayDialog.h"

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace zt {

class AppIcon;
class DialogActionButton;
class MapView;
class PickerMapFrame;
class ProviderScope;
class SmallSpinner;
class Surface;

// "Object location": a map with one marker, the city list, "My location", the address to
// edit and the marker's coordinates. The marker follows a city chosen, a tap on the map and
// the computer's position; "Save location" answers the address, trimmed, and the marker's
// place, and is always enabled; "Cancel", Escape and a click beside the card answer nothing.
// Closing it drops a lookup of the computer's position still running, so that its answer
// reaches nothing.
class ObjectLocationPicker : public OverlayQuestion<std::optional<ObjectLocationResult>>
{
public:
    static constexpr int kMaxWidth = 720;

    // Over the context's window; without a window the answer is nothing at once. The scope
    // outlives the dialog.
    static QFuture<std::optional<ObjectLocationResult>> ask(QWidget* context, ProviderScope& scope,
                                                            const LocationPickerOpening& opening);

    ObjectLocationPicker(QWidget* host, ProviderScope& scope, const LocationPickerOpening& opening);
    ~ObjectLocationPicker() override;

    const LocationPickerState& state() const { return m_session->state(); }
    LocationPickerSession& session() { return *m_session; }
    QComboBox* cityBox() const { return m_cities; }
    Surface* myLocationButton() const { return m_myLocation; }
    SmallSpinner* myLocationSpinner() const { return m_spinner; }
    QLabel* unavailableText() const { return m_unavailable; }
    MapView* map() const;
    QWidget* marker() const { return m_marker; }
    Surface* centreButton() const;
    QPlainTextEdit* addressField() const { return m_address; }
    QLabel* coordinatesLine() const { return m_coordinates; }
    DialogActionButton* saveButton() const { return m_save; }
    DialogActionButton* cancelButton() const { return m_cancel; }

    void save();
    void cancel();

protected:
    void dismiss() override { cancel(); }
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the controls out as the state now stands.
    void render();
    // One line high while the address fits one, two lines when it takes more.
    void fitAddressField();

    QComboBox* m_cities = nullptr;
    Surface* m_myLocation = nullptr;
    AppIcon* m_gpsIcon = nullptr;
    QLabel* m_myLocationLabel = nullptr;
    SmallSpinner* m_spinner = nullptr;
    QLabel* m_unavailable = nullptr;
    PickerMapFrame* m_mapFrame = nullptr;
    QWidget* m_marker = nullptr;
    QPlainTextEdit* m_address = nullptr;
    QLabel* m_coordinates = nullptr;
    DialogActionButton* m_cancel = nullptr;
    DialogActionButton* m_save = nullptr;
    // The step to run once the first frame is on screen.
    std::function<void()> m_afterFirstFrame;
    bool m_framed = false;
    std::unique_ptr<LocationPickerSession> m_session;
};

} // namespace zt
