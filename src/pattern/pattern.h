// The in-memory embroidery design: stitch entries, colours, variables, message log.
// Plain records with member operations; no windows, no Qt.
#pragma once

#include <atomic>
#include <climits>
#include <cstdint>
#include <exception>
#include <new>
#include <utility>

// Stitch type codes as stored in StitchEntry::type.
enum StitchType : int32_t {
    STITCH = 0,   // needle goes in at this point
    UNKNOWN = 1,  // unrecognised entry
    JUMP = 2,     // needle moves to this point without stitching
    COLOR = 3,    // machine stops for a thread change; starts the next colour block
    END = 4,      // end of design
    TRIM = 5,     // the machine cuts the thread, then moves to this point without stitching
};

// How the editing code picks an entry: by its position, or by the line ending at it.
enum PickMode { POINTS_MODE = 8, LINES_MODE = 16 };

// Not-applicable marker for angle, dangle and length.
constexpr double NOT_APPLICABLE = -999.0;

// pi as the whole system uses it (not the full-precision constant).
constexpr double SYSTEM_PI = 3.1415926535;

// The most entries each table of a design may hold. No real design comes near them (a fill
// of ten million stitches fits with its jumps and colour changes; designs use dozens of
// colours and variables); they keep a hostile file or request from exhausting memory.
constexpr int MAX_STITCHES = 20000000;
constexpr int MAX_COLORS = 1000000;
constexpr int MAX_VARIABLES = 1000000;

// Thrown by the design record, instead of ending the program, when a table or text cannot
// grow: memory ran out, or a table reached its bound. The format dispatch and the writers
// turn it into a failure for that file, with what() as the reason.
class PatternExhausted : public std::bad_alloc {
public:
    explicit PatternExhausted(const char* reason);
    const char* what() const noexcept override { return reason_; }

private:
    char reason_[96];
};
// The reason for a failed allocation anywhere: the record's own text, or "out of memory".
const char* exhaustion_reason(const std::bad_alloc& e);
// Throws PatternExhausted naming the bound: "the design would have more than 20000000
// stitches".
[[noreturn]] void throw_too_many(int most, const char* what);

// Thrown by the design record when its reading was asked to stop (Pattern::stop_reading):
// the reader that was filling it gives up at its next entry.
class ReadingStopped : public std::exception {
public:
    const char* what() const noexcept override { return "the opening was cancelled"; }
};

struct VariableIndex;

struct StitchEntry {
    int32_t type;
    double x;       // absolute position, mm, x to the right
    double y;       // absolute position, mm, y upwards
    double angle;   // direction of travel into this entry, degrees, or -999
    double dangle;  // angle of the next entry minus this one, or -999
    double length;  // distance from the previous entry (first: from the origin), mm
    uint8_t selected;
};

struct ColorEntry {
    int32_t rgb;  // red bits 0-7, green 8-15, blue 16-23
    char* description;
    char* catalog_number;
};

// Rectangle in mm, y upwards. An empty box is all zeros.
struct BoundingBox {
    double left = 0;    // minimum x
    double top = 0;     // maximum y
    double right = 0;   // maximum x
    double bottom = 0;  // minimum y

    double width() const { return right - left; }
    double height() const { return top - bottom; }
    bool contains(double x, double y) const;
    bool may_intersect_segment(double x1, double y1, double x2, double y2) const;
};

struct DesignPoint {
    double x = 0;
    double y = 0;
};

// Growable text of a design's message log. capacity 0 means nothing is allocated.
struct text_buffer {
    char* data = nullptr;
    unsigned capacity = 0;
    unsigned length = 0;  // characters before the terminator: an append costs its own text

    void add(const char* text);
    void add_int(int n);
    void add_line(const char* message, const char* text);
    void add_int_line(const char* message, int n);
    void clear();
    void release();
};

class EditRecord;

// Owns its tables and every text in them: it frees them when it goes (free_pattern may come
// first, leaving nothing to free). Copying would share the blocks, so a Pattern is not
// copyable; moving hands them over and leaves the source empty, ready to fill again.
struct Pattern {
    Pattern() = default;
    ~Pattern() { free_pattern(); }
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;
    Pattern(Pattern&& other) noexcept { swap(other); }
    Pattern& operator=(Pattern&& other) noexcept {
        Pattern gone(std::move(other));
        swap(gone);
        return *this;
    }
    void swap(Pattern& other) noexcept;

