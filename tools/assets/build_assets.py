#!/usr/bin/env python3
"""Writes the console's icon drawings under assets/ and lists where each came from.

Most drawings are Tabler Icons (MIT), read from the icons/ folder of the @tabler/icons npm
package and given the colour their place in the console calls for; the status marks, the logo
and the tray icon are drawn here. The results are committed: nothing is fetched when the
console is built or run.

    npm install --prefix /tmp/tabler @tabler/icons
    python3 tools/assets/build_assets.py /tmp/tabler/node_modules/@tabler/icons
    python3 tools/assets/make_topo.py

The tray icon's PNG and .ico are made from its SVG with ImageMagick's convert when it is
installed (it reads SVG through rsvg-convert: Debian packages imagemagick and librsvg2-bin).
"""

import json
import pathlib
import re
import shutil
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"

WHITE = "#FFFFFF"
GREEN = "#34C759"
GREY = "#6E6E73"
LIGHT_GREY = "#8E8E93"
RED = "#DC2222"
AMBER = "#F59E0B"
BLUE = "#002FA7"

# AppIcon names (assets/icons/NAME.svg) → Tabler icon. They paint in currentColor only, so the
# colour an AppIcon is given reaches every line.
APP_ICONS = {
    "addCircle": "outline/circle-plus",
    "altArrowDown": "outline/chevron-down",
    "altArrowLeft": "outline/chevron-left",
    "altArrowRight": "outline/chevron-right",
    "altArrowUp": "outline/chevron-up",
    "arrowRight": "outline/arrow-right",
    "batteryFull": "outline/battery-4",
    "bell": "outline/bell",
    "bellBing": "outline/bell-ringing",
    "bellOff": "outline/bell-off",
    "bolt": "outline/bolt",
    "book": "outline/book",
    "buildings": "outline/buildings",
    "buildings2": "outline/building-community",
    "calendar": "outline/calendar",
    "calendarDate": "outline/calendar-event",
    "camera": "outline/camera",
    "chartSquare": "outline/chart-bar",
    "chatRound": "outline/message-circle",
    "checkCircle": "outline/circle-check",
    "clipboard": "outline/clipboard",
    "clockCircle": "outline/clock",
    "closeCircle": "outline/circle-x",
    "cloud": "outline/cloud",
    "cloudUpload": "outline/cloud-upload",
    "code": "outline/code",
    "codeScan": "outline/scan",
    "copy": "outline/copy",
    "cpu": "outline/cpu",
    "dangerCircle": "outline/alert-circle",
    "dangerTriangle": "outline/alert-triangle",
    "documentText": "outline/file-text",
    "download": "outline/download",
    "eye": "outline/eye",
    "eyeClosed": "outline/eye-off",
    "fileText": "outline/file-description",
    "fire": "outline/flame",
    "folder": "outline/folder",
    "gallery": "outline/photo",
    "galleryAdd": "outline/photo-plus",
    "galleryRemove": "outline/photo-minus",
    "global": "outline/world",
    "gps": "outline/current-location",
    "hamburgerMenu": "outline/menu-2",
    "hashtag": "outline/hash",
    "history": "outline/history",
    "home": "outline/home",
    "infoCircle": "outline/info-circle",
    "laptop": "outline/device-laptop",
    "lightbulb": "outline/bulb",
    "linkBroken": "outline/unlink",
    "lock": "outline/lock",
    "lockUnlocked": "outline/lock-open",
    "login": "outline/login",
    "logout": "outline/logout",
    "magicWand": "outline/wand",
    "magnifier": "outline/search",
    "map": "outline/map",
    "mapPoint": "outline/map-pin",
    "maximizeSquare": "outline/maximize",
    "menuDots": "outline/dots-vertical",
    "minusCircle": "outline/circle-minus",
    "musicNote": "outline/music",
    "notes": "outline/notes",
    "paperclip": "outline/paperclip",
    "pause": "outline/player-pause",
    "pen": "outline/pencil",
    "phone": "outline/phone",
    "pipette": "outline/color-picker",
    "play": "outline/player-play",
    "plugCircle": "outline/plug-connected",
    "plus": "outline/plus",
    "power": "outline/power",
    "qrCode": "outline/qrcode",
    "questionCircle": "outline/help-circle",
    "radar": "outline/radar",
    "recordCircle": "outline/circle-dot",
    "refresh": "outline/refresh",
    "restart": "outline/rotate-clockwise",
    "search": "outline/search",
    "server": "outline/server",
    "settings": "outline/settings",
    "shield": "outline/shield",
    "shieldCross": "outline/shield-x",
    "shieldUser": "outline/user-shield",
    "shieldWarning": "outline/shield-exclamation",
    "smartphoneUpdate": "outline/device-mobile-up",
    "squareArrowRightUp": "outline/external-link",
    "station": "outline/antenna",
    "stop": "outline/player-stop",
    "stopwatch": "outline/stopwatch",
    "structure": "outline/network",
    "temperature": "outline/temperature",
    "trash": "outline/trash",
    "trashBin2": "outline/trash",
    "trashBinMinimalistic": "outline/trash",
    "tuning": "outline/adjustments-horizontal",
    "undoLeft": "outline/arrow-back-up",
    "upload": "outline/upload",
    "user": "outline/user",
    "userId": "outline/id",
    "usersGroupTwoRounded": "outline/users-group",
    "videocamera": "outline/video",
    "volume": "outline/volume",
    "volumeLoud": "outline/volume",
    "wheel": "outline/steering-wheel",
    "wiFiRouter": "outline/router",
    "wifi": "outline/wifi",
}

