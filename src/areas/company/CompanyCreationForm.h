#pragma once

#include "base/ValueType.h"
#include "l10n/Text.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// One tax regime a new company may be registered under: its code on the wire and its label.
struct TaxRegime
{
    const char* code;
    const Text* label;
};

// The regimes in the order the dialog offers them; the first is the one left untouched.
const QList<TaxRegime>& taxRegimes();
inline const QString kDefaultTaxRegime = QStringLiteral("GENERAL");

// What "company/self-create" is sent: the texts trimmed, the optional ones none when blank.
struct NewCompany
{
    QString name;
    QString binIin;
    QString address;
    QString taxRegime;
    std::optional<QString> promoCode;
    std::optional<QString> contactPhone;

    // The JSON body with its keys in the service's order (name, biniin, address, taxRegime,
    // then promoCode and contactPhone only when given), which a JSON object would sort.
    QByteArray requestBody() const;

    ZT_VALUE(NewCompany, name, binIin, address, taxRegime, promoCode, contactPhone);
};

// The creation dialog's fields as typed.
struct CompanyCreationForm
{
    QString name = {};
    QString binIin = {};
    QString address = {};
    QString phone = {};
    QString promoCode = {};
    QString taxRegime = kDefaultTaxRegime;

    // The name and the address not blank, the BIN/IIN, trimmed, 12 to 20 ASCII digits: other
    // digits (full-width, Arabic-Indic) are no number the service registers.
    bool isCreateFormValid() const;
    // The trimmed values; the phone goes as typed, without a prefix of ours.
    NewCompany newCompany() const;

    ZT_VALUE(CompanyCreationForm, name, binIin, address, phone, promoCode, taxRegime);
};

// The field limits of the dialog, in characters; the phone and the promo code have none.
inline constexpr int kCompanyNameLimit = 100;
inline constexpr int kBinIinLimit = 20;
inline constexpr int kCompanyAddressLimit = 100;

} // namespace zt
