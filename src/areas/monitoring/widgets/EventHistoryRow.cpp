/*
 * Measures and paints one event as a rounded box holding the time, an icon, the wrapped main text
 * and, when there is one, the user's text. boxHeight() and paint() share the fonts, the text width
 * and the wrapping helper, so the text fits a box of the measured height; a change to the layout
 * of one has to be made in the other. Nothing is kept between calls: the colours follow from the
 * look, the highlight and the accent passed in.
 */
#include "areas/monitoring/widgets/EventHistoryRow.h"

#include "areas/journal/widgets/JournalIconPixmap.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/widgets/PaintRatio.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QTextLayout>

#include <cmath>

namespace zt {

namespace {

constexpr int kInsetX = 12;
constexpr int kInsetY = 10;
constexpr int kIconGap = 8;
constexpr int kUserGap = 2;
constexpr quint32 kMutedFill = 0xFF1A1A1A;
constexpr quint32 kRowGround = 0xFF0A0A0A;

QFont rowFont(const QFont& base, int pixels, int weight = QFont::Normal)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setWeight(QFont::Weight(weight));
    return font;
}

// Monospaced, so that the times of a day line up digit under digit.
QFont timeFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(13);
    return font;
}

// What remains beside the stripe, both insets, the time column and the icon with its gap: a box
// 400 wide leaves 400 - 3 - 24 - 62 - 16 - 8 = 287. The floor of 1 keeps the width positive in a
// very narrow box.
int textWidthOf(int boxWidth)
{
    using Row = EventHistoryRow;
    return std::max(1, boxWidth - Row::kStripe - 2 * kInsetX - Row::kTimeWidth - Row::kIcon -
                           kIconGap);
}

