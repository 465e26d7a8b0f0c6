/*
 * Builds a column with one pressable entry per section and paints the chosen one. m_sections and
 * m_entries run in parallel: the entry at an index belongs to the section at that index, and
 * lookup and painting rely on it. A press only calls onSelect; the highlight moves when the owner
 * answers with setSelected().
 */
#include "areas/company/widgets/CompanySectionNav.h"

#include "areas/company/texts/CompanySectionTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/AccentFollow.h"
#include "kit/components/ArrowKeyFocus.h"
#include "kit/components/SettingsDivider.h"
#include "kit/components/Surface.h"
#include "kit/widgets/SvgIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace sectionnav {

// Must stay above zero, because isHighlighted() recognises the chosen entry by the alpha of its
// fill.
constexpr double kHighlightOpacity = 0.22;

} // namespace sectionnav

CompanySectionNav::CompanySectionNav(const QList<CompanySection>& sections, CompanySection selected,
                                     std::function<void(CompanySection)> onSelect, QWidget* parent)
    : Surface(parent), m_sections(sections), m_selected(selected)
{
    setObjectName(QStringLiteral("companySectionNav"));
    setFill(colourAt(palette::cardSurface));
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 16, 12, 12);
    column->setSpacing(0);
    QLabel* header = makeLabel(CompanySectionTexts::navigation(), 18, QFont::DemiBold,
                               colourAt(palette::white), this);
    header->setObjectName(QStringLiteral("companySectionNavHeader"));
    header->setContentsMargins(8, 0, 8, 12);
    column->addWidget(header);

    for (CompanySection section : m_sections) {
        // m_entries is still empty on the first pass, so rules stand only between entries: three
        // sections give two rules.
        if (!m_entries.isEmpty())
            column->addWidget(new SettingsDivider(this));
        auto* entry = new Surface(this);
        entry->setObjectName(QStringLiteral("companySection_") + enumName(section));
        entry->setAccessibleName(companySectionLabel(section));
        entry->setRadius(8);
        entry->setMinimumHeight(48);
        entry->setHoverOverlay(withOpacity(colourAt(palette::white), 0.05));
        entry->setKeyboardFocusRing(colourAt(palette::white));
        auto* row = new QHBoxLayout(entry);
        row->setContentsMargins(10, 8, 10, 8);
        row->setSpacing(12);
        row->addWidget(
            new SvgIcon(companySectionIcon(section), 22, std::nullopt, BoxFit::contain, entry));
        QLabel* label = makeLabel(companySectionLabel(section), 15, QFont::Medium,
                                  colourAt(palette::white), entry);
        label->setWordWrap(true);
        row->addWidget(label, 1);
        row->addWidget(new SvgIcon(QStringLiteral("chevron-right"), 18,
                                   colourAt(palette::secondaryText), BoxFit::contain, entry));
        // The callback and the section are captured by value, because both the parameter and the
        // loop variable are gone when a press comes.
        entry->setOnPress([onSelect, section] { onSelect(section); });
        column->addWidget(entry);
        m_entries.append(entry);
    }
    column->addStretch(1);
    // Needs the finished list, so it comes after the loop. The entries are copied into a list of
    // QWidget pointers, as a QList of Surface pointers does not convert to one by itself.
    walkWithArrowKeys(QList<QWidget*>(m_entries.cbegin(), m_entries.cend()));
    paintEntries();
    // The highlight colour is computed at painting time, so a change of accent needs the entries
    // painted again.
    followAccent(this, [this] { paintEntries(); });
}

Surface* CompanySectionNav::entry(CompanySection section) const
{
    const qsizetype at = m_sections.indexOf(section);
    // A section that was not offered has no entry: indexOf() gives -1 and the caller gets null.
    return at < 0 ? nullptr : m_entries.at(at);
}

bool CompanySectionNav::isHighlighted(CompanySection section) const
{
    const Surface* shown = entry(section);
    return shown && shown->fill().alpha() > 0;
}

// Does not call onSelect, so the owner can call it from within its own selection handler without a
// loop. A section outside the list leaves no entry highlighted.
void CompanySectionNav::setSelected(CompanySection section)
{
    m_selected = section;
    paintEntries();
}

void CompanySectionNav::paintEntries()
{
    const QColor highlight = withOpacity(colourAt(accentColour()), sectionnav::kHighlightOpacity);
    // Every entry is repainted, which clears the former highlight without having to remember which
    // entry had it.
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        m_entries.at(i)->setFill(m_sections.at(i) == m_selected ? highlight
                                                                : QColor(Qt::transparent));
}

} // namespace zt
