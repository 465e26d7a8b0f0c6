#pragma once

#include <QtWidgets/QWidget>

class QLabel;

namespace zt {

// One labelled value of a detail view: the caption right-aligned in a column of its own, the
// value beside it, larger when it is the view's main fact; "—" when there is no value. The
// value comes from the service and is shown as plain text.
class LabelledValueRow : public QWidget
{
public:
    static constexpr int kLabelWidth = 130;
    static constexpr int kGap = 12;
    static constexpr int kValueSize = 15;
    static constexpr int kEmphasisedValueSize = 20;

    LabelledValueRow(const QString& label, const QString& value, bool emphasised = false,
                     QWidget* parent = nullptr);

    QString labelText() const;
    QString valueText() const;
    int valuePixelSize() const;

private:
    QLabel* m_label;
    QLabel* m_value;
};

} // namespace zt
