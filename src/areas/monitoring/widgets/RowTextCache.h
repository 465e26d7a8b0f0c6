#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtGui/QStaticText>

namespace zt {

// The texts of one font that the queue's rows draw, laid out once and kept: every live incident
// repaints the rows on screen, and their texts are then drawn without being shaped again. The
// texts are plain, as the service sent them. At most kLimit of each kind are kept; past that the
// cache starts again, so a long queue scrolled through does not grow it without end.
class RowTextCache
{
public:
    static constexpr int kLimit = 512;

    // A text cut to at most two lines of a width, the second one elided when the text goes on.
    struct TwoLines
    {
        QString first;
        QString second;
    };

    explicit RowTextCache(const QFont& font = {});

    // Another font starts the cache again.
    void setFont(const QFont& font);
    const QFont& font() const { return m_font; }
    const QFontMetricsF& metrics() const { return m_metrics; }
    // The advance of the widest digit, for figures that stand still while they change.
    qreal widestDigit() const { return m_widestDigit; }

    const QStaticText& text(const QString& text);
    const TwoLines& twoLines(const QString& text, int width);
    int size() const { return int(m_texts.size() + m_cuts.size()); }

private:
    QFont m_font;
    QFontMetricsF m_metrics;
    qreal m_widestDigit = 0;
    QHash<QString, QStaticText> m_texts;
    // By width and text.
    QHash<std::pair<int, QString>, TwoLines> m_cuts;
};

} // namespace zt
