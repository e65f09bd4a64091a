; The Windows installer: the game's folder (build-windows/quorvane/) into
; Program Files for all users, a Start-menu entry with the icon, an entry in the system's
; list of programs, and an uninstaller that removes all of it. /S installs
; and uninstalls without asking.
; makensis -DVERSION=... -DSTAGE=folder -DICON=file.ico -DOUTFILE=setup.exe installer.nsi
Unicode true
; 64-bit: the default 32-bit installer would install nothing under a Wine
; without 32-bit support, and would go to the 32-bit Program Files.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvane"

Name "Quorvane"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$PROGRAMFILES64\Quorvane"
ShowInstDetails show
ShowUninstDetails show

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Quorvane"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "${STAGE}\quorvane.exe"
  File "${STAGE}\main.gif"
  File "${STAGE}\player.gif"
  File "${STAGE}\bang.gif"
  File "${STAGE}\evilbomb.gif"
  File "${STAGE}\bullet.gif"
  File "${STAGE}\README.txt"
  SetOutPath "$INSTDIR\licences"
  File "${STAGE}\licences\*.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The shortcut starts the game in the shared Documents folder, where every
  ; user may save screenshots (Program Files takes no writes from them); the
  ; game finds its pictures beside itself.
  SetOutPath "$DOCUMENTS"
  CreateShortcut "$SMPROGRAMS\Quorvane.lnk" "$INSTDIR\quorvane.exe" "" "$INSTDIR\quorvane.exe" 0
  WriteRegStr HKLM "${KEY}" "DisplayName" "Quorvane"
  WriteRegStr HKLM "${KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${KEY}" "Publisher" "Quorvane developers"
  WriteRegStr HKLM "${KEY}" "DisplayIcon" "$INSTDIR\quorvane.exe"
  WriteRegStr HKLM "${KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer put there, by name: a file the player added to
; the folder (a screenshot, a recording) stays, and so does the folder then.
Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Quorvane.lnk"
  Delete "$INSTDIR\quorvane.exe"
  Delete "$INSTDIR\main.gif"
  Delete "$INSTDIR\player.gif"
  Delete "$INSTDIR\bang.gif"
  Delete "$INSTDIR\evilbomb.gif"
  Delete "$INSTDIR\bullet.gif"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\licences\*.txt"
  RMDir "$INSTDIR\licences"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${KEY}"
SectionEnd
