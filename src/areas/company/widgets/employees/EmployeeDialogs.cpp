/*
 * Implements the three employee dialogs: a read-only card, an editor and an invitation form. The
 * two forms keep the ticked role ids in m_selected and hand a trimmed result to a callback on
 * confirmation, closing themselves first; they do not send that result anywhere. The photo is the
 * exception: the editor uploads it at once through the notifier of employeesProvider,
 * independently of "Save". Since file choice and upload finish later, their handlers check that
 * the dialog still exists and is open before touching it.
 */
#include "areas/company/widgets/employees/EmployeeDialogs.h"

#include "app/platform/FileOpenDialog.h"
#include "app/platform/PlatformProviders.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/company/CompanyRoleLabel.h"
#include "areas/company/employees/EmployeesNotifier.h"
#include "areas/company/employees/RoleSelection.h"
#include "areas/company/texts/EmployeesTexts.h"
#include "areas/company/widgets/employees/RoleSelectionEditor.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/widgets/ApiImage.h"
#include "kit/widgets/SmallSpinner.h"
#include "kit/widgets/SvgIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace zt {

namespace employeedialogs {

const QString kDash = QStringLiteral("—");

// Appends the caption and the field to the given column, so the order of calls is the order on
// screen and the order in which Tab would normally visit the fields.
QLineEdit* formField(QVBoxLayout* body, const QString& label, const QString& text,
                     const QString& hint, QWidget* parent)
{
    body->addWidget(employeeFormCaption(label, parent));
    auto* field = new QLineEdit(text, parent);
    field->setPlaceholderText(hint);
    field->setFrame(false);
    field->setMinimumHeight(32);
    field->setStyleSheet(
        QStringLiteral("QLineEdit { background: transparent; color: white; font-size: 15px;"
                       " border: none; border-bottom: 1px solid #3A4A5E; }"
                       "QLineEdit:focus { border-bottom: 1px solid #60A5FA; }"));
    body->addWidget(field);
    return field;
}

} // namespace employeedialogs

// Walks the known roles, so the result follows their order and holds no id that is missing from
// them. With roleIds filled, roleName is ignored. Without them, a roleName of "Guard, , Manager"
// gives the labels "Guard" and "Manager", and a role is chosen when its display name equals one of
// them exactly, case included.
QStringList initialRoleSelection(const CompanyEmployee& employee, const QList<CompanyRole>& roles)
{
    QStringList selected;
    QStringList labels;
    for (const QString& part : employee.roleName.split(u',')) {
        if (!part.trimmed().isEmpty())
            labels.append(part.trimmed());
    }
    for (const CompanyRole& role : roles) {
        const bool chosen = employee.roleIds.isEmpty() ? labels.contains(roleDisplayName(role))
                                                       : employee.roleIds.contains(role.id);
        // Two entries with the same id would otherwise put it into the selection twice.
        if (chosen && !selected.contains(role.id))
            selected.append(role.id);
    }
    return selected;
}

// Each half falls back on its own. With nothing stored, "Anna Maria Petrova" gives "Anna" and
// "Maria Petrova", and a single word leaves the last name empty. With only the first name "Ann"
// stored, the same name gives "Ann" and "Maria Petrova".
QPair<QString, QString> initialNames(const CompanyEmployee& employee)
{
    const QStringList words = employee.name.split(u' ');
    const QString first = employee.firstName.isEmpty()
                              ? (employee.name.isEmpty() ? QString() : words.first())
                              : employee.firstName;
    const QString last = employee.lastName.isEmpty() ? words.mid(1).join(u' ') : employee.lastName;
    return {first, last};
}

