#include "areas/relay/validation/ReceiverIssue.h"

#include "areas/relay/texts/RelayTexts.h"
#include "base/TextForm.h"
#include "l10n/AppTexts.h"

namespace zt {

namespace {

// The text of a problem, and whether it names the failing value.
struct ProblemText
{
    const Text* text = nullptr;
    bool withDetail = false;
};

ProblemText problemText(ReceiverProblem problem)
{
    switch (problem) {
    case ReceiverProblem::nameMissing:
        return {&RelayTexts::receiverNameMissing};
    case ReceiverProblem::comPortMissing:
        return {&RelayTexts::comPortMissing};
    case ReceiverProblem::baudRateNotPositive:
        return {&RelayTexts::baudRateNotPositive};
    case ReceiverProblem::hostMissing:
        return {&RelayTexts::receiverHostMissing};
    case ReceiverProblem::portOutOfRange:
        return {&RelayTexts::portOutOfRange};
    case ReceiverProblem::backupPortMissing:
        return {&RelayTexts::backupPortMissing};
    case ReceiverProblem::receiverNumberNotFramable:
        return {&RelayTexts::receiverNumberNotFramable, true};
    case ReceiverProblem::lineNumberNotFramable:
        return {&RelayTexts::lineNumberNotFramable, true};
    case ReceiverProblem::testObjectNumberNotFramable:
        return {&RelayTexts::testObjectNumberNotFramable, true};
    case ReceiverProblem::objectNumberLengthTooLong:
        return {&RelayTexts::objectNumberLengthTooLong, true};
    case ReceiverProblem::siaReceiverNumberInvalid:
        return {&RelayTexts::siaReceiverNumberInvalid};
    case ReceiverProblem::siaLineNumberInvalid:
        return {&RelayTexts::siaLineNumberInvalid};
    case ReceiverProblem::siaObjectNumberLengthTooLong:
        return {&RelayTexts::siaObjectNumberLengthTooLong, true};
    case ReceiverProblem::siaTestObjectNumberTooLong:
        return {&RelayTexts::siaTestObjectNumberTooLong, true};
    case ReceiverProblem::keepaliveIntervalOutOfRange:
        return {&RelayTexts::keepaliveIntervalOutOfRange, true};
    }
    return {};
}

} // namespace

QString ReceiverIssue::message() const
{
    return message(currentTexts().locale());
}

QString ReceiverIssue::message(AppLocale locale) const
{
    const ProblemText shown = problemText(problem);
    if (!shown.text)
        return {};
    const QString text = shown.text->in(locale);
    return shown.withDetail ? text.arg(detail) : text;
}

QString ReceiverIssue::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
