#pragma once

#include "areas/relay/ReceiverProblem.h"

#include <QtCore/QHash>
#include <QtCore/QString>

namespace zt {

// One failed check of a receiver, with the value that failed it where the message names one.
struct ReceiverIssue
{
    ReceiverProblem problem = ReceiverProblem::nameMissing;
    // The offending character ("Ж", "U+0014") or number; empty when the message needs none.
    QString detail;

    bool operator==(const ReceiverIssue&) const = default;

    // In the current language.
    QString message() const;
    QString toString() const;
};

size_t qHash(const ReceiverIssue& issue, size_t seed = 0);

} // namespace zt
