/*
 * Lays out the company that services an object as one row of blocks in a scrolling area: logo,
 * title, phones, web and link state. The constructor does the building and has two outcomes:
 * without a company it adds only a notice, leaving the logo, title and state pointers null and the
 * lists empty. Texts are appended to m_texts as they are laid out, so shownTexts() can read them
 * back in order without walking the widgets. No method here refills the card, so a changed object
 * needs a new one.
 */
#include "areas/objects/widgets/card/SecurityCompanyCard.h"

#include "app/platform/PlatformProviders.h"
#include "app/state/ProviderScope.h"
#include "areas/objects/MonitoringLink.h"
#include "areas/objects/SecurityCompanyFacts.h"
#include "areas/objects/texts/SecurityCompanyTexts.h"
#include "areas/objects/widgets/list/LinkText.h"
#include "base/Palette.h"
#include "kit/components/LineHeight.h"
#include "kit/components/Surface.h"
#include "kit/widgets/ApiImage.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SvgIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

namespace zt {

namespace {

// Shared by the phones and web blocks, so their captions look alike and carry the same object
// name.
QLabel* companyCaption(const QString& text, QWidget* parent)
{
    auto* caption = makeLabel(text, 12, QFont::Medium, colourAt(palette::secondaryText), parent);
    caption->setObjectName(QStringLiteral("infoCaption"));
    return caption;
}

// Wrapping text for the regions and the address, either of which may be longer than its column is
// wide.
QLabel* greyLines(const QString& text, QWidget* parent)
{
    auto* label = makeLabel(text, 13, QFont::Normal, colourAt(palette::secondaryText), parent);
    label->setWordWrap(true);
    setLineHeight(*label, 1.45);
    return label;
}

} // namespace

SecurityCompanyCard::SecurityCompanyCard(ProviderScope& scope, const MonitoredObject& object,
                                         QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("securityCompanyCard"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    const std::optional<MonitoringCompany> company = servicingCompanyOf(object);
    // The early return is what lets the code below dereference the company unchecked. It also
    // leaves m_title and m_state null, which titleText() and stateText() allow for.
    if (!company) {
        m_notServiced = makeLabel(SecurityCompanyTexts::notServiced(), 13, QFont::Normal,
                                  colourAt(palette::secondaryText), this);
        m_notServiced->setObjectName(QStringLiteral("securityCompanyNotServiced"));
        m_notServiced->setAlignment(Qt::AlignCenter);
        m_notServiced->setWordWrap(true);
        // The label fills the whole tab, so its centring works in both directions.
        outer->addWidget(m_notServiced, 1);
        return;
    }
    // Taken as a pointer so that addLink can capture it by value and hand the same opener to each
    // link.
    UrlOpener* opener = &scope.read(urlOpenerProvider);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The body is resized along with the viewport, which gives the wrapping labels a width to wrap
    // at; with the horizontal bar off, only the height scrolls.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll, 1);
    auto* body = new QWidget(scroll);
    scroll->setWidget(body);
    // After setWidget, which turns the fill on.
    body->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(24, 8, 24, 24);
    column->setSpacing(0);
    auto* divider = new QFrame(body);
    divider->setFixedHeight(1);
    divider->setAutoFillBackground(true);
    // The palette is changed on a copy and set back. Window is the role the automatic fill paints
    // with, so it becomes the colour of the line.
    QPalette line = divider->palette();
    line.setColor(QPalette::Window, colourAt(palette::panelBorder));
    divider->setPalette(line);
    column->addWidget(divider);
    column->addSpacing(28);

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    column->addLayout(row);
    // Takes up the spare height, so the row stays at the top of a tall tab.
    column->addStretch(1);

    // The box is made as a child of the card, but the row already belongs to the body's layout, so
    // adding it here moves it under the body and it scrolls with the rest.
    row->addWidget(buildLogo(scope, company->logoUrl), 0, Qt::AlignTop);
    row->addSpacing(20);

    // The title block.
    auto* title = new QVBoxLayout;
    title->setSpacing(0);
    m_title = makeLabel(companyTitle(*company), 17, QFont::Medium, colourAt(palette::white), body);
    m_title->setObjectName(QStringLiteral("securityCompanyTitle"));
    m_title->setWordWrap(true);
    setLineHeight(*m_title, 1.35);
    title->addWidget(m_title);
    m_texts.append(m_title);
    // Joined before the test, so that without regions neither the line nor the 14 px gap above it
    // is added.
    const QString regions = company->serviceRegions.join(QStringLiteral(", "));
    if (!regions.isEmpty()) {
        title->addSpacing(14);
        m_texts.append(greyLines(regions, body));
        title->addWidget(m_texts.last());
    }
    if (!company->address.isEmpty()) {
        title->addSpacing(8);
        m_texts.append(greyLines(company->address, body));
        title->addWidget(m_texts.last());
    }
    title->addStretch(1);
    // The title, phones, web and state columns share the width left over by the logo and the gaps
    // as 4:3:4:3. Of 700 px they get 200, 150, 200 and 150, provided their contents fit.
    row->addLayout(title, 4);
    row->addSpacing(24);

    // Records the link in both lists: m_links for links(), and m_texts so that shownTexts() has it
    // in its place among the captions. The call order is therefore the reported order.
    const auto addLink = [this, opener, body](QVBoxLayout* block, const QString& text,
                                              std::optional<QUrl> link) {
        auto* shown = new LinkText(text, std::move(link), opener, body);
        shown->setObjectName(QStringLiteral("securityCompanyLink"));
        block->addWidget(shown);
        m_links.append(shown);
        m_texts.append(shown);
    };
    const auto addCaption = [this, body](QVBoxLayout* block, const QString& text) {
        m_texts.append(companyCaption(text, body));
        block->addWidget(m_texts.last());
    };

    // The phones block.
    auto* phones = new QVBoxLayout;
    phones->setSpacing(0);
    if (!company->pcnPhones.isEmpty()) {
        addCaption(phones, SecurityCompanyTexts::consolePhones());
        phones->addSpacing(10);
        // The 22 px follow the last phone too, and there they set the company phone's caption
        // apart from the list.
        for (const QString& phone : company->pcnPhones) {
            addLink(phones, phone, phoneLink(phone));
            phones->addSpacing(22);
        }
    }
    if (!company->contactPhone.isEmpty()) {
        addCaption(phones, SecurityCompanyTexts::companyPhone());
        phones->addSpacing(6);
        addLink(phones, company->contactPhone, phoneLink(company->contactPhone));
    }
    // The stretch keeps a short block at the top beside a taller one instead of spreading its
    // lines out.
    phones->addStretch(1);
    row->addLayout(phones, 3);
    row->addSpacing(24);

    // The web block.
    auto* web = new QVBoxLayout;
    web->setSpacing(0);
    if (!company->website.isEmpty()) {
        addCaption(web, SecurityCompanyTexts::companyWebsite());
        web->addSpacing(6);
        addLink(web, company->website, websiteLink(company->website));
        web->addSpacing(18);
    }
    if (!company->email.isEmpty()) {
        addCaption(web, SecurityCompanyTexts::email());
        web->addSpacing(6);
        addLink(web, company->email, mailLink(company->email));
    }
    web->addStretch(1);
    row->addLayout(web, 4);
    row->addSpacing(24);

    // The state row.
    auto* state = new QHBoxLayout;
    state->setSpacing(10);
    // An object without monitoring data gives an empty state, which still goes through
    // monitoringStateText(): that call alone decides whether anything is shown. If it gives no
    // text, m_state stays null and the column is blank but keeps its share of the width.
    const QString linkState = object.monitoring ? object.monitoring->state : QString();
    if (const std::optional<QString> text = monitoringStateText(linkState)) {
        // Just ACTIVE gets the blue and the checked shield; another state that has a text is shown
        // grey with a question mark.
        const bool active = linkState == QLatin1StringView("ACTIVE");
        const QColor tone = colourAt(active ? palette::accentBlue : palette::secondaryText);
        // The cast gives both branches of the conditional the common type QWidget*.
        QWidget* icon = active ? static_cast<QWidget*>(new SvgIcon(QStringLiteral("shield-check"),
                                                                   22, tone, BoxFit::contain, body))
                               : makeIcon(QStringLiteral("questionCircle"), 22, tone, body);
        icon->setObjectName(QStringLiteral("securityCompanyStateIcon"));
        state->addWidget(icon, 0, Qt::AlignTop);
        m_state = makeLabel(*text, 15, QFont::Normal, tone, body);
        m_state->setObjectName(QStringLiteral("securityCompanyState"));
        m_state->setWordWrap(true);
        setLineHeight(*m_state, 1.35);
        state->addWidget(m_state, 1);
        m_texts.append(m_state);
    }
    // Wrapped in a column with a stretch below, so the state lines up with the tops of the other
    // blocks instead of being centred in the row's height.
    auto* stateColumn = new QVBoxLayout;
    stateColumn->addLayout(state);
    stateColumn->addStretch(1);
    row->addLayout(stateColumn, 3);
}

QWidget* SecurityCompanyCard::buildLogo(ProviderScope& scope, const QString& url)
{
    auto* box = new Surface(this);
    box->setObjectName(QStringLiteral("securityCompanyLogo"));
    box->setFixedSize(kLogoSide, kLogoSide);
    box->setFill(colourAt(palette::buttonSurface));
    box->setRadius(8);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // The image loader gives the token only to the service itself, never to a host it named.
    m_logo = new ApiImage(scope, QString(), box);
    m_logo->setFit(BoxFit::contain);
    auto* shield = new QWidget;
    auto* shieldBox = new QVBoxLayout(shield);
    shieldBox->setContentsMargins(0, 0, 0, 0);
    shieldBox->addWidget(
        makeIcon(QStringLiteral("shield"), 32, colourAt(palette::mutedText), shield), 0,
        Qt::AlignCenter);
    m_logo->setFallback(shield);
    m_logo->setPlaceholder(nullptr);
    // Set last, so the fallback shield and the absent placeholder are already settled when the
    // image gets its address.
    m_logo->setUrl(url);
    layout->addWidget(m_logo);
    return box;
}

QString SecurityCompanyCard::titleText() const
{
    return m_title ? labelPlainText(*m_title) : QString();
}

// The notice is not in m_texts, so without a company the list is empty even though a text is on
// screen.
QStringList SecurityCompanyCard::shownTexts() const
{
    QStringList texts;
    for (const QLabel* label : m_texts)
        texts.append(labelPlainText(*label));
    return texts;
}

QString SecurityCompanyCard::stateText() const
{
    return m_state ? labelPlainText(*m_state) : QString();
}

} // namespace zt
