#pragma once

#include "areas/devices/settings/DeviceOutput.h"
#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

// One output in the outputs list: its glyph, the title, the subtitle by kind, the OPV output's
// cutoff line, the groups line, "Edit" and a chevron. Without onTap the tile takes no tap;
// without onEdit "Edit" is greyed and inert.
class OutputTile : public Surface
{
public:
    OutputTile(const DeviceOutput& output, std::function<void()> onTap,
               std::function<void()> onEdit, QWidget* parent = nullptr);

    QString title() const;
    QString subtitle() const;
    // Empty when the tile has none.
    QString cutoffLine() const;
    QString groupsLine() const;
    QLabel* cutoffLabel() const { return m_cutoff; }
    Surface* editButton() const { return m_edit; }

private:
    QLabel* m_title;
    QLabel* m_subtitle;
    QLabel* m_cutoff = nullptr;
    QLabel* m_groups = nullptr;
    Surface* m_edit;
};

} // namespace zt
