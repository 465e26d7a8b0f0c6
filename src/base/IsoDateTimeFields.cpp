#include "base/IsoDateTimeFields.h"

namespace zt {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

class Cursor
{
public:
    Cursor(QStringView text, qsizetype at) : m_text(text), m_at(at) {}

    qsizetype at() const { return m_at; }
    // The end of the text, or a line break that ends it.
    bool atEnd() const
    {
        return m_at == m_text.size() || (m_at + 1 == m_text.size() && m_text[m_at] == u'\n');
    }
    bool skip(QChar c)
    {
        if (m_at < m_text.size() && m_text[m_at] == c)
            return ++m_at, true;
        return false;
    }
    bool skipOneOf(QStringView set)
    {
        if (m_at < m_text.size() && set.contains(m_text[m_at]))
            return ++m_at, true;
        return false;
    }
    bool peekOneOf(QStringView set, qsizetype ahead = 0) const
    {
        return m_at + ahead < m_text.size() && set.contains(m_text[m_at + ahead]);
    }
    // Two digits, or none and the cursor stays.
    std::optional<int> twoDigits()
    {
        if (m_at + 1 >= m_text.size() || !isDigit(m_text[m_at]) || !isDigit(m_text[m_at + 1]))
            return std::nullopt;
        const int value =
            (m_text[m_at].unicode() - u'0') * 10 + (m_text[m_at + 1].unicode() - u'0');
        m_at += 2;
        return value;
    }
    // Every digit from here: a fraction's first three are its milliseconds.
    std::optional<int> fractionMs()
    {
        int ms = 0;
        int read = 0;
        while (m_at < m_text.size() && isDigit(m_text[m_at])) {
            if (read < 3)
                ms = ms * 10 + (m_text[m_at].unicode() - u'0');
            ++read;
            ++m_at;
        }
        if (read == 0)
            return std::nullopt;
        for (int pad = read; pad < 3; ++pad)
            ms *= 10;
        return ms;
    }

private:
    QStringView m_text;
    qsizetype m_at;
};

// Time, offset and end after the date; false where the rest has no such shape.
bool readTimeAndZone(Cursor& c, IsoDateTimeFields& fields)
{
    if (c.atEnd())
        return true;
    if (!c.skipOneOf(u" T"))
        return false;
    const std::optional<int> hour = c.twoDigits();
    if (!hour)
        return false;
    int minute = 0;
    int second = 0;
    int ms = 0;
    // Each part after the hour may go without its colon; a colon not followed by two digits
    // ends the time as if it were not there, which then leaves no shape.
    const auto part = [&c]() -> std::optional<int> {
        Cursor ahead = c;
        ahead.skip(u':');
        const std::optional<int> value = ahead.twoDigits();
        if (value)
            c = ahead;
        return value;
    };
    if (const std::optional<int> m = part()) {
        minute = *m;
        if (const std::optional<int> s = part()) {
            second = *s;
            if (c.peekOneOf(u".,")) {
                Cursor ahead = c;
                ahead.skipOneOf(u".,");
                if (const std::optional<int> fraction = ahead.fractionMs()) {
                    ms = *fraction;
                    c = ahead;
                }
            }
        }
    }
    fields.time = QTime(*hour, minute, second, ms);
    if (c.atEnd())
        return true;
    c.skip(u' ');
    if (c.skipOneOf(u"zZ")) {
        fields.offsetSeconds = 0;
        return c.atEnd();
    }
    if (!c.peekOneOf(u"+-"))
        return false;
    const int sign = c.skip(u'-') ? -1 : (c.skip(u'+'), 1);
    const std::optional<int> hours = c.twoDigits();
    if (!hours)
        return false;
    int minutes = 0;
    {
        Cursor ahead = c;
        ahead.skip(u':');
        if (const std::optional<int> m = ahead.twoDigits()) {
            minutes = *m;
            c = ahead;
        }
    }
    if (!c.atEnd())
        return false;
    // A text with offset minutes past 59 names no offset.
    if (minutes > 59)
        return false;
    fields.offsetSeconds = (*hours * 3600 + minutes * 60) * sign;
    return true;
}

// The date from a year of that many digits on, and what follows it.
std::optional<IsoDateTimeFields> readFrom(QStringView text, qsizetype yearStart, int yearDigits)
{
    int year = 0;
    for (int i = 0; i < yearDigits; ++i)
        year = year * 10 + (text[yearStart + i].unicode() - u'0');
    if (yearStart > 0 && text[0] == u'-')
        year = -year;
    Cursor c(text, yearStart + yearDigits);
    c.skip(u'-');
    const std::optional<int> month = c.twoDigits();
    if (!month)
        return std::nullopt;
    c.skip(u'-');
    const std::optional<int> day = c.twoDigits();
    if (!day)
        return std::nullopt;
    IsoDateTimeFields fields;
    fields.time = QTime(0, 0);
    if (!readTimeAndZone(c, fields))
        return std::nullopt;
    fields.date = QDate(year, *month, *day);
    return fields;
}

} // namespace

std::optional<IsoDateTimeFields> readIsoDateTimeFields(QStringView text)
{
    const qsizetype yearStart = !text.isEmpty() && (text[0] == u'+' || text[0] == u'-') ? 1 : 0;
    qsizetype digits = 0;
    while (yearStart + digits < text.size() && isDigit(text[yearStart + digits]))
        ++digits;
    // The year takes as many of four to six digits as leave a shape, the most first.
    for (int yearDigits = int(std::min<qsizetype>(digits, 6)); yearDigits >= 4; --yearDigits) {
        std::optional<IsoDateTimeFields> fields = readFrom(text, yearStart, yearDigits);
        if (!fields)
            continue;
        if (!fields->date.isValid() || !fields->time.isValid())
            return std::nullopt;
        return fields;
    }
    return std::nullopt;
}

} // namespace zt
