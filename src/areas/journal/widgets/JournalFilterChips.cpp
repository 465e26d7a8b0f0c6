/*
 * Builds the chips of the filter panel on top of Surface: a category chip that can be selected,
 * and chips for active filters that carry a close button. The category chip changes its text at
 * once while FillTransition moves its ground. The object and event-code chips only choose a mark
 * and a text, and the shared base lays them out and wires the removal callback. Chips hold no
 * filter state beyond what they show; taps and removals go out through the callbacks.
 */
#include "areas/journal/widgets/JournalFilterChips.h"

#include "areas/journal/texts/JournalPanelTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/AppIcon.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

#include "areas/journal/widgets/EventTypeBadge.h"

namespace zt {

namespace {

constexpr int kChipTextPx = 12;

// The event code's own badge, tinted as the chip asks (the badge's colour is ARGB: opaque).
QWidget* eventCodeChipBadge(const QString& code, int size, const QColor& colour, QWidget* parent)
{
    return new EventTypeBadge(code, size, colour.rgba(), parent);
}

QColor chipFill(bool selected)
{
    return selected ? colourAt(accentColour()) : colourAt(palette::dialogSurface);
}

} // namespace

JournalTypeChip::JournalTypeChip(const QString& label, bool selected, std::function<void()> onTap,
                                 QWidget* parent)
    : Surface(parent), m_selected(selected),
      m_label(makeLabel(label, 14, QFont::Medium, colourAt(palette::secondaryText), this)),
      m_transition(this, 200)
{
    setObjectName(QStringLiteral("journalTypeChip"));
    setRadius(10);
    setHoverOverlay(colourAt(palette::white, 0.06));
    setKeyboardFocusRing(colourAt(palette::white));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->addWidget(m_label);
    setAccessibleName(label);
    // Sets the starting ground without a move, so a chip created as selected does not fade in.
    m_transition.jumpTo(chipFill(selected));
    showSelection();
    setOnPress([onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
}

// An unchanged value returns early, which leaves a colour move already under way undisturbed.
// Otherwise the weight and ink switch immediately and the ground follows over the transition's
// time.
void JournalTypeChip::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    showSelection();
    m_transition.moveTo(chipFill(selected));
}

void JournalTypeChip::showSelection()
{
    QFont font = m_label->font();
    font.setWeight(m_selected ? QFont::DemiBold : QFont::Medium);
    m_label->setFont(font);
    QPalette ink = m_label->palette();
    ink.setColor(QPalette::WindowText,
                 colourAt(m_selected ? palette::pageBackground : palette::secondaryText));
    m_label->setPalette(ink);
}

JournalActiveChip::JournalActiveChip(QWidget* mark, const QString& text,
                                     std::function<void()> onRemove, QWidget* parent)
    : Surface(parent), m_text(text)
{
    setRadius(10);
    setFill(colourAt(palette::dialogSurface));
    setBorder(colourAt(palette::border));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 6, 6, 6);
    row->setSpacing(6);
    // The mark arrives without a parent, because derived chips create it before this object
    // exists; from here on the chip owns it.
    mark->setParent(this);
    row->addWidget(mark);
    m_label = makeLabel(QString(), kChipTextPx, QFont::Normal, colourAt(palette::white), this);
    // The label is made empty first so that its own font can measure the text. The limit is in
    // pixels, not characters: a text 260 px wide is cut to fit 200, one of 150 px stays whole.
    m_label->setText(m_label->fontMetrics().elidedText(text, Qt::ElideRight, textRoom));
    // The full text becomes a tooltip only when something was cut off.
    if (m_label->text() != text)
        m_label->setToolTip(text);
    row->addWidget(m_label);

    m_close = new Surface(this);
    m_close->setObjectName(QStringLiteral("journalChipClose"));
    m_close->setRadius(9);
    m_close->setFixedSize(22, 22);
    m_close->setHoverOverlay(colourAt(palette::white, 0.08));
    m_close->setKeyboardFocusRing(colourAt(palette::white));
    // The button holds just an icon, so a screen reader is given the chip's full, uncut text.
    m_close->setAccessibleName(text);
    auto* inside = new QHBoxLayout(m_close);
    inside->setContentsMargins(4, 4, 4, 4);
    inside->addWidget(
        makeIcon(QStringLiteral("closeCircle"), 14, colourAt(palette::secondaryText), m_close));
    // An empty callback is tolerated; the press then does nothing.
    m_close->setOnPress([onRemove = std::move(onRemove)] {
        if (onRemove)
            onRemove();
    });
    row->addWidget(m_close);
}

JournalObjectChip::JournalObjectChip(const QString& number, std::function<void()> onRemove,
                                     QWidget* parent)
    : JournalActiveChip(makeIcon(QStringLiteral("hashtag"), 14, colourAt(accentColour()), nullptr),
                        JournalPanelTexts::objectChip().arg(number), std::move(onRemove), parent)
{
    setObjectName(QStringLiteral("journalObjectChip"));
}

// The badge is built with a null parent since the base is not constructed yet; the base
// constructor adopts it.
JournalEventTypeChip::JournalEventTypeChip(const QString& code, const QString& label,
                                           std::function<void()> onRemove, QWidget* parent)
    : JournalActiveChip(eventCodeChipBadge(code, 16, colourAt(accentColour()), nullptr), label,
                        std::move(onRemove), parent),
      m_code(code)
{
    setObjectName(QStringLiteral("journalEventTypeChip"));
}

} // namespace zt
