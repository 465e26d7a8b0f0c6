#pragma once

#include "areas/relay/validation/ReceiverProblem.h"
#include "areas/relay/validation/ReceiverTextField.h"
#include "base/ValueType.h"
#include "l10n/AppLocale.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// One failed check of a receiver, with the value that failed it where the message names one.
struct ReceiverIssue
{
    ReceiverIssue() = default;
    ReceiverIssue(ReceiverProblem problem, QString detail,
                  std::optional<ReceiverTextField> field = std::nullopt)
        : problem(problem), detail(std::move(detail)), field(field)
    {
    }

    ReceiverProblem problem = ReceiverProblem::nameMissing;
    // The offending character ("Ж", "U+0014") or number; empty when the message needs none.
    QString detail;
    // The field a check of any text failed in (textHasControlCharacter, textTooLong); none for
    // the checks whose message names their field itself.
    std::optional<ReceiverTextField> field;

    // In the current language.
    QString message() const;
    QString message(AppLocale locale) const;

    ZT_VALUE(ReceiverIssue, problem, detail, field);
};

} // namespace zt
