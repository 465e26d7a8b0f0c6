#pragma once

#include "kit/components/Surface.h"

#include <QtCore/QList>
#include <QtCore/QSet>

#include <functional>

class QLabel;

namespace zt {

// A selectable chip: accent label, border and a light fill while selected, neutral otherwise.
// Any tap, or Space and Enter on it, calls onTap whatever the chip's next state would be.
class GroupToggleChip : public Surface
{
public:
    GroupToggleChip(const QString& label, bool selected, std::function<void()> onTap,
                    QWidget* parent = nullptr);

    bool isSelected() const { return m_selected; }
    QString text() const;

private:
    QLabel* m_label;
    bool m_selected;
};

// "Groups" with the count ("selected: N", or "not bound"), the warning when the group names are
// missing, and one chip per code in their order, wrapping to new lines.
class OutputGroupsSelector : public QWidget
{
public:
    OutputGroupsSelector(const QList<int>& codes, const QSet<int>& selected,
                         const std::function<QString(int)>& labelOf,
                         std::function<void(int)> onToggle, bool namesMissing,
                         QWidget* parent = nullptr);

    QString countText() const;
    bool showsNamesMissing() const { return m_missing != nullptr; }
    const QList<GroupToggleChip*>& chips() const { return m_chips; }

private:
    QLabel* m_count;
    QLabel* m_missing = nullptr;
    QList<GroupToggleChip*> m_chips;
};

} // namespace zt
