// The program's menus, accelerators, toolbars and string table as plain tables; the main
// frame turns them into QActions, menus and toolbars. The texts are English and marked for
// translation: the desktop shows each through QCoreApplication::translate with the context
// its mark names ("Commands", "Menus", "Toolbars").
#pragma once

// The mark Qt's translation tools find; the core reads these tables too, without Qt. The
// same definition as Qt's, so either may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

#include "res/commands.h"

// One command: its menu text ("&" marks the mnemonic, "\t" starts the shortcut shown),
// its prompt (status-bar text, then after "\n" the tooltip, where it has one) and the
// icon ":/icons/NAME.svg" its toolbar button shows.
struct CommandResource {
    // A CommandId value, and the key by which find_command_resource finds the row. Give each
    // command one row: the search stops at the first match, so a second row with the same id would
    // never be seen.
    int id;
    // The whole literal, shortcut included, is the key under which a translation is looked up, so
    // changing even one letter here leaves the existing translations unmatched. The part after
    // "\t" only shows a shortcut; the keys themselves are listed in kAccelerators, and both places
    // have to change together. The rotate texts hold a degree sign, which is not ASCII, and Qt
    // reads source texts as UTF-8, so the file must stay in that encoding.
    const char* menu_text;
    // Both halves form one translatable text, so a translation needs its own "\n" to keep the
    // tooltip apart: "Save the active document\nSave" gives the status text "Save the active
    // document" and the tooltip "Save". Clear Text has no "\n", so code that splits the prompt
    // must cope with a missing second half.
    const char* prompt;
    // The bare file name, without folder or extension: "zoom_in" stands for ":/icons/zoom_in.svg".
    // It is nullptr for a command without a picture, so test it before building a path. Every
    // command in kToolbars, kSewOutButtons and kSewOutOptions has one; a command newly put on a
    // toolbar needs one too.
    const char* icon;
    // True for commands that stand for a state rather than an action: the edit modes, the show and
    // hide items, the hoops and the sew-out switches. Play is checkable because one command both
    // plays and pauses. The table is constant, so it tells only that a check mark is possible, not
    // whether it is set now.
    bool checkable;
};

