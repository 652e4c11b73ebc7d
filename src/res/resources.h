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
    {ID_FILE_LIBRARY, "&Library...\tCtrl+Shift+L",
     "Browse, search and convert the designs of a folder\nLibrary", nullptr, false},
    {ID_FILE_CLOSE, "&Close", "Close the active document\nClose", nullptr, false},
    {ID_FILE_SAVE, "&Save\tCtrl+S", "Save the active document\nSave", "save", false},
    {ID_FILE_SAVE_AS, "Save &As...", "Save the active document with a new name\nSave As", nullptr,
     false},
    {ID_FILE_PRINT, "&Print...\tCtrl+P", "Print the active document\nPrint", "print", false},
    {ID_FILE_PRINT_DIRECT, "Print", "Print the active document using current options\nQuick Print",
     nullptr, false},
    {ID_FILE_PRINT_PREVIEW, "Print Pre&view", "Display full pages\nPrint Preview", nullptr, false},
    {ID_FILE_PRINT_WORKSHEET, "Print &Worksheet...",
     "Print the design with its threads, sizes and sewing time to sew from\nPrint Worksheet",
     nullptr, false},
    {ID_FILE_EXPORT, "&Export...", "Save a picture of the design as PNG, SVG or PDF\nExport",
     nullptr, false},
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
    // The factor is 1.2 and Reduce divides by it, so the prompts say 20%, not 25%.
    {ID_REDUCE, "Reduce", "Reduce Design Scale, undoing an Enlarge by 20%\nReduce", "reduce",
     false},
    {ID_ENLARGE, "Enlarge", "Enlarge Design Scale by 20%\nEnlarge", "enlarge", false},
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
    {ID_CALIBRATE_ACTUAL_SIZE, "Calibrate Actual Size...",
     "Match actual size to a ruler held against the screen\nCalibrate Actual Size", nullptr, false},
    {ID_SHOW_JUMPS, "Display Jump Stitches", "Display Jump Stitches\nDisplay Jump Stitches",
     "jumps", true},
    {ID_REALISTIC_THREADS, "&Realistic Threads",
     "Show the threads as they look sewn: real width, shaded, without jumps\nRealistic Threads",
     nullptr, true},
    {ID_FABRIC_COLOR, "&Fabric Color...",
     "Choose the colour of the fabric under the design\nFabric Color", nullptr, false},
    {ID_SHOW_TRIM_MARKS, "Trim Mar&ks",
     "Show a small mark where the machine cuts the thread\nTrim Marks", nullptr, true},
    {ID_SHOW_MESSAGES, "&Messages", "Show the design's messages over it\nMessages", nullptr, true},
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
    {ID_VIEW_THREAD_LIST, "T&hread List", "Show or hide the list of threads\nThread List", nullptr,
     true},
    {ID_FILE_CANCEL_OPEN, "Cancel", "Stop reading the design being opened\nCancel Opening", nullptr,
     false},
    {ID_CENTER_DESIGN, "Center &Design",
     "Move the design so that it sits in the middle of the hoop\nCenter Design", nullptr, false},
    {ID_HOOP_NONE, "&None", "Show no hoop\nNo Hoop", nullptr, true},
    {ID_HOOP_100X100, "100 x 100 mm", "Show a 100 x 100 mm hoop\nHoop 100 x 100 mm", nullptr, true},
    {ID_HOOP_130X180, "130 x 180 mm", "Show a 130 x 180 mm hoop\nHoop 130 x 180 mm", nullptr, true},
    {ID_HOOP_150X240, "150 x 240 mm", "Show a 150 x 240 mm hoop\nHoop 150 x 240 mm", nullptr, true},
    {ID_HOOP_160X260, "160 x 260 mm", "Show a 160 x 260 mm hoop\nHoop 160 x 260 mm", nullptr, true},
    {ID_HOOP_200X200, "200 x 200 mm", "Show a 200 x 200 mm hoop\nHoop 200 x 200 mm", nullptr, true},
    {ID_HOOP_200X300, "200 x 300 mm", "Show a 200 x 300 mm hoop\nHoop 200 x 300 mm", nullptr, true},
    {ID_HOOP_360X200, "360 x 200 mm", "Show a 360 x 200 mm hoop\nHoop 360 x 200 mm", nullptr, true},
    {ID_HOOP_CUSTOM, "&Custom...", "Show a hoop of the width and height you give\nCustom Hoop",
     nullptr, true},
    {ID_ROTATE_LEFT, "Rotate 90\xb0 &Left\tCtrl+L",
     "Turn the design (or the selection) a quarter turn to the left\nRotate Left", "rotate_left",
     false},
    {ID_ROTATE_RIGHT, "Rotate 90\xb0 &Right\tCtrl+R",
     "Turn the design (or the selection) a quarter turn to the right\nRotate Right", "rotate_right",
     false},
    {ID_ROTATE_180, "Rotate &180\xb0", "Turn the design (or the selection) upside down\nRotate 180",
     nullptr, false},
    {ID_ROTATE_ANGLE, "Rotate by &Angle...",
     "Turn the design (or the selection) by an angle you give\nRotate by Angle", nullptr, false},
    {ID_MIRROR_HORIZONTAL, "Mirror &Horizontally",
     "Swap the left and right of the design (or the selection)\nMirror Horizontally",
     "mirror_horizontal", false},
    {ID_MIRROR_VERTICAL, "Mirror &Vertically",
     "Swap the top and bottom of the design (or the selection)\nMirror Vertically",
     "mirror_vertical", false},
    {ID_RESIZE, "Resi&ze...",
     "Resize the design (or the selection) to a percentage or an exact size\nResize", "resize",
     false},
    {ID_ROTATE_TO_FIT, "Rotate to &Fit",
     "Turn the design a quarter so that it fits the hoop\nRotate to Fit", nullptr, false},
    {ID_FIRST_STITCH_TO_ORIGIN, "First Stitch to &Origin",
     "Move the design so that its first stitch is where the machine starts\nFirst Stitch to "
     "Origin",
     nullptr, false},
    {ID_MERGE_SAME_COLORS, "&Merge Same Colors",
     "Sew blocks of the same thread together where no block between them overlaps\nMerge Same "
     "Colors",
     nullptr, false},
    {ID_REMOVE_SHORT_STITCHES, "Remove &Short Stitches...",
     "Join stitches shorter than a length you give into the next ones\nRemove Short Stitches",
     nullptr, false},
    {ID_SEW_OUT, "Se&w Out", "Watch the design sew itself, stitch by stitch\nSew Out", "sew_out",
     true},
    {ID_SEW_PLAY, "Play", "Play or pause the sew-out\nPlay / Pause", "sew_play", true},
    {ID_SEW_STEP_BACK, "Stitch Back", "One stitch back\nStitch Back", "sew_step_back", false},
    {ID_SEW_STEP_FORWARD, "Stitch Forward", "One stitch forward\nStitch Forward",
     "sew_step_forward", false},
    {ID_SEW_BLOCK_BACK, "Previous Color",
     "Back to the end of the previous colour block\nPrevious Color", "sew_block_back", false},
    {ID_SEW_BLOCK_FORWARD, "Next Color", "On to the end of this colour block\nNext Color",
     "sew_block_forward", false},
    {ID_SEW_HIDE_UNSEWN, "Hide Unsewn",
     "Hide the stitches not sewn yet instead of showing them faint\nHide Unsewn", "sew_hide", true},
    {ID_SEW_PAUSE_AT_COLOR, "Pause at Color Changes",
     "Pause at the end of every colour block\nPause at Color Changes", "sew_pause_color", true},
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

