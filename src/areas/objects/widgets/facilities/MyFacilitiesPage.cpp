/*
 * Draws the facilities state as one of three bodies: a spinner, the card of the selected facility,
 * or a panel with a message or the tile grid. Each change of the state runs render, which reads
 * the state afresh and picks the body; the show methods keep a body that is already up and only
 * update it. Changing to another kind goes through clear, which resets all the body pointers
 * together with m_shown. Presses leave through the router or the notifier rather than changing the
 * page directly.
 */
#include "areas/objects/widgets/facilities/MyFacilitiesPage.h"

#include "app/router/RouterProviders.h"
#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/objects/ObjectsRoutes.h"
#include "areas/objects/facilities/FacilityLook.h"
#include "areas/objects/facilities/FacilityObject.h"
#include "areas/objects/facilities/MyFacilitiesNotifier.h"
#include "areas/objects/texts/FacilityTexts.h"
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "areas/objects/widgets/facilities/FacilityPanelMessage.h"
#include "areas/objects/widgets/facilities/HubObjectGrid.h"
#include "areas/objects/widgets/facilities/SpacesPanelHeader.h"
#include "base/Palette.h"
#include "kit/components/SettingsDivider.h"
#include "kit/components/Surface.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>

namespace zt {

MyFacilitiesPage::MyFacilitiesPage(ProviderScope& scope, std::optional<QString> hubId,
                                   std::optional<int> partition, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope), m_hubId(std::move(hubId)),
      m_partition(partition), m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("myFacilitiesPage"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    // Both states handed over are ignored, because render reads the current one itself.
    keep(m_scope.listen(myFacilitiesProvider,
                        [this](const MyFacilitiesState&, const MyFacilitiesState&) { render(); }));
    // Gives the page its first body from the state as it is now, without waiting for a change.
    render();
}

// Looks the facility up in the current items at each call and returns a copy of the first match. A
// facility that drops out of the list therefore turns the card back into the panel at the next
// render.
std::optional<MyFacility> MyFacilitiesPage::selectedFacility() const
{
    if (!m_hubId)
        return std::nullopt;
    for (const MyFacility& facility : m_scope.read(myFacilitiesProvider).items) {
        if (facilityIsAt(facility, *m_hubId, m_partition))
            return facility;
    }
    return std::nullopt;
}

void MyFacilitiesPage::render()
{
    const MyFacilitiesState& state = m_scope.read(myFacilitiesProvider);
    // The spinner needs both conditions: a reload with items at hand leaves the card or panel up.
    // A reload after a failure that left no items does bring the spinner back.
    if (state.loading && state.items.isEmpty()) {
        showSpinner();
        return;
    }
    if (const std::optional<MyFacility> selected = selectedFacility()) {
        showCard(*selected);
        return;
    }
    showPanel(state);
}

// Takes down the current body and forgets the pointers into it, since they all point at widgets or
// layouts that go with it. It also works when nothing is shown yet.
void MyFacilitiesPage::clear()
{
    if (m_body) {
        m_column->removeWidget(m_body);
        m_body->hide();
        // Deleted later, so a widget in the body whose own press led here is not destroyed while
        // its handler still runs. Hiding it first keeps the old body from showing beside the new
        // one until then.
        m_body->deleteLater();
    }
    m_body = nullptr;
    m_spinner = nullptr;
    m_card = nullptr;
    m_panel = nullptr;
    m_header = nullptr;
    m_panelBody = nullptr;
    m_message = nullptr;
    m_grid = nullptr;
    m_shown = Shown::nothing;
}

void MyFacilitiesPage::showSpinner()
{
    if (m_shown == Shown::spinner)
        return;
    clear();
    m_body = new QWidget(this);
    auto* centre = new QVBoxLayout(m_body);
    m_spinner = new SmallSpinner(m_scope.read(timeSourceProvider), 32, 3,
                                 colourAt(palette::accentBlue), m_body);
    m_spinner->setObjectName(QStringLiteral("myFacilitiesSpinner"));
    centre->addWidget(m_spinner, 0, Qt::AlignCenter);
    m_column->addWidget(m_body, 1);
    m_shown = Shown::spinner;
}

void MyFacilitiesPage::showCard(const MyFacility& facility)
{
    const MonitoredObject object = facilityObject(facility);
    if (m_shown == Shown::card) {
        // The open card view is kept over a refresh and gets a new object only when that differs.
        if (!(m_card->object() == object))
            m_card->setObject(object);
        return;
    }
    clear();
    ProviderScope* scope = &m_scope;
    m_card = new ObjectCardView(
        m_scope, object, [scope] { scope->read(routerProvider).go(routes::objects); }, this);
    // m_body points at the card itself, so clear removes it like the other bodies. The back action
    // above captures the scope and not the page.
    m_body = m_card;
    m_column->addWidget(m_card, 1);
    m_shown = Shown::card;
}

// Builds the frame of the panel once, then on each call updates the header and swaps between
// message and grid, of which at most one exists.
void MyFacilitiesPage::showPanel(const MyFacilitiesState& state)
{
    if (m_shown != Shown::panel) {
        clear();
        m_panel = new Surface(this);
        m_panel->setObjectName(QStringLiteral("spacesPanel"));
        m_panel->setFill(colourAt(palette::cardSurface));
        m_panel->setBorder(colourAt(palette::border));
        m_panel->setRadius(16);
        auto* column = new QVBoxLayout(m_panel);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        // Held weakly, because the notifier may be gone or disposed by the time "Refresh" is
        // pressed.
        QPointer<MyFacilitiesNotifier> notifier = &m_scope.notifier(myFacilitiesProvider);
        m_header = new SpacesPanelHeader(
            state.loading,
            [notifier] {
                if (notifier && !notifier->isDisposed())
                    notifier->load();
            },
            m_panel);
        column->addWidget(m_header);
        column->addWidget(new SettingsDivider(m_panel));
        m_panelBody = new QVBoxLayout;
        m_panelBody->setContentsMargins(0, 0, 0, 0);
        column->addLayout(m_panelBody, 1);
        m_body = m_panel;
        m_column->addWidget(m_panel, 1);
        m_shown = Shown::panel;
    }
    // Runs for a panel kept from before too. As an empty list that is loading shows the spinner, a
    // loading header here means a reload with items.
    m_header->setLoading(state.loading);

    // A failed load says so in place of the tiles, also of those it kept: what they show may
    // no longer be so.
    const std::optional<QString> text =
        state.error ? state.error
                    : (state.items.isEmpty() ? std::optional<QString>(FacilityTexts::none())
                                             : std::nullopt);
    // An error wins over the items, and an empty list without an error gets the "none" text. The
    // grid is removed and not just hidden, so the tiles are made anew once a load succeeds.
    if (text) {
        if (m_grid) {
            m_panelBody->removeWidget(m_grid);
            m_grid->hide();
            m_grid->deleteLater();
            m_grid = nullptr;
        }
        if (!m_message) {
            m_message = new FacilityPanelMessage(*text, m_panel);
            m_panelBody->addWidget(m_message, 1);
        }
        m_message->setText(*text);
        return;
    }
    if (m_message) {
        m_panelBody->removeWidget(m_message);
        m_message->hide();
        m_message->deleteLater();
        m_message = nullptr;
    }
    if (!m_grid) {
        m_grid = new HubObjectGrid(
            m_scope, [this](const MyFacility& facility) { open(facility); }, m_panel);
        m_panelBody->addWidget(m_grid, 1);
    }
    // The grid lives on between renders, which lets it keep the unchanged tiles and compare the
    // new items with its own.
    m_grid->setItems(state.items);
}

void MyFacilitiesPage::open(const MyFacility& facility)
{
    m_scope.read(routerProvider).go(facilityRoute(facility));
}

} // namespace zt