# SvgIcon files under assets/svg/ → (Tabler icon, own colour). A colour given to an SvgIcon
# replaces the own colour of every painted pixel; the own colour shows where none is given.
PLAIN = {
    "back": "outline/arrow-left",
    "battery": "outline/battery",
    "battery-charging": "outline/battery-charging",
    "bell": "outline/bell",
    "calendar": "outline/calendar",
    "check": "outline/check",
    "check-circle": "outline/circle-check",
    "chevron-down": "outline/chevron-down",
    "chevron-left": "outline/chevron-left",
    "chevron-right": "outline/chevron-right",
    "chevron-up": "outline/chevron-up",
    "clock": "outline/clock",
    "copy": "outline/copy",
    "download": "outline/download",
    "edit": "outline/pencil",
    "envelope": "outline/mail",
    "external-link": "outline/external-link",
    "eye": "outline/eye",
    "eye-off": "outline/eye-off",
    "fire": "outline/flame",
    "forward": "outline/arrow-right",
    "info": "outline/info-circle",
    "lock": "outline/lock",
    "log-out": "outline/logout",
    "map-pin": "outline/map-pin",
    "minus": "outline/minus",
    "monitor": "outline/device-desktop",
    "more-vertical": "outline/dots-vertical",
    "pause": "outline/player-pause",
    "phone": "outline/phone",
    "photo": "outline/photo",
    "play": "outline/player-play",
    "plus": "outline/plus",
    "refresh": "outline/refresh",
    "search": "outline/search",
    "settings": "outline/settings",
    "shield": "outline/shield",
    "shield-check": "outline/shield-check",
    "shield-off": "outline/shield-off",
    "trash": "outline/trash",
    "unlink": "outline/unlink",
    "unlock": "outline/lock-open",
    "upload": "outline/upload",
    "user": "outline/user",
    "users": "outline/users",
    "volume": "outline/volume",
    "volume-off": "outline/volume-off",
    "warning": "outline/alert-triangle",
    "wifi": "outline/wifi",
    "wifi-off": "outline/wifi-off",
    "x": "outline/x",
    "x-circle": "outline/circle-x",
}

