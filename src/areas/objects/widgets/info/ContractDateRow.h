#pragma once

#include "kit/components/Surface.h"

#include <QtCore/QDateTime>

#include <functional>
#include <optional>

namespace zt {

// A contract date of the form: the label, the date as "dd.MM.yyyy" only when one is set, and
// an arrow; pressing it opens the picker. "Reset" under a divider clears the date, offered
// whether or not one is set.
class ContractDateRow : public Surface
{
public:
    ContractDateRow(const QString& label, std::function<void()> onPick,
                    std::function<void()> onReset, QWidget* parent = nullptr);

    void setDate(const std::optional<QDateTime>& date);
    // The date as shown, empty without one.
    QString shownDate() const;
    Surface* pickArea() const { return m_pick; }
    Surface* resetButton() const { return m_reset; }

private:
    Surface* m_pick;
    Surface* m_reset;
    QLabel* m_date;
};

} // namespace zt
