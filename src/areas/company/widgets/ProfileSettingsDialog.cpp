#include "areas/company/widgets/ProfileSettingsDialog.h"

#include "api/session/UserProfileNotifier.h"
#include "app/async/Futures.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/company/texts/ProfileTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace zt {

namespace {

QLabel* caption(const QString& text, QWidget* parent)
{
    return makeLabel(text, 12, QFont::Medium, colourAt(palette::secondaryText), parent);
}

QLineEdit* nameField(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(objectName);
    field->setText(text);
    field->setFixedHeight(44);
    field->setStyleSheet(QStringLiteral("QLineEdit { background: #19242E; color: white; "
                                        "border: 1px solid #1A2C3E; border-radius: 8px; "
                                        "padding: 0 12px; font-size: 15px; }"));
    return field;
}

// A value the service holds and the user cannot change here: shown as plain text, cut to a
// line.
QLabel* systemValue(const QString& objectName, const QString& text, QWidget* parent)
{
    QLabel* value = makeLabel(QString(), 15, QFont::Normal, colourAt(palette::white), parent);
    value->setObjectName(objectName);
    setOutsideText(*value, text.trimmed().isEmpty() ? QStringLiteral("—") : text.trimmed(),
                   text_room::line);
    return value;
}

} // namespace

ProfileSettingsDialog* ProfileSettingsDialog::open(ProviderScope& scope, QWidget* context)
{
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return nullptr;
    auto* dialog = new ProfileSettingsDialog(scope, host);
    dialog->present();
    dialog->m_firstName->setFocus(Qt::PopupFocusReason);
    return dialog;
}

ProfileSettingsDialog::ProfileSettingsDialog(ProviderScope& scope, QWidget* host)
    : OverlayDialog(host, colourAt(palette::cardSurface),
                    {.maxWidth = kWidth, .sideMargin = 24, .verticalMargin = 32}),
      m_scope(scope)
{
    setObjectName(QStringLiteral("profileSettingsDialog"));
    const std::optional<UserProfile> profile = m_scope.read(userProfileProvider);
    QWidget* card = this->card();
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(10);

    auto* titleRow = new QHBoxLayout;
    QLabel* title =
        makeLabel(ProfileTexts::title(), 20, QFont::DemiBold, colourAt(palette::white), card);
    title->setWordWrap(true);
    titleRow->addWidget(title, 1);
    m_close = new DialogActionButton(
        CommonTexts::close(), [this] { dismiss(); }, false, card);
    m_close->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_close->setFixedHeight(36);
    titleRow->addWidget(m_close, 0, Qt::AlignTop);
    column->addLayout(titleRow);

    column->addSpacing(6);
    column->addWidget(
        makeLabel(ProfileTexts::personalData(), 15, QFont::Medium, colourAt(palette::white), card));
    column->addWidget(caption(ProfileTexts::firstName(), card));
    m_firstName = nameField(QStringLiteral("profileFirstName"),
                            profile ? profile->firstName : QString(), card);
    column->addWidget(m_firstName);
    column->addWidget(caption(ProfileTexts::lastName(), card));
    m_lastName =
        nameField(QStringLiteral("profileLastName"), profile ? profile->lastName : QString(), card);
    column->addWidget(m_lastName);

    column->addSpacing(10);
    column->addWidget(makeLabel(ProfileTexts::systemData(), 11, QFont::DemiBold,
                                colourAt(palette::secondaryText), card, 1.2));
    column->addWidget(caption(ProfileTexts::email(), card));
    m_email =
        systemValue(QStringLiteral("profileEmail"), profile ? profile->email : QString(), card);
    column->addWidget(m_email);
    column->addWidget(caption(ProfileTexts::iin(), card));
    m_iin = systemValue(QStringLiteral("profileIin"), profile ? profile->iin : QString(), card);
    column->addWidget(m_iin);

    column->addSpacing(12);
    auto* saveRow = new QHBoxLayout;
    m_save = new DialogActionButton(
        ProfileTexts::saveChanges(), [this] { save(); }, true, card);
    saveRow->addWidget(m_save, 1);
    m_spinner =
        new SmallSpinner(m_scope.read(timeSourceProvider), 20, 2.5, colourAt(accentColour()), card);
    m_spinner->hide();
    saveRow->addWidget(m_spinner, 0, Qt::AlignVCenter);
    column->addLayout(saveRow);
    setDefaultButton(m_save);
    // Enter in a name saves, as the default button would.
    for (QLineEdit* field : {m_firstName, m_lastName})
        QObject::connect(field, &QLineEdit::returnPressed, this, [this] { save(); });

    fitToHost();
}

void ProfileSettingsDialog::save()
{
    if (m_busy || m_closed)
        return;
    setBusy(true);
    const QPointer<QWidget> host = parentWidget();
    TimeSource* time = &m_scope.read(timeSourceProvider);
    m_scope.notifier(userProfileProvider)
        .save(m_firstName->text().trimmed(), m_lastName->text().trimmed())
        .then(guarded(this,
                      [this, host, time](QFuture<bool> done) {
                          if (m_closed)
                              return;
                          setBusy(false);
                          if (done.result()) {
                              dismiss();
                              return;
                          }
                          showToast(host, ProfileTexts::saveFailed(), *time);
                      }))
        .onFailed([](const OwnerGone&) {});
}

void ProfileSettingsDialog::setBusy(bool busy)
{
    m_busy = busy;
    m_save->setPressable(!busy);
    m_save->setEnabled(!busy);
    m_spinner->setVisible(busy);
}

void ProfileSettingsDialog::dismiss()
{
    if (m_closed)
        return;
    m_closed = true;
    hide();
    deleteLater();
}

} // namespace zt