// The menus, toolbars and accelerators hold only ids, so a command's text, prompt and icon are
// written once, here, and the order of the rows does not affect where a command appears. A new
// command needs an id in commands.h, a row here, and then its places in the other tables. A row
// may also stand without any such place, as Print Direct does. Being inline, the array is one
// object for the whole program, whichever source files include this header.
inline constexpr CommandResource kCommands[] = {
    {ID_FILE_NEW, QT_TRANSLATE_NOOP("Commands", "&New\tCtrl+N"),
     QT_TRANSLATE_NOOP("Commands", "Create a new document\nNew"), "new", false},
    {ID_FILE_OPEN, QT_TRANSLATE_NOOP("Commands", "&Open...\tCtrl+O"),
     QT_TRANSLATE_NOOP("Commands", "Open an existing document\nOpen"), "open", false},
    {ID_FILE_LIBRARY, QT_TRANSLATE_NOOP("Commands", "&Library...\tCtrl+Shift+L"),
     QT_TRANSLATE_NOOP("Commands", "Browse, search and convert the designs of a folder\nLibrary"),
     nullptr, false},
    {ID_FILE_CLOSE, QT_TRANSLATE_NOOP("Commands", "&Close"),
     QT_TRANSLATE_NOOP("Commands", "Close the active document\nClose"), nullptr, false},
    {ID_FILE_SAVE, QT_TRANSLATE_NOOP("Commands", "&Save\tCtrl+S"),
     QT_TRANSLATE_NOOP("Commands", "Save the active document\nSave"), "save", false},
    {ID_FILE_SAVE_AS, QT_TRANSLATE_NOOP("Commands", "Save &As..."),
     QT_TRANSLATE_NOOP("Commands", "Save the active document with a new name\nSave As"), nullptr,
     false},
    {ID_FILE_PRINT, QT_TRANSLATE_NOOP("Commands", "&Print...\tCtrl+P"),
     QT_TRANSLATE_NOOP("Commands", "Print the active document\nPrint"), "print", false},
    {ID_FILE_PRINT_DIRECT, QT_TRANSLATE_NOOP("Commands", "Print"),
     QT_TRANSLATE_NOOP("Commands", "Print the active document using current options\nQuick Print"),
     nullptr, false},
    {ID_FILE_PRINT_PREVIEW, QT_TRANSLATE_NOOP("Commands", "Print Pre&view"),
     QT_TRANSLATE_NOOP("Commands", "Display full pages\nPrint Preview"), nullptr, false},
    {ID_FILE_PRINT_WORKSHEET, QT_TRANSLATE_NOOP("Commands", "Print &Worksheet..."),
     QT_TRANSLATE_NOOP(
         "Commands",
         "Print the design with its threads, sizes and sewing time to sew from\nPrint Worksheet"),
     nullptr, false},
    {ID_FILE_EXPORT, QT_TRANSLATE_NOOP("Commands", "&Export..."),
     QT_TRANSLATE_NOOP("Commands", "Save a picture of the design as PNG, SVG or PDF\nExport"),
     nullptr, false},
    {ID_FILE_PRINT_SETUP, QT_TRANSLATE_NOOP("Commands", "P&rint Setup..."),
     QT_TRANSLATE_NOOP("Commands", "Change the printer and printing options\nPrint Setup"), nullptr,
     false},
    {ID_APP_EXIT, QT_TRANSLATE_NOOP("Commands", "E&xit"),
     QT_TRANSLATE_NOOP("Commands", "Quit the application; prompts to save documents\nExit"),
     nullptr, false},
    // The Undo and Redo texts gain the step's name: "&Undo Move Stitches".
    {ID_EDIT_UNDO, QT_TRANSLATE_NOOP("Commands", "&Undo\tCtrl+Z"),
     QT_TRANSLATE_NOOP("Commands", "Undo the last action\nUndo"), "undo", false},
    {ID_EDIT_REDO, QT_TRANSLATE_NOOP("Commands", "&Redo\tCtrl+Y"),
     QT_TRANSLATE_NOOP("Commands", "Redo the previously undone action\nRedo"), "redo", false},
    {ID_EDIT_CUT, QT_TRANSLATE_NOOP("Commands", "Cu&t\tCtrl+X"),
     QT_TRANSLATE_NOOP("Commands", "Cut the selection and put it on the Clipboard\nCut"), "cut",
     false},
    {ID_EDIT_COPY, QT_TRANSLATE_NOOP("Commands", "&Copy\tCtrl+C"),
     QT_TRANSLATE_NOOP("Commands", "Copy the selection and put it on the Clipboard\nCopy"), "copy",
     false},
    {ID_EDIT_PASTE, QT_TRANSLATE_NOOP("Commands", "&Paste\tCtrl+V"),
     QT_TRANSLATE_NOOP("Commands", "Insert Clipboard contents\nPaste"), "paste", false},
    {ID_EDIT_SELECT_ALL, QT_TRANSLATE_NOOP("Commands", "Select &All\tCtrl+A"),
     QT_TRANSLATE_NOOP("Commands", "Select every entry of the design\nSelect All"), nullptr, false},
    {ID_EDIT_SELECT_NONE, QT_TRANSLATE_NOOP("Commands", "Select &None\tCtrl+Shift+A"),
     QT_TRANSLATE_NOOP("Commands", "Clear the selection\nSelect None"), nullptr, false},
    // The factor is 1.2 and Reduce divides by it, so the prompts say 20%, not 25%.
    {ID_REDUCE, QT_TRANSLATE_NOOP("Commands", "Reduce"),
     QT_TRANSLATE_NOOP("Commands", "Reduce Design Scale, undoing an Enlarge by 20%\nReduce"),
     "reduce", false},
    {ID_ENLARGE, QT_TRANSLATE_NOOP("Commands", "Enlarge"),
     QT_TRANSLATE_NOOP("Commands", "Enlarge Design Scale by 20%\nEnlarge"), "enlarge", false},
    {ID_POINTS_MODE, QT_TRANSLATE_NOOP("Commands", "Points Mode"),
     QT_TRANSLATE_NOOP("Commands", "Points Mode\nPoints Mode: Select and edit points."), "points",
     true},
    {ID_LINES_MODE, QT_TRANSLATE_NOOP("Commands", "Lines Mode"),
     QT_TRANSLATE_NOOP("Commands", "Lines Mode\nLines Mode: Select and edit lines."), "lines",
     true},
    {ID_SELECT_MODE, QT_TRANSLATE_NOOP("Commands", "Select Mode"),
     QT_TRANSLATE_NOOP("Commands", "SELECT Mode\nSelect Mode: Select area or individual things."),
     "select", true},
    {ID_MOVE_MODE, QT_TRANSLATE_NOOP("Commands", "Move Mode"),
     QT_TRANSLATE_NOOP("Commands", "MOVE Mode\nMove Mode: Move selected things."), "move", true},
    {ID_INSERT_MODE, QT_TRANSLATE_NOOP("Commands", "Insert Mode"),
     QT_TRANSLATE_NOOP("Commands",
                       "INSERT Mode\nInsert Mode: Insert stitches at current edit point."),
     "insert", true},
    {ID_DELETE_MODE, QT_TRANSLATE_NOOP("Commands", "Delete Mode"),
     QT_TRANSLATE_NOOP("Commands", "DELETE Mode\nDelete Mode: Delete stitches."), "delete", true},
    {ID_ADD_LETTERING, QT_TRANSLATE_NOOP("Commands", "Add Lettering"),
     QT_TRANSLATE_NOOP("Commands", "Add Lettering\nAdd Lettering"), "lettering", false},
    {ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("Commands", "&Toolbar"),
     QT_TRANSLATE_NOOP("Commands", "Show or hide the toolbar\nToggle ToolBar"), nullptr, true},
    {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("Commands", "&Status Bar"),
     QT_TRANSLATE_NOOP("Commands", "Show or hide the status bar\nToggle StatusBar"), nullptr, true},
    {ID_CLEAR_TEXT, QT_TRANSLATE_NOOP("Commands", "&Clear Text"),
     QT_TRANSLATE_NOOP("Commands", "Clears the messages for this pattern"), nullptr, false},
    {ID_STATISTICS, QT_TRANSLATE_NOOP("Commands", "Statistics"), "", nullptr, false},
    {ID_ANALYZE, QT_TRANSLATE_NOOP("Commands", "&Analyze"), "", nullptr, false},
    {ID_ZOOM_IN, QT_TRANSLATE_NOOP("Commands", "Zoom In"),
     QT_TRANSLATE_NOOP("Commands", "Zoom In\nZoom In"), "zoom_in", false},
    {ID_ZOOM_OUT, QT_TRANSLATE_NOOP("Commands", "Zoom Out"),
     QT_TRANSLATE_NOOP("Commands", "Zoom Out\nZoom Out"), "zoom_out", false},
    {ID_ZOOM_FIT, QT_TRANSLATE_NOOP("Commands", "Zoom to Fit"),
     QT_TRANSLATE_NOOP("Commands", "Zoom to Fit\nZoom to Fit"), "zoom_fit", false},
    {ID_ZOOM_SELECTION, QT_TRANSLATE_NOOP("Commands", "Zoom to Selection"),
     QT_TRANSLATE_NOOP("Commands", "Zoom to Selection\nZoom to Selection"), "zoom_selection",
     false},
    {ID_ZOOM_ACTUAL, QT_TRANSLATE_NOOP("Commands", "Zoom to Actual Size"),
     QT_TRANSLATE_NOOP("Commands", "Zoom to Actual Size\nZoom 1:1"), "zoom_actual", false},
    {ID_CALIBRATE_ACTUAL_SIZE, QT_TRANSLATE_NOOP("Commands", "Calibrate Actual Size..."),
     QT_TRANSLATE_NOOP(
         "Commands", "Match actual size to a ruler held against the screen\nCalibrate Actual Size"),
     nullptr, false},
    {ID_SHOW_JUMPS, QT_TRANSLATE_NOOP("Commands", "Display Jump Stitches"),
     QT_TRANSLATE_NOOP("Commands", "Display Jump Stitches\nDisplay Jump Stitches"), "jumps", true},
    {ID_REALISTIC_THREADS, QT_TRANSLATE_NOOP("Commands", "&Realistic Threads"),
     QT_TRANSLATE_NOOP("Commands",
                       "Show the threads as they look sewn: real width, shaded, without "
                       "jumps\nRealistic Threads"),
     nullptr, true},
    {ID_FABRIC_COLOR, QT_TRANSLATE_NOOP("Commands", "&Fabric Color..."),
     QT_TRANSLATE_NOOP("Commands",
                       "Choose the colour of the fabric under the design\nFabric Color"),
     nullptr, false},
    {ID_SHOW_TRIM_MARKS, QT_TRANSLATE_NOOP("Commands", "Trim Mar&ks"),
     QT_TRANSLATE_NOOP("Commands",
                       "Show a small mark where the machine cuts the thread\nTrim Marks"),
     nullptr, true},
    {ID_SHOW_MESSAGES, QT_TRANSLATE_NOOP("Commands", "&Messages"),
     QT_TRANSLATE_NOOP("Commands", "Show the design's messages over it\nMessages"), nullptr, true},
    {ID_WINDOW_NEW, QT_TRANSLATE_NOOP("Commands", "&New Window"),
     QT_TRANSLATE_NOOP("Commands", "Open another window for the active document\nNew Window"),
     nullptr, false},
    {ID_WINDOW_CASCADE, QT_TRANSLATE_NOOP("Commands", "&Cascade"),
     QT_TRANSLATE_NOOP("Commands", "Arrange windows so they overlap\nCascade Windows"), nullptr,
     false},
    {ID_WINDOW_TILE_HORZ, QT_TRANSLATE_NOOP("Commands", "&Tile"),
     QT_TRANSLATE_NOOP("Commands", "Arrange windows as non-overlapping tiles\nTile Windows"),
     nullptr, false},
    {ID_WINDOW_ARRANGE, QT_TRANSLATE_NOOP("Commands", "&Arrange Icons"),
     QT_TRANSLATE_NOOP("Commands", "Arrange icons at the bottom of the window\nArrange Icons"),
     nullptr, false},
    {ID_WINDOW_SPLIT, QT_TRANSLATE_NOOP("Commands", "S&plit"),
     QT_TRANSLATE_NOOP("Commands", "Split the active window into panes\nSplit"), nullptr, false},
    {ID_NEXT_PANE, QT_TRANSLATE_NOOP("Commands", "Next Pane"),
     QT_TRANSLATE_NOOP("Commands", "Switch to the next window pane\nNext Pane"), nullptr, false},
    {ID_PREV_PANE, QT_TRANSLATE_NOOP("Commands", "Previous Pane"),
     QT_TRANSLATE_NOOP("Commands", "Switch back to the previous window pane\nPrevious Pane"),
     nullptr, false},
    {ID_APP_ABOUT, QT_TRANSLATE_NOOP("Commands", "&About threadmill..."),
     QT_TRANSLATE_NOOP("Commands",
                       "Display program information, version number and copyright\nAbout"),
     "about", false},
    {ID_CONTEXT_HELP, QT_TRANSLATE_NOOP("Commands", "Help"),
     QT_TRANSLATE_NOOP("Commands", "Display help for clicked buttons, menus and windows\nHelp"),
     "context_help", false},
    {ID_HELP, QT_TRANSLATE_NOOP("Commands", "Help"),
     QT_TRANSLATE_NOOP("Commands", "Display help for current task or command\nHelp"), nullptr,
     false},
    {ID_VIEW_THREAD_LIST, QT_TRANSLATE_NOOP("Commands", "T&hread List"),
     QT_TRANSLATE_NOOP("Commands", "Show or hide the list of threads\nThread List"), nullptr, true},
    {ID_FILE_CANCEL_OPEN, QT_TRANSLATE_NOOP("Commands", "Cancel"),
     QT_TRANSLATE_NOOP("Commands", "Stop reading the design being opened\nCancel Opening"), nullptr,
     false},
    {ID_CENTER_DESIGN, QT_TRANSLATE_NOOP("Commands", "Center &Design"),
     QT_TRANSLATE_NOOP("Commands",
                       "Move the design so that it sits in the middle of the hoop\nCenter Design"),
     nullptr, false},
    {ID_HOOP_NONE, QT_TRANSLATE_NOOP("Commands", "&None"),
     QT_TRANSLATE_NOOP("Commands", "Show no hoop\nNo Hoop"), nullptr, true},
    {ID_HOOP_100X100, QT_TRANSLATE_NOOP("Commands", "100 x 100 mm"),
     QT_TRANSLATE_NOOP("Commands", "Show a 100 x 100 mm hoop\nHoop 100 x 100 mm"), nullptr, true},
    {ID_HOOP_130X180, QT_TRANSLATE_NOOP("Commands", "130 x 180 mm"),
     QT_TRANSLATE_NOOP("Commands", "Show a 130 x 180 mm hoop\nHoop 130 x 180 mm"), nullptr, true},
    {ID_HOOP_150X240, QT_TRANSLATE_NOOP("Commands", "150 x 240 mm"),
     QT_TRANSLATE_NOOP("Commands", "Show a 150 x 240 mm hoop\nHoop 150 x 240 mm"), nullptr, true},
    {ID_HOOP_160X260, QT_TRANSLATE_NOOP("Commands", "160 x 260 mm"),
     QT_TRANSLATE_NOOP("Commands", "Show a 160 x 260 mm hoop\nHoop 160 x 260 mm"), nullptr, true},
    {ID_HOOP_200X200, QT_TRANSLATE_NOOP("Commands", "200 x 200 mm"),
     QT_TRANSLATE_NOOP("Commands", "Show a 200 x 200 mm hoop\nHoop 200 x 200 mm"), nullptr, true},
    {ID_HOOP_200X300, QT_TRANSLATE_NOOP("Commands", "200 x 300 mm"),
     QT_TRANSLATE_NOOP("Commands", "Show a 200 x 300 mm hoop\nHoop 200 x 300 mm"), nullptr, true},
    {ID_HOOP_360X200, QT_TRANSLATE_NOOP("Commands", "360 x 200 mm"),
     QT_TRANSLATE_NOOP("Commands", "Show a 360 x 200 mm hoop\nHoop 360 x 200 mm"), nullptr, true},
    {ID_HOOP_CUSTOM, QT_TRANSLATE_NOOP("Commands", "&Custom..."),
     QT_TRANSLATE_NOOP("Commands", "Show a hoop of the width and height you give\nCustom Hoop"),
     nullptr, true},
    {ID_ROTATE_LEFT, QT_TRANSLATE_NOOP("Commands", "Rotate 90° &Left\tCtrl+L"),
     QT_TRANSLATE_NOOP(
         "Commands", "Turn the design (or the selection) a quarter turn to the left\nRotate Left"),
     "rotate_left", false},
    {ID_ROTATE_RIGHT, QT_TRANSLATE_NOOP("Commands", "Rotate 90° &Right\tCtrl+R"),
     QT_TRANSLATE_NOOP(
         "Commands",
         "Turn the design (or the selection) a quarter turn to the right\nRotate Right"),
     "rotate_right", false},
    {ID_ROTATE_180, QT_TRANSLATE_NOOP("Commands", "Rotate &180°"),
     QT_TRANSLATE_NOOP("Commands", "Turn the design (or the selection) upside down\nRotate 180"),
     nullptr, false},
    {ID_ROTATE_ANGLE, QT_TRANSLATE_NOOP("Commands", "Rotate by &Angle..."),
     QT_TRANSLATE_NOOP("Commands",
                       "Turn the design (or the selection) by an angle you give\nRotate by Angle"),
     nullptr, false},
    {ID_MIRROR_HORIZONTAL, QT_TRANSLATE_NOOP("Commands", "Mirror &Horizontally"),
     QT_TRANSLATE_NOOP(
         "Commands",
         "Swap the left and right of the design (or the selection)\nMirror Horizontally"),
     "mirror_horizontal", false},
    {ID_MIRROR_VERTICAL, QT_TRANSLATE_NOOP("Commands", "Mirror &Vertically"),
     QT_TRANSLATE_NOOP(
         "Commands", "Swap the top and bottom of the design (or the selection)\nMirror Vertically"),
     "mirror_vertical", false},
    {ID_RESIZE, QT_TRANSLATE_NOOP("Commands", "Resi&ze..."),
     QT_TRANSLATE_NOOP(
         "Commands",
         "Resize the design (or the selection) to a percentage or an exact size\nResize"),
     "resize", false},
    {ID_ROTATE_TO_FIT, QT_TRANSLATE_NOOP("Commands", "Rotate to &Fit"),
     QT_TRANSLATE_NOOP("Commands",
                       "Turn the design a quarter so that it fits the hoop\nRotate to Fit"),
     nullptr, false},
    {ID_FIRST_STITCH_TO_ORIGIN, QT_TRANSLATE_NOOP("Commands", "First Stitch to &Origin"),
     QT_TRANSLATE_NOOP(
         "Commands",
         "Move the design so that its first stitch is where the machine starts\nFirst Stitch to "
         "Origin"),
     nullptr, false},
    {ID_MERGE_SAME_COLORS, QT_TRANSLATE_NOOP("Commands", "&Merge Same Colors"),
     QT_TRANSLATE_NOOP(
         "Commands",
         "Sew blocks of the same thread together where no block between them overlaps\nMerge Same "
         "Colors"),
     nullptr, false},
    {ID_REMOVE_SHORT_STITCHES, QT_TRANSLATE_NOOP("Commands", "Remove &Short Stitches..."),
     QT_TRANSLATE_NOOP(
         "Commands",
         "Join stitches shorter than a length you give into the next ones\nRemove Short Stitches"),
     nullptr, false},
    {ID_SEW_OUT, QT_TRANSLATE_NOOP("Commands", "Se&w Out"),
     QT_TRANSLATE_NOOP("Commands", "Watch the design sew itself, stitch by stitch\nSew Out"),
     "sew_out", true},
    {ID_SEW_PLAY, QT_TRANSLATE_NOOP("Commands", "Play"),
     QT_TRANSLATE_NOOP("Commands", "Play or pause the sew-out\nPlay / Pause"), "sew_play", true},
    {ID_SEW_STEP_BACK, QT_TRANSLATE_NOOP("Commands", "Stitch Back"),
     QT_TRANSLATE_NOOP("Commands", "One stitch back\nStitch Back"), "sew_step_back", false},
    {ID_SEW_STEP_FORWARD, QT_TRANSLATE_NOOP("Commands", "Stitch Forward"),
     QT_TRANSLATE_NOOP("Commands", "One stitch forward\nStitch Forward"), "sew_step_forward",
     false},
    {ID_SEW_BLOCK_BACK, QT_TRANSLATE_NOOP("Commands", "Previous Color"),
     QT_TRANSLATE_NOOP("Commands", "Back to the end of the previous colour block\nPrevious Color"),
     "sew_block_back", false},
    {ID_SEW_BLOCK_FORWARD, QT_TRANSLATE_NOOP("Commands", "Next Color"),
     QT_TRANSLATE_NOOP("Commands", "On to the end of this colour block\nNext Color"),
     "sew_block_forward", false},
    {ID_SEW_HIDE_UNSEWN, QT_TRANSLATE_NOOP("Commands", "Hide Unsewn"),
     QT_TRANSLATE_NOOP("Commands",
                       "Hide the stitches not sewn yet instead of showing them faint\nHide Unsewn"),
     "sew_hide", true},
    {ID_SEW_PAUSE_AT_COLOR, QT_TRANSLATE_NOOP("Commands", "Pause at Color Changes"),
     QT_TRANSLATE_NOOP("Commands",
                       "Pause at the end of every colour block\nPause at Color Changes"),
     "sew_pause_color", true},
};

