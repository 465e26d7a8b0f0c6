/*
 * Turns what was typed into the creation dialog into the JSON bytes of a request.
 * isCreateFormValid judges the trimmed fields and newCompany trims them the same way, so the two
 * must change together. newCompany does not validate, so a caller asks isCreateFormValid first;
 * requestBody then writes whatever the NewCompany holds.
 */
#include "areas/company/CompanyCreationForm.h"

#include "areas/company/texts/CompanyCreationTexts.h"
#include "base/TextForm.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

#include <algorithm>

namespace zt {

namespace {

constexpr int kLeastBinIinDigits = 12;
constexpr int kMostBinIinDigits = 20;

bool isBinIin(const QString& text)
{
    // The length test also turns away an empty text, for which all_of would be true.
    if (text.size() < kLeastBinIinDigits || text.size() > kMostBinIinDigits)
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::optional<QString> givenOrNone(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

// A JSON text with its quotes and escapes, as a serialiser writes it.
QByteArray jsonString(const QString& text)
{
    // For the text A the array is written as ["A"]; dropping its first and last byte leaves "A",
    // quotes included.
    return QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

} // namespace

const QList<TaxRegime>& taxRegimes()
{
    static const QList<TaxRegime> regimes{{"GENERAL", &CompanyCreationTexts::taxGeneral},
                                          {"SIMPLIFIED", &CompanyCreationTexts::taxSimplified},
                                          {"ASTANA_HUB", &CompanyCreationTexts::taxAstanaHub}};
    return regimes;
}

QByteArray NewCompany::requestBody() const
{
    QList<QPair<const char*, QString>> members{
        {"name", name}, {"biniin", binIin}, {"address", address}, {"taxRegime", taxRegime}};
    // Tested for empty again because a NewCompany can be filled without newCompany, which makes
    // blanks none.
    if (promoCode && !promoCode->isEmpty())
        members.append({"promoCode", *promoCode});
    if (contactPhone && !contactPhone->isEmpty())
        members.append({"contactPhone", *contactPhone});
    QByteArray body("{");
    for (const auto& [key, value] : members) {
        // The opening brace is one byte, so a longer body already holds a member and needs a comma
        // first.
        if (body.size() > 1)
            body += ',';
        body += jsonString(QString::fromLatin1(key)) + ':' + jsonString(value);
    }
    return body + '}';
}

QString NewCompany::toString() const
{
    return TextForm(*this).str();
}

bool CompanyCreationForm::isCreateFormValid() const
{
    return !name.trimmed().isEmpty() && isBinIin(binIin.trimmed()) && !address.trimmed().isEmpty();
}

NewCompany CompanyCreationForm::newCompany() const
{
    return {.name = name.trimmed(),
            .binIin = binIin.trimmed(),
            .address = address.trimmed(),
            .taxRegime = taxRegime.isEmpty() ? kDefaultTaxRegime : taxRegime,
            .promoCode = givenOrNone(promoCode),
            .contactPhone = givenOrNone(phone)};
}

QString CompanyCreationForm::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
