/*
 * Shows an object's photos as a grid of tiles with category chips above, and lets an operator who
 * may write add and delete them. A hub's photos are read from its own row, those of other objects
 * are asked from the service. Loading, uploading, deleting and choosing a category change the
 * shared state (the photo list, the category, the loading flag and the count of running changes)
 * and then call render(), which rebuilds chips and body from it. Code that changes this state must
 * call render() afterwards, as nothing else refreshes the view.
 */
#include "areas/objects/widgets/photos/ObjectPhotosPanel.h"

#include "api/access/Roles.h"
#include "api/config/ServiceConfig.h"
#include "api/envelope/SaveErrorText.h"
#include "api/images/PhotoAddress.h"
#include "api/session/AuthNotifier.h"
#include "app/platform/PlatformProviders.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/DeviceListBodies.h"
#include "areas/devices/texts/DevicePanelTexts.h"
#include "areas/devices/widgets/NoPhotosPlaceholder.h"
#include "areas/devices/widgets/PhotoCategoryChip.h"
#include "areas/devices/widgets/config/ConfigDeletionConfirm.h"
#include "areas/objects/ObjectPartition.h"
#include "areas/objects/ObjectPhotosApi.h"
#include "areas/objects/PhotoCategory.h"
#include "areas/objects/texts/ObjectPhotoTexts.h"
#include "areas/objects/widgets/photos/AddPhotoDialog.h"
#include "areas/objects/widgets/photos/PhotoViewer.h"
#include "areas/objects/widgets/tiles/ObjectPhotoTile.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/LazyTileGrid.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtCore/QTimer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedLayout>

#include <algorithm>

