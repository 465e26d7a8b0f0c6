/*
 * Builds one pressable row of a tab column, with a ringed icon, a stretching label and an arrow,
 * and paints its idle or selected look. A press only runs the callback given to the constructor.
 * The row does not select itself, so its owner has to call setSelected on both the tab it leaves
 * and the one it enters.
 */
#include "areas/objects/widgets/info/ObjectInfoSectionTab.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

// The edge of a tab that is not shown, a shade off the dialog's ground.
constexpr quint32 kIdleTabBorder = palette::panelBorder;

} // namespace

ObjectInfoSectionTab::ObjectInfoSectionTab(const QString& icon, const QString& label,
                                           std::function<void()> onPress, QWidget* parent)
    : Surface(parent)
{
    setRadius(14);
    setOnPress(std::move(onPress));
    setKeyboardFocusRing(colourAt(palette::white));
    setAccessibleName(label);
    const QColor accent = colourAt(accentColour());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(14);
    auto* ring = new Surface(this);
    ring->setFixedSize(44, 44);
    ring->setRadius(22);
    ring->setBorder(accent, 2);
    // The ring is a child widget lying over the tab; without this a click on the icon would go to
    // the ring instead of the tab.
    ring->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* ringLayout = new QHBoxLayout(ring);
    ringLayout->setContentsMargins(0, 0, 0, 0);
    ringLayout->addWidget(makeIcon(icon, 22, accent, ring), 0, Qt::AlignCenter);
    row->addWidget(ring);
    m_label = makeLabel(label, 16, QFont::Medium, colourAt(palette::white), this);
    row->addWidget(m_label, 1);
    row->addWidget(
        makeIcon(QStringLiteral("altArrowRight"), 20, colourAt(palette::secondaryText), this));
    // Paints the idle look once. m_selected is already false here, so an early return for an
    // unchanged value in setSelected would leave the tab without fill and border.
    setSelected(false);
}

void ObjectInfoSectionTab::setSelected(bool selected)
{
    m_selected = selected;
    if (selected) {
        setFill(colourAt(palette::black));
        setBorder(Qt::transparent, 0);
    } else {
        setFill(colourAt(palette::dialogSurface));
        setBorder(colourAt(kIdleTabBorder), 1);
    }
}

QString ObjectInfoSectionTab::label() const
{
    return m_label->text();
}

} // namespace zt
