/*
 * Draws the group picker once, from the codes and the selection handed to it. The constructor
 * builds a header with the count, the optional warning and a wrapping row of chips, and nothing
 * here changes them afterwards. A tap only passes the chip's code to onToggle, so a new selection
 * shows when the owner builds the selector again with it.
 */
#include "areas/devices/widgets/settings/OutputGroupsSelector.h"

#include "areas/devices/texts/OutputTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/WrapLayout.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

GroupToggleChip::GroupToggleChip(const QString& label, bool selected, std::function<void()> onTap,
                                 QWidget* parent)
    : Surface(parent), m_selected(selected)
{
    // The label is part of the object name, so one chip can be looked up among its siblings:
    // "Hall" gives "chip:Hall". Two groups with equal labels get equal names.
    setObjectName(QStringLiteral("chip:") + label);
    setAccessibleName(label);
    setRadius(16);
    const QColor accent = colourAt(accentColour());
    const QColor neutral = colourAt(palette::secondaryText);
    setBorder(selected ? accent : withOpacity(neutral, 0.5), 1);
    setFill(selected ? withOpacity(accent, 0.16) : QColor(Qt::transparent));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 6, 12, 6);
    m_label =
        makeLabel(label, 14, QFont::Medium, selected ? accent : colourAt(palette::white), this);
    row->addWidget(m_label);
    setHoverOverlay(withOpacity(accent, 0.1));
    setKeyboardFocusRing(colourAt(palette::white));
    setOnPress(std::move(onTap));
}

QString GroupToggleChip::text() const
{
    return m_label->text();
}

OutputGroupsSelector::OutputGroupsSelector(const QList<int>& codes, const QSet<int>& selected,
                                           const std::function<QString(int)>& labelOf,
                                           std::function<void(int)> onToggle, bool namesMissing,
                                           QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* header = new QHBoxLayout;
    header->addWidget(
        makeLabel(OutputTexts::groups(), 15, QFont::DemiBold, colourAt(palette::white), this));
    header->addStretch(1);
    // Counts the whole selection, not the highlighted chips: with codes 1 and 2 and a selection of
    // 2 and 7, the number is 2 while one chip is lit.
    const QString count = selected.isEmpty() ? OutputTexts::notBound()
                                             : OutputTexts::selectedCount().arg(selected.size());
    m_count = makeLabel(count, 13, QFont::Normal, colourAt(palette::secondaryText), this);
    header->addWidget(m_count);
    column->addLayout(header);
    if (namesMissing) {
        // showsNamesMissing() answers by whether this label exists, so it must be created for no
        // other reason.
        m_missing = makeLabel(OutputTexts::groupNamesUnavailable(), 13, QFont::Normal,
                              colourAt(palette::warningAmber), this);
        m_missing->setWordWrap(true);
        column->addWidget(m_missing);
    }
    auto* chips = new QWidget(this);
    auto* wrap = new WrapLayout(8, 8, chips);
    wrap->setContentsMargins(0, 0, 0, 0);
    for (int code : codes) {
        // Each chip keeps its own copy of onToggle and its code, because the constructor's
        // arguments are gone by the time of a tap. labelOf is called during construction and not
        // kept.
        auto* chip = new GroupToggleChip(
            labelOf(code), selected.contains(code), [onToggle, code] { onToggle(code); }, chips);
        wrap->addWidget(chip);
        m_chips.append(chip);
    }
    column->addWidget(chips);
}

QString OutputGroupsSelector::countText() const
{
    return m_count->text();
}

} // namespace zt
