; The Windows installer of Korvandel, built by makensis (the windows build's
; target "installer"). It installs for every user of the machine:
;   - korvandel.exe, Kvsys.dll, kvwipe.exe and kvhelp.chm under Program Files;
;   - a Start menu entry;
;   - "Wipe with Korvandel" in Explorer's right-click menu of files and
;     folders, which hands the items to the program (to the running window
;     when there is one); nothing is wiped before Start Wiping;
;   - an uninstaller, listed in the system's list of programs.
; The uninstaller removes all of that again, and the log that the program
; writes into its own folder when that folder is writable. The users'
; settings (HKEY_CURRENT_USER\Software\Varnholt) and the logs in their own
; folders are theirs and stay.
;
; Defines passed by the build: VERSION (2003.1.0), BINARIES (the folder of
; the built programs), ICON (the program's icon file), OUTFILE.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "x64.nsh"
!include "LogicLib.nsh"

!define PRODUCT "Varnholt Korvandel 2003"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvandel"
; One verb under the shell keys of every file and of folders.
!define VERB_KEY "shell\Korvandel.Wipe"
; "Wipe Trash" on the Recycle Bin's own right-click menu.
!define BIN_VERB_KEY "Software\Classes\CLSID\{645FF040-5081-101B-9F08-00AA002F954E}\shell\Korvandel.WipeTrash"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Varnholt\Korvandel"
; A former install's place is kept on an update.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "Varnholt"
VIAddVersionKey "FileDescription" "Korvandel setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Varnholt"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; No "Run Korvandel" on the finish page: started from here, the program would
; run with the installer's administrator rights.
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "Korvandel needs 64-bit Windows." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

; Registers the right-click verb under the class key `ROOT`: the menu text,
; the program's icon, and the command that hands the clicked item over.
!macro WriteVerb ROOT
  WriteRegStr HKLM "Software\Classes\${ROOT}\${VERB_KEY}" "" "Wipe with Korvandel"
  WriteRegStr HKLM "Software\Classes\${ROOT}\${VERB_KEY}" "Icon" '"$INSTDIR\korvandel.exe",0'
  ; Every item of a selection reaches the program, not only the first 15.
  WriteRegStr HKLM "Software\Classes\${ROOT}\${VERB_KEY}" "MultiSelectModel" "Player"
  ; "--" ends the options: whatever the item's name, it stays an item.
  WriteRegStr HKLM "Software\Classes\${ROOT}\${VERB_KEY}\command" "" \
    '"$INSTDIR\korvandel.exe" -- "%1"'
!macroend

Section "Korvandel" SecMain
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "${BINARIES}/korvandel.exe"
  File "${BINARIES}/Kvsys.dll"
  File "${BINARIES}/kvwipe.exe"
  File "${BINARIES}/kvhelp.chm"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  CreateShortcut "$SMPROGRAMS\Korvandel.lnk" "$INSTDIR\korvandel.exe" "" \
    "$INSTDIR\korvandel.exe" 0 SW_SHOWNORMAL "" "Wipe files so that they cannot be read back"

  !insertmacro WriteVerb "*"
  !insertmacro WriteVerb "Directory"
  ; It asks in the window, saying how many items the Recycle Bin holds,
  ; before anything is wiped.
  WriteRegStr HKLM "${BIN_VERB_KEY}" "" "Wipe Trash"
  WriteRegStr HKLM "${BIN_VERB_KEY}" "Icon" '"$INSTDIR\korvandel.exe",0'
  WriteRegStr HKLM "${BIN_VERB_KEY}\command" "" '"$INSTDIR\korvandel.exe" --wipe-trash'

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Varnholt"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\korvandel.exe",0'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  DeleteRegKey HKLM "Software\Classes\*\${VERB_KEY}"
  DeleteRegKey HKLM "Software\Classes\Directory\${VERB_KEY}"
  DeleteRegKey HKLM "${BIN_VERB_KEY}"
  Delete "$SMPROGRAMS\Korvandel.lnk"

  ; Only what the installer put there and the program writes there itself:
  ; anything else the user left in the folder keeps it, and the folder.
  Delete "$INSTDIR\korvandel.exe"
  Delete "$INSTDIR\Kvsys.dll"
  Delete "$INSTDIR\kvwipe.exe"
  Delete "$INSTDIR\kvhelp.chm"
  Delete "$INSTDIR\KV_LastLog.Txt"
  Delete "$INSTDIR\.KV_LastLog.Txt.*.tmp"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  ; The maker's folder of the default place goes too, once nothing else is
  ; in it; a folder that the user chose is never looked above.
  ${If} "$INSTDIR" == "$PROGRAMFILES64\Varnholt\Korvandel"
    RMDir "$PROGRAMFILES64\Varnholt"
  ${EndIf}

  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
