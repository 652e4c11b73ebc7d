#include "pattern/pattern.h"

#include <strings.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

// Running out of memory in the design record is fatal: one line names the routine.
[[noreturn]] static void fatal(const char* message) {
    std::fputs(message, stderr);
    std::fflush(stderr);
    std::exit(-1);
}

static char* owned_copy(const char* s) {
    size_t n = std::strlen(s);
    char* block = static_cast<char*>(std::malloc(n + 1));
    if (block) std::memcpy(block, s, n + 1);
    return block;
}

char* stralloccopy(const char* s) {
    if (!s) s = "";
    char* block = owned_copy(s);
    if (!block) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "ERROR: malloc failed for %d bytes in stralloccopy(%.80s)\n",
                      static_cast<int>(std::strlen(s)), s);
        fatal(line);
    }
    return block;
}

char* strrealloccopy(char* old, const char* s) {
    if (!s) s = "";
    size_t n = std::strlen(s);
    char* block = static_cast<char*>(std::realloc(old, n + 1));
    if (!block) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "ERROR: realloc failed for %d bytes in strrealloccopy(%.80s)\n",
                      static_cast<int>(n), s);
        fatal(line);
    }
    std::memmove(block, s, n + 1);
    return block;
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
        default:
            return "UNKNOWN";
    }
}

int round_to_int(double v) {
    double r = std::floor(v + 0.5);
    // Values beyond int (or NaN) from damaged files saturate instead of being undefined.
    if (!(r > static_cast<double>(INT_MIN))) return r != r ? 0 : INT_MIN;
    if (!(r < static_cast<double>(INT_MAX))) return INT_MAX;
    return static_cast<int>(r);
}

// ---- the process-wide pseudo-random generator

static std::minstd_rand& generator() {
    static std::minstd_rand g(1);
    return g;
}

void seed_random_from_clock() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    generator().seed(static_cast<std::minstd_rand::result_type>(
        std::chrono::duration_cast<std::chrono::seconds>(now).count()));
}

int next_random() { return static_cast<int>(generator()() & 0x7fffffff); }

int32_t random_color_rgb() {
    int blue = next_random() % 256;
    int green = next_random() % 256;
    int red = next_random() % 256;
    return static_cast<int32_t>(blue * 65536 + green * 256 + red);
}

// ---- text_buffer

static constexpr unsigned TEXT_STEP = 1000;

void text_buffer::add(const char* text) {
    if (!text) return;
    if (capacity == 0) {
        data = static_cast<char*>(std::malloc(TEXT_STEP));
        if (!data) fatal("Error: failure to allocate text_buffer in add()\n");
        capacity = TEXT_STEP;
        data[0] = '\0';
    }
    size_t used = std::strlen(data);
    size_t more = std::strlen(text);
    if (used + more >= capacity) {
        size_t wanted = capacity;
        while (used + more >= wanted) wanted += TEXT_STEP;
        if (wanted > UINT_MAX) fatal("Error: failure to allocate text_buffer in add()\n");
        char* grown = static_cast<char*>(std::realloc(data, wanted));
        if (!grown) fatal("Error: failure to allocate text_buffer in add()\n");
        data = grown;
        capacity = static_cast<unsigned>(wanted);
    }
    std::memcpy(data + used, text, more + 1);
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
}

void text_buffer::release() {
    if (capacity == 0) return;
    std::free(data);
    data = nullptr;
    capacity = 0;
}

// ---- Pattern construction and teardown

static constexpr int STITCH_STEP = 1000;
static constexpr int COLOR_STEP = 64;
static constexpr int VARIABLE_STEP = 32;

Pattern* Pattern::initialize_pattern() {
    stitch_count = color_count = variable_count = current_stitch = 0;
    stand_in_stitches = false;
    messages = text_buffer{};
    stitch_capacity = STITCH_STEP;
    stitchlist = static_cast<StitchEntry*>(std::malloc(sizeof(StitchEntry) * STITCH_STEP));
    if (!stitchlist) {
        char line[120];
        std::snprintf(line, sizeof line,
                      "ERROR: failed to alloc %d stitchlist bytes in initialize_pattern().\n",
                      static_cast<int>(sizeof(StitchEntry) * STITCH_STEP));
        fatal(line);
    }
    color_capacity = COLOR_STEP;
    colors = static_cast<ColorEntry*>(std::malloc(sizeof(ColorEntry) * COLOR_STEP));
    if (!colors) {
        char line[120];
        std::snprintf(line, sizeof line,
                      "ERROR: failed to alloc %d color bytes in initialize_pattern().\n",
                      static_cast<int>(sizeof(ColorEntry) * COLOR_STEP));
        fatal(line);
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
        fatal(line);
    }
    return this;
}

void Pattern::clear_pattern() {
    for (int i = 0; i < variable_count; ++i) {
        std::free(variable_name[i]);
        std::free(variable_value[i]);
    }
    variable_count = 0;
    for (int i = 0; i < color_count; ++i) {
        std::free(colors[i].description);
        std::free(colors[i].catalog_number);
    }
    stitch_count = color_count = current_stitch = 0;
    stand_in_stitches = false;
    messages.clear();
    scale = 1.0;
}

void Pattern::free_pattern() {
    clear_pattern();
    std::free(stitchlist);
    std::free(colors);
    std::free(variable_name);
    std::free(variable_value);
    stitchlist = nullptr;
    colors = nullptr;
    variable_name = variable_value = nullptr;
    stitch_capacity = color_capacity = variable_capacity = 0;
    messages.release();
}

