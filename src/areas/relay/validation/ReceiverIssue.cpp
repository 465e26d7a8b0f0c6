/*
 * Turns a failed receiver check into a message for the operator. The issue stores only the
 * problem, a detail and perhaps a field; the wording is looked up when message is called, so the
 * same issue can be shown in any locale. One switch maps the problem to its text, another maps the
 * field to the editor's label, and message puts label and detail into the text.
 */
#include "areas/relay/validation/ReceiverIssue.h"

#include "areas/relay/texts/ReceiverEditorTexts.h"
#include "areas/relay/texts/RelayTexts.h"
#include "base/TextForm.h"
#include "l10n/AppTexts.h"
#include "l10n/texts/MessageTexts.h"

namespace zt {

namespace {

// The text of a problem, and whether it names the failing value.
struct ProblemText
{
    // Null when the problem has no text; message then returns an empty string.
    const Text* text = nullptr;
    // Set for texts that take the detail. The others skip arg, since QString warns when there is
    // no place marker to fill.
    bool withDetail = false;
};

// What the editor calls the field, so that the message points at what to mend.
const Text& fieldLabel(ReceiverTextField field)
{
    switch (field) {
    case ReceiverTextField::name:
        return ReceiverEditorTexts::name;
    case ReceiverTextField::host:
        return ReceiverEditorTexts::primaryAddress;
    case ReceiverTextField::backupHost:
        return ReceiverEditorTexts::backupAddress;
    case ReceiverTextField::comPort:
        return MessageTexts::comPortTransport;
    case ReceiverTextField::receiverNumber:
        return ReceiverEditorTexts::receiverNumber;
    case ReceiverTextField::lineNumber:
        return ReceiverEditorTexts::lineNumber;
    case ReceiverTextField::keepaliveHex:
        return ReceiverEditorTexts::keepaliveBytes;
    case ReceiverTextField::testObjectNumber:
        return ReceiverEditorTexts::testObjectNumber;
    }
    // Reached only by a value outside the enumeration; a reference has to be returned even then.
    return ReceiverEditorTexts::name;
}

// Returns pointers to the texts, not strings, because the locale is not known here. A new problem
// needs a case of its own, or its message comes out empty.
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
    case ReceiverProblem::hostNotAName:
        return {&RelayTexts::hostNotAName};
    case ReceiverProblem::portOutOfRange:
        return {&RelayTexts::portOutOfRange};
    case ReceiverProblem::backupPortMissing:
        return {&RelayTexts::backupPortMissing};
    case ReceiverProblem::backupHostNotAName:
        return {&RelayTexts::backupHostNotAName};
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
    case ReceiverProblem::textHasControlCharacter:
        return {&RelayTexts::textHasControlCharacter, true};
    case ReceiverProblem::textTooLong:
        return {&RelayTexts::textTooLong, true};
    case ReceiverProblem::testEventCodeOutOfRange:
        return {&RelayTexts::testEventCodeOutOfRange};
    }
    return {};
}

} // namespace

QString ReceiverIssue::message() const
{
    // Reads the locale on each call, so an issue kept across a change of language follows it.
    return message(currentTexts().locale());
}

QString ReceiverIssue::message(AppLocale locale) const
{
    const ProblemText shown = problemText(problem);
    if (!shown.text)
        return {};
    const QString text = shown.text->in(locale);
    // A field issue takes two values whatever withDetail says: the lowest place marker gets the
    // label, the next one the detail. For textTooLong in host these are the primary address label
    // and "255". Passing both in one arg call keeps a percent sequence in the label from being
    // taken for a marker.
    if (field)
        return text.arg(fieldLabel(*field).in(locale), detail);
    return shown.withDetail ? text.arg(detail) : text;
}

QString ReceiverIssue::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