namespace zt {

namespace photos_panel {

constexpr int kTileMaxWidth = 240;
constexpr int kGap = 12;
constexpr double kTileAspect = 1.12;

// Tells whether two copies stand for the same object. The rest of the row, its photos included,
// may differ between them.
bool sameObject(const MonitoredObject& a, const MonitoredObject& b)
{
    return a.id == b.id && a.type == b.type && a.techId == b.techId;
}

} // namespace photos_panel

using namespace photos_panel;

ObjectPhotosPanel::ObjectPhotosPanel(ProviderScope& scope, const MonitoredObject& object,
                                     QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope), m_object(object),
      m_category(allPhotosCategory)
{
    setObjectName(QStringLiteral("objectPhotosPanel"));
    // The default dialogs; setDialogs() replaces all three at once. The file picker is looked up
    // when the dialog is opened, not when the panel is built.
    m_dialogs.addPhoto = [this](QWidget* context, const QString& initialType) {
        return showAddPhotoDialog(context, m_scope.read(fileOpenDialogProvider), initialType);
    };
    m_dialogs.confirmDelete = [](QWidget* context) {
        return confirmConfigDeletion(context, ObjectPhotoTexts::confirmTitle(),
                                     ObjectPhotoTexts::confirmText());
    };
    m_dialogs.view = [this](QWidget* context, const QJsonObject& photo) {
        showPhotoViewer(context, m_scope, photo);
    };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* toolbar = new QWidget(this);
    auto* toolLine = new QHBoxLayout(toolbar);
    toolLine->setContentsMargins(12, 10, 12, 8);
    toolLine->setSpacing(12);
    auto* chipScroll = new QScrollArea(toolbar);
    chipScroll->setFrameShape(QFrame::NoFrame);
    chipScroll->setWidgetResizable(true);
    chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    chipScroll->viewport()->setAutoFillBackground(false);
    auto* chipRow = new QWidget(chipScroll);
    chipRow->setAutoFillBackground(false);
    m_chipLine = new QHBoxLayout(chipRow);
    m_chipLine->setContentsMargins(0, 0, 0, 0);
    m_chipLine->setSpacing(8);
    // The trailing stretch keeps the chips to the left. renderChips() inserts in front of it and
    // counts on it being the last item.
    m_chipLine->addStretch(1);
    chipScroll->setWidget(chipRow);
    // The row has no chips yet and no margins, so its hint adds nothing and the strip is 40 high.
    // The height stays fixed when chips come and go.
    chipScroll->setFixedHeight(chipRow->sizeHint().height() + 40);
    toolLine->addWidget(chipScroll, 1);
    // Decided once, when the panel is built. A read-only operator gets no button, icon or spinner,
    // which is why render() tests m_add before touching them.
    if (!readOnly()) {
        const QColor accent = colourAt(accentColour());
        m_add = new Surface(toolbar);
        m_add->setObjectName(QStringLiteral("addPhotoButton"));
        m_add->setBorder(accent);
        m_add->setRadius(8);
        m_add->setHoverOverlay(withOpacity(accent, 0.08));
        m_add->setKeyboardFocusRing(accent);
        m_add->setAccessibleName(DevicePanelTexts::addPhoto());
        m_add->setOnPress([this] { upload(); });
        auto* line = new QHBoxLayout(m_add);
        line->setContentsMargins(14, 7, 14, 7);
        line->setSpacing(8);
        m_addIcon = makeIcon(QStringLiteral("galleryAdd"), 18, accent, m_add);
        line->addWidget(m_addIcon);
        m_addSpinner = new SmallSpinner(m_scope.read(timeSourceProvider), 14, 2, accent, m_add);
        m_addSpinner->hide();
        line->addWidget(m_addSpinner);
        QLabel* text = makeLabel(DevicePanelTexts::addPhoto(), 13, QFont::Medium, accent, m_add);
        text->setTextFormat(Qt::PlainText);
        line->addWidget(text);
        toolLine->addWidget(m_add, 0, Qt::AlignVCenter);
    }
    column->addWidget(toolbar);
    auto* rule = new QWidget(this);
    rule->setFixedHeight(1);
    rule->setAutoFillBackground(true);
    QPalette lined = rule->palette();
    lined.setColor(QPalette::Window, colourAt(palette::border));
    rule->setPalette(lined);
    column->addWidget(rule);

    auto* bodyHolder = new QWidget(this);
    // The order of the pages matters, because renderBody() picks them by index: 0 is the spinner,
    // 1 the grid, 2 the placeholder.
    m_body = new QStackedLayout(bodyHolder);
    auto* spinnerHolder = new QWidget(bodyHolder);
    auto* spinnerLine = new QHBoxLayout(spinnerHolder);
    m_spinner = new SmallSpinner(m_scope.read(timeSourceProvider), 28, 3,
                                 colourAt(palette::accentBlue), spinnerHolder);
    spinnerLine->addStretch(1);
    spinnerLine->addWidget(m_spinner);
    spinnerLine->addStretch(1);
    m_body->addWidget(spinnerHolder);
    m_scroll = new LazyTileGrid({.maxTileWidth = kTileMaxWidth, .gap = kGap, .aspect = kTileAspect},
                                bodyHolder);
    m_scroll->setObjectName(QStringLiteral("objectPhotosScroll"));
    m_body->addWidget(m_scroll);
    m_placeholderHolder = new QWidget(bodyHolder);
    auto* placeholderColumn = new QVBoxLayout(m_placeholderHolder);
    placeholderColumn->setContentsMargins(0, 0, 0, 0);
    m_body->addWidget(m_placeholderHolder);
    column->addWidget(bodyHolder, 1);
    // Comes last, since it reaches into the chip row, the grid and the placeholder's holder made
    // above.
    render();
}

ObjectPhotosPanel::~ObjectPhotosPanel() = default;

// Asks the session anew on each call, so tiles and placeholder follow the operator's rights as of
// the render that makes them.
bool ObjectPhotosPanel::readOnly() const
{
    return isReadonlyOperator(m_scope.read(authProvider));
}

void ObjectPhotosPanel::setDialogs(Dialogs dialogs)
{
    m_dialogs = std::move(dialogs);
}

void ObjectPhotosPanel::start()
{
    scheduleLoad();
}

// Takes over the new copy in either case, then decides by identity: a different object starts
// again with all photos and a load, while a fresh copy of the same one reloads just for a hub
// whose row brought other photos.
void ObjectPhotosPanel::setObject(const MonitoredObject& object)
{
    // The comparison and the old photos have to be taken before m_object is overwritten;
    // afterwards there would be nothing left to compare with.
    const bool another = !sameObject(object, m_object);
    const QJsonValue rowPhotos = m_object.raw.value(QStringLiteral("photos"));
    m_object = object;
    if (!another) {
        // A hub's photos travel in its row: a new copy of the row with other photos is the
        // list now, taken without a request. A copy with the same photos keeps what this tab
        // added or removed meanwhile.
        if (m_object.type == MonitoredObjectType::hub &&
            m_object.raw.value(QStringLiteral("photos")) != rowPhotos && !m_loading)
            load();
        return;
    }
    // The chosen category belongs to the previous object, and the new one may have no photos in
    // it.
    m_category = allPhotosCategory;
    render();
    scheduleLoad();
}

void ObjectPhotosPanel::scheduleLoad()
{
    // A step of its own, not part of building the panel.
    QTimer::singleShot(0, this, whileShown([this] { load(); }));
}

// Replaces the list with the photos of the object held now. A hub, or an object that can't be
// asked about, is settled at once without a request; otherwise the spinner shows until the answer
// comes.
void ObjectPhotosPanel::load()
{
    // Raised before the branches, so that even a load settled without a request makes the answer
    // to an earlier one stale. If load 1 is still waiting when load 2 starts, the counter is 2 and
    // the answer carrying 1 is dropped.
    const quint64 generation = ++m_loadGeneration;
    if (m_object.type == MonitoredObjectType::hub) {
        m_photos = toMapList(m_object.raw.value(QStringLiteral("photos")));
        m_loading = false;
        render();
        return;
    }
    const std::optional<int> partition = objectPartitionNumber(m_object);
    // Without a device id, or for a virtual object without a partition number, there is nothing to
    // ask for, and the list is empty. This check is also what allows *partition to be read below.
    if (m_object.techId.isEmpty() ||
        (m_object.type == MonitoredObjectType::virtual_ && !partition)) {
        m_photos.clear();
        m_loading = false;
        render();
        return;
    }
    m_loading = true;
    render();
    ObjectPhotosApi& api = m_scope.read(objectPhotosApiProvider);
    QFuture<QList<QJsonObject>> list =
        m_object.type == MonitoredObjectType::virtual_
            ? api.fetchVirtualObjectPhotos(m_object.techId, *partition)
            : api.fetchObjectPhotos(m_object.techId);
    // Shared by success and failure. The generation is captured by value, so each request compares
    // its own number with the latest one.
    const auto finish = [this, generation](const QList<QJsonObject>& photos) {
        if (generation != m_loadGeneration)
            return;
        m_photos = photos;
        m_loading = false;
        render();
    };
    // A failed load ends as an empty list, so the spinner goes away and the placeholder takes its
    // place.
    list.then(whileShown(finish)).onFailed(whileShown([finish] { finish({}); }));
}

void ObjectPhotosPanel::upload()
{
    // Picks just the type the dialog starts with: "other" for a hub, "layout" for the rest. The
    // operator can change it before saving.
    const bool hub = m_object.type == MonitoredObjectType::hub;
    m_dialogs.addPhoto(this, hub ? photoCategoryOther : photoCategoryLayout)
        .then(whileShown([this](const std::optional<PhotoUploadDraft>& draft) {
            if (!draft)
                return;
            // A counter rather than a flag, because a deletion can run beside an upload. With both
            // running it is 2; when one ends it is 1 and the button stays disabled until the
            // second brings it to 0. Each way out, success or failure, must take off exactly one.
            ++m_busy;
            render();
            ObjectPhotosApi& api = m_scope.read(objectPhotosApiProvider);
            const QString& id = m_object.techId;
            // Mind the order of the arguments: the hub call takes the path before the id, the
            // other two take the id first.
            QFuture<QJsonObject> sent =
                m_object.type == MonitoredObjectType::hub
                    ? api.uploadHubPhoto(draft->path, id, draft->name, draft->type)
                : m_object.type == MonitoredObjectType::virtual_
                    ? api.uploadVirtualObjectPhoto(id, draft->path, draft->name,
                                                   objectPartitionNumber(m_object).value_or(0),
                                                   draft->type)
                    : api.uploadObjectPhoto(id, draft->path, draft->name, draft->type);
            sent.then(whileShown([this](const QJsonObject& record) {
                    // The record the service answered with joins the list directly, so the new
                    // photo shows without another load.
                    m_photos.append(record);
                    --m_busy;
                    render();
                    showToast(this, ObjectPhotoTexts::uploaded(), m_scope.read(timeSourceProvider));
                }))
                .onFailed(whileShown([this](const std::exception& error) {
                    --m_busy;
                    render();
                    showToast(this, describeSaveError(error), m_scope.read(timeSourceProvider));
                }));
        }));
}

void ObjectPhotosPanel::deletePhoto(const QJsonObject& photo)
{
    // The address is what identifies a photo for deletion, so a photo without one can't be deleted
    // and the operator isn't asked.
    const QString url = photoField(photo, QStringLiteral("url"));
    if (url.isEmpty())
        return;
    // The address is kept rather than a position in the list, because the list may be reloaded or
    // changed while the question is open or the request runs.
    m_dialogs.confirmDelete(this).then(whileShown([this, url](bool yes) {
        if (!yes)
            return;
        ++m_busy;
        render();
        m_scope.read(objectPhotosApiProvider)
            .deletePhotoByUrl(url)
            .then(whileShown([this, url] {
                m_photos.removeIf([&url](const QJsonObject& photo) {
                    return photoField(photo, QStringLiteral("url")) == url;
                });
                --m_busy;
                render();
                showToast(this, ObjectPhotoTexts::deleted(), m_scope.read(timeSourceProvider));
                // Other objects are read again to match the service. For a hub load() would read
                // the row, which may still hold the deleted photo and would bring it back.
                if (m_object.type != MonitoredObjectType::hub)
                    load();
            }))
            .onFailed(whileShown([this](const std::exception& error) {
                --m_busy;
                render();
                showToast(this, describeSaveError(error), m_scope.read(timeSourceProvider));
            }));
    }));
}

void ObjectPhotosPanel::setCategory(const QString& category)
{
    if (category == m_category)
        return;
    m_category = category;
    render();
}

// The photos of the chosen category in their loaded order. A photo's own type is first mapped to
// an upload category, the same mapping renderChips() uses, so a chip and its filter agree on what
// belongs to it.
QList<QJsonObject> ObjectPhotosPanel::visiblePhotos() const
{
    if (m_category == allPhotosCategory)
        return m_photos;
    QList<QJsonObject> shown;
    for (const QJsonObject& photo : m_photos) {
        if (photoUploadTypeFor(photoField(photo, QStringLiteral("type"))) == m_category)
            shown.append(photo);
    }
    return shown;
}

void ObjectPhotosPanel::render()
{
    if (m_add) {
        m_add->setEnabled(m_busy == 0);
        m_addIcon->setVisible(m_busy == 0);
        m_addSpinner->setVisible(m_busy > 0);
    }
    renderChips();
    renderBody();
}

// Builds the row anew: "all" comes first, then each upload category that has at least one photo.
// Photos in two categories give three chips.
void ObjectPhotosPanel::renderChips()
{
    // Pressing a chip leads here through setCategory() while that chip's callback is still
    // running, so the old chips are hidden now and deleted later from the event loop.
    for (const auto& [code, chip] : m_chips) {
        chip->hide();
        chip->deleteLater();
    }
    m_chips.clear();
    QList<std::pair<QString, QString>> wanted{{allPhotosCategory, ObjectPhotoTexts::allPhotos()}};
    for (const QString& code : photoUploadCategories()) {
        const bool any = std::any_of(m_photos.cbegin(), m_photos.cend(), [&code](const auto& p) {
            return photoUploadTypeFor(photoField(p, QStringLiteral("type"))) == code;
        });
        if (any)
            wanted.append({code, photoCategoryLabel(code)});
    }
    QWidget* row = m_chipLine->parentWidget();
    for (const auto& [code, label] : wanted) {
        auto* chip = new PhotoCategoryChip(
            label, code == m_category, [this, code = code] { setCategory(code); }, row);
        // Just before the stretch: with the stretch alone the count is 1 and the first chip goes
        // to 0, the next to 1, which keeps the order of the wanted list.
        m_chipLine->insertWidget(m_chipLine->count() - 1, chip);
        m_chips.append({code, chip});
    }
}

// Clears the previous content first, then shows one of three pages: the spinner while loading, the
// placeholder when the chosen category has no photos, otherwise the grid.
void ObjectPhotosPanel::renderBody()
{
    // The tiles go before m_shown is emptied, because the grid's callback looks photos up in it by
    // index.
    m_scroll->clear();
    m_shown.clear();
    if (m_placeholder) {
        m_placeholder->hide();
        m_placeholder->deleteLater();
        m_placeholder = nullptr;
    }
    if (m_loading) {
        m_body->setCurrentIndex(0);
        return;
    }
    const QList<QJsonObject> shown = visiblePhotos();
    if (shown.isEmpty()) {
        // The placeholder offers adding a photo through the same upload() as the toolbar button,
        // and is told whether the operator may write.
        m_placeholder =
            new NoPhotosPlaceholder([this] { upload(); }, !readOnly(), m_placeholderHolder);
        m_placeholderHolder->layout()->addWidget(m_placeholder);
        m_body->setCurrentIndex(2);
        return;
    }
    // Kept as a member because the callback reads it whenever the grid asks for a tile. It must be
    // set before setTiles() and have as many entries as the count given there.
    m_shown = shown;
    m_body->setCurrentIndex(1);
    m_scroll->setTiles(int(shown.size()), [this](int index, QWidget* parent) {
        return makeTile(m_shown.at(index), parent);
    });
}

// The tiles the grid has made so far, which may be fewer than the photos shown. The cast holds
// because makeTile() makes each tile this panel gives the grid.
QList<ObjectPhotoTile*> ObjectPhotosPanel::tiles() const
{
    QList<ObjectPhotoTile*> made;
    for (QWidget* tile : m_scroll->madeTiles())
        made.append(static_cast<ObjectPhotoTile*>(tile));
    return made;
}

// Both callbacks keep their own copy of the photo, since m_shown is replaced at the next render.
// The viewer is looked up in m_dialogs at the press, so a later setDialogs() also reaches tiles
// already made.
ObjectPhotoTile* ObjectPhotosPanel::makeTile(const QJsonObject& photo, QWidget* parent)
{
    const QString address = resolvePhotoUrl(photoField(photo, QStringLiteral("url")),
                                            m_scope.read(serviceConfigProvider).apiBase());
    // Stays empty for a read-only operator or a photo without a usable address, and the tile then
    // gets no delete action.
    std::function<void()> onDelete;
    if (!readOnly() && !address.isEmpty())
        onDelete = [this, photo] { deletePhoto(photo); };
    return new ObjectPhotoTile(
        m_scope, address, photoField(photo, QStringLiteral("type")),
        photoField(photo, QStringLiteral("name")), [this, photo] { m_dialogs.view(this, photo); },
        std::move(onDelete), parent);
}

} // namespace zt
