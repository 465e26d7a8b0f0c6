#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace zt {

// A one-line text whose digits all take the width of the widest one, so that a ticking time
// does not shift from second to second whatever the font's own figures are.
class TabularText : public QWidget
{
public:
    explicit TabularText(QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    const QColor& textColour() const { return m_colour; }
    double fontSize() const { return m_fontSize; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void showText(const QString& text, const QColor& colour);
    void setFontSize(double pixels);
    void paintEvent(QPaintEvent* event) override;

private:
    qreal digitWidth() const;
    qreal textWidth() const;

    QString m_text;
    QColor m_colour = Qt::white;
    double m_fontSize = 13;
};

} // namespace zt
