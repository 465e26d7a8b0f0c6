#pragma once

#include "areas/relay/model/ForwardedObject.h"
#include "areas/relay/model/ObjectAtReceiver.h"
#include "kit/screen/Screen.h"

#include <QtCore/QList>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace zt {

class ReceiverRowsCard;

// The forwarding of one guarded object, as its card's "Services" tab shows it: for every
// receiver whether the object's events go to it, with a tap that switches that, and for a
// receiver that gets them the number it knows the object by, with a tap that edits it. A
// read-only operator sees the same rows without actions. It follows the engine's state and the
// operator's rights; each action reads the engine once and calls it.
class ObjectForwardingView : public Screen
{
public:
    static constexpr int kMaxWidth = 900;

    ObjectForwardingView(ProviderScope& scope, ForwardedObject object, QWidget* parent = nullptr);

    // Null while there are no receivers.
    ReceiverRowsCard* card() const { return m_card; }
    // Shown while there are no receivers.
    QLabel* noReceivers() const { return m_noReceivers; }
    QScrollArea* body() const { return m_body; }

    void toggle(const QString& receiverId);
    void editNumber(const QString& receiverId);

protected:
    void start() override;

private:
    void showLatest();
    void rebuild();

    ProviderScope& m_scope;
    ForwardedObject m_object;
    QList<ObjectAtReceiver> m_shown;
    bool m_readOnly = false;
    bool m_built = false;
    QScrollArea* m_body;
    QVBoxLayout* m_column;
    ReceiverRowsCard* m_card = nullptr;
    QLabel* m_noReceivers;
};

} // namespace zt
