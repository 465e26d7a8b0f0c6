/*
 * Shows one ticket as two stacked parts with different lifetimes. The upper block, m_info, holds
 * badges, title, status buttons, device, description, contacts and dates, and is thrown away and
 * rebuilt whenever the ticket's data or the busy flag changes. The conversation panel below it is
 * kept as long as the ticket's id stays the same, so a status change does not reload the messages
 * or lose a half-typed reply. setTicket is the way in and decides which part to renew; clicks go
 * out through the scope to notifiers, the router and the URL opener.
 */
#include "areas/support/widgets/TicketDetailsView.h"

#include "app/platform/PlatformProviders.h"
#include "app/router/Router.h"
#include "app/router/RouterProviders.h"
#include "app/state/ProviderScope.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/ObjectsRoutes.h"
#include "areas/support/SupportTicketsNotifier.h"
#include "areas/support/TicketContactLinks.h"
#include "areas/support/TicketDisplay.h"
#include "areas/support/TicketStatus.h"
#include "areas/support/texts/SupportTexts.h"
#include "areas/support/widgets/TicketConversationPanel.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/AlarmAccent.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace zt {

namespace {

// Fixed width of the captions in the contact and date rows, so that their values start at the same
// x.
constexpr int kLabelColumn = 96;
// These two are plain RGB without alpha. They need 0xFF000000 added before colourAt, which turns
// 0xFBBF24 into 0xFFFBBF24; without it the alpha byte would be zero.
constexpr quint32 kInProgressRgb = 0xFBBF24;
constexpr quint32 kResolvedRgb = 0x4ADE80;

// Writes a colour with its alpha in style sheet form; QColor::name() by default gives only the RGB
// part and would drop the opacity.
QString cssOf(const QColor& colour)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alphaF());
}

// Text in the full colour on a fill of the same colour at 0.15 opacity. It expects RGB without
// alpha and adds the opaque byte itself.
QLabel* badge(const QString& label, quint32 rgb, QWidget* parent)
{
    const QColor colour = colourAt(0xFF000000 | rgb);
    QLabel* shown = makeLabel(label, 12, QFont::DemiBold, colour, parent);
    shown->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 10px; "
                                        "padding: 3px 10px; }")
                             .arg(cssOf(withOpacity(colour, 0.15))));
    return shown;
}

// Adds a caption to the given column and returns the layout for what goes under it. That layout is
// attached before it is returned, so the caller only fills it and must not add it again.
QVBoxLayout* section(const QString& caption, QVBoxLayout* into, QWidget* parent)
{
    into->addSpacing(6);
    into->addWidget(makeLabel(caption.toUpper(), 11, QFont::Bold, colourAt(palette::secondaryText),
                              parent, 0.5));
    auto* content = new QVBoxLayout;
    content->setSpacing(4);
    into->addLayout(content);
    return content;
}

} // namespace

