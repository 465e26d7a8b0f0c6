#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <functional>

class QLabel;

namespace zt {

class Surface;

// A compact segmented control: one bordered row of segments, exactly one of them selected (its
// label white on a tint of the accent, the others grey). A click, or Space or Enter on the segment
// that has the keyboard, selects it; Left and Right move the selection while a segment has the
// keyboard. Choosing the selected segment again changes nothing, so the choice is never emptied.
class SegmentedChoiceRow : public QWidget
{
public:
    SegmentedChoiceRow(const QStringList& labels, int selected, std::function<void(int)> onSelect,
                       QWidget* parent = nullptr);

    int selected() const { return m_selected; }
    void select(int index);

    const QList<Surface*>& segments() const { return m_segments; }
    QString label(int index) const;
    QColor labelColour(int index) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintSegments();

    QList<Surface*> m_segments;
    QList<QLabel*> m_labels;
    int m_selected;
    std::function<void(int)> m_onSelect;
};

} // namespace zt