// Finds the row of a command by a plain walk through kCommands; 57603, for example, gives the Save
// row. The pointer leads into the constant table, so it stays valid for the life of the program
// and is never to be freed. Test the result before using it, because the menu tables also hold
// numbers that have no row.
inline const CommandResource* find_command_resource(int id) {
    // The loop variable must stay a reference: the function returns its address, and with a copy
    // that would be the address of a local that is gone after the return.
    for (const CommandResource& c : kCommands)
        if (c.id == id) return &c;
    // Reached for ID_SEPARATOR, for the submenu markers ID_HOOP_MENU and ID_TRANSFORM_MENU, and
    // for ID_FILE_MRU_FILE1, all of which occur in menu item lists. Code that walks such a list
    // has to deal with these before it treats an entry as a command. Ids that are declared but
    // have no row, such as ID_DELETE_POINT, end here as well.
    return nullptr;
}

// Main menu 128: title, then the items up to 0 ... with ID_SEPARATOR between groups.
// ID_FILE_MRU_FILE1 is the place the recent-file list goes.
struct MenuResource {
    // Translated in the context "Menus", while the items below it use "Commands", so the same
    // English word can be translated differently as a title and as an item. The "&" marks the
    // mnemonic here too.
    const char* title;
    // Command ids, separators and submenu markers in the order they are shown. Elements that are
    // not filled are 0, which is also ID_SEPARATOR, so a zero cannot mark the end of the list;
    // only count can. The Edit menu already uses 31 of the 32 places, and a list of more than 32
    // does not compile until the array is made larger.
    int items[32];
    // The number of entries used in items, separators and markers included, and kept by hand: the
    // Hoop submenu has 9 commands and 2 separators, so 11. A number too small drops the last items
    // without a warning, one too large adds separators at the end, and one above 32 would read
    // past the array. Change it whenever the list changes.
    int count;
};

