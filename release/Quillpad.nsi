; Quillpad's installer: a per-user installation without elevation.
;
; Built by scripts/package-release.sh, which passes
;   VERSION   the build's version (four numbers, 1.2.3.4)
;   STAGE     the staged release folder (programs, data, pictures, manual)
;   FILES     the generated list of the manual's files (manual-files.nsh)
;   OUTFILE   the installer to write
;   ICON      optional: the program's icon, for the installer too
;
; The programs keep their data (Qpad.ini, the menu files) beside themselves,
; so the folder must stay writable for the user who runs them: a folder under
; Program Files or Windows is refused, as is any folder the user cannot write.
; An upgrade ends a running Qpad first (it saves on its way out) and never
; overwrites the user's data files; the uninstaller asks before it removes
; them.

Unicode true
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!macro Required name
  !ifndef ${name}
    !error "${name} is not defined (see scripts/package-release.sh)"
  !endif
!macroend
!insertmacro Required VERSION
!insertmacro Required STAGE
!insertmacro Required FILES
!insertmacro Required OUTFILE

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include Sections.nsh
!include WinMessages.nsh

!define PRODUCT "Quillpad"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillpad"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define RUN_VALUE "Quillpad"
!define MENU_FOLDER "$SMPROGRAMS\Quillpad"
!define EDITOR_SHORTCUT "Quillpad カスタマイズ"
!define MANUAL_SHORTCUT "マニュアル"
; The windows by which a running copy is found (one Qpad per desktop).
!define QPAD_WINDOW_CLASS "TFrm_MSup"
!define EDITOR_WINDOW_CLASS "TFrm_Set"
!define SYNCHRONIZE 0x00100000

Name "${PRODUCT}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Quillpad"
; An upgrade goes where the earlier installation is.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (C) 2026 Quillpad"

!ifdef ICON
  !define MUI_ICON "${ICON}"
  !define MUI_UNICON "${ICON}"
!endif
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC

!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\Qpad.exe"
!define MUI_FINISHPAGE_RUN_TEXT "$(RunNow)"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\$(ManualPage)"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "$(ShowManual)"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one for systems that speak neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"

LangString WelcomeText ${LANG_ENGLISH} \
  "This installs Quillpad ${VERSION}, a pen and touch aid for Windows.$\r$\n$\r$\nQuillpad goes into a folder of your own, so no administrator rights are needed. Settings and menu items of an earlier installation are kept; a running Quillpad is ended first (it saves its settings as it ends).$\r$\n$\r$\nClick Next to continue."
LangString WelcomeText ${LANG_JAPANESE} \
  "Quillpad ${VERSION} をインストールします。タッチパネルやペンで Windows を使うための操作補助ツールです。$\r$\n$\r$\nご自分のユーザーのフォルダーにインストールするので、管理者の権限は要りません。前にインストールした Quillpad の設定とメニュー項目はそのまま残ります。起動中の Quillpad は先に終了します（終了するときに設定を保存します）。$\r$\n$\r$\n「次へ」をクリックして続けてください。"
LangString ManualPage ${LANG_ENGLISH} "manual\en\index.html"
LangString ManualPage ${LANG_JAPANESE} "manual\ja\index.html"
LangString SecProgramName ${LANG_ENGLISH} "Quillpad (programs, manual, Start menu)"
LangString SecProgramName ${LANG_JAPANESE} "Quillpad（プログラム、マニュアル、スタートメニュー）"
LangString SecLoginName ${LANG_ENGLISH} "Start Quillpad when I sign in to Windows"
LangString SecLoginName ${LANG_JAPANESE} "Windows へのサインイン時に Quillpad を起動する"
LangString RunNow ${LANG_ENGLISH} "Start Quillpad now"
LangString RunNow ${LANG_JAPANESE} "Quillpad を今すぐ起動する"
LangString ShowManual ${LANG_ENGLISH} "Open the manual"
LangString ShowManual ${LANG_JAPANESE} "マニュアルを開く"
LangString EditorShortcutText ${LANG_ENGLISH} "Quillpad settings: timings and menu items"
LangString EditorShortcutText ${LANG_JAPANESE} "Quillpad の設定（タイミングとメニュー項目）"
LangString ProtectedFolder ${LANG_ENGLISH} \
  "Quillpad cannot be installed in this folder:$\r$\n$INSTDIR$\r$\n$\r$\nQuillpad keeps its settings (Qpad.ini) and its menu files beside its programs, and folders under Program Files or Windows cannot be written by a normal user: Quillpad could not save anything there.$\r$\n$\r$\nPlease choose a folder of your own, such as$\r$\n$LOCALAPPDATA\Programs\Quillpad"
