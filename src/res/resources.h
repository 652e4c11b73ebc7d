// The program's menus, accelerators, toolbars and string table as plain tables; the main
// frame turns them into QActions, menus and toolbars.
#pragma once

#include "res/commands.h"

// One command: its menu text ("&" marks the mnemonic, "\t" starts the shortcut shown),
// its prompt (status-bar text, then after "\n" the tooltip, where it has one) and the
// icon ":/icons/NAME.svg" its toolbar button shows.
struct CommandResource {
    int id;
    const char* menu_text;
    const char* prompt;
    const char* icon;
    bool checkable;
};

inline constexpr CommandResource kCommands[] = {
    {ID_FILE_NEW, "&New\tCtrl+N", "Create a new document\nNew", "new", false},
    {ID_FILE_OPEN, "&Open...\tCtrl+O", "Open an existing document\nOpen", "open", false},
    {ID_FILE_CLOSE, "&Close", "Close the active document\nClose", nullptr, false},
    {ID_FILE_SAVE, "&Save\tCtrl+S", "Save the active document\nSave", "save", false},
    {ID_FILE_SAVE_AS, "Save &As...", "Save the active document with a new name\nSave As", nullptr,
     false},
    {ID_FILE_PRINT, "&Print...\tCtrl+P", "Print the active document\nPrint", "print", false},
    {ID_FILE_PRINT_DIRECT, "Print", "Print the active document using current options\nQuick Print",
     nullptr, false},
    {ID_FILE_PRINT_PREVIEW, "Print Pre&view", "Display full pages\nPrint Preview", nullptr, false},
    {ID_FILE_PRINT_SETUP, "P&rint Setup...", "Change the printer and printing options\nPrint Setup",
     nullptr, false},
    {ID_APP_EXIT, "E&xit", "Quit the application; prompts to save documents\nExit", nullptr, false},
    // The Undo and Redo texts gain the step's name: "&Undo Move Stitches".
    {ID_EDIT_UNDO, "&Undo\tCtrl+Z", "Undo the last action\nUndo", "undo", false},
    {ID_EDIT_REDO, "&Redo\tCtrl+Y", "Redo the previously undone action\nRedo", "redo", false},
    {ID_EDIT_CUT, "Cu&t\tCtrl+X", "Cut the selection and put it on the Clipboard\nCut", "cut",
     false},
    {ID_EDIT_COPY, "&Copy\tCtrl+C", "Copy the selection and put it on the Clipboard\nCopy", "copy",
     false},
    {ID_EDIT_PASTE, "&Paste\tCtrl+V", "Insert Clipboard contents\nPaste", "paste", false},
    {ID_EDIT_SELECT_ALL, "Select &All\tCtrl+A", "Select every entry of the design\nSelect All",
     nullptr, false},
    {ID_EDIT_SELECT_NONE, "Select &None\tCtrl+Shift+A", "Clear the selection\nSelect None", nullptr,
     false},
    {ID_REDUCE, "Reduce", "Reduce Design Scale by 25%\nReduce", "reduce", false},
    {ID_ENLARGE, "Enlarge", "Enlarge Design Scale by 25%\nEnlarge", "enlarge", false},
    {ID_POINTS_MODE, "Points Mode", "Points Mode\nPoints Mode: Select and edit points.", "points",
     true},
    {ID_LINES_MODE, "Lines Mode", "Lines Mode\nLines Mode: Select and edit lines.", "lines", true},
    {ID_SELECT_MODE, "Select Mode", "SELECT Mode\nSelect Mode: Select area or individual things.",
     "select", true},
    {ID_MOVE_MODE, "Move Mode", "MOVE Mode\nMove Mode: Move selected things.", "move", true},
    {ID_INSERT_MODE, "Insert Mode",
     "INSERT Mode\nInsert Mode: Insert stitches at current edit point.", "insert", true},
    {ID_DELETE_MODE, "Delete Mode", "DELETE Mode\nDelete Mode: Delete stitches.", "delete", true},
    {ID_ADD_LETTERING, "Add Lettering", "Add Lettering\nAdd Lettering", "lettering", false},
    {ID_VIEW_TOOLBAR, "&Toolbar", "Show or hide the toolbar\nToggle ToolBar", nullptr, true},
    {ID_VIEW_STATUS_BAR, "&Status Bar", "Show or hide the status bar\nToggle StatusBar", nullptr,
     true},
    {ID_CLEAR_TEXT, "&Clear Text", "Clears the messages for this pattern", nullptr, false},
    {ID_STATISTICS, "Statistics", "", nullptr, false},
    {ID_ANALYZE, "&Analyze", "", nullptr, false},
    {ID_ZOOM_IN, "Zoom In", "Zoom In\nZoom In", "zoom_in", false},
    {ID_ZOOM_OUT, "Zoom Out", "Zoom Out\nZoom Out", "zoom_out", false},
    {ID_ZOOM_FIT, "Zoom to Fit", "Zoom to Fit\nZoom to Fit", "zoom_fit", false},
    {ID_ZOOM_SELECTION, "Zoom to Selection", "Zoom to Selection\nZoom to Selection",
     "zoom_selection", false},
    {ID_ZOOM_ACTUAL, "Zoom to Actual Size", "Zoom to Actual Size\nZoom 1:1", "zoom_actual", false},
    {ID_SHOW_JUMPS, "Display Jump Stitches", "Display Jump Stitches\nDisplay Jump Stitches",
     "jumps", true},
    {ID_WINDOW_NEW, "&New Window", "Open another window for the active document\nNew Window",
     nullptr, false},
    {ID_WINDOW_CASCADE, "&Cascade", "Arrange windows so they overlap\nCascade Windows", nullptr,
     false},
    {ID_WINDOW_TILE_HORZ, "&Tile", "Arrange windows as non-overlapping tiles\nTile Windows",
     nullptr, false},
    {ID_WINDOW_ARRANGE, "&Arrange Icons",
     "Arrange icons at the bottom of the window\nArrange Icons", nullptr, false},
    {ID_WINDOW_SPLIT, "S&plit", "Split the active window into panes\nSplit", nullptr, false},
    {ID_NEXT_PANE, "Next Pane", "Switch to the next window pane\nNext Pane", nullptr, false},
    {ID_PREV_PANE, "Previous Pane", "Switch back to the previous window pane\nPrevious Pane",
     nullptr, false},
    {ID_APP_ABOUT, "&About threadmill...",
     "Display program information, version number and copyright\nAbout", "about", false},
    {ID_CONTEXT_HELP, "Help", "Display help for clicked buttons, menus and windows\nHelp",
     "context_help", false},
    {ID_HELP, "Help", "Display help for current task or command\nHelp", nullptr, false},
};

