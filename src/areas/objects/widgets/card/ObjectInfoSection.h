#pragma once

#include <QtWidgets/QFrame>

namespace zt {

// A rounded card that stacks its views in a column, a hairline between two of them: the about
// tab's rows and its groups of links.
class ObjectInfoSection : public QFrame
{
public:
    static constexpr int kRadius = 8;

    // Takes the views over.
    explicit ObjectInfoSection(const QList<QWidget*>& views, QWidget* parent = nullptr);

    QList<QWidget*> views() const { return m_views; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<QWidget*> m_views;
};

} // namespace zt
