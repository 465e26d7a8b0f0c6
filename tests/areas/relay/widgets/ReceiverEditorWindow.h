/*
 * Opens the receiver editor over a shown window and lets a test drive it by field name. request()
 * builds the input, open() shows the dialog, type() and pressSave() act on it, and message() and
 * conflict() read its footer. What the editor answers collects in answers, and presses of its
 * delete are counted when it was opened with openWithDelete(). Everything that acts on or reads
 * the editor goes through the dialog pointer, so open() has to come first.
 */
#pragma once

#include "areas/relay/widgets/editor/ComPortLine.h"
#include "areas/relay/widgets/editor/FormDropdownField.h"
#include "areas/relay/widgets/editor/FormTextField.h"
#include "areas/relay/widgets/editor/ReceiverConnectionTab.h"
#include "areas/relay/widgets/editor/ReceiverEditorDialog.h"
#include "areas/relay/widgets/editor/ReceiverEditorFooter.h"
#include "kit/components/DialogActionButton.h"

#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <memory>
#include <optional>

namespace zt::testing {

// The twelve text fields of the receiver editor, by name for the tests' tables.
enum class EditorField
{
    name,
    host,
    port,
    backupHost,
    backupPort,
    comPort,
    baudRate,
    receiverNumber,
    lineNumber,
    keepaliveBytes,
    testObjectNumber,
    testCode,
};

// Texts typed into fields, in order.
using Typing = QList<std::pair<EditorField, QString>>;

inline QLineEdit* fieldOf(const ReceiverEditorDialog& dialog, EditorField field)
{
    // The connection tab hands out the input for each enumerator, receiverNumber and lineNumber
    // included; which tab is selected plays no part.
    const ReceiverConnectionTab& tab = *dialog.connectionTab();
    switch (field) {
    case EditorField::name:
        return tab.nameField()->input();
    case EditorField::host:
        return tab.hostField()->input();
    case EditorField::port:
        return tab.portField()->input();
    case EditorField::backupHost:
        return tab.backupHostField()->input();
    case EditorField::backupPort:
        return tab.backupPortField()->input();
    case EditorField::comPort:
        return tab.comPortLine()->input();
    case EditorField::baudRate:
        return tab.baudRateField()->input();
    case EditorField::receiverNumber:
        return tab.receiverNumberField()->input();
    case EditorField::lineNumber:
        return tab.lineNumberField()->input();
    case EditorField::keepaliveBytes:
        return tab.keepaliveBytesField()->input();
    case EditorField::testObjectNumber:
        return tab.testObjectNumberField()->input();
    case EditorField::testCode:
        return tab.testCodeField()->input();
    }
    // Reached only by a value outside the enumerators. Without a default case the compiler can
    // warn when a new enumerator has no case.
    return nullptr;
}

// Picks the dropdown's choice of that value as the operator would.
inline void pick(FormDropdownField& field, const QVariant& value)
{
    QComboBox* box = field.box();
    const int index = box->findData(value);
    // A failed check marks the test as failed but returns from pick() alone, so the calling test
    // runs on with the old choice.
    QVERIFY2(index >= 0, qPrintable(value.toString()));
    box->setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so it is sent by hand.
    Q_EMIT box->activated(index);
}

// A window with the editor over it and everything it answered.
struct ReceiverEditorWindow
{
    // Before the window: what the editor may still touch outlives it.
    QList<std::optional<ReceiverConfig>> answers;
    int deletes = 0;
    // What the machine lists; a test changes it while the editor is open.
    std::shared_ptr<QStringList> ports =
        std::make_shared<QStringList>(QStringList{"/dev/ttyS0", "/dev/ttyUSB0"});
    QWidget window;
    // Turns null by itself once the dialog is deleted.
    QPointer<ReceiverEditorDialog> dialog;

    explicit ReceiverEditorWindow(QSize size = {1280, 800})
    {
        window.resize(size);
        window.show();
    }

    ReceiverEditorRequest request(const ReceiverConfig& receiver, bool isNew = false)
    {
        ReceiverEditorRequest r;
        r.receiver = receiver;
        r.isNew = isNew;
        // The lambda holds the shared list, not a copy of its texts, so each call sees what the
        // test last wrote through *ports. Pointing ports at a new list would not reach an open
        // editor.
        r.listPorts = [ports = ports] { return *ports; };
        return r;
    }

    ReceiverEditorDialog& open(ReceiverEditorRequest r)
    {
        // The callback keeps this, so the object must stay where it is while the editor can
        // answer. An answer without a receiver is appended too.
        dialog = ReceiverEditorDialog::open(
            &window, std::move(r),
            [this](std::optional<ReceiverConfig> answer) { answers.append(std::move(answer)); });
        return *dialog;
    }

    ReceiverEditorDialog& open(const ReceiverConfig& receiver, bool isNew = false)
    {
        return open(request(receiver, isNew));
    }

    ReceiverEditorDialog& openWithDelete(const ReceiverConfig& receiver)
    {
        ReceiverEditorRequest r = request(receiver);
        r.onDelete = [this] { ++deletes; };
        return open(std::move(r));
    }

    // setText() replaces the whole text and emits textChanged() but not textEdited(), unlike real
    // keystrokes.
    void type(EditorField field, const QString& text) { fieldOf(*dialog, field)->setText(text); }

    // The footer's validation message, none while it shows none.
    std::optional<QString> message() const
    {
        QLabel* label = dialog->footer()->messageLabel();
        // isHidden() looks at the label's own flag, so the result does not depend on whether the
        // window is on screen.
        return label->isHidden() ? std::nullopt : std::optional<QString>(label->text());
    }
    std::optional<QString> conflict() const
    {
        QLabel* label = dialog->footer()->conflictLabel();
        return label->isHidden() ? std::nullopt : std::optional<QString>(label->text());
    }
    bool savePressable() const { return dialog->footer()->saveButton()->isPressable(); }
    void pressSave() { dialog->footer()->saveButton()->press(); }
};

} // namespace zt::testing

// Stands outside the namespace because the macro specialises a Qt template; it lets QVariant, and
// so a test's data column, hold the enum.
Q_DECLARE_METATYPE(zt::testing::EditorField)
