/*
 * Asks for an object's deletion to be confirmed by typing a given value, and answers with how it
 * should be deleted. The constructor builds the card and connects the switches and the
 * confirmation field to refresh, which derives texts, colours and the delete button from the
 * controls. canDelete is the one condition: refresh uses it for the button, and confirm tests it
 * again because the Return key gets there without the button. Callers go through
 * showDeleteObjectDialog, whose future holds a choice, or nullopt after Cancel.
 */
#include "areas/objects/widgets/settings/DeleteObjectDialog.h"

#include "areas/objects/texts/DeleteObjectTexts.h"
#include "areas/objects/texts/ObjectSettingsTexts.h"
#include "areas/objects/trash/TrashTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/CardScrollBar.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/LineHeight.h"
#include "kit/components/PanelCaption.h"
#include "kit/components/Surface.h"
#include "kit/components/ToggleSwitch.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace zt {

namespace {

const QString kDeleteFieldStyle =
    QStringLiteral("QLineEdit { background: #19242E; color: white; border: 1px solid #1A2C3E; "
                   "border-radius: 10px; padding: 0 12px; font-size: 14px; }");

// A switch followed by its title over its description.
QHBoxLayout* deleteSwitchRow(ToggleSwitch* toggle, QLabel* title, const QString& description,
                             QWidget* parent)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    // Aligned to the top so that the switch stays level with the title when the description wraps
    // over several lines.
    row->addWidget(toggle, 0, Qt::AlignTop);
    auto* words = new QVBoxLayout;
    words->setSpacing(4);
    title->setWordWrap(true);
    words->addWidget(title);
    QLabel* about =
        makeLabel(description, 13, QFont::Normal, colourAt(palette::secondaryText), parent);
    about->setWordWrap(true);
    setLineHeight(*about, 1.35);
    words->addWidget(about);
    row->addLayout(words, 1);
    return row;
}

} // namespace

