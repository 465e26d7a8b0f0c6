#pragma once

#include "kit/components/Surface.h"

#include <QtCore/QList>

class QVBoxLayout;

namespace zt {

// A group of settings rows on a rounded card that clips them, a divider before every row but
// the first.
class SettingsCard : public Surface
{
public:
    explicit SettingsCard(QWidget* parent = nullptr);

    // Takes the row, after a divider unless it is the first.
    void addRow(QWidget* row);
    const QList<QWidget*>& rows() const { return m_rows; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QVBoxLayout* m_column;
    QList<QWidget*> m_rows;
};

} // namespace zt
