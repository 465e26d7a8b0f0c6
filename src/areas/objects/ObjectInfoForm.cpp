/*
 * Fills the information dialog's form from an object and condenses a form into one string, so that
 * two states can be compared without walking the fields. Contract dates arrive as text and are
 * parsed when the form is seeded; the fingerprint writes them out again in a fixed pattern.
 */
#include "areas/objects/ObjectInfoForm.h"

#include "base/TextForm.h"
#include "base/TimeTexts.h"

namespace zt {

namespace {

std::optional<QDateTime> infoFormDate(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    // Trimmed here as well, since the check above leaves the text itself unchanged: blanks around
    // a date must not keep it from being read.
    return parseIsoDateTime(text.trimmed());
}

QString infoFingerprintDate(const std::optional<QDateTime>& date)
{
    // An unset date still gives a value, the empty string, so the values after it keep their
    // places in the join.
    return date ? date->toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) : QString();
}

} // namespace

QString ObjectInfoForm::toString() const
{
    return TextForm(*this).str();
}

ObjectInfoForm seedObjectInfoForm(const MonitoredObject& object)
{
    // Designated initialisers must follow the order in which the struct declares its fields.
    return ObjectInfoForm{.name = object.name,
                          .address = object.address,
                          .postalCode = object.postalCode(),
                          .city = object.city(),
                          .region = object.region(),
                          .country = object.country(),
                          .phones = object.phoneNumbers(),
                          .emails = object.emails(),
                          .alarmCancelWord = object.alarmCancelWord(),
                          .workSchedule = object.workSchedule(),
                          .contract = object.contract,
                          .contractSignDate = infoFormDate(object.contractSignDate()),
                          .contractValidUntil = infoFormDate(object.contractValidUntil()),
                          .counterparty = object.contractCounterparty(),
                          .contractNote = object.contractNote()};
}

QString objectInfoFingerprint(const ObjectInfoForm& form)
{
    const QStringList values{form.name,
                             form.address,
                             form.postalCode,
                             form.city,
                             form.region,
                             form.country,
                             form.phones.join(u'|'),
                             form.emails.join(u'|'),
                             form.alarmCancelWord,
                             form.workSchedule,
                             form.contract,
                             infoFingerprintDate(form.contractSignDate),
                             infoFingerprintDate(form.contractValidUntil),
                             form.counterparty,
                             form.contractNote};
    // The separator keeps the borders between fields visible: a city "ab" with an empty region
    // differs from a city "a" with a region "b".
    return values.join(QChar(0x241F));
}

} // namespace zt
