#pragma once

#include <QtWidgets/QWidget>

#include <functional>

namespace zt {

class MapView;
class Surface;
class TileLoader;

// The picker's map in its frame: the map fills it, its corners are rounded, and a round dark
// button in the lower right corner brings the camera back to the marker. The frame asks for
// kHeight and gives way to a short window down to kMinHeight.
class PickerMapFrame : public QWidget
{
public:
    static constexpr int kHeight = 360;
    static constexpr int kMinHeight = 150;
    static constexpr int kRadius = 12;
    static constexpr int kButtonSide = 36;
    static constexpr int kButtonInset = 8;

    // The tiles outlive the frame.
    PickerMapFrame(TileLoader& tiles, std::function<void()> onCentre, QWidget* parent = nullptr);

    MapView* map() const { return m_map; }
    Surface* centreButton() const { return m_centre; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    MapView* m_map;
    Surface* m_centre;
};

} // namespace zt
