#include "Physics/ExactShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Engine {

namespace {

// Double precision throughout: the answers must hold to 1e-5 far from the origin too.
struct D3 {
    double x = 0, y = 0, z = 0;
    D3() = default;
    D3(double x, double y, double z) : x(x), y(y), z(z) {}
    explicit D3(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    Vector3 F() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
    D3 operator+(const D3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    D3 operator-(const D3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    D3 operator-() const { return {-x, -y, -z}; }
    D3 operator*(double s) const { return {x * s, y * s, z * s}; }
};

double Dot(const D3& a, const D3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
D3 Cross(const D3& a, const D3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Length(const D3& a) {
    return std::sqrt(Dot(a, a));
}

using Solid = ExactShapes::Solid;
using Core = Solid::Core;

// The core's furthest reach along n.
double Support(const Solid& s, const D3& n) {
    switch (s.core) {
    case Core::Point:
        return Dot(D3(s.a), n);
    case Core::Segment:
        return std::max(Dot(D3(s.a), n), Dot(D3(s.b), n));
    case Core::Box: {
        double reach = Dot(D3(s.a), n);
        for (int i = 0; i < 3; ++i)
            reach += std::abs(static_cast<double>(s.half[i])) * std::abs(Dot(D3(s.axes[i]), n));
        return reach;
    }
    }
    return 0;
}

D3 ClosestOnSegment(const D3& p, const D3& a, const D3& b) {
    const D3 ab = b - a;
    const double l2 = Dot(ab, ab);
    const double t = l2 > 0 ? std::clamp(Dot(p - a, ab) / l2, 0.0, 1.0) : 0.0;
    return a + ab * t;
}

// The box's point nearest to p, the box moved by `shift`.
D3 ClosestOnBox(const D3& p, const Solid& box, const D3& shift = {}) {
    const D3 c = D3(box.a) + shift;
    const D3 d = p - c;
    D3 q = c;
    for (int i = 0; i < 3; ++i) {
        const D3 axis(box.axes[i]);
        const double h = std::abs(static_cast<double>(box.half[i]));
        q = q + axis * std::clamp(Dot(d, axis), -h, h);
    }
    return q;
}

// The closest points of two segments (Ericson, Real-Time Collision Detection, 5.1.9).
void ClosestOfSegments(const D3& p1, const D3& q1, const D3& p2, const D3& q2, D3& c1, D3& c2) {
    const D3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const double a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
    constexpr double tiny = 1e-18;
    double s = 0, t = 0;
    if (a <= tiny && e <= tiny) {
        s = t = 0;
    } else if (a <= tiny) {
        t = std::clamp(f / e, 0.0, 1.0);
    } else {
        const double c = Dot(d1, r);
        if (e <= tiny) {
            s = std::clamp(-c / a, 0.0, 1.0);
        } else {
            const double b = Dot(d1, d2);
            const double denom = a * e - b * b;
            s = denom > tiny ? std::clamp((b * f - c * e) / denom, 0.0, 1.0) : 0.0;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0, 1.0);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0, 1.0);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// The closest points of a segment and a box: the squared distance along the segment is convex, so a
// golden-section search finds its least.
void ClosestOfSegmentAndBox(const D3& p, const D3& q, const Solid& box, const D3& shift, D3& onSegment,
                            D3& onBox) {
    auto gap = [&](double t) {
        const D3 x = p + (q - p) * t;
        const D3 d = x - ClosestOnBox(x, box, shift);
        return Dot(d, d);
    };
    constexpr double ratio = 0.6180339887498949;
    double lo = 0, hi = 1;
    double m1 = hi - ratio * (hi - lo), m2 = lo + ratio * (hi - lo);
    double g1 = gap(m1), g2 = gap(m2);
    for (int i = 0; i < 80; ++i) {
        if (g1 < g2) {
            hi = m2;
            m2 = m1;
            g2 = g1;
            m1 = hi - ratio * (hi - lo);
            g1 = gap(m1);
        } else {
            lo = m1;
            m1 = m2;
            g1 = g2;
            m2 = lo + ratio * (hi - lo);
            g2 = gap(m2);
        }
    }
    double best = (lo + hi) / 2;
    for (double end : {0.0, 1.0}) {
        if (gap(end) <= gap(best))
            best = end;
    }
    onSegment = p + (q - p) * best;
    onBox = ClosestOnBox(onSegment, box, shift);
}

// The closest points of two cores of which at most one is a box, a's core moved by `shift`.
void ClosestOfCores(const Solid& a, const Solid& b, D3& onA, D3& onB, const D3& shift = {}) {
    const bool aBox = a.core == Core::Box, bBox = b.core == Core::Box;
    const D3 a0 = D3(a.a) + shift, a1 = D3(a.core == Core::Segment ? a.b : a.a) + shift;
    if (aBox || bBox) {
        const Solid& box = aBox ? a : b;
        const D3 boxShift = aBox ? shift : D3();
        const D3 o0 = aBox ? D3(b.a) : a0;
        const D3 o1 = aBox ? D3(b.core == Core::Segment ? b.b : b.a) : a1;
        D3 onOther, onTheBox;
        ClosestOfSegmentAndBox(o0, o1, box, boxShift, onOther, onTheBox);
        onA = aBox ? onTheBox : onOther;
        onB = aBox ? onOther : onTheBox;
        return;
    }
    const D3 b0(b.a), b1(b.core == Core::Segment ? b.b : b.a);
    ClosestOfSegments(a0, a1, b0, b1, onA, onB);
}

// A unit direction across a core's axis, for the degenerate case of two cores that meet.
D3 Across(const Solid& a, const Solid& b) {
    const D3 da = a.core == Core::Segment ? D3(a.b) - D3(a.a) : D3();
    const D3 db = b.core == Core::Segment ? D3(b.b) - D3(b.a) : D3();
    D3 n = Cross(da, db);
    if (Length(n) < 1e-12) {
        const D3 axis = Length(da) > 0 ? da : db;
        n = Cross(axis, std::abs(axis.y) < 0.9 * Length(axis) ? D3(0, 1, 0) : D3(1, 0, 0));
    }
    const double l = Length(n);
    return l > 1e-12 ? n * (1 / l) : D3(0, 1, 0);
}

// The directions that separate two convex cores whenever they lie apart: the faces of the boxes and the
// crossings of their edges with the other core's edges.
std::vector<D3> SeparatingAxes(const Solid& a, const Solid& b) {
    std::vector<D3> edgesA, edgesB, axes;
    auto edges = [](const Solid& s, std::vector<D3>& out) {
        if (s.core == Core::Box) {
            for (const Vector3& axis : s.axes)
                out.emplace_back(axis);
        } else if (s.core == Core::Segment && Length(D3(s.b) - D3(s.a)) > 0) {
            out.push_back(D3(s.b) - D3(s.a));
        }
    };
    edges(a, edgesA);
    edges(b, edgesB);
    for (const Solid* s : {&a, &b}) {
        if (s->core == Core::Box) {
            for (const Vector3& axis : s->axes)
                axes.emplace_back(axis);
        }
    }
    for (const D3& ea : edgesA) {
        for (const D3& eb : edgesB) {
            const D3 n = Cross(ea, eb);
            const double l = Length(n);
            if (l > 1e-9 * Length(ea) * Length(eb))
                axes.push_back(n * (1 / l));
        }
    }
    return axes;
}

bool Report(const D3& n, double depth, Vector3& direction, float& distance) {
    if (!(depth > 0))
        return false;
    direction = n.F();
    distance = static_cast<float>(depth);
    return true;
}

// The ray's entry into a sphere; none when it starts inside or the sphere lies behind or beyond.
bool RaySphere(const D3& o, const D3& d, const D3& c, double r, double maxT, double& t) {
    const D3 m = o - c;
    const double b = Dot(m, d), k = Dot(m, m) - r * r;
    if (k <= 0)
        return false;
    const double disc = b * b - k;
    if (disc < 0)
        return false;
    t = -b - std::sqrt(disc);
    return t >= 0 && t <= maxT;
}

// The ray's entry into a capsule: its cylinder between the ends, or one of its end spheres.
bool RayCapsule(const D3& o, const D3& d, const D3& p, const D3& q, double r, double maxT, double& t) {
    const D3 m0 = o - ClosestOnSegment(o, p, q);
    if (Dot(m0, m0) <= r * r)
        return false;
    double best = std::numeric_limits<double>::infinity();
    const D3 axis = q - p;
    const double length = Length(axis);
    if (length > 0) {
        const D3 u = axis * (1 / length);
        const D3 m = o - p;
        const D3 dPerp = d - u * Dot(d, u), mPerp = m - u * Dot(m, u);
        const double a = Dot(dPerp, dPerp), b = Dot(mPerp, dPerp), c = Dot(mPerp, mPerp) - r * r;
        if (a > 1e-18) {
            const double disc = b * b - a * c;
            if (disc >= 0) {
                const double tc = (-b - std::sqrt(disc)) / a;
                const double s = Dot(m + d * tc, u);
                if (tc >= 0 && s >= 0 && s <= length)
                    best = tc;
            }
        }
    }
    double ts = 0;
    if (RaySphere(o, d, p, r, maxT, ts))
        best = std::min(best, ts);
    if (RaySphere(o, d, q, r, maxT, ts))
        best = std::min(best, ts);
    if (!(best <= maxT))
        return false;
    t = best;
    return true;
}

D3 CoreEnd(const Solid& s) {
    return s.core == Core::Segment ? D3(s.b) : D3(s.a);
}

// The ray's entry into the solid grown by `extra`.
bool RayGrown(const Solid& target, double extra, const D3& o, const D3& d, double maxT, double& t) {
    const double r = target.radius + extra;
    if (target.core == Core::Point)
        return RaySphere(o, d, D3(target.a), r, maxT, t);
    return RayCapsule(o, d, D3(target.a), CoreEnd(target), r, maxT, t);
}

ExactShapes::Hit HitOn(const Solid& target, const D3& nearOn, const D3& from, double t) {
    D3 n = from - nearOn;
    const double l = Length(n);
    n = l > 0 ? n * (1 / l) : D3(0, 1, 0);
    ExactShapes::Hit hit;
    hit.distance = static_cast<float>(t);
    hit.normal = n.F();
    hit.point = (nearOn + n * target.radius).F();
    return hit;
}

} // namespace

bool ExactShapes::Penetration(const Solid& a, const Solid& b, Vector3& direction, float& distance) {
    const double radii = static_cast<double>(a.radius) + b.radius;
    if (a.core == Core::Box || b.core == Core::Box) {
        // Over every separating direction, the least move that takes a's core past b's.
        double best = std::numeric_limits<double>::infinity();
        D3 bestAxis;
        for (const D3& axis : SeparatingAxes(a, b)) {
            for (const D3& n : {axis, -axis}) {
                const double move = Support(b, n) + Support(a, -n);
                if (move < best) {
                    best = move;
                    bestAxis = n;
                }
            }
        }
        if (best >= 0)
            return Report(bestAxis, best + radii, direction, distance);
        if (radii <= 0)
            return false;
    }
    // Cores apart (or two round cores): the shapes overlap by what the radii reach past the cores' gap.
    D3 onA, onB;
    ClosestOfCores(a, b, onA, onB);
    const D3 gap = onA - onB;
    const double apart = Length(gap);
    if (apart >= radii)
        return false;
    const D3 n = apart > 1e-12 ? gap * (1 / apart) : Across(a, b);
    return Report(n, radii - apart, direction, distance);
}

bool ExactShapes::Ray(const Solid& target, const Vector3& origin, const Vector3& direction, float maxDistance,
                      Hit& hit) {
    const D3 o(origin), d(direction);
    double t = 0;
    if (!IsRound(target) || !RayGrown(target, 0, o, d, maxDistance, t))
        return false;
    const D3 at = o + d * t;
    hit = HitOn(target, ClosestOnSegment(at, D3(target.a), CoreEnd(target)), at, t);
    hit.point = at.F();
    return true;
}

bool ExactShapes::Sweep(const Solid& probe, const Vector3& direction, float maxDistance, const Solid& target,
                        Hit& hit) {
    if (!IsRound(target))
        return false;
    const D3 d(direction);
    const D3 p0(probe.a), p1 = CoreEnd(probe);
    const D3 t0(target.a), t1 = CoreEnd(target);
    const bool box = probe.core == Core::Box;
    double t = 0;
    if (!box && (probe.core == Core::Point || Length(p1 - p0) == 0)) {
        // A sphere moving is a ray against the target grown by its radius.
        if (!RayGrown(target, probe.radius, p0, d, maxDistance, t))
            return false;
        const D3 centre = p0 + d * t;
        hit = HitOn(target, ClosestOnSegment(centre, t0, t1), centre, t);
        return true;
    }
    if (!box && (target.core == Core::Point || Length(t1 - t0) == 0)) {
        // A capsule moving onto a sphere: the sphere's centre meets the grown capsule coming the other way.
        const double r = static_cast<double>(probe.radius) + target.radius;
        if (!RayCapsule(t0, -d, p0, p1, r, maxDistance, t))
            return false;
        const D3 nearest = ClosestOnSegment(t0, p0 + d * t, p1 + d * t);
        hit = HitOn(target, t0, nearest, t);
        return true;
    }
    // Two capsules, or a box onto a round shape: advance by the gap between the cores less the radii, which
    // can close no faster than the probe moves, until it is gone.
    const double radii = static_cast<double>(probe.radius) + target.radius;
    D3 onProbe, onTarget;
    ClosestOfCores(probe, target, onProbe, onTarget);
    if (Length(onProbe - onTarget) <= radii)
        return false;
    for (int step = 0; step < 100000; ++step) {
        ClosestOfCores(probe, target, onProbe, onTarget, d * t);
        const double gap = Length(onProbe - onTarget) - radii;
        if (gap < 1e-9) {
            hit = HitOn(target, onTarget, onProbe, t);
            return true;
        }
        t += gap;
        if (t > maxDistance)
            return false;
    }
    return false;
}

} // namespace Engine
