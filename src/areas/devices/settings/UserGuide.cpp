/*
 * Builds the built-in user guide as a list of sections, each pairing an icon name with a
 * translated title and hints.
 */
#include "areas/devices/settings/UserGuide.h"

#include "areas/devices/texts/UserGuideTexts.h"
#include "base/TextForm.h"

namespace zt {

QString UserGuideSection::toString() const
{
    return TextForm(*this).str();
}

QList<UserGuideSection> userGuideSections()
{
    using T = UserGuideTexts;
    // The values fill icon, title and items by position, so their order must match the struct. The
    // texts are fetched during the call, so a list already built keeps its language and has to be
    // requested again after a switch. Sections appear in the order written here.
    return {
        {QStringLiteral("codeScan"), T::startTitle(), {T::start1(), T::start2(), T::start3()}},
        {QStringLiteral("shield"),
         T::armingTitle(),
         {T::arming1(), T::arming2(), T::arming3(), T::arming4()}},
        {QStringLiteral("widget"), T::groupsTitle(), {T::groups1(), T::groups2(), T::groups3()}},
        {QStringLiteral("radar2"), T::zonesTitle(), {T::zones1(), T::zones2(), T::zones3()}},
        {QStringLiteral("bellBing"), T::alarmsTitle(), {T::alarms1(), T::alarms2(), T::alarms3()}},
        {QStringLiteral("danger"), T::panicTitle(), {T::panic1(), T::panic2(), T::panic3()}},
        {QStringLiteral("history"),
         T::historyTitle(),
         {T::history1(), T::history2(), T::history3()}},
        {QStringLiteral("power"), T::powerTitle(), {T::power1(), T::power2(), T::power3()}},
        {QStringLiteral("smartphoneUpdate"),
         T::firmwareTitle(),
         {T::firmware1(), T::firmware2(), T::firmware3()}},
    };
}

} // namespace zt