# The settings list's icons: green while available ("-L"), grey when not ("-dis-L").
SETTINGS = {
    "AccountSecuritySettings": "outline/shield-lock",
    "Address": "outline/map-pin",
    "AppSettings": "outline/apps",
    "ArchiveSettings": "outline/archive",
    "BatteryCheckRequired": "outline/battery-exclamation",
    "CellularData": "outline/antenna-bars-5",
    "CompaniesAndRolesSettings": "outline/building-community",
    "Contacts": "outline/address-book",
    "Contract": "outline/file-certificate",
    "DataImport": "outline/database-import",
    "DetectionZoneSettings": "outline/radar",
    "DeviceCalibration": "outline/adjustments",
    "DeviceTestSettings": "outline/test-pipe",
    "Ethernet": "outline/network",
    "FibraSettings": "outline/topology-bus",
    "GSM": "outline/antenna",
    "GeneralSettings": "outline/settings",
    "Geofence": "outline/map-pins",
    "Groups": "outline/users-group",
    "Installer": "outline/tool",
    "Jeweller": "outline/broadcast",
    "JewellerFibra": "outline/affiliate",
    "JewellerSettings": "outline/access-point",
    "Monitoring": "outline/heart-rate-monitor",
    "Object": "outline/home",
    "OneTimeDeactivationSettings": "outline/clock-pause",
    "PairWithDeviceSettings": "outline/link",
    "PassLength": "outline/password",
    "PassTagResetSettings": "outline/nfc",
    "SIP": "outline/phone-call",
    "ScenarioVideoSettings": "outline/video",
    "Scenarios": "outline/arrows-split",
    "ScenariosSettings": "outline/settings-automation",
    "SecurityCompanies": "outline/building-skyscraper",
    "ServiceSettings": "outline/settings-2",
    "ServiceSettingsCalibration": "outline/adjustments-horizontal",
    "SignalAttenuationSettings": "outline/antenna-bars-3",
    "TemporaryDeactivationSettings": "outline/clock-off",
    "TwoFactorAuthenticationSettings": "outline/auth-2fa",
    "Update": "outline/cloud-download",
    "User": "outline/user",
    "UserGuide": "outline/book",
    "UserGuideSettings": "outline/book-2",
    "UserSettings": "outline/user-cog",
    "VolumeSettings": "outline/volume",
    "WiFi": "outline/wifi",
    "WingsSettings": "outline/feather",
    "WirePowerSettings": "outline/plug",
    "WiresSettings": "outline/topology-star",
    "WorkSchedule": "outline/calendar-time",
}
DISABLED_SETTINGS = [
    "CellularData", "DataImport", "DetectionZoneSettings", "Ethernet", "Geofence", "Groups",
    "Installer", "Jeweller", "JewellerFibra", "Monitoring", "Scenarios", "SecurityCompanies",
    "ServiceSettings", "User", "UserGuide", "WiFi",
]

# Named drawings: file → (Tabler icon, own colour, stroke width).
NAMED = {
    "download-green.svg": ("outline/download", GREEN, 2),
    "Back-M.svg": ("outline/arrow-left", GREEN, 2),
    "Monitoring-M.svg": ("outline/heart-rate-monitor", WHITE, 1.75),
    "Notifications-M.svg": ("outline/bell", WHITE, 1.75),
    "Object-M.svg": ("outline/home", WHITE, 1.75),
    "SecurityCompany-M.svg": ("outline/building-bank", WHITE, 1.75),
    "Map-M.svg": ("outline/map", WHITE, 1.75),
    "Jeweller-M.svg": ("outline/broadcast", WHITE, 1.75),
    "icon-a-hub-status-icon-armed-red.svg": ("filled/shield-lock", RED, 0),
    "Groups-XL.svg": ("outline/users-group", LIGHT_GREY, 1.25),
    "Image-Illustration-XL.svg": ("outline/photo", LIGHT_GREY, 1.25),
    "Document-M.svg": ("outline/file-text", WHITE, 1.75),
    "Dashboard-L.svg": ("outline/layout-dashboard", WHITE, 1.5),
    "PaymentHistory-L.svg": ("outline/receipt", WHITE, 1.5),
    "Scenarios-M.svg": ("outline/settings-automation", WHITE, 1.75),
    "Storage-M.svg": ("outline/database", WHITE, 1.75),
    "VideoWall-M.svg": ("outline/layout-grid", WHITE, 1.75),
    "Warning-L.svg": ("outline/alert-circle", AMBER, 1.75),
    "emb/FireFilled-M.svg": ("filled/flame", WHITE, 0),
    "emb/Fire-S.svg": ("filled/flame", WHITE, 0),
    "emb/command-arm.svg": ("filled/lock", WHITE, 0),
    "emb/command-disarm.svg": ("outline/lock-open", WHITE, 2),
    "emb/command-stay.svg": ("filled/moon", WHITE, 0),
    "emb/command-alarm.svg": ("outline/urgent", WHITE, 2),
    "emb/Space-M.svg": ("outline/home", WHITE, 1.75),
    "emb/Space-S.svg": ("filled/home", WHITE, 0),
    "emb/Socket-S.svg": ("outline/plug-connected", WHITE, 2),
    "emb/settings.svg": ("outline/settings", WHITE, 1.75),
}

