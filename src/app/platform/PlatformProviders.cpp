/*
 * Defines the platform providers so that creating a value from any of them throws
 * ProviderNotInitialised with that provider's own name. A real object therefore has to be put in
 * place before the first read, and a forgotten one shows up by name. The header's extern
 * declarations must be seen here, since a const object at namespace scope would otherwise be
 * private to this source file.
 */
#include "app/platform/PlatformProviders.h"

namespace zt {

// The lambda spells out its return type because its body only throws: left to deduction, it would
// return void instead of a shared_ptr.
const Provider<WindowManager> windowManagerProvider{
    "windowManagerProvider", [](Ref&) -> std::shared_ptr<WindowManager> {
        throw ProviderNotInitialised("windowManagerProvider");
    }};

const Provider<AppLifecycle> appLifecycleProvider{
    "appLifecycleProvider", [](Ref&) -> std::shared_ptr<AppLifecycle> {
        throw ProviderNotInitialised("appLifecycleProvider");
    }};

const Provider<AudioEngine> audioEngineProvider{
    "audioEngineProvider", [](Ref&) -> std::shared_ptr<AudioEngine> {
        throw ProviderNotInitialised("audioEngineProvider");
    }};

const Provider<DesktopNotifier> desktopNotifierProvider{
    "desktopNotifierProvider", [](Ref&) -> std::shared_ptr<DesktopNotifier> {
        throw ProviderNotInitialised("desktopNotifierProvider");
    }};
// The name is written twice, for the provider and for the exception; keep both equal when
// renaming, or the error points at the wrong provider.
const Provider<UrlOpener> urlOpenerProvider{
    "urlOpenerProvider",
    [](Ref&) -> std::shared_ptr<UrlOpener> { throw ProviderNotInitialised("urlOpenerProvider"); }};
const Provider<FileOpenDialog> fileOpenDialogProvider{
    "fileOpenDialogProvider", [](Ref&) -> std::shared_ptr<FileOpenDialog> {
        throw ProviderNotInitialised("fileOpenDialogProvider");
    }};
const Provider<FileSaveDialog> fileSaveDialogProvider{
    "fileSaveDialogProvider", [](Ref&) -> std::shared_ptr<FileSaveDialog> {
        throw ProviderNotInitialised("fileSaveDialogProvider");
    }};
const Provider<KeyboardHook> keyboardHookProvider{
    "keyboardHookProvider", [](Ref&) -> std::shared_ptr<KeyboardHook> {
        throw ProviderNotInitialised("keyboardHookProvider");
    }};
const Provider<Geolocation> geolocationProvider{
    "geolocationProvider", [](Ref&) -> std::shared_ptr<Geolocation> {
        throw ProviderNotInitialised("geolocationProvider");
    }};

const Provider<Clipboard> clipboardProvider{
    "clipboardProvider",
    [](Ref&) -> std::shared_ptr<Clipboard> { throw ProviderNotInitialised("clipboardProvider"); }};

} // namespace zt
