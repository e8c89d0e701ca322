// The ids of resources, menu items, controls and help panels, for the program and for its scripts.
#pragma once

// The frame, and its icon, menu and accelerators.
inline constexpr int MainWindow = 1;
inline constexpr int MessageBoxWindow = 104;

inline constexpr int CloseCommand = 105;

inline constexpr int EnableMenu = 200;
inline constexpr int EnableFileItem = 202;
inline constexpr int PreserveStampItem = 204;

inline constexpr int CustomizeMenu = 300;
inline constexpr int BufferLengthItem = 302;
inline constexpr int TracingControlItem = 304;
inline constexpr int DosGroupsItem = 306;
inline constexpr int EbcdicItem = 308;
inline constexpr int WrappingItem = 310;
inline constexpr int GpiGroupsItem = 312;
inline constexpr int InterceptionItem = 314;
inline constexpr int LevelItem = 316;
inline constexpr int TimeStampingItem = 318;
inline constexpr int WinGroupsItem = 320;

inline constexpr int ControlMenu = 400;
inline constexpr int PauseItem = 402;
inline constexpr int ResumeItem = 404;

inline constexpr int SummarizeMenu = 500;
inline constexpr int SummarizeFileItem = 502;

inline constexpr int OptionsMenu = 600;
inline constexpr int LaunchItem = 602;
inline constexpr int MonitorItem = 604;
inline constexpr int ApiCountItem = 606;
inline constexpr int FileLengthItem = 608;
inline constexpr int BarsOnlyMenu = 610;
inline constexpr int BarsAtTopItem = 612;
inline constexpr int BarsInPlaceItem = 614;
inline constexpr int BarsAtBottomItem = 616;
inline constexpr int SavePositionItem = 618;
inline constexpr int RestorePositionItem = 620;

inline constexpr int HelpMenu = 700;
inline constexpr int HelpIndexItem = 702;
inline constexpr int GeneralHelpItem = 704;
inline constexpr int UsingHelpItem = 706;
inline constexpr int KeysHelpItem = 708;
inline constexpr int QuestionsItem = 710;
inline constexpr int ProductInfoItem = 712;

// The help panel of a menu item or of a control has the id that follows its own.
inline constexpr int MainHelpTable = 101;
inline constexpr int MainHelpSubtable = 102;
inline constexpr int GeneralPanel = 103;
inline constexpr int KeysPanel = KeysHelpItem + 1;
inline constexpr int QuestionsPanel = QuestionsItem + 1;

// The dialogs of the trace options, each with its OK button. The other buttons follow that one at
// ids that rise by IdStep: Cancel, Clear (for API groups only), Default, Undo and Help.
inline constexpr int IdStep = 2;

inline constexpr int BufferLengthDialog = 1000;
inline constexpr int BufferLengthOk = 1011;
inline constexpr int DosGroupsDialog = 2000;
inline constexpr int DosGroupsOk = 2044;
inline constexpr int WrappingDialog = 3000;
inline constexpr int WrappingOk = 3010;
inline constexpr int GpiGroupsDialog = 4000;
inline constexpr int GpiGroupsOk = 4036;
inline constexpr int LevelDialog = 5000;
inline constexpr int LevelOk = 5009;
inline constexpr int TimeStampingDialog = 6000;
inline constexpr int TimeStampingOk = 6008;
inline constexpr int WinGroupsDialog = 7000;
inline constexpr int WinGroupsOk = 7060;
inline constexpr int InterceptionDialog = 12000;
inline constexpr int InterceptionOk = 12008;
inline constexpr int ApiCountDialog = 13000;
inline constexpr int ApiCountOk = 13009;
inline constexpr int FileLengthDialog = 14000;
inline constexpr int FileLengthOk = 14009;
inline constexpr int EbcdicDialog = 15000;
inline constexpr int EbcdicOk = 15008;
inline constexpr int TracingControlDialog = 16000;
inline constexpr int TracingControlOk = 16008;

// These are added to the id of an option's dialog.
inline constexpr int OptionSubtable = 1;
inline constexpr int OptionPanel = 2;
inline constexpr int ZeroRadio = 3;
inline constexpr int ValueRadio = 5;
inline constexpr int ValueSpin = 7;
inline constexpr int UnitControl = 8; // a spin button, or a text where there is only one unit
inline constexpr int EnableRadio = 4;
inline constexpr int DisableRadio = 5;
inline constexpr int FirstLevelRadio = 3;
inline constexpr int GroupsHeading = 3;
inline constexpr int FirstGroupBox = 4;

inline constexpr int ProductInfoDialog = 8000;
inline constexpr int ProductInfoSubtable = 8001;
inline constexpr int ProductIcon = 8002;
inline constexpr int ProductNameText = 8003;
inline constexpr int VersionText = 8004;
inline constexpr int NoticeText = 8005;
inline constexpr int ProductInfoOk = 8007;

// These are added to the id of each of the four dialogs below.
inline constexpr int DialogHelpTable = 1;
inline constexpr int DialogSubtable = 2;
inline constexpr int DialogPanel = 3;

inline constexpr int EnablementDialog = 9000;
inline constexpr int FormatText = 9004;
inline constexpr int FirstHeading = 9005;
inline constexpr int HeadingCount = 4;
inline constexpr int LibraryRowCount = 22;
inline constexpr int LibraryRowStep = 4;
inline constexpr int PmviopRow = 16; // which has no help panel of its own
inline constexpr int FirstOnRadio = 9009;
inline constexpr int FirstOffRadio = 9010;
inline constexpr int FirstLibraryPanel = 9011;
inline constexpr int FirstLibraryText = 9012;
inline constexpr int EnablementOk = 9097;
inline constexpr int EnablementCancel = 9099;
inline constexpr int EnablementAllOn = 9101;
inline constexpr int EnablementAllOff = 9103;
inline constexpr int EnablementUndo = 9105;
inline constexpr int EnablementHelp = 9107;

inline constexpr int SummaryDialog = 10000;
inline constexpr int SummaryMle = 10004;
inline constexpr int SummaryOk = 10006;
inline constexpr int SummarySave = 10008;
inline constexpr int SummaryHelp = 10010;

inline constexpr int LaunchDialog = 11000;
inline constexpr int ParametersText = 11004;
inline constexpr int ParametersField = 11005;
inline constexpr int SessionText = 11007;
inline constexpr int ForegroundRadio = 11008;
inline constexpr int BackgroundRadio = 11010;
inline constexpr int LaunchOk = 11012;
inline constexpr int LaunchCancel = 11014;
inline constexpr int LaunchHelp = 11016;

inline constexpr int PauseResumeDialog = 17000;
inline constexpr int PauseResumeMle = 17004;
inline constexpr int PauseResumeOk = 17006;
inline constexpr int PauseResumeHelp = 17008;
