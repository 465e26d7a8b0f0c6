#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtWidgets/QWidget>

class QGridLayout;

namespace zt {

class LineClampedText;

// Labelled values, two to a line from kTwoColumnWidth of width and one below it. Each value is
// one line, cut with an ellipsis when longer; "—" stands for an empty one.
class CompanyFieldGrid : public QWidget
{
public:
    static constexpr int kTwoColumnWidth = 640;
    static constexpr int kGap = 24;

    // Label and value, in order.
    explicit CompanyFieldGrid(const QList<QPair<QString, QString>>& fields,
                              QWidget* parent = nullptr);

    // Places the fields for that width: two columns or one.
    void fitWidth(int width);
    int columns() const { return m_columns; }
    QList<LineClampedText*> values() const { return m_values; }
    QWidget* field(int index) const { return m_fields.at(index); }

private:
    QGridLayout* m_grid;
    QList<QWidget*> m_fields;
    QList<LineClampedText*> m_values;
    int m_columns = 0;
};

// A value as the page shows it: "—" for an empty text.
QString shownValue(const QString& value);

} // namespace zt
