#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>

class QPainter;

namespace zt {

// A pill of the side panel: a short word in capitals at size 9 and the heaviest weight, on its
// colour at a low opacity, outlined in it at another. The link badge, the teams' online badge
// and the queue's priority are such pills.
struct DispatcherPillLook
{
    QString text;
    QColor colour;
    qreal fillOpacity = 0.10;
    // 0 draws no outline.
    qreal borderOpacity = 0.30;
};

QFont dispatcherPillFont(const QFont& base);
QSizeF dispatcherPillSize(const DispatcherPillLook& look, const QFont& base);
void paintDispatcherPill(QPainter& painter, const QRectF& box, const DispatcherPillLook& look,
                         const QFont& base);

// The pill as a widget, for the header's link badge.
class DispatcherPill : public QWidget
{
public:
    explicit DispatcherPill(QWidget* parent = nullptr);

    void setLook(const DispatcherPillLook& look);
    const DispatcherPillLook& look() const { return m_look; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DispatcherPillLook m_look;
};

} // namespace zt