    int stitch_count = 0;
    int color_count = 0;
    int variable_count = 0;
    StitchEntry* stitchlist = nullptr;
    ColorEntry* colors = nullptr;
    char** variable_name = nullptr;
    char** variable_value = nullptr;
    double scale = 1.0;
    int current_stitch = 0;
    text_buffer messages;
    int stitch_capacity = 0;
    int color_capacity = 0;
    int variable_capacity = 0;
    int int_min_x = 0, int_min_y = 0, int_max_x = 0, int_max_y = 0;
    // The stitch list stands in for stitch data the reader does not decode (HUS): shown,
    // but never written or drawn as the design.
    bool stand_in_stitches = false;
    // Finds a variable by name in constant time (owned; pattern.cpp).
    VariableIndex* variable_index = nullptr;
    // While a file is decoded: the most entries it may make, and why (the format dispatch
    // bounds them by the file's size). MAX_STITCHES and nullptr otherwise.
    int stitch_limit = MAX_STITCHES;
    const char* stitch_limit_reason = nullptr;
    // While a file is read on a worker thread: another thread sets it to stop the reading,
    // and the next entry, colour or variable added throws ReadingStopped. Not owned.
    const std::atomic<bool>* stop_reading = nullptr;
    // (Pattern::swap in pattern.cpp names every field above: a new field goes there too.)

    // Construction and teardown (pattern.cpp).
    Pattern* initialize_pattern();
    void clear_pattern();
    // Empty the colour table or the variables alone (their memory is kept for reuse).
    void clear_colors();
    void clear_variables();
    void free_pattern();

    // Variables (names compare case-insensitively, in ASCII letters).
    void set_variable(const char* name, const char* value);
    const char* get_variable(const char* name) const;
    int get_variable_int(const char* name) const;

    // Appending. A table that cannot grow throws PatternExhausted and is left as it was.
    int add_color(int32_t rgb, const char* description, const char* catalog_number);
    int add_stitch_abs(double x, double y, int type, int selected);
    int add_stitch_rel(double dx, double dy, int type, int selected);
    // Makes room for `count` entries in one step (bulk appends grow the list once).
    void reserve_stitches(int count);
    // Leaves one END entry, the last: END entries with entries after them go, and a design
    // that does not end with one gets an END on its last entry. An empty design stays so.
    void close_with_end();
    void update_stitch_metrics();

    // Editing, selection, extents, hit test (editing.cpp). The edits take an optional
    // EditRecord (pattern/edit_record.h), which then learns what they changed.

    // Inserts an entry at `index` (appends at stitch_count) but never after a final END
    // entry: the entry goes before it and the END entry moves onto it. Returns the index.
    int insert_stitch(int index, double x, double y, int type, int selected,
                      EditRecord* record = nullptr);
    // add_stitch_abs that keeps a final END entry last. Returns the new stitch_count.
    int add_stitch_before_end(double x, double y, int type, int selected);
    // The same for `count` entries at once, copied as they are: Paste and Add Lettering.
    void add_stitches_before_end(const StitchEntry* entries, int count,
                                 EditRecord* record = nullptr);
    // The deletions take a removed colour change's thread out of the colour table with it,
    // so every block left keeps its own (pattern/block_threads.h). Deleting the selection
    // also takes the colour change it would leave first, after the stitches of block 0.
    int delete_stitch(int index, EditRecord* record = nullptr);
    int move_last_stitch_to(int index);
    void delete_selected_stitches(EditRecord* record = nullptr);
    void scale_pattern(double factor, EditRecord* record = nullptr);
    void set_stitch_type(int index, int type, EditRecord* record = nullptr);
    BoundingBox pattern_extents() const;
    BoundingBox selected_extents(int pick_mode) const;
    int find_nearest_stitch(double x, double y, int pick_mode) const;
    void clear_selection();
    void select_all();
    void set_selected(int index, int flag);
    int count_selected() const;
    void update_integer_extents();
    void flip_vertical();

