#pragma once

#include <QtWidgets/QWidget>

class QLabel;

namespace zt {

// One labelled value of a detail view: the caption right-aligned in a column of its own, the
// value beside it, larger when it is the view's main fact; "—" when there is no value. The
// value comes from the service and is shown as plain text. In a narrow view the caption's
// column gives way to the value, its caption then in two lines: every row of one width keeps
// the column as wide as the others do.
class LabelledValueRow : public QWidget
{
public:
    static constexpr int kLabelWidth = 130;
    static constexpr int kNarrowLabelWidth = 96;
    // The caption's column narrows only where the value would have less than this beside it.
    static constexpr int kValueRoom = 160;
    static constexpr int kGap = 12;
    static constexpr int kValueSize = 15;
    static constexpr int kEmphasisedValueSize = 20;

    LabelledValueRow(const QString& label, const QString& value, bool emphasised = false,
                     QWidget* parent = nullptr);

    QString labelText() const;
    QString valueText() const;
    int valuePixelSize() const;
    int labelColumnWidth() const;

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_label;
    QLabel* m_value;
};

} // namespace zt
