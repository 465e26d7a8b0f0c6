#pragma once

#include "areas/objects/contacts/ObjectContact.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zt {

// What the contact editor holds as typed: its fields' texts, before any trimming.
struct ContactDraft
{
    QString firstName;
    QString lastName;
    bool notifyOnIncident = true;
    QStringList phoneFields;
    QString email;

    ZT_VALUE(ContactDraft, firstName, lastName, notifyOnIncident, phoneFields, email);

    // The phones trimmed, in order, without empty ones and without a number already taken.
    QStringList phones() const;
    // Both names and at least one phone are not blank; nothing else is checked.
    bool canSave() const;
    // The contact to send for the edited one (an empty one for a new contact): its id and its
    // partition stay, so that an update never moves a contact out of its partition.
    ObjectContact contactFor(const ObjectContact& edited) const;

    // The fields filled from a contact: one per phone, a single empty one when it has none.
    static ContactDraft of(const ObjectContact& contact);
};

} // namespace zt
