#pragma once

#include "app/state/ProviderScope.h"
#include "areas/company/CompanySection.h"
#include "kit/screen/Screen.h"

#include <QtCore/QMap>

class QStackedLayout;

namespace zt {

class Surface;

// The company page: the column of its sections beside the page of the chosen one. Only the
// response teams have a page so far, so they are the section shown.
class CompanyScreen : public Screen
{
public:
    static constexpr int kSectionColumnWidth = 220;

    explicit CompanyScreen(ProviderScope& scope, QWidget* parent = nullptr);

    CompanySection section() const { return m_section; }
    Surface* sectionEntry(CompanySection section) const { return m_entries.value(section); }
    QWidget* sectionPage() const;

    void showSection(CompanySection section);

private:
    ProviderScope& m_scope;
    CompanySection m_section = CompanySection::gbr;
    QMap<CompanySection, Surface*> m_entries;
    QStackedLayout* m_pages;
};

} // namespace zt
