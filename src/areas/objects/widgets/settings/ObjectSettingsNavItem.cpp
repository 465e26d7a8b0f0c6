/*
 * Builds one row of the settings menu from its entry and draws the ring around the icon. The
 * constructor settles the whole look once from the entry's selected, enabled and danger flags, so
 * a changed entry needs a new item. The ring colour worked out there also tints the icon and is
 * read again at each paint.
 */
#include "areas/objects/widgets/settings/ObjectSettingsNavItem.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/LineClampedText.h"
#include "kit/widgets/AppIcon.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

constexpr qreal kDisabledIconOpacity = 0.35;
constexpr qreal kDisabledArrowOpacity = 0.4;

} // namespace

ObjectSettingsNavItem::ObjectSettingsNavItem(const ObjectSettingsEntry& entry,
                                             std::function<void()> onTap, QWidget* parent)
    : Surface(parent), m_entry(entry)
{
    setObjectName(QStringLiteral("settingsNavItem"));
    const QString labelText = settingsSectionLabel(entry.section);
    setAccessibleName(labelText);
    // Black needs both flags: an entry that is selected but disabled keeps the ordinary card fill.
    setFill(colourAt(entry.selected && entry.enabled ? palette::black : palette::cardSurface));
    setRadius(12);
    const QColor tone = colourAt(entry.danger ? palette::accentRed : accentColour());
    // Only the icon and its ring are dimmed; tone keeps its full strength for the keyboard ring
    // set further down.
    m_ring = entry.enabled ? tone : withOpacity(tone, kDisabledIconOpacity);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(12);
    m_circle = new QWidget(this);
    m_circle->setFixedSize(kCircle, kCircle);
    // Presses on the circle fall through to the item, which holds the tap action.
    m_circle->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* centre = new QHBoxLayout(m_circle);
    centre->setContentsMargins(0, 0, 0, 0);
    m_icon = makeIcon(settingsSectionIcon(entry.section), 20, m_ring, m_circle);
    centre->addWidget(m_icon, 0, Qt::AlignCenter);
    row->addWidget(m_circle, 0, Qt::AlignVCenter);

    auto* words = new QVBoxLayout;
    words->setSpacing(2);
    auto* label = new LineClampedText(labelText, 2, this);
    QFont font = label->font();
    font.setPixelSize(15);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText,
                     colourAt(entry.enabled ? palette::white : palette::mutedText));
    label->setPalette(colours);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label = label;
    words->addWidget(m_label);
    if (entry.hint) {
        m_hint = makeLabel(*entry.hint, 12, QFont::Normal, colourAt(palette::mutedText), this);
        m_hint->setWordWrap(true);
        words->addWidget(m_hint);
    }
    row->addLayout(words, 1);
    const QColor grey = colourAt(palette::mutedText);
    row->addWidget(makeIcon(QStringLiteral("altArrowRight"), 22,
                            entry.enabled ? grey : withOpacity(grey, kDisabledArrowOpacity), this),
                   0, Qt::AlignVCenter);
    // For a disabled entry onTap is dropped here, so a press has nothing to call.
    if (entry.enabled) {
        setOnPress(std::move(onTap));
        setHoverOverlay(withOpacity(colourAt(palette::white), 0.05));
        setKeyboardFocusRing(tone);
    }
}

void ObjectSettingsNavItem::paintEvent(QPaintEvent* event)
{
    Surface::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_ring, 1.5));
    painter.setBrush(Qt::NoBrush);
    // The pen is 1.5 px wide and centred on the outline, so the ellipse is drawn in by half of
    // that: 40 px shrinks to 38.5, and the stroke's outer edge comes back to exactly 40 without
    // being cut.
    const QRectF circle = QRectF(m_circle->geometry()).adjusted(0.75, 0.75, -0.75, -0.75);
    painter.drawEllipse(circle);
}

} // namespace zt
