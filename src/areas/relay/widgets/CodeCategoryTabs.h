#pragma once

#include "areas/relay/codelist/CodeListTab.h"

#include <QtCore/QMap>
#include <QtWidgets/QWidget>

#include <functional>

namespace zt {

class Surface;

// The three choice chips over the code rules list: device codes, named event categories and
// all. The selected chip is marked; a press, or Space and Enter on a chip that has the
// keyboard, reports the tab, and the owner passes the selection back in.
class CodeCategoryTabs : public QWidget
{
public:
    CodeCategoryTabs(CodeListTab selected, std::function<void(CodeListTab)> onPick,
                     QWidget* parent = nullptr);

    void setSelected(CodeListTab tab);
    CodeListTab selected() const { return m_selected; }
    Surface* chip(CodeListTab tab) const { return m_chips.value(tab); }
    QString label(CodeListTab tab) const;

    static QString labelOf(CodeListTab tab);

private:
    void paintChips();

    CodeListTab m_selected;
    QMap<CodeListTab, Surface*> m_chips;
};

} // namespace zt
