/*
 * Chooses one icon and tone for a timeline row by testing its text against an ordered table of
 * regular expressions. The rows are compiled once, in table order, and firstMatch stops at the
 * first hit, so moving a row can change the result for a text that fits several.
 */
#include "areas/journal/EventTextIconRules.h"

#include <iterator>

namespace zt {

namespace {

struct TextIconRow
{
    const char16_t* pattern;
    const char16_t* icon;
    LogTone tone;
};

// Put a narrower row before a broader one. "Пожарная тревога" fits both the fire and the alarm row
// and gets "Fire-M" because fire comes first; "armed in night mode" likewise gets "NightMode-M"
// before the arming row is reached.
constexpr TextIconRow kTextIconRows[] = {
    {u"online again|снова на связ|на связ|restored|восстанов.*(связ|канал)", u"ConnectionOnline-M",
     LogTone::ok},
    {u"offline|офлайн|потер.*связ|connection.*lost|channel lost|нет связ", u"ConnectionOffline-M",
     LogTone::warn},
    {u"power connected|питание.*восстанов|220.*восстанов|power восстанов", u"ExternalPower-M",
     LogTone::ok},
    {u"power disconnected|пропад.*(220|сет|питан)|отключ.*питан|220.*проп", u"ExternalPower-M",
     LogTone::warn},
    {u"battery|акб|батар", u"BatteryError-M", LogTone::warn},
    {u"пожар|fire|дым|smoke|газ", u"Fire-M", LogTone::alarm},
    {u"тревог|alarm|паник|проникнов|intrusion|ктс|взлом", u"Alarm-M", LogTone::alarm},
    {u"ночн\\w*\\s*режим|night mode|ноч\\.?\\s*реж|stay", u"NightMode-M", LogTone::ok},
    {u"disarm|\\bснят", u"Disarmed-M", LogTone::muted},
    {u"\\barm|поставл|постанов|взят.*охран", u"Armed-M", LogTone::ok},
};

} // namespace

EventTextIconRules::EventTextIconRules()
{
    m_rules.reserve(qsizetype(std::size(kTextIconRows)));
    for (const TextIconRow& row : kTextIconRows) {
        // Unicode properties make \w and \b treat Cyrillic letters as word letters.
        QRegularExpression pattern(QString::fromUtf16(row.pattern),
                                   QRegularExpression::UseUnicodePropertiesOption);
        pattern.optimize();
        m_rules.append({std::move(pattern), EventTextIcon{QString::fromUtf16(row.icon), row.tone}});
    }
}

const EventTextIconRules& EventTextIconRules::shared()
{
    static const EventTextIconRules rules;
    return rules;
}

std::optional<EventTextIcon> EventTextIconRules::firstMatch(const QString& text) const
{
    // The patterns are lower case and compiled as case-sensitive, so without this step "Offline"
    // would not be found. A blank text needs no check of its own: no pattern matches it, and the
    // result is nullopt.
    const QString lower = text.toLower();
    for (const EventTextIconRule& rule : m_rules) {
        if (rule.pattern.match(lower).hasMatch())
            return rule.icon;
    }
    return std::nullopt;
}

} // namespace zt
