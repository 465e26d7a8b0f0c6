#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

// One of the side panel's two tabs: the label centred, white over a 2 px accent underline when
// selected, grey without one otherwise.
class DispatcherTabButton : public Surface
{
public:
    explicit DispatcherTabButton(std::function<void()> action, QWidget* parent = nullptr);

    void setTab(const QString& label, bool selected, quint32 accent);
    QLabel* label() const { return m_label; }
    bool isSelected() const { return m_selected; }

private:
    QLabel* m_label;
    bool m_selected = false;
};

// The online or offline filter of the teams tab: its label in capitals, filled and outlined
// with the accent when it is the chosen one, transparent with a thin neutral outline otherwise.
class DispatcherFilterChip : public Surface
{
public:
    explicit DispatcherFilterChip(std::function<void()> action, QWidget* parent = nullptr);

    void setChip(const QString& label, bool selected, quint32 accent);
    QLabel* label() const { return m_label; }
    bool isSelected() const { return m_selected; }

private:
    QLabel* m_label;
    bool m_selected = false;
};

} // namespace zt
