#pragma once

#include <QtCore/QString>

// The words of the public pages that read the same in every language: names, figures and
// terminal markings, not sentences, so they are no texts of the language sets.
namespace zt::authfixed {

inline const QString companyName = QStringLiteral("ZORVEL SECURITY SYSTEMS LLP");
inline const QString consoleName = QStringLiteral("TRAVIK CONSOLE V1.0");
inline const QString taglineSeparator = QStringLiteral(" • ");

inline const QString loginHint = QStringLiteral("operator@company.kz");
inline const QString passwordHint = QStringLiteral("••••••••");
// The registration form's samples; no real person's.
inline const QString firstNameHint = QStringLiteral("Даурен");
inline const QString lastNameHint = QStringLiteral("Сагатов");
inline const QString emailHint = QStringLiteral("engineer@company.kz");
inline const QString phoneHint = QStringLiteral("7011234567");

inline const QString monitoringFigure = QStringLiteral("24/7");
inline const QString encryptionFigure = QStringLiteral("AES-256");
inline const QString responseFigure = QStringLiteral("0.3s");

inline const QString terminalAccessPrefix = QStringLiteral("TERMINAL ACCESS ID: ");
inline const QString region = QStringLiteral("REGION: KZ-ALA-01");

inline QString tagline()
{
    return companyName + taglineSeparator + consoleName;
}

} // namespace zt::authfixed
