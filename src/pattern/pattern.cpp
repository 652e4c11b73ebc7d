#include "pattern/pattern.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "pattern/seeded_hash.h"

// The text is copied, cut to fit if need be, because callers such as too_many() pass a local
// buffer that is gone once the exception travels.
PatternExhausted::PatternExhausted(const char* reason) {
    std::snprintf(reason_, sizeof reason_, "%s", reason);
}

// Only PatternExhausted carries a text worth showing; a plain bad_alloc from a container or `new`
// gets the general wording.
const char* exhaustion_reason(const std::bad_alloc& e) {
    return dynamic_cast<const PatternExhausted*>(&e) ? e.what() : "out of memory";
}

// Running out of memory in the design record fails the file or command at hand, not the
// program: one line names the routine and the size, then the caller gets the exception.
[[noreturn]] static void out_of_memory(const char* message) {
    std::fputs(message, stderr);
    std::fflush(stderr);
    throw PatternExhausted("out of memory");
}

// A table of the design at its bound: the request fails, naming the bound.
void throw_too_many(int most, const char* what) {
    char reason[96];
    std::snprintf(reason, sizeof reason, "the design would have more than %d %s", most, what);
    throw PatternExhausted(reason);
}

// A reading asked to stop gives up at the next thing it adds.
static void stop_if_asked(const Pattern& p) {
    if (p.stop_reading && p.stop_reading->load(std::memory_order_relaxed)) throw ReadingStopped();
}

// Returns null when memory runs out and leaves the reporting to the caller. The block comes from
// malloc, so it goes back through std::free.
static char* owned_copy(const char* s) {
    size_t n = std::strlen(s);
    char* block = static_cast<char*>(std::malloc(n + 1));
    if (block) std::memcpy(block, s, n + 1);
    return block;
}

// Null is stored as an empty string, and the result is never null: failure leaves by exception.
char* stralloccopy(const char* s) {
    if (!s) s = "";
    char* block = owned_copy(s);
    if (!block) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "ERROR: malloc failed for %zu bytes in stralloccopy(%.80s)\n", std::strlen(s),
                      s);
        out_of_memory(line);
    }
    return block;
}

char* strrealloccopy(char* old, const char* s) {
    if (!s) s = "";
    size_t n = std::strlen(s);
    // On failure realloc leaves `old` allocated, and the exception skips the caller's assignment,
    // so set_variable() still holds the previous value.
    char* block = static_cast<char*>(std::realloc(old, n + 1));
    if (!block) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "ERROR: realloc failed for %zu bytes in strrealloccopy(%.80s)\n", n, s);
        out_of_memory(line);
    }
    std::memmove(block, s, n + 1);
    return block;
}

// Copies of both texts, or neither when memory runs out (the exception goes on).
static void copy_both(const char* a, const char* b, char*& copy_a, char*& copy_b) {
    copy_a = stralloccopy(a);
    try {
        copy_b = stralloccopy(b);
    } catch (...) {
        std::free(copy_a);
        throw;
    }
}

const char* stitch_type_keyword(int type) {
    switch (type) {
        case STITCH:
            return "STITCH";
        case JUMP:
            return "JUMP";
        case COLOR:
            return "COLOR";
        case END:
            return "END";
        case TRIM:
            return "TRIM";
        default:
            return "UNKNOWN";
    }
}

// ---- the pseudo-random generator, one per thread

// Each thread's own, so a design read on a worker thread draws its colours without
// disturbing the sequence of the interface thread.
static std::minstd_rand& generator() {
    static thread_local std::minstd_rand g(1);
    return g;
}

void seed_random_from_clock() {
    // The seed counts whole seconds, so two calls within one second start the same sequence.
    auto now = std::chrono::system_clock::now().time_since_epoch();
    generator().seed(static_cast<std::minstd_rand::result_type>(
        std::chrono::duration_cast<std::chrono::seconds>(now).count()));
}

int next_random() { return static_cast<int>(generator()() & 0x7fffffff); }

int32_t random_color_rgb() {
    // Separate statements fix the order of the draws, which operands of a single expression would
    // not. Red ends in the low byte: blue 1, green 2, red 3 give 65536 + 512 + 3 = 66051.
    int blue = next_random() % 256;
    int green = next_random() % 256;
    int red = next_random() % 256;
    return static_cast<int32_t>(blue * 65536 + green * 256 + red);
}

// ---- text_buffer

