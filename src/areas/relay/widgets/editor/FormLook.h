#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>

#include <functional>

class QLabel;
class QWidget;

namespace zt {

class Surface;

// How the receiver editor's fields look, in one place.
namespace form_look {

inline constexpr int cardRadius = 12;
inline constexpr int sidePadding = 14;
inline constexpr int labelSize = 12;
inline constexpr int valueSize = 15;
inline constexpr int noteSize = 12;

// The card a field or a section sits in.
void makeCard(Surface& card);
// A field's small grey label.
QLabel* fieldLabel(const QString& text, QWidget* parent);
// A title beside a switch or over a slider.
QLabel* rowTitle(const QString& text, QWidget* parent);
// A grey explanatory note that wraps.
QLabel* note(const QString& text, QWidget* parent);
// The style sheet of the whole editor, set once on its frame: text inputs on a card without a
// frame of their own and with an accent line while they have the keyboard, the dropdowns, the
// sliders and the dark scroll bar.
QString editorStyle();
QString menuStyle();
QColor hintColour();
// A round icon button of 32 px with its tooltip, taking Tab.
Surface* iconButton(const QString& icon, const QString& tooltip, std::function<void()> onPress,
                    QWidget* parent);

} // namespace form_look
} // namespace zt