# The journal icon set, assets/svg/journal/NAME.svg → Tabler icon: the event indicators of the
# incident cards and the journal's event icons. They are always drawn tinted with the colour of
# their event, every painted pixel taking it, so the own colour is only what shows untinted; the
# full stroke keeps them legible at 16 px.
JOURNAL = {
    "Alarm-M": "outline/bell-ringing",
    "Armed-M": "outline/shield-check",
    "Battery-M": "outline/battery-4",
    "BatteryError-M": "outline/battery-exclamation",
    "Bell-M": "outline/bell",
    "Check-M": "outline/check",
    "CheckCircle-M": "outline/circle-check",
    "Connection-M": "outline/antenna",
    "ConnectionOffline-M": "outline/wifi-off",
    "ConnectionOnline-M": "outline/wifi",
    "DataImport-M": "outline/database-import",
    "Delete-M": "outline/trash",
    "DeviceTest-M": "outline/test-pipe",
    "Disarmed-M": "outline/shield-off",
    "DisarmedUnderDuress-M": "outline/shield-exclamation",
    "Edit-M": "outline/pencil",
    "Engineer-M": "outline/id-badge-2",
    "ExternalPower-M": "outline/plug",
    "Fire-M": "outline/flame",
    "GBRAdded-M": "outline/users-plus",
    "HoldUpAlarm-M": "outline/urgent",
    "Impulse-M": "outline/door",
    "IncidentWatch-M": "outline/eye",
    "Interference-M": "outline/antenna-bars-off",
    "Keyboard-M": "outline/keyboard",
    "Lid-M": "outline/box-off",
    "Malfunction-M": "outline/tool",
    "Monitoring-M": "outline/heart-rate-monitor",
    "Motion-M": "outline/walk",
    "NightMode-M": "outline/moon",
    "Notifications-M": "outline/bell",
    "Object-M": "outline/home",
    "ObjectInfoEdited-M": "outline/home-edit",
    "OnOff-M": "outline/power",
    "Phone-M": "outline/phone",
    "Photo-M": "outline/photo",
    "Plus-M": "outline/plus",
    "PlusCircle-M": "outline/circle-plus",
    "ResponsiblesEdited-M": "outline/address-book",
    "RestoreAfterAlarm-M": "outline/bell-check",
    "Restored-M": "outline/restore",
    "SecurityCompany-M": "outline/building-bank",
    "ServiceMaintanceRemove-M": "outline/tools-off",
    "Settings-M": "outline/settings",
    "ShieldNo-M": "outline/shield-x",
    "ShieldOk-M": "outline/shield-checkered",
    "ShieldPause-M": "outline/shield-pause",
    "SystemLogin-M": "outline/login",
    "SystemLogout-M": "outline/logout",
    "TapFilled-M": "outline/hand-click",
    "TemporaryDeactivation-M": "outline/clock-off",
    "Timer-M": "outline/stopwatch",
    "User-M": "outline/user",
    "Voltage-M": "outline/bolt",
    "VideoEvents-S": "outline/video",
    "VolumeOff-M": "outline/volume-off",
}

