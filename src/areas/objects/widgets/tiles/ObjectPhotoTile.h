#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

class AppIcon;
class PhotoCaption;
class PhotoImage;
class ProviderScope;

// One photo of the object's photos panel: the picture filling a tile with rounded corners, a
// caption band along its bottom with the name and the category, and, when the owner may delete
// it, a delete button at the top right. A tile without an address shows the picture mark and
// takes no taps. It only reports taps; the panel opens and deletes.
class ObjectPhotoTile : public Surface
{
public:
    static constexpr int kRadius = 8;

    // address: already absolute. The scope outlives the tile.
    ObjectPhotoTile(ProviderScope& scope, const QString& address, const QString& categoryCode,
                    const QString& name, std::function<void()> onOpen,
                    std::function<void()> onDelete = {}, QWidget* parent = nullptr);

    // Null for a tile without an address.
    PhotoImage* image() const { return m_image; }
    // Null for a tile with an address.
    AppIcon* noPhotoMark() const { return m_noPhoto; }
    QString nameText() const;
    // Null without a category code.
    QLabel* categoryLabel() const;
    // Null without a delete action.
    Surface* deleteButton() const { return m_delete; }
    QWidget* captionBand() const;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    PhotoImage* m_image = nullptr;
    AppIcon* m_noPhoto = nullptr;
    PhotoCaption* m_band;
    Surface* m_delete = nullptr;
};

} // namespace zt