// The lines the text takes in the width, at most maxLines, the last cut with an ellipsis.
QStringList wrappedLines(const QString& text, const QFont& font, int width, int maxLines)
{
    QStringList lines;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    const QFontMetrics metrics(font);
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width comes before the line's length is read, because it decides how much text the
        // line takes and where the next one starts.
        line.setLineWidth(width);
        // The last line allowed is given all the text that remains, not just its own share, so the
        // ellipsis appears only when that rest is too wide. simplified() turns line breaks within
        // it into spaces.
        if (lines.size() == maxLines - 1) {
            lines.append(
                metrics.elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

int mainLineHeight(const QFont& font)
{
    // Rounded up to whole pixels: a font 15 high gives 20.25, so a step of 21.
    return int(std::ceil(QFontMetrics(font).height() * 1.35));
}

QColor iconColour(const EventHistoryRowLook& look)
{
    // The indicator's own colour wins even in a muted row.
    if (look.codeIndicator)
        return colourAt(look.codeIndicator->colour);
    if (look.muted)
        return colourAt(palette::secondaryText);
    return colourAt(look.colour);
}

} // namespace

QColor EventHistoryRow::background(const EventHistoryRowLook& look, bool highlighted,
                                   quint32 accent)
{
    // The highlight is tested first, so a muted event that is highlighted still gets the accent.
    if (highlighted)
        return colourAt(accent, 0.10);
    if (look.muted)
        return colourAt(kMutedFill);
    // The row's colour at 8 % over the near-black ground.
    const QColor over = colourAt(look.colour);
    const QColor ground = colourAt(kRowGround);
    // Mixed here rather than left to the painter, so the result is opaque. A full red channel over
    // the ground's 10 of 255 comes to 0.08 + 0.039 * 0.92, about 0.116.
    const qreal a = 0.08 * over.alphaF();
    return QColor::fromRgbF(float(over.redF() * a + ground.redF() * (1 - a)),
                            float(over.greenF() * a + ground.greenF() * (1 - a)),
                            float(over.blueF() * a + ground.blueF() * (1 - a)));
}

QColor EventHistoryRow::stripe(const EventHistoryRowLook& look, bool highlighted, quint32 accent)
{
    // A muted row's stripe takes the background's colour instead of the row's own; the highlight
    // alone does not change the stripe.
    return look.muted ? background(look, highlighted, accent) : colourAt(look.colour);
}

QColor EventHistoryRow::timeColour(const EventHistoryRowLook& look)
{
    return look.muted ? colourAt(palette::secondaryText) : colourAt(look.colour);
}

int EventHistoryRow::boxHeight(const EventHistoryRowLook& look, int width, const QFont& base)
{
    const int textWidth = textWidthOf(width);
    const QFont main = rowFont(base, 12);
    int text =
        int(wrappedLines(look.mainText, main, textWidth, kMainLines).size()) * mainLineHeight(main);
    if (!look.userText.isEmpty()) {
        const QFont user = rowFont(base, 10);
        text += kUserGap + int(wrappedLines(look.userText, user, textWidth, kUserLines).size()) *
                               QFontMetrics(user).height();
    }
    const int time = QFontMetrics(timeFont()).height();
    // Time, icon and text stand side by side, so the tallest of them sets the height. One text
    // line of 21 gives 20 + 21 = 41 if the time is no taller, and the icon's 16 keeps any box at
    // 36 or more.
    return 2 * kInsetY + std::max({text, kIcon, time});
}

void EventHistoryRow::paint(QPainter& painter, const QRect& box, const EventHistoryRowLook& look,
                            bool highlighted, const QFont& base)
{
    const quint32 accent = accentColour();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(box), 6, 6);
    // The clip trims the square-cornered stripe to the box's rounded corners.
    painter.setClipPath(shape);
    painter.fillPath(shape, background(look, highlighted, accent));
    painter.fillRect(QRect(box.left(), box.top(), kStripe, box.height()),
                     stripe(look, highlighted, accent));
    if (highlighted) {
        // The outline is centred on the path, so half of its width falls outside the shape, where
        // the clip would cut it off.
        painter.setClipping(false);
        painter.setPen(QPen(colourAt(accent, 0.55), 1));
        painter.drawPath(shape);
    }

    const QRect inner = box.adjusted(kStripe + kInsetX, kInsetY, -kInsetX, -kInsetY);
    painter.setFont(timeFont());
    painter.setPen(timeColour(look));
    painter.drawText(QRect(inner.left(), inner.top(), kTimeWidth, inner.height()),
                     Qt::AlignLeft | Qt::AlignTop, look.time);

    const QRect icon(inner.left() + kTimeWidth, inner.top(), kIcon, kIcon);
    // The same choice as in iconColour(), so that icon and colour come from the same source.
    const QString iconName = look.codeIndicator ? look.codeIndicator->icon : look.textIcon.icon;
    painter.drawPixmap(icon, journalIconPixmap(iconName, iconColour(look), EventHistoryRow::kIcon,
                                               paintPixelRatio(painter)));

    // QRect::right() is the last pixel inside, hence the + 1. In a box 400 wide starting at 0 the
    // text begins at 101 and its 287 pixels end at 388, leaving the right inset of 12.
    const int textLeft = icon.right() + 1 + kIconGap;
    const int textWidth = textWidthOf(box.width());
    const QFont main = rowFont(base, 12);
    painter.setFont(main);
    painter.setPen(colourAt(palette::white));
    int y = inner.top();
    const int mainStep = mainLineHeight(main);
    for (const QString& line : wrappedLines(look.mainText, main, textWidth, kMainLines)) {
        painter.drawText(QRect(textLeft, y, textWidth, mainStep), Qt::AlignLeft | Qt::AlignVCenter,
                         line);
        y += mainStep;
    }
    if (!look.userText.isEmpty()) {
        const QFont user = rowFont(base, 10);
        painter.setFont(user);
        painter.setPen(colourAt(palette::secondaryText));
        // The gap and the line steps repeat the sums of boxHeight().
        y += kUserGap;
        const int userStep = QFontMetrics(user).height();
        for (const QString& line : wrappedLines(look.userText, user, textWidth, kUserLines)) {
            painter.drawText(QRect(textLeft, y, textWidth, userStep), Qt::AlignLeft, line);
            y += userStep;
        }
    }
    painter.restore();
}

} // namespace zt
