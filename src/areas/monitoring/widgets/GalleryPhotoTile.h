#pragma once

#include "kit/components/Surface.h"

#include <QtCore/QJsonObject>

#include <functional>

namespace zt {

class PhotoCaption;
class PhotoThumbnail;
class ProviderScope;

// One tile of the layouts gallery: the photo filling a tile with rounded corners, and along its
// bottom the caption with the name and the type's gallery label. A tap, Space or Enter opens it.
class GalleryPhotoTile : public Surface
{
public:
    static constexpr int kRadius = 8;

    // The scope outlives the tile.
    GalleryPhotoTile(ProviderScope& scope, const QJsonObject& photo, std::function<void()> onTap,
                     QWidget* parent = nullptr);

    PhotoThumbnail* thumbnail() const { return m_thumbnail; }
    PhotoCaption* caption() const { return m_caption; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    PhotoThumbnail* m_thumbnail;
    PhotoCaption* m_caption;
};

} // namespace zt
