/*
 * Shows an object's photos in a lazily filled grid under a row of category chips. setPhotos
 * filters the list, collects the types and settles the category; setCategory changes only the
 * category. Both then run showChips and showTiles, which rebuild the chips and the grid from
 * m_photos, m_types and m_category. The body is a stack of the grid and an empty message, with one
 * of them on view at a time.
 */
#include "areas/monitoring/widgets/IncidentLayoutsGallery.h"

#include "api/config/ServiceConfig.h"
#include "api/envelope/JsonValues.h"
#include "app/state/ProviderScope.h"
#include "areas/devices/widgets/PhotoCategoryChip.h"
#include "areas/monitoring/IncidentPhotos.h"
#include "areas/monitoring/texts/IncidentObjectTexts.h"
#include "areas/monitoring/widgets/GalleryPhotoDialog.h"
#include "areas/monitoring/widgets/GalleryPhotoTile.h"
#include "areas/monitoring/widgets/PhotoThumbnail.h"
#include "base/Palette.h"
#include "kit/components/LazyTileGrid.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedLayout>

#include <algorithm>

namespace zt {

namespace layouts_gallery {

QString photoType(const QJsonObject& photo)
{
    return jsonText(photo.value(QStringLiteral("type")));
}

} // namespace layouts_gallery

using namespace layouts_gallery;

IncidentLayoutsGallery::IncidentLayoutsGallery(ProviderScope& scope,
                                               const QList<QJsonObject>& photos, QWidget* parent)
    : QWidget(parent), m_scope(scope)
{
    setObjectName(QStringLiteral("incidentLayoutsGallery"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_header = new QWidget(this);
    auto* headerColumn = new QVBoxLayout(m_header);
    headerColumn->setContentsMargins(0, 0, 0, 0);
    headerColumn->setSpacing(0);
    auto* chipScroll = new QScrollArea(m_header);
    chipScroll->setFrameShape(QFrame::NoFrame);
    chipScroll->setWidgetResizable(true);
    chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    chipScroll->viewport()->setAutoFillBackground(false);
    auto* chipRow = new QWidget(chipScroll);
    chipRow->setAutoFillBackground(false);
    m_chips = new QHBoxLayout(chipRow);
    m_chips->setContentsMargins(12, 10, 12, 8);
    m_chips->setSpacing(8);
    m_chips->addStretch(1);
    chipScroll->setWidget(chipRow);
    // The row holds only its stretch at this point, so its hint is just the margins, 10 + 8, and
    // the strip is fixed at 58. Chips added later do not change it.
    chipScroll->setFixedHeight(chipRow->sizeHint().height() + 40);
    headerColumn->addWidget(chipScroll);
    auto* rule = new QWidget(m_header);
    rule->setFixedHeight(1);
    rule->setAutoFillBackground(true);
    QPalette lined = rule->palette();
    lined.setColor(QPalette::Window, colourAt(palette::border));
    rule->setPalette(lined);
    headerColumn->addWidget(rule);
    column->addWidget(m_header);

    auto* bodyHolder = new QWidget(this);
    m_body = new QStackedLayout(bodyHolder);
    m_grid = new LazyTileGrid({.maxTileWidth = 240, .gap = 12, .aspect = 1.12}, bodyHolder);
    m_grid->setObjectName(QStringLiteral("layoutsGalleryScroll"));
    m_body->addWidget(m_grid);
    m_empty = makeLabel(QString(), 13, QFont::Normal, colourAt(palette::secondaryText), bodyHolder);
    m_empty->setObjectName(QStringLiteral("layoutsGalleryEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    m_body->addWidget(m_empty);
    column->addWidget(bodyHolder, 1);
    // Comes last because it fills the chip row, the grid and the empty label made above.
    setPhotos(photos);
}

void IncidentLayoutsGallery::setPhotos(const QList<QJsonObject>& photos)
{
    const QUrl base = m_scope.read(serviceConfigProvider).apiBase();
    QList<QJsonObject> shown;
    // Only photos that yield an address are kept; the chips, the tiles and the empty state are all
    // built from this shorter list.
    for (const QJsonObject& photo : photos) {
        if (!galleryPhotoUrl(photo, base).isEmpty())
            shown.append(photo);
    }
    // m_given marks the first call. Without it an empty first list would equal the empty m_photos,
    // and the header would not be hidden nor the empty text set.
    if (m_given && shown == m_photos)
        return;
    m_given = true;
    m_photos = shown;
    m_types.clear();
    for (const QJsonObject& photo : std::as_const(m_photos)) {
        const QString type = photoType(photo);
        // Each type is listed once, where it first comes: B, A, B gives B, A. A photo with no type
        // gets no chip and is seen only under all photos.
        if (!type.isEmpty() && !m_types.contains(type))
            m_types.append(type);
    }
    // Photos without an address count here too: the chosen type stays while the new list has it.
    const bool kept = std::any_of(photos.cbegin(), photos.cend(), [this](const QJsonObject& p) {
        return photoType(p) == m_category;
    });
    // A kept category can lack a chip and tiles when its only photos have no address; the body
    // then says that the category has no photos.
    if (!kept)
        m_category = allPhotos;
    showChips();
    showTiles();
}

void IncidentLayoutsGallery::setCategory(const QString& category)
{
    // Any text is accepted, and one that matches no photo leads to the empty message. Choosing the
    // current category again keeps the tiles already made.
    if (category == m_category)
        return;
    m_category = category;
    showChips();
    showTiles();
}

void IncidentLayoutsGallery::showChips()
{
    for (const auto& [category, chip] : std::as_const(m_chipOf)) {
        // A tap reaches this method from inside the chip's own callback, so the chip must outlive
        // the call: it is hidden now and deleted once control is back in the event loop.
        chip->hide();
        chip->deleteLater();
    }
    m_chipOf.clear();
    m_header->setVisible(!m_photos.isEmpty());
    QWidget* row = m_chips->parentWidget();
    int at = 0;
    for (const QString& category : QStringList{allPhotos} + m_types) {
        auto* chip = new PhotoCategoryChip(
            category == allPhotos ? IncidentObjectTexts::allPhotos()
                                  : galleryCategoryLabel(category),
            category == m_category, [this, category] { setCategory(category); }, row);
        // Inserting from index 0 puts the new chips in order before the trailing stretch, and
        // before old chips still waiting for deletion.
        m_chips->insertWidget(at++, chip);
        m_chipOf.append({category, chip});
    }
}

QList<QJsonObject> IncidentLayoutsGallery::visiblePhotos() const
{
    if (m_category == allPhotos)
        return m_photos;
    QList<QJsonObject> shown;
    for (const QJsonObject& photo : m_photos) {
        if (photoType(photo) == m_category)
            shown.append(photo);
    }
    return shown;
}

void IncidentLayoutsGallery::showTiles()
{
    // Set before the grid is given its count, because the grid calls the function below for an
    // index later, as tiles come near the screen. Those indexes must match the list that was
    // counted.
    m_shown = visiblePhotos();
    m_grid->setTiles(int(m_shown.size()), [this](int index, QWidget* parent) {
        // The tile's tap handler takes its own copy of the photo, so it does not depend on m_shown
        // staying the same.
        const QJsonObject photo = m_shown.at(index);
        return new GalleryPhotoTile(
            m_scope, photo, [this, photo] { showGalleryPhotoDialog(this, m_scope, photo); },
            parent);
    });
    if (m_shown.isEmpty()) {
        // No photos at all and none in the chosen category are told apart.
        m_empty->setText(m_photos.isEmpty() ? IncidentObjectTexts::noLayouts()
                                            : IncidentObjectTexts::noPhotosInCategory());
        m_body->setCurrentWidget(m_empty);
    } else {
        m_empty->clear();
        m_body->setCurrentWidget(m_grid);
    }
}

QString IncidentLayoutsGallery::emptyText() const
{
    return m_body->currentWidget() == m_empty ? m_empty->text() : QString();
}

PhotoCategoryChip* IncidentLayoutsGallery::chip(const QString& category) const
{
    for (const auto& [key, chip] : m_chipOf) {
        if (key == category)
            return chip;
    }
    return nullptr;
}

QList<GalleryPhotoTile*> IncidentLayoutsGallery::tiles() const
{
    QList<GalleryPhotoTile*> made;
    // The cast holds because showTiles gives the grid its only tile factory, and that makes
    // nothing but GalleryPhotoTile.
    for (QWidget* tile : m_grid->madeTiles())
        made.append(static_cast<GalleryPhotoTile*>(tile));
    return made;
}

QList<PhotoThumbnail*> IncidentLayoutsGallery::thumbnails() const
{
    QList<PhotoThumbnail*> made;
    for (GalleryPhotoTile* tile : tiles())
        made.append(tile->thumbnail());
    return made;
}

} // namespace zt
