/*
 * Turns an object into the ordered list of icon, label, value and copy flag that the about tab
 * shows as tiles, leaving out optional values that are empty.
 */
#include "areas/objects/widgets/card/ObjectAboutRows.h"

#include "areas/objects/MonitoredObject.h"
#include "areas/objects/texts/ObjectAboutTexts.h"
#include "areas/objects/texts/ObjectExportTexts.h"
#include "areas/objects/texts/ObjectFactTexts.h"

namespace zt {

QList<ObjectInfoItem> objectAboutRows(const MonitoredObject& object)
{
    // These two rows stand even when their value is empty, so the list has two to seven entries.
    QList<ObjectInfoItem> rows{
        {QStringLiteral("hashtag"), ObjectFactTexts::objectNumber(), object.number, true},
        {QStringLiteral("mapPoint"), ObjectFactTexts::address(), object.address, true}};
    // Appends to rows by reference, so the order of the calls below is the order on screen.
    const auto addWhenGiven = [&rows](const char* icon, const QString& label, const QString& value,
                                      bool copyable) {
        if (!value.isEmpty())
            rows.append({QString::fromLatin1(icon), label, value, copyable});
    };
    addWhenGiven("userId", ObjectFactTexts::name(), object.name, false);
    addWhenGiven("cpu", ObjectAboutTexts::deviceIds(), object.techId, true);
    addWhenGiven("phone", ObjectFactTexts::phone(), object.phoneNumber(), true);
    addWhenGiven("clockCircle", ObjectFactTexts::workingHours(), object.workSchedule(), false);
    addWhenGiven("documentText", ObjectExportTexts::contract(), object.contract, true);
    return rows;
}

} // namespace zt
