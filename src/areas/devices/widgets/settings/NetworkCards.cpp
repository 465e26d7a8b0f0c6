/*
 * Turns a device's network state, and views worked out from it, into the widgets of the network
 * section. infoBox() is the base the larger cards share: it returns a filled, rounded Surface with
 * a vertical layout already installed, which the card builders fetch back and fill. The functions
 * keep no state and connect to nothing, so a change in the network is shown by building the cards
 * again. Detail lines, table values and the chip's text go through outsideLabel(), which limits
 * their length.
 */
#include "areas/devices/widgets/settings/NetworkCards.h"

#include "areas/devices/texts/DeviceNetworkTexts.h"
#include "areas/devices/widgets/settings/ChannelSignalBars.h"
#include "areas/devices/widgets/settings/NetToneColour.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace network_cards {

// Values from the device are short; a longer one is cut where it would push the row apart.
constexpr qsizetype kValueRoom = 40;

// A null name leaves the label without an object name.
QLabel* plainLabel(const QString& text, int size, int weight, const QColor& colour, QWidget* parent,
                   const char* name = nullptr)
{
    QLabel* label = makeLabel(text, size, weight, colour, parent);
    if (name)
        label->setObjectName(QLatin1StringView(name));
    return label;
}

// The label is made empty and filled by setOutsideText() afterwards, so the device's text doesn't
// pass through makeLabel() and is held to kValueRoom, 40.
QLabel* outsideLabel(const QString& text, int size, int weight, const QColor& colour,
                     QWidget* parent, const char* name)
{
    QLabel* label = plainLabel(QString(), size, weight, colour, parent, name);
    setOutsideText(*label, text, kValueRoom);
    return label;
}

// Builds the line both active channel cards share. The layout is returned without a parent, so the
// caller must add it to one; the widgets already belong to box, which has to be the widget that
// layout sits on.
QHBoxLayout* channelLine(const ChannelCase& shown, QWidget* box)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    const QColor colour = netToneColour(shown.tone);
    row->addWidget(makeIcon(shown.icon, 22, colour, box), 0, Qt::AlignVCenter);
    // The stretch of 1 gives this label the spare width and so pushes the title to the right edge.
    row->addWidget(plainLabel(DeviceNetworkTexts::activeChannel(), 14, QFont::Normal,
                              colourAt(palette::secondaryText), box),
                   1);
    QLabel* title = plainLabel(shown.title, 15, QFont::DemiBold, colour, box, "activeChannelTitle");
    title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(title);
    return row;
}

} // namespace network_cards

using namespace network_cards;

// Callers cast box->layout() to QVBoxLayout without a check, so the layout installed here must
// stay of that type. They change its margins and spacing where the defaults don't suit, and must
// not install a second layout.
Surface* infoBox(QWidget* parent, const QColor& border)
{
    auto* box = new Surface(parent);
    box->setFill(colourAt(palette::cardSurface));
    box->setRadius(14);
    // A fully transparent colour stands for no border; channelRow() passes one for a channel that
    // isn't active.
    if (border.alpha() > 0)
        box->setBorder(border, 1);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(8);
    return box;
}

Surface* activeChannelCard(const ChannelCase& shown, QWidget* parent)
{
    Surface* box = infoBox(parent);
    box->setObjectName(QStringLiteral("activeChannelCard"));
    auto* column = static_cast<QVBoxLayout*>(box->layout());
    column->addLayout(channelLine(shown, box));
    // The explanation is what sets this card apart from activeChannelRow(), which shows the same
    // line and ignores any explanation.
    if (shown.explanation) {
        QLabel* about = plainLabel(*shown.explanation, 13, QFont::Normal,
                                   colourAt(palette::secondaryText), box, "activeChannelNote");
        about->setWordWrap(true);
        column->addWidget(about);
    }
    return box;
}

Surface* activeChannelRow(const ChannelCase& shown, QWidget* parent)
{
    Surface* box = infoBox(parent);
    box->setObjectName(QStringLiteral("activeChannelRow"));
    static_cast<QVBoxLayout*>(box->layout())->addLayout(channelLine(shown, box));
    return box;
}

