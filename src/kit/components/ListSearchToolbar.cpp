/*
 * Builds both states of the bar at once, as two pages of a stacked layout, and then only switches
 * between them. The pill and the back button call openSearch() and closeSearch(), where
 * m_searching turns a repeated call into nothing. Text goes from the field's signal straight to
 * the callback, except on closing, which empties the field in silence and makes the report itself.
 * Making the bar reports nothing.
 */
#include "kit/components/ListSearchToolbar.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"
#include "l10n/texts/ObjectTexts.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStackedLayout>

namespace zt {

namespace {

constexpr int kPillWidth = 320;
// Shared by the pill, the back button and the field box, so that these line up whichever page is
// on show.
constexpr int kHeight = 40;

} // namespace

// The actions must not be null, as each is used without a check. The callback may be empty: both
// places that call it test it first.
ListSearchToolbar::ListSearchToolbar(std::function<void(const QString&)> onChanged,
                                     QList<QWidget*> actions, QWidget* parent)
    : QWidget(parent), m_onChanged(std::move(onChanged)), m_actions(std::move(actions))
{
    // Takes whatever width the parent offers, but no more height than the pages ask for.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pages = new QStackedLayout(this);

    m_closedPage = new QWidget(this);
    auto* closedRow = new QHBoxLayout(m_closedPage);
    closedRow->setContentsMargins(0, 0, 0, 0);
    closedRow->setSpacing(8);
    m_pill = new Surface(m_closedPage);
    m_pill->setObjectName(QStringLiteral("searchPill"));
    m_pill->setFixedSize(kPillWidth, kHeight);
    m_pill->setFill(colourAt(palette::black, 0.35));
    m_pill->setBorder(colourAt(palette::white, 0.08));
    m_pill->setRadius(8);
    m_pill->setHoverOverlay(colourAt(palette::white, 0.04));
    m_pill->setKeyboardFocusRing(colourAt(palette::white));
    auto* pillRow = new QHBoxLayout(m_pill);
    pillRow->setContentsMargins(16, 0, 16, 0);
    pillRow->setSpacing(10);
    pillRow->addWidget(
        makeIcon(QStringLiteral("magnifier"), 18, colourAt(palette::secondaryText), m_pill));
    // The stretch factor gives the words all the width the icon leaves, which keeps both at the
    // left of the pill.
    pillRow->addWidget(makeLabel(CommonTexts::search(), 13, QFont::Normal,
                                 colourAt(palette::secondaryText), m_pill),
                       1);
    m_pill->setOnPress([this] { openSearch(); });
    closedRow->addWidget(m_pill);
    // Takes up the spare width, which pushes the actions to the right end.
    closedRow->addStretch(1);
    for (QWidget* action : m_actions) {
        // The closed page owns the actions from here on, so they are destroyed with the bar;
        // m_actions only points to them.
        action->setParent(m_closedPage);
        closedRow->addWidget(action);
    }
    m_pages->addWidget(m_closedPage);

    m_openPage = new QWidget(this);
    auto* openRow = new QHBoxLayout(m_openPage);
    openRow->setContentsMargins(0, 0, 0, 0);
    openRow->setSpacing(8);
    m_back = new Surface(m_openPage);
    m_back->setObjectName(QStringLiteral("searchBack"));
    m_back->setFixedHeight(kHeight);
    m_back->setRadius(8);
    m_back->setHoverOverlay(colourAt(palette::white, 0.06));
    m_back->setKeyboardFocusRing(colourAt(palette::white));
    // Read once, while the bar is made: nothing here colours the back button again if the accent
    // changes later.
    const QColor accent = colourAt(accentColour());
    auto* backRow = new QHBoxLayout(m_back);
    backRow->setContentsMargins(8, 0, 8, 0);
    backRow->setSpacing(6);
    backRow->addWidget(makeIcon(QStringLiteral("altArrowLeft"), 16, accent, m_back));
    backRow->addWidget(makeLabel(CommonTexts::back(), 13, QFont::Medium, accent, m_back));
    m_back->setOnPress([this] { closeSearch(); });
    openRow->addWidget(m_back);

    auto* fieldBox = new QWidget(m_openPage);
    fieldBox->setObjectName(QStringLiteral("searchFieldBox"));
    fieldBox->setFixedHeight(kHeight);
    fieldBox->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the fill and the rounded corners to the box itself; without it they
    // would reach the icon and the field inside as well.
    fieldBox->setStyleSheet(
        QStringLiteral("#searchFieldBox { background: #0B1524; border-radius: 12px; }"));
    auto* fieldRow = new QHBoxLayout(fieldBox);
    fieldRow->setContentsMargins(12, 0, 12, 0);
    fieldRow->setSpacing(8);
    fieldRow->addWidget(
        makeIcon(QStringLiteral("magnifier"), 18, colourAt(palette::mutedText), fieldBox));
    m_field = new QLineEdit(fieldBox);
    m_field->setObjectName(QStringLiteral("searchField"));
    m_field->setPlaceholderText(ObjectTexts::searchHint());
    m_field->setFrame(false);
    m_field->setStyleSheet(QStringLiteral(
        "QLineEdit { background: transparent; color: white; border: none; font-size: 13px; }"));
    // textChanged also fires for text set by the program, so a screen that puts its kept text back
    // through field() gets a report for it too.
    QObject::connect(m_field, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_onChanged)
            m_onChanged(text);
    });
    fieldRow->addWidget(m_field, 1);
    openRow->addWidget(fieldBox, 1);
    m_pages->addWidget(m_openPage);

    m_pages->setCurrentWidget(m_closedPage);
}

void ListSearchToolbar::openSearch()
{
    if (m_searching)
        return;
    m_searching = true;
    m_pages->setCurrentWidget(m_openPage);
    // Comes after the page switch, so that the field is on show when it takes the keyboard.
    m_field->setFocus();
}

void ListSearchToolbar::closeSearch()
{
    // Without this, a call on a closed bar would report an empty text although nothing had
    // changed.
    if (!m_searching)
        return;
    m_searching = false;
    {
        // One report of the empty text, not one for the clearing and one for the closing.
        const QSignalBlocker quiet(m_field);
        m_field->clear();
    }
    m_pages->setCurrentWidget(m_closedPage);
    // Reported last, when the bar is already closed, so a callback that asks isSearching() gets
    // false.
    if (m_onChanged)
        m_onChanged(QString());
}

} // namespace zt
