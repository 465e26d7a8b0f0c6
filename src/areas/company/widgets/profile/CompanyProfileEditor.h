#pragma once

#include "app/state/ProviderScope.h"
#include "areas/company/CompanyDetails.h"
#include "areas/company/CompanyProfileFields.h"
#include "areas/company/profile/CompanyProfileForm.h"
#include "kit/components/OverlayDialog.h"

#include <QtCore/QFuture>

#include <memory>
#include <optional>

class QLineEdit;

namespace zt {

class DialogActionButton;
class ProfileDropdown;
class ProfileLogoPicker;
class ProfileRepeatableField;
class Surface;

// The company profile in a modal dialog: every field prefilled from the details, the name
// read-only with the way to change it, the phones and regions as rows, the type and the number
// of employees as dropdowns (a stored value the lists lack comes last and stays selected), and
// the logo, which uploads at once, whatever becomes of the dialog. "Save changes" answers every
// profile field, changed or not, unchecked; "Cancel", Escape and a click beside the card answer
// nothing. It sends nothing itself but the logo.
class CompanyProfileEditor : public OverlayQuestion<std::optional<CompanyProfileFields>>
{
public:
    static constexpr int kMaxWidth = 900;
    // The web search the company name's support link opens, in every language.
    static const QString kSupportSearch;

    // Shows the editor over the context's window and answers when it closes.
    static QFuture<std::optional<CompanyProfileFields>> open(QWidget* context, ProviderScope& scope,
                                                             const CompanyDetails& details);

    CompanyProfileEditor(QWidget* host, ProviderScope& scope, const CompanyDetails& details);
    ~CompanyProfileEditor() override;

    // The form as it stands.
    CompanyProfileForm form() const;
    void saveProfile();
    void cancel();
    // The logo field's action: the file dialog, then the upload, then its toast.
    void uploadCompanyLogo();

    QLineEdit* field(const QString& key) const;
    ProfileRepeatableField* phones() const { return m_phones; }
    ProfileRepeatableField* regions() const { return m_regions; }
    ProfileDropdown* typeDropdown() const { return m_type; }
    ProfileDropdown* employeeDropdown() const { return m_employees; }
    ProfileLogoPicker* logo() const { return m_logo; }
    Surface* supportLink() const { return m_support; }
    DialogActionButton* saveButton() const { return m_save; }
    DialogActionButton* cancelButton() const { return m_cancel; }
    bool isUploading() const { return m_uploading; }
    int logoRevision() const { return m_logoRevision; }

private:
    QWidget* buildForm(QWidget* parent);
    void showLogo();

    ProviderScope& m_scope;
    CompanyDetails m_details;
    std::optional<QString> m_companyType;
    std::optional<QString> m_employeeCount;
    QHash<QString, QLineEdit*> m_fields;
    ProfileRepeatableField* m_phones = nullptr;
    ProfileRepeatableField* m_regions = nullptr;
    ProfileDropdown* m_type = nullptr;
    ProfileDropdown* m_employees = nullptr;
    ProfileLogoPicker* m_logo = nullptr;
    Surface* m_support = nullptr;
    DialogActionButton* m_save = nullptr;
    DialogActionButton* m_cancel = nullptr;
    bool m_uploading = false;
    int m_logoRevision = 0;
    // Cleared when the editor goes, so that an upload that outlives it ends without a word.
    std::shared_ptr<bool> m_shown = std::make_shared<bool>(true);
    Subscription m_companyWatch;
};

} // namespace zt