EmployeeCardDialog::EmployeeCardDialog(QWidget* host, const CompanyEmployee& employee)
    : EmployeesDialogFrame(host, employee.name.isEmpty() ? employee.email : employee.name, 460)
{
    setObjectName(QStringLiteral("employeeCardDialog"));
    // Kept as a member as well as drawn, so entries() returns the raw values: an empty phone is an
    // empty string there and a dash only on screen. The access entry is a yes or no text chosen
    // from the flag.
    m_entries = {{EmployeesTexts::email(), employee.email},
                 {EmployeesTexts::phone(), employee.phone},
                 {EmployeesTexts::roles(), employee.roleName},
                 {EmployeesTexts::companyAccess(),
                  employee.hasAccess ? EmployeesTexts::accessYes() : EmployeesTexts::accessNo()},
                 {EmployeesTexts::idLabel(), employee.id}};
    for (const auto& entry : m_entries) {
        body()->addWidget(employeeFormCaption(entry.first, card()));
        QLabel* value = makeLabel(entry.second.isEmpty() ? employeedialogs::kDash : entry.second,
                                  15, QFont::Normal, colourAt(palette::white), card());
        // These texts come from stored data, so they are shown literally and not read as markup.
        // Selecting by mouse lets the user copy an e-mail, a phone or an id.
        value->setTextFormat(Qt::PlainText);
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        body()->addWidget(value);
    }
    // The card only shows: its one control is the way out.
    setFirstFocus(closeButton());
}

// Takes its own copies of the employee and the roles, so a reload of the list behind the dialog
// does not change what is being edited.
EditEmployeeDialog::EditEmployeeDialog(ProviderScope& scope, QWidget* host,
                                       CompanyEmployee employee, QList<CompanyRole> roles,
                                       std::function<void(const EmployeeEditResult&)> onSave)
    : EmployeesDialogFrame(host, EmployeesTexts::editTitle(), 620), m_scope(scope),
      m_employee(std::move(employee)), m_roles(std::move(roles)), m_onSave(std::move(onSave))
{
    setObjectName(QStringLiteral("editEmployeeDialog"));
    auto* photoRow = new QHBoxLayout;
    photoRow->addStretch(1);
    auto* photoBox = new QWidget(card());
    photoBox->setFixedSize(132, 132);
    m_photo = new ApiImage(scope, {}, photoBox);
    m_photo->setGeometry(0, 0, 132, 132);
    m_photo->setFit(BoxFit::cover);
    m_photo->setFallback(new SvgIcon(QStringLiteral("user"), 64, colourAt(palette::secondaryText),
                                     BoxFit::contain, nullptr));
    m_spinner = new SmallSpinner(scope.read(timeSourceProvider), 24, 2.5, colourAt(palette::white),
                                 photoBox);
    // Centred by hand, as the box has no layout: (132 - 24) / 2 = 54. The upload button below sits
    // in the lower right corner, where 98 + 30 = 128 leaves 4 pixels to the edge, and its radius
    // of 15 makes the 30 pixel square a circle.
    m_spinner->setGeometry(54, 54, 24, 24);
    m_spinner->hide();
    m_upload = new Surface(photoBox);
    m_upload->setObjectName(QStringLiteral("employeePhotoUpload"));
    m_upload->setFill(colourAt(accentColour()));
    m_upload->setRadius(15);
    m_upload->setGeometry(98, 98, 30, 30);
    m_upload->setAccessibleName(EmployeesTexts::uploadPhoto());
    m_upload->setToolTip(EmployeesTexts::uploadPhoto());
    m_upload->setKeyboardFocusRing(colourAt(palette::white));
    auto* uploadIcon = new SvgIcon(QStringLiteral("upload"), 16, colourAt(palette::white),
                                   BoxFit::contain, m_upload);
    uploadIcon->setGeometry(7, 7, 16, 16);
    m_upload->setOnPress([this] { uploadPhoto(); });
    photoRow->addWidget(photoBox);
    photoRow->addStretch(1);
    body()->addLayout(photoRow);
    // Called once the image and the spinner both exist, since it sets the visibility of each.
    showPhoto();

    const QPair<QString, QString> names = initialNames(m_employee);
    using employeedialogs::formField;
    // The indices are fixed: firstName(), lastName(), email() and phone() read these slots by
    // number, so reordering the form means changing the accessors too.
    m_fields[0] = formField(body(), EmployeesTexts::firstName(), names.first, {}, card());
    m_fields[1] = formField(body(), EmployeesTexts::lastName(), names.second, {}, card());
    m_fields[2] = formField(body(), EmployeesTexts::email(), m_employee.email, {}, card());
    m_fields[3] = formField(body(), EmployeesTexts::phone(), m_employee.phone, {}, card());
    // The names are what an edit most often changes; the photo button stays a Shift+Tab away.
    setFirstFocus(m_fields[0]);

    body()->addSpacing(8);
    body()->addWidget(employeeFormCaption(EmployeesTexts::roleCaption(), card()));
    // Starts from the employee's current roles, so saving without touching the editor sends the
    // roles that were matched here.
    m_selected = initialRoleSelection(m_employee, m_roles);
    // The editor only reports a tick; the dialog owns the selection. The handler updates
    // m_selected, never adding an id twice, and passes the whole list back so that the boxes show
    // what will be saved.
    m_editor = new RoleSelectionEditor(
        m_roles, ownerRoleCodes(), EmployeesTexts::ownerLocked(),
        [this](const QString& id, bool ticked) {
            if (ticked && !m_selected.contains(id))
                m_selected.append(id);
            else if (!ticked)
                m_selected.removeAll(id);
            m_editor->setSelection(m_selected);
        },
        card());
    m_editor->setSelection(m_selected);
    body()->addWidget(m_editor);
    body()->addStretch(1);
    setFooter(CommonTexts::save(), [this] { save(); });
}

