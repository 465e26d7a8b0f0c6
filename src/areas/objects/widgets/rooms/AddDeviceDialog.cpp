/*
 * Runs the "add device" question from opening to answer. ask() builds and presents the dialog, and
 * a zero timer starts loadTypes(), whose result showTypes() turns into a dropdown in place of the
 * loading bar. Typing and choosing a type lead to render(), which sets the widgets from the name,
 * m_selectedTypeId and m_saving. submit() starts the save and either answers true or gives the
 * form back with a toast. Both requests finish later, possibly after the dialog has closed, so
 * their handlers check a QPointer and the hidden state before they touch it.
 */
#include "areas/objects/widgets/rooms/AddDeviceDialog.h"

#include "api/envelope/JsonValues.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/state/NotifierSteps.h"
#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/DeviceMapText.h"
#include "areas/devices/RoomReading.h"
#include "areas/devices/widgets/config/ActionButtonState.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/card/ObjectCardNotifier.h"
#include "areas/objects/rooms/RoomDeviceAdd.h"
#include "areas/objects/rooms/RoomsApi.h"
#include "areas/objects/texts/RoomsTexts.h"
#include "areas/relay/widgets/editor/FormDropdownField.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/LabeledTextField.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>

namespace zt {

QFuture<bool> AddDeviceDialog::ask(QWidget* context, ProviderScope& scope, const QString& hubId,
                                   const QString& roomId)
{
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return QtFuture::makeReadyFuture(false);
    auto* dialog = new AddDeviceDialog(host, scope, hubId, roomId);
    QFuture<bool> answer = dialog->answer();
    dialog->present();
    dialog->m_name->field()->setFocus(Qt::PopupFocusReason);
    return answer;
}

// The false passed to the base is the answer for a dialog closed without a choice. The 48 in the
// width is the card's two side margins of 24.
AddDeviceDialog::AddDeviceDialog(QWidget* host, ProviderScope& scope, QString hubId, QString roomId)
    : OverlayQuestion(host, colourAt(palette::dialogSurface),
                      {.maxWidth = kContentWidth + 48, .sideMargin = 16, .verticalMargin = 12},
                      false),
      m_scope(scope), m_hubId(std::move(hubId)), m_roomId(std::move(roomId))
{
    setObjectName(QStringLiteral("addDeviceDialog"));
    QWidget* card = this->card();
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(0);
    QLabel* title =
        makeLabel(AddDeviceTexts::title(), 18, QFont::DemiBold, colourAt(palette::white), card);
    column->addWidget(title);
    column->addSpacing(16);
    m_name = new LabeledTextField(AddDeviceTexts::nameLabel(), QString(), card);
    m_name->setObjectName(QStringLiteral("addDeviceName"));
    m_name->field()->setPlaceholderText(AddDeviceTexts::nameHint());
    // Whether "Add" is usable depends on the name, so each edit renders again.
    QObject::connect(m_name->field(), &QLineEdit::textChanged, this, [this] { render(); });
    // Enter goes to submit() directly, past the button's disabled state; submit() checks mayAdd()
    // itself, so Enter on a blank name does nothing.
    QObject::connect(m_name->field(), &QLineEdit::returnPressed, this, [this] { submit(); });
    column->addWidget(m_name);
    column->addSpacing(16);
    // The type list's own label comes with it; until then the bar has this one.
    m_loadingLabel = makeLabel(AddDeviceTexts::typeLabel(), 12, QFont::Normal,
                               colourAt(palette::secondaryText), card);
    column->addWidget(m_loadingLabel);
    column->addSpacing(4);
    m_loading = new QProgressBar(card);
    m_loading->setObjectName(QStringLiteral("addDeviceTypesLoading"));
    // An empty range makes the bar show activity without a percentage, as the length of the
    // request is unknown.
    m_loading->setRange(0, 0);
    m_loading->setTextVisible(false);
    m_loading->setFixedHeight(4);
    m_loading->setAccessibleName(AddDeviceTexts::typeLabel());
    m_loading->setStyleSheet(
        QStringLiteral("QProgressBar { background: #1E293B; border: none; border-radius: 2px; }"
                       "QProgressBar::chunk { background: %1; border-radius: 2px; }")
            .arg(colourAt(accentColour()).name()));
    // These spacers stay in the layout when the dropdown takes the bar's place: 4 + 8 = 12 above
    // it and 8 + 16 = 24 below it.
    column->addSpacing(8);
    column->addWidget(m_loading);
    column->addSpacing(8);
    column->addSpacing(16);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_cancel = new DialogActionButton(
        CommonTexts::cancel(), [this] { choose(false); }, false, card);
    m_cancel->setObjectName(QStringLiteral("addDeviceCancel"));
    m_add = new DialogActionButton(
        AddDeviceTexts::add(), [this] { submit(); }, true, card);
    m_add->setObjectName(QStringLiteral("addDeviceSubmit"));
    buttons->addWidget(m_cancel, 1);
    buttons->addWidget(m_add, 1);
    column->addLayout(buttons);
    setDefaultButton(m_add);
    // At this point there is no name and no type, so "Add" starts disabled.
    render();
    fitToHost();
    // The types are asked for once the dialog is up, so that it opens at once whatever the
    // service takes.
    QPointer<AddDeviceDialog> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->loadTypes();
    });
}

QString AddDeviceDialog::typeLabelOf(const QJsonObject& type)
{
    return deviceValueText(firstPresent(type, {"description", "name"}));
}

