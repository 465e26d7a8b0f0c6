#pragma once

#include "areas/objects/MonitoredObject.h"

#include <QtWidgets/QWidget>

#include <functional>

namespace zt {

class ProviderScope;

// The card of one guarded object beside the narrow list: its header, the row of tabs of its
// kind and the selected tab's content. The page hands it another object in place, so the card
// keeps its devices subscribed across the change and unsubscribes the old ones first.
class ObjectCardView : public QWidget
{
public:
    ObjectCardView(ProviderScope& scope, MonitoredObject object, std::function<void()> onBack,
                   QWidget* parent = nullptr);

    const MonitoredObject& object() const { return m_object; }
    void setObject(const MonitoredObject& object);

private:
    ProviderScope& m_scope;
    MonitoredObject m_object;
    std::function<void()> m_onBack;
};

} // namespace zt
