// Makes the bundled sample designs with our own design code, so the repository holds no
// design made by anyone else. Usage: make_samples OUTPUT_FOLDER
// Writes NAME.csv and NAME.dst for every design below.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "pattern/pattern.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double RUNNING_STITCH = 2.5;  // mm, a usual running-stitch length
constexpr double MAX_JUMP = 12.0;       // mm, below the 12.1 mm one DST record can hold

int32_t rgb(int red, int green, int blue) { return red | green << 8 | blue << 16; }

// Appends entries to a design, keeping the needle position.
class Designer {
public:
    explicit Designer(Pattern& p) : p_(p) {}

    // Moves without sewing in steps a DST record can hold.
    void jump_to(double x, double y) { segment_to(x, y, MAX_JUMP, JUMP); }
    // One move of any length, for the design that tests splitting.
    void long_jump_to(double x, double y) { add(x, y, JUMP); }
    // Sews a straight line in equal stitches of at most `length` mm.
    void run_to(double x, double y, double length = RUNNING_STITCH) {
        segment_to(x, y, length, STITCH);
    }
    void stitch_to(double x, double y) { add(x, y, STITCH); }
    // Sews through the points of a polyline in running stitches.
    void run_through(const std::vector<DesignPoint>& points, double length = RUNNING_STITCH) {
        for (const DesignPoint& point : points) run_to(point.x, point.y, length);
    }
    void color_change() { add(x_, y_, COLOR); }
    void end() { add(x_, y_, END); }

private:
    void segment_to(double x, double y, double length, int type) {
        double distance = std::hypot(x - x_, y - y_);
        int steps = std::max(1, static_cast<int>(std::ceil(distance / length)));
        double x0 = x_, y0 = y_;
        for (int i = 1; i <= steps; ++i) {
            add(x0 + (x - x0) * i / steps, y0 + (y - y0) * i / steps, type);
        }
    }
    void add(double x, double y, int type) {
        p_.add_stitch_abs(x, y, type, 0);
        x_ = x;
        y_ = y;
    }

    Pattern& p_;
    double x_ = 0;
    double y_ = 0;
};

// A 40 mm square outline in one colour.
void make_square(Pattern& p) {
    p.set_variable("Design_Name", "square");
    p.add_color(rgb(200, 30, 40), "Red", "");
    Designer d(p);
    d.stitch_to(0, 0);
    d.run_to(40, 0);
    d.run_to(40, 40);
    d.run_to(0, 40);
    d.run_to(0, 0);
    d.end();
}

// An Archimedean spiral of four turns whose colour changes every turn.
void make_spiral(Pattern& p) {
    p.set_variable("Design_Name", "spiral");
    const int32_t colors[] = {rgb(230, 60, 50), rgb(240, 160, 30), rgb(60, 170, 80),
                              rgb(40, 100, 200), rgb(130, 60, 170)};
    const char* names[] = {"Red", "Orange", "Green", "Blue", "Violet"};
    for (int i = 0; i < 5; ++i) p.add_color(colors[i], names[i], "");
    Designer d(p);
    const double growth = 5.0 / (2 * PI);  // 5 mm further out each turn
    const int turns = 5, steps_per_turn = 48;
    d.jump_to(1.0, 0);
    for (int i = 1; i <= turns * steps_per_turn; ++i) {
        double a = 2 * PI * i / steps_per_turn;
        double r = 1.0 + growth * a;
        d.run_to(r * std::cos(a), r * std::sin(a));
        if (i % steps_per_turn == 0 && i < turns * steps_per_turn) d.color_change();
    }
    d.end();
}

// Two small squares 60 mm apart: the jump between them and the long stitch back are
// longer than one DST record can hold, so the DST writer has to split them.
void make_long_moves(Pattern& p) {
    p.set_variable("Design_Name", "long moves");
    p.add_color(rgb(20, 20, 20), "Black", "");
    Designer d(p);
    auto small_square = [&d](double x, double y) {
        d.run_to(x + 10, y);
        d.run_to(x + 10, y + 10);
        d.run_to(x, y + 10);
        d.run_to(x, y);
    };
    d.stitch_to(0, 0);
    small_square(0, 0);
    d.long_jump_to(60, 0);
    small_square(60, 0);
    d.stitch_to(0, 25);  // one 65 mm stitch
    d.stitch_to(0, 0);
    d.end();
}

std::vector<DesignPoint> ellipse(double cx, double cy, double rx, double ry, double rotation,
                                 int points) {
    std::vector<DesignPoint> result;
    for (int i = 0; i <= points; ++i) {
        double t = 2 * PI * i / points;
        double x = rx * std::cos(t), y = ry * std::sin(t);
        result.push_back({cx + x * std::cos(rotation) - y * std::sin(rotation),
                          cy + x * std::sin(rotation) + y * std::cos(rotation)});
    }
    return result;
}

