; The German setup for Windows, built by scripts/build-windows.sh with makensis:
;   makensis -DVERSION=1.0.0 -DSTAGE=<the unpacked zip> -DOUTFILE=<setup.exe>
;            -DICON=<the program's .ico> -DFILES=<files.nsh> -DUNFILES=<unfiles.nsh>
; FILES and UNFILES are the script's lists of what is installed and removed again, so that
; uninstalling deletes only the program's own files.
; For IT departments: /S installs silently (with /DESKTOP also the desktop shortcut, with
; /D=<folder> elsewhere than Program Files); "uninstall.exe /S" removes it silently.

; A 64-bit setup for a 64-bit program: it writes the 64-bit registry and Program Files, and
; needs no 32-bit layer (which a 64-bit-only Wine lacks).
Target amd64-unicode
SetCompressor /SOLID lzma
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define PRODUCT "Vantrosel"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantrosel"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
; A new version goes where the program already is.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1031 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1031 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "The ${PRODUCT} developers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\vantrosel.exe"
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

; A running copy holds its program file: the setup could not write over it and would leave an
; old program among new files, and the uninstall would leave it without an uninstall entry,
; both reporting success. So each waits until the program is closed, or gives up (with /S at
; once), with exit code 2.
!macro CLOSED_PROGRAM UN
Function ${UN}ClosedProgram
  IfFileExists "$INSTDIR\vantrosel.exe" 0 closed
  again:
    ClearErrors
    FileOpen $0 "$INSTDIR\vantrosel.exe" a
    IfErrors 0 open
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "Vantrosel läuft noch. Bitte schließen Sie das Programm und wählen Sie dann „Wiederholen“." \
        /SD IDCANCEL IDRETRY again
    SetErrorLevel 2
    Quit
  open:
    FileClose $0
  closed:
FunctionEnd
!macroend
!insertmacro CLOSED_PROGRAM ""
!insertmacro CLOSED_PROGRAM "un."

; One install per machine: the uninstall entry and the Start menu link are the machine's, so a
; second folder would take them from the first, and its uninstall would leave the first without.
; A folder that holds other files is refused too: the setup would write over files of the same
; names (another program's Qt libraries) and the uninstall would delete them. Sets $R0 to why
; the folder is refused, "" where it may be taken.
Function CheckFolder
  StrCpy $R0 ""
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\uninstall.exe"
    GetFullPathName /SHORT $1 "$0"
    GetFullPathName /SHORT $2 "$INSTDIR"
    ${If} $1 != $2
      StrCpy $R0 "Vantrosel ist schon in $0 installiert. Bitte entfernen Sie es dort zuerst."
      Return
    ${EndIf}
  ${EndIf}
  ${If} ${FileExists} "$INSTDIR\*.*"
  ${AndIfNot} ${FileExists} "$INSTDIR\uninstall.exe"
    FindFirst $0 $1 "$INSTDIR\*.*"
    skip_dots:
      StrCmp $1 "." +2
      StrCmp $1 ".." 0 +3
      FindNext $0 $1
      Goto skip_dots
    FindClose $0
    ${If} $1 != ""
      StrCpy $R0 "Der Ordner $INSTDIR enthält schon andere Dateien. Bitte wählen Sie einen leeren oder neuen Ordner."
    ${EndIf}
  ${EndIf}
FunctionEnd

; On the folder page the refusal keeps the user there to choose another folder.
Function DirectoryLeave
  Call CheckFolder
  ${If} $R0 != ""
    MessageBox MB_OK|MB_ICONSTOP "$R0"
    Abort
  ${EndIf}
FunctionEnd

Section "Vantrosel" SecProgram
  SectionIn RO
  Call ClosedProgram
  ClearErrors
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; A folder that could not be written (no rights, a file of that name, a full disk) ends with
  ; exit code 2 and no uninstall entry, not as a success with an entry for missing files.
  ${If} ${Errors}
  ${OrIfNot} ${FileExists} "$INSTDIR\vantrosel.exe"
  ${OrIfNot} ${FileExists} "$INSTDIR\uninstall.exe"
    MessageBox MB_OK|MB_ICONSTOP "Vantrosel ließ sich nicht nach $INSTDIR schreiben." /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
  ; Straight into the Start menu's programs, as Windows 10 and 11 list them.
  SetOutPath "$INSTDIR"
  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\vantrosel.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The ${PRODUCT} developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vantrosel.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; The program's own files, not whatever else lies in the folder.
  SectionGetSize ${SecProgram} $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section /o "Verknüpfung auf dem Desktop" SecDesktop
  SetOutPath "$INSTDIR"
  CreateShortCut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\vantrosel.exe"
SectionEnd

Function .onInit
  SetRegView 64
  ; Per machine: the shortcuts are every user's.
  SetShellVarContext all
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/DESKTOP" $1
  ${IfNot} ${Errors}
    SectionSetFlags ${SecDesktop} ${SF_SELECTED}
  ${EndIf}
  ; A silent setup, which shows no folder page, refuses before it writes anything: a folder it
  ; may not take, or cannot make.
  ${If} ${Silent}
    Call CheckFolder
    ${If} $R0 != ""
      SetErrorLevel 2
      Quit
    ${EndIf}
    ClearErrors
    CreateDirectory "$INSTDIR"
    ${If} ${Errors}
    ${OrIfNot} ${FileExists} "$INSTDIR\*.*"
      SetErrorLevel 2
      Quit
    ${EndIf}
  ${EndIf}
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

; The program's own files only: the profile file lies in each user's %APPDATA%\Vantrosel and
; stays, as does anything else a user put into the folder.
Section "Uninstall"
  Call un.ClosedProgram
  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$DESKTOP\${PRODUCT}.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
