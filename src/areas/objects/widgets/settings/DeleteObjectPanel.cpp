/*
 * Draws the danger tile and the bin from a single source, the state of trashProvider. Each change
 * of that state runs render(), which replaces the tile and the rows, and then showMessageOnce().
 * Presses change no widget themselves: they call the notifier, and what it does comes back as the
 * next state. The constructor builds the fixed frame and draws once, and start() asks for the
 * load. A deletion runs through the confirmation dialog, the bin's notifier and last the reload of
 * the objects list.
 */
#include "areas/objects/widgets/settings/DeleteObjectPanel.h"

#include "app/state/ProviderScope.h"
#include "app/time/TimeSource.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/settings/BinEntryLine.h"
#include "areas/objects/settings/DeleteObjectChoice.h"
#include "areas/objects/texts/DeleteObjectTexts.h"
#include "areas/objects/texts/ObjectSettingsTexts.h"
#include "areas/objects/trash/TrashNotifier.h"
#include "areas/objects/trash/TrashTexts.h"
#include "areas/objects/widgets/settings/DeleteObjectDialog.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/CardScrollBar.h"
#include "kit/components/DangerActionTile.h"
#include "kit/components/OutsideText.h"
#include "kit/components/SectionCaption.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/texts/CommonTexts.h"

#include "l10n/texts/ObjectTexts.h"
#include <QtCore/QTimer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace zt {

namespace {

// The room of a bin entry's name before it is cut.
constexpr qsizetype kBinNameRoom = 120;

// Colour, pressability and enabled state are all set here from one flag and never updated later,
// so a button follows the bin's busy state only because render() makes a new one each time.
Surface* binRestoreButton(bool enabled, std::function<void()> onPress, QWidget* parent)
{
    auto* button = new Surface(parent);
    button->setObjectName(QStringLiteral("binRestoreButton"));
    button->setRadius(8);
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(10, 6, 10, 6);
    const QColor accent = colourAt(accentColour());
    row->addWidget(makeLabel(TrashTexts::restore(), 15, QFont::DemiBold,
                             enabled ? accent : withOpacity(accent, 0.4), button));
    button->setAccessibleName(TrashTexts::restore());
    button->setOnPress(std::move(onPress));
    button->setPressable(enabled);
    button->setEnabled(enabled);
    button->setHoverOverlay(withOpacity(accent, 0.12));
    button->setKeyboardFocusRing(accent);
    return button;
}

} // namespace

