#pragma once

#include "areas/company/readonly/ReadonlyAccessState.h"
#include "kit/components/FocusPlace.h"
#include "kit/screen/Screen.h"

#include <optional>

class QVBoxLayout;

namespace zt {

class GrantObjectAccessDialog;
class ProviderScope;
class RevokeAccessQuestion;
class TimeSource;

// The company's read-only operators on the left and the objects granted to the chosen one on
// the right, where objects are granted, their incident handling switched and revoked. A
// change is shown by the reload that follows it, never before; a failure says why in a toast
// and changes nothing. Nothing is kept between visits, and nothing is shown once the page has
// gone.
class ReadonlyAccessPage : public Screen
{
public:
    static constexpr int kOperatorsWidth = 390;

    explicit ReadonlyAccessPage(ProviderScope& scope, QWidget* parent = nullptr);

    const ReadonlyAccessState& state() const { return m_state; }

    void loadReadonlyOperators();
    void selectReadonlyOperator(const QString& operatorId);
    void loadGrantedObjects();
    void grantObjectAccess();
    void toggleIncidentHandling(const GrantedObject& object, bool value);
    void revokeObjectAccess(const GrantedObject& object);

    // The dialogs while they are up, for the keyboard's tests.
    GrantObjectAccessDialog* grantDialog() const;
    RevokeAccessQuestion* revokeQuestion() const;

protected:
    void start() override;

private:
    void setState(ReadonlyAccessState state);
    void render();
    void renderOperators();
    void renderObjects();
    QWidget* operatorRow(const QJsonObject& entry, QWidget* parent);
    QWidget* objectLine(const GrantedObject& object, QWidget* parent);
    void toast(const QString& text);

    ProviderScope& m_scope;
    TimeSource& m_time;
    ReadonlyAccessState m_state;
    std::optional<ReadonlyAccessState> m_shown;
    std::optional<FocusPlace> m_heldObjectsPlace;
    QWidget* m_operatorsPane;
    QVBoxLayout* m_operatorsColumn;
    QWidget* m_objectsPane;
    QVBoxLayout* m_objectsColumn;
};

} // namespace zt