// The submenus: each stands in its menu where its marker id does; a radio one checks one item.
struct SubmenuResource {
    // The number that holds the submenu's place in its parent's items: ID_TRANSFORM_MENU stands in
    // the Edit menu just after ID_RESIZE. It has no row in kCommands, so an entry has to be
    // compared with the markers before it is looked up as a command.
    int marker;
    // Points to a constant table of this header, which lives as long as the program and is not
    // owned by this entry. The submenu's title and items come from there.
    const MenuResource* menu;
    // True where choosing one item has to clear the others, as with the hoops, of which one or
    // none is shown at a time. The commands of a radio submenu must then be checkable, and all the
    // hoop rows in kCommands are. Rotating and mirroring are actions that leave no state behind,
    // so their submenu has false.
    bool radio;
};

// The View menu's Hoop submenu, which stands where ID_HOOP_MENU does.
inline constexpr MenuResource kHoopMenu = {
    QT_TRANSLATE_NOOP("Menus", "H&oop"),
    {ID_HOOP_NONE, ID_SEPARATOR, ID_HOOP_100X100, ID_HOOP_130X180, ID_HOOP_150X240, ID_HOOP_160X260,
     ID_HOOP_200X200, ID_HOOP_200X300, ID_HOOP_360X200, ID_SEPARATOR, ID_HOOP_CUSTOM},
    11};

