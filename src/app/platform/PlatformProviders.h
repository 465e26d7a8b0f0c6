#pragma once

#include "app/platform/AppLifecycle.h"
#include "app/platform/AudioEngine.h"
#include "app/platform/Clipboard.h"
#include "app/platform/DesktopNotifier.h"
#include "app/platform/FileOpenDialog.h"
#include "app/platform/FileSaveDialog.h"
#include "app/platform/Geolocation.h"
#include "app/platform/KeyboardHook.h"
#include "app/platform/UrlOpener.h"
#include "app/platform/WindowManager.h"
#include "app/state/Provider.h"

namespace zt {

// The desktop's facilities. They have no value of their own: the program puts its Qt layers
// in place in the root scope (tests their records), and reading one anywhere else fails with
// ProviderNotInitialised.
extern const Provider<WindowManager> windowManagerProvider;
extern const Provider<AppLifecycle> appLifecycleProvider;
// Read only by the sound service, which starts it and shuts it down.
extern const Provider<AudioEngine> audioEngineProvider;
// Read only by monitoring's desktop notifications of incidents.
extern const Provider<DesktopNotifier> desktopNotifierProvider;
extern const Provider<UrlOpener> urlOpenerProvider;
extern const Provider<FileOpenDialog> fileOpenDialogProvider;
// Asked by the exports where to write their file.
extern const Provider<FileSaveDialog> fileSaveDialogProvider;
// Read by the UI-scale host, which holds its zoom keys there while it exists.
extern const Provider<KeyboardHook> keyboardHookProvider;
// Asked only through the maps' location service, which keeps the time limit and the log.
extern const Provider<Geolocation> geolocationProvider;
// Written by the "Copy" buttons.
extern const Provider<Clipboard> clipboardProvider;

} // namespace zt