Surface* channelRow(const QString& icon, const QString& title, const ChannelRowView& row,
                    QWidget* parent)
{
    const QColor blue = colourAt(palette::accentBlue);
    Surface* box = infoBox(parent, row.active ? withOpacity(blue, 0.6) : QColor(Qt::transparent));
    box->setObjectName(QStringLiteral("channelRow"));
    auto* column = static_cast<QVBoxLayout*>(box->layout());
    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    top->addWidget(makeIcon(icon, 22, row.active ? blue : inactiveChannelColour(), box), 0,
                   Qt::AlignVCenter);
    top->addWidget(
        plainLabel(title, 15, QFont::DemiBold, colourAt(palette::white), box, "channelTitle"));
    // Tints the badge's fill in both cases, but its text only for a backup; the active badge has
    // white letters on a blue tint.
    const QColor roleColour = row.active ? blue : colourAt(palette::secondaryText);
    auto* badge = new Surface(box);
    badge->setObjectName(QStringLiteral("channelRoleBadge"));
    badge->setFill(withOpacity(roleColour, 0.14));
    badge->setRadius(9);
    auto* inBadge = new QHBoxLayout(badge);
    inBadge->setContentsMargins(8, 2, 8, 2);
    inBadge->addWidget(plainLabel(
        row.active ? DeviceNetworkTexts::activeBadge() : DeviceNetworkTexts::backupBadge(), 10,
        QFont::Bold, row.active ? colourAt(palette::white) : roleColour, badge, "channelRole"));
    top->addWidget(badge, 0, Qt::AlignVCenter);
    // The stretch takes the slack between badge and status, so the badge stays next to the title.
    top->addStretch(1);
    QLabel* status =
        plainLabel(row.status, 14, QFont::DemiBold, netToneColour(row.tone), box, "channelStatus");
    status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    top->addWidget(status);
    column->addLayout(top);
    if (row.detail)
        column->addWidget(outsideLabel(*row.detail, 12, QFont::Normal,
                                       colourAt(palette::secondaryText), box, "channelDetail"));
    // Tests whether a reading is present, not its value: 0 still gets a line with "0%", and only a
    // missing reading leaves the line out.
    if (row.signalPercent) {
        const SignalLevel level = signalLevel(*row.signalPercent);
        // Bars and number take their colour from the same level, so they can't disagree.
        const QColor colour = netToneColour(level.tone);
        auto* line = new QHBoxLayout;
        line->setSpacing(8);
        line->addWidget(
            new ChannelSignalBars(level.bars, colour, ChannelSignalBars::Size::compact, box), 0,
            Qt::AlignBottom);
        line->addWidget(plainLabel(QString::number(*row.signalPercent) + u'%', 13, QFont::DemiBold,
                                   colour, box, "channelSignal"));
        line->addStretch(1);
        column->addLayout(line);
    }
    if (row.warning) {
        const QColor amber = colourAt(palette::warningAmber);
        auto* line = new QHBoxLayout;
        line->setSpacing(8);
        // Aligned to the top so that the icon stays beside the first line when the warning wraps.
        line->addWidget(makeIcon(QStringLiteral("dangerTriangle"), 16, amber, box), 0,
                        Qt::AlignTop);
        QLabel* warning = plainLabel(*row.warning, 13, QFont::Normal, amber, box, "channelWarning");
        warning->setWordWrap(true);
        line->addWidget(warning, 1);
        column->addLayout(line);
    }
    if (row.note) {
        QLabel* note = plainLabel(*row.note, 12, QFont::Normal, colourAt(palette::secondaryText),
                                  box, "channelNote");
        note->setWordWrap(true);
        column->addWidget(note);
    }
    return box;
}

// Both channels are shown whatever the state, Ethernet first. The card is a plain widget with no
// fill or margins, because each row brings its own box.
QWidget* linkChannelsCard(const DeviceNetworkState& state, QWidget* parent)
{
    auto* card = new QWidget(parent);
    card->setObjectName(QStringLiteral("linkChannelsCard"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(plainLabel(DeviceNetworkTexts::linkChannels(), 13, QFont::DemiBold,
                                 colourAt(palette::secondaryText), card));
    column->addWidget(channelRow(QStringLiteral("structure"), DeviceNetworkTexts::ethernet(),
                                 lanRowView(state), card));
    column->addWidget(
        channelRow(QStringLiteral("station"), DeviceNetworkTexts::gsm(), gsmRowView(state), card));
    return card;
}

Surface* detailsTable(const QList<DetailRow>& rows, QWidget* parent)
{
    Surface* box = infoBox(parent);
    box->setObjectName(QStringLiteral("detailsTable"));
    auto* column = static_cast<QVBoxLayout*>(box->layout());
    // Replaces the 8 px of infoBox(), since the rows bring their own margins: neighbouring rows
    // are 8 + 1 + 8 = 17 px apart, where the default spacing would make it 33.
    column->setSpacing(0);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Lines go only between rows: three rows get two lines, one row gets none, and an empty
        // list leaves an empty box.
        if (i > 0) {
            auto* line = new Surface(box);
            line->setFixedHeight(1);
            line->setFill(colourAt(palette::border));
            column->addWidget(line);
        }
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 8, 0, 8);
        // The label takes the spare width, which keeps the values in line at the right edge.
        row->addWidget(plainLabel(rows[i].label, 13, QFont::Normal,
                                  colourAt(palette::secondaryText), box, "detailLabel"),
                       1);
        QLabel* value = outsideLabel(rows[i].value, 13, QFont::DemiBold, colourAt(palette::white),
                                     box, "detailValue");
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(value);
        column->addLayout(row);
    }
    return box;
}