// The Edit menu's Rotate and Mirror submenu, which stands where ID_TRANSFORM_MENU does.
inline constexpr MenuResource kTransformMenu = {
    QT_TRANSLATE_NOOP("Menus", "Rotate and &Mirror"),
    {ID_ROTATE_LEFT, ID_ROTATE_RIGHT, ID_ROTATE_180, ID_ROTATE_ANGLE, ID_SEPARATOR,
     ID_MIRROR_HORIZONTAL, ID_MIRROR_VERTICAL},
    7};

// Joins each marker to its table. A new submenu takes four steps: a marker id in commands.h, a
// MenuResource defined above this array so that its address can be taken here, an entry in this
// array, and the marker in the items of the parent menu. Without the entry here, the marker in the
// parent would match neither a submenu nor a command.
inline constexpr SubmenuResource kSubmenus[] = {{ID_HOOP_MENU, &kHoopMenu, true},
                                                {ID_TRANSFORM_MENU, &kTransformMenu, false}};

// The sewing fields of the common hoops, in millimetres.
struct HoopResource {
    // The same number as the hoop's menu command, so the item chosen leads straight to its size.
    int id;
    // Width comes first, as in the menu texts. The order matters: the 360 x 200 hoop is wider than
    // it is tall, while the other hoops that are not square are taller than they are wide.
    double width, height;
};