LangString ProtectedFolder ${LANG_JAPANESE} \
  "このフォルダーには Quillpad をインストールできません。$\r$\n$INSTDIR$\r$\n$\r$\nQuillpad は設定（Qpad.ini）とメニューのファイルをプログラムと同じフォルダーに保存します。Program Files や Windows の下のフォルダーには通常のユーザーは書き込めないため、設定を保存できなくなります。$\r$\n$\r$\nご自分のフォルダーを選んでください。例：$\r$\n$LOCALAPPDATA\Programs\Quillpad"
LangString UnwritableFolder ${LANG_ENGLISH} \
  "You cannot write to this folder:$\r$\n$INSTDIR$\r$\n$\r$\nQuillpad keeps its settings (Qpad.ini) and its menu files beside its programs, so it needs a folder that you can write to. Please choose another folder, such as$\r$\n$LOCALAPPDATA\Programs\Quillpad"
LangString UnwritableFolder ${LANG_JAPANESE} \
  "このフォルダーには書き込めません。$\r$\n$INSTDIR$\r$\n$\r$\nQuillpad は設定（Qpad.ini）とメニューのファイルをプログラムと同じフォルダーに保存するため、書き込めるフォルダーが必要です。別のフォルダーを選んでください。例：$\r$\n$LOCALAPPDATA\Programs\Quillpad"
LangString EditorRunning ${LANG_ENGLISH} \
  "The Quillpad settings editor (Qpad_Set) is open.$\r$\nPlease end it with its $\"終了$\" button, so that your changes are saved, and then press Retry."
LangString EditorRunning ${LANG_JAPANESE} \
  "Quillpad の設定画面（Qpad_Set）が開いています。$\r$\n変更を保存するため、設定画面を「終了」ボタンで閉じてから「再試行」を押してください。"
LangString QpadRunning ${LANG_ENGLISH} \
  "Quillpad is running. It will be ended now; it saves its settings as it ends."
LangString QpadRunning ${LANG_JAPANESE} \
  "Quillpad が起動しています。これから終了します（設定は終了時に保存されます）。"
LangString QpadDidNotEnd ${LANG_ENGLISH} \
  "Quillpad did not end.$\r$\nPlease end it yourself: tap its icon in the notification area and choose $\"終了する$\" (exit), then press Retry."
LangString QpadDidNotEnd ${LANG_JAPANESE} \
  "Quillpad を終了できませんでした。$\r$\n通知領域の Quillpad のアイコンをタップして「終了する」を選んでから、「再試行」を押してください。"
LangString AskRemoveData ${LANG_ENGLISH} \
  "Remove your Quillpad data as well?$\r$\n$\r$\nThe settings (Qpad.ini) and the menu files (*.csv) in$\r$\n$INSTDIR$\r$\nhold your timings, phrases and other menu items. Choose No to keep them in that folder."
LangString AskRemoveData ${LANG_JAPANESE} \
  "Quillpad のデータも削除しますか？$\r$\n$\r$\n次のフォルダーの設定ファイル（Qpad.ini）とメニューのファイル（*.csv）には、タイミングや定型文などのメニュー項目が入っています。$\r$\n$INSTDIR$\r$\n残す場合は「いいえ」を選んでください。"