// Fills a leaf-shaped area with a zigzag across its midrib, as satin stitch does.
void satin_leaf(Designer& d, double bx, double by, double angle, double leaf_length, double width) {
    double ux = std::cos(angle), uy = std::sin(angle);  // along the midrib
    double vx = -uy, vy = ux;                           // across it
    const int rows = 40;
    for (int i = 0; i <= rows; ++i) {
        double s = leaf_length * i / rows;
        double half = 0.5 * width * std::sin(PI * i / rows);
        double side = (i % 2 == 0) ? 1 : -1;
        d.stitch_to(bx + ux * s + vx * half * side, by + uy * s + vy * half * side);
    }
}

// A five-petal flower on a stem with two leaves, in four colours: the README picture.
void make_flower(Pattern& p) {
    p.set_variable("Design_Name", "flower");
    p.add_color(rgb(60, 140, 60), "Leaf Green", "");
    p.add_color(rgb(225, 80, 140), "Rose Pink", "");
    p.add_color(rgb(150, 30, 90), "Plum", "");
    p.add_color(rgb(250, 190, 40), "Sunflower", "");
    Designer d(p);

    // Stem: three passes (there, back, there) make a bolder line.
    std::vector<DesignPoint> stem;
    for (int i = 0; i <= 20; ++i) {
        double t = i / 20.0;
        stem.push_back({4 * std::sin(t * PI), -55 + 55 * t});
    }
    d.stitch_to(0, 0);
    d.jump_to(stem[0].x, stem[0].y);
    d.stitch_to(stem[0].x, stem[0].y);
    d.run_through(stem, 2.0);
    d.run_through(std::vector<DesignPoint>(stem.rbegin(), stem.rend()), 2.0);
    d.run_through(stem, 2.0);
    // Leaves, each outlined and then filled.
    const double leaf_angles[] = {PI / 5, PI - PI / 5};
    const double leaf_y[] = {-38, -28};
    for (int k = 0; k < 2; ++k) {
        double bx = 4 * std::sin((leaf_y[k] + 55) / 55 * PI);
        d.jump_to(bx, leaf_y[k]);
        satin_leaf(d, bx, leaf_y[k], leaf_angles[k], 18, 7);
    }

    // Petals: concentric outlines from the rim inwards, pink then a plum inner edge.
    d.color_change();
    const int petals = 5;
    for (int k = 0; k < petals; ++k) {
        double a = PI / 2 + 2 * PI * k / petals;
        for (double shrink : {1.0, 0.9, 0.8, 0.7, 0.6, 0.5}) {
            double rx = 10 * shrink, ry = 5.5 * shrink;
            std::vector<DesignPoint> outline =
                ellipse(13 * std::cos(a), 13 * std::sin(a), rx, ry, a, 36);
            d.jump_to(outline[0].x, outline[0].y);
            d.run_through(outline, 1.8);
        }
    }
    d.color_change();
    for (int k = 0; k < petals; ++k) {
        double a = PI / 2 + 2 * PI * k / petals;
        for (double shrink : {0.4, 0.3, 0.2}) {
            std::vector<DesignPoint> outline =
                ellipse(13 * std::cos(a), 13 * std::sin(a), 10 * shrink, 5.5 * shrink, a, 24);
            d.jump_to(outline[0].x, outline[0].y);
            d.run_through(outline, 1.5);
        }
    }

    // Centre: a tight spiral filling a 5 mm disc.
    d.color_change();
    d.jump_to(0.3, 0);
    for (double a = 0; a < 10 * 2 * PI; a += PI / 10) {
        double r = 0.3 + 5.0 * a / (10 * 2 * PI);
        d.run_to(r * std::cos(a), r * std::sin(a), 1.5);
    }
    d.end();
}

struct Sample {
    const char* name;
    void (*make)(Pattern& p);
};

const Sample SAMPLES[] = {
    {"square", make_square},
    {"spiral", make_spiral},
    {"long_moves", make_long_moves},
    {"flower", make_flower},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: make_samples OUTPUT_FOLDER\n");
        return 2;
    }
    int status = 0;
    for (const Sample& sample : SAMPLES) {
        // Each file from a fresh design: the DST writer inserts jumps into the one it writes.
        for (const char* extension : {"csv", "dst"}) {
            std::string path = std::string(argv[1]) + "/" + sample.name + "." + extension;
            ScopedPattern p;
            sample.make(*p);
            int written =
                extension[0] == 'c' ? p->write_csv(path.c_str()) : p->write_dst(path.c_str());
            if (!written) {
                std::fprintf(stderr, "make_samples: could not write %s\n", path.c_str());
                status = 1;
            }
        }
    }
    return status;
}
