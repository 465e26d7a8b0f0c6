/*
 * Builds one chip for each CodeListTab value and paints the selected one in the accent colour. A
 * press only calls onPick; the mark moves when the owner answers with setSelected(). The chips
 * differ in nothing but the colours that paintChips() gives them.
 */
#include "areas/relay/widgets/CodeCategoryTabs.h"

#include "areas/relay/texts/EventCodeRuleTexts.h"
#include "areas/relay/widgets/RuleButtons.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

CodeCategoryTabs::CodeCategoryTabs(CodeListTab selected, std::function<void(CodeListTab)> onPick,
                                   QWidget* parent)
    : QWidget(parent), m_selected(selected)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (const CodeListTab tab : enumValues<CodeListTab>()) {
        auto* chip = new Surface(this);
        chip->setFixedHeight(32);
        chip->setRadius(16);
        chip->setHoverOverlay(colourAt(palette::white, 0.05));
        chip->setKeyboardFocusRing(colourAt(palette::white));
        chip->setAccessibleName(labelOf(tab));
        auto* chipRow = new QHBoxLayout(chip);
        chipRow->setContentsMargins(14, 0, 14, 0);
        // The label has no colour of its own yet; paintChips() at the end of the constructor sets
        // it.
        chipRow->addWidget(makeLabel(labelOf(tab), 13, QFont::Medium, QColor(), chip));
        // Each chip keeps its own copy of the callback. A press on the chip already selected is
        // reported too.
        chip->setOnPress([onPick, tab] {
            if (onPick)
                onPick(tab);
        });
        m_chips.insert(tab, chip);
        row->addWidget(chip);
    }
    row->addStretch(1);
    paintChips();
}

// Never calls onPick, so the owner can call it from inside that callback without a loop.
void CodeCategoryTabs::setSelected(CodeListTab tab)
{
    if (tab == m_selected)
        return;
    m_selected = tab;
    paintChips();
}

// Reads the text from the chip's label; empty for a tab without a chip.
QString CodeCategoryTabs::label(CodeListTab tab) const
{
    const Surface* chip = m_chips.value(tab);
    const auto* text = chip ? chip->findChild<QLabel*>() : nullptr;
    return text ? text->text() : QString();
}

QString CodeCategoryTabs::labelOf(CodeListTab tab)
{
    // There is no default case, so a compiler can warn when a new tab lacks its text.
    switch (tab) {
    case CodeListTab::device:
        return EventCodeRuleTexts::tabDevice();
    case CodeListTab::category:
        return EventCodeRuleTexts::tabCategory();
    case CodeListTab::all:
        return EventCodeRuleTexts::tabAll();
    }
    return {};
}

// Goes over all chips, not just the new choice, because the chip chosen before must lose its mark.
void CodeCategoryTabs::paintChips()
{
    const QColor accent = colourAt(accentColour());
    for (auto it = m_chips.constBegin(); it != m_chips.constEnd(); ++it) {
        const bool chosen = it.key() == m_selected;
        Surface* chip = it.value();
        chip->setFill(chosen ? withOpacity(accent, 0.3) : QColor(Qt::transparent));
        chip->setBorder(chosen ? accent : colourAt(palette::white, 0.14), 1);
        if (auto* text = chip->findChild<QLabel*>())
            setRuleLabelColour(*text, colourAt(chosen ? palette::white : palette::secondaryText));
    }
}

} // namespace zt
