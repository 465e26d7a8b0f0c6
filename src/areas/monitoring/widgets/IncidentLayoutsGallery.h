#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtWidgets/QWidget>

class QHBoxLayout;
class QLabel;
class QStackedLayout;

namespace zt {

class GalleryPhotoTile;
class LazyTileGrid;
class PhotoCategoryChip;
class PhotoThumbnail;
class ProviderScope;

// The object's photos as tiles with their captions, with a chip for all of them ("ALL_PHOTOS",
// where it starts) and one for each exact type they come in, labelled by the gallery's eight
// labels or by the code itself. Photos without an address are not shown, nor counted for the
// empty state. Tiles are at most 240 wide, in as many columns as fit, and made only near the
// screen; a tap opens the photo's preview. It only reads: nothing is fetched but the pictures.
class IncidentLayoutsGallery : public QWidget
{
public:
    static inline const QString allPhotos = QStringLiteral("ALL_PHOTOS");

    // The scope outlives the gallery.
    IncidentLayoutsGallery(ProviderScope& scope, const QList<QJsonObject>& photos,
                           QWidget* parent = nullptr);

    // Nothing loads again while the photos are the same; the category stays while a photo of
    // the new list, with an address or without, has its type.
    void setPhotos(const QList<QJsonObject>& photos);
    void setCategory(const QString& category);

    const QString& category() const { return m_category; }
    // The types that have a chip, after "ALL_PHOTOS", in the order they first come.
    const QStringList& types() const { return m_types; }
    PhotoCategoryChip* chip(const QString& category) const;
    // The photos of the chosen category, in list order.
    QList<QJsonObject> visiblePhotos() const;
    // The tiles made so far, in list order, and their pictures.
    QList<GalleryPhotoTile*> tiles() const;
    QList<PhotoThumbnail*> thumbnails() const;
    LazyTileGrid* grid() const { return m_grid; }
    // The empty state shown, or empty.
    QString emptyText() const;

private:
    void showChips();
    void showTiles();

    ProviderScope& m_scope;
    QList<QJsonObject> m_photos;
    QList<QJsonObject> m_shown;
    QStringList m_types;
    QString m_category = allPhotos;
    QWidget* m_header;
    QHBoxLayout* m_chips;
    QList<std::pair<QString, PhotoCategoryChip*>> m_chipOf;
    QStackedLayout* m_body;
    LazyTileGrid* m_grid;
    QLabel* m_empty;
    bool m_given = false;
};

} // namespace zt
