#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtWidgets/QWidget>

class QGridLayout;
class QHBoxLayout;
class QLabel;

namespace zt {

class PhotoThumbnail;
class ProviderScope;
class Surface;

// The object's photos as tiles, with a chip for all of them ("ALL_PHOTOS", where it starts) and
// one for each type they come in. Photos without an address are not shown.
class IncidentLayoutsGallery : public QWidget
{
public:
    static inline const QString allPhotos = QStringLiteral("ALL_PHOTOS");

    // The scope outlives the gallery.
    IncidentLayoutsGallery(ProviderScope& scope, const QList<QJsonObject>& photos,
                           QWidget* parent = nullptr);

    // Nothing loads again while the photos are the same; the category stays while a photo of it
    // does.
    void setPhotos(const QList<QJsonObject>& photos);
    void setCategory(const QString& category);

    const QString& category() const { return m_category; }
    // The types that have a chip, after "ALL_PHOTOS", in the order they first come.
    const QStringList& types() const { return m_types; }
    Surface* chip(const QString& category) const;
    QList<PhotoThumbnail*> thumbnails() const { return m_tiles; }
    // The empty state shown, or empty.
    QString emptyText() const;

    // The first of "url", "photoUrl" and "link"; empty when none is there.
    static QString photoUrl(const QJsonObject& photo);

private:
    void showChips();
    void showTiles();

    ProviderScope& m_scope;
    QList<QJsonObject> m_photos;
    QStringList m_types;
    QString m_category = allPhotos;
    QWidget* m_chipRow;
    QHBoxLayout* m_chips;
    QList<std::pair<QString, Surface*>> m_chipOf;
    QWidget* m_scroll;
    QWidget* m_grid;
    QGridLayout* m_tilesLayout;
    QList<PhotoThumbnail*> m_tiles;
    QLabel* m_empty;
};

} // namespace zt
