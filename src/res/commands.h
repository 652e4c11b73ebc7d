// Command numbers of the menus, accelerators and toolbars. The standard commands keep the
// framework numbers (57600 and up, 59392 and up); the program's own start at 32771.
#pragma once

enum CommandId : int {
    // File
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_DIRECT = 57608,  // printing without the dialog; no menu item
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_FILE_MRU_FILE1 = 57616,  // the nine recent files are 57616 to 57624
    ID_FILE_MRU_LAST = 57624,
    ID_APP_EXIT = 57665,

    // Edit
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,

    // Window
    ID_WINDOW_NEW = 57648,
    ID_WINDOW_ARRANGE = 57649,
    ID_WINDOW_CASCADE = 57650,
    ID_WINDOW_TILE_HORZ = 57651,
    ID_WINDOW_SPLIT = 57653,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,

    // Help
    ID_APP_ABOUT = 57664,
    ID_HELP_FINDER = 57667,
    ID_CONTEXT_HELP = 57669,
    ID_HELP = 57670,
    ID_DEFAULT_HELP = 57671,

    // View
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,

    // The program's own
    ID_CLEAR_TEXT = 32771,
    ID_STATISTICS = 32772,
    ID_ANALYZE = 32773,
    ID_REDUCE = 32774,
    ID_ENLARGE = 32775,
    ID_SELECT_MODE = 32776,
    ID_ZOOM_IN = 32777,
    ID_ZOOM_OUT = 32778,
    ID_ZOOM_FIT = 32779,
    ID_ZOOM_SELECTION = 32780,
    ID_ZOOM_ACTUAL = 32781,
    ID_INSERT_MODE = 32785,
    ID_POINTS_MODE = 32787,
    ID_LINES_MODE = 32788,
    ID_MOVE_MODE = 32790,
    ID_DELETE_MODE = 32791,
    ID_DELETE_POINT = 32792,
    ID_CONVERT_TO_JUMP = 32793,
    ID_CONVERT_TO_NORMAL = 32794,
    ID_CHANGE_COLOR = 32795,
    ID_SHOW_JUMPS = 32796,
    ID_ADD_LETTERING = 32797,
    ID_CALIBRATE_ACTUAL_SIZE = 33060,

    // The embroiderer's views: thread list, hoop, centring, sew-out player (33020-33059)
    ID_VIEW_THREAD_LIST = 33020,
    ID_CENTER_DESIGN = 33021,
    ID_HOOP_NONE = 33022,
    ID_HOOP_100X100 = 33023,
    ID_HOOP_130X180 = 33024,
    ID_HOOP_150X240 = 33025,
    ID_HOOP_160X260 = 33026,
    ID_HOOP_200X200 = 33027,
    ID_HOOP_200X300 = 33028,
    ID_HOOP_360X200 = 33029,
    ID_HOOP_CUSTOM = 33030,
    ID_SEW_OUT = 33031,
    ID_SEW_PLAY = 33032,
    ID_SEW_STEP_BACK = 33033,
    ID_SEW_STEP_FORWARD = 33034,
    ID_SEW_BLOCK_BACK = 33035,
    ID_SEW_BLOCK_FORWARD = 33036,
    ID_SEW_HIDE_UNSEWN = 33037,
    ID_SEW_PAUSE_AT_COLOR = 33038,
    ID_HOOP_MENU = 33039,  // where the View menu holds the Hoop submenu; not a command

    // The design library (33400-33449)
    ID_FILE_LIBRARY = 33400,
    // Pictures: the thread style, fabric, trim marks, messages, worksheet, export (33100-33149)
    ID_REALISTIC_THREADS = 33100,
    ID_FABRIC_COLOR = 33101,
    ID_SHOW_TRIM_MARKS = 33102,
    ID_SHOW_MESSAGES = 33103,
    ID_FILE_PRINT_WORKSHEET = 33104,
    ID_FILE_EXPORT = 33105,

    // Opening (33300-33349)
    ID_FILE_CANCEL_OPEN = 33300,  // stops the design being read (Esc, the status bar's Cancel)

    // Turning, mirroring, resizing, moving the design and its colour order (33150-33199)
    ID_ROTATE_LEFT = 33150,
    ID_ROTATE_RIGHT = 33151,
    ID_ROTATE_180 = 33152,
    ID_ROTATE_ANGLE = 33153,
    ID_MIRROR_HORIZONTAL = 33154,
    ID_MIRROR_VERTICAL = 33155,
    ID_RESIZE = 33156,
    ID_ROTATE_TO_FIT = 33157,
    ID_FIRST_STITCH_TO_ORIGIN = 33158,
    ID_MERGE_SAME_COLORS = 33159,
    ID_REMOVE_SHORT_STITCHES = 33160,
    ID_TRANSFORM_MENU = 33199,  // where the Edit menu holds the Rotate and Mirror submenu

    // Undo history and selection (33000-33019)
    ID_EDIT_REDO = 33000,
    ID_EDIT_SELECT_ALL = 33001,
    ID_EDIT_SELECT_NONE = 33002,

    // Status bar indicator panes 1-4
    ID_INDICATOR_SIZE = 59142,
    ID_INDICATOR_SCALE = 59143,
    ID_INDICATOR_COLORS = 59144,
    ID_INDICATOR_STITCHES = 59145,
};

// The separator in menu and toolbar tables.
constexpr int ID_SEPARATOR = 0;
