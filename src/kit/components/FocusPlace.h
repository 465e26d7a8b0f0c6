#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>

#include <optional>

class QWidget;

namespace zt {

// Where the keyboard is inside a part of a page that is about to be laid anew. A stop is told
// by its object name and its "focusKey" property (the id of the row it belongs to), so that
// the stop standing for the same thing in the new layout can take the keyboard back, and a
// keyboard user goes on from where they were.
struct FocusPlace
{
    QString name;
    QVariant key;

    // The place of the stop that has the keyboard under area; none when the keyboard is
    // elsewhere.
    static std::optional<FocusPlace> inside(const QWidget* area);

    // Gives the keyboard to the stop of this place under area once the new layout is shown
    // (on the next turn of the event loop); when that stop is gone, to the first stop of the
    // same name (the next row's), else to the area's first stop, so that the keyboard is never
    // lost.
    void restoreIn(QWidget* area) const;

    bool operator==(const FocusPlace&) const = default;
};

// The key that tells a stop apart from its neighbours of the same name.
void setFocusKey(QWidget* stop, const QVariant& key);

} // namespace zt