inline const CommandResource* find_command_resource(int id) {
    for (const CommandResource& c : kCommands)
        if (c.id == id) return &c;
    return nullptr;
}

// Main menu 128: title, then the items up to 0 ... with ID_SEPARATOR between groups.
// ID_FILE_MRU_FILE1 is the place the recent-file list goes.
struct MenuResource {
    const char* title;
    int items[32];
    int count;
};

inline constexpr MenuResource kMainMenu[] = {
    {"&File",
     {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_SEPARATOR,
      ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, ID_SEPARATOR, ID_FILE_MRU_FILE1,
      ID_SEPARATOR, ID_APP_EXIT},
     13},
    {"&Edit",
     {ID_EDIT_UNDO,  ID_EDIT_REDO,    ID_SEPARATOR,       ID_EDIT_CUT,         ID_EDIT_COPY,
      ID_EDIT_PASTE, ID_SEPARATOR,    ID_EDIT_SELECT_ALL, ID_EDIT_SELECT_NONE, ID_SEPARATOR,
      ID_REDUCE,     ID_ENLARGE,      ID_SEPARATOR,       ID_POINTS_MODE,      ID_LINES_MODE,
      ID_SEPARATOR,  ID_SELECT_MODE,  ID_MOVE_MODE,       ID_INSERT_MODE,      ID_DELETE_MODE,
      ID_SEPARATOR,  ID_ADD_LETTERING},
     22},
    {"&View",
     {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_SEPARATOR, ID_CLEAR_TEXT, ID_STATISTICS, ID_ANALYZE,
      ID_SEPARATOR, ID_ZOOM_IN, ID_ZOOM_OUT, ID_ZOOM_FIT, ID_ZOOM_SELECTION, ID_ZOOM_ACTUAL},
     12},
    {"&Window",
     {ID_WINDOW_NEW, ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_ARRANGE, ID_WINDOW_SPLIT},
     5},
    {"&Help", {ID_APP_ABOUT}, 1},
};