DeleteObjectPanel::DeleteObjectPanel(ProviderScope& scope, const QString& deviceId,
                                     const QString& name, const QString& number, bool armed,
                                     QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_time(scope.read(timeSourceProvider)), m_deviceId(deviceId), m_name(name), m_number(number),
      m_armed(armed)
{
    setObjectName(QStringLiteral("deleteObjectPanel"));
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    useCardScrollBar(*scroll);
    scroll->setWidgetResizable(true);
    frame->addWidget(scroll);
    auto* content = new QWidget;
    scroll->setWidget(content);
    // The scroll area fills what it holds; the section shows the pane's own ground.
    content->setAutoFillBackground(false);
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(24, 24, 24, 24);
    // The gap before the bin's caption allows for this spacing: the layout adds its own 12 between
    // tile and caption, so a spacer of 28 - 12 = 16 makes 28 in all.
    m_column->setSpacing(12);
    m_column->addWidget(new SectionCaption(ObjectTexts::dangerZone(), content));
    // The tile goes here, at index 1, and is made anew with each state.
    m_column->addSpacing(28 - m_column->spacing());

    auto* caption = new QHBoxLayout;
    caption->setSpacing(8);
    caption->addWidget(new SectionCaption(DeleteObjectTexts::deletedObjects(), content));
    m_loading = new SmallSpinner(m_time, 14, 2, colourAt(accentColour()), content);
    m_loading->setObjectName(QStringLiteral("binLoading"));
    caption->addWidget(m_loading);
    caption->addStretch(1);
    m_column->addLayout(caption);
    // The box and the tile are siblings: render() takes the box's parent as the parent of each new
    // tile, so moving the box into another widget would move the tile's parent with it.
    m_binBox = new Surface(content);
    m_binColumn = new QVBoxLayout(m_binBox);
    m_binColumn->setContentsMargins(0, 0, 0, 0);
    m_binColumn->setSpacing(1);
    m_column->addWidget(m_binBox);
    QLabel* hint =
        makeLabel(TrashTexts::hint(), 12, QFont::Normal, colourAt(palette::secondaryText), content);
    hint->setWordWrap(true);
    m_column->addWidget(hint);
    m_column->addStretch(1);

    // The new state is drawn before its message is looked at. The message needs both states,
    // because only a comparison tells a new text from one that is still standing.
    keep(m_scope.listen(trashProvider, [this](const TrashState& before, const TrashState& after) {
        render();
        showMessageOnce(before.message, after.message);
    }));
    // Draws the state as it stands, so a bin that is already filled shows at once and the tile
    // exists before the load begins.
    render();
}

void DeleteObjectPanel::start()
{
    // Outside the first build, so that the load's first state reaches a built section.
    QTimer::singleShot(0, this, [this] {
        // Asked when the timer fires, not when it is set, since the panel may be released in
        // between. If the panel is destroyed first, the timer's context object drops the call
        // altogether.
        if (!isReleased())
            m_scope.notifier(trashProvider).load();
    });
}

// Armed comes before deleted: an object that is both gets the armed text. A busy bin does not
// change the words, although render() then withholds the action.
QString DeleteObjectPanel::tileDescription() const
{
    const TrashState& state = m_scope.read(trashProvider);
    if (m_armed)
        return DeleteObjectTexts::armed();
    if (state.isDeleted(m_deviceId))
        return DeleteObjectTexts::alreadyDeleted();
    return DeleteObjectTexts::erases();
}

QString DeleteObjectPanel::emptyText() const
{
    // The label exists only while the bin is empty and not loading, so during a first load this
    // gives an empty string even though there are no rows.
    return m_empty ? m_empty->text() : QString();
}

bool DeleteObjectPanel::isLoadingShown() const
{
    // Visibility is asked relative to the panel, so the answer is right even while the panel
    // itself is not on screen.
    return m_loading->isVisibleTo(this);
}

// Chains question, deletion and reload into one future. Each step returns a future of its own, and
// the two unwrap() calls flatten them, so the caller's future ends after the last step and not
// when the dialog closes.
QFuture<void> DeleteObjectPanel::confirmAndDelete()
{
    const QString value = deleteConfirmationValue(m_number, m_deviceId);
    // The continuations capture these locals and never the panel, which may be gone by then. The
    // scope is held by reference and so must outlive the whole chain.
    ProviderScope& scope = m_scope;
    const QString deviceId = m_deviceId;
    // The section may close while the question is up; the bin and the list are the
    // application's, so an answer given still deletes and reloads through them.
    return showDeleteObjectDialog(this, value, m_name, m_number)
        .then([&scope, deviceId](std::optional<DeleteObjectChoice> choice) -> QFuture<void> {
            // No choice means the question was cancelled: the future ends at once and the notifier
            // is not called.
            if (!choice)
                return QtFuture::makeReadyFuture();
            return scope.notifier(trashProvider)
                .deleteObject(deviceId, choice->hard, choice->reason, choice->wipeDevice)
                .then([&scope](bool deleted) {
                    // Without a deletion the objects list has not changed through this call, so it
                    // is not reloaded.
                    if (!deleted)
                        return QtFuture::makeReadyFuture();
                    return scope.notifier(objectsListProvider).reloadObjectsList();
                })
                .unwrap();
        })
        .unwrap();
}

// Rebuilds everything that depends on the state, in the order tile, spinner, rows. Replaced
// widgets go through deleteLater(), because a state change may arrive while a press on one of them
// is still being handled.
void DeleteObjectPanel::render()
{
    const TrashState& state = m_scope.read(trashProvider);
    const bool usable = !m_armed && !state.busy && !state.isDeleted(m_deviceId);
    // Stays empty unless the object may be deleted now, for instance with a disarmed object that
    // is already in the bin; the tile is then given no action.
    std::function<void()> action;
    if (usable)
        action = [this] { confirmAndDelete(); };
    auto* tile = new DangerActionTile(m_time, QStringLiteral("trashBin2"),
                                      ObjectSettingsTexts::deleteObject(), tileDescription(),
                                      std::move(action), state.busy, m_binBox->parentWidget());
    // Read before the old tile is hidden, since hiding a widget takes its focus away. The new tile
    // gets the keyboard back below, so keyboard users keep their place.
    const bool hadFocus = m_tile && m_tile->hasFocus();
    if (m_tile) {
        m_column->replaceWidget(m_tile, tile);
        m_tile->deleteLater();
        m_tile->hide();
    } else {
        // Index 1 lies between the section's caption at 0 and the spacer, which moves to 2. Later
        // tiles take over this place through replaceWidget().
        m_column->insertWidget(1, tile);
    }
    m_tile = tile;
    if (hadFocus)
        m_tile->setFocus(Qt::OtherFocusReason);

    m_loading->setVisible(state.loading);
    // Hidden at once, because deleteLater() leaves them alive until the event loop runs and the
    // layout would give them room beside the new rows.
    for (Surface* row : std::as_const(m_rows)) {
        row->hide();
        row->deleteLater();
    }
    m_rows.clear();
    m_restores.clear();
    // The label sits in a box of its own, so its parent is removed and takes the label with it.
    // The pointer is cleared because emptyText() reads it.
    if (m_empty) {
        m_empty->parentWidget()->hide();
        m_empty->parentWidget()->deleteLater();
        m_empty = nullptr;
    }
    // The 1-px gaps between rows show the box's near-black as their dividers.
    m_binBox->setFill(state.items.isEmpty() ? QColor(Qt::transparent)
                                            : colourAt(palette::pageBackground));
    if (state.items.isEmpty()) {
        // While an empty bin loads, the spinner alone speaks: calling the bin empty would be
        // premature.
        if (state.loading)
            return;
        auto* box = new Surface(m_binBox);
        box->setFill(colourAt(palette::switchOffSurface));
        box->setRadius(12);
        auto* line = new QHBoxLayout(box);
        line->setContentsMargins(16, 16, 16, 16);
        m_empty = makeLabel(TrashTexts::empty(), 14, QFont::Normal,
                            colourAt(palette::secondaryText), box);
        line->addWidget(m_empty);
        m_binColumn->addWidget(box);
        return;
    }
    // Read once, so that the second lines of all rows are reckoned from the same moment.
    const QDateTime now = m_time.now();
    for (const TrashedObject& entry : state.items) {
        auto* row = new Surface(m_binBox);
        row->setObjectName(QStringLiteral("binRow"));
        row->setFill(colourAt(palette::switchOffSurface));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(16, 12, 12, 12);
        line->setSpacing(12);
        line->addWidget(makeIcon(QStringLiteral("history"), 22, colourAt(palette::mutedText), row),
                        0, Qt::AlignVCenter);
        auto* words = new QVBoxLayout;
        words->setSpacing(2);
        QLabel* name = makeLabel(QString(), 16, QFont::Medium, colourAt(palette::white), row);
        setOutsideText(*name,
                       entry.objectName.isEmpty() ? CommonTexts::unnamed() : entry.objectName,
                       kBinNameRoom);
        name->setObjectName(QStringLiteral("binRowName"));
        // A long name is cut at the pane's edge rather than widen the pane.
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        words->addWidget(name);
        QLabel* second =
            makeLabel(QString(), 13, QFont::Normal, colourAt(palette::secondaryText), row);
        setOutsideText(*second, binEntrySecondLine(entry, now), kBinNameRoom);
        second->setObjectName(QStringLiteral("binRowLine"));
        // In a narrow pane the days go to a line of their own.
        second->setWordWrap(true);
        words->addWidget(second);
        line->addLayout(words, 1);
        // The entry's restorable flag is not consulted here: the service decides.
        const QString deviceId = entry.deviceId;
        // The press keeps its own copy of the id, as the entry belongs to a state that may be
        // replaced before the press. While the bin is busy every restore button is off.
        Surface* restore = binRestoreButton(
            !state.busy,
            [this, deviceId] { m_scope.notifier(trashProvider).restoreTrashedObject(deviceId); },
            row);
        line->addWidget(restore, 0, Qt::AlignVCenter);
        m_binColumn->addWidget(row);
        // Both lists grow together, so the button at an index belongs to the row at that index.
        m_rows.append(row);
        m_restores.append(restore);
    }
}

// Shows a text only when it differs from the one before: from none to "A" gives a toast, while "A"
// to "A", as when only the busy flag changes, and "A" to none give nothing. Clearing the message
// afterwards lets the same text be shown again when it next occurs.
void DeleteObjectPanel::showMessageOnce(const std::optional<QString>& before,
                                        const std::optional<QString>& after)
{
    if (!after || after == before)
        return;
    showToast(this, *after, m_time);
    // After the listeners of this change have all seen it.
    QTimer::singleShot(0, this, [this] {
        if (!isReleased())
            m_scope.notifier(trashProvider).clearMessage();
    });
}

} // namespace zt