# Our own status marks, in currentColor on a 24 × 24 box. The open ring of "disarmed" is what
# turns while a delay runs, so it is drawn to read as a spinner when it does.
OWN_STATUS = {
    "emb/Armed.svg": (
        '<circle cx="12" cy="12" r="9" fill="none" stroke="currentColor" stroke-width="2.5"/>'
        '<circle cx="12" cy="12" r="4.5" fill="currentColor"/>'),
    "emb/Armed-S.svg": (
        '<circle cx="12" cy="12" r="8.5" fill="none" stroke="currentColor" stroke-width="3.5"/>'
        '<circle cx="12" cy="12" r="4" fill="currentColor"/>'),
    "emb/Disarmed.svg": (
        '<path d="M12 3a9 9 0 1 1 -7.8 4.5" fill="none" stroke="currentColor" stroke-width="2.5"'
        ' stroke-linecap="round"/>'
        '<circle cx="12" cy="12" r="2.5" fill="currentColor"/>'),
    "emb/Disarmed-S.svg": (
        '<path d="M12 3.5a8.5 8.5 0 1 1 -7.36 4.25" fill="none" stroke="currentColor"'
        ' stroke-width="3.5" stroke-linecap="round"/>'
        '<circle cx="12" cy="12" r="3" fill="currentColor"/>'),
    "emb/NightMode.svg": (
        '<circle cx="12" cy="12" r="9" fill="none" stroke="currentColor" stroke-width="2.5"/>'
        '<path d="M13.6 7.2a5 5 0 1 0 3.2 7.6a4 4 0 0 1 -3.2 -7.6z" fill="currentColor"/>'),
    "emb/AlarmFilled-M.svg": (
        '<path fill-rule="evenodd" fill="currentColor" d="M10.3 3.6a2 2 0 0 1 3.4 0l8 13.6a2 2 0'
        ' 0 1 -1.7 3h-16a2 2 0 0 1 -1.7 -3zM11 9h2v5h-2zM11 15.5h2v2h-2z"/>'),
    "emb/Alarm-S.svg": (
        '<path fill-rule="evenodd" fill="currentColor" d="M10.3 3.6a2 2 0 0 1 3.4 0l8 13.6a2 2 0'
        ' 0 1 -1.7 3h-16a2 2 0 0 1 -1.7 -3zM10.75 8.5h2.5v5.5h-2.5zM10.75 15.25h2.5v2.5h-2.5z"/>'),
    "emb/Timer.svg": (
        '<circle cx="12" cy="13" r="8" fill="none" stroke="currentColor" stroke-width="2"/>'
        '<path d="M12 9v4l2.5 2.5M9.5 2.5h5M12 2.5v2.5" fill="none" stroke="currentColor"'
        ' stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>'),
}

# A shield with a Z, and the name in straight-stroked capitals on a 12-unit cap height.
LETTERS = {
    "Z": ("M0 0H8L0 12H8", 8),
    "O": ("M4 0A4 4 0 0 1 8 4V8A4 4 0 0 1 0 8V4A4 4 0 0 1 4 0Z", 8),
    "R": ("M0 12V0H5A3 3 0 0 1 5 6H0M4.5 6L8 12", 8),
    "V": ("M0 0L4 12L8 0", 8),
    "E": ("M8 0H0V12H8M0 6H6", 8),
    "L": ("M0 0V12H8", 8),
    "T": ("M0 0H8M4 0V12", 8),
    "A": ("M0 12L4 0L8 12M1.4 8H6.6", 8),
    "I": ("M1 0V12", 2),
    "K": ("M0 0V12M8 0L1 6.5L8 12", 8),
}
SHIELD = "M12 1.5L21 5V11.5C21 17 17.2 21 12 22.5C6.8 21 3 17 3 11.5V5Z"


