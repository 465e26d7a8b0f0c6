#include "areas/objects/widgets/card/ObjectInfoSection.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRegion>
#include <QtWidgets/QBoxLayout>

namespace zt {

ObjectInfoSection::ObjectInfoSection(const QList<QWidget*>& views, QWidget* parent)
    : QFrame(parent), m_views(views)
{
    setObjectName(QStringLiteral("objectInfoSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The card's border shows through the gap as the line between two views.
    column->setSpacing(1);
    for (QWidget* view : views) {
        view->setParent(this);
        column->addWidget(view);
    }
}

void ObjectInfoSection::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The rows paint their own fill edge to edge: the card's corners are cut from them too.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

void ObjectInfoSection::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.fillPath(shape, colourAt(palette::panelBorder));
}

} // namespace zt
