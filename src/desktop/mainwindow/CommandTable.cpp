/*
 * Holds the main window's menu bar and tool bar as constant tables of TMenuDef, TMenuItemDef and
 * TToolButtonDef. MenuTable and ToolBarTable hand them out as spans over these namespace-scope
 * arrays, whose order is the order on screen. An item left at the defaults is a visible Dispatch
 * item with no shortcut; the trailing fields are written out only where they differ. A menu item
 * and a tool button that share a command number run the same command. One example is E21 (Redo),
 * which has Ctrl+Y and also Ctrl+Shift+Z as its altShortcut.
 */
#include "desktop/mainwindow/CommandTable.h"

#include <Qt>
#include <array>

namespace {

// Kept as int so that Ctrl | Qt::Key_N yields a plain int key combination for the shortcut and
// altShortcut fields.
constexpr int Ctrl = Qt::CTRL;
constexpr int Shift = Qt::SHIFT;
// Save As, Print Preview and Exit have the platform's keys, so that Ctrl+A,
// Ctrl+V and Ctrl+X select, paste and cut as everywhere else.
using R = TItemRole;

// A visible separator: empty name and caption, no command, role Separator.
constexpr TMenuItemDef Separator{"", "", CmdNone, 0, true, R::Separator};
// A separator that starts hidden; the recent-file block and the hidden edit and view items use it
// so that no bare line shows while the items around it are hidden.
constexpr TMenuItemDef HiddenSeparator{"", "", CmdNone, 0, false, R::Separator};

// The eight recent-file slots run from CmdRecentFirst to CmdRecentLast (124 to 131). They must
// stay eight, since CmdRecentLast is CmdRecentFirst + 7. Their captions start empty and they start
// hidden. nExit carries CmdNone and is handled through its Exit role.
constexpr std::array FileItems{
    TMenuItemDef{"N1", "&New", CmdNew, Ctrl | Qt::Key_N},
    TMenuItemDef{"O1", "&Open", CmdOpen, Ctrl | Qt::Key_O},
    TMenuItemDef{"S2", "&Save", CmdSave, Ctrl | Qt::Key_S},
    TMenuItemDef{"A1", "Save &As", CmdSaveAs, Ctrl | Shift | Qt::Key_S},
    Separator,
    TMenuItemDef{"nImport", "&Import...", CmdImport},
    TMenuItemDef{"nExport", "Expor&t...", CmdExport},
    TMenuItemDef{"nBackups", "&Backups...", CmdBackups},
    TMenuItemDef{"nCompareFile", "&Compare with File...", CmdCompareFile},
    TMenuItemDef{"nNewFromPlan", "New from Channel P&lan...", CmdNewFromPlan},
    Separator,
    TMenuItemDef{"P2", "&Print", CmdPrint, Ctrl | Qt::Key_P},
    TMenuItemDef{"V2", "Print Pre&view", CmdPrintPreview, Ctrl | Shift | Qt::Key_P},
    TMenuItemDef{"nPrintSheet", "Print Channel S&heet...", CmdPrintSheet},
    // The recent files: shown with their names once there are any.
    HiddenSeparator,
    TMenuItemDef{"nRecent1", "", CmdRecentFirst, 0, false},
    TMenuItemDef{"nRecent2", "", CmdRecentFirst + 1, 0, false},
    TMenuItemDef{"nRecent3", "", CmdRecentFirst + 2, 0, false},
    TMenuItemDef{"nRecent4", "", CmdRecentFirst + 3, 0, false},
    TMenuItemDef{"nRecent5", "", CmdRecentFirst + 4, 0, false},
    TMenuItemDef{"nRecent6", "", CmdRecentFirst + 5, 0, false},
    TMenuItemDef{"nRecent7", "", CmdRecentFirst + 6, 0, false},
    TMenuItemDef{"nRecent8", "", CmdRecentLast, 0, false},
    Separator,
    TMenuItemDef{"nExit", "&Exit", CmdNone, Ctrl | Qt::Key_Q, true, R::Exit},
};

// Undo and Redo are renamed after the step they take back or do again.
constexpr std::array EditItems{
    TMenuItemDef{"E20", "&Undo", CmdUndo, Ctrl | Qt::Key_Z},
    TMenuItemDef{"E21", "&Redo", CmdRedo, Ctrl | Qt::Key_Y, true, R::Dispatch, Ctrl | Shift | Qt::Key_Z},
    Separator,
    TMenuItemDef{"E1", "&Channel Edit", CmdChannelEdit, Qt::Key_F11},
    TMenuItemDef{"E2", "&Batch Channel Edit", CmdBatchEdit, Qt::Key_F10},
    Separator,
    TMenuItemDef{"E12", "Function &Setting", CmdFunctionSetting},
    HiddenSeparator,
    TMenuItemDef{"E10", "&Test Frequency", CmdTestFrequency, 0, false},
    TMenuItemDef{"E11", "Embedded &Message", CmdEmbeddedMessage, 0, false},
    // The channel table's commands; a cell editor that is open keeps the
    // keys it knows (the editor's own Ctrl+C, Ctrl+V, Delete ...).
    Separator,
    TMenuItemDef{"nCut", "Cu&t", CmdCut, Ctrl | Qt::Key_X},
    TMenuItemDef{"nCopy", "C&opy", CmdCopy, Ctrl | Qt::Key_C},
    TMenuItemDef{"nPaste", "&Paste", CmdPaste, Ctrl | Qt::Key_V},
    TMenuItemDef{"nFillDown", "Fill &Down", CmdFillDown, Ctrl | Qt::Key_D},
    TMenuItemDef{"nDeleteCells", "De&lete", CmdDeleteCells, Qt::Key_Delete},
    TMenuItemDef{"nSelectAll", "Select &All", CmdSelectAll, Ctrl | Qt::Key_A},
    Separator,
    TMenuItemDef{"nInsertChannel", "&Insert Channel", CmdInsertChannel},
    TMenuItemDef{"nDeleteChannel", "Delete C&hannel", CmdDeleteChannel},
    TMenuItemDef{"nMoveUp", "&Move Up", CmdMoveUp, Ctrl | Shift | Qt::Key_Up},
    TMenuItemDef{"nMoveDown", "Move Do&wn", CmdMoveDown, Ctrl | Shift | Qt::Key_Down},
    TMenuItemDef{"nClearChannel", "Cl&ear Channel", CmdClearChannel},
    TMenuItemDef{"nSetTx", "Set T&X from Offset...", CmdSetTx},
    TMenuItemDef{"nInsertFromPlan", "Insert from Channel Pla&n...", CmdInsertFromPlan},
};

// T1 follows TestOnlineVisible when the window is first shown.
constexpr std::array ProgramItems{
    TMenuItemDef{"R1", "&Read From Radio", CmdRead, Ctrl | Qt::Key_R},
    TMenuItemDef{"W2", "&Write To Radio", CmdWrite, Ctrl | Qt::Key_W},
    TMenuItemDef{"nProgramMany", "Program &Many Radios...", CmdProgramMany},
    TMenuItemDef{"nCompareRadio", "&Compare with Radio...", CmdCompareRadio},
    Separator,
    TMenuItemDef{"T1", "&Test Online", CmdTestOnline, 0, false},
};

// Every Setup item is visible and dispatched by its command number; none of them has a shortcut.
constexpr std::array SetupItems{
    TMenuItemDef{"N4", "&Model Information", CmdModel},
    Separator,
    TMenuItemDef{"C2", "&Communication Port", CmdPort},
    TMenuItemDef{"nCheckConnection", "Check Co&nnection...", CmdCheckConnection},
    TMenuItemDef{"nLanguage", "&Language File Setup", CmdLanguage},
};

// Tree View (T4) and the separator after it start hidden. nCool and nBar carry CmdNone and are
// handled through their Toolbar and StatusBar roles instead of a command number.
constexpr std::array ViewItems{
    TMenuItemDef{"T4", "Tree &View", CmdTreeView, 0, false},
    HiddenSeparator,
    TMenuItemDef{"nCool", "&Toolbar", CmdNone, 0, true, R::Toolbar},
    TMenuItemDef{"nBar", "&Status bar", CmdNone, 0, true, R::StatusBar},
};

// The whole Window menu is hidden; its commands still run when dispatched.
constexpr std::array WindowItems{
    TMenuItemDef{"nC", "&Cascade", CmdCascade},
    TMenuItemDef{"nH", "Tile Windows &Horizontally", CmdTileHorizontal},
    TMenuItemDef{"nV", "Tile Windows &Vertically", CmdTileVertical},
    TMenuItemDef{"npl", "&Arrange Icons", CmdArrangeIcons},
    Separator,
    TMenuItemDef{"nCloseAll", "Close All &Windows", CmdCloseAll},
};

// F1 opens the help topics; nAbout dispatches CmdAbout like any other item.
constexpr std::array HelpItems{
    TMenuItemDef{"nHelpTopics", "&Help Topics", CmdHelp, Qt::Key_F1},
    Separator,
    TMenuItemDef{"nSaveTrace", "Save Serial &Trace...", CmdSaveTrace},
    Separator,
    TMenuItemDef{"nAbout", "About...", CmdAbout},
};

// Top-level menus are named as the form designer names them: caption + "1".
const std::array Menus{
    TMenuDef{"File1", "&File", true, FileItems},
    TMenuDef{"Edit1", "&Edit", true, EditItems},
    TMenuDef{"Program1", "&Program", true, ProgramItems},
    TMenuDef{"Setup1", "&Setup", true, SetupItems},
    TMenuDef{"View1", "&View", true, ViewItems},
    TMenuDef{"Window1", "&Window", false, WindowItems},
    TMenuDef{"Help1", "&Help", true, HelpItems},
};

// The empty name marks a separator in the tool bar, and its icon is empty too.
constexpr TToolButtonDef ToolSeparator{"", "", CmdNone, ""};

// The buttons reuse the menu items' command numbers, so each one runs the same command as its menu
// item. The icons are Qt resource paths (":/...").
constexpr std::array ToolButtons{
    TToolButtonDef{"tbNew", "New", CmdNew, ":/mainwindow/icons/new.svg"},
    TToolButtonDef{"tbOpen", "Open", CmdOpen, ":/mainwindow/icons/open.svg"},
    TToolButtonDef{"tbSave", "Save", CmdSave, ":/mainwindow/icons/save.svg"},
    ToolSeparator,
    TToolButtonDef{"ToolButton3", "Channel Edit", CmdChannelEdit, ":/mainwindow/icons/channeledit.svg"},
    ToolSeparator,
    TToolButtonDef{"tbPrint", "Print", CmdPrint, ":/mainwindow/icons/print.svg"},
    ToolSeparator,
    TToolButtonDef{"tbRead", "Read", CmdRead, ":/mainwindow/icons/read.svg"},
    ToolSeparator,
    TToolButtonDef{"tbWrite", "Write", CmdWrite, ":/mainwindow/icons/write.svg"},
    ToolSeparator,
    TToolButtonDef{"tbHelp", "Help", CmdHelp, ":/mainwindow/icons/help.svg"},
};

} // namespace

// The span views a const array with static storage, so it stays valid for the whole run of the
// program.
std::span<const TMenuDef> MenuTable()
{
    return Menus;
}

// This span, like MenuTable's, views a static array and never dangles.
std::span<const TToolButtonDef> ToolBarTable()
{
    return ToolButtons;
}
