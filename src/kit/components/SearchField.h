#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QLineEdit;

namespace zt {

// A one-line search box on a dark rounded ground: the magnifier, then the field with its hint.
// Every change of the text is reported.
class SearchField : public QWidget
{
public:
    static constexpr int kHeight = 40;

    SearchField(const QString& hint, std::function<void(const QString&)> onChanged,
                QWidget* parent = nullptr);

    QLineEdit* field() const { return m_field; }

private:
    QLineEdit* m_field;
};

} // namespace zt
