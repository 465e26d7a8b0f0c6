/*
 * Lays out, measures and paints log rows, with boxesIn() as the one source of the column geometry.
 * sizeHint() wraps the text with the same boxes, font and flags that paint() uses and stores the
 * height in the row, so the two must change together or text is cut off. Both look the row up in
 * the model by index.row(), so the view must show that very model, without a proxy between.
 */
#include "areas/relay/widgets/ExchangeLogLineDelegate.h"

#include "areas/relay/widgets/ExchangeLogModel.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QPainter>

namespace zt {

namespace {

constexpr int kLogTextPixels = 12;
constexpr int kLogWrapFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere;

QFont logLabelFont(const QFont& base)
{
    QFont font = base;
    font.setPixelSize(kLogTextPixels);
    return font;
}

} // namespace

ExchangeLogLineDelegate::ExchangeLogLineDelegate(const ExchangeLogModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

QFont ExchangeLogLineDelegate::monospaceFont(const QFont& base)
{
    // Only the style strategy comes from the base font; the family and weight are those of the
    // system's fixed font.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(kLogTextPixels);
    font.setStyleStrategy(base.styleStrategy());
    return font;
}

ExchangeLogLineDelegate::Boxes ExchangeLogLineDelegate::boxesIn(const QRect& row, const QFont& base,
                                                                const QString& repeats) const
{
    const QRect inner = row.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    Boxes boxes;
    boxes.time = QRect(inner.left(), inner.top(), kTimeColumn, inner.height());
    boxes.receiver = QRect(boxes.time.right() + 1, inner.top(), kReceiverColumn, inner.height());
    // The mark is measured in the label font that paint() draws it in; without a mark its room
    // goes to the text.
    const int repeatsWidth =
        repeats.isEmpty() ? 0 : QFontMetrics(logLabelFont(base)).horizontalAdvance(repeats) + kGap;
    const int textLeft = boxes.receiver.right() + 1 + kGap;
    boxes.repeats =
        QRect(inner.right() + 1 - repeatsWidth, inner.top(), repeatsWidth, inner.height());
    // QRect::right() is left plus width minus 1, hence the + 1 terms. A row 800 wide without a
    // mark has its text from 198 up to 796, so 598 wide. Below a row width of 242 the text box
    // stays 40 wide and runs past the right padding.
    boxes.text = QRect(textLeft, inner.top(),
                       std::max(40, inner.right() + 1 - repeatsWidth - textLeft), inner.height());
    return boxes;
}

QSize ExchangeLogLineDelegate::sizeHint(const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    const ExchangeLogRow& row = m_model.rows().at(index.row());
    // An option without a width is measured at 800; a later call with another width measures
    // again.
    const int width = option.rect.width() > 0 ? option.rect.width() : 800;
    // Wrapping depends on the width, so a stored height holds for one width only. A row rebuilt by
    // the model starts at -1 and is measured anew.
    if (row.measuredWidth != width) {
        const Boxes boxes = boxesIn(QRect(0, 0, width, 10'000), option.font, row.repeats);
        const QFontMetrics mono(monospaceFont(option.font));
        const int text =
            mono.boundingRect(QRect(0, 0, boxes.text.width(), 10'000), kLogWrapFlags, row.text)
                .height();
        row.measuredWidth = width;
        row.measuredHeight = std::max(text, mono.height()) + 2 * kPadding;
    }
    return {width, row.measuredHeight};
}

void ExchangeLogLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const ExchangeLogRow& row = m_model.rows().at(index.row());
    painter->save();
    // Selection wins over focus: a row with both gets only the accent tint.
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, withOpacity(colourAt(accentColour()), 0.35));
    else if (option.state & QStyle::State_HasFocus)
        painter->fillRect(option.rect, colourAt(palette::white, 0.04));
    const Boxes boxes = boxesIn(option.rect, option.font, row.repeats);
    const QFont mono = monospaceFont(option.font);
    const QFont label = logLabelFont(option.font);
    const QColor grey = colourAt(palette::secondaryText);

    // The columns beside the text stand on its first line.
    const int firstLine = QFontMetrics(mono).height();
    const auto onFirstLine = [firstLine](QRect box) {
        box.setHeight(firstLine);
        return box;
    };
    const int oneLine = Qt::AlignVCenter | Qt::TextSingleLine;
    painter->setFont(mono);
    painter->setPen(grey);
    painter->drawText(onFirstLine(boxes.time), Qt::AlignLeft | oneLine, row.time);

    painter->setFont(label);
    const QFontMetrics labelMetrics(label);
    // The name is elided to 120 - 8 = 112, the width of the box it is drawn in.
    painter->drawText(
        onFirstLine(boxes.receiver.adjusted(0, 0, -kGap, 0)), Qt::AlignLeft | oneLine,
        labelMetrics.elidedText(row.receiver, Qt::ElideRight, boxes.receiver.width() - kGap));
    if (!row.repeats.isEmpty())
        painter->drawText(onFirstLine(boxes.repeats), Qt::AlignRight | oneLine, row.repeats);

    painter->setFont(mono);
    painter->setPen(row.entry.error ? colourAt(palette::accentRed) : colourAt(palette::white));
    painter->drawText(boxes.text, kLogWrapFlags, row.text);
    painter->restore();
}

} // namespace zt
