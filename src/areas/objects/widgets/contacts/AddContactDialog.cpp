/*
 * Asks for a new contact in a card laid over the window and hands the result back as a future.
 * showAddContactDialog() finds the window, builds the dialog, takes its future and then starts it.
 * Inside, a ContactEditor sits in a ContactsScroll; its saved callback and the close icon both end
 * in choose(), which settles the answer. While the dialog is open, an event filter on the editor
 * keeps the card's height in step with the form.
 */
#include "areas/objects/widgets/contacts/AddContactDialog.h"

#include "areas/objects/texts/ObjectContactsTexts.h"
#include "areas/objects/widgets/contacts/ContactEditor.h"
#include "areas/objects/widgets/contacts/ContactsScroll.h"
#include "base/Palette.h"
#include "kit/components/OverlayDialog.h"
#include "kit/components/Surface.h"
#include "kit/components/TooltipIconButton.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace zt {

namespace add_contact_dialog {

class AddContactDialog : public OverlayQuestion<std::optional<ObjectContact>>
{
public:
    AddContactDialog(QWidget* host, ObjectContactsRepository& contacts, const QString& deviceId,
                     TimeSource& time)
        : OverlayQuestion(host, colourAt(palette::dialogSurface),
                          {.maxWidth = 520, .sideMargin = 16, .verticalMargin = 12}, std::nullopt)
    {
        setObjectName(QStringLiteral("addContactDialog"));
        QWidget* card = this->card();
        auto* column = new QVBoxLayout(card);
        column->setContentsMargins(20, 16, 20, 16);
        auto* header = new QHBoxLayout;
        QLabel* title = makeLabel(ObjectContactsTexts::dialogTitle(), 17, QFont::DemiBold,
                                  colourAt(palette::white), card);
        title->setWordWrap(true);
        header->addWidget(title, 1);
        auto* close = new TooltipIconButton(
            AppIconData{QStringLiteral("closeCircle")}, CommonTexts::close(),
            [this] { choose(std::nullopt); }, card);
        close->setObjectName(QStringLiteral("addContactClose"));
        header->addWidget(close);
        column->addLayout(header);
        m_scroll = new ContactsScroll(card, ContactsScroll::Hint::wholeContent);
        // The missing contact makes the editor create one instead of updating. It then builds no
        // cancel button, so the cancel callback can stay empty, and its padding is 0 because the
        // card's column already has margins.
        m_editor = new ContactEditor(
            contacts, time, deviceId, std::nullopt,
            [this](const ObjectContact& saved) { choose(saved); }, {}, 0, m_scroll);
        m_scroll->setContent(m_editor);
        column->addWidget(m_scroll, 1);
        // A phone field more or less changes the form's height: the card follows it.
        m_editor->installEventFilter(this);
        fitToHost();
    }

    void start()
    {
        present();
        m_editor->firstNameField()->setFocus(Qt::PopupFocusReason);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt posts LayoutRequest to the editor when its layout was invalidated, for example by an
        // added or removed phone row.
        if (watched == m_editor && event->type() == QEvent::LayoutRequest) {
            // The card's layout keeps the form's old height until it is told.
            m_scroll->updateGeometry();
            card()->layout()->invalidate();
            fitToHost();
        }
        // The event is passed on, so the editor still gets to lay itself out.
        return OverlayQuestion::eventFilter(watched, event);
    }

private:
    ContactsScroll* m_scroll;
    ContactEditor* m_editor;
};

} // namespace add_contact_dialog

QFuture<std::optional<ObjectContact>> showAddContactDialog(QWidget* context,
                                                           ObjectContactsRepository& contacts,
                                                           const QString& deviceId,
                                                           TimeSource& time)
{
    // The dialog covers the whole window of the context, not just the context widget.
    QWidget* host = context ? context->window() : nullptr;
    // With nowhere to show the dialog, the caller gets a finished future holding no contact, the
    // same answer as a dismissal.
    if (!host)
        return QtFuture::makeReadyFuture(std::optional<ObjectContact>());
    auto* dialog = new add_contact_dialog::AddContactDialog(host, contacts, deviceId, time);
    QFuture<std::optional<ObjectContact>> answer = dialog->answer();
    dialog->start();
    return answer;
}

} // namespace zt