;---------------------------------------------------------------------------
; Helpers for the installer and the uninstaller (the latter's copies carry
; the prefix "un.", as NSIS requires).

; Sets $R9 to 1 when $INSTDIR is the folder $R8 or lies inside it.
!macro DefineFolderInside prefix
Function ${prefix}FolderInside
  StrCpy $R9 0
  StrCmp $R8 "" done
  StrLen $R7 $R8
  StrCpy $R6 $INSTDIR $R7
  StrCmp $R6 $R8 0 done  ; compares without regard to case
  StrCpy $R6 $INSTDIR 1 $R7
  StrCmp $R6 "" inside
  StrCmp $R6 "\" inside done
  inside:
  StrCpy $R9 1
  done:
FunctionEnd
!macroend
!insertmacro DefineFolderInside ""

; Sets $R9 to the message that refuses $INSTDIR, or to "" when it will do.
Function CheckInstallFolder
  StrCpy $R9 ""
  Push $R8
  ; Folders that a normal user cannot write; the check by path also holds
  ; when the installer runs elevated, where writing would succeed but the
  ; programs, run normally afterwards, could not save.
  !macro RefuseInside folder
    ${If} $R9 == ""
      StrCpy $R8 "${folder}"
      Call FolderInside
      ${If} $R9 == 1
        StrCpy $R9 "$(ProtectedFolder)"
      ${Else}
        StrCpy $R9 ""
      ${EndIf}
    ${EndIf}
  !macroend
  !insertmacro RefuseInside "$PROGRAMFILES64"
  !insertmacro RefuseInside "$PROGRAMFILES32"
  !insertmacro RefuseInside "$WINDIR"
  Pop $R8
  ${If} $R9 != ""
    Return
  ${EndIf}

  ; Any other folder must take a file; one made only for the test goes again.
  StrCpy $R5 0
  ${IfNot} ${FileExists} "$INSTDIR\*.*"
    StrCpy $R5 1
  ${EndIf}
  ClearErrors
  CreateDirectory "$INSTDIR"
  FileOpen $R4 "$INSTDIR\qpad-setup-write-test.tmp" w
  ${If} ${Errors}
    StrCpy $R9 "$(UnwritableFolder)"
  ${Else}
    FileClose $R4
    Delete "$INSTDIR\qpad-setup-write-test.tmp"
  ${EndIf}
  ${If} $R5 == 1
    RMDir "$INSTDIR"
  ${EndIf}
FunctionEnd

Function DirectoryLeave
  Call CheckInstallFolder
  ${If} $R9 != ""
    MessageBox MB_OK|MB_ICONSTOP "$R9"
    Abort  ; stays on the folder page
  ${EndIf}
FunctionEnd

; Ends what would keep the program files locked: the settings editor is
; left to the user (ending it writes the data files, which the user should
; see happen); Qpad is asked to close its main window, which makes it save
; and exit, and is waited for until its process has gone.
!macro DefineEndRunningPrograms prefix
Function ${prefix}EndRunningPrograms
  editor:
  FindWindow $0 "${EDITOR_WINDOW_CLASS}"
  ${If} $0 <> 0
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(EditorRunning)" /SD IDCANCEL IDRETRY editor
    Abort
  ${EndIf}

  qpad:
  FindWindow $0 "${QPAD_WINDOW_CLASS}"
  ${If} $0 = 0
    Return
  ${EndIf}
  MessageBox MB_OKCANCEL|MB_ICONINFORMATION "$(QpadRunning)" /SD IDOK IDOK +2
  Abort
  System::Call "user32::GetWindowThreadProcessId(p r0, *i .r1)"
  System::Call "kernel32::OpenProcess(i ${SYNCHRONIZE}, i 0, i r1) p .r2"
  SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=10000
  ${If} $2 != 0
    System::Call "kernel32::WaitForSingleObject(p r2, i 15000) i .r3"
    System::Call "kernel32::CloseHandle(p r2)"
  ${Else}
    StrCpy $3 0
    ${Do}
      FindWindow $0 "${QPAD_WINDOW_CLASS}"
      ${IfThen} $0 = 0 ${|} ${ExitDo} ${|}
      Sleep 200
      IntOp $3 $3 + 1
    ${LoopUntil} $3 >= 75
  ${EndIf}
  FindWindow $0 "${QPAD_WINDOW_CLASS}"
  ${If} $0 <> 0
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(QpadDidNotEnd)" /SD IDCANCEL IDRETRY qpad
    Abort
  ${EndIf}
