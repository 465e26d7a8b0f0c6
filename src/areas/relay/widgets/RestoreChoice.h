#pragma once

#include <QtWidgets/QWidget>

#include <functional>

namespace zt {

class Surface;

// The two-part choice of a Contact ID qualifier: "E — event" or "R — restore", exactly one
// selected. A press, or Space and Enter on a part that has the keyboard, selects it; Left and
// Right move the choice.
class RestoreChoice : public QWidget
{
public:
    RestoreChoice(bool restore, std::function<void(bool restore)> onChange,
                  QWidget* parent = nullptr);

    bool isRestore() const { return m_restore; }
    void setRestore(bool restore);
    Surface* eventPart() const { return m_event; }
    Surface* restorePart() const { return m_restorePart; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(bool restore);
    void paintParts();

    bool m_restore;
    std::function<void(bool)> m_onChange;
    Surface* m_event;
    Surface* m_restorePart;
};

} // namespace zt
