// Points, boxes and closed outlines in the plane, in millimetres, for the fill and satin
// lettering. Plain value types and inline arithmetic.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

struct Vec2 {
    double x = 0;
    double y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, double k) { return {a.x * k, a.y * k}; }
inline double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline double length(Vec2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
inline double distance(Vec2 a, Vec2 b) { return length(a - b); }
// a turned a quarter counter-clockwise (in a y-up frame).
inline Vec2 perpendicular(Vec2 a) { return {-a.y, a.x}; }
// a scaled to length 1; the zero vector stays zero.
inline Vec2 unit(Vec2 a) {
    const double n = length(a);
    return n > 0 ? a * (1 / n) : Vec2{};
}
inline Vec2 lerp(Vec2 a, Vec2 b, double t) { return a + (b - a) * t; }

// Distance from p to the segment a-b.
inline double segment_distance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const double len2 = dot(ab, ab);
    const double t = len2 > 0 ? std::clamp(dot(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    return distance(p, a + ab * t);
}

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;  // top is the smaller y

    bool empty() const { return !(right >= left && bottom >= top); }
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    bool overlaps(const Box& o) const {
        return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
    }
};

inline Box empty_box() { return {1, 1, 0, 0}; }
inline void widen(Box& b, Vec2 p) {
    if (b.empty()) {
        b = {p.x, p.y, p.x, p.y};
        return;
    }
    b.left = std::min(b.left, p.x);
    b.right = std::max(b.right, p.x);
    b.top = std::min(b.top, p.y);
    b.bottom = std::max(b.bottom, p.y);
}

// A closed outline: the last point joins the first.
using Ring = std::vector<Vec2>;

inline double signed_area(const Ring& ring) {
    double twice = 0;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        twice += cross(ring[j], ring[i]);
    return twice / 2;
}

inline double perimeter(const Ring& ring) {
    double total = 0;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        total += distance(ring[j], ring[i]);
    return total;
}

// Whether p lies inside the rings under the even-odd rule.
inline bool inside_even_odd(const std::vector<Ring>& rings, Vec2 p) {
    bool inside = false;
    for (const Ring& ring : rings) {
        for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            const Vec2 a = ring[j], b = ring[i];
            if ((a.y <= p.y) != (b.y <= p.y) &&
                p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
                inside = !inside;
            }
        }
    }
    return inside;
}
