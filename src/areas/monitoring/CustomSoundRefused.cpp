/*
 * Gives each refusal reason a fixed name for the failure's text and a message for the operator.
 */
#include "areas/monitoring/CustomSoundRefused.h"

#include "areas/monitoring/texts/AlarmSoundTexts.h"

namespace zt {

namespace {

QString reasonName(CustomSoundRefused::Reason reason)
{
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when a Reason is added.
    switch (reason) {
    case CustomSoundRefused::Reason::listFull:
        return QStringLiteral("listFull");
    case CustomSoundRefused::Reason::notAudio:
        return QStringLiteral("notAudio");
    case CustomSoundRefused::Reason::tooLarge:
        return QStringLiteral("tooLarge");
    case CustomSoundRefused::Reason::unplayable:
        return QStringLiteral("unplayable");
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

QString reasonMessage(CustomSoundRefused::Reason reason)
{
    switch (reason) {
    case CustomSoundRefused::Reason::listFull:
        return AlarmSoundTexts::tooManyFiles();
    case CustomSoundRefused::Reason::notAudio:
        return AlarmSoundTexts::notAudioFile();
    case CustomSoundRefused::Reason::tooLarge:
        return AlarmSoundTexts::fileTooLarge();
    case CustomSoundRefused::Reason::unplayable:
        return AlarmSoundTexts::soundUnavailable();
    }
    return {};
}

} // namespace

// The base is built before m_reason, so both helpers are given the parameter and not the member,
// which has no value yet.
CustomSoundRefused::CustomSoundRefused(Reason reason)
    : Failure("CustomSoundRefused", reasonName(reason), reasonMessage(reason)), m_reason(reason)
{
}

} // namespace zt
