/*
 * Builds a modal card that shows the signed-in user's profile and sends edited names back through
 * the notifier behind userProfileProvider. The constructor lays out the header, the name fields
 * and the locked rows, fills them through showProfile(), and then listens for later profiles,
 * which go through the same method. save() locks the form with setBusy() while the request runs,
 * then either dismisses the dialog or unlocks it and reports the failure. m_busy keeps saves from
 * overlapping, and m_closed makes dismissal final: once it is set, save(), its answer and a second
 * dismiss() do nothing.
 */
#include "areas/company/widgets/ProfileSettingsDialog.h"

#include "api/session/UserProfileNotifier.h"
#include "app/async/Futures.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/company/texts/ProfileTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/OutsideText.h"
#include "kit/components/SettingsDivider.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/components/TooltipIconButton.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace zt {

namespace profile_card {

// Stands in the header tile and the locked rows wherever the profile has nothing to show, so an
// empty value still reads as a deliberate blank.
const QString kNoValue = QStringLiteral("—");
constexpr int kTileSize = 52;

QLabel* caption(const QString& text, QWidget* parent)
{
    return makeLabel(text.toUpper(), 11, QFont::DemiBold, colourAt(palette::secondaryText), parent,
                     0.8);
}

QLineEdit* nameField(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(objectName);
    field->setText(text);
    field->setFixedHeight(44);
    field->setStyleSheet(QStringLiteral("QLineEdit { background: #19242E; color: white; "
                                        "border: 1px solid #1A2C3E; border-radius: 8px; "
                                        "padding: 0 12px; font-size: 15px; }"
                                        "QLineEdit:disabled { color: #6E6E73; }"));
    return field;
}

// A caption over its field, the two as one column.
QWidget* captioned(const QString& text, QWidget* content, QWidget* parent)
{
    // The box becomes the parent of both the caption and the content, so hiding or deleting it
    // takes the two together. Content arrives with another parent and is moved here.
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(caption(text, box));
    content->setParent(box);
    column->addWidget(content);
    return box;
}

// A value the service holds and the user cannot change here: dimmed, with a lock.
QWidget* lockedRow(QLabel*& value, const QString& objectName, QWidget* parent)
{
    // The label is handed back through the reference because the caller must fill it later; the
    // row itself is only a frame. It starts empty, and its text comes from showLocked().
    auto* box = new Surface(parent);
    box->setFill(colourAt(palette::buttonSurface, 0.5));
    box->setBorder(colourAt(palette::border), 1);
    box->setRadius(8);
    box->setFixedHeight(44);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(8);
    value = makeLabel(QString(), 15, QFont::Normal, colourAt(palette::secondaryText), box);
    value->setObjectName(objectName);
    row->addWidget(value, 1);
    row->addWidget(makeIcon(QStringLiteral("lock"), 16, colourAt(palette::mutedText), box));
    return box;
}

// Whitespace counts as no value: "  " is trimmed to an empty string and shown as the dash, while "
// a@b " is shown as "a@b".
void showLocked(QLabel& label, const QString& text)
{
    const QString trimmed = text.trimmed();
    setOutsideText(label, trimmed.isEmpty() ? kNoValue : trimmed, text_room::line);
}

} // namespace profile_card

// Returns null without a context, as there is then no window to cover. Otherwise the dialog is
// presented with the keyboard in the first name. The pointer must not be kept past dismissal,
// because dismiss() schedules the object's deletion.
ProfileSettingsDialog* ProfileSettingsDialog::open(ProviderScope& scope, QWidget* context)
{
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return nullptr;
    auto* dialog = new ProfileSettingsDialog(scope, host);
    dialog->setFirstFocus(dialog->m_firstName);
    dialog->present();
    return dialog;
}