TicketDetailsView::TicketDetailsView(ProviderScope& scope, QWidget* parent)
    : QWidget(parent), m_scope(scope)
{
    setObjectName(QStringLiteral("ticketDetailsView"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(16, 16, 16, 16);
    m_column->setSpacing(10);
    m_info = new QWidget(this);
    m_column->addWidget(m_info);
}

// Out of line: reading the guarded pointer needs the panel's whole type.
TicketConversationPanel* TicketDetailsView::conversation() const
{
    return m_conversation;
}

// Call it with each new state of the selected ticket; a repeat of the same data and busy flag
// costs nothing. A new id renews both parts, while other changes renew only the upper block.
void TicketDetailsView::setTicket(const SupportTicket& ticket, bool busy)
{
    // Worked out before m_ticket is overwritten below. m_shown keeps the first call from being
    // compared with the empty ticket the view starts with.
    const bool sameTicket = m_shown && ticket.id == m_ticket.id;
    if (sameTicket && ticket == m_ticket && busy == m_busy)
        return;
    // rebuild takes no arguments and reads m_ticket and m_busy, so both are set before it runs.
    m_ticket = ticket;
    m_busy = busy;
    m_shown = true;
    rebuild();
    // The second test covers a panel that does not exist yet or has been destroyed, in which case
    // the guarded pointer reads as null.
    if (!sameTicket || !m_conversation) {
        if (m_conversation)
            m_conversation->deleteLater();
        // The panel takes its ticket id at construction and loads at once, so another ticket needs
        // a new panel. It is added last and so stands below m_info.
        m_conversation = new TicketConversationPanel(m_scope, ticket.id, this);
        m_column->addWidget(m_conversation);
    }
}

// Builds a fresh upper block from m_ticket and m_busy. Its widgets are children of m_info, which
// is why replacing that one widget removes the old block whole.
void TicketDetailsView::rebuild()
{
    auto* fresh = new QWidget(this);
    m_column->replaceWidget(m_info, fresh);
    // Deleted later and not at once: if a click on a button in the old block led to this rebuild,
    // that button must still return from its signal.
    m_info->deleteLater();
    m_info = fresh;
    // These pointers lead into the block being dropped. m_deviceLink stays null when the ticket
    // has no device.
    m_actions.clear();
    m_contactLinks.clear();
    m_deviceLink = nullptr;
    auto* column = new QVBoxLayout(m_info);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* badges = new QHBoxLayout;
    badges->setSpacing(8);
    const TicketStatusStyle style = ticketStatusStyle(m_ticket.status);
    badges->addWidget(badge(style.label, style.rgb, m_info));
    badges->addWidget(badge(ticketCategoryLabel(m_ticket.category), ticketGreyRgb, m_info));
    badges->addStretch(1);
    column->addLayout(badges);

    QLabel* title = makeLabel(QString(), 20, QFont::Bold, colourAt(palette::white), m_info);
    title->setWordWrap(true);
    setOutsideText(*title, m_ticket.title.isEmpty() ? SupportTexts::noSubject() : m_ticket.title,
                   text_room::line);
    column->addWidget(title);

    // Label, colour, the statuses it stands for, and the status it sends.
    struct Action
    {
        QString label;
        QColor colour;
        QStringList current;
        QString sends;
    };
    // Upper-cased for the comparison below, so statuses that differ only in letter case are
    // treated alike.
    const QString status = m_ticket.status.toUpper();
    // A button can stand for more statuses than it sends: the second is current for both resolved
    // and done, but sends resolved. A status found in none of the lists leaves all three without
    // the check mark.
    const QList<Action> actions{{SupportTexts::takeIntoWork(),
                                 colourAt(0xFF000000 | kInProgressRgb),
                                 {ticketStatus::inProgress},
                                 ticketStatus::inProgress},
                                {SupportTexts::resolved(),
                                 colourAt(0xFF000000 | kResolvedRgb),
                                 {ticketStatus::resolved, ticketStatus::done},
                                 ticketStatus::resolved},
                                {CommonTexts::close(),
                                 colourAt(accentColour()),
                                 {ticketStatus::closed},
                                 ticketStatus::closed}};
    auto* actionRow = new QHBoxLayout;
    actionRow->setSpacing(8);
    for (const Action& action : actions) {
        const bool current = action.current.contains(status);
        auto* button = new QPushButton(action.label, m_info);
        if (current) {
            button->setIcon(buttonIcon(AppIconData{QStringLiteral("checkCircle")}, 16,
                                       colourAt(0xFF000000), devicePixelRatioF()));
            button->setIconSize(QSize(16, 16));
        }
        // Busy wins over current: during a change all three buttons drop to 0.5. Otherwise the
        // current one is solid and the others are at 0.85.
        const qreal opacity = m_busy ? 0.5 : current ? 1.0 : 0.85;
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: black; "
                                             "border-radius: 8px; padding: 7px 14px; "
                                             "font-weight: 600; }")
                                  .arg(cssOf(withOpacity(action.colour, opacity))));
        // Enabled state is set only here, so the buttons stay disabled until setTicket is called
        // with busy false.
        button->setEnabled(!m_busy);
        button->setProperty("current", current);
        // Copied for the click handler, which runs long after the loop's action is gone. The id is
        // the one this button was built for.
        const QString id = m_ticket.id;
        const QString sends = action.sends;
        connect(button, &QPushButton::clicked, this, [this, id, sends] {
            // The outcome shows in the list's state; a failed change leaves the ticket as it was.
            m_scope.notifier(supportTicketsProvider).changeTicketStatus(id, sends);
        });
        actionRow->addWidget(button);
        m_actions.append(button);
    }
    actionRow->addStretch(1);
    column->addLayout(actionRow);

    if (m_ticket.deviceId) {
        QVBoxLayout* device = section(SupportTexts::deviceSection(), column, m_info);
        // Falls back to the device's id when there is no name. The cut is made before the suffix
        // is added, so it cannot take the suffix away.
        const QString name =
            cutToRoom(m_ticket.deviceName.value_or(*m_ticket.deviceId), text_room::line) +
            SupportTexts::deviceLinkSuffix();
        auto* button = new QPushButton(m_info);
        button->setObjectName(QStringLiteral("ticketDevice"));
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: 1px solid %1; "
                                             "border-radius: 8px; padding: 6px 12px; "
                                             "text-align: left; }")
                                  .arg(colourAt(accentColour()).name()));
        button->setIcon(buttonIcon(AppIconData{QStringLiteral("server")}, 16,
                                   colourAt(accentColour()), devicePixelRatioF()));
        button->setIconSize(QSize(16, 16));
        // The button's text is limited to 420 pixels and ends in an ellipsis beyond that; the
        // tooltip carries the longer form.
        button->setText(button->fontMetrics().elidedText(name, Qt::ElideRight, 420));
        button->setToolTip(plainToolTip(name));
        // The search is given the id, even when the button shows a name. It is set before the
        // router moves, so the objects page opens with the search in place.
        const QString deviceId = *m_ticket.deviceId;
        connect(button, &QPushButton::clicked, this, [this, deviceId] {
            // The objects list then shows what the search finds for the device.
            m_scope.notifier(objectsListProvider).setObjectsSearch(deviceId);
            m_scope.read(routerProvider).go(routes::objects);
        });
        device->addWidget(button, 0, Qt::AlignLeft);
        m_deviceLink = button;
    }

    const TicketDescription description = splitTicketDescription(m_ticket.description);
    QVBoxLayout* text = section(SupportTexts::descriptionSection(), column, m_info);
    QLabel* mainText = makeLabel(QString(), 13, QFont::Normal, colourAt(palette::white), m_info);
    mainText->setWordWrap(true);
    mainText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setOutsideText(*mainText,
                   description.mainText.isEmpty() ? QStringLiteral("—") : description.mainText,
                   text_room::panel);
    text->addWidget(mainText);
    if (!description.technicalLines.isEmpty()) {
        QVBoxLayout* technical = section(SupportTexts::technicalSection(), column, m_info);
        // One label is made per line, so the number is capped: of 120 technical lines the first 50
        // are shown. A shorter list is shown whole.
        for (const QString& line : description.technicalLines.mid(0, 50)) {
            QLabel* shown =
                makeLabel(QString(), 11, QFont::Normal, colourAt(palette::secondaryText), m_info);
            setOutsideText(*shown, line, text_room::line);
            technical->addWidget(shown);
        }
    }

    QVBoxLayout* contacts = section(SupportTexts::contactsSection(), column, m_info);
    // Adds one contact row and one entry to m_contactLinks: the button when there is a link, null
    // when the value is plain text. A missing value shows as a dash.
    const auto infoRow = [&](const QString& label, const std::optional<QString>& value,
                             const std::optional<QUrl>& link) {
        auto* row = new QHBoxLayout;
        QLabel* caption =
            makeLabel(label, 12, QFont::Normal, colourAt(palette::secondaryText), m_info);
        caption->setFixedWidth(kLabelColumn);
        row->addWidget(caption);
        const QString shown = cutToRoom(value.value_or(QStringLiteral("—")), text_room::line);
        if (link) {
            auto* button = new QPushButton(shown, m_info);
            button->setFlat(true);
            button->setCursor(Qt::PointingHandCursor);
            button->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; "
                                                 "text-align: left; padding: 0; }")
                                      .arg(colourAt(accentColour()).name()));
            // Copied because link is a reference to the caller's argument, which is gone by the
            // time of a click.
            const QUrl url = *link;
            connect(button, &QPushButton::clicked, this,
                    [this, url] { m_scope.read(urlOpenerProvider).open(url); });
            row->addWidget(button, 1);
            m_contactLinks.append(button);
        } else {
            row->addWidget(makeLabel(shown, 12, QFont::Normal, colourAt(palette::white), m_info),
                           1);
            m_contactLinks.append(nullptr);
        }
        contacts->addLayout(row);
    };
    infoRow(SupportTexts::nameRow(), m_ticket.userFullName, std::nullopt);
    // The name row has just added a null entry. Dropping it here leaves phone at index 0 and email
    // at index 1, so this line must stay between the name row and the phone row.
    m_contactLinks.clear();
    infoRow(SupportTexts::phoneRow(), m_ticket.userPhone, ticketPhoneLink(m_ticket.userPhone));
    infoRow(SupportTexts::emailRow(), m_ticket.userEmail, ticketMailLink(m_ticket.userEmail));

    QVBoxLayout* dates = section(SupportTexts::datesSection(), column, m_info);
    // Both pairs must have the same type for this list to compile, so the two dates have to keep
    // one type between them.
    for (const auto& [label, value] : {std::pair{SupportTexts::createdRow(), m_ticket.createdAt},
                                       std::pair{SupportTexts::updatedRow(), m_ticket.updatedAt}}) {
        auto* row = new QHBoxLayout;
        QLabel* caption =
            makeLabel(label, 12, QFont::Normal, colourAt(palette::secondaryText), m_info);
        caption->setFixedWidth(kLabelColumn);
        row->addWidget(caption);
        row->addWidget(
            makeLabel(formatTicketDate(value), 12, QFont::Normal, colourAt(palette::white), m_info),
            1);
        dates->addLayout(row);
    }

    // Belongs to m_info and closes it, so the line between the details and the conversation is
    // renewed with the block and never doubled.
    auto* divider = new QFrame(m_info);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: #1A2C3E;"));
    column->addSpacing(6);
    column->addWidget(divider);
}

} // namespace zt
