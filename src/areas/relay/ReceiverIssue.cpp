/*
 * Turns a failed receiver check into text for the user: the problem picks the message, and the
 * detail is filled in where that message has a place for it.
 */
#include "areas/relay/ReceiverIssue.h"

#include "base/TextForm.h"
#include "l10n/texts/RelayTexts.h"

namespace zt {

QString ReceiverIssue::message() const
{
    // There is no default label, so a compiler that checks switches over enums can point out a
    // problem added without a text.
    switch (problem) {
    case ReceiverProblem::nameMissing:
        return RelayTexts::receiverNameMissing();
    case ReceiverProblem::comPortMissing:
        return RelayTexts::comPortMissing();
    case ReceiverProblem::baudRateNotPositive:
        return RelayTexts::baudRateNotPositive();
    case ReceiverProblem::hostMissing:
        return RelayTexts::receiverHostMissing();
    case ReceiverProblem::portOutOfRange:
        return RelayTexts::portOutOfRange();
    case ReceiverProblem::backupPortMissing:
        return RelayTexts::backupPortMissing();
    case ReceiverProblem::receiverNumberNotFramable:
        // The detail replaces the place marker in the text, so whoever builds one of these issues
        // must fill it: a detail of "Ж" names that character in the message, an empty one leaves a
        // gap.
        return RelayTexts::receiverNumberNotFramable().arg(detail);
    case ReceiverProblem::lineNumberNotFramable:
        return RelayTexts::lineNumberNotFramable().arg(detail);
    case ReceiverProblem::testObjectNumberNotFramable:
        return RelayTexts::testObjectNumberNotFramable().arg(detail);
    case ReceiverProblem::objectNumberLengthTooLong:
        return RelayTexts::objectNumberLengthTooLong().arg(detail);
    case ReceiverProblem::siaReceiverNumberInvalid:
        return RelayTexts::siaReceiverNumberInvalid();
    case ReceiverProblem::siaLineNumberInvalid:
        return RelayTexts::siaLineNumberInvalid();
    case ReceiverProblem::siaObjectNumberLengthTooLong:
        return RelayTexts::siaObjectNumberLengthTooLong().arg(detail);
    case ReceiverProblem::siaTestObjectNumberTooLong:
        return RelayTexts::siaTestObjectNumberTooLong().arg(detail);
    }
    // Reached only by a value that none of the cases names; the message is then empty.
    return {};
}

QString ReceiverIssue::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
