#pragma once

#include "kit/components/FillTransition.h"
#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

// One event category of the panel's chips: filled with the accent and near-black text while
// selected, dark with grey text otherwise, the ground moving over 200 ms. A press (or
// Space/Enter) reports the tap.
class JournalTypeChip : public Surface
{
public:
    JournalTypeChip(const QString& label, bool selected, std::function<void()> onTap,
                    QWidget* parent = nullptr);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    QLabel* label() const { return m_label; }
    // The ground it shows once its move is over.
    QColor targetFill() const { return m_transition.target(); }

private:
    void showSelection();

    bool m_selected;
    QLabel* m_label;
    FillTransition m_transition;
};

// An active filter shown as a chip: a leading mark, the text on one line cut with an ellipsis
// beyond 200 px, and a close mark that removes the filter.
class JournalActiveChip : public Surface
{
public:
    JournalActiveChip(QWidget* mark, const QString& text, std::function<void()> onRemove,
                      QWidget* parent = nullptr);

    QString text() const { return m_text; }
    QLabel* label() const { return m_label; }
    Surface* closeButton() const { return m_close; }

    static constexpr int textRoom = 200;

private:
    QString m_text;
    QLabel* m_label;
    Surface* m_close;
};

// The object-number filter: "Object " + number.
class JournalObjectChip : public JournalActiveChip
{
public:
    JournalObjectChip(const QString& number, std::function<void()> onRemove,
                      QWidget* parent = nullptr);
};

// One code of the event-code filter, with its badge and the dictionary's label.
class JournalEventTypeChip : public JournalActiveChip
{
public:
    JournalEventTypeChip(const QString& code, const QString& label, std::function<void()> onRemove,
                         QWidget* parent = nullptr);

    const QString& code() const { return m_code; }

private:
    QString m_code;
};

} // namespace zt
