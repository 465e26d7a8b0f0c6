#pragma once

#include <QtWidgets/QWidget>

class QHBoxLayout;
class QLabel;
class QLineEdit;

namespace zt {

class Surface;

// A text field of the public pages: its caption in small spaced capitals over a dark box
// whose border takes the accent while the field has the focus.
class AuthTextField : public QWidget
{
public:
    explicit AuthTextField(const QString& caption, QWidget* parent = nullptr);

    QLineEdit* edit() const { return m_edit; }
    QString caption() const;
    // A widget at the right end of the box, inside it.
    void addTrailing(QWidget* widget);
    // The field a form's message is about: its border turns red until the user edits it.
    void setFlagged(bool flagged);
    bool isFlagged() const { return m_flagged; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showFocus(bool focused);

    bool m_flagged = false;

    QLabel* m_caption;
    Surface* m_box;
    QHBoxLayout* m_row;
    QLineEdit* m_edit;
};

// The box's look for a line edit that sits inside it: no frame or ground of its own.
QString bareLineEditStyle();

} // namespace zt
