#pragma once

#include "areas/company/CompanyDetails.h"
#include "kit/screen/Screen.h"

#include <optional>

namespace zt {

class ProviderScope;

// The general information section: a spinner while the first load runs, the company's details
// as soon as there are any (also while a reload runs and after one failed), "No company data"
// when a load found none, and the load's failure with a hint to check the connection when there
// were never details. It offers no retry.
class CompanyGeneralSection : public Screen
{
public:
    enum class Showing
    {
        progress,
        details,
        noData,
        error,
    };

    explicit CompanyGeneralSection(ProviderScope& scope, QWidget* parent = nullptr);

    Showing showing() const { return m_showing; }
    QWidget* content() const { return m_content; }

protected:
    void start() override;

private:
    void render();

    ProviderScope& m_scope;
    Showing m_showing = Showing::progress;
    // What the shown details page was built from, so that a reload with the same details and
    // the same owner flag keeps the page (and where it was scrolled to).
    std::optional<CompanyDetails> m_shownDetails;
    bool m_shownOwner = false;
    QWidget* m_content = nullptr;
};

} // namespace zt