// ID_HOOP_NONE and ID_HOOP_CUSTOM have no row, since the first shows no hoop and the second takes
// its size from the user; a search of this table must expect to find nothing for them. A fixed
// size is written in its command's texts as well as here, so adding or changing a hoop means
// keeping the two alike, and putting a new one into kHoopMenu too.
inline constexpr HoopResource kHoops[] = {
    {ID_HOOP_100X100, 100, 100}, {ID_HOOP_130X180, 130, 180}, {ID_HOOP_150X240, 150, 240},
    {ID_HOOP_160X260, 160, 260}, {ID_HOOP_200X200, 200, 200}, {ID_HOOP_200X300, 200, 300},
    {ID_HOOP_360X200, 360, 200},
};

// The menu bar's menus with their items. Not every entry is a command: ID_FILE_MRU_FILE1 in the
// File menu stands for the whole list of up to nine recent files, with a separator on either side,
// and ID_TRANSFORM_MENU in Edit and ID_HOOP_MENU in View each open into a submenu from kSubmenus.
// Commands that also have a toolbar button, such as the edit modes, appear in both tables under
// the same id and so share one row of kCommands.
inline constexpr MenuResource kMainMenu[] = {
    {QT_TRANSLATE_NOOP("Menus", "&File"),
     {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_LIBRARY, ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_SAVE_AS,
      ID_FILE_EXPORT, ID_SEPARATOR, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_WORKSHEET,
      ID_FILE_PRINT_SETUP, ID_SEPARATOR, ID_FILE_MRU_FILE1, ID_SEPARATOR, ID_APP_EXIT},
     16},
    {QT_TRANSLATE_NOOP("Menus", "&Edit"),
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
    {QT_TRANSLATE_NOOP("Menus", "&View"),
     {ID_VIEW_TOOLBAR,      ID_VIEW_STATUS_BAR, ID_VIEW_THREAD_LIST, ID_SEPARATOR,
      ID_REALISTIC_THREADS, ID_FABRIC_COLOR,    ID_SHOW_JUMPS,       ID_SHOW_TRIM_MARKS,
      ID_SHOW_MESSAGES,     ID_SEPARATOR,       ID_CLEAR_TEXT,       ID_STATISTICS,
      ID_ANALYZE,           ID_SEPARATOR,       ID_ZOOM_IN,          ID_ZOOM_OUT,
      ID_ZOOM_FIT,          ID_ZOOM_SELECTION,  ID_ZOOM_ACTUAL,      ID_CALIBRATE_ACTUAL_SIZE,
      ID_SEPARATOR,         ID_HOOP_MENU,       ID_SEW_OUT},
     23},
    {QT_TRANSLATE_NOOP("Menus", "&Window"),
     {ID_WINDOW_NEW, ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_ARRANGE, ID_WINDOW_SPLIT},
     5},
    {QT_TRANSLATE_NOOP("Menus", "&Help"), {ID_APP_ABOUT}, 1},
};

// Accelerators 128. Several keys may reach one command.
struct AcceleratorResource {
    // Portable text uses the English key names whatever the language of the interface, so these
    // strings are not marked for translation. In "Ctrl++" the first plus joins the keys and the
    // second is the key itself. On macOS, Qt takes Ctrl here to mean the Command key.
    const char* keys;  // QKeySequence portable text
    // Many rows may name the same id, but a key sequence should occur only once: Qt treats a
    // shortcut that two enabled actions share as ambiguous and triggers neither of them.
    int id;
};

// The keys that work, as opposed to those merely shown in the menu texts. Each shortcut shown in a
// menu_text has its row here, and where a command has several keys the first row is the one shown:
// Undo shows Ctrl+Z, and Alt+Backspace reaches it as well. Others, such as Ctrl+W for Close, work
// without being shown. Zoom In has both "Ctrl+=" and "Ctrl++" because many keyboards have the two
// signs on one key, and the plus would otherwise need Shift.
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
    // Translated in the context "Toolbars". It has no mnemonic, unlike a menu title.
    const char* name;
    // Command ids and separators, in order. As in MenuResource, unfilled elements are 0 and look
    // like separators, so count decides where the list ends. The main toolbar fills all 24 places,
    // so one more button there needs a larger array.
    int buttons[24];
    // Counts separators as well as buttons: the main toolbar has 20 buttons and 4 separators, so
    // 24. It must be changed together with the list.
    int count;
};

