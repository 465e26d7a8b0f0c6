/*
 * Edits the details of an object in a dialog with section tabs on the left and one page of fields
 * per section on the right. The form seeded from the object fills the fields, and its fingerprint
 * is kept; each edit ends in refresh, which compares the current values with that fingerprint and
 * sets the buttons to match. A save hands the request body to the caller's action and locks the
 * closing paths until the answer comes: success closes the dialog, failure leaves the edits in
 * place. The two contract dates live in the dialog and not in their rows, so they are changed
 * there and then shown by refresh.
 */
#include "areas/objects/widgets/info/ObjectInfoDialog.h"

#include "areas/objects/ObjectInfoRequest.h"
#include "areas/objects/texts/ObjectInfoTexts.h"
#include "areas/objects/widgets/info/ContactChannelList.h"
#include "areas/objects/widgets/info/ContractDateRow.h"
#include "areas/objects/widgets/info/ObjectInfoSectionTab.h"
#include "areas/objects/widgets/info/ObjectInfoTextField.h"
#include "areas/objects/widgets/info/ObjectInfoValueRow.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/DateTimePickers.h"
#include "kit/components/Toast.h"
#include "kit/components/TooltipIconButton.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedWidget>

#include <algorithm>

namespace zt {

namespace {

// The window under the dialog is dimmed harder than under a question: the form is a place of
// its own, not a short ask.
constexpr qreal kBarrierOpacity = 0.6;
// With the body's margins and spacing of 60 together, the narrowest card of 720 leaves 720 - 60 -
// 380 = 280 for the fields, and the widest of 1120 leaves 680.
constexpr int kTabColumnWidth = 380;

// The background fill is turned on because a plain widget would not paint the border colour
// otherwise.
QWidget* infoDivider(QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette colours = line->palette();
    colours.setColor(QPalette::Window, colourAt(palette::border));
    line->setPalette(colours);
    return line;
}

} // namespace

// Seeds the form first, as both the pages and the starting fingerprint come from it. Selecting a
// section and refreshing need the tabs, pages and buttons, so they follow the building; the card
// is placed last.
ObjectInfoDialog::ObjectInfoDialog(QWidget* host, const MonitoredObject& object, Save save,
                                   DateTimePickers& pickers, TimeSource& time)
    : OverlayQuestion(host, colourAt(palette::cardSurface),
                      {.maxWidth = 1120, .sideMargin = 0, .verticalMargin = std::nullopt}, false),
      m_object(object), m_saveAction(std::move(save)), m_pickers(pickers), m_time(time)
{
    setObjectName(QStringLiteral("objectInfoDialog"));
    setVeil(colourAt(palette::deepDialogScrim));
    const ObjectInfoForm form = seedObjectInfoForm(object);
    // Taken from the seeded form before the user can touch a field; isDirty measures against this
    // for as long as the dialog is open.
    m_startFingerprint = objectInfoFingerprint(form);
    m_signDate = form.contractSignDate;
    m_validUntil = form.contractValidUntil;

    QWidget* card = this->card();
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader(card));
    column->addWidget(infoDivider(card));
    auto* body = new QHBoxLayout;
    body->setContentsMargins(20, 20, 20, 20);
    body->setSpacing(20);
    body->addWidget(buildTabs(card));
    body->addWidget(buildPane(card, object, form), 1);
    column->addLayout(body, 1);

    selectSection(ObjectInfoFormSection::object);
    refresh();
    fitToHost();
    placeCard();
}

// Nine tenths of the window within fixed limits: 1000 by 800 gives 900 by 720, while 1600 by 1200
// stops at 1120 by 880. The lower limits win over the window, so one 700 wide still gets a card of
// 720.
QSize ObjectInfoDialog::sizeFor(QSize window)
{
    return {std::clamp(int(window.width() * 0.9), 720, 1120),
            std::clamp(int(window.height() * 0.9), 520, 880)};
}

QWidget* ObjectInfoDialog::buildHeader(QWidget* card)
{
    auto* header = new QWidget(card);
    header->setFixedHeight(64);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(24, 0, 16, 0);
    row->addWidget(
        makeLabel(ObjectInfoTexts::title(), 18, QFont::Medium, colourAt(palette::white), header),
        1);
    // Closing by this button answers false, as nothing was saved. refresh takes the action away
    // during a save and puts it back afterwards.
    m_close = new TooltipIconButton(
        AppIconData{QStringLiteral("closeCircle")}, CommonTexts::close(), [this] { choose(false); },
        header);
    m_close->setObjectName(QStringLiteral("objectInfoClose"));
    m_close->setFixedSize(40, 40);
    row->addWidget(m_close);
    return header;
}