ProfileSettingsDialog::ProfileSettingsDialog(ProviderScope& scope, QWidget* host)
    : OverlayDialog(host, colourAt(palette::cardSurface),
                    {.maxWidth = kWidth, .sideMargin = 16, .verticalMargin = 16}),
      m_scope(scope)
{
    using namespace profile_card;
    setObjectName(QStringLiteral("profileSettingsDialog"));
    // Read once, so that the name fields and the first showProfile() below work from the same
    // snapshot. It may be empty, and then the names start blank.
    const std::optional<UserProfile> profile = m_scope.read(userProfileProvider);
    QWidget* card = this->card();
    auto* outer = new QVBoxLayout(card);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* header = new Surface(card);
    header->setFill(colourAt(accentColour(), 0.12));
    header->setRadius(16);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(20, 18, 14, 18);
    headerRow->setSpacing(14);
    auto* tile = new Surface(header);
    tile->setFill(colourAt(accentColour()));
    tile->setRadius(12);
    tile->setFixedSize(kTileSize, kTileSize);
    auto* tileBox = new QHBoxLayout(tile);
    tileBox->setContentsMargins(0, 0, 0, 0);
    // Created without text, like the two locked values; showProfile() is the one place that fills
    // all three.
    m_initials = makeLabel(QString(), 18, QFont::Bold, colourAt(palette::white), tile);
    m_initials->setObjectName(QStringLiteral("profileInitials"));
    m_initials->setAlignment(Qt::AlignCenter);
    tileBox->addWidget(m_initials);
    headerRow->addWidget(tile, 0, Qt::AlignVCenter);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    QLabel* title =
        makeLabel(ProfileTexts::title(), 19, QFont::DemiBold, colourAt(palette::white), header);
    title->setWordWrap(true);
    titles->addWidget(title);
    QLabel* subtitle = makeLabel(ProfileTexts::personalData(), 13, QFont::Normal,
                                 colourAt(palette::secondaryText), header);
    subtitle->setWordWrap(true);
    titles->addWidget(subtitle);
    headerRow->addLayout(titles, 1);
    auto* close = new TooltipIconButton(
        AppIconData{QStringLiteral("closeCircle")}, CommonTexts::close(), [this] { dismiss(); },
        header);
    close->setIconSize(26);
    m_close = close;
    m_close->setObjectName(QStringLiteral("profileClose"));
    m_close->setAccessibleName(CommonTexts::close());
    m_close->setKeyboardFocusRing(colourAt(accentColour()));
    headerRow->addWidget(m_close, 0, Qt::AlignTop);
    outer->addWidget(header);

    auto* body = new QWidget(card);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(24, 20, 24, 24);
    column->setSpacing(12);
    auto* names = new QHBoxLayout;
    names->setSpacing(16);
    // The names are set here and not in showProfile(), which also runs on each later change of the
    // profile and would overwrite unsaved typing.
    m_firstName = nameField(QStringLiteral("profileFirstName"),
                            profile ? profile->firstName : QString(), body);
    m_lastName =
        nameField(QStringLiteral("profileLastName"), profile ? profile->lastName : QString(), body);
    // The visible captions are separate labels with no buddy link to the fields, so the names for
    // assistive tools are set on the fields directly.
    m_firstName->setAccessibleName(ProfileTexts::firstName());
    m_lastName->setAccessibleName(ProfileTexts::lastName());
    names->addWidget(captioned(ProfileTexts::firstName(), m_firstName, body), 1);
    names->addWidget(captioned(ProfileTexts::lastName(), m_lastName, body), 1);
    column->addLayout(names);

    column->addSpacing(4);
    column->addWidget(new SettingsDivider(body));
    column->addWidget(makeLabel(ProfileTexts::systemData(), 11, QFont::DemiBold,
                                colourAt(palette::secondaryText), body, 1.2));
    // The inner call runs first: lockedRow() sets m_email, and captioned() then puts the finished
    // row under its caption. The IIN row below works the same way.
    column->addWidget(captioned(ProfileTexts::email(),
                                lockedRow(m_email, QStringLiteral("profileEmail"), body), body));
    column->addWidget(
        captioned(ProfileTexts::iin(), lockedRow(m_iin, QStringLiteral("profileIin"), body), body));

    column->addSpacing(8);
    m_save = new DialogActionButton(
        ProfileTexts::saveChanges(), [this] { save(); }, true, body);
    m_save->setFixedHeight(48);
    column->addWidget(m_save);
    outer->addWidget(body);
    setDefaultButton(m_save);
    // Enter in a name saves, as the default button would.
    for (QLineEdit* field : {m_firstName, m_lastName})
        QObject::connect(field, &QLineEdit::returnPressed, this, [this] { save(); });

    // Must come after the header and both locked rows are built, since it writes through
    // m_initials, m_email and m_iin, which have no initial value before that.
    showProfile(profile);
    // The subscription is kept in a member so that dismiss() can end it. Only the next state is
    // used; the previous one is ignored.
    m_profileWatch = m_scope.listen(
        userProfileProvider, [this](const std::optional<UserProfile>&,
                                    const std::optional<UserProfile>& next) { showProfile(next); });
    // Comes last, when the card has its whole content to be measured.
    fitToHost();
}

