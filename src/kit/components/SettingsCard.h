#pragma once

#include "kit/components/Surface.h"

#include <QtCore/QList>

class QVBoxLayout;

namespace zt {

// A framed group of settings rows, a divider between each two.
class SettingsCard : public Surface
{
public:
    explicit SettingsCard(QWidget* parent = nullptr);

    // Takes the row, after a divider unless it is the first.
    void addRow(QWidget* row);
    const QList<QWidget*>& rows() const { return m_rows; }

private:
    QVBoxLayout* m_column;
    QList<QWidget*> m_rows;
};

} // namespace zt
