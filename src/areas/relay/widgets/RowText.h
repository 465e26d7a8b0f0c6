#pragma once

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>

namespace zt {

// A plain text of one font and colour drawn in at most a few lines of its width, the last one
// cut with an ellipsis; the whole text is the tooltip once it is cut. It never renders markup,
// and a text from the service is cut to a row's room before it is laid out, so that the rows
// of a long list can be given new texts cheaply while they scroll.
class RowText : public QWidget
{
public:
    RowText(const QFont& font, const QColor& colour, int maxLines = 1, QWidget* parent = nullptr);

    void setText(const QString& text);
    void setColour(const QColor& colour);
    void setAlignment(Qt::Alignment alignment);

    const QString& text() const { return m_text; }
    const QColor& colour() const { return m_colour; }
    // The lines as drawn in the current width.
    QStringList shownLines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();

    QString m_text;
    QColor m_colour;
    int m_maxLines;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    QStringList m_lines;
    bool m_cut = false;
};

// The small monospaced font of codes and rule keys.
QFont codeFont(int pixelSize, int weight = QFont::Normal);

} // namespace zt
