/*
 * Traces the outline of a set of touching polygons and cuts outlines at their vertical edges.
 * traceOutlines passes the data through snap, boundaryPieces, link and simplify in that order,
 * then divides by the quantum to return to the caller's units. Between the first and last step
 * points are whole grid steps, so tests for equal and collinear points are exact. snap also gives
 * each polygon the same winding, on which the cancelling of shared edges in boundaryPieces
 * depends. splitWalls is a separate step that takes finished outlines.
 */
#include "engine/scenes/TerrainOutline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <unordered_map>

namespace engine {

namespace {

struct IP {
    std::int64_t x = 0;
    std::int64_t y = 0;
    bool operator==(const IP&) const = default;
};
IP operator-(IP a, IP b) { return {a.x - b.x, a.y - b.y}; }
std::int64_t cross(IP a, IP b) { return a.x * b.y - a.y * b.x; }
std::int64_t dot(IP a, IP b) { return a.x * b.x + a.y * b.y; }

struct IPHash {
    std::size_t operator()(const IP& p) const {
        return std::hash<std::int64_t>()(p.x * 0x9E3779B97F4A7C15LL) ^ std::hash<std::int64_t>()(p.y + 0x632BE59BD9B4E019LL);
    }
};

/// A straight line through the grid: its primitive direction (first non-zero part positive) and
/// the cross product of that direction with any of its points.
struct LineKey {
    std::int64_t ux, uy, c;
    bool operator==(const LineKey&) const = default;
};
struct LineKeyHash {
    std::size_t operator()(const LineKey& k) const {
        std::size_t h = std::hash<std::int64_t>()(k.ux);
        h = h * 1000003u ^ std::hash<std::int64_t>()(k.uy);
        return h * 1000003u ^ std::hash<std::int64_t>()(k.c);
    }
};

struct Span {
    std::int64_t t0, t1; // positions along the line, t0 < t1
    // The grid points at t0 and t1. For an edge that runs against the line, p0 is the edge's end
    // and not its start.
    IP p0, p1;
    int sign;            // +1: the edge runs from p0 to p1
};

struct Piece {
    IP from, to;
};

// Snapped coordinates this small keep every product below in 64 bits (callers cap maps far lower).
constexpr double kMaxSnappedCoordinate = 67108864.0; // 2^26

std::vector<std::vector<IP>> snap(const std::vector<Outline>& polygons, double quantum) {
    std::vector<std::vector<IP>> out;
    out.reserve(polygons.size());
    for (const Outline& poly : polygons) {
        std::vector<IP> pts;
        bool ok = true;
        for (const glm::dvec2& p : poly) {
            const double x = std::round(p.x * quantum);
            const double y = std::round(p.y * quantum);
            // The limits are tested on the doubles because casting NaN or a value out of range to
            // an integer is undefined. One such point discards its whole polygon.
            if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > kMaxSnappedCoordinate || std::abs(y) > kMaxSnappedCoordinate) {
                ok = false;
                break;
            }
            const IP q{static_cast<std::int64_t>(x), static_cast<std::int64_t>(y)};
            // Points that round to the same grid point merge here, and the closing pair just
            // below. No edge may have zero length, because boundaryPieces divides by the gcd of
            // its parts, which would be 0.
            if (pts.empty() || !(pts.back() == q)) pts.push_back(q);
        }
        while (pts.size() > 1 && pts.back() == pts.front()) pts.pop_back();
        if (!ok || pts.size() < 3) continue;
        std::int64_t area2 = 0;
        // Twice the signed area, as a fan of triangles around pts[0]; it is positive for
        // counter-clockwise with y up. The square (0,0), (1,0), (1,1), (0,1) gives 1 + 1 = 2.
        for (std::size_t i = 1; i + 1 < pts.size(); ++i) area2 += cross(pts[i] - pts[0], pts[i + 1] - pts[0]);
        if (area2 == 0) continue;
        // With one winding for all, an edge shared by two neighbours runs in opposite directions
        // in each, so its two signs cancel.
        if (area2 < 0) std::reverse(pts.begin(), pts.end());
        out.push_back(std::move(pts));
    }
    return out;
}

/// The parts of the polygons' edges that no neighbour covers from the other side.
std::vector<Piece> boundaryPieces(const std::vector<std::vector<IP>>& polygons) {
    // Edges are grouped by the line they lie on, and each line is then swept with a running count.
    // An edge from 0 to 4 on the x axis and a neighbour's from 3 back to 1 give the marks 0, 1, 3,
    // 4 and the cover 1, 0, 1, so the pieces 0 to 1 and 3 to 4 remain.
    std::unordered_map<LineKey, std::vector<Span>, LineKeyHash> lines;
    for (const auto& pts : polygons) {
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const IP a = pts[i];
            const IP b = pts[(i + 1) % pts.size()];
            IP u = b - a;
            // Dividing by the gcd gives edges of different lengths one direction: (4, 2) and (6,
            // 3) both become (2, 1).
            const std::int64_t g = std::gcd(std::abs(u.x), std::abs(u.y));
            u = {u.x / g, u.y / g};
            int sign = 1;
            // Opposite edges must land under the same key to cancel, so (-2, -1) is stored as (2,
            // 1) and its direction is kept in `sign`.
            if (u.x < 0 || (u.x == 0 && u.y < 0)) {
                u = {-u.x, -u.y};
                sign = -1;
            }
            const std::int64_t ta = dot(u, a);
            const std::int64_t tb = dot(u, b);
            Span s = ta < tb ? Span{ta, tb, a, b, sign} : Span{tb, ta, b, a, sign};
            lines[LineKey{u.x, u.y, cross(u, a)}].push_back(s);
        }
    }