// Refreshes what the user cannot edit. A missing profile is treated like one with empty texts, so
// the e-mail and IIN rows turn to the dash instead of keeping old values.
void ProfileSettingsDialog::showProfile(const std::optional<UserProfile>& profile)
{
    using namespace profile_card;
    const QString initials = userInitials(profile);
    m_initials->setText(initials.isEmpty() ? kNoValue : initials);
    showLocked(*m_email, profile ? profile->email : QString());
    showLocked(*m_iin, profile ? profile->iin : QString());
}

void ProfileSettingsDialog::save()
{
    // Enter in a field, the button and outside callers all lead here. If two of them fire for one
    // key press, the second finds m_busy set and sends nothing.
    if (m_busy || m_closed)
        return;
    setBusy(true);
    // Both are taken before the request starts, so the answer does not have to look them up. The
    // host is the window under the dialog and may go away in the meantime, hence the QPointer.
    const QPointer<QWidget> host = parentWidget();
    TimeSource* time = &m_scope.read(timeSourceProvider);
    m_scope.notifier(userProfileProvider)
        .save(m_firstName->text().trimmed(), m_lastName->text().trimmed())
        .then(guarded(this,
                      [this, host, time](QFuture<bool> done) {
                          // A dismissed dialog still exists until the event loop deletes it, so
                          // the answer can arrive in between. The flag covers that gap, where a
                          // check for a living object would not.
                          if (m_closed)
                              return;
                          // Unlocked before the result is looked at, so that after a failure the
                          // fields can be edited and saved again with the typed text intact.
                          setBusy(false);
                          if (done.result()) {
                              dismiss();
                              return;
                          }
                          showToast(host, ProfileTexts::saveFailed(), *time);
                      }))
        .onFailed([](const OwnerGone&) {});
}

// The single place that changes m_busy, so the flag, the button's busy look and the enabled state
// of the two fields stay in step. Each setBusy(true) needs a matching setBusy(false), or the form
// stays locked.
void ProfileSettingsDialog::setBusy(bool busy)
{
    m_busy = busy;
    m_save->showBusy(busy, m_scope.read(timeSourceProvider), 18);
    m_firstName->setEnabled(!busy);
    m_lastName->setEnabled(!busy);
}

void ProfileSettingsDialog::dismiss()
{
    if (m_closed)
        return;
    // The flag goes up first, so anything triggered by the steps below already sees a closed
    // dialog. The watch is cancelled because the object outlives this call, and a new profile
    // should not update a hidden card. deleteLater() lets the click or key handler that led here
    // return before its button is destroyed.
    m_closed = true;
    m_profileWatch.cancel();
    hide();
    deleteLater();
}

} // namespace zt
