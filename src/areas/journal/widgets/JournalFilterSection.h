#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QFrame;
class QLabel;

namespace zt {

class ToggleSwitch;

// One switchable part of the journal's filter panel: a rounded card with its title and a
// switch; while the switch is on, the content shows under a thin line below the header.
// Toggling reports the new value; the owner decides what the section shows (setSectionEnabled).
class JournalFilterSection : public Surface
{
public:
    // The section takes the content as its child.
    JournalFilterSection(const QString& title, QWidget* content, bool enabled,
                         std::function<void(bool)> onChanged, QWidget* parent = nullptr);

    bool isSectionEnabled() const { return m_enabled; }
    void setSectionEnabled(bool enabled);

    QLabel* titleLabel() const { return m_title; }
    ToggleSwitch* toggle() const { return m_switch; }
    QWidget* content() const { return m_content; }

private:
    bool m_enabled;
    QLabel* m_title;
    ToggleSwitch* m_switch;
    QFrame* m_line;
    QWidget* m_content;
};

} // namespace zt
