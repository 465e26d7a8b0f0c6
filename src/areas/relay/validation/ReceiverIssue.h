#pragma once

#include "areas/relay/validation/ReceiverProblem.h"
#include "base/ValueType.h"
#include "l10n/AppLocale.h"

#include <QtCore/QString>

namespace zt {

// One failed check of a receiver, with the value that failed it where the message names one.
struct ReceiverIssue
{
    ReceiverProblem problem = ReceiverProblem::nameMissing;
    // The offending character ("Ж", "U+0014") or number; empty when the message needs none.
    QString detail;

    // In the current language.
    QString message() const;
    QString message(AppLocale locale) const;

    ZT_VALUE(ReceiverIssue, problem, detail);
};

} // namespace zt