// An id that comes out empty can still be listed and chosen, but mayAdd() then refuses it.
QString AddDeviceDialog::typeIdOf(const QJsonObject& type)
{
    return jsonIdString(type.value(QLatin1String("id")));
}

QStringList AddDeviceDialog::typeLabels() const
{
    QStringList labels;
    for (const QJsonObject& type : m_deviceTypes)
        labels.append(typeLabelOf(type));
    return labels;
}

// The request captures the scope and not the dialog, so starting it needs nothing from a dialog
// that may be gone.
void AddDeviceDialog::loadTypes()
{
    QPointer<AddDeviceDialog> self(this);
    using Types = QList<QJsonObject>;
    ProviderScope* scope = &m_scope;
    requestOf<Types>([scope] { return scope->read(roomsApiProvider).fetchDeviceTypes(); })
        .then(guarded(this,
                      [self](QFuture<Types> done) {
                          // Declared outside the try block so that a failed request leaves an
                          // empty list, and showTypes() still replaces the bar with a dropdown
                          // that has no choices.
                          Types types;
                          try {
                              // result() rethrows the exception a failed future holds, which is
                              // why the call sits inside the try.
                              types = done.result();
                          } catch (const std::exception& error) {
                              // No types leaves nothing to add; the dialog can still be cancelled.
                              appLogger().warning(QStringLiteral("✗ Device types: ") +
                                                  QString::fromUtf8(error.what()));
                          } catch (...) {
                              appLogger().warning(QStringLiteral("✗ Device types"));
                          }
                          // A closed dialog may still exist for a while, so being alive is not
                          // enough; a hidden one is left alone.
                          if (self && !self->isHidden())
                              self->showTypes(std::move(types));
                      }))
        .onFailed([] {});
}

// Runs once per dialog: it uses up the loading bar, and m_loading is null from then on.
void AddDeviceDialog::showTypes(QList<QJsonObject> types)
{
    m_deviceTypes = std::move(types);
    m_loadingTypes = false;
    QList<FormDropdownField::Choice> choices;
    // Each choice carries the type's id as its value, and that value is what comes back to
    // chooseType().
    for (const QJsonObject& type : m_deviceTypes)
        choices.append({roomText(typeLabelOf(type), text_room::line), typeIdOf(type)});
    m_types = new FormDropdownField(
        AddDeviceTexts::typeLabel(), choices,
        [this](const QVariant& value) { chooseType(value.toString()); }, card());
    m_types->setObjectName(QStringLiteral("addDeviceType"));
    // An empty value with the hint preselects nothing, so the user has to pick a type even when
    // there is just one.
    m_types->showValue(QVariant(), AddDeviceTexts::typeHint());
    // The cast relies on the constructor having given the card a QVBoxLayout; it must change if
    // that layout does.
    auto* column = static_cast<QVBoxLayout*>(card()->layout());
    // replaceWidget() swaps only the layout's entry. The bar remains a child of the card, so it
    // has to be hidden and deleted separately.
    column->replaceWidget(m_loading, m_types);
    m_loading->hide();
    m_loading->deleteLater();
    m_loading = nullptr;
    m_loadingLabel->hide();
    m_types->show();
    render();
    // The dropdown need not be as high as the 4-pixel bar and its label, so the dialog is fitted
    // again.
    fitToHost();
}

void AddDeviceDialog::chooseType(const QString& id)
{
    m_selectedTypeId = id;
    render();
}

// The one condition for both the button and submit(). A name of spaces trims to nothing and is
// refused, and the optional is tested before it is dereferenced.
bool AddDeviceDialog::mayAdd() const
{
    return !m_name->text().trimmed().isEmpty() && m_selectedTypeId &&
           !m_selectedTypeId->isEmpty() && !m_saving;
}

// Must be called after every change of m_saving or the chosen type, since nothing else updates the
// buttons. The dropdown is null until the types arrive.
void AddDeviceDialog::render()
{
    m_add->setText(m_saving ? AddDeviceTexts::saving() : AddDeviceTexts::add());
    showUsable(m_add, mayAdd());
    showUsable(m_cancel, !m_saving);
    if (m_types)
        m_types->setEnabled(!m_saving);
    // Read-only instead of disabled, so the name stays readable and the field can keep the
    // keyboard while the save runs.
    m_name->field()->setReadOnly(m_saving);
}

void AddDeviceDialog::submit()
{
    if (!mayAdd())
        return;
    // Set before the request starts, so a second Enter or click fails mayAdd() and cannot post the
    // device twice.
    m_saving = true;
    render();
    ProviderScope* scope = &m_scope;
    // Captures the scope pointer and not the dialog, so it can still clear the card's busy flag
    // after the dialog is gone; the scope has to outlive the save.
    const auto busy = [scope](bool on) {
        scope->notifier(objectCardProvider).setActionInProgress(on);
    };
    QPointer<AddDeviceDialog> self(this);
    addDeviceToRoom(m_scope.read(roomsApiProvider), m_scope.notifier(objectsListProvider), busy,
                    *m_selectedTypeId, m_hubId, m_name->text().trimmed(), m_roomId)
        .then(guarded(this,
                      [self, scope](bool added) {
                          // A dialog closed meanwhile says nothing and does not close again.
                          if (!self || self->isHidden())
                              return;
                          // Cleared before render(), which would otherwise keep the buttons
                          // unusable after a refusal and leave no way to try again.
                          self->m_saving = false;
                          if (added) {
                              self->choose(true);
                              return;
                          }
                          self->render();
                          showToast(self, AddDeviceTexts::failed(),
                                    scope->read(timeSourceProvider));
                      }))
        .onFailed([] {});
}

} // namespace zt