Surface* ethernetOnlyCard(QWidget* parent)
{
    Surface* box = infoBox(parent);
    box->setObjectName(QStringLiteral("ethernetOnlyCard"));
    auto* column = static_cast<QVBoxLayout*>(box->layout());
    // More height than the 14 px of infoBox(), as this card holds just a large icon and two
    // centred texts.
    column->setContentsMargins(16, 24, 16, 24);
    column->addWidget(makeIcon(QStringLiteral("structure"), 48, colourAt(accentColour()), box), 0,
                      Qt::AlignHCenter);
    column->addWidget(plainLabel(DeviceNetworkTexts::ethernet(), 17, QFont::DemiBold,
                                 colourAt(palette::white), box),
                      0, Qt::AlignHCenter);
    column->addWidget(plainLabel(DeviceNetworkTexts::connectedViaEthernet(), 13, QFont::Normal,
                                 colourAt(palette::secondaryText), box),
                      0, Qt::AlignHCenter);
    return box;
}

Surface* noSignalDataCard(QWidget* parent)
{
    Surface* box = infoBox(parent);
    box->setObjectName(QStringLiteral("noSignalDataCard"));
    auto* column = static_cast<QVBoxLayout*>(box->layout());
    column->setContentsMargins(16, 24, 16, 24);
    column->addWidget(
        makeIcon(QStringLiteral("station"), 48, colourAt(palette::secondaryText), box), 0,
        Qt::AlignHCenter);
    QLabel* text = plainLabel(DeviceNetworkTexts::noSignalData(), 13, QFont::Normal,
                              colourAt(palette::secondaryText), box);
    // Wrapping lets the sentence fit a narrow card; the centring then applies to each of its
    // lines.
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    return box;
}

Surface* networkTypeChip(const QString& type, QWidget* parent)
{
    const QColor accent = colourAt(accentColour());
    auto* chip = new Surface(parent);
    chip->setObjectName(QStringLiteral("networkTypeChip"));
    chip->setFill(withOpacity(accent, 0.14));
    chip->setBorder(withOpacity(accent, 0.4), 1);
    chip->setRadius(10);
    auto* row = new QHBoxLayout(chip);
    row->setContentsMargins(12, 4, 12, 4);
    // The type is limited in length like the other device values, so the chip can't grow without
    // bound.
    row->addWidget(outsideLabel(type, 13, QFont::Bold, accent, chip, "chipText"));
    return chip;
}

// Stacks two boxes in a plain holder: the signal card on top and the details table under it, 10 px
// apart.
QWidget* signalSummary(const DeviceNetworkState& state, QWidget* parent)
{
    auto* holder = new QWidget(parent);
    holder->setObjectName(QStringLiteral("signalSummary"));
    auto* outer = new QVBoxLayout(holder);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(10);
    const SignalSummaryView view = signalSummaryView(state);
    const QColor colour = netToneColour(view.level.tone);
    Surface* box = infoBox(holder);
    box->setObjectName(QStringLiteral("signalSummaryCard"));
    auto* column = static_cast<QVBoxLayout*>(box->layout());
    column->setContentsMargins(16, 20, 16, 20);
    column->setSpacing(10);
    column->addWidget(
        new ChannelSignalBars(view.level.bars, colour, ChannelSignalBars::Size::large, box), 0,
        Qt::AlignHCenter);
    // Without a network the headline turns red whatever the tone is, while the bars above keep the
    // colour of their level.
    column->addWidget(plainLabel(view.headline, 28, QFont::Bold,
                                 view.noNetwork ? colourAt(palette::accentRed) : colour, box,
                                 "signalHeadline"),
                      0, Qt::AlignHCenter);
    // With no chip text the chip is left out altogether, so no empty pill is drawn.
    if (view.chip)
        column->addWidget(networkTypeChip(*view.chip, box), 0, Qt::AlignHCenter);
    outer->addWidget(box);
    // The active channel comes first and the GSM rows follow in the same table: two GSM rows would
    // make three rows with two lines between them.
    QList<DetailRow> rows{{DeviceNetworkTexts::activeChannel(), activeChannelRowCase(state).title}};
    rows.append(gsmDetailRows(state, false));
    outer->addWidget(detailsTable(rows, holder));
    return holder;
}

} // namespace zt
