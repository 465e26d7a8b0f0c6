/*
 * Derives the keys under which an object is registered and its number is looked up. mappingKeys()
 * widens keys(), and registration() packs keys() with a name and number.
 */
#include "areas/relay/model/ForwardedObject.h"

#include "areas/relay/translation/PayloadValues.h"
#include "base/DigitsOnly.h"
#include "base/TextForm.h"

#include <algorithm>

namespace zt {

QStringList ForwardedObject::keys() const
{
    QString device = techId;
    // Techid HUB7 with partition 2 gives HUB7#2. A blank techId gives an empty key, so that a bare
    // "#2" is never listed.
    if (isVirtual && partition)
        device =
            techId.trimmed().isEmpty() ? QString() : techId + u'#' + QString::number(*partition);
    QStringList keys;
    QStringList seen;
    for (const QString& key : {id, device, ownNumber()}) {
        // A hub's id is its techId as well: one key is enough.
        const QString normal = key.trimmed().toLower();
        // Comparison uses the trimmed lower-case form, but the key is added as written: id "A1"
        // and techId "a1" leave just "A1".
        if (normal.isEmpty() || seen.contains(normal))
            continue;
        seen.append(normal);
        keys.append(key);
    }
    return keys;
}

QStringList ForwardedObject::mappingKeys() const
{
    QStringList keys = this->keys();
    const QString device = techId.trimmed().toLower();
    if (isVirtual && partition && !device.isEmpty()) {
        // The bare techId may already be there, for instance when the id equals it.
        const bool listed = std::any_of(keys.cbegin(), keys.cend(), [&](const QString& key) {
            return key.trimmed().toLower() == device;
        });
        if (!listed)
            keys.append(techId);
    }
    return keys;
}

QString ForwardedObject::ownNumber() const
{
    return digitsOnly(number);
}

RegisteredObject ForwardedObject::registration() const
{
    return RegisteredObject{keys(), name.isEmpty() ? address : name, ownNumber()};
}

QString ForwardedObject::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