    // The edits of the view's mouse and keys (editing.cpp).
    // current_stitch moves by `step` (-1 or 1), from either end round to the other.
    void step_current_stitch(int step);
    // Removes the current entry, or the last one when current_stitch is past the end (after
    // the last entry went). False, changing nothing, when there is no entry or current_stitch
    // is negative.
    bool delete_current_stitch(EditRecord* record = nullptr);
    // Inserts the midpoint of entries index - 1 and index as a STITCH at index. False,
    // changing nothing, unless 1 <= index < stitch_count.
    bool insert_midpoint(int index, EditRecord* record = nullptr);
    // Inserts a STITCH at (x, y) after the current entry (or appends it) and makes it current.
    void insert_stitch_after_current(double x, double y, EditRecord* record = nullptr);
    // Moves entry `index` by (dx, dy); nothing for an index outside the pattern.
    void move_stitch(int index, double dx, double dy, EditRecord* record = nullptr);
    // Moves the selected entries by (dx, dy). In LINES_MODE jumps join the moved blocks to
    // the rest: a block that a STITCH opens is reached by a JUMP to where its unselected
    // predecessor would lie after the move, and a block followed by an unselected STITCH
    // ends with a JUMP back to its old last position, so the stitching around keeps its shape.
    void move_selection(double dx, double dy, int pick_mode, EditRecord* record = nullptr);
    // Selects the entries inside `box`; in LINES_MODE only those whose line from the entry
    // before (from the origin for the first) lies inside too. Nothing is deselected.
    void select_in_box(const BoundingBox& box, int pick_mode);
    // Selects the run of STITCH entries around `index` with the entry that opens it.
    void select_run(int index);
    // Moves every entry so that the design's extents are centred on the origin; returns the
    // offset added to each position ((0, 0) for an empty or already centred design).
    DesignPoint center_design(EditRecord* record = nullptr);

    // Reports (statistics.cpp).
    void report_statistics();

    // File formats, each through its row of the format table (formats/pattern_files.cpp;
    // write_dst and write_csv are in formats/dst.cpp and formats/csv.cpp): 1 on success, 0
    // on failure.
    int read_dst(const char* path);
    int write_dst(const char* path);
    int read_csv(const char* path);
    int write_csv(const char* path);
    int read_pes(const char* path);
    int write_pes(const char* path);
    int read_exp(const char* path);
    int write_exp(const char* path);
    int read_pcs(const char* path);
    int write_pcs(const char* path);
    int read_ksm(const char* path);
    int write_ksm(const char* path);
    int read_hus(const char* path);
};

// An initialised Pattern, the way every design that is not a document's starts. Moving hands
// the design over and leaves the moved-from owner empty.
class ScopedPattern {
public:
    ScopedPattern() {
        p_.initialize_pattern();
        p_.clear_pattern();
    }
    Pattern& operator*() { return p_; }
    const Pattern& operator*() const { return p_; }
    Pattern* operator->() { return &p_; }
    const Pattern* operator->() const { return &p_; }
    Pattern& get() { return p_; }
    const Pattern& get() const { return p_; }

private:
    Pattern p_;
};

char* stralloccopy(const char* s);
char* strrealloccopy(char* old, const char* s);
const char* stitch_type_keyword(int type);
// v rounded half up; values beyond int (or NaN) from damaged files saturate instead of
// being undefined. Inline and without floor(): drawing calls it twice a stitch.
inline int round_to_int(double v) {
    const double r = v + 0.5;
    if (!(r >= static_cast<double>(INT_MIN) + 1)) return r != r ? 0 : INT_MIN;
    if (!(r < static_cast<double>(INT_MAX))) return INT_MAX;
    const int t = static_cast<int>(r);  // toward zero: one more than floor for a negative fraction
    return t - (t > r);
}

// The pseudo-random generator used for made-up colours (one per thread).
void seed_random_from_clock();
int next_random();  // a non-negative value; callers take it modulo 256
// Three draws modulo 256: first blue, second green, third red.
int32_t random_color_rgb();

// The analysis: writes the corner-reduced design to lines.csv (statistics.cpp).
void write_lines_analysis(Pattern& source);
// Same, to a chosen path (the command line's -o).
void write_lines_analysis_to(Pattern& source, const char* path);