FunctionEnd
!macroend
!insertmacro DefineEndRunningPrograms ""
!insertmacro DefineEndRunningPrograms "un."

;---------------------------------------------------------------------------
; Installation

Section "!$(SecProgramName)" SecProgram
  SectionIn RO
  ; The folder page checks the folder too; a silent installation has no page.
  Call CheckInstallFolder
  ${If} $R9 != ""
    MessageBox MB_OK|MB_ICONSTOP "$R9" /SD IDOK
    Abort
  ${EndIf}
  Call EndRunningPrograms

  SetOutPath "$INSTDIR"
  SetOverwrite on
  File "${STAGE}\Qpad.exe"
  File "${STAGE}\Qpad_Set.exe"
  File "${STAGE}\Qpad_Hook.dll"
  File "${STAGE}\説明１.bmp"
  File "${STAGE}\説明１@144.bmp"
  File "${STAGE}\説明１@192.bmp"
  File "${STAGE}\説明２.bmp"
  File "${STAGE}\説明２@144.bmp"
  File "${STAGE}\説明２@192.bmp"
  File "${STAGE}\説明３.bmp"
  File "${STAGE}\説明３@144.bmp"
  File "${STAGE}\説明３@192.bmp"
  File "${STAGE}\説明４.bmp"
  File "${STAGE}\説明４@144.bmp"
  File "${STAGE}\説明４@192.bmp"
  File "${STAGE}\README.txt"
  !define MANUAL_INSTALL
  !include "${FILES}"
  !undef MANUAL_INSTALL

  ; The user's data: the default set only where a file is missing, so that
  ; an upgrade keeps the settings and the menus as they are.
  SetOutPath "$INSTDIR"
  SetOverwrite off
  File "${STAGE}\Qpad.ini"
  File "${STAGE}\*.csv"
  SetOverwrite on

  WriteUninstaller "$INSTDIR\uninstall.exe"

  SetShellVarContext current
  CreateDirectory "${MENU_FOLDER}"
  CreateShortcut "${MENU_FOLDER}\Quillpad.lnk" "$INSTDIR\Qpad.exe" "" "$INSTDIR\Qpad.exe" 0
  CreateShortcut "${MENU_FOLDER}\${EDITOR_SHORTCUT}.lnk" "$INSTDIR\Qpad_Set.exe" "" \
    "$INSTDIR\Qpad_Set.exe" 0 SW_SHOWNORMAL "" "$(EditorShortcutText)"
  CreateShortcut "${MENU_FOLDER}\${MANUAL_SHORTCUT}.lnk" "$INSTDIR\manual\ja\index.html"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Qpad.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "$(SecLoginName)" SecLogin
  WriteRegStr HKCU "${RUN_KEY}" "${RUN_VALUE}" '"$INSTDIR\Qpad.exe"'
SectionEnd

; Unticking the start at sign-in in a later installation takes it away.
Section "-LoginOff"
  ${IfNot} ${SectionIsSelected} ${SecLogin}
    DeleteRegValue HKCU "${RUN_KEY}" "${RUN_VALUE}"
  ${EndIf}
SectionEnd

