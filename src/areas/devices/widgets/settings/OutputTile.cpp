/*
 * Lays out one output as a row of glyph, text lines, "Edit" and chevron, all taken from the output
 * at construction. The wording comes from the outputTitle, outputSubtitle, opvCutoffLine and
 * outputGroupsLine helpers, and the accessors read it back from the labels. The tile and its
 * "Edit" are separate surfaces with an action each, and either may be missing without affecting
 * the other. A changed output needs a new tile.
 */
#include "areas/devices/widgets/settings/OutputTile.h"

#include "areas/devices/settings/OutputWording.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace output_tile {

// The first match wins, and the plug stands for whatever is left over. Within the lamp-or-siren
// kind only the exact type "LAMP" gets the bulb; every other type of that kind gets the
// loudspeaker.
QString glyphOf(const DeviceOutput& output)
{
    if (output.isOpv())
        return QStringLiteral("fire");
    if (output.isLampOrSiren())
        return output.type == u"LAMP" ? QStringLiteral("lightbulb") : QStringLiteral("volumeLoud");
    if (output.isStart())
        return QStringLiteral("play");
    return QStringLiteral("plugCircle");
}

} // namespace output_tile

OutputTile::OutputTile(const DeviceOutput& output, std::function<void()> onTap,
                       std::function<void()> onEdit, QWidget* parent)
    : Surface(parent)
{
    setObjectName(QStringLiteral("outputTile"));
    setFill(colourAt(palette::listItemSurface));
    setRadius(12);
    const QColor accent = colourAt(accentColour());
    const QColor grey = colourAt(palette::secondaryText);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 10, 12);
    row->setSpacing(12);
    auto* glyph = new Surface(this);
    glyph->setFixedSize(40, 40);
    glyph->setRadius(10);
    glyph->setFill(withOpacity(accent, 0.16));
    auto* glyphRow = new QHBoxLayout(glyph);
    glyphRow->setContentsMargins(0, 0, 0, 0);
    glyphRow->addWidget(
        makeIcon(output_tile::glyphOf(output), 22, colourAt(palette::noticeBlue), glyph), 0,
        Qt::AlignCenter);
    row->addWidget(glyph, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    m_title = makeLabel(outputTitle(output.type, output.outputNum), 15, QFont::DemiBold,
                        colourAt(palette::white), this);
    texts->addWidget(m_title);
    m_subtitle = makeLabel(outputSubtitle(output), 13, QFont::Normal, grey, this);
    m_subtitle->setWordWrap(true);
    texts->addWidget(m_subtitle);
    // Only an OPV output gets this line. For the others m_cutoff stays null, and cutoffLine() and
    // cutoffLabel() rely on that.
    if (output.isOpv()) {
        const OpvCutoffLine cutoff = opvCutoffLine(output.timeS);
        m_cutoff = makeLabel(cutoff.text, 13, QFont::Medium,
                             cutoff.warning ? colourAt(palette::warningAmber) : grey, this);
        texts->addWidget(m_cutoff);
    }
    // No value means no label at all, so the column keeps no empty line or spacing for an output
    // without a groups line.
    if (const std::optional<QString> groups = outputGroupsLine(output.partitions)) {
        m_groups = makeLabel(*groups, 13, QFont::Normal, grey, this);
        m_groups->setWordWrap(true);
        texts->addWidget(m_groups);
    }
    row->addLayout(texts, 1);

    // A surface of its own inside the tile, so that it has its own press action, hover and focus
    // ring apart from the tile's.
    m_edit = new Surface(this);
    m_edit->setObjectName(QStringLiteral("outputEditButton"));
    m_edit->setRadius(8);
    m_edit->setToolTip(CommonTexts::edit());
    m_edit->setAccessibleName(CommonTexts::edit());
    // Has to be chosen while onEdit is still whole, since it is moved into the button further
    // down. The pen and the word share the colour, so they grey together.
    const QColor editColour = onEdit ? accent : withOpacity(grey, 0.6);
    auto* editRow = new QHBoxLayout(m_edit);
    editRow->setContentsMargins(8, 4, 8, 4);
    editRow->setSpacing(6);
    editRow->addWidget(makeIcon(QStringLiteral("pen"), 18, editColour, m_edit));
    editRow->addWidget(makeLabel(CommonTexts::edit(), 13, QFont::Medium, editColour, m_edit));
    if (onEdit) {
        m_edit->setHoverOverlay(withOpacity(accent, 0.12));
        m_edit->setKeyboardFocusRing(accent);
        m_edit->setOnPress(std::move(onEdit));
    } else {
        // Without an action the button leaves the tab order, so the keyboard does not stop on
        // something that cannot be pressed.
        m_edit->setFocusPolicy(Qt::NoFocus);
    }
    row->addWidget(m_edit, 0, Qt::AlignVCenter);
    row->addWidget(makeIcon(QStringLiteral("altArrowRight"), 18, grey, this), 0, Qt::AlignVCenter);

    // The same rule for the tile itself: hover, focus ring and press come together or not at all.
    if (onTap) {
        setHoverOverlay(withOpacity(accent, 0.08));
        setKeyboardFocusRing(accent);
        setOnPress(std::move(onTap));
    } else {
        setFocusPolicy(Qt::NoFocus);
    }
}

QString OutputTile::title() const
{
    return m_title->text();
}

QString OutputTile::subtitle() const
{
    return m_subtitle->text();
}

QString OutputTile::cutoffLine() const
{
    // The label is created only for an OPV output; for any other the null pointer becomes an empty
    // string.
    return m_cutoff ? m_cutoff->text() : QString();
}

QString OutputTile::groupsLine() const
{
    return m_groups ? m_groups->text() : QString();
}

} // namespace zt
