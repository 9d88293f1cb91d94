; The Windows installer of Capitol, made by scripts/package-windows from its
; staging folder:
;
;   makensis -DVERSION=1.0.0 -DLISTS=<folder of install.nsh and uninstall.nsh>
;            -DOUTFILE=<setup.exe> -DICON=<.ico> -DSIZE_KB=<size> capitol.nsi
;
; It installs into Program Files\Capitol, adds a Start-menu entry that starts
; the course in that folder (where texty\ and poslech\ lie), and registers an
; uninstaller that removes every file, folder, shortcut and registry key it
; made and nothing else: a file a teacher added stays, with its folder.
; /S installs or uninstalls silently.

; A 64-bit installer for a 64-bit program: it writes the registry's and
; Program Files' 64-bit views, and Wine without its 32-bit half runs it.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Capitol"

Name "Capitol"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$PROGRAMFILES64\Capitol"
ShowInstDetails show
ShowUninstDetails show

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; The Start-menu entry is for every user of the machine.
Function .onInit
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetShellVarContext all
FunctionEnd

Section "Capitol"
  !include "${LISTS}\install.nsh"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  ; A shortcut's working folder is the output path when it is made.
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\Capitol.lnk" "$INSTDIR\Capitol.exe" "" "$INSTDIR\Capitol.ico" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Capitol"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Capitol"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Capitol.ico"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Capitol.lnk"
  !include "${LISTS}\uninstall.nsh"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
