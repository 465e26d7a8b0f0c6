#pragma once

#include <QtCore/QString>

#include <optional>

class QMainWindow;

namespace zt {

class ProviderScope;

// Puts the root view, inside the UI-scale host, into the window once the remembered session has
// been read from protected storage, or the read has run out of time: the first page must already
// know whether a user is signed in, and it must not wait long for a secret service that does not
// answer. With a start route (a development build's "--open="), the console goes there once a
// user is signed in.
void showConsoleWhenReady(ProviderScope& root, QMainWindow& window,
                          std::optional<QString> startRoute = std::nullopt);

// Gives the still empty window the console's ground before it is first shown: the page
// arrives only once the preferences and the session have been read, and until then the
// window's first frames would be the platform's light grey.
void prepareConsoleWindow(QMainWindow& window);

} // namespace zt