def wordmark(text, x, top):
    parts = []
    for ch in text:
        if ch == " ":
            x += 6
            continue
        path, width = LETTERS[ch]
        parts.append(f'<path transform="translate({x:g} {top:g})" d="{path}"/>')
        x += width + 3.5
    return "".join(parts), x


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text + "\n", encoding="utf-8")


def tabler_body(tabler_dir, icon):
    source = (tabler_dir / "icons" / f"{icon}.svg").read_text(encoding="utf-8")
    inner = source[source.index(">", source.index("<svg")) + 1:source.rindex("</svg>")]
    # Tabler puts an invisible 24 × 24 square in each file to keep editors' boxes; it paints
    # nothing.
    inner = re.sub(r'<path stroke="none" d="M0 0h24v24H0z" fill="none"\s*/>', "", inner)
    return " ".join(inner.split())


def tabler_svg(tabler_dir, icon, own_colour=None, stroke_width=2):
    body = tabler_body(tabler_dir, icon)
    colour = f' color="{own_colour}"' if own_colour else ""
    if icon.startswith("filled/"):
        paint = 'fill="currentColor"'
    else:
        paint = (f'fill="none" stroke="currentColor" stroke-width="{stroke_width:g}"'
                 ' stroke-linecap="round" stroke-linejoin="round"')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24"'
            f' {paint}{colour}>{body}</svg>')


def own_svg(body, own_colour):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24"'
            f' color="{own_colour}">{body}</svg>')


def logo_svg():
    letters, end = wordmark("ZORVEL TRAVIK", 31, 6)
    width = end - 3.5 + 1
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width:g}" height="24"'
            f' viewBox="0 0 {width:g} 24">'
            f'<g fill="none" stroke="#FFFFFF" stroke-width="2" stroke-linejoin="round"'
            f' stroke-linecap="round"><path d="{SHIELD}"/><path d="M8.5 8H15.5L8.5 16H15.5"/></g>'
            f'<g fill="none" stroke="#FFFFFF" stroke-width="2" stroke-linejoin="miter" stroke-miterlimit="1.6"'
            f' stroke-linecap="butt">{letters}</g></svg>')