// Order matters here: refresh uses nearly every control without a null check, so it runs only
// after all of them exist, and the height is measured after refresh because that fills in text and
// decides which lines are visible.
DeleteObjectDialog::DeleteObjectDialog(QWidget* host, const QString& confirmationValue,
                                       const QString& name, const QString& number)
    : OverlayQuestion(host, colourAt(palette::pageBackground),
                      {.maxWidth = kMaxWidth, .sideMargin = 24, .verticalMargin = 24},
                      std::nullopt),
      m_value(confirmationValue)
{
    setObjectName(QStringLiteral("deleteObjectDialog"));
    // The cast is unchecked and relies on the card being a Surface.
    static_cast<Surface*>(card())->setRadius(20);
    auto* frame = new QHBoxLayout(card());
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    auto* scroll = new QScrollArea(card());
    useCardScrollBar(*scroll);
    scroll->setWidgetResizable(true);
    frame->addWidget(scroll);
    auto* content = new QWidget;
    // Takes ownership of the content, which is why that has no parent, and turns its background
    // filling on. Switching the filling off therefore has to come after this call.
    scroll->setWidget(content);
    // The scroll area fills what it holds; the content shows the card's own ground.
    content->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(14);

    const QColor red = colourAt(palette::accentRed);
    auto* head = new QHBoxLayout;
    head->setSpacing(10);
    head->addWidget(makeIcon(QStringLiteral("dangerTriangle"), 24, red, content));
    head->addWidget(makeLabel(ObjectSettingsTexts::deleteObject(), 17, QFont::Bold, red, content),
                    1);
    column->addLayout(head);

    // Trimming serves only the test: a name of three spaces shows as unnamed, while " Hall " is
    // shown with its spaces kept.
    const QString shownName = name.trimmed().isEmpty() ? CommonTexts::unnamed() : name;
    m_objectLine = makeLabel(DeleteObjectTexts::objectLineBefore() + shownName +
                                 DeleteObjectTexts::objectLineBetween() + number,
                             15, QFont::DemiBold, colourAt(palette::white), content);
    m_objectLine->setWordWrap(true);
    column->addWidget(m_objectLine);
    for (const QString& text : {DeleteObjectTexts::removed(), DeleteObjectTexts::historyKept(),
                                DeleteObjectTexts::deviceStays()})
        column->addWidget(hintText(text, content));

    // Starts on, while the switch for immediate deletion starts off, so an untouched dialog yields
    // wipeDevice true and hard false.
    m_wipe = new ToggleSwitch(true, colourAt(accentColour()), 0.85, content);
    m_wipe->setObjectName(QStringLiteral("deleteWipeSwitch"));
    m_wipe->setOnToggled([this](bool) { refresh(); });
    column->addLayout(deleteSwitchRow(m_wipe,
                                      makeLabel(DeleteObjectTexts::wipe(), 14, QFont::DemiBold,
                                                colourAt(palette::white), content),
                                      DeleteObjectTexts::wipeDescription(), content));
    m_immediate = new ToggleSwitch(false, red, 0.85, content);
    m_immediate->setObjectName(QStringLiteral("deleteImmediateSwitch"));
    m_immediate->setOnToggled([this](bool) { refresh(); });
    m_immediateTitle = makeLabel(DeleteObjectTexts::immediate(), 14, QFont::DemiBold,
                                 colourAt(palette::white), content);
    column->addLayout(deleteSwitchRow(m_immediate, m_immediateTitle,
                                      DeleteObjectTexts::immediateDescription(), content));

    // Optional: canDelete does not look at it, so its changes need no refresh.
    m_reason = new QLineEdit(content);
    m_reason->setObjectName(QStringLiteral("deleteReasonField"));
    m_reason->setPlaceholderText(DeleteObjectTexts::reasonHint());
    m_reason->setMaxLength(kDeleteReasonMaxChars);
    m_reason->setFixedHeight(44);
    m_reason->setStyleSheet(kDeleteFieldStyle);
    // A pasted text of several lines stays one line of the field's length.
    QObject::connect(m_reason, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QString line = deleteReasonAsOneLine(text);
        // setText moves the cursor to the end and emits textChanged again, so it is called only
        // when the text really differs. The second pass gets the cleaned line and ends there,
        // provided deleteReasonAsOneLine leaves its own result unchanged.
        if (line != text)
            m_reason->setText(line);
    });
    column->addWidget(m_reason);
    column->addWidget(makeLabel(DeleteObjectTexts::reasonStored(), 12, QFont::Normal,
                                colourAt(palette::secondaryText), content));

    m_resetLine = hintText(DeleteObjectTexts::resetAlsoSent(), content);
    column->addWidget(m_resetLine);
    // Created empty; refresh puts in the text that matches the switch.
    m_consequence = hintText(QString(), content);
    column->addWidget(m_consequence);

    auto* prompt = new QHBoxLayout;
    prompt->setSpacing(0);
    QLabel* ask = makeLabel(DeleteObjectTexts::typeToConfirm(), 14, QFont::Normal,
                            colourAt(palette::secondaryText), content);
    prompt->addWidget(ask);
    QLabel* value = makeLabel(m_value, 14, QFont::DemiBold, colourAt(palette::white), content);
    value->setObjectName(QStringLiteral("deleteConfirmationValue"));
    // Lets the value be selected with the mouse and copied instead of typed by hand.
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    prompt->addWidget(value, 1);
    column->addLayout(prompt);
    m_confirmation = new QLineEdit(content);
    m_confirmation->setObjectName(QStringLiteral("deleteConfirmationField"));
    m_confirmation->setFixedHeight(44);
    m_confirmation->setStyleSheet(kDeleteFieldStyle);
    // Each edit re-evaluates the button, so it is disabled again as soon as the text stops
    // matching.
    QObject::connect(m_confirmation, &QLineEdit::textChanged, this, [this] { refresh(); });
    QObject::connect(m_confirmation, &QLineEdit::returnPressed, this, [this] { confirm(); });
    column->addWidget(m_confirmation);

    m_delete = new DialogActionButton(
        ObjectSettingsTexts::deleteObject(), [this] { confirm(); }, true, content);
    m_delete->setObjectName(QStringLiteral("deleteObjectButton"));
    column->addSpacing(6);
    column->addWidget(m_delete);
    m_cancel = new DialogActionButton(
        CommonTexts::cancel(), [this] { choose(std::nullopt); }, false, content);
    m_cancel->setFixedHeight(48);
    column->addWidget(m_cancel);
    // Cancel is registered as the default button, not the one that deletes.
    setDefaultButton(m_cancel);

    // Has to precede the measurement below: the consequence line is still empty until now, and the
    // reset line counts towards the height only while it is visible.
    refresh();
    // The card is as tall as its content where the window leaves room, and scrolls otherwise.
    const int contentHeight = column->hasHeightForWidth() ? column->heightForWidth(kMaxWidth)
                                                          : column->sizeHint().height();
    // A horizontal layout is as tall as its tallest item, so this spacer of no width sets the
    // card's height without taking room from the scroll area. With content 620 high the frame asks
    // for at least 620.
    frame->insertSpacerItem(
        0, new QSpacerItem(0, contentHeight, QSizePolicy::Fixed, QSizePolicy::Fixed));
    fitToHost();
}