    std::vector<Piece> pieces;
    std::vector<std::pair<std::int64_t, IP>> marks;
    std::vector<int> diff;
    for (auto& [key, spans] : lines) {
        marks.clear();
        for (const Span& s : spans) {
            marks.emplace_back(s.t0, s.p0);
            marks.emplace_back(s.t1, s.p1);
        }
        std::sort(marks.begin(), marks.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // On one line, equal positions mean the same grid point, so comparing the positions alone
        // is enough to drop duplicates.
        marks.erase(std::unique(marks.begin(), marks.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
                    marks.end());
        diff.assign(marks.size(), 0);
        auto index = [&](std::int64_t t) {
            return static_cast<std::size_t>(
                std::lower_bound(marks.begin(), marks.end(), t, [](const auto& m, std::int64_t v) { return m.first < v; }) -
                marks.begin());
        };
        for (const Span& s : spans) {
            // A span adds its sign where it starts and takes it back where it ends; the running
            // sum is then the net direction of the edges over each gap between marks.
            diff[index(s.t0)] += s.sign;
            diff[index(s.t1)] -= s.sign;
        }
        int cover = 0;
        for (std::size_t i = 0; i + 1 < marks.size(); ++i) {
            cover += diff[i];
            if (cover > 0) pieces.push_back({marks[i].second, marks[i + 1].second});
            // A negative cover means that the surviving edge runs against the line, so the piece
            // is reversed to keep the solid on its left.
            if (cover < 0) pieces.push_back({marks[i + 1].second, marks[i].second});
        }
    }
    return pieces;
}

/// Joins pieces end to start into closed loops. Where loops touch at a corner, the walk takes
/// the sharpest left turn, so that it keeps to its own solid and each loop stays simple.
std::vector<std::vector<IP>> link(const std::vector<Piece>& pieces) {
    std::unordered_map<IP, std::vector<std::size_t>, IPHash> outgoing;
    outgoing.reserve(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) outgoing[pieces[i].from].push_back(i);
    std::vector<bool> used(pieces.size(), false);
    std::vector<std::vector<IP>> loops;
    for (std::size_t first = 0; first < pieces.size(); ++first) {
        if (used[first]) continue;
        used[first] = true;
        std::vector<IP> loop{pieces[first].from};
        std::size_t current = first;
        bool closed = false;
        for (std::size_t steps = 0; steps < pieces.size(); ++steps) {
            const IP at = pieces[current].to;
            // Closure is tested before a next piece is chosen, so the loop ends on its first
            // return to the starting corner even when other pieces leave from there.
            if (at == pieces[first].from) {
                closed = true;
                break;
            }
            loop.push_back(at);
            const IP in = pieces[current].to - pieces[current].from;
            std::size_t best = pieces.size();
            double bestTurn = -10.0;
            for (std::size_t candidate : outgoing[at]) {
                if (used[candidate]) continue;
                const IP out = pieces[candidate].to - pieces[candidate].from;
                // The signed angle between the incoming and outgoing directions, positive to the
                // left. Coming in along (1, 0), leaving along (0, 1) scores pi/2 and along (0, -1)
                // scores -pi/2, so the first wins. The starting value of -10 lies below any angle.
                const double turn = std::atan2(static_cast<double>(cross(in, out)), static_cast<double>(dot(in, out)));
                if (turn > bestTurn) {
                    bestTurn = turn;
                    best = candidate;
                }
            }
            if (best == pieces.size()) break; // cannot happen for a closed boundary; drop the loop
            used[best] = true;
            current = best;
        }
        if (closed) loops.push_back(std::move(loop));
    }
    return loops;
}

bool collinear(IP a, IP b, IP c) { return cross(b - a, c - b) == 0; }

// Takes `minSpacing` in grid steps. The first pass drops points too close to the last one kept and
// the middle points of straight runs, in loop order; the second repeats the collinear test across
// the seam between the last point and the first.
std::vector<IP> simplify(std::vector<IP> loop, double minSpacing) {
    std::vector<IP> out;
    out.reserve(loop.size());
    const double minSq = minSpacing * minSpacing;
    auto tooClose = [&](IP a, IP b) {
        const IP d = a - b;
        return static_cast<double>(dot(d, d)) < minSq;
    };
    for (const IP& p : loop) {
        if (!out.empty() && tooClose(out.back(), p)) continue;
        out.push_back(p);
        while (out.size() >= 3 && collinear(out[out.size() - 3], out[out.size() - 2], out.back())) {
            out.erase(out.end() - 2);
        }
    }
    while (out.size() >= 2 && tooClose(out.back(), out.front())) out.pop_back();
    // A loop may start in the middle of a straight side. In (1,0), (2,0), (2,2), (0,2), (0,0) the
    // first point lies between the last and the second, so it is erased here.
    bool changed = true;
    while (changed && out.size() >= 3) {
        changed = false;
        if (collinear(out[out.size() - 2], out.back(), out.front())) {
            out.pop_back();
            changed = true;
        } else if (collinear(out.back(), out[0], out[1])) {
            out.erase(out.begin());
            changed = true;
        }
    }
    // Fewer than three points enclose no area; the empty result tells traceOutlines to skip the
    // loop.
    if (out.size() < 3) out.clear();
    return out;
}

} // namespace

std::vector<Outline> traceOutlines(const std::vector<Outline>& polygons, double quantum, double minSpacing) {
    std::vector<Outline> result;
    // A zero, negative, infinite or NaN quantum gives no outlines, since points are multiplied by
    // it on the way in and divided by it on the way out.
    if (!(quantum > 0.0) || !std::isfinite(quantum)) return result;
    const auto snapped = snap(polygons, quantum);
    for (auto& loop : link(boundaryPieces(snapped))) {
        // The spacing is converted to grid steps: 0.5 at a quantum of 16 is 8 steps.
        const auto simple = simplify(std::move(loop), minSpacing * quantum);
        if (simple.empty()) continue;
        Outline out;
        out.reserve(simple.size());
        for (const IP& p : simple) out.emplace_back(static_cast<double>(p.x) / quantum, static_cast<double>(p.y) / quantum);
        result.push_back(std::move(out));
    }
    return result;
}

} // namespace engine

