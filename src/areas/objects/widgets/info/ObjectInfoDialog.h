#pragma once

#include "areas/objects/MonitoredObject.h"
#include "areas/objects/ObjectInfoForm.h"
#include "areas/objects/ObjectInfoFormSection.h"
#include "kit/components/OverlayDialog.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QSize>

#include <functional>

class QLabel;
class QStackedWidget;

namespace zt {

class ContactChannelList;
class ContractDateRow;
class DateTimePickers;
class ObjectInfoSectionTab;
class ObjectInfoTextField;
class ObjectInfoValueRow;
class TimeSource;
class TooltipIconButton;

// Which contract date a date row holds.
enum class ContractDate
{
    signDate,
    validUntil
};

// The object information form of a device object: six sections as tabs on the left, the shown
// section's fields on the right, one Save for all. It answers true after a save that the
// service took and false for Close, Escape or a click beside it while no save runs. While a
// save runs it cannot be closed: a save that then fails must be able to tell the operator and
// keep the edits. A refused save shows "Could not save the object" and keeps every value.
class ObjectInfoDialog : public OverlayQuestion<bool>
{
public:
    // Sends the body for the object's device id; true when the service took it.
    using Save = std::function<QFuture<bool>(const QString& techId, const QJsonObject& body)>;

    ObjectInfoDialog(QWidget* host, const MonitoredObject& object, Save save,
                     DateTimePickers& pickers, TimeSource& time);

    // 90 % of the window each way, the width kept between 720 and 1120, the height between
    // 520 and 880.
    static QSize sizeFor(QSize window);

    void present() { OverlayDialog::present(); }

    // The values as they stand now.
    ObjectInfoForm values() const;
    bool isDirty() const;
    bool isSaving() const { return m_saving; }
    ObjectInfoFormSection section() const { return m_section; }
    void selectSection(ObjectInfoFormSection section);

    // ObjectInfoDialog.save: the body of the values, sent once; nothing while one runs or
    // nothing changed.
    void save();
    // ObjectInfoDialog.pickContractDate: the picker from 2000-01-01 to 2100-01-01, opened at
    // the date or 2026-01-01; a cancelled pick changes nothing.
    void pickContractDate(ContractDate which);
    void resetContractDate(ContractDate which);

    QList<ObjectInfoSectionTab*> tabs() const { return m_tabs; }
    QLabel* paneTitle() const { return m_paneTitle; }
    Surface* saveButton() const { return m_save; }
    QString saveLabel() const;
    TooltipIconButton* closeButton() const { return m_close; }
    ObjectInfoTextField* nameField() const { return m_name; }
    ObjectInfoValueRow* numberRow() const { return m_number; }
    ContactChannelList* phoneList() const { return m_phones; }
    ContactChannelList* emailList() const { return m_emails; }
    ContractDateRow* dateRow(ContractDate which) const;

protected:
    void dismiss() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildHeader(QWidget* card);
    QWidget* buildTabs(QWidget* card);
    QWidget* buildPane(QWidget* card, const MonitoredObject& object, const ObjectInfoForm& form);
    QWidget* sectionPage(ObjectInfoFormSection section, const MonitoredObject& object,
                         const ObjectInfoForm& form);
    ObjectInfoTextField* textField(const QString& label, const QString& text, int maxLines,
                                   const QString& hint = {});
    void placeCard();
    void refresh();
    void finishSave(bool saved);

    MonitoredObject m_object;
    Save m_saveAction;
    DateTimePickers& m_pickers;
    TimeSource& m_time;
    QString m_startFingerprint;
    ObjectInfoFormSection m_section = ObjectInfoFormSection::object;
    bool m_saving = false;
    std::optional<QDateTime> m_signDate;
    std::optional<QDateTime> m_validUntil;

    QList<ObjectInfoSectionTab*> m_tabs;
    QStackedWidget* m_pages = nullptr;
    QLabel* m_paneTitle = nullptr;
    Surface* m_save = nullptr;
    QLabel* m_saveText = nullptr;
    TooltipIconButton* m_close = nullptr;
    ObjectInfoTextField* m_name = nullptr;
    ObjectInfoValueRow* m_number = nullptr;
    ObjectInfoTextField* m_address = nullptr;
    ObjectInfoTextField* m_postalCode = nullptr;
    ObjectInfoTextField* m_city = nullptr;
    ObjectInfoTextField* m_region = nullptr;
    ObjectInfoTextField* m_country = nullptr;
    ContactChannelList* m_phones = nullptr;
    ContactChannelList* m_emails = nullptr;
    ObjectInfoTextField* m_codeWord = nullptr;
    ObjectInfoTextField* m_schedule = nullptr;
    ObjectInfoTextField* m_contract = nullptr;
    ContractDateRow* m_signRow = nullptr;
    ContractDateRow* m_validRow = nullptr;
    ObjectInfoTextField* m_counterparty = nullptr;
    ObjectInfoTextField* m_contractNote = nullptr;
};

} // namespace zt