def tray_svg():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 24 24">'
            f'<path fill="{BLUE}" d="{SHIELD}"/>'
            '<path d="M8 7.5H16L8 16.5H16" fill="none" stroke="#FFFFFF" stroke-width="2.4"'
            ' stroke-linejoin="round" stroke-linecap="round"/></svg>')


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    tabler_dir = pathlib.Path(sys.argv[1])
    version = json.loads((tabler_dir / "package.json").read_text())["version"]
    tabler = f"Tabler Icons {version} (npm @tabler/icons, MIT)"
    rows = []
    shutil.copyfile(tabler_dir / "LICENSE", ASSETS / "LICENSE.tabler-icons")

    icons = ASSETS / "icons"
    shutil.rmtree(icons, ignore_errors=True)
    for name, icon in sorted(APP_ICONS.items()):
        write(icons / f"{name}.svg", tabler_svg(tabler_dir, icon))
        rows.append((f"icons/{name}.svg", f"{tabler}: {icon}"))

    svgs = ASSETS / "svg"
    shutil.rmtree(svgs, ignore_errors=True)
    for name, icon in sorted(PLAIN.items()):
        write(svgs / f"{name}.svg", tabler_svg(tabler_dir, icon, WHITE))
        rows.append((f"svg/{name}.svg", f"{tabler}: {icon}, white"))
    for name, icon in sorted(SETTINGS.items()):
        write(svgs / f"{name}-L.svg", tabler_svg(tabler_dir, icon, GREEN, 1.75))
        rows.append((f"svg/{name}-L.svg", f"{tabler}: {icon}, green"))
    for name in DISABLED_SETTINGS:
        icon = SETTINGS[name]
        write(svgs / f"{name}-dis-L.svg", tabler_svg(tabler_dir, icon, GREY, 1.75))
        rows.append((f"svg/{name}-dis-L.svg", f"{tabler}: {icon}, grey"))
    for file, (icon, colour, width) in sorted(NAMED.items()):
        write(svgs / file, tabler_svg(tabler_dir, icon, colour, width))
        rows.append((f"svg/{file}", f"{tabler}: {icon}"))
    for file, body in sorted(OWN_STATUS.items()):
        write(svgs / file, own_svg(body, WHITE))
        rows.append((f"svg/{file}", "drawn for this project (tools/assets/build_assets.py)"))
    for name, icon in sorted(JOURNAL.items()):
        write(svgs / "journal" / f"{name}.svg", tabler_svg(tabler_dir, icon, WHITE))
        rows.append((f"svg/journal/{name}.svg", f"{tabler}: {icon}, white"))

    images = ASSETS / "images"
    write(images / "logo.svg", logo_svg())
    rows.append(("images/logo.svg", "drawn for this project (tools/assets/build_assets.py)"))
    write(images / "tray_icon.svg", tray_svg())
    rows.append(("images/tray_icon.svg", "drawn for this project (tools/assets/build_assets.py)"))
    convert = shutil.which("convert")
    if convert:
        subprocess.run([convert, "-background", "none",
                        str(images / "tray_icon.svg"), "-resize", "64x64", "-strip",
                        str(images / "tray_icon.png")], check=True)
        subprocess.run([convert, "-background", "none",
                        str(images / "tray_icon.svg"), "-define",
                        "icon:auto-resize=256,64,48,32,24,16", str(images / "tray_icon.ico")],
                       check=True)
    rows.append(("images/tray_icon.png", "rendered from images/tray_icon.svg with ImageMagick"))
    rows.append(("images/tray_icon.ico", "rendered from images/tray_icon.svg with ImageMagick"))
    rows.append(("images/bg_topo.svg", "generated for this project (tools/assets/make_topo.py)"))
    for sound in sorted((ASSETS / "sounds").glob("*.mp3")):
        rows.append((f"sounds/{sound.name}",
                     "synthesised for this project with sox and lame (tools/assets/make_sounds.sh)"))

    readme = [
        "# Drawings of the console",
        "",
        "Bundled into the program as Qt resources under \":/assets/\" (src/kit).",
        "Nothing here is taken from another product, and nothing is fetched at build or run time.",
        "",
        "- icons/: the AppIcon set, painted in currentColor so that an icon takes the colour it",
        "  is given.",
        "- svg/: the SvgIcon drawings named by the icon name table (src/kit/SvgIconNames.cpp),",
        "  each in its own colour; a colour given to an SvgIcon replaces it.",
        "- svg/journal/: the event icons of the incident cards and the journal, named by the",
        "  indicator and journal icon rules; always drawn tinted with the colour of their event.",
        "- images/: the logo, the tray icon and the topographic background.",
        "- sounds/: the ten built-in alarm sounds, short tones that loop.",
        "",
        "Rebuild with tools/assets/build_assets.py and tools/assets/make_topo.py.",
        "",
        "The sounds are made by tools/assets/make_sounds.sh (Debian packages sox and lame; the",
        "build and the console need neither):",
        "",
        "    apt-get install sox lame",
        "    tools/assets/make_sounds.sh",
        "",
        "It synthesises each sound's notes with sox in its repeatable mode and encodes them as",
        "mono MP3 at 64 kbit/s with lame; the script lists the notes of each sound.",
        "",
        "## Licences",
        "",
        "Tabler Icons: MIT License, Copyright (c) 2020-2026 Paweł Kuna, https://tabler.io/icons;",
        "the full licence text is in LICENSE.tabler-icons beside this file.",
        "The icons were given their own root attributes and colours; their drawing is unchanged.",
        "",
        "Files drawn or generated for this project are under the project's own terms.",
        "",
        "## Files",
        "",
        "| file | source |",
        "|---|---|",
    ]
    readme += [f"| {file} | {source} |" for file, source in sorted(rows)]
    write(ASSETS / "README", "\n".join(readme))


if __name__ == "__main__":
    main()