static constexpr unsigned TEXT_STEP = 1000;
// Past this, the log grows by half of itself (in whole steps), so appending to a long log
// costs the line, not a copy of the log every thousand characters.
static constexpr size_t TEXT_STEPPED_UP_TO = 64 * TEXT_STEP;

void text_buffer::add(const char* text) {
    if (!text) return;
    if (capacity == 0) {
        data = static_cast<char*>(std::malloc(TEXT_STEP));
        if (!data) out_of_memory("Error: failure to allocate text_buffer in add()\n");
        capacity = TEXT_STEP;
        data[0] = '\0';
    }
    const size_t used = length;
    const size_t more = std::strlen(text);
    if (used + more >= capacity) {
        auto whole_steps = [](size_t n) { return (n / TEXT_STEP + 1) * TEXT_STEP; };
        size_t wanted = whole_steps(used + more);
        if (capacity >= TEXT_STEPPED_UP_TO)
            wanted = std::max(wanted, whole_steps(capacity + capacity / 2));
        if (wanted > UINT_MAX) throw PatternExhausted("the message log is too long");
        char* grown = static_cast<char*>(std::realloc(data, wanted));
        if (!grown) out_of_memory("Error: failure to allocate text_buffer in add()\n");
        data = grown;
        capacity = static_cast<unsigned>(wanted);
    }
    std::memcpy(data + used, text, more + 1);
    length = static_cast<unsigned>(used + more);
}

void text_buffer::add_int(int n) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", n);
    add(digits);
}

void text_buffer::add_line(const char* message, const char* text) {
    add(message);
    add(text);
    add("\n");
}

void text_buffer::add_int_line(const char* message, int n) {
    add(message);
    add_int(n);
    add("\n");
}

void text_buffer::clear() {
    if (capacity != 0) data[0] = '\0';
    length = 0;
}

void text_buffer::release() {
    if (capacity == 0) return;
    std::free(data);
    data = nullptr;
    capacity = 0;
    length = 0;
}

// ---- Pattern construction and teardown

static constexpr int STITCH_STEP = 1000;
static constexpr int COLOR_STEP = 64;
static constexpr int VARIABLE_STEP = 32;

// A table's next capacity for `needed` entries: twice the old one, at least `step` and at most
// `most`, so appending n entries copies O(n) of them however the C library reallocates
// (AddressSanitizer's realloc always copies). From the first sizes that is the same as adding
// a step once: 1000 stitches grow to 2000, 64 colours to 128, 32 variables to 64.
static int grown_capacity(int capacity, long long needed, int step, int most) {
    const long long doubled = std::max<long long>(step, 2LL * capacity);
    return static_cast<int>(std::min<long long>(most, std::max(needed, doubled)));
}

void Pattern::swap(Pattern& other) noexcept {
    using std::swap;
    swap(stitch_count, other.stitch_count);
    swap(color_count, other.color_count);
    swap(variable_count, other.variable_count);
    swap(stitchlist, other.stitchlist);
    swap(colors, other.colors);
    swap(variable_name, other.variable_name);
    swap(variable_value, other.variable_value);
    swap(scale, other.scale);
    swap(current_stitch, other.current_stitch);
    swap(messages, other.messages);
    swap(stitch_capacity, other.stitch_capacity);
    swap(color_capacity, other.color_capacity);
    swap(variable_capacity, other.variable_capacity);
    swap(int_min_x, other.int_min_x);
    swap(int_min_y, other.int_min_y);
    swap(int_max_x, other.int_max_x);
    swap(int_max_y, other.int_max_y);
    swap(stand_in_stitches, other.stand_in_stitches);
    swap(variable_index, other.variable_index);
    swap(stitch_limit, other.stitch_limit);
    swap(stitch_limit_reason, other.stitch_limit_reason);
    swap(stop_reading, other.stop_reading);
}

