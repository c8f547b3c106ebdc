; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer, made by scripts/make-windows-installer:
;   makensis -DSOURCE=SOURCE_DIR -DBUILD=CROSS_BUILD_DIR -DOUTFILE=SETUP.EXE zorvane.nsi
;
; For the player who installs it, without an administrator: the game goes to the player's own
; programs folder (%LOCALAPPDATA%\Programs\Zorvane), its Start-menu entry and its entry in Add or
; Remove Programs are the player's, and nothing asks for elevation. A blind player thus meets no
; User Account Control prompt, whose secure desktop a screen reader running without
; administrator rights (a portable or temporary copy of NVDA) cannot read, and needs no
; administrator password on a shared or managed machine.
;
; Laid out as the program expects: the shipped word files in "words" beside the program. The
; game copies them to the player's folder, %APPDATA%\Zorvane, when they are missing there;
; neither installing again nor uninstalling touches that folder, so the words added by review
; are kept.
Unicode true
Target amd64-unicode

!macro needs NAME
  !ifndef ${NAME}
    !error "define ${NAME}: makensis -D${NAME}=... (scripts/make-windows-installer does)"
  !endif
!macroend
!insertmacro needs SOURCE
!insertmacro needs BUILD
!insertmacro needs OUTFILE
; VERSION and VERSION_NUMBERS, from the project's version.
!include "${BUILD}/installer.nsh"
!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvane"

Name "Zorvane"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Zorvane"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
BrandingText "Zorvane ${VERSION}"

VIProductVersion "${VERSION_NUMBERS}"
VIAddVersionKey /LANG=1033 "ProductName" "Zorvane"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "Brevicor"
VIAddVersionKey /LANG=1033 "FileDescription" "Zorvane ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "GNU General Public License, version 3 or later"

; Few pages, each of standard controls a screen reader reads; the last one offers to start the game.
!define MUI_FINISHPAGE_RUN "$INSTDIR\Zorvane.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Zorvane"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Zorvane"
  SetOutPath "$INSTDIR"
  ; The program file's name gives the error box its title, its first letter as it is: Zorvane.exe
  ; reads "Zorvane", where the built zorvane.exe would read "zorvane".
  File "/oname=Zorvane.exe" "${BUILD}/src/win32/zorvane.exe"
  File "/oname=COPYING.txt" "${SOURCE}/COPYING"
  SetOutPath "$INSTDIR\words"
  File "${SOURCE}/data/candidates.txt"
  File "${SOURCE}/data/wordlist.txt"
  File "/oname=LICENSE-wordlists.txt" "${SOURCE}/data/LICENSE-wordlists"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\Zorvane.lnk" "$INSTDIR\Zorvane.exe" "" "$INSTDIR\Zorvane.exe" 0 \
      SW_SHOWNORMAL "" "The talking word game"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Zorvane"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Brevicor"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Zorvane.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there goes; the player's folder, %APPDATA%\Zorvane, stays.
Section "Uninstall"
  Delete "$SMPROGRAMS\Zorvane.lnk"
  Delete "$INSTDIR\Zorvane.exe"
  Delete "$INSTDIR\COPYING.txt"
  Delete "$INSTDIR\words\candidates.txt"
  Delete "$INSTDIR\words\wordlist.txt"
  Delete "$INSTDIR\words\LICENSE-wordlists.txt"
  RMDir "$INSTDIR\words"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
