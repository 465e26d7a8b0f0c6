/*
 * Shows one content widget for the company's state and swaps it as that state changes. The
 * constructor renders at once, start() then subscribes to the company and the session, and each
 * change leads back to render(). That method reads both providers afresh, picks a Showing, and
 * keeps, updates or replaces the content.
 */
#include "areas/company/widgets/CompanyGeneralSection.h"

#include "api/access/Roles.h"
#include "api/session/AuthNotifier.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/company/texts/CompanySectionTexts.h"
#include "areas/company/widgets/profile/CompanyDetailsPage.h"
#include "kit/AlarmAccent.h"
#include "kit/components/CompanySectionMessage.h"
#include "kit/components/Surface.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

CompanyGeneralSection::CompanyGeneralSection(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope)
{
    setObjectName(QStringLiteral("companyGeneralSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    render();
}

void CompanyGeneralSection::start()
{
    keep(m_scope.listen(companyProvider,
                        [this](const CompanyState&, const CompanyState&) { render(); }));
    keep(m_scope.listen(authProvider, [this](const AuthState&, const AuthState&) { render(); }));
    // What changed between the build and now.
    render();
}

void CompanyGeneralSection::render()
{
    const CompanyState& state = m_scope.read(companyProvider);
    const bool owner = hasOwnerRole(m_scope.read(authProvider));
    Showing next = Showing::details;
    // Details come first, then loading, then the error. A state without details that is loading
    // and still holds an error shows the spinner, not the error.
    if (!state.details)
        next =
            state.isLoading ? Showing::progress : (state.error ? Showing::error : Showing::noData);
    if (m_content && next == m_showing &&
        (next != Showing::details || (m_shownDetails == state.details && m_shownOwner == owner)))
        return;
    if (m_content && next == m_showing && next == Showing::details) {
        // The same page shows the new details: a save under way there still reports.
        m_shownDetails = state.details;
        m_shownOwner = owner;
        // The cast holds because m_showing is details only after the switch below has made a
        // CompanyDetailsPage.
        static_cast<CompanyDetailsPage*>(m_content)->setDetails(*state.details);
        return;
    }

    // Deleting the old widget also takes it out of the layout, so the one added at the end stands
    // alone. On the first render the pointer is null and nothing happens.
    delete m_content;
    m_showing = next;
    m_shownDetails = state.details;
    m_shownOwner = owner;
    switch (next) {
    case Showing::progress: {
        m_content = new QWidget(this);
        auto* centre = new QVBoxLayout(m_content);
        centre->addWidget(new SmallSpinner(m_scope.read(timeSourceProvider), 32, 3,
                                           colourAt(accentColour()), m_content),
                          0, Qt::AlignCenter);
        break;
    }
    case Showing::details:
        m_content = new CompanyDetailsPage(m_scope, *state.details, this);
        break;
    case Showing::noData:
        m_content = new CompanySectionMessage(CompanySectionTexts::noData(), std::nullopt, this);
        break;
    case Showing::error:
        // The error is set here: this case is chosen only when state.error tested true.
        m_content =
            new CompanySectionMessage(*state.error, CompanySectionTexts::connectionHint(), this);
        break;
    }
    // The plain spinner holder has no name of its own and gets one here; a content that named
    // itself keeps its name.
    m_content->setObjectName(m_content->objectName().isEmpty()
                                 ? QStringLiteral("companyGeneralProgress")
                                 : m_content->objectName());
    layout()->addWidget(m_content);
}

} // namespace zt
