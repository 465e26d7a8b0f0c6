#pragma once

#include "areas/company/CompanyCreationForm.h"
#include "base/Enumeration.h"
#include "base/ValueType.h"

#include <QtCore/QFuture>
#include <QtCore/QString>

namespace zt {

class ProviderScope;

// How a creation ended. Once the service has answered with an id the company exists, whatever
// the switch to it does: the dialog must not offer to create it a second time.
//  - madeActive: created and the session moved to it;
//  - createdNotActive: created, but the move was refused; the session stays as the switch
//    left it;
//  - refused: not created.
ZT_ENUM(CompanyCreationEnd, madeActive, createdNotActive, refused)

struct CompanyCreationOutcome
{
    using Kind = CompanyCreationEnd;

    Kind kind = Kind::refused;
    QString companyId;
    // Why it was refused, in the user's language; empty otherwise.
    QString errorText;

    ZT_VALUE(CompanyCreationOutcome, kind, companyId, errorText);
};

// Creates the company through CompanyApi and switches the session to it: AuthNotifier's
// switchCompany, then applyCompanySwitch, started and not awaited. A failure is logged as a
// warning. A refused creation is described by describeRequestError with "Could not create the
// company. Check the details and try again."; a refused switch reloads the list of the user's
// companies, where the new one is then to be chosen. The future never fails.
QFuture<CompanyCreationOutcome> createCompanyAndSwitch(ProviderScope& scope,
                                                       const NewCompany& company);

} // namespace zt
