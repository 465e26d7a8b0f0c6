#pragma once

#include <QtCore/QList>
#include <QtWidgets/QWidget>

namespace zt::testing {

// Our widgets carry no meta-object of their own, so findChildren<T> would match any widget.
template <class T> QList<T*> childrenOf(const QWidget* parent)
{
    QList<T*> out;
    for (QWidget* child : parent->findChildren<QWidget*>()) {
        if (auto* typed = dynamic_cast<T*>(child))
            out << typed;
    }
    return out;
}

} // namespace zt::testing