QWidget* ObjectInfoDialog::buildTabs(QWidget* card)
{
    auto* column = new QWidget(card);
    column->setFixedWidth(kTabColumnWidth);
    auto* tabs = new QVBoxLayout(column);
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->setSpacing(10);
    // The tabs are made in the same order as the pages in buildPane; selectSection relies on one
    // index fitting both.
    for (const ObjectInfoFormSection section : enumValues<ObjectInfoFormSection>()) {
        auto* tab = new ObjectInfoSectionTab(
            objectInfoSectionIcon(section), objectInfoSectionLabel(section),
            [this, section] { selectSection(section); }, column);
        tabs->addWidget(tab);
        m_tabs.append(tab);
    }
    tabs->addStretch(1);
    return column;
}

// Makes the pages of all sections at once, not when their tab is first opened, because values
// reads the fields of every section.
QWidget* ObjectInfoDialog::buildPane(QWidget* card, const MonitoredObject& object,
                                     const ObjectInfoForm& form)
{
    auto* pane = new QWidget(card);
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    m_paneTitle = makeLabel(QString(), 18, QFont::Medium, colourAt(palette::white), pane);
    column->addWidget(m_paneTitle);
    m_pages = new QStackedWidget(pane);
    // Each section scrolls by itself, so a page keeps its scroll position while another is shown.
    for (const ObjectInfoFormSection section : enumValues<ObjectInfoFormSection>()) {
        auto* scroll = new QScrollArea(m_pages);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }") +
                              darkScrollBarStyle());
        scroll->viewport()->setAutoFillBackground(false);
        QWidget* page = sectionPage(section, object, form);
        scroll->setWidget(page);
        // The scroll area fills what it holds with the light ground; the card shows through.
        page->setAutoFillBackground(false);
        m_pages->addWidget(scroll);
    }
    column->addWidget(m_pages, 1);

    m_save = new Surface(pane);
    m_save->setObjectName(QStringLiteral("objectInfoSave"));
    m_save->setFixedHeight(52);
    m_save->setRadius(12);
    m_save->setFill(colourAt(accentColour()));
    m_save->setKeyboardFocusRing(colourAt(palette::white));
    m_save->setOnPress([this] { save(); });
    auto* saveRow = new QHBoxLayout(m_save);
    m_saveText =
        makeLabel(CommonTexts::save(), 16, QFont::DemiBold, colourAt(palette::white), m_save);
    saveRow->addWidget(m_saveText, 0, Qt::AlignCenter);
    column->addWidget(m_save);
    // Makes Save the dialog's default button; save checks for itself whether there is anything to
    // do.
    setDefaultButton(m_save);
    return pane;
}

// Made without a parent: the page's layout takes the field over when it is added. The listener is
// set after the initial text is in, and from then on each edit re-evaluates the buttons.
ObjectInfoTextField* ObjectInfoDialog::textField(const QString& label, const QString& text,
                                                 int maxLines, const QString& hint)
{
    auto* field = new ObjectInfoTextField(label, text, hint, maxLines);
    field->setOnChange([this] { refresh(); });
    return field;
}