// ---- variables

void Pattern::set_variable(const char* name, const char* value) {
    if (!name) name = "";
    if (!value) value = "";
    for (int i = 0; i < variable_count; ++i) {
        if (strcasecmp(variable_name[i], name) == 0) {
            variable_value[i] = strrealloccopy(variable_value[i], value);
            return;
        }
    }
    if (variable_count >= variable_capacity) {
        int grown = variable_capacity + VARIABLE_STEP;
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
            fatal(line);
        }
        variable_capacity = grown;
    }
    variable_name[variable_count] = stralloccopy(name);
    variable_value[variable_count] = stralloccopy(value);
    ++variable_count;
}

const char* Pattern::get_variable(const char* name) const {
    if (!name) name = "";
    for (int i = 0; i < variable_count; ++i)
        if (strcasecmp(variable_name[i], name) == 0) return variable_value[i];
    return nullptr;
}

int Pattern::get_variable_int(const char* name) const {
    const char* s = get_variable(name);
    if (!s) return 0;
    while (*s == ' ' || (*s >= '\t' && *s <= '\r')) ++s;
    bool negative = false;
    if (*s == '+' || *s == '-') negative = *s++ == '-';
    long long v = 0;
    // Saturate rather than overflow on absurdly long digit runs.
    for (; *s >= '0' && *s <= '9'; ++s)
        if (v < static_cast<long long>(INT_MAX) + 1) v = v * 10 + (*s - '0');
    if (negative) v = -v;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    return static_cast<int>(v);
}

// ---- appending

// Grows a table by one step; running out of memory ends the program, naming the routine.
template <typename T>
static T* grow_table(T* table, int& capacity, int step, const char* routine) {
    if (capacity > INT_MAX - step) fatal("ERROR: table too long to grow.\n");
    int grown = capacity + step;
    size_t bytes = sizeof(T) * static_cast<size_t>(grown);
    T* moved = static_cast<T*>(std::realloc(table, bytes));
    if (!moved) {
        char line[100];
        std::snprintf(line, sizeof line, "ERROR: failed to realloc %d bytes in %s().\n",
                      static_cast<int>(bytes), routine);
        fatal(line);
    }
    capacity = grown;
    return moved;
}

int Pattern::add_color(int32_t rgb, const char* description, const char* catalog_number) {
    if (color_count + 1 > color_capacity)
        colors = grow_table(colors, color_capacity, COLOR_STEP, "add_color");
    ColorEntry& c = colors[color_count];
    c.rgb = rgb;
    c.description = stralloccopy(description);
    c.catalog_number = stralloccopy(catalog_number);
    return ++color_count;
}

int Pattern::add_stitch_abs(double x, double y, int type, int selected) {
    if (stitch_count + 1 > stitch_capacity)
        stitchlist = grow_table(stitchlist, stitch_capacity, STITCH_STEP, "add_stitch_abs");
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
        return add_stitch_abs(last.x + dx, last.y + dy, type, selected);
    }
    return add_stitch_abs(dx, dy, type, selected);
}

void Pattern::reserve_stitches(int count) {
    if (count <= stitch_capacity) return;
    // Whole steps, as single appends grow, so a bulk append leaves the usual room behind.
    const long long steps = (static_cast<long long>(count) + STITCH_STEP - 1) / STITCH_STEP;
    if (steps * STITCH_STEP > INT_MAX) fatal("ERROR: table too long to grow.\n");
    int grown = static_cast<int>(steps * STITCH_STEP);
    const size_t bytes = sizeof(StitchEntry) * static_cast<size_t>(grown);
    auto* moved = static_cast<StitchEntry*>(std::realloc(stitchlist, bytes));
    if (!moved) {
        char line[100];
        std::snprintf(line, sizeof line,
                      "ERROR: failed to realloc %zu bytes in reserve_stitches().\n", bytes);
        fatal(line);
    }
    stitchlist = moved;
    stitch_capacity = grown;
}

void Pattern::close_with_end() {
    if (stitch_count == 0) return;
    int first = 0;  // the first END entry before the last entry; only from there on moves
    while (first < stitch_count - 1 && stitchlist[first].type != END) ++first;
    int kept = first;
    int new_current = current_stitch;
    for (int i = first; i < stitch_count; ++i) {
        if (i == current_stitch) new_current = kept;
        if (stitchlist[i].type != END || i == stitch_count - 1) stitchlist[kept++] = stitchlist[i];
    }
    if (current_stitch >= stitch_count) new_current = kept;
    stitch_count = kept;
    current_stitch = new_current;
    const StitchEntry last = stitchlist[stitch_count - 1];
    if (last.type != END) add_stitch_abs(last.x, last.y, END, 0);
}

void Pattern::update_stitch_metrics() {
    double px = 0, py = 0;
    for (int i = 0; i < stitch_count; ++i) {
        StitchEntry& e = stitchlist[i];
        e.angle = e.dangle = NOT_APPLICABLE;
        double dx = e.x - px, dy = e.y - py;
        e.length = std::sqrt(dx * dx + dy * dy);
        if (e.type != JUMP && e.length != 0) e.angle = std::atan2(dy, dx) * 180 / SYSTEM_PI;
        px = e.x;
        py = e.y;
    }
    for (int i = 0; i + 1 < stitch_count; ++i) {
        double a = stitchlist[i].angle, b = stitchlist[i + 1].angle;
        if (a != NOT_APPLICABLE && b != NOT_APPLICABLE) stitchlist[i].dangle = b - a;
    }
}