// Compares the field with the value at each call and stores no result, so the button and confirm
// cannot disagree about it.
bool DeleteObjectDialog::canDelete() const
{
    return deleteConfirmationMatches(m_confirmation->text(), m_value);
}

// A snapshot of the controls at the moment of confirming. The reason is passed as it stands in the
// field and may be empty.
DeleteObjectChoice DeleteObjectDialog::choice() const
{
    return {.hard = m_immediate->isChecked(),
            .wipeDevice = m_wipe->isChecked(),
            .reason = m_reason->text()};
}

// Works out everything from the current controls and keeps nothing between calls, so it can run
// after any change and in any order. A control that affects the looks or the button must call it.
void DeleteObjectDialog::refresh()
{
    const bool immediate = m_immediate->isChecked();
    const QColor red = colourAt(palette::accentRed);
    // Changes one colour in a copy of the label's own palette, which leaves its other colours as
    // they were.
    QPalette titlePalette = m_immediateTitle->palette();
    titlePalette.setColor(QPalette::WindowText, immediate ? red : colourAt(palette::white));
    m_immediateTitle->setPalette(titlePalette);
    m_resetLine->setVisible(m_wipe->isChecked());
    m_consequence->setText(immediate ? DeleteObjectTexts::erasedAtOnce()
                                     : DeleteObjectTexts::toBin());
    setLineHeight(*m_consequence, 1.4);
    QFont font = m_consequence->font();
    font.setWeight(immediate ? QFont::DemiBold : QFont::Normal);
    m_consequence->setFont(font);
    QPalette consequencePalette = m_consequence->palette();
    consequencePalette.setColor(QPalette::WindowText,
                                immediate ? red : colourAt(palette::secondaryText));
    m_consequence->setPalette(consequencePalette);

    const bool enabled = canDelete();
    m_delete->setPressable(enabled);
    m_delete->setEnabled(enabled);
    // The fill is set by hand to match the state: full red when the value matches, the same red at
    // 0.35 opacity otherwise.
    m_delete->setFill(enabled ? red : withOpacity(red, 0.35));
}

void DeleteObjectDialog::open()
{
    present();
    // The operator came to type the number.
    m_confirmation->setFocus(Qt::PopupFocusReason);
}

// Reached from the delete button and from Return in the confirmation field. If the text does not
// match, nothing happens and the dialog stays open.
void DeleteObjectDialog::confirm()
{
    if (canDelete())
        choose(choice());
}

// The dialog covers the window that holds the context widget. Without a context there is nowhere
// to show it, and the caller gets a finished future with nullopt, the same answer as Cancel, so
// nothing is deleted.
QFuture<std::optional<DeleteObjectChoice>> showDeleteObjectDialog(QWidget* context,
                                                                  const QString& confirmationValue,
                                                                  const QString& name,
                                                                  const QString& number)
{
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return QtFuture::makeReadyFuture(std::optional<DeleteObjectChoice>());
    auto* dialog = new DeleteObjectDialog(host, confirmationValue, name, number);
    // The future is taken before the dialog opens, so the caller's handle exists before any answer
    // can be given.
    QFuture<std::optional<DeleteObjectChoice>> answer = dialog->answer();
    dialog->open();
    return answer;
}

} // namespace zt
