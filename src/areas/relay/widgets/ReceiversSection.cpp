/*
 * Builds the card of receivers and keeps its tiles in step with the published state. showState
 * compares the ids it is given with m_ids: when they differ, layOutTiles replaces the tiles and
 * dividers, and either way the tiles then get fresh inputs. m_tiles, m_dividers and m_ids change
 * together in layOutTiles, and showState relies on tile i standing for receiver i. The empty text,
 * the fixed divider and the add row are made once in the constructor and stay below the tile
 * column.
 */
#include "areas/relay/widgets/ReceiversSection.h"

#include "areas/relay/texts/ForwardingPageTexts.h"
#include "areas/relay/widgets/ReceiverListTile.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

// The tiles' hover lies inside the card's rounded corners with this much room around them.
constexpr int kInset = 4;

QWidget* divider(QWidget* parent)
{
    auto* line = new Surface(parent);
    line->setFill(colourAt(palette::border));
    line->setFixedHeight(1);
    return line;
}

QStringList idsOf(const QList<ReceiverConfig>& receivers)
{
    QStringList ids;
    ids.reserve(receivers.size());
    for (const ReceiverConfig& receiver : receivers)
        ids.append(receiver.id);
    return ids;
}

Surface* addRow(std::function<void()> onAdd, QWidget* parent)
{
    auto* add = new Surface(parent);
    add->setObjectName(QStringLiteral("relayAddReceiver"));
    add->setRadius(8);
    add->setHoverOverlay(colourAt(palette::white, 0.04));
    auto* row = new QHBoxLayout(add);
    row->setContentsMargins(14, 14, 14, 14);
    row->setSpacing(8);
    const QColor accent = colourAt(accentColour());
    row->addWidget(makeIcon(QStringLiteral("addCircle"), 20, accent, add));
    row->addWidget(makeLabel(ForwardingPageTexts::addReceiver(), 15, QFont::DemiBold, accent, add),
                   1);
    add->setOnPress(std::move(onAdd));
    add->setKeyboardFocusRing(colourAt(palette::white));
    add->setAccessibleName(ForwardingPageTexts::addReceiver());
    return add;
}

} // namespace

ReceiversSection::ReceiversSection(std::function<void(const QString&)> onOpen,
                                   std::function<void()> onAdd, QWidget* parent)
    : Surface(parent), m_onOpen(std::move(onOpen)), m_tileColumn(new QVBoxLayout)
{
    setObjectName(QStringLiteral("receiversSection"));
    setFill(colourAt(palette::cardSurface));
    setRadius(12);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kInset, kInset, kInset, kInset);
    column->setSpacing(0);
    m_tileColumn->setContentsMargins(0, 0, 0, 0);
    m_tileColumn->setSpacing(0);
    column->addLayout(m_tileColumn);

    m_empty = makeLabel(ForwardingPageTexts::noReceivers(), 14, QFont::Normal,
                        colourAt(palette::mutedText), this);
    m_empty->setObjectName(QStringLiteral("relayNoReceivers"));
    m_empty->setWordWrap(true);
    m_empty->setContentsMargins(14, 14, 14, 14);
    column->addWidget(m_empty);
    column->addWidget(divider(this));
    m_add = addRow(std::move(onAdd), this);
    column->addWidget(m_add);
}

void ReceiversSection::showState(const RelayState& state)
{
    // Order counts here, so swapping two receivers lays the tiles out again, while a new name or
    // link status does not. m_ids starts empty, so a first state without receivers lays out
    // nothing.
    if (idsOf(state.receivers) != m_ids)
        layOutTiles(state);
    // Tiles and receivers can share i because the step above has just matched them in number and
    // order.
    for (qsizetype i = 0; i < m_tiles.size(); ++i)
        m_tiles.at(i)->showInputs(ReceiverTileInputs::of(state, state.receivers.at(i)));
    m_empty->setVisible(m_tiles.isEmpty());
}

void ReceiversSection::layOutTiles(const RelayState& state)
{
    // Later, not now: the change may come from within one of these tiles' own handlers.
    const auto drop = [this](QWidget* widget) {
        // Until the event loop deletes it, the widget is still a child of the card. Hiding it and
        // taking it out of the layout keeps it from showing or taking room beside the new tiles.
        widget->hide();
        m_tileColumn->removeWidget(widget);
        widget->deleteLater();
    };
    for (QWidget* widget : m_tiles)
        drop(widget);
    for (QWidget* widget : m_dividers)
        drop(widget);
    m_tiles.clear();
    m_dividers.clear();
    m_ids = idsOf(state.receivers);
    for (const ReceiverConfig& receiver : state.receivers) {
        // The handler keeps its own copy of the id, as it runs long after this loop's reference is
        // gone.
        auto* tile = new ReceiverListTile(
            ReceiverTileInputs::of(state, receiver), [this, id = receiver.id] { m_onOpen(id); },
            this);
        m_tileColumn->addWidget(tile);
        // At once, not on the next turn of the loop: the card's height counts it from now on.
        tile->show();
        m_tiles.append(tile);
        // Each tile is followed by its line; the last one parts it from "Add receiver".
        if (&receiver != &state.receivers.constLast()) {
            QWidget* line = divider(this);
            m_tileColumn->addWidget(line);
            line->show();
            m_dividers.append(line);
        }
    }
    // Tab goes through the tiles in list order, then to "Add receiver".
    QWidget* previous = nullptr;
    for (ReceiverListTile* tile : m_tiles) {
        if (previous)
            setTabOrder(previous, tile);
        previous = tile;
    }
    if (previous)
        setTabOrder(previous, m_add);
}

} // namespace zt
