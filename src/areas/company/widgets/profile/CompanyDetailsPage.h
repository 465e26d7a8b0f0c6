#pragma once

#include "areas/company/CompanyDetails.h"
#include "kit/screen/Screen.h"

#include <QtCore/QList>

class QBoxLayout;
class QLabel;
class QScrollArea;

namespace zt {

class CompanyFieldGrid;
class CompanyLogoBox;
class DialogActionButton;
class ProviderScope;
class Surface;

// The company's general information, read-only: the nine fields, the legal address and, for an
// owner, the public information with the logo and "Edit", which opens the profile editor and
// sends what it returns. From kTwoColumnWidth of width the fields stand two to a line and the
// logo beside the public information; below it one to a line and the logo under it. New
// details (the reload after a save) are shown in the same page, which stays the one whose save
// is under way.
class CompanyDetailsPage : public Screen
{
public:
    static constexpr int kTwoColumnWidth = 640;
    static constexpr int kSideMargin = 24;

    CompanyDetailsPage(ProviderScope& scope, const CompanyDetails& details,
                       QWidget* parent = nullptr);

    const CompanyDetails& details() const { return m_details; }
    // Shows other details, or the same for a user whose owner flag changed.
    void setDetails(const CompanyDetails& details);
    bool showsOwnerBlocks() const { return m_owner; }
    // The width the content is laid out in.
    int contentWidth() const;
    bool isTwoColumns() const;

    CompanyFieldGrid* fields() const { return m_fields; }
    QLabel* address() const { return m_address; }
    // None for a user who is no owner.
    QWidget* publicInfo() const { return m_publicInfo; }
    QList<QLabel*> phoneLines() const { return m_phones; }
    Surface* websiteLink() const { return m_website; }
    QLabel* countryAndRegions() const { return m_countryAndRegions; }
    CompanyLogoBox* logo() const { return m_logo; }
    QScrollArea* scrollArea() const { return m_scroll; }
    DialogActionButton* editButton() const { return m_edit; }

    // What "Edit" does: the editor, then the save of what it returns, then its toast.
    void editCompanyProfile();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    QWidget* buildPublicInfo(QWidget* parent);
    void fitWidth();

    ProviderScope& m_scope;
    CompanyDetails m_details;
    bool m_owner = false;
    QScrollArea* m_scroll;
    DialogActionButton* m_edit = nullptr;
    CompanyFieldGrid* m_fields = nullptr;
    QLabel* m_address = nullptr;
    QWidget* m_publicInfo = nullptr;
    QBoxLayout* m_publicRow = nullptr;
    QList<QLabel*> m_phones;
    Surface* m_website = nullptr;
    QLabel* m_countryAndRegions = nullptr;
    CompanyLogoBox* m_logo = nullptr;
};

} // namespace zt
