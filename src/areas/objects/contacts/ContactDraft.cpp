/*
 * Holds the contact form's raw input and converts it to and from a contact. of() fills the fields,
 * canSave() tests them, and contactFor() trims them into the contact to store.
 */
#include "areas/objects/contacts/ContactDraft.h"

#include "base/TextForm.h"

namespace zt {

QString ContactDraft::toString() const
{
    return TextForm(*this).str();
}

QStringList ContactDraft::phones() const
{
    // Trimmed before comparing: " 123 ", "123" and "" give the single phone "123", in the order
    // typed.
    QStringList collected;
    for (const QString& field : phoneFields) {
        const QString phone = field.trimmed();
        if (!phone.isEmpty() && !collected.contains(phone))
            collected.append(phone);
    }
    return collected;
}

bool ContactDraft::canSave() const
{
    return !firstName.trimmed().isEmpty() && !lastName.trimmed().isEmpty() && !phones().isEmpty();
}

ObjectContact ContactDraft::contactFor(const ObjectContact& edited) const
{
    ObjectContact contact;
    // The draft holds neither id nor partition, so both come from the contact being edited.
    contact.id = edited.id;
    contact.partitionNum = edited.partitionNum;
    contact.firstName = firstName.trimmed();
    contact.lastName = lastName.trimmed();
    contact.notifyOnIncident = notifyOnIncident;
    contact.phones = phones();
    const QString trimmedEmail = email.trimmed();
    // A blank email stays unset rather than being stored as an empty string.
    if (!trimmedEmail.isEmpty())
        contact.email = trimmedEmail;
    return contact;
}

ContactDraft ContactDraft::of(const ObjectContact& contact)
{
    ContactDraft draft;
    draft.firstName = contact.firstName;
    draft.lastName = contact.lastName;
    draft.notifyOnIncident = contact.notifyOnIncident;
    // Without phones the form still gets one blank field, which phones() leaves out again.
    draft.phoneFields = contact.phones.isEmpty() ? QStringList{QString()} : contact.phones;
    draft.email = contact.email.value_or(QString());
    return draft;
}

} // namespace zt
