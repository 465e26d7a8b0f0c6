#pragma once

#include "kit/screen/Screen.h"

#include <QtCore/QList>

class QScrollArea;

namespace zt {

class JournalActiveChip;
class JournalExportBlock;
class JournalFilterExtras;
class JournalFilterSection;
class JournalFilterSwitch;
class JournalTimeRangeFilter;
class ObjectNumberFilterField;
class ProviderScope;
class SmallSpinner;
class Surface;
class WrapLayout;
struct JournalState;

// The journal's filter column, 330 px wide at the left of the screen: "Reset all" and
// "Refresh", the active filters as removable chips, the availability toggles, the time range
// and object number sections, the event categories, and the export at its foot.
class JournalFilterPanel : public Screen
{
public:
    static constexpr int columnWidth = 330;
    static inline const QString hubAvailabilityName = QStringLiteral("HUB_AVAILABLE");
    static inline const QString operatorAvailabilityName = QStringLiteral("OPERATOR_AVAILABLE");

    // The scope outlives the panel.
    explicit JournalFilterPanel(ProviderScope& scope, QWidget* parent = nullptr);

    Surface* resetButton() const { return m_reset; }
    Surface* refreshButton() const { return m_refresh; }
    bool refreshShowsSpinner() const;
    QList<JournalActiveChip*> activeChips() const;
    JournalFilterSwitch* hubAvailabilitySwitch() const { return m_hubSwitch; }
    JournalFilterSwitch* operatorAvailabilitySwitch() const { return m_operatorSwitch; }
    JournalFilterSection* timeRangeSection() const { return m_timeSection; }
    JournalFilterSection* objectNumberSection() const { return m_objectSection; }
    JournalTimeRangeFilter* timeRangeEditor() const { return m_timeRange; }
    ObjectNumberFilterField* objectNumberField() const { return m_objectField; }
    JournalFilterExtras* categories() const { return m_extras; }
    JournalExportBlock* exportBlock() const { return m_export; }

    bool isTimeRangeExpanded() const { return m_timeRangeExpanded; }
    bool isObjectNumberExpanded() const { return m_objectNumberExpanded; }

    // One of the availability toggles switched to on or off: the type becomes the filter's (or
    // none); switching on also opens "Time range". An empty id (a type missing from the
    // dictionary) does nothing.
    void setJournalAvailabilityFilter(const QString& typeId, bool on);

protected:
    void start() override;

private:
    void showChips(const JournalState& state);
    void showSwitches(const JournalState& state);
    void showLoading(bool loading);
    // Chips and toggles made anew go to the end of the window's focus chain; this puts every
    // control back in the order the column shows them.
    void orderTabs();
    void setTimeRangeExpanded(bool expanded);
    void setObjectNumberExpanded(bool expanded);
    static bool isAvailabilityOn(const JournalState& state, const QString& typeName);
    JournalFilterSwitch* makeSwitch(const QString& label, const QString& typeName,
                                    const JournalState& state);

    ProviderScope& m_scope;
    Surface* m_reset;
    Surface* m_refresh;
    QWidget* m_refreshIcon;
    SmallSpinner* m_refreshSpinner;
    QWidget* m_chipsBox;
    WrapLayout* m_chips;
    QWidget* m_switchesBox;
    JournalFilterSwitch* m_hubSwitch = nullptr;
    JournalFilterSwitch* m_operatorSwitch = nullptr;
    JournalFilterSection* m_timeSection;
    JournalFilterSection* m_objectSection;
    JournalTimeRangeFilter* m_timeRange;
    ObjectNumberFilterField* m_objectField;
    JournalFilterExtras* m_extras;
    JournalExportBlock* m_export;
    QScrollArea* m_scroll;
    bool m_timeRangeExpanded = false;
    bool m_objectNumberExpanded = false;
};

} // namespace zt
