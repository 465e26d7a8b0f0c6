#pragma once

class QMainWindow;

namespace zt {

class ProviderScope;

// Puts the root view into the window once the remembered session has been read from protected
// storage: the first page must already know whether a user is signed in.
void showConsoleWhenReady(ProviderScope& root, QMainWindow& window);

} // namespace zt