namespace engine {

TerrainPieces splitWalls(const std::vector<Outline>& outlines) {
    TerrainPieces pieces;
    for (const Outline& loop : outlines) {
        const std::size_t n = loop.size();
        // Exact comparison suits traced loops, where equal grid positions divided by the same
        // quantum give equal doubles. An edge that is even slightly off vertical counts as a
        // surface.
        auto vertical = [&](std::size_t i) { return loop[i].x == loop[(i + 1) % n].x; };
        std::size_t firstWall = n;
        for (std::size_t i = 0; i < n && firstWall == n; ++i) {
            if (vertical(i)) firstWall = i;
        }
        if (firstWall == n) {
            pieces.loops.push_back(loop);
            continue;
        }
        // Walk once round the loop from the first wall: each vertical edge is a wall, each
        // stretch of other edges between two walls one open line.
        Outline line;
        // Starting at a wall keeps a surface from being cut in two where the loop's list begins.
        // For the square (0,0), (1,0), (1,1), (0,1) the walk starts at edge 1 and meets right
        // wall, top, left wall, bottom; the bottom is still open at the end, hence the last push
        // after the loop.
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = (firstWall + k) % n;
            const glm::dvec2& a = loop[i];
            const glm::dvec2& b = loop[(i + 1) % n];
            if (vertical(i)) {
                if (line.size() >= 2) pieces.surfaces.push_back(line);
                line.clear();
                pieces.walls.push_back(a.y < b.y ? Outline{a, b} : Outline{b, a});
                continue;
            }
            if (line.empty()) line.push_back(a);
            line.push_back(b);
        }
        if (line.size() >= 2) pieces.surfaces.push_back(line);
    }
    return pieces;
}

} // namespace engine
