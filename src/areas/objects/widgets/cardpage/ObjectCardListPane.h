#pragma once

#include "areas/objects/MonitoredObject.h"
#include "kit/screen/Screen.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtCore/QPointer>

#include <functional>

class QLabel;
class QListView;
class QStackedLayout;
class QVariantAnimation;

namespace zt {

class ObjectCardListItem;
class ObjectsTableModel;
class Surface;
class ToolbarButton;

// The narrow list of the loaded objects beside the object card, 256 wide: "Back to the list"
// and "Refresh" over the objects, the one the card shows marked, or "Nothing found" while none
// is loaded. A click or Enter on an object shows it in the card. Scrolling within 300 px of the
// end asks for the next page, at most once a frame and only while one follows and none is
// loading; the ring under the last object shows while it loads.
class ObjectCardListPane : public Screen
{
public:
    static constexpr int paneWidth = 256;
    static constexpr int nearEndPx = 300;

    ObjectCardListPane(ProviderScope& scope, MonitoredObject selectedObject,
                       std::function<void()> onBack, QWidget* parent = nullptr);

    void setSelectedObject(const MonitoredObject& object);
    const MonitoredObject& selectedObject() const { return m_selected; }

    Surface* backButton() const { return m_back; }
    ToolbarButton* refreshButton() const { return m_refresh; }
    QListView* view() const { return m_view; }
    ObjectCardListItem* item() const { return m_item; }
    static constexpr int kBorderFadeMs = 200;
    ObjectsTableModel* model() const { return m_model; }
    // The "Nothing found" line while it is shown; null otherwise.
    QLabel* emptyLine() const;
    // The ring of the last row while the next page loads; null otherwise.
    SmallSpinner* loadMoreRing() const { return m_ring; }
    bool loadMoreScheduled() const { return m_loadMoreScheduled; }

private:
    void render();
    void onScrolled();
    void placeRing();
    void choose(const QModelIndex& index);

    ProviderScope& m_scope;
    MonitoredObject m_selected;
    std::function<void()> m_onBack;
    Surface* m_back = nullptr;
    ToolbarButton* m_refresh = nullptr;
    QStackedLayout* m_body = nullptr;
    QLabel* m_empty = nullptr;
    QListView* m_view = nullptr;
    ObjectsTableModel* m_model = nullptr;
    ObjectCardListItem* m_item = nullptr;
    QVariantAnimation* m_borderFade = nullptr;
    QPointer<SmallSpinner> m_ring;
    bool m_loadMoreScheduled = false;
};

} // namespace zt
