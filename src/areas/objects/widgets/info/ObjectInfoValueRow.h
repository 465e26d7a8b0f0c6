#pragma once

#include "kit/components/Surface.h"

namespace zt {

// A value of the object the form shows but does not edit: the label, and 8 below it the value
// as plain text, "—" when it is empty.
class ObjectInfoValueRow : public Surface
{
public:
    ObjectInfoValueRow(const QString& label, const QString& value, QWidget* parent = nullptr);

    QString shownValue() const;

private:
    QLabel* m_value;
};

} // namespace zt
