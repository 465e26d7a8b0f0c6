#pragma once

#include "kit/screen/Screen.h"

namespace zt {

class JournalEventList;
class JournalFilterPanel;

// The journal: the filter panel in a 330-wide column beside the table of entries. Each
// opening asks for the first page again, with the filter the last visit left, once the
// screen has been built.
class JournalScreen : public Screen
{
public:
    static constexpr int kPanelWidth = 330;

    explicit JournalScreen(ProviderScope& scope, QWidget* parent = nullptr);

    JournalFilterPanel* panel() const { return m_panel; }
    JournalEventList* list() const { return m_list; }

protected:
    void start() override;

private:
    ProviderScope& m_scope;
    JournalFilterPanel* m_panel;
    JournalEventList* m_list;
};

} // namespace zt
