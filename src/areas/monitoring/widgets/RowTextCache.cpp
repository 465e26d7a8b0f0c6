/*
 * Lays out texts on first request and then serves them from two hashes, one for single texts and
 * one for two-line cuts. Both depend on the font, so a new font empties them. A returned reference
 * holds only until the next call that may insert or clear, so callers should use it at once.
 */
#include "areas/monitoring/widgets/RowTextCache.h"

#include <QtGui/QTextLayout>
#include <QtGui/QTransform>

#include <algorithm>

namespace zt {

RowTextCache::RowTextCache(const QFont& font) : m_font(font), m_metrics(font)
{
    setFont(font);
}

void RowTextCache::setFont(const QFont& font)
{
    // The digit test lets the constructor's call through: the font is already stored there, but
    // the digits are not yet measured.
    if (font == m_font && m_widestDigit > 0)
        return;
    m_font = font;
    m_metrics = QFontMetricsF(font);
    m_widestDigit = 0;
    for (char c = '0'; c <= '9'; ++c)
        m_widestDigit = std::max(m_widestDigit, m_metrics.horizontalAdvance(QLatin1Char(c)));
    m_texts.clear();
    m_cuts.clear();
}

const QStaticText& RowTextCache::text(const QString& text)
{
    auto found = m_texts.constFind(text);
    if (found != m_texts.constEnd())
        return *found;
    if (m_texts.size() >= kLimit)
        m_texts.clear();
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    laid.prepare(QTransform(), m_font);
    return *m_texts.insert(text, laid);
}

const RowTextCache::TwoLines& RowTextCache::twoLines(const QString& text, int width)
{
    const std::pair<int, QString> key{width, text};
    auto found = m_cuts.constFind(key);
    if (found != m_cuts.constEnd())
        return *found;
    if (m_cuts.size() >= kLimit)
        m_cuts.clear();
    TwoLines cut;
    QTextLayout layout(text, m_font);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    if (first.isValid()) {
        first.setLineWidth(width);
        // If the first line takes characters 0 to 11, rest is 12, and everything from there is
        // elided into the second line.
        const int rest = first.textStart() + first.textLength();
        cut.first = text.mid(first.textStart(), first.textLength()).trimmed();
        if (rest < text.size())
            cut.second = m_metrics.elidedText(text.mid(rest).trimmed(), Qt::ElideRight, width);
    }
    layout.endLayout();
    return *m_cuts.insert(key, cut);
}

} // namespace zt
