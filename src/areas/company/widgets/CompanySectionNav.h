#pragma once

#include "areas/company/CompanySection.h"

#include "kit/components/Surface.h"

#include <QtCore/QList>

#include <functional>

namespace zt {

// The column of company sections: "Navigation" over one entry per offered section (its icon,
// its name, a chevron), a thin rule between entries, the chosen one highlighted in the accent
// colour. Tab reaches each entry and the arrows move between them; a click, Space or Enter on
// an entry chooses its section, the chosen one included.
class CompanySectionNav : public Surface
{
public:
    static constexpr int kWidth = 360;

    CompanySectionNav(const QList<CompanySection>& sections, CompanySection selected,
                      std::function<void(CompanySection)> onSelect, QWidget* parent = nullptr);

    const QList<CompanySection>& sections() const { return m_sections; }
    CompanySection selected() const { return m_selected; }
    Surface* entry(CompanySection section) const;
    bool isHighlighted(CompanySection section) const;
    // Moves the highlight without asking anyone.
    void setSelected(CompanySection section);

private:
    void paintEntries();

    QList<CompanySection> m_sections;
    CompanySection m_selected;
    QList<Surface*> m_entries;
};

} // namespace zt
