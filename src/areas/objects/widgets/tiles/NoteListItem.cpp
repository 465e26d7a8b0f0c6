/*
 * Lays out one note as a pressable row, with the text and an optional validity line stacked on the
 * left and an arrow on the right. Everything is set in the constructor from the note and the
 * selected flag, so a changed note or choice needs a new item.
 */
#include "areas/objects/widgets/tiles/NoteListItem.h"

#include "areas/objects/NoteSubtitle.h"
#include "base/Palette.h"
#include "kit/components/LineClampedText.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

NoteListItem::NoteListItem(const ObjectNote& note, bool selected, std::function<void()> onTap,
                           QWidget* parent)
    : Surface(parent), m_selected(selected)
{
    setObjectName(QStringLiteral("noteListItem"));
    setRadius(10);
    setFill(colourAt(selected ? palette::black : palette::buttonSurface));
    if (selected)
        setBorder(colourAt(palette::white, 0.10), 1);
    setHoverOverlay(colourAt(palette::white, 0.04));
    setKeyboardFocusRing(colourAt(palette::white));
    setOnPress(std::move(onTap));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 18, 16, 18);
    row->setSpacing(12);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(4);
    m_text = new LineClampedText(note.text, 2, this);
    // Changes a copy of the label's font, so the family and other traits stay as they were; the
    // palette below is handled the same way.
    QFont textFont = m_text->font();
    textFont.setPixelSize(15);
    m_text->setFont(textFont);
    QPalette textColours = m_text->palette();
    textColours.setColor(QPalette::WindowText,
                         colourAt(note.expired ? palette::secondaryText : palette::white));
    m_text->setPalette(textColours);
    lines->addWidget(m_text);
    const QString validity = noteValidityText(note);
    // Without a validity text no label is made: m_validity stays null and the row is shorter by
    // that line and its spacing.
    if (!validity.isEmpty()) {
        m_validity =
            makeLabel(validity, 12, QFont::Normal,
                      colourAt(note.expired ? palette::accentRed : palette::secondaryText), this);
        lines->addWidget(m_validity);
    }
    // The stretch of 1 gives the text all spare width and keeps the arrow at the right edge.
    row->addLayout(lines, 1);
    row->addWidget(
        makeIcon(QStringLiteral("altArrowRight"), 20, colourAt(palette::secondaryText), this), 0,
        Qt::AlignVCenter);
    setAccessibleName(note.text);
    setAccessibleDescription(validity);
}

} // namespace zt
