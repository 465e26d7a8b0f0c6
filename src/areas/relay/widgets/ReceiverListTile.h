#pragma once

#include "areas/relay/widgets/ReceiverTileInputs.h"
#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

class TooltipIconButton;

// One receiver in the list: its name, protocol, address and the state of its link, the reason
// when a link that is on is down, and whether the server has it yet. A click or Enter anywhere on
// it opens the receiver's settings. It is made once per receiver and shown anew in place.
class ReceiverListTile : public Surface
{
public:
    ReceiverListTile(const ReceiverTileInputs& inputs, std::function<void()> onOpen,
                     QWidget* parent = nullptr);

    // Changes only what differs from what the tile shows.
    void showInputs(const ReceiverTileInputs& inputs);
    const ReceiverTileInputs& inputs() const { return m_inputs; }

    QLabel* nameLabel() const { return m_name; }
    QLabel* protocolLabel() const { return m_protocol; }
    QLabel* addressLabel() const { return m_address; }
    QLabel* statusLabel() const { return m_status; }
    QLabel* reasonLabel() const { return m_reason; }
    QLabel* localOnlyLabel() const { return m_localOnly; }
    TooltipIconButton* infoButton() const { return m_info; }

private:
    void apply();

    ReceiverTileInputs m_inputs;
    QLabel* m_name;
    QLabel* m_protocol;
    QLabel* m_address;
    QLabel* m_status;
    QLabel* m_reason;
    QLabel* m_localOnly;
    TooltipIconButton* m_info;
};

} // namespace zt
