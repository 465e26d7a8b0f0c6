#include "areas/company/widgets/CompanyScreen.h"

#include "app/UiChoicesNotifier.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/company/CompanySectionChoice.h"
#include "areas/company/texts/ResponseTeamsPageTexts.h"
#include "areas/company/widgets/teams/CompanyResponseTeamsPage.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/widgets/SvgIcon.h"
#include "l10n/texts/ShellTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedLayout>

namespace zt {

CompanyScreen::CompanyScreen(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope)
{
    setObjectName(QStringLiteral("companyScreen"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* sections = new Surface(this);
    sections->setFill(colourAt(palette::cardSurface));
    sections->setFixedWidth(kSectionColumnWidth);
    auto* column = new QVBoxLayout(sections);
    column->setContentsMargins(12, 20, 12, 12);
    column->setSpacing(4);
    QLabel* heading = makeLabel(ShellTexts::areaCompany(), 18, QFont::DemiBold,
                                colourAt(palette::white), sections);
    heading->setObjectName(QStringLiteral("pageTitle"));
    column->addWidget(heading);
    column->addSpacing(8);

    auto* pages = new QWidget(this);
    m_pages = new QStackedLayout(pages);

    // The sections that have a page, in the column's order.
    const QList<std::pair<CompanySection, QString>> entries{
        {CompanySection::gbr, ResponseTeamsPageTexts::sectionLabel()}};
    for (const auto& [section, label] : entries) {
        auto* entry = new Surface(sections);
        entry->setRadius(8);
        entry->setMinimumHeight(40);
        entry->setHoverOverlay(QColor(255, 255, 255, 12));
        entry->setKeyboardFocusRing(colourAt(palette::white));
        auto* entryRow = new QHBoxLayout(entry);
        entryRow->setContentsMargins(10, 6, 10, 6);
        entryRow->setSpacing(10);
        entryRow->addWidget(
            new SvgIcon(companySectionIcon(section), 20, std::nullopt, BoxFit::contain, entry));
        QLabel* text = makeLabel(label, 14, QFont::Medium, colourAt(palette::white), entry);
        text->setWordWrap(true);
        entryRow->addWidget(text, 1);
        entry->setOnPress([this, section] { showSection(section); });
        column->addWidget(entry);
        m_entries.insert(section, entry);
    }
    column->addStretch(1);
    row->addWidget(sections);

    m_pages->addWidget(new CompanyResponseTeamsPage(m_scope, pages));
    row->addWidget(pages, 1);
    showSection(CompanySection::gbr);
}

QWidget* CompanyScreen::sectionPage() const
{
    return m_pages->currentWidget();
}

void CompanyScreen::showSection(CompanySection section)
{
    if (!m_entries.contains(section))
        return;
    m_section = section;
    rememberCompanySection(m_scope.notifier(uiChoicesProvider), section);
    const QColor accent = colourAt(accentColour());
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        it.value()->setFill(it.key() == section ? withOpacity(accent, 0.25) : Qt::transparent);
}

} // namespace zt
