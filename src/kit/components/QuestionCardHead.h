#pragma once

#include <QtCore/QString>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace zt {

// The head of a card that asks before something is ended: the question large and white, the
// note under it smaller and grey, both centred and wrapped; the answers follow in the column.
struct QuestionCardHead
{
    QVBoxLayout* column = nullptr;
    QLabel* question = nullptr;
    QLabel* note = nullptr;
};

QuestionCardHead layOutQuestionCard(QWidget* card, const QString& question, const QString& note);

} // namespace zt