// Shows either the photo or the spinner, never both. The address stays the same after an upload,
// so the second argument carries the revision: it ends in "#0" at first and in "#1" after one
// successful upload, which tells the new picture from the old one.
void EditEmployeeDialog::showPhoto()
{
    m_photo->setUrl(m_employee.photoUrl, m_employee.photoUrl + u'#' + QString::number(m_revision));
    m_photo->setVisible(!m_uploading);
    m_spinner->setVisible(m_uploading);
}

// Does not wait for a running photo upload, which goes on by itself after the dialog has closed.
void EditEmployeeDialog::save()
{
    if (isClosed())
        return;
    EmployeeEditResult result{.firstName = firstName()->text().trimmed(),
                              .lastName = lastName()->text().trimmed(),
                              .email = email()->text().trimmed(),
                              .phone = phone()->text().trimmed(),
                              .roleIds = expandRoleIds(m_selected, m_roles)};
    // The result and the callback are local copies made before close(), so nothing is read from
    // the dialog once it is closing. With the dialog closed first, the callback is free to open
    // another one or show a toast.
    const auto onSave = m_onSave;
    close();
    if (onSave)
        onSave(result);
}

void EditEmployeeDialog::uploadPhoto()
{
    // One upload at a time: the button does nothing while the spinner is up.
    if (m_uploading || isClosed())
        return;
    // The scope and the id are captured on their own, so the handlers reach them without going
    // through the dialog, which may be gone by then. The scope must outlive the pending choice.
    ProviderScope* scope = &m_scope;
    const QString employeeId = m_employee.id;
    QPointer<EditEmployeeDialog> self(this);
    m_scope.read(fileOpenDialogProvider)
        .chooseFile(EmployeesTexts::photoDialogTitle(),
                    {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                     QStringLiteral("webp")})
        .then([self, scope, employeeId](std::optional<QUrl> chosen) {
            // No choice, a closed dialog or an address that is not a local file ends here before
            // any state has changed, so there is no spinner to take down. The order matters: self
            // is tested before it is used, and chosen before it is read.
            if (!self || self->isClosed() || !chosen || !chosen->isLocalFile() ||
                chosen->toLocalFile().isEmpty())
                return;
            // Set only now, when there is a file to send, so the photo stays visible while the
            // user is still choosing.
            self->m_uploading = true;
            self->showPhoto();
            TimeSource* time = &scope->read(timeSourceProvider);
            scope->notifier(employeesProvider)
                .uploadEmployeePhoto(employeeId, chosen->toLocalFile())
                .then([self, time](bool taken) {
                    // Closed meanwhile: the list behind shows the new photo after its reload.
                    if (!self || self->isClosed())
                        return;
                    // Cleared on success and failure alike, so the button works again either way.
                    // The revision grows only when the photo was taken; after a failure
                    // showPhoto() brings back the previous picture under its old key.
                    self->m_uploading = false;
                    if (taken)
                        self->m_revision += 1;
                    self->showPhoto();
                    showToast(self,
                              taken ? EmployeesTexts::photoUpdated()
                                    : EmployeesTexts::photoUploadFailed(),
                              *time);
                });
        });
}