// The submenus: each stands in its menu where its marker id does; a radio one checks one item.
struct SubmenuResource {
    int marker;
    const MenuResource* menu;
    bool radio;
};

// The View menu's Hoop submenu, which stands where ID_HOOP_MENU does.
inline constexpr MenuResource kHoopMenu = {
    "H&oop",
    {ID_HOOP_NONE, ID_SEPARATOR, ID_HOOP_100X100, ID_HOOP_130X180, ID_HOOP_150X240, ID_HOOP_160X260,
     ID_HOOP_200X200, ID_HOOP_200X300, ID_HOOP_360X200, ID_SEPARATOR, ID_HOOP_CUSTOM},
    11};

// The Edit menu's Rotate and Mirror submenu, which stands where ID_TRANSFORM_MENU does.
inline constexpr MenuResource kTransformMenu = {
    "Rotate and &Mirror",
    {ID_ROTATE_LEFT, ID_ROTATE_RIGHT, ID_ROTATE_180, ID_ROTATE_ANGLE, ID_SEPARATOR,
     ID_MIRROR_HORIZONTAL, ID_MIRROR_VERTICAL},
    7};

inline constexpr SubmenuResource kSubmenus[] = {{ID_HOOP_MENU, &kHoopMenu, true},
                                                {ID_TRANSFORM_MENU, &kTransformMenu, false}};

// The sewing fields of the common hoops, in millimetres.
struct HoopResource {
    int id;
    double width, height;
};

inline constexpr HoopResource kHoops[] = {
    {ID_HOOP_100X100, 100, 100}, {ID_HOOP_130X180, 130, 180}, {ID_HOOP_150X240, 150, 240},
    {ID_HOOP_160X260, 160, 260}, {ID_HOOP_200X200, 200, 200}, {ID_HOOP_200X300, 200, 300},
    {ID_HOOP_360X200, 360, 200},
};

