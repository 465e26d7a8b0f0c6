/*
 * Fills a surface with the page background and lets a layout keep one muted icon centred, so
 * whoever holds it need only set its geometry.
 */
#include "areas/objects/widgets/tiles/ObjectPhotoFailedPlaceholder.h"

#include "base/Palette.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

ObjectPhotoFailedPlaceholder::ObjectPhotoFailedPlaceholder(QWidget* parent) : Surface(parent)
{
    setObjectName(QStringLiteral("objectPhotoFailedPlaceholder"));
    setFill(colourAt(palette::pageBackground));
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(
        makeIcon(QStringLiteral("galleryRemove"), 32, colourAt(palette::mutedText), this), 0,
        Qt::AlignCenter);
}

} // namespace zt
