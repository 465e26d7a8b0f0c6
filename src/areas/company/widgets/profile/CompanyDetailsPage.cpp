/*
 * Shows a company's details in a scroll area whose content is thrown away and built anew whenever
 * the details are set. The constructor and setDetails() both store the details and then go through
 * build(), which reads the user's role and adds the owner's blocks only if it allows them.
 * Resizing rebuilds nothing: fitWidth() just rearranges the widgets that stand. Editing runs as a
 * chain from the editor to the company notifier to a toast, and the page itself changes only when
 * setDetails() is called again.
 */
#include "areas/company/widgets/profile/CompanyDetailsPage.h"

#include "api/access/Roles.h"
#include "api/session/AuthNotifier.h"
#include "app/platform/PlatformProviders.h"
#include "app/platform/UrlOpener.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/company/profile/CompanyVocabulary.h"
#include "areas/company/profile/CompanyWebsite.h"
#include "areas/company/texts/CompanyProfileTexts.h"
#include "areas/company/widgets/profile/CompanyFieldGrid.h"
#include "areas/company/widgets/profile/CompanyLogoBox.h"
#include "areas/company/widgets/profile/CompanyProfileEditor.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/CardScrollBar.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace zt {

namespace detailspage {

// What a block of the page may show of a service text before it is cut.
constexpr qsizetype kBlockRoom = 2000;

// Used for the page's heading and, in a smaller size, for the section headings. Wrapping matters
// because the page has no horizontal scroll bar to reach a long heading with.
QLabel* pageTitle(const QString& text, int size, QWidget* parent)
{
    QLabel* title = makeLabel(text, size, QFont::Bold, colourAt(palette::white), parent);
    title->setWordWrap(true);
    return title;
}

// The margins belong to the box because the page's column has a spacing of 0: 24 above, the line
// of 1 and 24 below make 49 pixels.
QWidget* sectionDivider(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 24, 0, 24);
    auto* rule = new Surface(box);
    rule->setFill(colourAt(palette::border));
    rule->setFixedHeight(1);
    column->addWidget(rule);
    return box;
}

// The label is created empty and gets its text through setOutsideText(), which holds it to
// kBlockRoom. An empty text becomes "—" first, so the line never collapses under its caption.
QLabel* blockValue(const QString& text, QWidget* parent)
{
    QLabel* value = makeLabel({}, 16, QFont::Normal, colourAt(palette::white), parent);
    value->setWordWrap(true);
    setOutsideText(*value, shownValue(text), kBlockRoom);
    return value;
}

// A caption over what it labels.
QWidget* labelledBlock(const QString& caption, const QList<QWidget*>& shown, QWidget* parent)
{
    auto* block = new QWidget(parent);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    QLabel* label = makeLabel(caption, 13, QFont::Normal, colourAt(palette::secondaryText), block);
    label->setWordWrap(true);
    column->addWidget(label);
    for (QWidget* widget : shown) {
        // Callers pass widgets made without a parent; from here on the block owns them and deletes
        // them with itself.
        widget->setParent(block);
        column->addWidget(widget);
    }
    return block;
}

} // namespace detailspage

