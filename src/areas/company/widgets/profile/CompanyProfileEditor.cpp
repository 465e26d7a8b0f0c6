/*
 * Asks for an edited company profile in an overlay on the host window and hands the result back
 * through a future. The constructor derives a form from the details, builds the widgets, then
 * wires the buttons, the scrolling and the company subscription. Typed text stays in the line
 * edits until form() collects it by key, while the dropdown choices sit in members their callbacks
 * overwrite. Saving or cancelling ends the question. The logo goes its own way: file dialog,
 * company notifier, then showLogo, with the shared flag m_shown telling late callbacks whether the
 * editor still exists.
 */
#include "areas/company/widgets/profile/CompanyProfileEditor.h"

#include "app/platform/FileOpenDialog.h"
#include "app/platform/PlatformProviders.h"
#include "app/platform/UrlOpener.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/company/texts/CompanyProfileEditorTexts.h"
#include "areas/company/texts/CompanyProfileTexts.h"
#include "areas/company/widgets/profile/ProfileDropdown.h"
#include "areas/company/widgets/profile/ProfileFormParts.h"
#include "areas/company/widgets/profile/ProfileLogoPicker.h"
#include "areas/company/widgets/profile/ProfileRepeatableField.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/CardScrollBar.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/components/WholeBodyScroll.h"

#include <QtCore/QUrlQuery>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>

