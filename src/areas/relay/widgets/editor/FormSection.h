#pragma once

#include "kit/components/Surface.h"

class QVBoxLayout;

namespace zt {

// One card that stacks several fields, a thin line between each two; the fields have no card of
// their own.
class FormSection : public Surface
{
public:
    explicit FormSection(QWidget* parent = nullptr);

    void addField(QWidget* field);

private:
    QVBoxLayout* m_column;
    int m_fields = 0;
};

} // namespace zt