Function .onInit
  ; An upgrade offers the start at sign-in as the earlier installation had it.
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
    ReadRegStr $1 HKCU "${RUN_KEY}" "${RUN_VALUE}"
    ${If} $1 == ""
      !insertmacro UnselectSection ${SecLogin}
    ${EndIf}
  ${EndIf}
FunctionEnd

;---------------------------------------------------------------------------
; Removal

; The data files: the settings file, the menu files that it names, and the
; menu files of the default set (a user may have renamed a menu).
Function un.RemoveDataFiles
  ReadINIStr $0 "$INSTDIR\Qpad.ini" "MENU_LIST" "MenuItem_Count"
  IntOp $0 $0 + 0
  StrCpy $1 1
  ${While} $1 <= $0
    ReadINIStr $2 "$INSTDIR\Qpad.ini" "MENU_LIST" "MenuItem_$1"
    ${If} $2 != ""
      Delete "$INSTDIR\$2.csv"
    ${EndIf}
    IntOp $1 $1 + 1
  ${EndWhile}
  Delete "$INSTDIR\Main.csv"
  Delete "$INSTDIR\History.csv"
  Delete "$INSTDIR\Phrases.csv"
  Delete "$INSTDIR\Shortcuts.csv"
  Delete "$INSTDIR\Programs.csv"
  Delete "$INSTDIR\WindowOps.csv"
  Delete "$INSTDIR\WebPages.csv"
  Delete "$INSTDIR\Phrases3.csv"
  Delete "$INSTDIR\Qpad.ini"
FunctionEnd

Section "Uninstall"
  Call un.EndRunningPrograms

  Delete "$INSTDIR\Qpad.exe"
  Delete "$INSTDIR\Qpad_Set.exe"
  Delete "$INSTDIR\Qpad_Hook.dll"
  Delete "$INSTDIR\説明１.bmp"
  Delete "$INSTDIR\説明１@144.bmp"
  Delete "$INSTDIR\説明１@192.bmp"
  Delete "$INSTDIR\説明２.bmp"
  Delete "$INSTDIR\説明２@144.bmp"
  Delete "$INSTDIR\説明２@192.bmp"
  Delete "$INSTDIR\説明３.bmp"
  Delete "$INSTDIR\説明３@144.bmp"
  Delete "$INSTDIR\説明３@192.bmp"
  Delete "$INSTDIR\説明４.bmp"
  Delete "$INSTDIR\説明４@144.bmp"
  Delete "$INSTDIR\説明４@192.bmp"
  Delete "$INSTDIR\README.txt"
  ; Left by a save that was cut off (the programs write a temporary file
  ; first and then put it in place).
  Delete "$INSTDIR\qpd*.tmp"
  !define MANUAL_UNINSTALL
  !include "${FILES}"
  !undef MANUAL_UNINSTALL

  ; /REMOVEDATA removes the data without asking (for silent removal).
  ClearErrors
  ${GetOptions} $CMDLINE "/REMOVEDATA" $0
  ${IfNot} ${Errors}
    Call un.RemoveDataFiles
  ${Else}
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "$(AskRemoveData)" /SD IDNO IDNO +2
    Call un.RemoveDataFiles
  ${EndIf}

  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"  ; only when empty: kept data keeps the folder

  SetShellVarContext current
  Delete "${MENU_FOLDER}\Quillpad.lnk"
  Delete "${MENU_FOLDER}\${EDITOR_SHORTCUT}.lnk"
  Delete "${MENU_FOLDER}\${MANUAL_SHORTCUT}.lnk"
  RMDir "${MENU_FOLDER}"

  ; The start at sign-in only when it starts this installation.
  ReadRegStr $0 HKCU "${RUN_KEY}" "${RUN_VALUE}"
  ${If} $0 == '"$INSTDIR\Qpad.exe"'
    DeleteRegValue HKCU "${RUN_KEY}" "${RUN_VALUE}"
  ${EndIf}
  ; Last, so that whoever waits for the removal sees it finished.
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
