/*
 * Asks for a city, a point on the map and an address in an overlay dialog, and answers through a
 * future. The city list, the location button, a tap on the map and the centre button only call the
 * session, which holds the position and the flags. The session calls back through
 * LocationPickerControls to set the address, move the camera or have render() copy its state into
 * the widgets. It is built after the widgets those callbacks touch. Saving and cancelling both
 * close the session before they settle the answer.
 */
#include "areas/objects/widgets/location/ObjectLocationPicker.h"

#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/objects/texts/ObjectLocationTexts.h"
#include "areas/objects/widgets/location/PickerMapFrame.h"
#include "areas/relay/widgets/editor/FormDropdownField.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "kit/map/KnownCities.h"
#include "kit/map/LocationService.h"
#include "kit/map/MapView.h"
#include "kit/map/TileLoader.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/texts/CommonTexts.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextDocumentLayout>
#include <QtWidgets/QPlainTextEdit>

#include <algorithm>

namespace zt {

namespace location_picker {

constexpr int kPinSide = 40;
constexpr int kGpsIconSide = 18;
constexpr int kSpinnerSide = 16;
constexpr int kAddressPadding = 8;

// The accent fills both focus rules. The scroll bar style is joined on after arg(), so its text
// takes no part in the replacement. The combo box has a transparent border at rest, so that
// gaining focus colours the border without shifting the content.
QString pickerStyle(const QColor& accent)
{
    return QStringLiteral(
               "QComboBox { background: #19242E; color: white; border: 1px solid transparent; "
               "border-radius: 8px; padding: 6px 12px; font-size: 14px; }"
               "QComboBox:focus { border: 1px solid %1; }"
               "QComboBox::drop-down { border: none; width: 24px; }"
               "QComboBox QAbstractItemView { background: #19242E; color: white; "
               "selection-background-color: #1A2C3E; outline: none; }"
               "QPlainTextEdit { background: #19242E; color: white; "
               "border: 1px solid #1A2C3E; border-radius: 8px; padding: 2px 6px; "
               "font-size: 14px; }"
               "QPlainTextEdit:focus { border-color: %1; }")
               .arg(accent.name()) +
           darkScrollBarStyle();
}

} // namespace location_picker

using namespace location_picker;

QFuture<std::optional<ObjectLocationResult>>
ObjectLocationPicker::ask(QWidget* context, ProviderScope& scope,
                          const LocationPickerOpening& opening)
{
    QWidget* host = context ? context->window() : nullptr;
    // Without a window to lie over, the caller gets a finished future with an empty result, the
    // same answer as cancelling.
    if (!host)
        return QtFuture::makeReadyFuture(std::optional<ObjectLocationResult>());
    auto* dialog = new ObjectLocationPicker(host, scope, opening);
    QFuture<std::optional<ObjectLocationResult>> answer = dialog->answer();
    dialog->present();
    dialog->m_cities->setFocus(Qt::PopupFocusReason);
    return answer;
}

ObjectLocationPicker::ObjectLocationPicker(QWidget* host, ProviderScope& scope,
                                           const LocationPickerOpening& opening)
    : OverlayQuestion(host, colourAt(palette::dialogSurface),
                      {.maxWidth = kMaxWidth, .sideMargin = 16, .verticalMargin = 12}, std::nullopt)
{
    setObjectName(QStringLiteral("objectLocationPicker"));
    const QColor accent = colourAt(accentColour());
    QWidget* card = this->card();
    // Set on the card, the style reaches the combo box and the address field inside it.
    card->setStyleSheet(pickerStyle(accent));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(20, 18, 20, 16);
    column->setSpacing(0);

    QLabel* title =
        makeLabel(ObjectLocationTexts::title(), 16, QFont::Bold, colourAt(palette::white), card);
    title->setObjectName(QStringLiteral("locationPickerTitle"));
    column->addWidget(title);
    column->addSpacing(12);

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    // The cities are written as they are stored, in Russian whatever the language: they have
    // one written form only.
    QList<FormDropdownField::Choice> choices;
    const QList<City>& cities = knownCities();
    for (int i = 0; i < cities.size(); ++i)
        choices.append({cities.at(i).name, i});
    // Each choice carries its index in knownCities(), and the handler looks the city up again,
    // ignoring an index outside the list. The session does not exist yet; the handler reads
    // m_session when it runs.
    auto* cityField =
        new FormDropdownField(ObjectLocationTexts::city(), choices, [this](const QVariant& at) {
            const int index = at.toInt();
            if (index >= 0 && index < knownCities().size())
                m_session->selectCity(knownCities().at(index));
        });
    cityField->setObjectName(QStringLiteral("locationPickerCityField"));
    m_cities = cityField->box();
    m_cities->setObjectName(QStringLiteral("locationPickerCity"));
    m_cities->setMaxVisibleItems(10);
    row->addWidget(cityField, 1);

    m_myLocation = new Surface(card);
    m_myLocation->setObjectName(QStringLiteral("locationPickerMyLocation"));
    m_myLocation->setRadius(8);
    m_myLocation->setHoverOverlay(colourAt(palette::white, 0.06));
    m_myLocation->setKeyboardFocusRing(colourAt(palette::white));
    m_myLocation->setAccessibleName(ObjectLocationTexts::myLocation());
    auto* button = new QHBoxLayout(m_myLocation);
    button->setContentsMargins(10, 8, 12, 8);
    button->setSpacing(6);
    m_gpsIcon = makeIcon(QStringLiteral("gps"), kGpsIconSide, accent, m_myLocation);
    m_gpsIcon->setFixedSize(kGpsIconSide, kGpsIconSide);
    button->addWidget(m_gpsIcon, 0, Qt::AlignVCenter);
    m_spinner =
        new SmallSpinner(scope.read(timeSourceProvider), kSpinnerSide, 2, accent, m_myLocation);
    m_spinner->setObjectName(QStringLiteral("locationPickerSpinner"));
    // The ring is 16 px but its widget has the icon's 18, so the button keeps its width when
    // render() swaps the two.
    m_spinner->setFixedSize(kGpsIconSide, kGpsIconSide);
    m_spinner->hide();
    button->addWidget(m_spinner, 0, Qt::AlignVCenter);
    m_myLocationLabel =
        makeLabel(ObjectLocationTexts::myLocation(), 14, QFont::Medium, accent, m_myLocation);
    button->addWidget(m_myLocationLabel, 0, Qt::AlignVCenter);
    m_myLocation->setOnPress([this] { m_session->getCurrentPosition(); });
    row->addWidget(m_myLocation, 0, Qt::AlignBottom);
    column->addLayout(row);

    m_unavailable = makeLabel(ObjectLocationTexts::unavailable(), 12, QFont::Normal,
                              colourAt(palette::secondaryText), card);
    m_unavailable->setObjectName(QStringLiteral("locationPickerUnavailable"));
    m_unavailable->setWordWrap(true);
    m_unavailable->setContentsMargins(0, 6, 0, 0);
    m_unavailable->hide();
    column->addWidget(m_unavailable);
    column->addSpacing(10);

    m_mapFrame = new PickerMapFrame(
        scope.read(tileLoaderProvider), [this] { m_session->centreOnMarker(); }, card);
    // Made without a parent; the map gets the pin through addMarker() below, once the session can
    // give its position.
    auto* pin =
        makeIcon(QStringLiteral("mapPoint"), kPinSide, colourAt(palette::accentRed), nullptr);
    pin->setObjectName(QStringLiteral("locationPickerMarker"));
    pin->setFixedSize(kPinSide, kPinSide);
    m_marker = pin;
    // The map is the one part of the column with a stretch, so it takes the height the other parts
    // leave.
    column->addWidget(m_mapFrame, 1);
    column->addSpacing(12);

    QLabel* caption = makeLabel(ObjectLocationTexts::addressCaption(), 11, QFont::Normal,
                                colourAt(palette::secondaryText), card);
    column->addWidget(caption);
    column->addSpacing(4);
    m_address = new QPlainTextEdit(card);
    m_address->setObjectName(QStringLiteral("locationPickerAddress"));
    m_address->setPlaceholderText(ObjectLocationTexts::addressHint());
    m_address->setAccessibleName(ObjectLocationTexts::addressCaption());
    // Enter starts a new line; Tab moves on, as in every other field of the console.
    m_address->setTabChangesFocus(true);
    // Wrapped rows count as lines in fitAddressField(), so one long address without a line break
    // can also make the field two lines high.
    m_address->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_address->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    caption->setBuddy(m_address);
    // The height follows the document, whether the text was typed by the user or set by the
    // session.
    connect(m_address->document()->documentLayout(),
            &QAbstractTextDocumentLayout::documentSizeChanged, this, [this] { fitAddressField(); });
    column->addWidget(m_address);
    column->addSpacing(10);

    auto* last = new QHBoxLayout;
    last->setSpacing(8);
    m_coordinates = makeLabel(QString(), 12, QFont::Normal, colourAt(palette::secondaryText), card);
    m_coordinates->setObjectName(QStringLiteral("locationPickerCoordinates"));
    m_coordinates->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
    last->addWidget(m_coordinates, 1, Qt::AlignVCenter);
    m_cancel = new DialogActionButton(
        CommonTexts::cancel(), [this] { cancel(); }, false, card);
    m_cancel->setObjectName(QStringLiteral("locationPickerCancel"));
    m_save = new DialogActionButton(
        ObjectLocationTexts::save(), [this] { save(); }, true, card);
    m_save->setObjectName(QStringLiteral("locationPickerSave"));
    m_cancel->setMinimumWidth(120);
    m_save->setMinimumWidth(180);
    last->addWidget(m_cancel);
    last->addWidget(m_save);
    column->addLayout(last);
    setDefaultButton(m_save);

    // The callbacks hold a plain pointer to the dialog, so the session must be closed before the
    // dialog goes; save(), cancel() and the destructor each do so.
    m_session = std::make_unique<LocationPickerSession>(
        scope.read(locationServiceProvider), opening,
        LocationPickerControls{
            .setAddressText =
                [this](const QString& text) {
                    m_address->setPlainText(text);
                    // An address longer than the visible lines is shown from its beginning.
                    m_address->moveCursor(QTextCursor::Start);
                },
            .moveMapCamera = [this](const GeoPosition& centre,
                                    double zoom) { map()->moveMapCamera(centre, zoom); },
            .afterFirstFrame = [this](std::function<void()> step) { m_afterFirstFrame = step; },
            .stateChanged = [this] { render(); }});
    m_session->start();
    MapView* view = map();
    // The camera and the pin both start from the session's position, so they are placed after
    // start().
    view->moveMapCamera(state().position, LocationPickerSession::kStartZoom);
    view->addMarker(m_marker, state().position, {0.5, 1.0});
    view->setOnTap([this](const GeoPosition& at) { m_session->placeMarker(at); });
    render();
    fitAddressField();
    // While the dialog is hidden, fitAddressField() sets the field's height but does not fit the
    // card, so the card is fitted here, after the texts and the height are settled.
    fitToHost();
}

ObjectLocationPicker::~ObjectLocationPicker()
{
    // After save() or cancel() this is a further close(), so closing has to bear repetition.
    m_session->close();
}

MapView* ObjectLocationPicker::map() const
{
    return m_mapFrame->map();
}

Surface* ObjectLocationPicker::centreButton() const
{
    return m_mapFrame->centreButton();
}

void ObjectLocationPicker::save()
{
    // The address is taken from the field, not from the session's last text, so the user's own
    // edits count. The result is read before the session closes.
    const ObjectLocationResult result = m_session->result(m_address->toPlainText());
    m_session->close();
    choose(result);
}

void ObjectLocationPicker::cancel()
{
    m_session->close();
    choose(std::nullopt);
}

// Runs the step the session left through afterFirstFrame, once. Only the first painting looks for
// it, so the step has to be left before then. It is queued on the dialog: it runs from the event
// loop, and is dropped if the dialog is deleted first.
void ObjectLocationPicker::paintEvent(QPaintEvent* event)
{
    OverlayQuestion::paintEvent(event);
    if (m_framed)
        return;
    m_framed = true;
    // After this frame is on screen, not inside its painting.
    if (auto step = std::exchange(m_afterFirstFrame, {}))
        QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}

// Copies the session's state into the widgets, on each stateChanged and once from the constructor.
// It sets every shown part anew, so the session need not say what changed.
void ObjectLocationPicker::render()
{
    // The session may call before the dialog has all of its parts.
    if (!m_marker || !m_mapFrame)
        return;
    const LocationPickerState& now = state();
    // A city that is not in the list gives -1, which leaves the box without a choice.
    const int index = int(knownCities().indexOf(now.city));
    if (m_cities->currentIndex() != index)
        m_cities->setCurrentIndex(index);
    map()->moveMarker(m_marker, now.position);
    m_coordinates->setText(coordinatesText(now.position));
    m_gpsIcon->setVisible(!now.busy);
    m_spinner->setVisible(now.busy);
    // A disabled button keeps a second request from being started by a press while the first is
    // running.
    m_myLocation->setEnabled(!now.busy);
    // The words go grey while the button waits, as a disabled button does.
    QPalette colours = m_myLocationLabel->palette();
    colours.setColor(QPalette::WindowText,
                     now.busy ? colourAt(palette::secondaryText) : colourAt(accentColour()));
    m_myLocationLabel->setPalette(colours);
    // isVisibleTo() gives the hint's own setting even before the dialog is shown, when isVisible()
    // would be false in either case.
    const bool hintChanged = m_unavailable->isVisibleTo(card()) != now.locationUnavailable;
    m_unavailable->setVisible(now.locationUnavailable);
    // The hint takes a line of the card, or gives it back.
    if (hintChanged)
        fitToHost();
}

void ObjectLocationPicker::fitAddressField()
{
    // The style sheet's 14 px font takes effect on polishing; without this the first measure could
    // use the default font.
    m_address->ensurePolished();
    const QFontMetrics metrics(m_address->font());
    // A plain text document reports its height in lines, not pixels. An empty field keeps one
    // line, and a text of five lines gets two and scrolls.
    const int lines = std::clamp(int(m_address->document()->size().height()), 1, 2);
    // With a line spacing of 17 and a document margin of 4, one line gives 17 + 16 + 8 = 41 and
    // two give 58.
    const int height = lines * metrics.lineSpacing() + 2 * kAddressPadding +
                       2 * int(m_address->document()->documentMargin());
    // Both values are compared because a field that merely happens to have this height is not yet
    // fixed to it. Stopping here also spares the card a new fit when the line count stays the
    // same.
    if (m_address->height() == height && m_address->minimumHeight() == height)
        return;
    m_address->setFixedHeight(height);
    if (isVisible())
        fitToHost();
}

} // namespace zt
