/*
 * Edits a copy of a receiver in an overlay over the opener's window and gives one answer: the
 * edited receiver, or nothing. The state is split: m_copy holds what was chosen in the controls,
 * while typed texts stay in the connection tab until editedReceiver() merges the two. Each edit
 * ends in refresh(), which shows the copy in the tabs and validates the merged receiver for the
 * footer. Saving, dismissing, deleting and losing the opener all go through answer(), which lets
 * only the first of them through and schedules the dialog's deletion.
 */
#include "areas/relay/widgets/editor/ReceiverEditorDialog.h"

#include "areas/relay/texts/ReceiverEditorTexts.h"
#include "areas/relay/transport/SerialDevice.h"
#include "areas/relay/validation/ReceiverValidation.h"
#include "areas/relay/widgets/editor/EditedReceiver.h"
#include "areas/relay/widgets/editor/FormLook.h"
#include "areas/relay/widgets/editor/FormTextField.h"
#include "areas/relay/widgets/editor/ReceiverConnectionTab.h"
#include "areas/relay/widgets/editor/ReceiverEditorFooter.h"
#include "areas/relay/widgets/editor/ReceiverEditorTitleBar.h"
#include "areas/relay/widgets/editor/ReceiverFrameFormatTab.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/TabStrip.h"
#include "kit/components/TabStripItem.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedWidget>

#include <exception>

namespace zt {

namespace {
namespace editor_dialog {

// The card keeps one size while the footer's messages come and go under the keystrokes: the
// largest, or what the window leaves; the tab's content scrolls within it.
class EditorFrame : public QWidget
{
public:
    using QWidget::QWidget;

