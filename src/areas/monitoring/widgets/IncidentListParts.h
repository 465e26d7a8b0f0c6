#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

class QHBoxLayout;
class QLabel;
class QWidget;

namespace zt {

// What the queue of new incidents and the list in work both show the same way: the captions of
// their four columns, and the grey message that stands in for an empty list or panel.
namespace incidentlist {

// "Status", "Time", "Object name" and "Source" with their widths, into a header row.
void addColumnCaptions(QHBoxLayout* row, QWidget* parent);
QLabel* centredMessage(QWidget* parent);
void setMessage(QLabel* label, const QString& text, int pixels);
// A 1 px line across a panel, between its parts.
QWidget* divider(quint32 argb, QWidget* parent);

} // namespace incidentlist

} // namespace zt
