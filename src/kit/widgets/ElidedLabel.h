#pragma once

#include <QtWidgets/QWidget>

namespace zt {

// One line of text that ends in "…" where it does not fit, instead of widening its row.
class ElidedLabel : public QWidget
{
public:
    explicit ElidedLabel(const QString& text = {}, QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return m_text; }
    void setAlignment(Qt::Alignment alignment);
    void setColour(const QColor& colour);
    QColor colour() const;
    // What it draws at its present width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

} // namespace zt