// Fills the member pointers of one section's fields as a side effect of building its page. The
// page has no parent here; the scroll area it is put into becomes its owner.
QWidget* ObjectInfoDialog::sectionPage(ObjectInfoFormSection section, const MonitoredObject& object,
                                       const ObjectInfoForm& form)
{
    auto* page = new QWidget;
    auto* fields = new QVBoxLayout(page);
    fields->setContentsMargins(0, 0, 12, 0);
    fields->setSpacing(20);
    switch (section) {
    case ObjectInfoFormSection::object:
        m_name = textField(ObjectInfoTexts::objectName(), form.name, 1);
        fields->addWidget(m_name);
        // Shown but not edited: the number has no part in values and so none in the check for
        // changes.
        m_number = new ObjectInfoValueRow(ObjectInfoTexts::objectNumber(), object.number);
        fields->addWidget(m_number);
        break;
    case ObjectInfoFormSection::address:
        m_address = textField(ObjectInfoTexts::location(), form.address, 2);
        m_postalCode = textField(ObjectInfoTexts::postalCode(), form.postalCode, 1,
                                 ObjectInfoTexts::postalCodeHint());
        m_city = textField(ObjectInfoTexts::city(), form.city, 1);
        m_region = textField(ObjectInfoTexts::region(), form.region, 1);
        m_country = textField(ObjectInfoTexts::country(), form.country, 1);
        for (QWidget* field : {m_address, m_postalCode, m_city, m_region, m_country})
            fields->addWidget(field);
        break;
    case ObjectInfoFormSection::contacts:
        m_phones = new ContactChannelList(ObjectInfoTexts::phoneCaption(), form.phones);
        m_phones->setObjectName(QStringLiteral("objectInfoPhones"));
        m_phones->setOnChange([this] { refresh(); });
        m_emails = new ContactChannelList(ObjectInfoTexts::emailCaption(), form.emails);
        m_emails->setObjectName(QStringLiteral("objectInfoEmails"));
        m_emails->setOnChange([this] { refresh(); });
        fields->addWidget(m_phones);
        fields->addSpacing(8);
        fields->addWidget(m_emails);
        break;
    case ObjectInfoFormSection::security:
        m_codeWord = textField(ObjectInfoTexts::alarmCancelWord(), form.alarmCancelWord, 1);
        fields->addWidget(m_codeWord);
        break;
    case ObjectInfoFormSection::schedule:
        m_schedule = textField(ObjectInfoTexts::sectionSchedule(), form.workSchedule, 3,
                               ObjectInfoTexts::scheduleHint());
        fields->addWidget(m_schedule);
        break;
    case ObjectInfoFormSection::contract:
        m_contract = textField(ObjectInfoTexts::contractNumber(), form.contract, 1);
        // Both date rows only pass on which date is meant, so one pair of methods serves the two
        // of them.
        m_signRow = new ContractDateRow(
            ObjectInfoTexts::signDate(), [this] { pickContractDate(ContractDate::signDate); },
            [this] { resetContractDate(ContractDate::signDate); });
        m_validRow = new ContractDateRow(
            ObjectInfoTexts::validUntil(), [this] { pickContractDate(ContractDate::validUntil); },
            [this] { resetContractDate(ContractDate::validUntil); });
        m_counterparty = textField(ObjectInfoTexts::counterparty(), form.counterparty, 1);
        // refresh takes this pointer being set as the sign that the form is built, so the note is
        // made after the other fields of the section.
        m_contractNote = textField(ObjectInfoTexts::contractNote(), form.contractNote, 2);
        // The fields are of three different widget types, and a braced list in a loop needs a
        // single one, hence the casts.
        for (QWidget* field :
             {static_cast<QWidget*>(m_contract), static_cast<QWidget*>(m_signRow),
              static_cast<QWidget*>(m_validRow), static_cast<QWidget*>(m_counterparty),
              static_cast<QWidget*>(m_contractNote)})
            fields->addWidget(field);
        break;
    }
    fields->addStretch(1);
    return page;
}

// Only changes what is shown: the other pages stay alive with their edits, and nothing is checked
// or saved on the way.
void ObjectInfoDialog::selectSection(ObjectInfoFormSection section)
{
    m_section = section;
    // The position of the tab is compared with the index of the section, which selects the page
    // below as well.
    for (qsizetype i = 0; i < m_tabs.size(); ++i)
        m_tabs.at(i)->setSelected(i == enumIndex(section));
    m_paneTitle->setText(objectInfoSectionLabel(section));
    m_pages->setCurrentIndex(enumIndex(section));
}

// Collects the form as it stands now, from all the pages whether shown or not. The field pointers
// are used unchecked, so it may be called only once every page is built. The dates come from the
// members, because the rows hold just a formatted text.
ObjectInfoForm ObjectInfoDialog::values() const
{
    return ObjectInfoForm{.name = m_name->text(),
                          .address = m_address->text(),
                          .postalCode = m_postalCode->text(),
                          .city = m_city->text(),
                          .region = m_region->text(),
                          .country = m_country->text(),
                          .phones = m_phones->entries(),
                          .emails = m_emails->entries(),
                          .alarmCancelWord = m_codeWord->text(),
                          .workSchedule = m_schedule->text(),
                          .contract = m_contract->text(),
                          .contractSignDate = m_signDate,
                          .contractValidUntil = m_validUntil,
                          .counterparty = m_counterparty->text(),
                          .contractNote = m_contractNote->text()};
}

// Works from the values and keeps no flag of its own, so there is nothing to reset when an edit is
// undone.
bool ObjectInfoDialog::isDirty() const
{
    return isObjectInfoDirty(values(), m_startFingerprint);
}

QString ObjectInfoDialog::saveLabel() const
{
    return m_saveText->text();
}

ContractDateRow* ObjectInfoDialog::dateRow(ContractDate which) const
{
    return which == ContractDate::signDate ? m_signRow : m_validRow;
}