inline constexpr MenuResource kMainMenu[] = {
    {"&File",
     {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_LIBRARY, ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_SAVE_AS,
      ID_FILE_EXPORT, ID_SEPARATOR, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_WORKSHEET,
      ID_FILE_PRINT_SETUP, ID_SEPARATOR, ID_FILE_MRU_FILE1, ID_SEPARATOR, ID_APP_EXIT},
     16},
    {"&Edit",
     {ID_EDIT_UNDO,
      ID_EDIT_REDO,
      ID_SEPARATOR,
      ID_EDIT_CUT,
      ID_EDIT_COPY,
      ID_EDIT_PASTE,
      ID_SEPARATOR,
      ID_EDIT_SELECT_ALL,
      ID_EDIT_SELECT_NONE,
      ID_SEPARATOR,
      ID_REDUCE,
      ID_ENLARGE,
      ID_RESIZE,
      ID_TRANSFORM_MENU,
      ID_SEPARATOR,
      ID_CENTER_DESIGN,
      ID_ROTATE_TO_FIT,
      ID_FIRST_STITCH_TO_ORIGIN,
      ID_SEPARATOR,
      ID_MERGE_SAME_COLORS,
      ID_REMOVE_SHORT_STITCHES,
      ID_SEPARATOR,
      ID_POINTS_MODE,
      ID_LINES_MODE,
      ID_SEPARATOR,
      ID_SELECT_MODE,
      ID_MOVE_MODE,
      ID_INSERT_MODE,
      ID_DELETE_MODE,
      ID_SEPARATOR,
      ID_ADD_LETTERING},
     31},
    {"&View",
     {ID_VIEW_TOOLBAR,      ID_VIEW_STATUS_BAR, ID_VIEW_THREAD_LIST, ID_SEPARATOR,
      ID_REALISTIC_THREADS, ID_FABRIC_COLOR,    ID_SHOW_JUMPS,       ID_SHOW_TRIM_MARKS,
      ID_SHOW_MESSAGES,     ID_SEPARATOR,       ID_CLEAR_TEXT,       ID_STATISTICS,
      ID_ANALYZE,           ID_SEPARATOR,       ID_ZOOM_IN,          ID_ZOOM_OUT,
      ID_ZOOM_FIT,          ID_ZOOM_SELECTION,  ID_ZOOM_ACTUAL,      ID_CALIBRATE_ACTUAL_SIZE,
      ID_SEPARATOR,         ID_HOOP_MENU,       ID_SEW_OUT},
     23},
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
    {"Ctrl+Shift+L", ID_FILE_LIBRARY},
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
    // The desktop's usual keys for closing, quitting and Save As.
    {"Ctrl+W", ID_FILE_CLOSE},
    {"Ctrl+Q", ID_APP_EXIT},
    {"Ctrl+Shift+S", ID_FILE_SAVE_AS},
    // Only while a design is read; otherwise Esc reaches the view (it ends a drag).
    {"Esc", ID_FILE_CANCEL_OPEN},
    // Zoom as other programs do: in, out, to fit, to actual size.
    {"Ctrl+=", ID_ZOOM_IN},
    {"Ctrl++", ID_ZOOM_IN},
    {"Ctrl+-", ID_ZOOM_OUT},
    {"Ctrl+0", ID_ZOOM_FIT},
    {"Ctrl+1", ID_ZOOM_ACTUAL},
    // Quarter turns as picture viewers have them.
    {"Ctrl+L", ID_ROTATE_LEFT},
    {"Ctrl+R", ID_ROTATE_RIGHT},
};

// Toolbars: main (128), edit modes (140), zoom (138), in the order they stand.
struct ToolbarResource {
    const char* name;
    int buttons[24];
    int count;
};

// The sew-out player's buttons (the player's own toolbar, shown while it runs); its speed
// and position sliders stand between them.
inline constexpr int kSewOutButtons[] = {ID_SEW_BLOCK_BACK, ID_SEW_STEP_BACK, ID_SEW_PLAY,
                                         ID_SEW_STEP_FORWARD, ID_SEW_BLOCK_FORWARD};
inline constexpr int kSewOutOptions[] = {ID_SEW_HIDE_UNSEWN, ID_SEW_PAUSE_AT_COLOR};

inline constexpr ToolbarResource kToolbars[] = {
    {"Main",
     {ID_FILE_NEW,     ID_FILE_OPEN,         ID_FILE_SAVE,       ID_FILE_PRINT,
      ID_SEPARATOR,    ID_EDIT_UNDO,         ID_EDIT_REDO,       ID_SEPARATOR,
      ID_EDIT_CUT,     ID_EDIT_COPY,         ID_EDIT_PASTE,      ID_SEPARATOR,
      ID_REDUCE,       ID_ENLARGE,           ID_RESIZE,          ID_ROTATE_LEFT,
      ID_ROTATE_RIGHT, ID_MIRROR_HORIZONTAL, ID_MIRROR_VERTICAL, ID_SEPARATOR,
      ID_SHOW_JUMPS,   ID_ADD_LETTERING,     ID_APP_ABOUT,       ID_CONTEXT_HELP},
     24},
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
