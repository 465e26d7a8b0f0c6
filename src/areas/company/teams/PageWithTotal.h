#pragma once

#include "base/TextForm.h"
#include "base/ValueType.h"

#include <QtCore/QList>

namespace zt {

// One page of a list with the page count the service gave for the whole list.
template <class Item> struct PageWithTotal
{
    QList<Item> items;
    int totalPages = 1;

    ZT_VALUE(PageWithTotal, items, totalPages);
};

template <class Item> QString PageWithTotal<Item>::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