AddEmployeeDialog::AddEmployeeDialog(QWidget* host, const QList<CompanyRole>& roles,
                                     std::function<void(const EmployeeInvite&)> onAdd)
    : EmployeesDialogFrame(host, EmployeesTexts::addEmployee(), 620), m_onAdd(std::move(onAdd))
{
    setObjectName(QStringLiteral("addEmployeeDialog"));
    // Owner roles are filtered out by their upper-cased name, so the letter case of the stored
    // name does not matter. This is why the editor below gets an empty set of locked codes and no
    // lock text.
    for (const CompanyRole& role : roles) {
        if (!ownerRoleCodes().contains(role.name.toUpper()))
            m_offered.append(role);
    }
    m_email = employeedialogs::formField(body(), EmployeesTexts::employeeEmail(), {},
                                         EmployeesTexts::employeeEmailHint(), card());
    m_email->setObjectName(QStringLiteral("addEmployeeEmail"));
    // "Add" stays disabled until an e-mail and a role are given: the keyboard starts here.
    setFirstFocus(m_email);
    QObject::connect(m_email, &QLineEdit::textChanged, this, [this] { follow(); });
    body()->addSpacing(8);
    body()->addWidget(employeeFormCaption(EmployeesTexts::roleCaption(), card()));
    // Works like the editor's handler in the edit dialog, with one step more: each tick can change
    // whether "Add" is allowed, so follow() runs after the selection is updated.
    m_editor = new RoleSelectionEditor(
        m_offered, {}, std::nullopt,
        [this](const QString& id, bool ticked) {
            if (ticked && !m_selected.contains(id))
                m_selected.append(id);
            else if (!ticked)
                m_selected.removeAll(id);
            m_editor->setSelection(m_selected);
            follow();
        },
        card());
    body()->addWidget(m_editor);
    body()->addStretch(1);
    setFooter(CommonTexts::add(), [this] { add(); });
    // Runs after setFooter(), as there must be a footer button to disable. Both inputs start
    // empty, so it begins disabled.
    follow();
}

// An e-mail of spaces alone counts as empty. The form of the address is not checked here.
bool AddEmployeeDialog::canAdd() const
{
    return !m_email->text().trimmed().isEmpty() && !m_selected.isEmpty();
}

// Has to be called after every change to the e-mail or the selection; the button does not track
// them by itself.
void AddEmployeeDialog::follow()
{
    setFooterEnabled(canAdd());
}

void AddEmployeeDialog::add()
{
    // Checked again because add() is public and can be called without the button, whose disabled
    // state would not stop it.
    if (!canAdd() || isClosed())
        return;
    // Expanded against m_offered, the list without owner roles, and not against the full list
    // passed to the constructor.
    const EmployeeInvite invite{.email = m_email->text().trimmed(),
                                .roleIds = expandRoleIds(m_selected, m_offered)};
    // Copied before close() for the same reason as in EditEmployeeDialog::save().
    const auto onAdd = m_onAdd;
    close();
    if (onAdd)
        onAdd(invite);
}

} // namespace zt
