#pragma once

#include "areas/objects/ObjectFilters.h"
#include "kit/components/FillTransition.h"
#include "kit/components/Surface.h"

#include <functional>
#include <optional>

class QLabel;

namespace zt {

// One filter of the filter column: its label, its count when there is one (red for a filter
// whose count warns, else white when chosen and grey otherwise) and a chevron; the chosen one on
// black at 25 %, reached over 200 ms when the choice moves to it.
class ObjectFilterTab : public Surface
{
public:
    ObjectFilterTab(const QString& label, const QString& code, bool highlight, bool selected,
                    std::optional<int> count, std::function<void()> action,
                    QWidget* parent = nullptr);

    const QString& code() const { return m_code; }
    bool isSelected() const { return m_selected; }
    // Moves the chosen look to or from this filter; its ground fades.
    void setSelected(bool selected);
    // The ground it shows once its fade is over.
    QColor targetFill() const { return m_transition.target(); }
    QString label() const;
    // The count as shown; empty without one.
    QString countText() const;
    QColor countColour() const;

private:
    void showSelection();

    QString m_code;
    bool m_selected;
    bool m_highlight;
    QLabel* m_label;
    QLabel* m_count = nullptr;
    FillTransition m_transition;
};

// A column of filters, 2 px apart; the chosen code is marked, counts come from the map by code.
class ObjectFilterTabs : public QWidget
{
public:
    ObjectFilterTabs(const QList<ObjectFilterEntry>& entries, const QMap<QString, int>& counts,
                     const std::optional<QString>& selected,
                     std::function<void(const QString&)> onSelect, QWidget* parent = nullptr);

    const QList<ObjectFilterTab*>& tabs() const { return m_tabs; }
    // The chosen code moves without building the column anew.
    void setSelected(const std::optional<QString>& selected);

private:
    QList<ObjectFilterTab*> m_tabs;
};

} // namespace zt
