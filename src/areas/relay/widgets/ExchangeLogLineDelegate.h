#pragma once

#include <QtWidgets/QStyledItemDelegate>

namespace zt {

class ExchangeLogModel;

// Paints a line of the exchange log: the time in a monospace column 66 wide, the receiver in a
// column 120 wide, cut, then the text in a monospace font, wrapped, white or red for an error,
// and the repeat mark at the right. A selected line is tinted.
class ExchangeLogLineDelegate : public QStyledItemDelegate
{
public:
    static constexpr int kTimeColumn = 66;
    static constexpr int kReceiverColumn = 120;
    static constexpr int kGap = 8;
    static constexpr int kPadding = 4;

    ExchangeLogLineDelegate(const ExchangeLogModel& model, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static QFont monospaceFont(const QFont& base);

private:
    struct Boxes
    {
        QRect time;
        QRect receiver;
        QRect text;
        QRect repeats;
    };
    Boxes boxesIn(const QRect& row, const QFont& base, const QString& repeats) const;

    const ExchangeLogModel& m_model;
};

} // namespace zt
