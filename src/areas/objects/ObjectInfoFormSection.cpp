/*
 * Gives each section of the information dialog its tab icon and its label, with one switch for
 * each over the same enumeration. Icons are fixed names, while labels are fetched from the text
 * class at each call.
 */
#include "areas/objects/ObjectInfoFormSection.h"

#include "areas/objects/texts/ObjectInfoTexts.h"

namespace zt {

QString objectInfoSectionIcon(ObjectInfoFormSection section)
{
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a section is added.
    switch (section) {
    case ObjectInfoFormSection::object:
        return QStringLiteral("home");
    case ObjectInfoFormSection::address:
        return QStringLiteral("mapPoint");
    case ObjectInfoFormSection::contacts:
        return QStringLiteral("phone");
    case ObjectInfoFormSection::security:
        return QStringLiteral("lock");
    case ObjectInfoFormSection::schedule:
        return QStringLiteral("clockCircle");
    case ObjectInfoFormSection::contract:
        return QStringLiteral("documentText");
    }
    // Reached only by a value outside the enumerators, which gets an empty name.
    return {};
}

QString objectInfoSectionLabel(ObjectInfoFormSection section)
{
    switch (section) {
    case ObjectInfoFormSection::object:
        return ObjectInfoTexts::sectionObject();
    case ObjectInfoFormSection::address:
        return ObjectInfoTexts::sectionAddress();
    case ObjectInfoFormSection::contacts:
        return ObjectInfoTexts::sectionContacts();
    case ObjectInfoFormSection::security:
        return ObjectInfoTexts::sectionSecurity();
    case ObjectInfoFormSection::schedule:
        return ObjectInfoTexts::sectionSchedule();
    case ObjectInfoFormSection::contract:
        return ObjectInfoTexts::sectionContract();
    }
    return {};
}

} // namespace zt
