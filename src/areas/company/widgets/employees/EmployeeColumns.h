#pragma once

#include <QtCore/QRect>

namespace zt {

// The table's columns across a width: 70 for the photo, the employee with flex 4, the phone
// 190, the role with flex 11, the access 110 and 56 for the row menu; a narrow window narrows
// the phone and the access first. The header and the rows share it, so that titles stand over
// their cells.
struct EmployeeColumns
{
    static constexpr int kPhoto = 70;
    static constexpr int kPhone = 190;
    static constexpr int kAccess = 110;
    static constexpr int kMenu = 56;
    // What a narrow window keeps: the flexible columns together, the phone, the access.
    static constexpr int kLeastFlexible = 330;
    static constexpr int kLeastPhone = 130;
    static constexpr int kLeastAccess = 70;

    int photo = 0;
    int employee = 0;
    int phone = 0;
    int role = 0;
    int access = 0;
    int menu = 0;
    int end = 0;

    static EmployeeColumns across(int left, int width);
    // The span of one column at that height.
    static QRect span(int from, int to, int top, int height)
    {
        return {from, top, to - from, height};
    }
};

} // namespace zt
