#pragma once

class QMainWindow;

namespace zt {

class ProviderScope;

// Puts the root view into the window once the remembered session has been read from protected
// storage: the first page must already know whether a user is signed in.
void showConsoleWhenReady(ProviderScope& root, QMainWindow& window);

// Gives the still empty window the console's ground before it is first shown: the page
// arrives only once the preferences and the session have been read, and until then the
// window's first frames would be the platform's light grey.
void prepareConsoleWindow(QMainWindow& window);

} // namespace zt