    QSize sizeHint() const override
    {
        return {ReceiverEditorDialog::kMaxWidth, ReceiverEditorDialog::kMaxHeight};
    }
    // The frame would otherwise take this from its layout, where wrapping notes make the height
    // depend on the width.
    bool hasHeightForWidth() const override { return false; }
};

QScrollArea* scrolling(QWidget* content, QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(QStringLiteral("editorPage"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership and turns on the content's background filling, so the
    // filling is switched off after this call, not before.
    scroll->setWidget(content);
    // The card's ground shows through.
    content->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    return scroll;
}

QStringList listedPorts(const std::function<QStringList()>& list)
{
    // A listing that fails leaves the list empty: the name can still be typed.
    try {
        return list ? list() : listSerialPorts();
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace editor_dialog
} // namespace

// Without an anchor no dialog opens: the result is null and done gets nullopt from the event loop,
// after open() has returned. Otherwise the dialog deletes itself once answered, so the returned
// pointer must not be used beyond that.
ReceiverEditorDialog* ReceiverEditorDialog::open(QWidget* anchor, ReceiverEditorRequest request,
                                                 Done done)
{
    QWidget* host = anchor ? anchor->window() : nullptr;
    if (!host) {
        QTimer::singleShot(0, qApp, [done = std::move(done)] {
            if (done)
                done(std::nullopt);
        });
        return nullptr;
    }
    auto* dialog = new ReceiverEditorDialog(host, std::move(request), std::move(done));
    // The answer would reach into an opener half destroyed.
    QObject::connect(anchor, &QObject::destroyed, dialog, [dialog] { dialog->abandon(); });
    dialog->present();
    dialog->m_connection->nameField()->input()->setFocus(Qt::PopupFocusReason);
    return dialog;
}

// m_copy is built from m_request, so m_request has to be declared before it in the class. In the
// body, refresh() needs both tabs and the footer, so its first call comes after they exist.
ReceiverEditorDialog::ReceiverEditorDialog(QWidget* host, ReceiverEditorRequest request, Done done)
    : OverlayDialog(host, colourAt(palette::cardSurface),
                    {.maxWidth = kMaxWidth, .sideMargin = 24, .verticalMargin = 16}),
      m_request(std::move(request)), m_done(std::move(done)),
      m_copy(openingCopy(m_request.receiver))
{
    using namespace editor_dialog;
    setObjectName(QStringLiteral("receiverEditorDialog"));
    auto* cardColumn = new QVBoxLayout(card());
    cardColumn->setContentsMargins(0, 0, 0, 0);
    auto* frame = new EditorFrame(card());
    cardColumn->addWidget(frame);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Both title bar callbacks leave without saving; a new receiver gets an empty function for the
    // first.
    const bool isNew = m_request.isNew;
    m_titleBar = new ReceiverEditorTitleBar(
        isNew ? ReceiverEditorTexts::titleNew() : ReceiverEditorTexts::titleExisting(),
        isNew ? std::function<void()>() : [this] { dismiss(); }, [this] { dismiss(); }, frame);
    column->addWidget(m_titleBar);
    // A layout of its own keeps the strip's place above the pages while showTabStrip() deletes and
    // recreates the strip.
    m_tabPlace = new QVBoxLayout;
    m_tabPlace->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_tabPlace);

    const auto changeCopy = [this](const std::function<void(ReceiverConfig&)>& edit) {
        change(edit);
    };
    // The tabs start without a parent; scrolling() hands them to their scroll areas.
    m_connection = new ReceiverConnectionTab(m_copy, {.change = changeCopy,
                                                      .textEdited = [this] { refresh(); },
                                                      .refreshPorts = [this] { refreshPorts(); }});
    m_frameFormat = new ReceiverFrameFormatTab(m_copy, changeCopy);
    m_pages = new QStackedWidget(frame);
    // On the pages alone: a style sheet over the tab strip would give its row the window's
    // light ground.
    m_pages->setStyleSheet(form_look::editorStyle());
    m_pages->addWidget(scrolling(m_connection, m_pages));
    m_pages->addWidget(scrolling(m_frameFormat, m_pages));
    column->addWidget(m_pages, 1);

    std::function<void()> onDelete;
    if (m_request.onDelete)
        onDelete = [this] { deleteReceiver(); };
    m_footer = new ReceiverEditorFooter([this] { save(); }, std::move(onDelete), frame);
    column->addWidget(m_footer);
    setDefaultButton(m_footer->saveButton());

    // The keyboard moving into a field out of sight scrolls it into view, from wherever it came.
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // The widget is null when focus leaves the application. Only the current tab scrolls, with
        // a margin of 16 px around the widget.
        auto* scroll = tabScrollArea(m_tab);
        if (now && scroll && scroll->widget() && scroll->widget()->isAncestorOf(now))
            scroll->ensureWidgetVisible(now, 16, 16);
    });

    showTabStrip();
    m_ports = listedPorts(m_request.listPorts);
    m_connection->setPorts(m_ports);
    refresh();
    fitToHost();
}

ReceiverConfig ReceiverEditorDialog::editedReceiver() const
{
    // The prefix picks the free function, which the member of the same name would hide.
    return zt::editedReceiver(m_copy, m_connection->texts());
}

std::optional<ReceiverIssue> ReceiverEditorDialog::issue() const
{
    return validateReceiver(editedReceiver());
}

void ReceiverEditorDialog::selectTab(int index)
{
    // With two pages only 0 and 1 pass, and choosing the current tab again does not rebuild the
    // strip.
    if (index < 0 || index >= m_pages->count() || index == m_tab)
        return;
    m_tab = index;
    m_pages->setCurrentIndex(index);
    showTabStrip();
}

QScrollArea* ReceiverEditorDialog::tabScrollArea(int index) const
{
    return qobject_cast<QScrollArea*>(m_pages->widget(index));
}

void ReceiverEditorDialog::refreshPorts()
{
    // The typed name stays whatever the list now holds: a port that went away is still the
    // receiver's until the operator changes it.
    m_ports = editor_dialog::listedPorts(m_request.listPorts);
    m_connection->setPorts(m_ports);
}

void ReceiverEditorDialog::save()
{
    // An invalid receiver keeps the editor open; refresh() has already given the footer the
    // reason.
    if (m_answered || issue())
        return;
    answer(editedReceiver());
}

void ReceiverEditorDialog::dismiss()
{
    answer(std::nullopt);
}

// Moving the timeout slider to 15, for example, puts 15 seconds into m_copy and refresh() shows
// them back; FormNumberField::showValue() blocks the slider's signals, so the round ends there.
void ReceiverEditorDialog::change(const std::function<void(ReceiverConfig&)>& edit)
{
    m_copy = m_copy.copyWith(edit);
    refresh();
}

void ReceiverEditorDialog::refresh()
{
    const ReceiverConfig edited = editedReceiver();
    m_connection->show(m_copy, edited);
    m_frameFormat->show(m_copy);
    std::optional<QString> message;
    if (const std::optional<ReceiverIssue> failed = validateReceiver(edited))
        message = failed->message();
    // The conflict warning is kept apart from the message: save() checks issue() alone, so the
    // warning by itself does not prevent saving.
    m_footer->show(channelConflictWarning(edited, m_request.channelOwners), message);
}

void ReceiverEditorDialog::showTabStrip()
{
    // The focused tab is noted before the old strip goes, as its focus goes with it; -1 means the
    // keyboard is elsewhere.
    int focusedTab = -1;
    if (m_tabStrip) {
        for (int i = 0; i < m_tabStrip->items().size(); ++i) {
            if (m_tabStrip->items().at(i)->hasFocus())
                focusedTab = i;
        }
        // Deleted at once, which also takes it out of m_tabPlace, so this must not run inside a
        // call from the strip.
        delete m_tabStrip;
    }
    m_tabStrip = new TabStrip(
        {ReceiverEditorTexts::tabConnection(), ReceiverEditorTexts::tabFrameFormat()}, m_tab,
        // Later: the strip that reports the tap is replaced.
        [this](int index) { QTimer::singleShot(0, this, [this, index] { selectTab(index); }); },
        card());
    for (TabStripItem* item : m_tabStrip->items()) {
        item->setKeyboardFocusRing(colourAt(palette::white));
        item->setAccessibleName(item->title());
    }
    m_tabPlace->addWidget(m_tabStrip);
    if (focusedTab >= 0)
        m_tabStrip->items().at(focusedTab)->setFocus(Qt::TabFocusReason);
}

void ReceiverEditorDialog::deleteReceiver()
{
    // The opener's flow asks for confirmation over the window the editor leaves.
    const std::function<void()> onDelete = m_request.onDelete;
    // The opener hears nullopt first and its deletion flow starts second. The local copy above
    // keeps onDelete usable even if the answer leads to the dialog's destruction.
    answer(std::nullopt);
    if (onDelete)
        onDelete();
}

void ReceiverEditorDialog::abandon()
{
    // Cleared first, so that answer() closes the dialog without calling the opener.
    m_done = nullptr;
    answer(std::nullopt);
}

void ReceiverEditorDialog::answer(std::optional<ReceiverConfig> result)
{
    if (m_answered)
        return;
    // Set before the callback, so a second answer arriving from within it is ignored.
    m_answered = true;
    hide();
    deleteLater();
    // Moved to a local, so the function outlives the dialog should the callback destroy it.
    const Done done = std::move(m_done);
    if (done)
        done(std::move(result));
}

} // namespace zt
