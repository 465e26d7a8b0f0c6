#include "areas/auth/widgets/BrandPanel.h"

#include "areas/auth/widgets/AuthFixedTexts.h"
#include "areas/auth/widgets/LoginStatBadge.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "l10n/texts/AuthTexts.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

// QLabel has no line height of its own: the text goes into one block with a fixed line box
// of the factor times the pixel size, as the design measures it.
QString lineHeightBlock(const QString& html, qreal factor, int pixelSize, Qt::Alignment alignment)
{
    const QString align =
        alignment.testFlag(Qt::AlignHCenter) ? QStringLiteral("center") : QStringLiteral("left");
    return QStringLiteral("<p style=\"margin:0; line-height:%1px; -qt-line-height-type:fixed;\""
                          " align=\"%2\">%3</p>")
        .arg(QString::number(qRound(factor * pixelSize)), align, html);
}

QString escapedWithBreaks(const QString& run)
{
    return run.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
}

// The small round mark of a live connection.
class StatusMark : public QWidget
{
public:
    explicit StatusMark(const QColor& colour, QWidget* parent) : QWidget(parent), m_colour(colour)
    {
        setFixedSize(6, 6);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_colour);
        painter.drawEllipse(QRectF(rect()));
    }

private:
    QColor m_colour;
};

QWidget* secureConnectionChip(QWidget* parent)
{
    const QColor accent = colourAt(accentColour());
    auto* chip = new Surface(parent);
    chip->setFill(withOpacity(accent, 0.12));
    chip->setBorder(withOpacity(accent, 0.35), 1);
    chip->setRadius(14);
    chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(chip);
    row->setContentsMargins(12, 6, 14, 6);
    row->setSpacing(8);
    // The accent blue is too dark to read as a mark on black; the mark is lit.
    row->addWidget(new StatusMark(accent.lighter(170), chip), 0, Qt::AlignVCenter);
    row->addWidget(makeLabel(AuthTexts::secureConnection(), 10, 700, accent.lighter(170), chip, 2));
    return chip;
}

} // namespace

QString BrandPanel::headlineHtml(const QString& lead, const QString& stress, const QString& tail,
                                 const QColor& accent)
{
    return escapedWithBreaks(lead) +
           QStringLiteral("<i><span style=\"color:%1;\">").arg(accent.name()) +
           escapedWithBreaks(stress) + QStringLiteral("</span></i>") + escapedWithBreaks(tail);
}

BrandPanel::BrandPanel(bool medium, bool wide, QWidget* parent)
    : QWidget(parent), m_headlineSize(wide     ? 56
                                      : medium ? 44
                                               : 32),
      m_bodySize(medium ? 19 : 16), m_alignment(wide ? Qt::AlignLeft : Qt::AlignHCenter)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    column->addWidget(secureConnectionChip(this), 0, m_alignment);
    column->addSpacing(28);

    const QColor accent = colourAt(accentColour());
    m_headline = makeLabel(QString(), m_headlineSize, 700, colourAt(palette::white), this);
    m_headline->setObjectName(QStringLiteral("brandHeadline"));
    // Our own words in markup of our own: rich text on purpose, here and in the body below.
    m_headline->setTextFormat(Qt::RichText);
    m_headline->setWordWrap(true);
    m_headline->setText(
        lineHeightBlock(headlineHtml(AuthTexts::headlineLead(), AuthTexts::headlineStress(),
                                     AuthTexts::headlineTail(), accent),
                        1.1, m_headlineSize, m_alignment));
    column->addWidget(m_headline);
    column->addSpacing(24);

    m_body = makeLabel(QString(), m_bodySize, 400, colourAt(palette::secondaryText), this);
    m_body->setObjectName(QStringLiteral("brandBody"));
    m_body->setTextFormat(Qt::RichText);
    m_body->setWordWrap(true);
    m_body->setMaximumWidth(kBodyMaxWidth);
    m_body->setText(
        lineHeightBlock(AuthTexts::brandBody().toHtmlEscaped(), 1.5, m_bodySize, m_alignment));
    // In a row of its own: an aligned widget in a column gets the height of its preferred
    // width, and a wrapped text laid out narrower than that loses its last lines.
    auto* bodyRow = new QHBoxLayout;
    bodyRow->setContentsMargins(0, 0, 0, 0);
    bodyRow->setSpacing(0);
    if (m_alignment.testFlag(Qt::AlignHCenter))
        bodyRow->addStretch(0);
    bodyRow->addWidget(m_body, 1);
    bodyRow->addStretch(0);
    column->addLayout(bodyRow);

    if (wide) {
        column->addSpacing(32);
        auto* stats = new QWidget(this);
        auto* row = new QHBoxLayout(stats);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(48);
        m_stats = {
            new LoginStatBadge(authfixed::monitoringFigure, AuthTexts::statMonitoring(), stats),
            new LoginStatBadge(authfixed::encryptionFigure, AuthTexts::statEncryption(), stats),
            new LoginStatBadge(authfixed::responseFigure, AuthTexts::statResponse(), stats)};
        for (LoginStatBadge* badge : m_stats)
            row->addWidget(badge);
        row->addStretch();
        column->addWidget(stats);
    }
}

} // namespace zt
