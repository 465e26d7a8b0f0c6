/*
 * Builds a rounded picture tile from one photo's JSON. The constructor makes the thumbnail and the
 * caption as children of the tile, and no layout holds them, so resizeEvent places both by hand at
 * every change of size.
 */
#include "areas/monitoring/widgets/GalleryPhotoTile.h"

#include "api/config/ServiceConfig.h"
#include "api/envelope/JsonValues.h"
#include "app/state/ProviderScope.h"
#include "areas/monitoring/IncidentPhotos.h"
#include "areas/monitoring/widgets/PhotoThumbnail.h"
#include "areas/objects/widgets/tiles/PhotoCaption.h"
#include "base/Palette.h"
#include "kit/widgets/RoundedMask.h"

namespace zt {

GalleryPhotoTile::GalleryPhotoTile(ProviderScope& scope, const QJsonObject& photo,
                                   std::function<void()> onTap, QWidget* parent)
    : Surface(parent)
{
    setObjectName(QStringLiteral("galleryPhotoTile"));
    setFill(colourAt(palette::pageBackground));
    setRadius(kRadius);
    setHoverOverlay(colourAt(palette::white, 0.05));
    setKeyboardFocusRing(colourAt(palette::white));
    setOnPress(std::move(onTap));
    m_thumbnail = new PhotoThumbnail(
        scope, galleryPhotoUrl(photo, scope.read(serviceConfigProvider).apiBase()), BoxFit::cover,
        this);
    // The tile takes the tap for the whole of its picture.
    m_thumbnail->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QString type = jsonText(photo.value(QStringLiteral("type")));
    // Made after the thumbnail, so it stacks above the picture, as later siblings do in Qt. A
    // photo without a type gets an empty label here and skips the category lookup.
    m_caption = new PhotoCaption(jsonText(photo.value(QStringLiteral("name"))),
                                 type.isEmpty() ? QString() : galleryCategoryLabel(type), this);
    setAccessibleName(m_caption->nameText());
}

void GalleryPhotoTile::resizeEvent(QResizeEvent* event)
{
    Surface::resizeEvent(event);
    // The mask follows the tile's current size, so it is cut again at each resize.
    maskToRoundedRect(*this, kRadius);
    m_thumbnail->setGeometry(rect());
    m_caption->placeAtBottom();
}

} // namespace zt
