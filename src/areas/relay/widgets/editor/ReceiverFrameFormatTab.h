#pragma once

#include "areas/relay/model/ReceiverConfig.h"

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;

namespace zt {

class FormDropdownField;
class FormSwitchRow;

// The editor's "Frame format" tab: for Sur-Gard the space before "18" and the frame terminator;
// for any other protocol a note that it has none.
class ReceiverFrameFormatTab : public QWidget
{
public:
    using Change = std::function<void(const std::function<void(ReceiverConfig&)>&)>;

    ReceiverFrameFormatTab(const ReceiverConfig& workingCopy, Change change,
                           QWidget* parent = nullptr);

    void show(const ReceiverConfig& workingCopy);

    FormSwitchRow* spaceRow() const { return m_space; }
    FormDropdownField* terminatorField() const { return m_terminator; }
    QWidget* surgardRows() const { return m_surgardRows; }
    QLabel* noSettingsNote() const { return m_none; }

private:
    QWidget* m_surgardRows;
    FormSwitchRow* m_space;
    FormDropdownField* m_terminator;
    QLabel* m_none;
};

} // namespace zt
