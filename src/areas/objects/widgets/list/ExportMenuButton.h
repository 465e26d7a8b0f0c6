#pragma once

#include "areas/objects/ObjectExportFormat.h"
#include "kit/components/Surface.h"

#include <functional>

class QLabel;
class QMenu;

namespace zt {

class AppIcon;

// The toolbar's "Export data": an 18 px icon and the label, which opens a menu of the three
// formats ("Excel (.xlsx)", "PDF (.pdf)", "XML (.xml)", the same in every language). Disabled,
// both are dim grey, it opens nothing and its tooltip says why.
class ExportMenuButton : public Surface
{
public:
    ExportMenuButton(const QString& label, const QString& iconName, bool disabled,
                     std::function<void(ObjectExportFormat)> onChoose, QWidget* parent = nullptr);

    bool isDisabled() const { return m_disabled; }
    // The menu while it is open; null otherwise.
    QMenu* menu() const { return m_menu; }
    void openMenu();
    // Compact, only the icon shows; the tooltip stays what it is.
    void setCompact(bool compact);
    bool isCompact() const;
    int fullWidth() const;

private:
    bool m_disabled;
    std::function<void(ObjectExportFormat)> m_onChoose;
    QMenu* m_menu = nullptr;
    QLabel* m_label = nullptr;
};

// One entry of the export menu: its 16 px icon in the accent colour and the white label.
struct ExportMenuItem
{
    QString iconName;
    QString label;
    ObjectExportFormat format;
};
QList<ExportMenuItem> exportMenuItems();

} // namespace zt
