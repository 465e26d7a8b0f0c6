#pragma once

#include "areas/objects/ObjectNote.h"
#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

class LineClampedText;

// One note in the notes tab's list: its text in at most two lines, dimmed when it has expired,
// the line of its end when it has one, and an arrow; the chosen one stands out in black with a
// faint border. It reports a tap to its owner.
class NoteListItem : public Surface
{
public:
    NoteListItem(const ObjectNote& note, bool selected, std::function<void()> onTap,
                 QWidget* parent = nullptr);

    bool isSelected() const { return m_selected; }
    LineClampedText* textLabel() const { return m_text; }
    // Null for a note without an end.
    QLabel* validityLabel() const { return m_validity; }

private:
    bool m_selected;
    LineClampedText* m_text;
    QLabel* m_validity = nullptr;
};

} // namespace zt
