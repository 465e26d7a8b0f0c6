/*
 * Finds the indicators that an event's free text calls for by running it through a table of
 * regular expressions. The constructor compiles the constant rows into rules once, and
 * indicatorsIn then tests a lower-cased text against each rule and collects the indicator of every
 * match. The rules do not change after construction, so one shared table serves all callers.
 */
#include "areas/journal/EventIconRules.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"

#include <iterator>
#include <optional>

namespace zt {

namespace {

// The pattern must be written in lower case, because it is compiled without the case-insensitive
// option and the text is lower-cased before matching. A capital letter in it could never match.
struct IconRuleRow
{
    const char16_t* pattern;
    const char16_t* icon;
    // Absent for the one row whose colour the table's builder chooses.
    std::optional<quint32> colour;
    IncidentEventKind kind;
};

using RuleKind = IncidentEventKind;
constexpr quint32 kRuleRed = palette::accentRed;
constexpr quint32 kRuleOrange = palette::fireOrange;
constexpr quint32 kRuleAmber = palette::warningAmber;

// Order matters only for the order of the indicators found: every matching row counts.
constexpr IconRuleRow kIconRuleRows[] = {
    {u"ктс|паник|panic|тревожн\\w*\\s*кнопк|нападен|разбой|hold[- ]?up", u"HoldUpAlarm-M", kRuleRed,
     RuleKind::panicButton},
    {u"пожар|fire|возгоран", u"Fire-M", kRuleOrange, RuleKind::fire},
    {u"дым|smoke|задымл", u"Fire-M", kRuleOrange, RuleKind::smoke},
    {u"\\bгаз|\\bgas|угарн|\\bco\\b|метан", u"Fire-M", kRuleOrange, RuleKind::gas},
    {u"температ|temperature|перегрев", u"Malfunction-M", kRuleAmber, RuleKind::temperature},
    {u"протечк|затопл|leak|\\bвода\\b|water", u"Malfunction-M", std::nullopt, RuleKind::leak},
    {u"акб|батар|battery|аккумул|\\bзаряд", u"BatteryError-M", kRuleAmber, RuleKind::battery},
    {u"220|электропит|эл\\.?\\s?пит|напряж|power|voltage|\\bпитани|сеть 220", u"ExternalPower-M",
     kRuleAmber, RuleKind::power},
    {u"связ|offline|офлайн|сигнал|signal|соединен|потеря связи|jeweller", u"Connection-M",
     kRuleAmber, RuleKind::connection},
    {u"вскрыт|tamper|крышк|саботаж|маскир", u"Lid-M", kRuleRed, RuleKind::tamper},
    {u"движ|motion", u"Motion-M", kRuleRed, RuleKind::motion},
    {u"охранн\\w*\\s*зон|проникнов|взлом|intrusion|вторжен|\\bзона\\b|зоны|датчик", u"Alarm-M",
     kRuleRed, RuleKind::securityZone},
    {u"двер|door|размыкан|открыт|\\bвход\\b|\\bвыход\\b|\\bдд\\b", u"Impulse-M", kRuleRed,
     RuleKind::door},
    {u"тревог|alarm", u"Alarm-M", kRuleRed, RuleKind::alarm},
};

} // namespace

// Only a row without a colour of its own takes leakColour; in this table that is the leak row. The
// other rows ignore the argument.
EventIconRules::EventIconRules(quint32 leakColour)
{
    m_rules.reserve(std::size(kIconRuleRows));
    for (const IconRuleRow& row : kIconRuleRows) {
        // Unicode properties make \w and \b treat Cyrillic letters as word letters.
        QRegularExpression pattern(QString::fromUtf16(row.pattern),
                                   QRegularExpression::UseUnicodePropertiesOption);
        // Compiles the pattern now, while the table is being built, and not at its first match.
        pattern.optimize();
        const quint32 colour = row.colour.value_or(leakColour);
        m_rules.append(
            {std::move(pattern), EventIndicator{QString::fromUtf16(row.icon), colour, row.kind}});
    }
}

// accentColour() is called once, when the static is initialised. A caller that needs leaks in
// another colour has to construct its own table.
const EventIconRules& EventIconRules::shared()
{
    static const EventIconRules rules(accentColour());
    return rules;
}

// One text can give several indicators, even with the same icon: "Пожар, дым" matches the fire and
// the smoke rule and returns "Fire-M" twice, with different kinds. Telling such entries apart or
// dropping repeats is left to the caller.
QList<EventIndicator> EventIconRules::indicatorsIn(const QString& text) const
{
    const QString lower = text.toLower();
    // Trimming serves only this blank test. The patterns run on the untrimmed text, where outer
    // spaces do no harm because a match may start anywhere.
    if (lower.trimmed().isEmpty())
        return {};
    QList<EventIndicator> found;
    for (const EventIconRule& rule : m_rules) {
        if (rule.pattern.match(lower).hasMatch())
            found.append(rule.indicator);
    }
    return found;
}

} // namespace zt
