#pragma once

#include "kit/components/ElidedLines.h"

#include <QtWidgets/QLabel>

namespace zt {

// A plain text shown in at most a number of lines of the label's width, the last one cut with
// an ellipsis when the text goes on; the whole text stays in the tooltip then. It lays the text
// out again whenever its width changes.
class LineClampedText : public QLabel
{
public:
    LineClampedText(const QString& text, int maxLines, QWidget* parent = nullptr);

    void setFullText(const QString& text);
    const QString& fullText() const { return m_text; }
    // The lines as shown, joined by line breaks.
    const QString& shownText() const { return m_shown; }
    // Each line box the factor times the font's pixel size; 0 keeps the font's own spacing.
    void setLineHeight(qreal factor);
    // A service text's line breaks count as blanks; a label written in lines keeps them.
    void setLineBreaks(LineBreaks breaks);
    // The height of one line of the text, as its line height makes it.
    int lineBox() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void relayout();

    QString m_text;
    QString m_shown;
    int m_shownLineBox = 0;
    int m_maxLines;
    qreal m_lineHeight = 0;
    LineBreaks m_breaks = LineBreaks::asBlanks;
};

} // namespace zt
