#pragma once

#include <QtWidgets/QFrame>

namespace zt {

// The dark box that groups one section of the about tab or of the hub controls.
class SectionPanel : public QFrame
{
public:
    static constexpr int kPadding = 14;

    // Takes the child over.
    explicit SectionPanel(QWidget* child, QWidget* parent = nullptr);

    QWidget* child() const { return m_child; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_child;
};

} // namespace zt