Pattern* Pattern::initialize_pattern() {
    stitch_count = color_count = variable_count = current_stitch = 0;
    stand_in_stitches = false;
    messages = text_buffer{};
    variable_index = nullptr;
    stitch_limit = MAX_STITCHES;
    stitch_limit_reason = nullptr;
    stop_reading = nullptr;
    stitch_capacity = STITCH_STEP;
    stitchlist = static_cast<StitchEntry*>(std::malloc(sizeof(StitchEntry) * STITCH_STEP));
    if (!stitchlist) {
        char line[120];
        std::snprintf(line, sizeof line,
                      "ERROR: failed to alloc %zu stitchlist bytes in initialize_pattern().\n",
                      sizeof(StitchEntry) * STITCH_STEP);
        out_of_memory(line);
    }
    color_capacity = COLOR_STEP;
    colors = static_cast<ColorEntry*>(std::malloc(sizeof(ColorEntry) * COLOR_STEP));
    if (!colors) {
        char line[120];
        std::snprintf(line, sizeof line,
                      "ERROR: failed to alloc %zu color bytes in initialize_pattern().\n",
                      sizeof(ColorEntry) * COLOR_STEP);
        out_of_memory(line);
    }
    variable_capacity = VARIABLE_STEP;
    variable_name = static_cast<char**>(std::malloc(sizeof(char*) * VARIABLE_STEP));
    variable_value = static_cast<char**>(std::malloc(sizeof(char*) * VARIABLE_STEP));
    if (!variable_name || !variable_value) {
        char line[140];
        std::snprintf(line, sizeof line,
                      "ERROR: failed to alloc %d variable_name and variable_value pointers in "
                      "initialize_pattern.\n",
                      VARIABLE_STEP);
        out_of_memory(line);
    }
    return this;
}

// Open addressing over indices into variable_name: a power-of-two table at most half full,
// -1 for a free slot. Names hash and compare with ASCII letters folded to lower case; the
// hash is keyed per process, so a file's names cannot be made to collide (pattern/seeded_hash).
struct VariableIndex {
    // Empty until reserve_slot() first runs, and find_slot() must not be called before that.
    std::vector<int> slots;
};