// The sew-out player's buttons (the player's own toolbar, shown while it runs); its speed
// and position sliders stand between them.
inline constexpr int kSewOutButtons[] = {ID_SEW_BLOCK_BACK, ID_SEW_STEP_BACK, ID_SEW_PLAY,
                                         ID_SEW_STEP_FORWARD, ID_SEW_BLOCK_FORWARD};
// A list apart from kSewOutButtons because the sliders come between the two groups. Both commands
// are checkable switches, while the buttons, Play aside, are single actions. These two arrays
// carry no count; their length comes from the array itself, so adding an id is enough, provided it
// has a row with an icon in kCommands.
inline constexpr int kSewOutOptions[] = {ID_SEW_HIDE_UNSEWN, ID_SEW_PAUSE_AT_COLOR};

// The player's buttons are not among these, so a loop over this table builds only the program's
// standing toolbars. No submenu markers occur here: the commands for turning and mirroring that
// have buttons are listed one by one, though the Edit menu keeps them in a submenu.
inline constexpr ToolbarResource kToolbars[] = {
    {QT_TRANSLATE_NOOP("Toolbars", "Main"),
     {ID_FILE_NEW,     ID_FILE_OPEN,         ID_FILE_SAVE,       ID_FILE_PRINT,
      ID_SEPARATOR,    ID_EDIT_UNDO,         ID_EDIT_REDO,       ID_SEPARATOR,
      ID_EDIT_CUT,     ID_EDIT_COPY,         ID_EDIT_PASTE,      ID_SEPARATOR,
      ID_REDUCE,       ID_ENLARGE,           ID_RESIZE,          ID_ROTATE_LEFT,
      ID_ROTATE_RIGHT, ID_MIRROR_HORIZONTAL, ID_MIRROR_VERTICAL, ID_SEPARATOR,
      ID_SHOW_JUMPS,   ID_ADD_LETTERING,     ID_APP_ABOUT,       ID_CONTEXT_HELP},
     24},
    {QT_TRANSLATE_NOOP("Toolbars", "Edit Modes"),
     {ID_POINTS_MODE, ID_LINES_MODE, ID_SELECT_MODE, ID_MOVE_MODE, ID_INSERT_MODE, ID_DELETE_MODE},
     6},
    {QT_TRANSLATE_NOOP("Toolbars", "Zoom"),
     {ID_ZOOM_IN, ID_ZOOM_OUT, ID_ZOOM_FIT, ID_ZOOM_SELECTION, ID_ZOOM_ACTUAL},
     5},
};

