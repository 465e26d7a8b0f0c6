/*
 * Shows one receiver as a pressable tile that is built once and refilled in place. The constructor
 * makes empty labels and apply() fills them from m_inputs, both at first and after showInputs()
 * has stored something new. The link's words and colour come from one computed state, and the tile
 * and its info button run the same open handler.
 */
#include "areas/relay/widgets/ReceiverListTile.h"

#include "areas/relay/protocols/ProtocolRegistry.h"
#include "areas/relay/texts/ForwardingPageTexts.h"
#include "areas/relay/widgets/LabelColour.h"
#include "areas/relay/widgets/ReceiverLinkState.h"
#include "base/Palette.h"
#include "kit/components/OutsideText.h"
#include "kit/components/TooltipIconButton.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

ReceiverListTile::ReceiverListTile(const ReceiverTileInputs& inputs, std::function<void()> onOpen,
                                   QWidget* parent)
    : Surface(parent), m_inputs(inputs)
{
    setObjectName(QStringLiteral("receiverTile"));
    setRadius(8);
    setHoverOverlay(colourAt(palette::white, 0.04));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 8, 10);
    row->setSpacing(8);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    m_name = makeLabel(QString(), 15, QFont::Bold, colourAt(palette::white), this);
    m_protocol = makeLabel(QString(), 13, QFont::Normal, colourAt(palette::white), this);
    m_address = makeLabel(QString(), 12, QFont::Normal, colourAt(palette::secondaryText), this);
    m_status = makeLabel(QString(), 13, QFont::Medium, colourAt(palette::mutedText), this);
    m_reason = makeLabel(QString(), 12, QFont::Normal, colourAt(palette::accentRed), this);
    m_reason->setWordWrap(true);
    m_localOnly = makeLabel(ForwardingPageTexts::localOnly(), 12, QFont::Normal,
                            colourAt(palette::warningAmber), this);
    m_localOnly->setWordWrap(true);
    // The order of this list is the order from top to bottom.
    for (QLabel* label : {m_name, m_protocol, m_address, m_status, m_reason, m_localOnly})
        column->addWidget(label);
    // The texts take all the spare width and the button keeps its own.
    row->addLayout(column, 1);
    // The button gets a copy of onOpen. The move into the tile's own press handler has to come
    // after this, or the button would be handed an empty function.
    m_info = new TooltipIconButton({QStringLiteral("infoCircle")},
                                   ForwardingPageTexts::receiverSettings(), onOpen, this);
    m_info->setObjectName(QStringLiteral("receiverTileInfo"));
    row->addWidget(m_info, 0, Qt::AlignVCenter);

    setOnPress(std::move(onOpen));
    setKeyboardFocusRing(colourAt(palette::white));
    // Needs every label above to exist, as it writes to them.
    apply();
}

void ReceiverListTile::showInputs(const ReceiverTileInputs& inputs)
{
    // Equal inputs leave the labels untouched, so showing the same state again costs only the
    // comparison.
    if (inputs == m_inputs)
        return;
    m_inputs = inputs;
    apply();
}

void ReceiverListTile::apply()
{
    const ReceiverConfig& receiver = m_inputs.receiver;
    // Names, hosts and ports may come from the server.
    setOutsideText(*m_name, receiver.displayName(), text_room::line);
    setOutsideText(*m_protocol,
                   ForwardingPageTexts::protocolLine().arg(protocolLabelFor(receiver.protocolId)),
                   text_room::line);
    setOutsideText(*m_address, receiver.addressLabel(), text_room::line);
    const ReceiverLinkState state =
        receiverLinkState(receiver.enabled, m_inputs.connected, m_inputs.running);
    m_status->setText(linkStateText(state));
    setLabelColour(*m_status, colourAt(linkStateColour(state)));
    // Without a reason the label is hidden and keeps its old text; the optional is read only once
    // it is known to hold a value.
    m_reason->setVisible(m_inputs.reason.has_value());
    if (m_inputs.reason)
        setOutsideText(*m_reason, *m_inputs.reason, text_room::panel);
    m_localOnly->setVisible(m_inputs.localOnly);
    // Read out as one phrase, the name, a comma and the link's state, and set anew here so that it
    // follows both.
    setAccessibleName(receiver.displayName() + QStringLiteral(", ") + linkStateText(state));
}

} // namespace zt