// Brings the buttons and the date rows in line with the state. Whatever changes a field, a
// contract date or m_saving has to call it afterwards, or the dialog keeps showing the old state.
void ObjectInfoDialog::refresh()
{
    // The fields are built before the first refresh can be asked for; a list seeding its
    // entries calls in while the rest is still being made.
    if (!m_contractNote)
        return;
    const bool canSave = !m_saving && isDirty();
    m_save->setPressable(canSave);
    m_save->setEnabled(canSave);
    // Pale only when there is nothing to save. During a save the button cannot be pressed either,
    // but it keeps its full colour under the "saving" text.
    m_save->setFill(withOpacity(colourAt(accentColour()), canSave || m_saving ? 1.0 : 0.4));
    m_saveText->setText(m_saving ? ObjectInfoTexts::saving() : CommonTexts::save());
    // While saving, the close button loses its action and is disabled too; both come back when the
    // save ends.
    m_close->setAction(m_saving ? std::function<void()>() : [this] { choose(false); });
    m_close->setEnabled(!m_saving);
    m_signRow->setDate(m_signDate);
    m_validRow->setDate(m_validUntil);
}

// Does nothing during a running save, for an unchanged form or without an action. The body is put
// together before the wait, so it holds the values as they were at the press.
void ObjectInfoDialog::save()
{
    if (m_saving || !isDirty() || !m_saveAction)
        return;
    const QJsonObject body = objectInfoRequestBody(values());
    // Set before the action is started, so that a second press meanwhile is turned away above.
    m_saving = true;
    refresh();
    QPointer<ObjectInfoDialog> alive(this);
    // The continuation takes the future and not the plain result: one taking a bool would be
    // passed over when the action throws, and m_saving would stay set. Given this as its context,
    // it runs in the dialog's thread.
    m_saveAction(m_object.techId, body)
        .then(this,
              [alive](QFuture<bool> done) {
                  if (!alive)
                      return;
                  bool saved = false;
                  try {
                      // result throws again what the action threw; that counts as a failed save,
                      // like an answer of false.
                      saved = done.result();
                  } catch (...) {
                      saved = false;
                  }
                  alive->finishSave(saved);
              })
        .onFailed([] {});
}

// The flag is cleared first, as refresh reads it and dismiss refuses while it is set. After a
// failure the values still differ from the start, so Save can be pressed again for another try.
void ObjectInfoDialog::finishSave(bool saved)
{
    m_saving = false;
    refresh();
    if (saved) {
        choose(true);
        return;
    }
    showToast(this, ObjectInfoTexts::saveFailed(), m_time);
}

// Opens the picker at the date already set, or at a fixed starting day without one, and allows
// 2000 to 2100. The answer comes later, so the continuation carries which date is meant and looks
// the member up again then.
void ObjectInfoDialog::pickContractDate(ContractDate which)
{
    const std::optional<QDateTime>& current =
        which == ContractDate::signDate ? m_signDate : m_validUntil;
    const QDate initial = current ? current->date() : QDate(2026, 1, 1);
    QPointer<ObjectInfoDialog> alive(this);
    m_pickers.pickDate(this, initial, QDate(2000, 1, 1), QDate(2100, 1, 1))
        .then(this,
              [alive, which](std::optional<QDate> chosen) {
                  // No date chosen means the picker was left without an answer, and the old date
                  // stays.
                  if (!alive || !chosen)
                      return;
                  // Midnight in local time: a choice of 5 March 2026 is kept as that day at 00:00
                  // and shown as "05.03.2026".
                  const QDateTime day(*chosen, QTime(0, 0));
                  (which == ContractDate::signDate ? alive->m_signDate : alive->m_validUntil) = day;
                  alive->refresh();
              })
        .onFailed([] {});
}

// Clears the date in the form only; nothing is sent until Save. Resetting a date the object came
// with makes the form dirty, while resetting an unset one changes nothing.
void ObjectInfoDialog::resetContractDate(ContractDate which)
{
    (which == ContractDate::signDate ? m_signDate : m_validUntil).reset();
    refresh();
}

void ObjectInfoDialog::dismiss()
{
    // A click beside the form or Escape while a save runs would leave a failing save with no
    // one to tell and the edits gone: the answer of the save decides.
    if (m_saving)
        return;
    OverlayQuestion::dismiss();
}

// Centres the card in the host by the host's current size: in a window of 1000 by 800 the card of
// 900 by 720 sits at 50, 40.
void ObjectInfoDialog::placeCard()
{
    QWidget* host = parentWidget();
    if (!host)
        return;
    const QSize size = sizeFor(host->size());
    card()->setGeometry((host->width() - size.width()) / 2, (host->height() - size.height()) / 2,
                        size.width(), size.height());
}

// The base class handles the event first, so that on a resize of the host the placement made here
// is the one that stays.
bool ObjectInfoDialog::eventFilter(QObject* watched, QEvent* event)
{
    const bool handled = OverlayQuestion::eventFilter(watched, event);
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        placeCard();
    return handled;
}

// Dims the whole area of the dialog and does not call the base class's painting; child widgets are
// painted after this, on top of the dimming.
void ObjectInfoDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colourAt(palette::black, kBarrierOpacity));
}

} // namespace zt