static unsigned char fold(unsigned char c) {
    // Folds only A to Z, independent of the locale; bytes above 127 compare as they are.
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

static bool same_name(const char* a, const char* b) {
    const unsigned char* x = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* y = reinterpret_cast<const unsigned char*>(b);
    while (*x && fold(*x) == fold(*y)) ++x, ++y;
    // The loop ends at the end of `a` or at the first difference, so this is true only if both
    // texts ended together: "ab" and "abc" differ here.
    return fold(*x) == fold(*y);
}

// The slot holding `name`, or the free slot where it belongs.
static size_t find_slot(const VariableIndex& index, char* const* names, const char* name) {
    const size_t mask = index.slots.size() - 1;
    size_t i = static_cast<size_t>(seeded_name_hash(name)) & mask;
    while (index.slots[i] >= 0 && !same_name(names[index.slots[i]], name)) i = (i + 1) & mask;
    return i;
}

// Room for one more name, rebuilding the table at twice the size when it would pass half.
static void reserve_slot(VariableIndex& index, char* const* names, int count) {
    // 32 names fill a table of 64 to exactly half; the 33rd needs 66 and doubles it to 128.
    if (static_cast<size_t>(count + 1) * 2 <= index.slots.size()) return;
    size_t size = index.slots.empty() ? 64 : index.slots.size() * 2;
    index.slots.assign(size, -1);
    // The mask has changed with the size, so old slot numbers mean nothing and the names are
    // placed afresh.
    for (int v = 0; v < count; ++v) index.slots[find_slot(index, names, names[v])] = v;
}

void Pattern::clear_variables() {
    for (int i = 0; i < variable_count; ++i) {
        std::free(variable_name[i]);
        std::free(variable_value[i]);
    }
    variable_count = 0;
    // Without this the slots would still point at names that have just been freed. The table keeps
    // its size.
    if (variable_index) std::fill(variable_index->slots.begin(), variable_index->slots.end(), -1);
}

void Pattern::clear_colors() {
    for (int i = 0; i < color_count; ++i) {
        std::free(colors[i].description);
        std::free(colors[i].catalog_number);
    }
    color_count = 0;
}

// Empties the design but keeps the tables and their capacities, so the next design can fill them
// without allocating.
void Pattern::clear_pattern() {
    clear_variables();
    clear_colors();
    stitch_count = current_stitch = 0;
    stand_in_stitches = false;
    messages.clear();
    scale = 1.0;
}

void Pattern::free_pattern() {
    // Has to come first: the texts are reached through the tables freed below.
    clear_pattern();
    std::free(stitchlist);
    std::free(colors);
    std::free(variable_name);
    std::free(variable_value);
    delete variable_index;
    stitchlist = nullptr;
    colors = nullptr;
    variable_name = variable_value = nullptr;
    variable_index = nullptr;
    // Capacities of 0 match the null pointers, so a later append grows from nothing, as realloc of
    // null acts like malloc.
    stitch_capacity = color_capacity = variable_capacity = 0;
    messages.release();
}

// ---- variables

void Pattern::set_variable(const char* name, const char* value) {
    if (!name) name = "";
    if (!value) value = "";
    if (!variable_index) variable_index = new VariableIndex;
    reserve_slot(*variable_index, variable_name, variable_count);
    const size_t slot = find_slot(*variable_index, variable_name, name);
    if (int found = variable_index->slots[slot]; found >= 0) {
        variable_value[found] = strrealloccopy(variable_value[found], value);
        return;
    }
    if (variable_count >= MAX_VARIABLES) throw_too_many(MAX_VARIABLES, "variables");
    stop_if_asked(*this);
    if (variable_count >= variable_capacity) {
        const int grown =
            grown_capacity(variable_capacity, variable_count + 1LL, VARIABLE_STEP, MAX_VARIABLES);
        char** names = static_cast<char**>(std::realloc(variable_name, sizeof(char*) * grown));
        if (names) variable_name = names;
        char** values = static_cast<char**>(std::realloc(variable_value, sizeof(char*) * grown));
        if (values) variable_value = values;
        if (!names || !values) {
            char line[140];
            std::snprintf(line, sizeof line,
                          "ERROR: failed to alloc %d variable_name and variable_value pointers in "
                          "initialize_pattern.\n",
                          grown);
            out_of_memory(line);
        }
        variable_capacity = grown;
    }
    char *stored_name, *stored_value;
    copy_both(name, value, stored_name, stored_value);
    variable_name[variable_count] = stored_name;
    variable_value[variable_count] = stored_value;
    variable_index->slots[slot] = variable_count;
    ++variable_count;
}

const char* Pattern::get_variable(const char* name) const {
    if (!name) name = "";
    // The count test also covers an index whose slots are still empty, which find_slot() could not
    // search. The pointer returned below lasts until that variable is set again or the variables
    // are cleared.
    if (!variable_index || variable_count == 0) return nullptr;
    const int found = variable_index->slots[find_slot(*variable_index, variable_name, name)];
    return found >= 0 ? variable_value[found] : nullptr;
}

int Pattern::get_variable_int(const char* name) const {
    const char* s = get_variable(name);
    if (!s) return 0;
    while (*s == ' ' || (*s >= '\t' && *s <= '\r')) ++s;
    bool negative = false;
    if (*s == '+' || *s == '-') negative = *s++ == '-';
    // Reads leading digits only: " -12abc" gives -12. A missing name or a text without digits
    // gives 0, so the two cannot be told apart here.
    long long v = 0;
    // Saturate rather than overflow on absurdly long digit runs.
    for (; *s >= '0' && *s <= '9'; ++s)
        if (v < static_cast<long long>(INT_MAX) + 1) v = v * 10 + (*s - '0');
    // The sign is applied in the wider type before the limits, so "-2147483648" comes out exactly
    // as INT_MIN.
    if (negative) v = -v;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    return static_cast<int>(v);
}

// ---- appending

// Grows a table for one more entry, up to `most` entries. Past the bound, or when memory runs
// out (after one line naming the routine and the size), it throws and the table is unchanged.
template <typename T>
static T* grow_table(T* table, int& capacity, int step, int most, const char* routine,
                     const char* what) {
    if (capacity >= most) throw_too_many(most, what);
    const int grown = grown_capacity(capacity, capacity + 1LL, step, most);
    size_t bytes = sizeof(T) * static_cast<size_t>(grown);
    T* moved = static_cast<T*>(std::realloc(table, bytes));
    if (!moved) {
        char line[100];
        std::snprintf(line, sizeof line, "ERROR: failed to realloc %zu bytes in %s().\n", bytes,
                      routine);
        out_of_memory(line);
    }
    capacity = grown;
    return moved;
}

int Pattern::add_color(int32_t rgb, const char* description, const char* catalog_number) {
    stop_if_asked(*this);
    if (color_count + 1 > color_capacity)
        colors = grow_table(colors, color_capacity, COLOR_STEP, MAX_COLORS, "add_color", "colours");
    char *stored_description, *stored_catalog;
    copy_both(description, catalog_number, stored_description, stored_catalog);
    ColorEntry& c = colors[color_count];
    c.rgb = rgb;
    c.description = stored_description;
    c.catalog_number = stored_catalog;
    return ++color_count;
}

// A file that would make more entries than its size allows is refused for that reason.
[[noreturn]] static void past_stitch_limit(const Pattern& p) {
    if (p.stitch_limit_reason) throw PatternExhausted(p.stitch_limit_reason);
    throw_too_many(p.stitch_limit, "stitches");
}

int Pattern::add_stitch_abs(double x, double y, int type, int selected) {
    if (stitch_count >= stitch_limit) past_stitch_limit(*this);
    stop_if_asked(*this);
    if (stitch_count + 1 > stitch_capacity)
        stitchlist = grow_table(stitchlist, stitch_capacity, STITCH_STEP, MAX_STITCHES,
                                "add_stitch_abs", "stitches");
    StitchEntry& e = stitchlist[stitch_count];
    e.type = type;
    e.x = x;
    e.y = y;
    e.selected = static_cast<uint8_t>(selected);
    // angle, dangle and length stay unset until update_stitch_metrics; zero them so the
    // record never holds indeterminate values.
    e.angle = e.dangle = e.length = 0;
    return ++stitch_count;
}

int Pattern::add_stitch_rel(double dx, double dy, int type, int selected) {
    if (stitch_count > 0) {
        const StitchEntry& last = stitchlist[stitch_count - 1];
        // The sums are passed by value, so it does no harm that growing the list may move the
        // entry `last` refers to.
        return add_stitch_abs(last.x + dx, last.y + dy, type, selected);
    }
    // With no entry to start from, the offsets count from the origin.
    return add_stitch_abs(dx, dy, type, selected);
}

void Pattern::reserve_stitches(int count) {
    if (count > stitch_limit) past_stitch_limit(*this);
    if (count <= stitch_capacity) return;
    if (count > MAX_STITCHES) throw_too_many(MAX_STITCHES, "stitches");
    // As single appends grow, so bulk appends one after another stay linear too.
    const int grown = grown_capacity(stitch_capacity, count, STITCH_STEP, MAX_STITCHES);
    const size_t bytes = sizeof(StitchEntry) * static_cast<size_t>(grown);
    auto* moved = static_cast<StitchEntry*>(std::realloc(stitchlist, bytes));
    if (!moved) {
        char line[100];
        std::snprintf(line, sizeof line,
                      "ERROR: failed to realloc %zu bytes in reserve_stitches().\n", bytes);
        out_of_memory(line);
    }
    stitchlist = moved;
    stitch_capacity = grown;
}

void Pattern::close_with_end() {
    if (stitch_count == 0) return;
    int first = 0;  // the first END entry before the last entry; only from there on moves
    while (first < stitch_count - 1 && stitchlist[first].type != END) ++first;
    // Compacts in place: kept entries slide down over the END entries dropped. STITCH, END,
    // STITCH, END becomes STITCH, STITCH, END, and a current stitch on the dropped END at 1 then
    // designates the stitch that moved to 1.
    int kept = first;
    int new_current = current_stitch;
    for (int i = first; i < stitch_count; ++i) {
        if (i == current_stitch) new_current = kept;
        if (stitchlist[i].type != END || i == stitch_count - 1) stitchlist[kept++] = stitchlist[i];
    }
    if (current_stitch >= stitch_count) new_current = kept;
    stitch_count = kept;
    current_stitch = new_current;
    // The last entry is kept whatever its type, so there is one to read here. If it is not an END,
    // one is added at its position.
    const StitchEntry last = stitchlist[stitch_count - 1];
    if (last.type != END) add_stitch_abs(last.x, last.y, END, 0);
}

void Pattern::update_stitch_metrics() {
    // The first entry is measured from the origin, as it has no predecessor.
    double px = 0, py = 0;
    for (int i = 0; i < stitch_count; ++i) {
        StitchEntry& e = stitchlist[i];
        e.angle = e.dangle = NOT_APPLICABLE;
        double dx = e.x - px, dy = e.y - py;
        e.length = std::sqrt(dx * dx + dy * dy);
        // Degrees from -180 to 180, with 90 for a line straight up. Jumps and entries that do not
        // move have no direction and keep NOT_APPLICABLE.
        if (e.type != JUMP && e.length != 0) e.angle = std::atan2(dy, dx) * 180 / SYSTEM_PI;
        px = e.x;
        py = e.y;
    }
    // A second pass, because the turn needs the angle of the following entry: 0 followed by 90
    // gives 90. The last entry, and those next to one without an angle, keep NOT_APPLICABLE.
    for (int i = 0; i + 1 < stitch_count; ++i) {
        double a = stitchlist[i].angle, b = stitchlist[i + 1].angle;
        if (a != NOT_APPLICABLE && b != NOT_APPLICABLE) stitchlist[i].dangle = b - a;
    }
}
