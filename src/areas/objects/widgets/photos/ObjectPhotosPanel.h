#pragma once

#include "areas/objects/AddPhotoForm.h"
#include "areas/objects/MonitoredObject.h"
#include "kit/screen/Screen.h"

#include <QtCore/QFuture>
#include <QtCore/QJsonObject>
#include <QtCore/QList>

#include <functional>
#include <optional>

class QGridLayout;
class QHBoxLayout;
class QStackedLayout;

namespace zt {

class LazyTileGrid;
class NoPhotosPlaceholder;
class ObjectPhotoTile;
class PhotoCategoryChip;
class ProviderScope;
class SmallSpinner;
class Surface;

// The object card's photos tab: the chips ("All", then "Layout" and "Other" for the folds that
// have photos) and "Add photo" above, the tiles of the chosen fold below, or "No photos". A
// hub's photos come with its row; a device's and a virtual object's are asked for when the tab
// starts and after a deletion. Uploads are appended as the service answered them.
class ObjectPhotosPanel : public Screen
{
public:
    struct Dialogs
    {
        std::function<QFuture<std::optional<PhotoUploadDraft>>(QWidget*, const QString&)> addPhoto;
        std::function<QFuture<bool>(QWidget*)> confirmDelete;
        std::function<void(QWidget*, const QJsonObject&)> view;
    };

    // The scope outlives the panel.
    ObjectPhotosPanel(ProviderScope& scope, const MonitoredObject& object,
                      QWidget* parent = nullptr);
    ~ObjectPhotosPanel() override;

    // Another object (id, kind or device id) starts again on "All" and loads; the same one only
    // takes the new row.
    void setObject(const MonitoredObject& object);
    void setDialogs(Dialogs dialogs);

    void load();
    void upload();
    void deletePhoto(const QJsonObject& photo);
    void setCategory(const QString& category);

    const QList<QJsonObject>& photos() const { return m_photos; }
    const QString& category() const { return m_category; }
    bool isBusy() const { return m_busy > 0; }
    bool isLoading() const { return m_loading; }
    QList<QJsonObject> visiblePhotos() const;
    // The chips shown, "All" first, with the category each sets.
    const QList<std::pair<QString, PhotoCategoryChip*>>& chips() const { return m_chips; }
    // The tiles made so far, in list order: only those on or near the screen are made, so only
    // their pictures are asked for.
    QList<ObjectPhotoTile*> tiles() const;
    LazyTileGrid* grid() const { return m_scroll; }
    // Null while tiles or the spinner show.
    NoPhotosPlaceholder* placeholder() const { return m_placeholder; }
    // Null for a read-only operator.
    Surface* addButton() const { return m_add; }

protected:
    void start() override;

private:
    void scheduleLoad();
    void render();
    void renderChips();
    void renderBody();
    ObjectPhotoTile* makeTile(const QJsonObject& photo, QWidget* parent);
    bool readOnly() const;

    ProviderScope& m_scope;
    MonitoredObject m_object;
    Dialogs m_dialogs;
    QList<QJsonObject> m_photos;
    QString m_category;
    int m_busy = 0;
    bool m_loading = false;
    quint64 m_loadGeneration = 0;

    QHBoxLayout* m_chipLine = nullptr;
    QList<std::pair<QString, PhotoCategoryChip*>> m_chips;
    Surface* m_add = nullptr;
    QWidget* m_addIcon = nullptr;
    SmallSpinner* m_addSpinner = nullptr;
    QStackedLayout* m_body = nullptr;
    SmallSpinner* m_spinner = nullptr;
    LazyTileGrid* m_scroll = nullptr;
    QList<QJsonObject> m_shown;
    NoPhotosPlaceholder* m_placeholder = nullptr;
    QWidget* m_placeholderHolder = nullptr;
};

} // namespace zt
