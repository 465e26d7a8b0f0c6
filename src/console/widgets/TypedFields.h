#pragma once

#include <QtCore/QStringList>

class QWidget;

namespace zt {

// What the user has typed into a page's text fields, in the order the page holds them. A change
// of language builds the page anew; the new one gets the same typing, so choosing another
// language halfway through a form loses nothing.
struct TypedFields
{
    // The exact kind of page they came from: typing goes only into a page of the same kind.
    const char* pageKind = nullptr;
    QStringList texts;
    // Index of the field that had the keyboard, or -1.
    int focused = -1;

    static TypedFields of(const QWidget* page);
    // Puts the typing back when the page is of the same kind with as many fields; otherwise it
    // leaves the page as it is built.
    void restoreInto(QWidget* page) const;
};

} // namespace zt