// String table entries of the program's own.
inline constexpr const char* kMainFrameTitle = "threadmill";  // 128
// The program's name, so it carries no translation mark and reads the same in every language. It
// is an entry separate from kMainFrameTitle although the text is equal; renaming the program means
// changing both.
inline constexpr const char* kAppTitle = "threadmill";        // 57344
// Ends with a full stop, unlike the "Ready" that StatusLine::set_ready writes. The two are
// different texts, so a translation of one does not serve the other, and neither does a comparison
// with it.
inline constexpr const char* kReadyPrompt =
    QT_TRANSLATE_NOOP("Commands", "Ready.");  // 57345, the framework's idle text
// Status bar prototypes 59142 to 59145 (they set the pane widths); the panes' own texts, so
// they are translated as the panes are.
inline constexpr const char* kIndicatorPrototypes[4] = {"Size: 000.0 x 000.0 mm", "Scale: 00.0 x",
                                                        "Colors: xx", "Stitches: 000000"};

// The two document templates, 129 (DST, the one File New uses) and 131 (CSV): window
// title, document name, File New name, filter name, filter extension, type id, type name.
inline constexpr const char* kDstTemplate = QT_TRANSLATE_NOOP(
    "Commands",
    "\nEmbroidery\nEmbroidery\nTajima Files (*.dst)\n.dst\nDST\nEmbroidery DST Document");
// Seven fields divided by "\n", two of them empty here: the window title and the File New name.
// Code that splits the text must keep empty fields, or the later ones move: ".csv" is field 4
// counting from 0, but would become field 2 if the empty ones were dropped. The whole string is
// one translatable text, so a translation has to keep all six newlines and leave the extension and
// the type id as they are.
inline constexpr const char* kCsvTemplate = QT_TRANSLATE_NOOP(
    "Commands",
    "\nEmbroidery CSV\n\nExcel Embroidery Files(*.csv)\n.csv\nCSV\nEmbroidery CSV Document");

// The filter and the proposed name of the View > Analyze save dialog.
inline constexpr const char* kAnalysisFileFilter =
    QT_TRANSLATE_NOOP("Commands", "Excel (*.csv)|*.csv|All Files (*.*)|*.*||");
// Only a proposal, and not marked for translation, so it is the same in every language. Its
// extension agrees with the first pattern of the filter above. That filter is written as pairs of
// label and pattern divided by "|" and closed by "||", which is not the form Qt's file dialogs
// take, so it has to be converted before it is handed to one.
inline constexpr const char* kAnalysisFileName = "lines.csv";
