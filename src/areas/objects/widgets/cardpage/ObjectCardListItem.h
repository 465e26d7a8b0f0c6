#pragma once

#include "areas/objects/MonitoredObject.h"
#include "kit/components/SelectionFade.h"

#include <QtWidgets/QStyledItemDelegate>

#include <functional>

namespace zt {

// What one item of the narrow list says, in the current language: the name ("Unnamed" for
// none), "Number " and "Hub ID " with "—" for an empty value. Control characters of a service
// text become blanks.
struct ObjectCardListItemTexts
{
    QString name;
    QString number;
    QString hubId;
};
ObjectCardListItemTexts objectCardListItemTexts(const MonitoredObject& object);

// One object of the narrow list beside the card, drawn on the #1E2836 card with its rounded
// corners: the status dot (blue while online, grey otherwise) and the white name on at most two
// lines, the number and the device id in grey below. The selected object has an accent border,
// 4 wide on the left and 1 on the other sides; the object under the keyboard a faint ring. The
// list holds tens of thousands of objects, so an item is painted, never a widget, and every item
// is as high as one with a name of two lines (the border comes and goes over 200 ms): a list view
// lays out rows of one height at once, while rows of their own heights cost it a tenth of a second
// per ten thousand on every change of the list. The row of the load-more ring, as high as the
// others, is left to the ring the view puts on it.
class ObjectCardListItem : public QStyledItemDelegate
{
public:
    static constexpr int gapBelow = 8;

    // isSelected tells whether an object is the one the card shows.
    explicit ObjectCardListItem(std::function<bool(const MonitoredObject&)> isSelected,
                                QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The card's height, without the gap below it.
    static int cardHeight();

    // The border moving from the object left to the one chosen, part way there.
    void setSelectionFade(const SelectionFade& fade) { m_fade = fade; }
    const SelectionFade& selectionFade() const { return m_fade; }

private:
    std::function<bool(const MonitoredObject&)> m_isSelected;
    SelectionFade m_fade;
    int m_cardHeight;
};

} // namespace zt
