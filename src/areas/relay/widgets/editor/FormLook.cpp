/*
 * Gives the editor's widgets one shared look: card colours, label styles, style sheets and a round
 * icon button. The functions keep no state and read the palette and accent when called, so a
 * widget styled earlier keeps the accent it was given until its style is built and set again.
 */
#include "areas/relay/widgets/editor/FormLook.h"

#include "kit/components/DarkScrollBar.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt::form_look {

namespace {

// name() gives the colour as #rrggbb without its opacity, a form style sheets accept.
QString accentName()
{
    return colourAt(accentColour()).name();
}

} // namespace

// Sets only fill, border and radius; margins and layout are left to the caller.
void makeCard(Surface& card)
{
    card.setFill(colourAt(palette::pageBackground));
    card.setBorder(colourAt(palette::border));
    card.setRadius(cardRadius);
}

QLabel* fieldLabel(const QString& text, QWidget* parent)
{
    return makeLabel(text, labelSize, QFont::Medium, colourAt(palette::secondaryText), parent);
}

QLabel* rowTitle(const QString& text, QWidget* parent)
{
    QLabel* title = makeLabel(text, valueSize, QFont::Medium, colourAt(palette::white), parent);
    // Row titles and notes wrap, so long translations grow downwards; fieldLabel() leaves wrapping
    // off.
    title->setWordWrap(true);
    return title;
}

QLabel* note(const QString& text, QWidget* parent)
{
    QLabel* label =
        makeLabel(text, noteSize, QFont::Normal, colourAt(palette::secondaryText), parent);
    label->setWordWrap(true);
    return label;
}

QString editorStyle()
{
    // %1 is the value text size and %2 the accent, filled in at each place it occurs. Borders are
    // transparent at rest and not absent, so focus only colours them and nothing shifts. The
    // slider's handle reaches 6px past the 4px groove on both sides: 4 + 6 + 6 = 16, equal to its
    // width, which with the 8px radius makes it a circle. The scroll bar style is appended after
    // the substitution, so a percent sign in it would not be touched.
    return QStringLiteral(
               "QLineEdit { background: transparent; color: white; border: none; "
               "border-bottom: 1px solid transparent; padding: 2px 0; font-size: %1px; }"
               "QLineEdit:focus { border-bottom: 1px solid %2; }"
               "QComboBox { background: #19242E; color: white; border: 1px solid transparent; "
               "border-radius: 8px; padding: 6px 12px; font-size: 14px; }"
               "QComboBox:focus { border: 1px solid %2; }"
               "QComboBox::drop-down { border: none; width: 24px; }"
               "QComboBox QAbstractItemView { background: #19242E; color: white; "
               "selection-background-color: #1A2C3E; outline: none; }"
               "QSlider::groove:horizontal { height: 4px; background: #1A2C3E; "
               "border-radius: 2px; }"
               "QSlider::sub-page:horizontal { background: %2; border-radius: 2px; }"
               "QSlider::handle:horizontal { background: white; width: 16px; margin: -6px 0; "
               "border-radius: 8px; }"
               "QSlider::handle:horizontal:focus { border: 2px solid %2; }"
               "QScrollArea#editorPage { background: transparent; }")
               .arg(valueSize)
               .arg(accentName()) +
           darkScrollBarStyle();
}

QString menuStyle()
{
    // Holds no accent colour, so unlike editorStyle() this text does not change with the accent.
    return QStringLiteral("QMenu { background: #101319; color: white; border: 1px solid #1A2C3E; "
                          "border-radius: 8px; padding: 6px; }"
                          "QMenu::item { min-height: 32px; padding: 0 12px; font-size: 13px; }"
                          "QMenu::item:selected { background: #19242E; border-radius: 6px; }");
}

QColor hintColour()
{
    return colourAt(palette::mutedText);
}

Surface* iconButton(const QString& icon, const QString& tooltip, std::function<void()> onPress,
                    QWidget* parent)
{
    constexpr int side = 32;
    auto* button = new Surface(parent);
    button->setFixedSize(side, side);
    // Half the side, 16 of 32, turns the square into a circle.
    button->setRadius(side / 2.0);
    button->setHoverOverlay(withOpacity(colourAt(palette::white), 0.08));
    button->setToolTip(tooltip);
    // The button has only an icon, so the tooltip's text also serves as its name for screen
    // readers.
    button->setAccessibleName(tooltip);
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(makeIcon(icon, 22, colourAt(palette::secondaryText), button), 0,
                   Qt::AlignCenter);
    button->setOnPress(std::move(onPress));
    button->setKeyboardFocusRing(colourAt(palette::white));
    return button;
}

} // namespace zt::form_look
