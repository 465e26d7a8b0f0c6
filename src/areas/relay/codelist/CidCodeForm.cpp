/*
 * Turns the texts typed into a rule dialog into a rule to save and a hint to show. The number is
 * parsed afresh by code() at each use, so no parsed copy can go stale. The hint and the validity
 * check are separate paths, so a code the table lacks can still be saved.
 */
#include "areas/relay/codelist/CidCodeForm.h"

#include "areas/relay/texts/EventCodeRuleTexts.h"
#include "areas/relay/translation/BuiltInCidTables.h"
#include "base/TextForm.h"

namespace zt {

CidCodeForm CidCodeForm::openedWith(const CidCodeEditInput& input)
{
    CidCodeForm form;
    form.eventCodeText = input.eventKey.value_or(QString());
    if (input.initialRule) {
        form.cidText = QString::number(input.initialRule->code);
        form.restore = input.initialRule->restore;
        form.forward = input.initialRule->enabled;
    }
    return form;
}

std::optional<int> CidCodeForm::code() const
{
    bool ok = false;
    // Base 10 is fixed so that a leading zero is plain padding: "0132" gives 132. Text too large
    // for an int gives none, while "-5" does parse and is left to isValid() to refuse.
    const int value = cidText.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

QString CidCodeForm::eventCode() const
{
    return eventCodeText.trimmed().toUpper();
}

bool CidCodeForm::isValid() const
{
    const std::optional<int> value = code();
    return value && *value >= 0 && *value <= kMaxCode && !eventCode().isEmpty();
}

std::optional<CidCodeEditResult> CidCodeForm::result() const
{
    if (!isValid())
        return std::nullopt;
    // Dereferencing code() relies on the check above, which has parsed the same text.
    return CidCodeEditResult{eventCode(), CidCodeRule{*code(), restore, forward}};
}

CidCodeHint CidCodeForm::hint() const
{
    const std::optional<int> value = code();
    if (!value)
        return {CidCodeHintKind::noNumber, EventCodeRuleTexts::enterCatalogueCode()};
    if (isKnownCid(*value, restore))
        return {CidCodeHintKind::known, cidDescriptionFor(*value, restore)};
    return {CidCodeHintKind::missing,
            EventCodeRuleTexts::codeNotInCatalogue().arg(CidCodeRule{*value, restore}.key())};
}

QString CidCodeHint::toString() const
{
    return TextForm(*this).str();
}

QString CidCodeForm::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
