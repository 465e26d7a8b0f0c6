/*
 * Lays out one row: the logo in the accent colour, then a tagline or an empty stretch, then the
 * language chip. Either middle part takes the spare width, which keeps the chip at the far end.
 * The logo reads its drawing once, fixes its size from the proportions and renders the image anew
 * on each paint.
 */
#include "api/widgets/AuthTopBar.h"

#include "api/widgets/AuthFixedTexts.h"
#include "api/widgets/ElidedLabel.h"
#include "ui/AlarmAccent.h"
#include "ui/Palette.h"
#include "ui/shell/LanguagePickerChip.h"
#include "ui/shell/Surface.h"
#include "ui/widgets/SvgDrawing.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>

namespace zt {

namespace {

// The logo at a fixed height in the accent, its width following the drawing's proportions.
class AccentLogo : public QWidget
{
public:
    AccentLogo(int height, QWidget* parent) : QWidget(parent)
    {
        m_drawing = svg::assetBytes(QStringLiteral("assets/images/logo.svg"));
        const QSizeF natural = svg::naturalSize(m_drawing);
        // A drawing of 120 by 40 at height 30 becomes 90 wide. One without a height would divide
        // by zero, so it gets a square.
        const int width =
            natural.height() > 0 ? qRound(height * natural.width() / natural.height()) : height;
        setFixedSize(width, height);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Rendered in device pixels to stay sharp: 90 by 30 at ratio 1.5 gives an image of 135 by
        // 45, and setting the ratio on it brings it back to 90 by 30 when drawn.
        const qreal ratio = devicePixelRatioF();
        QImage image = svg::render(m_drawing, (QSizeF(size()) * ratio).toSize(), BoxFit::contain);
        if (image.isNull())
            return;
        image = svg::tinted(image, colourAt(accentColour()));
        image.setDevicePixelRatio(ratio);
        QPainter(this).drawImage(QPoint(0, 0), image);
    }

private:
    QByteArray m_drawing;
};

} // namespace

AuthTopBar::AuthTopBar(ProviderScope& scope, bool medium, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(24, 14, 24, 14);
    row->setSpacing(16);
    auto* logo = new AccentLogo(kLogoHeight, this);
    logo->setObjectName(QStringLiteral("authLogo"));
    row->addWidget(logo, 0, Qt::AlignVCenter);
    if (medium) {
        m_tagline = new ElidedLabel(authfixed::tagline(), this);
        QFont font = m_tagline->font();
        font.setPixelSize(11);
        font.setWeight(QFont::Bold);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
        m_tagline->setFont(font);
        m_tagline->setColour(colourAt(palette::secondaryText));
        m_tagline->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Ignoring the width hint lets the row squeeze a long tagline instead of pushing the chip
        // out.
        m_tagline->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        row->addWidget(m_tagline, 1, Qt::AlignVCenter);
    } else {
        row->addStretch(1);
    }
    m_chip = new LanguagePickerChip(scope, this);
    row->addWidget(m_chip, 0, Qt::AlignVCenter);
}

} // namespace zt
