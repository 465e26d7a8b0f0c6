/*
 * Finds contacts by id in a loaded list and falls back to the first one when the wanted id is
 * gone; the pointer handed out points into the caller's list, so it must not outlive or survive a
 * change of it.
 */
#include "areas/objects/contacts/ContactSelection.h"

namespace zt {

std::optional<QString> contactSelectedAfterLoad(const QList<ObjectContact>& contacts,
                                                const std::optional<QString>& wanted)
{
    if (selectedContact(contacts, wanted))
        return wanted;
    if (contacts.isEmpty())
        return std::nullopt;
    return contacts.first().id;
}

const ObjectContact* selectedContact(const QList<ObjectContact>& contacts,
                                     const std::optional<QString>& selectedId)
{
    if (!selectedId)
        return nullptr;
    for (const ObjectContact& contact : contacts) {
        if (contact.id == *selectedId)
            return &contact;
    }
    return nullptr;
}

} // namespace zt
