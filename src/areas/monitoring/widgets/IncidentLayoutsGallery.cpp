#include "areas/monitoring/widgets/IncidentLayoutsGallery.h"

#include "api/config/ServiceConfig.h"
#include "api/envelope/JsonValues.h"
#include "app/state/ProviderScope.h"
#include "areas/monitoring/texts/IncidentObjectTexts.h"
#include "areas/monitoring/widgets/PhotoThumbnail.h"
#include "areas/objects/PhotoAddress.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/AlarmAccent.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

#include <algorithm>

namespace zt {

namespace {

constexpr int kTileColumns = 2;
// The most tiles one gallery lays out: an object with more is shown by its first ones.
constexpr qsizetype kMaxTiles = 60;

QString categoryLabel(const QString& type)
{
    static const QList<std::pair<const char*, const Text*>> labels{
        {"SCHEME", &IncidentObjectTexts::categoryScheme},
        {"ROOM", &IncidentObjectTexts::categoryRoom},
        {"ALL", &IncidentObjectTexts::categoryGeneral},
        {"PROFILE_LOGO", &IncidentObjectTexts::categoryProfileLogo},
        {"COMPANY_LOGO", &IncidentObjectTexts::categoryCompanyLogo},
        {"DEVICE_CATEGORY", &IncidentObjectTexts::categoryDeviceCategory},
        {"INTERIOR", &IncidentObjectTexts::categoryInterior},
        {"FACADE", &IncidentObjectTexts::categoryFacade},
    };
    for (const auto& [code, text] : labels) {
        if (type == QLatin1String(code))
            return (*text)();
    }
    return type;
}

QString photoType(const QJsonObject& photo)
{
    return jsonText(photo.value(QStringLiteral("type")));
}

} // namespace

QString IncidentLayoutsGallery::photoUrl(const QJsonObject& photo)
{
    return jsonText(firstPresent(photo, {"url", "photoUrl", "link"})).trimmed();
}

IncidentLayoutsGallery::IncidentLayoutsGallery(ProviderScope& scope,
                                               const QList<QJsonObject>& photos, QWidget* parent)
    : QWidget(parent), m_scope(scope)
{
    setObjectName(QStringLiteral("incidentLayoutsGallery"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_chipRow = new QWidget(this);
    m_chips = new QHBoxLayout(m_chipRow);
    m_chips->setContentsMargins(12, 10, 12, 8);
    m_chips->setSpacing(8);
    m_chips->addStretch(1);
    column->addWidget(m_chipRow);
    auto* scroll = new QScrollArea(this);
    m_scroll = scroll;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    m_grid = new QWidget;
    m_tilesLayout = new QGridLayout(m_grid);
    m_tilesLayout->setContentsMargins(12, 12, 12, 12);
    m_tilesLayout->setSpacing(12);
    scroll->setWidget(m_grid);
    column->addWidget(scroll, 1);
    m_empty = makeLabel(QString(), 13, QFont::Normal, colourAt(palette::secondaryText), this);
    m_empty->setAlignment(Qt::AlignCenter);
    column->addWidget(m_empty, 1);
    setPhotos(photos);
}

void IncidentLayoutsGallery::setPhotos(const QList<QJsonObject>& photos)
{
    QList<QJsonObject> shown;
    for (const QJsonObject& photo : photos) {
        if (!photoUrl(photo).isEmpty())
            shown.append(photo);
    }
    if (shown == m_photos && !m_chipOf.isEmpty())
        return;
    m_photos = shown;
    m_types.clear();
    for (const QJsonObject& photo : m_photos) {
        const QString type = photoType(photo);
        if (!type.isEmpty() && !m_types.contains(type))
            m_types.append(type);
    }
    // Photos without an address count here too: the chosen type stays while the new list has it.
    const bool kept = std::any_of(photos.cbegin(), photos.cend(), [this](const QJsonObject& p) {
        return photoType(p) == m_category;
    });
    if (!kept)
        m_category = allPhotos;
    showChips();
    showTiles();
}

void IncidentLayoutsGallery::setCategory(const QString& category)
{
    if (category == m_category)
        return;
    m_category = category;
    showChips();
    showTiles();
}

void IncidentLayoutsGallery::showChips()
{
    for (const auto& [category, chip] : m_chipOf)
        delete chip;
    m_chipOf.clear();
    m_chipRow->setVisible(!m_photos.isEmpty());
    const QColor accent = colourAt(accentColour());
    int at = 0;
    for (const QString& category : QStringList{allPhotos} + m_types) {
        const bool selected = category == m_category;
        auto* chip = new Surface(m_chipRow);
        chip->setRadius(6);
        chip->setFill(selected ? withOpacity(accent, 0.18) : QColor(Qt::transparent));
        chip->setBorder(selected ? accent : colourAt(palette::border), 1);
        chip->setKeyboardFocusRing(colourAt(palette::white));
        auto* cell = new QHBoxLayout(chip);
        cell->setContentsMargins(10, 4, 10, 4);
        QLabel* label = makeLabel(QString(), 12, QFont::Bold,
                                  selected ? accent : colourAt(palette::secondaryText), chip);
        setOutsideText(*label,
                       category == allPhotos ? IncidentObjectTexts::allPhotos()
                                             : categoryLabel(category),
                       text_room::line);
        cell->addWidget(label);
        chip->setOnPress([this, category] { setCategory(category); });
        m_chips->insertWidget(at++, chip);
        m_chipOf.append({category, chip});
    }
}

void IncidentLayoutsGallery::showTiles()
{
    qDeleteAll(m_tiles);
    m_tiles.clear();
    int index = 0;
    for (const QJsonObject& photo : m_photos) {
        if (m_tiles.size() >= kMaxTiles)
            break;
        if (m_category != allPhotos && photoType(photo) != m_category)
            continue;
        auto* tile = new PhotoThumbnail(
            m_scope,
            resolvePhotoUrl(photoUrl(photo), m_scope.read(serviceConfigProvider).apiBase()),
            BoxFit::cover, m_grid);
        tile->setMinimumSize(120, 107);
        tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        tile->setFixedHeight(150);
        const QString name = jsonText(photo.value(QStringLiteral("name")));
        if (!name.isEmpty())
            tile->setToolTip(plainToolTip(name));
        m_tilesLayout->addWidget(tile, index / kTileColumns, index % kTileColumns);
        m_tiles.append(tile);
        ++index;
    }
    const bool none = m_tiles.isEmpty();
    m_empty->setText(m_photos.isEmpty() ? IncidentObjectTexts::noLayouts()
                                        : IncidentObjectTexts::noPhotosInCategory());
    m_empty->setVisible(none);
    m_scroll->setVisible(!none);
}

QString IncidentLayoutsGallery::emptyText() const
{
    return m_empty->isHidden() ? QString() : m_empty->text();
}

Surface* IncidentLayoutsGallery::chip(const QString& category) const
{
    for (const auto& [key, chip] : m_chipOf) {
        if (key == category)
            return chip;
    }
    return nullptr;
}

} // namespace zt