CompanyDetailsPage::CompanyDetailsPage(ProviderScope& scope, const CompanyDetails& details,
                                       QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope), m_details(details),
      m_scroll(new QScrollArea(this))
{
    setObjectName(QStringLiteral("companyDetailsPage"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width, so labels wrap instead of running out of sight
    // while the horizontal bar is off.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    useCardScrollBar(*m_scroll);
    leaveTabToContent(*m_scroll);
    outer->addWidget(m_scroll);
    // The page may not have its final width yet; resizeEvent() corrects the arrangement once it
    // does.
    build();
}

void CompanyDetailsPage::setDetails(const CompanyDetails& details)
{
    // Must be stored before build(), which takes everything it shows from m_details.
    m_details = details;
    build();
}

void CompanyDetailsPage::build()
{
    using T = CompanyProfileTexts;
    const CompanyDetails& details = m_details;
    // The role is read here and kept until the next build, so showsOwnerBlocks() tells what the
    // page shows rather than what the role is at the moment of asking.
    m_owner = hasOwnerRole(m_scope.read(authProvider));
    const bool owner = m_owner;
    // These point into the content that setWidget() deletes further down. Some of them get no
    // successor, for example all the owner's widgets when the user is no owner, and would
    // otherwise dangle. m_fields and m_address are missing here because each build assigns them.
    m_phones.clear();
    m_edit = nullptr;
    m_publicInfo = nullptr;
    m_publicRow = nullptr;
    m_website = nullptr;
    m_countryAndRegions = nullptr;
    m_logo = nullptr;
    // Taken while the old content still stands, so that a reload can put the reader back at the
    // same place.
    const int scrolled = m_scroll->verticalScrollBar()->value();

    // Made without a parent, since setWidget() takes ownership of it.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    // contentWidth() subtracts the same side margins, so the two must change together.
    column->setContentsMargins(kSideMargin, 24, kSideMargin, 32);
    column->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->addWidget(detailspage::pageTitle(T::pageTitle(), 26, content), 1);
    if (owner) {
        m_edit = new DialogActionButton(
            CommonTexts::edit(), [this] { editCompanyProfile(); }, false, content);
        m_edit->setObjectName(QStringLiteral("editCompany"));
        m_edit->setAccessibleName(CommonTexts::edit());
        m_edit->setFixedSize(180, 44);
        header->addWidget(m_edit, 0, Qt::AlignVCenter);
    }
    column->addLayout(header);
    column->addSpacing(24);

    // An absent value and an empty one both end as an empty string, and so both show as "—".
    const auto text = [](const std::optional<QString>& value) { return value.value_or(QString()); };
    // The order here is the order on the page: with two columns the first pair shares the first
    // line, and the ninth field stands alone on the fifth.
    m_fields = new CompanyFieldGrid({{T::companyId(), text(details.id)},
                                     {T::companyType(), typeDisplayLabel(details)},
                                     {T::shortName(), text(details.name)},
                                     {T::employeeCount(), text(details.employeeCount)},
                                     {T::mainEmail(), text(details.email)},
                                     {T::registrationNumber(), text(details.biniin)},
                                     {T::fullName(), text(details.fullName)},
                                     {T::techEmail(), text(details.techEmail)},
                                     {T::director(), directorFullName(details)}},
                                    content);
    column->addWidget(m_fields);
    column->addWidget(detailspage::sectionDivider(content));
    column->addWidget(detailspage::pageTitle(T::legalAddress(), 20, content));
    column->addSpacing(8);
    m_address = detailspage::blockValue(text(details.address), content);
    m_address->setObjectName(QStringLiteral("companyAddress"));
    column->addWidget(m_address);

    if (owner) {
        column->addWidget(detailspage::sectionDivider(content));
        column->addWidget(detailspage::pageTitle(T::publicInfo(), 20, content));
        column->addSpacing(4);
        QLabel* note = makeLabel(T::publicInfoNote(), 14, QFont::Normal,
                                 colourAt(palette::secondaryText), content);
        note->setWordWrap(true);
        column->addWidget(note);
        column->addSpacing(16);
        m_publicInfo = buildPublicInfo(content);
        column->addWidget(m_publicInfo);
    }
    column->addStretch(1);
    // The old content goes with setWidget.
    m_scroll->setWidget(content);
    // setWidget() turns the content's background filling on, so switching it off has to come after
    // that call.
    content->setAutoFillBackground(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    // The new grid starts with two columns and the new row from left to right, whatever the page's
    // width, so both must be fitted before the first paint.
    fitWidth();
    // The scroll bar holds the value within its current range, so a place beyond the end of
    // shorter content becomes the end.
    m_scroll->verticalScrollBar()->setValue(scrolled);
}

// Builds the text blocks and the logo column as the two halves of m_publicRow, whose direction
// fitWidth() switches later. Called from build() after the member pointers were reset, as it
// appends to m_phones and sets m_website only when there is an address.
QWidget* CompanyDetailsPage::buildPublicInfo(QWidget* parent)
{
    using T = CompanyProfileTexts;
    auto* publicInfo = new QWidget(parent);
    publicInfo->setObjectName(QStringLiteral("companyPublicInfo"));
    m_publicRow = new QBoxLayout(QBoxLayout::LeftToRight, publicInfo);
    m_publicRow->setContentsMargins(0, 0, 0, 0);
    m_publicRow->setSpacing(CompanyFieldGrid::kGap);

    auto* blocks = new QWidget(publicInfo);
    auto* column = new QVBoxLayout(blocks);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(18);
    column->addWidget(detailspage::labelledBlock(
        T::clientEmail(),
        {detailspage::blockValue(m_details.clientEmail.value_or(QString()), nullptr)}, blocks));

    QList<QWidget*> phones;
    for (const QString& phone : phoneList(m_details)) {
        QLabel* line = detailspage::blockValue(phone, nullptr);
        m_phones.append(line);
        phones.append(line);
    }
    // The "—" for a company without phones is shown but not added to m_phones, so phoneLines()
    // stays empty.
    if (phones.isEmpty())
        phones.append(detailspage::blockValue({}, nullptr));
    column->addWidget(detailspage::labelledBlock(T::phone(), phones, blocks));

    const QString website = m_details.website.value_or(QString());
    QWidget* websiteShown = nullptr;
    // Without a website a plain "—" stands in its place and m_website stays null, so there is
    // nothing to press or focus.
    if (website.isEmpty()) {
        websiteShown = detailspage::blockValue({}, nullptr);
    } else {
        m_website = new Surface;
        m_website->setObjectName(QStringLiteral("companyWebsite"));
        m_website->setAccessibleName(T::website());
        auto* row = new QHBoxLayout(m_website);
        row->setContentsMargins(0, 0, 0, 0);
        QLabel* link = makeLabel({}, 16, QFont::Normal, colourAt(accentColour()), m_website);
        QFont font = link->font();
        font.setUnderline(true);
        link->setFont(font);
        // Only the shown text is held to 200; the press handler below works on the full website
        // string.
        setOutsideText(*link, website, 200);
        row->addWidget(link);
        row->addStretch(1);
        // The text is turned into an address at the moment of the press, and when that yields none
        // the press does nothing. The string is captured by copy because the local one ends with
        // this call.
        m_website->setOnPress([this, website] {
            if (const std::optional<QUrl> address = companyWebsiteAddress(website))
                m_scope.read(urlOpenerProvider).open(*address);
        });
        m_website->setKeyboardFocusRing(colourAt(palette::white));
        websiteShown = m_website;
    }
    column->addWidget(detailspage::labelledBlock(T::website(), {websiteShown}, blocks));

    m_countryAndRegions = detailspage::blockValue(countryAndRegionsText(m_details), nullptr);
    m_countryAndRegions->setObjectName(QStringLiteral("companyCountryAndRegions"));
    column->addWidget(
        detailspage::labelledBlock(T::countryAndRegions(), {m_countryAndRegions}, blocks));
    m_publicRow->addWidget(blocks, 1, Qt::AlignTop);

    auto* logoColumn = new QWidget(publicInfo);
    auto* logoLayout = new QVBoxLayout(logoColumn);
    logoLayout->setContentsMargins(0, 0, 0, 0);
    logoLayout->setSpacing(8);
    logoLayout->addWidget(
        makeLabel(T::logo(), 13, QFont::Normal, colourAt(palette::secondaryText), logoColumn));
    m_logo = new CompanyLogoBox(m_scope, logoColumn);
    m_logo->setLogo(m_details.logoUrl.value_or(QString()), 0);
    logoLayout->addWidget(m_logo, 0, Qt::AlignLeft);
    logoLayout->addStretch(1);
    m_publicRow->addWidget(logoColumn, 1, Qt::AlignTop);
    return publicInfo;
}

// Both arrangements are decided by this value: a page 688 wide gives 688 - 2 * 24 = 640 and two
// columns, one of 687 gives 639 and a single column.
int CompanyDetailsPage::contentWidth() const
{
    // The scroll bar takes its room only once the content is laid out; the page's own width
    // decides, so that a scroll bar coming and going cannot flip the layout back and forth.
    return width() - 2 * kSideMargin;
}

bool CompanyDetailsPage::isTwoColumns() const
{
    // Asks the grid for what it last placed instead of comparing widths again.
    return m_fields->columns() == 2;
}

void CompanyDetailsPage::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    fitWidth();
}

void CompanyDetailsPage::editCompanyProfile()
{
    // The editor starts from the details shown now. Closing it without a result sends nothing and
    // shows no toast; otherwise the save's own outcome picks the wording. Both continuations use
    // this page, hence whileShown() around each of them.
    CompanyProfileEditor::open(this, m_scope, m_details)
        .then(whileShown([this](std::optional<CompanyProfileFields> fields) {
            if (!fields)
                return;
            m_scope.notifier(companyProvider)
                .updateCompany(*fields)
                .then(whileShown([this](bool saved) {
                    showToast(this,
                              saved ? CompanyProfileTexts::saved()
                                    : CompanyProfileTexts::saveFailed(),
                              m_scope.read(timeSourceProvider));
                }));
        }));
}

void CompanyDetailsPage::fitWidth()
{
    const int width = contentWidth();
    m_fields->fitWidth(width);
    if (!m_fields)
        return;
    // There is no such row for a user who is no owner. The threshold is the page's own constant
    // and has to equal the grid's, or the logo and the fields would switch at different widths.
    if (m_publicRow)
        m_publicRow->setDirection(width >= kTwoColumnWidth ? QBoxLayout::LeftToRight
                                                           : QBoxLayout::TopToBottom);
}

} // namespace zt