// Accelerators 128. Several keys may reach one command.
struct AcceleratorResource {
    const char* keys;  // QKeySequence portable text
    int id;
};

inline constexpr AcceleratorResource kAccelerators[] = {
    {"Ctrl+N", ID_FILE_NEW},
    {"Ctrl+O", ID_FILE_OPEN},
    {"Ctrl+S", ID_FILE_SAVE},
    {"Ctrl+P", ID_FILE_PRINT},
    {"Ctrl+Z", ID_EDIT_UNDO},
    {"Ctrl+Y", ID_EDIT_REDO},
    {"Ctrl+Shift+Z", ID_EDIT_REDO},
    {"Ctrl+A", ID_EDIT_SELECT_ALL},
    {"Ctrl+Shift+A", ID_EDIT_SELECT_NONE},
    {"Ctrl+X", ID_EDIT_CUT},
    {"Ctrl+C", ID_EDIT_COPY},
    {"Ctrl+V", ID_EDIT_PASTE},
    {"Alt+Backspace", ID_EDIT_UNDO},
    {"Shift+Del", ID_EDIT_CUT},
    {"Ctrl+Ins", ID_EDIT_COPY},
    {"Shift+Ins", ID_EDIT_PASTE},
    {"F6", ID_NEXT_PANE},
    {"Shift+F6", ID_PREV_PANE},
    {"Shift+F1", ID_CONTEXT_HELP},
    {"F1", ID_HELP},
};

// Toolbars: main (128), edit modes (140), zoom (138), in the order they stand.
struct ToolbarResource {
    const char* name;
    int buttons[24];
    int count;
};

inline constexpr ToolbarResource kToolbars[] = {
    {"Main",
     {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_PRINT, ID_SEPARATOR, ID_EDIT_UNDO,
      ID_EDIT_REDO, ID_SEPARATOR, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_SEPARATOR, ID_REDUCE,
      ID_ENLARGE, ID_SHOW_JUMPS, ID_ADD_LETTERING, ID_APP_ABOUT, ID_CONTEXT_HELP},
     18},
    {"Edit Modes",
     {ID_POINTS_MODE, ID_LINES_MODE, ID_SELECT_MODE, ID_MOVE_MODE, ID_INSERT_MODE, ID_DELETE_MODE},
     6},
    {"Zoom", {ID_ZOOM_IN, ID_ZOOM_OUT, ID_ZOOM_FIT, ID_ZOOM_SELECTION, ID_ZOOM_ACTUAL}, 5},
};

// String table entries of the program's own.
inline constexpr const char* kMainFrameTitle = "threadmill";  // 128
inline constexpr const char* kAppTitle = "threadmill";        // 57344
inline constexpr const char* kReadyPrompt = "Ready.";         // 57345, the framework's idle text
// Status bar prototypes 59142 to 59145 (they set the pane widths).
inline constexpr const char* kIndicatorPrototypes[4] = {"Size: 000.0 x 000.0 mm", "Scale: 00.0 x",
                                                        "Colors: xx", "Stitches: 000000"};

// The two document templates, 129 (DST, the one File New uses) and 131 (CSV): window
// title, document name, File New name, filter name, filter extension, type id, type name.
inline constexpr const char* kDstTemplate =
    "\nEmbroidery\nEmbroidery\nTajima Files (*.dst)\n.dst\nDST\nEmbroidery DST Document";
inline constexpr const char* kCsvTemplate =
    "\nEmbroidery CSV\n\nExcel Embroidery Files(*.csv)\n.csv\nCSV\nEmbroidery CSV Document";

// The filter and the proposed name of the View > Analyze save dialog.
inline constexpr const char* kAnalysisFileFilter = "Excel (*.csv)|*.csv|All Files (*.*)|*.*||";
inline constexpr const char* kAnalysisFileName = "lines.csv";