namespace zt {

const QString CompanyProfileEditor::kSupportSearch = QStringLiteral("поддержка Zorvel");

namespace profileeditor {

// A labelled block of the form: the label, what it labels, and its hint when there is one.
void addBlock(QVBoxLayout* column, const QString& label, bool required, QWidget* shown,
              const QString& hint = {})
{
    auto* block = new QVBoxLayout;
    block->setSpacing(6);
    // The label and the hint take the shown widget's parent as theirs, so the widget must already
    // have been created with one.
    block->addWidget(profileform::fieldLabel(label, required, shown->parentWidget()));
    block->addWidget(shown);
    if (!hint.isEmpty())
        block->addWidget(profileform::fieldHint(hint, shown->parentWidget()));
    column->addLayout(block);
}

QUrl supportSearch()
{
    QUrl url(QStringLiteral("https://duckduckgo.com/"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("q"), CompanyProfileEditor::kSupportSearch);
    url.setQuery(query);
    return url;
}

} // namespace profileeditor

QFuture<std::optional<CompanyProfileFields>>
CompanyProfileEditor::open(QWidget* context, ProviderScope& scope, const CompanyDetails& details)
{
    // A widget without a parent is its own window, so the host is null only when the context is.
    // The caller then gets a finished future holding nullopt, the same answer that cancelling
    // gives.
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return QtFuture::makeReadyFuture(std::optional<CompanyProfileFields>());
    auto* editor = new CompanyProfileEditor(host, scope, details);
    QFuture<std::optional<CompanyProfileFields>> answer = editor->answer();
    editor->setFirstFocus(editor->field(QStringLiteral("email")));
    editor->present();
    return answer;
}

// Copies the details but keeps only a reference to the scope, which must therefore outlive the
// editor. The order of steps matters: buildForm preselects the dropdowns from the two choices
// stored first, and showLogo needs the m_logo that buildForm creates.
CompanyProfileEditor::CompanyProfileEditor(QWidget* host, ProviderScope& scope,
                                           const CompanyDetails& details)
    : OverlayQuestion(host, colourAt(palette::cardSurface),
                      {.maxWidth = kMaxWidth, .sideMargin = 24, .verticalMargin = 24},
                      std::nullopt),
      m_scope(scope), m_details(details)
{
    setObjectName(QStringLiteral("companyProfileEditor"));
    const CompanyProfileForm first = companyProfileForm(details);
    m_companyType = first.companyType;
    m_employeeCount = first.employeeCount;

    card()->setStyleSheet(profileform::fieldStyle());
    auto* column = new QVBoxLayout(card());
    column->setContentsMargins(0, 8, 0, 20);
    column->setSpacing(16);
    QWidget* form = buildForm(nullptr);
    auto* scroll = new WholeBodyScroll(form, card());
    leaveTabToContent(*scroll);
    column->addWidget(scroll, 1);
    // Tab moves through the whole form: the field it reaches comes into view.
    connect(qApp, &QApplication::focusChanged, this, [scroll](QWidget*, QWidget* now) {
        // The signal covers the whole application, and its new widget is null when focus leaves
        // it, so widgets outside the form and a lost focus are passed over.
        if (now && scroll->widget() && scroll->widget()->isAncestorOf(now))
            scroll->ensureWidgetVisible(now, 24, 24);
    });

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(28, 0, 28, 0);
    buttons->setSpacing(16);
    m_save = profileform::formButton(
        CompanyProfileEditorTexts::saveChanges(), [this] { saveProfile(); }, false, card());
    m_save->setObjectName(QStringLiteral("saveProfile"));
    m_cancel = profileform::formButton(
        CompanyProfileEditorTexts::cancel(), [this] { cancel(); }, true, card());
    m_cancel->setObjectName(QStringLiteral("cancelProfile"));
    buttons->addWidget(m_save);
    buttons->addWidget(m_cancel);
    column->addLayout(buttons);

    // A new logo comes with the company's reload: the field shows it at once.
    m_companyWatch = m_scope.listen(
        companyProvider, [this](const CompanyState&, const CompanyState&) { showLogo(); });
    showLogo();
    setDefaultButton(m_save);
    fitToHost();
}

// Upload callbacks still pending hold their own share of the flag and learn from it that the
// editor is gone. Dropping the subscription keeps a company change from calling showLogo during
// destruction.
CompanyProfileEditor::~CompanyProfileEditor()
{
    *m_shown = false;
    m_companyWatch = {};
}

// Fills the fields from m_details and not from the live company state, so a reload while the
// dialog is open leaves the typed text alone.
QWidget* CompanyProfileEditor::buildForm(QWidget* parent)
{
    using T = CompanyProfileEditorTexts;
    const CompanyProfileForm first = companyProfileForm(m_details);
    auto* form = new QWidget(parent);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(28, 20, 28, 12);
    column->setSpacing(18);
    // The key is both the object name and the entry in m_fields, and form() looks the text up by
    // the same string: a key spelled differently there would read as empty text without any error.
    const auto text = [this, form](const QString& key, const QString& value,
                                   const QString& placeholder = {}, bool enabled = true) {
        QLineEdit* field =
            profileform::textField(value, placeholder, enabled, profileform::kFieldWidth, form);
        field->setObjectName(key);
        m_fields.insert(key, field);
        return field;
    };

    column->addWidget(profileform::sectionHeader(T::general(), form));
    auto* name = new QWidget(form);
    auto* nameColumn = new QVBoxLayout(name);
    nameColumn->setContentsMargins(0, 0, 0, 0);
    nameColumn->setSpacing(6);
    nameColumn->addWidget(profileform::readOnlyValue(m_details.name.value_or(QString()), name));
    auto* note = new QHBoxLayout;
    note->setSpacing(0);
    note->addWidget(
        makeLabel(T::nameNote(), 13, QFont::Normal, colourAt(palette::secondaryText), name));
    m_support = new Surface(name);
    m_support->setObjectName(QStringLiteral("companyNameSupport"));
    m_support->setAccessibleName(T::nameNoteLink());
    auto* linkRow = new QHBoxLayout(m_support);
    linkRow->setContentsMargins(0, 0, 0, 0);
    QLabel* link =
        makeLabel(T::nameNoteLink(), 13, QFont::Medium, colourAt(accentColour()), m_support);
    QFont underlined = link->font();
    underlined.setUnderline(true);
    link->setFont(underlined);
    linkRow->addWidget(link);
    m_support->setOnPress(
        [this] { m_scope.read(urlOpenerProvider).open(profileeditor::supportSearch()); });
    m_support->setKeyboardFocusRing(colourAt(palette::white));
    note->addWidget(m_support);
    note->addStretch(1);
    nameColumn->addLayout(note);
    profileeditor::addBlock(column, T::companyName(), true, name);
    profileeditor::addBlock(column, T::mainEmail(), true, text("email", first.email),
                            T::mainEmailHint());
    profileeditor::addBlock(column, T::legalName(), true, text("fullName", first.fullName));
    // A disabled field still enters m_fields, so the director's prefilled text comes back through
    // form().
    profileeditor::addBlock(column, T::director(), true,
                            text("director", first.director, {}, false), T::directorHint());
    profileeditor::addBlock(column, T::registrationNumber(), true, text("biniin", first.biniin));
    // The callback runs only on a user's choice. Until then m_companyType keeps what the details
    // gave, nullopt included, and form() returns exactly that.
    m_type = new ProfileDropdown(
        companyTypeItems(m_details, m_companyType), m_companyType,
        [this](const QString& code) { m_companyType = code; }, form);
    m_type->setAccessibleName(T::companyType());
    profileeditor::addBlock(column, T::companyType(), true, m_type);
    // The brackets have no separate codes: each string serves as both code and label, so
    // m_employeeCount receives the text shown.
    CompanyOptions brackets;
    for (const QString& bracket : employeeCountItems(m_details))
        brackets.append({bracket, bracket});
    m_employees = new ProfileDropdown(
        brackets, m_employeeCount, [this](const QString& code) { m_employeeCount = code; }, form);
    m_employees->setAccessibleName(T::employeeCount());
    profileeditor::addBlock(column, T::employeeCount(), true, m_employees);
    profileeditor::addBlock(column, T::techEmail(), true, text("techEmail", first.techEmail),
                            T::techEmailHint());

    column->addSpacing(8);
    column->addWidget(profileform::sectionHeader(T::legalAddress(), form));
    column->addWidget(profileform::sectionNote(T::legalAddressNote(), form));
    profileeditor::addBlock(column, T::address(), true,
                            text("address", first.address, T::addressPlaceholder()));

    column->addSpacing(8);
    column->addWidget(profileform::sectionHeader(T::publicInfo(), form));
    column->addWidget(profileform::sectionNote(T::publicInfoNote(), form));
    profileeditor::addBlock(column, T::clientEmail(), true, text("clientEmail", first.clientEmail));
    // The prefix is drawn beside each row and is no part of its text: a row in which 701 is typed
    // gives form() 701, not +7701.
    m_phones = new ProfileRepeatableField(first.phoneRows, T::phonePlaceholder(),
                                          QStringLiteral("+7"), form);
    m_phones->setObjectName(QStringLiteral("phoneRows"));
    profileeditor::addBlock(column, T::phone(), true, m_phones);
    profileeditor::addBlock(column, T::website(), false,
                            text("website", first.website, QStringLiteral("https://example.kz")),
                            T::websiteHint());
    m_logo = new ProfileLogoPicker(
        m_scope, [this] { uploadCompanyLogo(); }, form);
    profileeditor::addBlock(column, T::logo(), true, m_logo);
    profileeditor::addBlock(column, T::country(), true,
                            text("country", first.country, T::countryPlaceholder()));
    m_regions = new ProfileRepeatableField(first.regionRows, T::regionPlaceholder(), {}, form);
    m_regions->setObjectName(QStringLiteral("regionRows"));
    profileeditor::addBlock(column, T::region(), true, m_regions);
    column->addStretch(1);
    return form;
}

QLineEdit* CompanyProfileEditor::field(const QString& key) const
{
    return m_fields.value(key);
}

// Reads the widgets afresh on each call. Text is neither trimmed nor checked here, and empty phone
// or region rows stay in their lists.
CompanyProfileForm CompanyProfileEditor::form() const
{
    const auto text = [this](const char* key) {
        QLineEdit* shown = m_fields.value(QLatin1String(key));
        return shown ? shown->text() : QString();
    };
    CompanyProfileForm form;
    form.email = text("email");
    form.fullName = text("fullName");
    form.director = text("director");
    form.biniin = text("biniin");
    form.techEmail = text("techEmail");
    form.clientEmail = text("clientEmail");
    form.address = text("address");
    form.website = text("website");
    form.country = text("country");
    form.phoneRows = m_phones->texts();
    form.regionRows = m_regions->texts();
    form.companyType = m_companyType;
    form.employeeCount = m_employeeCount;
    return form;
}

void CompanyProfileEditor::saveProfile()
{
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // arguments, and not the free function that turns details and form into the answer.
    choose(zt::saveProfile(m_details, form()));
}

void CompanyProfileEditor::cancel()
{
    choose(std::nullopt);
}

void CompanyProfileEditor::showLogo()
{
    // The live state is read because m_details stays as it was at opening and would not show a
    // newly uploaded logo. Absent details and an absent URL both become an empty string.
    const std::optional<CompanyDetails>& now = m_scope.read(companyProvider).details;
    const QString logoUrl = now ? now->logoUrl.value_or(QString()) : QString();
    m_logo->showLogo(logoUrl, m_logoRevision, m_uploading);
}

void CompanyProfileEditor::uploadCompanyLogo()
{
    // A call during a running upload does nothing. m_uploading is raised only after a local file
    // was chosen, so a dismissed file dialog leaves nothing to reset.
    if (m_uploading)
        return;
    QFuture<std::optional<QUrl>> chosen =
        m_scope.read(fileOpenDialogProvider)
            .chooseFile(CompanyProfileTexts::chooseLogo(),
                        {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg")});
    chosen.then([this, shown = m_shown](std::optional<QUrl> file) {
        // The order of the tests matters: once the editor is destroyed only the captured flag may
        // be read, so it comes before isVisible, which uses the editor itself. A hidden editor, a
        // dismissed dialog and a URL that is no local file also stop here, before any state
        // changes.
        if (!*shown || !isVisible() || !file || !file->isLocalFile())
            return;
        m_uploading = true;
        showLogo();
        // The upload and its reload run to their end even when the editor is gone meanwhile.
        m_scope.notifier(companyProvider)
            .uploadLogo(file->toLocalFile())
            .then([this, shown](bool uploaded) {
                if (!*shown || !isVisible())
                    return;
                m_uploading = false;
                // The revision starts at 0 and rises by one per successful upload, while a failed
                // one leaves it alone. It gives the picker a changed value even when the logo's
                // URL is the same as before.
                if (uploaded)
                    ++m_logoRevision;
                // Redraws once both members are settled, since the company listener may already
                // have drawn the logo with m_uploading still true.
                showLogo();
                showToast(this,
                          uploaded ? CompanyProfileTexts::logoUpdated()
                                   : CompanyProfileTexts::logoFailed(),
                          m_scope.read(timeSourceProvider));
            });
    });
}

} // namespace zt
