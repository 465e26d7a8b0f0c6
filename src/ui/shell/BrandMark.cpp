/*
 * Lays out the logo and a small badge side by side, packed to the left by a trailing stretch. The
 * logo widget loads its drawing once, takes its fixed size from it, and renders it afresh on each
 * paint. That keeps it sharp when the window moves to a screen with another pixel ratio.
 */
#include "ui/shell/BrandMark.h"

#include "ui/Palette.h"
#include "ui/shell/Surface.h"
#include "ui/widgets/SvgDrawing.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

// The logo drawn at a fixed height, its width following the drawing's proportions.
class TintedLogo : public QWidget
{
public:
    TintedLogo(int height, QWidget* parent) : QWidget(parent)
    {
        m_drawing = svg::assetBytes(QStringLiteral("assets/images/logo.svg"));
        const QSizeF natural = svg::naturalSize(m_drawing);
        // A 200 by 50 drawing at height 22 becomes 88 wide; one without a height becomes a square
        // instead of dividing by zero.
        const int width =
            natural.height() > 0 ? qRound(height * natural.width() / natural.height()) : height;
        setFixedSize(width, height);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const qreal ratio = devicePixelRatioF();
        QImage image = svg::render(m_drawing, (QSizeF(size()) * ratio).toSize(), BoxFit::contain);
        if (image.isNull())
            return;
        image = svg::tinted(image, Qt::white);
        // Tells the painter the image is in device pixels; otherwise it would be drawn twice too
        // large at ratio 2.
        image.setDevicePixelRatio(ratio);
        QPainter(this).drawImage(QPoint(0, 0), image);
    }

private:
    QByteArray m_drawing;
};

} // namespace

BrandMark::BrandMark(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new TintedLogo(kLogoHeight, this), 0, Qt::AlignVCenter);
    auto* badge = new Surface(this);
    badge->setFill(colourAt(palette::black, 0.5));
    badge->setRadius(4);
    auto* badgeRow = new QHBoxLayout(badge);
    badgeRow->setContentsMargins(6, 2, 6, 2);
    badgeRow->addWidget(
        makeLabel(QStringLiteral("Vesta"), 10, 600, colourAt(palette::white), badge, 1.5));
    row->addWidget(badge, 0, Qt::AlignVCenter);
    row->addStretch();
}

} // namespace zt
