#pragma once

#include "areas/objects/MonitoredObject.h"
#include "kit/screen/Screen.h"

#include <optional>

class QLabel;
class QVBoxLayout;

namespace zt {

class ObjectForwardingView;

// Stands in for the object card until the card is built: it finds the object the objects page
// is opened at and shows the card's "Services" tab for it, the only tab there is so far. While
// the object is loading, when no row of the list is that object, and when the list cannot be
// loaded, it says so in a line of its own.
class ObjectServicesPage : public Screen
{
public:
    // The rows of one page of the list, and how many pages are looked through at most.
    static constexpr int kRowsAsked = 100;
    static constexpr int kPagesAtMost = 100;

    ObjectServicesPage(ProviderScope& scope, QString hubId, std::optional<int> partition,
                       QWidget* parent = nullptr);

    // Null until the object is found.
    ObjectForwardingView* forwarding() const { return m_forwarding; }
    QLabel* message() const { return m_message; }

    // Shows the card of the object; used once the list has found it.
    void showObject(const MonitoredObject& object);

protected:
    void start() override;

private:
    void loadPage(int page);

    ProviderScope& m_scope;
    QString m_hubId;
    std::optional<int> m_partition;
    QVBoxLayout* m_column;
    QLabel* m_message;
    ObjectForwardingView* m_forwarding = nullptr;
};

} // namespace zt
