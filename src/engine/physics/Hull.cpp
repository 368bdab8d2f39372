/*
 * Cuts a triangle surface with a plane into two surfaces, and holds the measures and texture
 * mapping that go with it. Split finds the distance of each vertex to the plane, then walks the
 * triangles once: one SideBuilder per side copies whole triangles or takes its piece of crossing
 * ones, and notes the edges that lie in the plane. If filling is asked for, FillCut joins those
 * edges into loops and covers them with faces. Joining goes by exact position bits, so a cut point
 * must be computed from the same values in the same order wherever it is needed.
 */
#include "engine/physics/Hull.h"

#include <bit>
#include <map>

namespace zorb {
namespace {

/// A position by its bits, so that cut points computed from the same corners weld exactly.
using PointKey = std::array<uint32_t, 3>;

// Adding +0 turns -0 into +0 and leaves other finite values as they are. There is no tolerance:
// points that differ by one rounding step get different keys.
PointKey KeyOf(const Vector3& point) {
    // -0 and +0 are one place.
    return {std::bit_cast<uint32_t>(point.x + 0.0f), std::bit_cast<uint32_t>(point.y + 0.0f),
            std::bit_cast<uint32_t>(point.z + 0.0f)};
}

/// One side of a cut, filled as the triangles are walked.
class SideBuilder {
public:
    SideBuilder(const HullGeometry& source, bool hasNormals, bool hasUvs)
        : source_(source), hasNormals_(hasNormals), hasUvs_(hasUvs) {}

    // Its triangles index this part's own vertices, not those of the source.
    HullGeometry geometry;
    std::vector<std::pair<Vector3, Vector3>> cutEdges;  ///< Where the part meets the plane.

    /// The part's copy of a source vertex.
    int Keep(int index) {
        // The vertex count is read before Push appends, so it is the index the new vertex will
        // get. With 5 vertices so far, a new one is stored as 5; a later call with the same source
        // index finds 5 again and adds nothing.
        const auto [place, added] = kept_.try_emplace(index, static_cast<int>(geometry.vertices.size()));
        if (added) Push(source_.vertices[index], Normal(index), Uv(index));
        return place->second;
    }

    /// The point where the plane crosses the edge from the vertex above it to the one below.
    int Cut(int above, int below, float aboveDistance, float belowDistance) {
        // The key runs from the upper to the lower vertex, not in the triangle's order. Two
        // triangles that share an edge walk it in opposite directions, yet find the same cut
        // vertex this way.
        const auto [place, added] =
            cuts_.try_emplace({above, below}, static_cast<int>(geometry.vertices.size()));
        if (added) {
            // The share of the way from the upper vertex to the lower one. Distances 3 and -1 give
            // 3 / (3 + 1) = 0.75. The caller passes a positive and a negative distance, so the
            // divisor is above zero.
            const float t = aboveDistance / (aboveDistance - belowDistance);
            const Vector3 point = glm::mix(source_.vertices[above], source_.vertices[below], t);
            // A blend of two unit normals is shorter than 1 unless they are equal, so it is
            // brought back to unit length.
            Push(point, Normalized(glm::mix(Normal(above), Normal(below), t)),
                 glm::mix(Uv(above), Uv(below), t));
        }
        return place->second;
    }

    void Triangle(int a, int b, int c) { geometry.triangles.insert(geometry.triangles.end(), {a, b, c}); }

private:
    Vector3 Normal(int index) const { return hasNormals_ ? source_.normals[index] : Vector3(); }
    Vector2 Uv(int index) const { return hasUvs_ ? source_.uvs[index] : Vector2(); }

    // The one way a vertex enters the part during the walk; it keeps the optional lists as long as
    // the vertices.
    void Push(const Vector3& point, const Vector3& normal, const Vector2& uv) {
        geometry.vertices.push_back(point);
        if (hasNormals_) geometry.normals.push_back(normal);
        if (hasUvs_) geometry.uvs.push_back(uv);
    }

    // Held by reference: the source must outlive the builder and stay unchanged while triangles
    // are added.
    const HullGeometry& source_;
    bool hasNormals_;
    bool hasUvs_;
    std::map<int, int> kept_;
    std::map<std::pair<int, int>, int> cuts_;
};

// Positive when b lies counter-clockwise from a: (1, 0) and (0, 1) give 1. For two sides of a
// triangle it is twice the signed area.
float Cross2(const Vector2& a, const Vector2& b) {
    return a.x * b.y - a.y * b.x;
}

// Expects a, b, c counter-clockwise. A point on an edge counts as inside.
bool InsideTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    return Cross2(b - a, p - a) >= 0 && Cross2(c - b, p - b) >= 0 && Cross2(a - c, p - c) >= 0;
}

/// Ear clipping of a simple polygon that winds counter-clockwise: indices into it, three a triangle. Points
/// in a row with their neighbours stay corners of the triangles beside them, so no edge gains a point that
/// the faces across it lack.
std::vector<int> Triangulate(const std::vector<Vector2>& polygon) {
    // The corners not yet clipped, as indices into the polygon. A unit square 0, 1, 2, 3 first
    // loses corner 0 as triangle 3, 0, 1, and the last three corners give 1, 2, 3.
    std::vector<int> ring(polygon.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    std::vector<int> triangles;
    size_t misses = 0;
    // `misses` counts failed corners in a row. A full round without an ear ends the loop, so it
    // stops for any input: each pass either shortens the ring or adds a miss.
    for (size_t i = 0; ring.size() > 3 && misses < ring.size();) {
        const size_t n = ring.size();
        const int a = ring[(i + n - 1) % n], b = ring[i % n], c = ring[(i + 1) % n];
        // Strictly above zero, so a corner in line with its neighbours is not clipped here but
        // left for a later triangle to use.
        bool ear = Cross2(polygon[b] - polygon[a], polygon[c] - polygon[b]) > 0;
        for (size_t j = 0; ear && j < n; ++j) {
            const int p = ring[j];
            if (p == a || p == b || p == c) continue;
            ear = !InsideTriangle(polygon[p], polygon[a], polygon[b], polygon[c]);
        }
        if (ear) {
            triangles.insert(triangles.end(), {a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));
            misses = 0;
        } else {
            ++i;
            ++misses;
        }
    }
    // What is left of a ring that is not simple, or of points all in a row, stays open.
    if (ring.size() == 3) triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
    return triangles;
}

/// Chains the cut edges into closed loops of points. Open chains, from a surface with holes, are dropped.
std::vector<std::vector<Vector3>> Loops(const std::vector<std::pair<Vector3, Vector3>>& edges) {
    // Each edge is listed under both of its ends, since the edges come from separate triangles and
    // need not point the same way round the loop.
    std::map<PointKey, std::vector<size_t>> edgesAt;
    for (size_t i = 0; i < edges.size(); ++i) {
        edgesAt[KeyOf(edges[i].first)].push_back(i);
        edgesAt[KeyOf(edges[i].second)].push_back(i);
    }
    std::vector<bool> used(edges.size());
    std::vector<std::vector<Vector3>> loops;
    for (size_t first = 0; first < edges.size(); ++first) {
        if (used[first]) continue;
        used[first] = true;
        std::vector<Vector3> loop{edges[first].first};
        Vector3 at = edges[first].second;
        const PointKey start = KeyOf(loop[0]);
        bool closed = false;
        while (true) {
            if (KeyOf(at) == start) {
                closed = true;
                break;
            }
            loop.push_back(at);
            size_t next = edges.size();
            for (const size_t candidate : edgesAt[KeyOf(at)]) {
                if (!used[candidate]) {
                    next = candidate;
                    break;
                }
            }
            // No unused edge goes on from here, so the chain is open. Its edges stay marked as
            // used and are not tried again from another start.
            if (next == edges.size()) break;
            used[next] = true;
            // Steps to the far end of the edge, whichever way round it was stored.
            at = KeyOf(edges[next].first) == KeyOf(at) ? edges[next].second : edges[next].first;
        }
        // An edge that was recorded twice closes after two points and encloses nothing, so at
        // least three are asked for.
        if (closed && loop.size() >= 3) loops.push_back(std::move(loop));
    }
    return loops;
}

/// Closes a part where the plane cut it, with faces whose outward normal is `outward`. A convex ring is
/// filled as a fan about its middle, which keeps every point of the ring, so the part stays closed where
/// cut points fall in a row; a concave one is clipped ear by ear.
void FillCut(SideBuilder& side, const Vector3& outward, const UvMap& uvMap) {
    HullGeometry& geometry = side.geometry;
    // Split calls this for parts that hold triangles, hence vertices, so an empty list here means
    // that the source had none.
    const bool hasNormals = !geometry.normals.empty();
    const bool hasUvs = !geometry.uvs.empty();
    // The cross product needs an axis that is not parallel to `outward`; near the y axis, right
    // takes the place of up. `v` needs no normalizing, as it comes from two perpendicular unit
    // vectors.
    const Vector3 u = Normalized(glm::cross(outward, std::abs(outward.y) < 0.9f ? Axis::up : Axis::right));
    const Vector3 v = glm::cross(outward, u);
    // The rim is added again as new vertices instead of sharing the part's own, so the cut face
    // can have its flat normal and its own texture coordinates.
    const auto push = [&](const Vector3& point) {
        geometry.vertices.push_back(point);
        if (hasNormals) geometry.normals.push_back(outward);
        if (hasUvs) geometry.uvs.push_back(uvMap ? uvMap(point, outward) : Vector2());
    };
    for (std::vector<Vector3>& loop : Loops(side.cutEdges)) {
        std::vector<Vector2> flat;
        float area = 0;
        for (const Vector3& point : loop) flat.emplace_back(glm::dot(point, u), glm::dot(point, v));
        const size_t n = flat.size();
        // Sums to twice the signed area; a negative sum means the ring runs clockwise, which
        // Triangulate does not accept.
        for (size_t i = 0; i < n; ++i) area += Cross2(flat[i], flat[(i + 1) % n]);
        if (area < 0) {
            // Both lists are turned together, so that index i still means the same point in each.
            std::ranges::reverse(loop);
            std::ranges::reverse(flat);
        }
        // Grows with the ring's area, as the cross products below do, so rounding at points in a
        // row does not make a ring count as concave. A unit square has a sum of 2 and a tolerance
        // of -0.000002.
        const float tolerance = -1e-6f * std::abs(area);
        bool convex = true;
        for (size_t i = 0; i < n && convex; ++i) {
            convex = Cross2(flat[(i + 1) % n] - flat[i], flat[(i + 2) % n] - flat[(i + 1) % n]) >= tolerance;
        }
        const int base = static_cast<int>(geometry.vertices.size());
        const size_t first = geometry.triangles.size();
        for (const Vector3& point : loop) push(point);
        if (convex) {
            Vector3 middle;
            for (const Vector3& point : loop) middle += point;
            push(middle / static_cast<float>(n));
            // The middle is pushed after the n ring points, so its index follows theirs. With base
            // 8 and a ring of 4, the ring is 8 to 11, the hub 12, and the last triangle 12, 11, 8.
            const int hub = base + static_cast<int>(n);
            for (size_t i = 0; i < n; ++i) {
                geometry.triangles.insert(geometry.triangles.end(), {hub, base + static_cast<int>(i),
                                                                     base + static_cast<int>((i + 1) % n)});
            }
        } else {
            // Triangulate counts from the start of the ring, so its indices are shifted to where
            // the ring's vertices begin.
            for (const int corner : Triangulate(flat)) geometry.triangles.push_back(base + corner);
        }
        // The ring turns the same way in the plane either way; which way that faces in space, one face tells.
        for (size_t i = first; i + 2 < geometry.triangles.size(); i += 3) {
            const Vector3& a = geometry.vertices[geometry.triangles[i]];
            const Vector3 face = glm::cross(geometry.vertices[geometry.triangles[i + 1]] - a,
                                            geometry.vertices[geometry.triangles[i + 2]] - a);
            // A face without area has no direction to compare, so the next one is asked.
            if (SquaredLength(face) == 0) continue;
            if (glm::dot(face, outward) < 0) {
                // Starts at `first`, so faces of earlier loops, already turned, are left alone.
                for (size_t j = first; j + 2 < geometry.triangles.size(); j += 3)
                    std::swap(geometry.triangles[j + 1], geometry.triangles[j + 2]);
            }
            break;
        }
    }
}

}  // namespace

// These checks let the rest of the code index the lists without testing again. If one fails the
// constructor throws and no hull comes to exist.
Hull::Hull(HullGeometry geometry) : geometry_(std::move(geometry)) {
    const size_t count = geometry_.vertices.size();
    if (!geometry_.normals.empty() && geometry_.normals.size() != count)
        throw Error(ErrorKind::Argument, "a hull has {} normals for {} points", geometry_.normals.size(),
                    count);
    if (!geometry_.uvs.empty() && geometry_.uvs.size() != count)
        throw Error(ErrorKind::Argument, "a hull has {} texture coordinates for {} points",
                    geometry_.uvs.size(), count);
    if (geometry_.triangles.size() % 3 != 0)
        throw Error(ErrorKind::Argument, "a hull's triangle list has {} indices, not a multiple of 3",
                    geometry_.triangles.size());
    for (const Vector3& point : geometry_.vertices) {
        if (!IsFinite(point)) throw Error(ErrorKind::Argument, "a hull has a point that is not finite");
    }
    for (const int index : geometry_.triangles) {
        if (index < 0 || static_cast<size_t>(index) >= count) ThrowOutOfRange(index, count);
    }
}

std::pair<Hull, Hull> Hull::Split(const Vector3& point, const Vector3& normal, bool fillCut,
                                  const UvMap& uvMap) const {
    if (!IsFinite(point) || !IsFinite(normal))
        throw Error(ErrorKind::Argument, "the cutting plane is not finite");
    // The normal may have any length but zero; with a unit normal the plane's distances are in the
    // hull's own units.
    const Vector3 unit = Normalized(normal);
    if (unit == Vector3()) throw Error(ErrorKind::Argument, "the cutting plane has no normal");
    const Plane plane = Plane::Through(point, unit);

    const std::vector<Vector3>& vertices = geometry_.vertices;
    const Bounds bounds = Bounds::Around(vertices);
    // Points this close to the plane lie on it, so that slivers are not made.
    const float onPlane = 1e-6f * std::max(1.0f, glm::length(bounds.Size()));
    std::vector<float> distances(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const float distance = plane.DistanceTo(vertices[i]);
        // Near points are set to exactly 0, so the sign tests below agree for every triangle that
        // shares the vertex. The vertex itself does not move. A hull with a diagonal of 10 has a
        // tolerance of 0.00001.
        distances[i] = std::abs(distance) <= onPlane ? 0 : distance;
    }

    const bool hasNormals = !geometry_.normals.empty();
    const bool hasUvs = !geometry_.uvs.empty();
    SideBuilder above(geometry_, hasNormals, hasUvs);
    SideBuilder below(geometry_, hasNormals, hasUvs);
    const auto& triangles = geometry_.triangles;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const std::array corners{triangles[t], triangles[t + 1], triangles[t + 2]};
        const std::array d{distances[corners[0]], distances[corners[1]], distances[corners[2]]};
        const bool anyAbove = d[0] > 0 || d[1] > 0 || d[2] > 0;
        const bool anyBelow = d[0] < 0 || d[1] < 0 || d[2] < 0;
        // Corners on the plane do not count as being on the other side, so a triangle that touches
        // the plane is kept whole.
        if (!anyAbove || !anyBelow) {
            bool up = anyAbove;
            if (!anyAbove && !anyBelow) {
                // A face in the plane bounds the part on the side away from where it faces.
                const Vector3 face = glm::cross(vertices[corners[1]] - vertices[corners[0]],
                                                vertices[corners[2]] - vertices[corners[0]]);
                // A cube's top face, lying in a plane whose normal points up, gives a positive
                // product and so goes below, with the rest of the cube.
                up = glm::dot(face, unit) < 0;
            }
            SideBuilder& side = up ? above : below;
            side.Triangle(side.Keep(corners[0]), side.Keep(corners[1]), side.Keep(corners[2]));
            // An edge in the plane is where the cut face meets this part.
            for (int i = 0; i < 3 && (anyAbove || anyBelow); ++i) {
                const int a = corners[i], b = corners[(i + 1) % 3];
                if (distances[a] == 0 && distances[b] == 0)
                    side.cutEdges.emplace_back(vertices[a], vertices[b]);
            }
            continue;
        }
        // Clip the triangle against each side, keeping its winding; the pieces are convex, so a fan fills
        // them.
        std::vector<int> up, down;
        // Where the triangle meets the plane. With corners on both sides that is two points: two
        // cut edges, or one cut edge and the corner that lies on the plane.
        std::vector<Vector3> crossing;
        for (int i = 0; i < 3; ++i) {
            const int a = corners[i], b = corners[(i + 1) % 3];
            const float da = d[i], db = d[(i + 1) % 3];
            // A corner on the plane passes this test and the next, so both pieces get it.
            if (da >= 0) up.push_back(above.Keep(a));
            if (da <= 0) down.push_back(below.Keep(a));
            if (da == 0) crossing.push_back(vertices[a]);
            if ((da > 0 && db < 0) || (da < 0 && db > 0)) {
                const bool aAbove = da > 0;
                // Cut is given the upper vertex first for both sides, so both compute the same
                // point bit for bit.
                const int top = aAbove ? a : b, bottom = aAbove ? b : a;
                const float dTop = aAbove ? da : db, dBottom = aAbove ? db : da;
                const int upCut = above.Cut(top, bottom, dTop, dBottom);
                up.push_back(upCut);
                down.push_back(below.Cut(top, bottom, dTop, dBottom));
                crossing.push_back(above.geometry.vertices[upCut]);
            }
        }
        // One corner above and two below leave three points up, one triangle, and four points
        // down, two triangles.
        for (size_t i = 1; i + 1 < up.size(); ++i) above.Triangle(up[0], up[i], up[i + 1]);
        for (size_t i = 1; i + 1 < down.size(); ++i) below.Triangle(down[0], down[i], down[i + 1]);
        if (crossing.size() == 2) {
            above.cutEdges.emplace_back(crossing[0], crossing[1]);
            below.cutEdges.emplace_back(crossing[0], crossing[1]);
        }
    }
    if (fillCut) {
        // The upper part lies on the side the normal points to, so its cut face looks the opposite
        // way, along -unit.
        if (!above.geometry.triangles.empty()) FillCut(above, -unit, uvMap);
        if (!below.geometry.triangles.empty()) FillCut(below, unit, uvMap);
    }
    std::pair<Hull, Hull> parts;
    // Set directly, past the checking constructor: the builders number their own vertices and fill
    // the lists in step.
    parts.first.geometry_ = std::move(above.geometry);
    parts.second.geometry_ = std::move(below.geometry);
    return parts;
}

// Adds the signed volumes of the tetrahedra between the origin and each triangle; those facing the
// origin subtract. The triangle (1, 0, 0), (0, 1, 0), (0, 0, 1) gives 1 / 6. Doubles are used
// since large terms cancel when the surface is far from the origin.
float Volume(const HullGeometry& geometry) {
    double sum = 0;
    const auto& v = geometry.vertices;
    const auto& t = geometry.triangles;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        sum += glm::dot(glm::dvec3(v[t[i]]), glm::cross(glm::dvec3(v[t[i + 1]]), glm::dvec3(v[t[i + 2]])));
    }
    return static_cast<float>(sum / 6);
}

// Gives each distinct position a number, then counts the directed edges between those numbers.
// Faces with separate vertices along a shared edge, as cut faces have, still join.
bool IsClosed(const HullGeometry& geometry) {
    std::map<PointKey, int> welded;
    const auto id = [&](int index) {
        return welded.try_emplace(KeyOf(geometry.vertices[index]), static_cast<int>(welded.size()))
            .first->second;
    };
    std::map<std::pair<int, int>, int> edges;
    const auto& t = geometry.triangles;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            const int a = id(t[i + k]), b = id(t[i + (k + 1) % 3]);
            // Two corners at one position make an edge without length, which fails the whole
            // surface.
            if (a == b) return false;
            ++edges[{a, b}];
        }
    }
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        // A count above 1 means that two faces run along the edge the same way; a missing way back
        // means a hole.
        if (count != 1 || back == edges.end() || back->second != 1) return false;
    }
    // A surface without triangles does not count as closed.
    return !t.empty();
}

// The function holds a Ref to the mapper, which takes a non-const pointer, hence the cast; Map is
// const, so nothing is changed through it.
UvMap UvMapper::AsMap() const {
    return [mapper = Ref<UvMapper>(const_cast<UvMapper*>(this))](
               const Vector3& point, const Vector3& normal) { return mapper->Map(point, normal); };
}

void WorldUvMapper::Describe(Type<WorldUvMapper>& type) {
    type.Field("scale", &WorldUvMapper::scale).Field("offset", &WorldUvMapper::offset);
}

Vector2 WorldUvMapper::Map(const Vector3& point, const Vector3& normal) const {
    const Transform& transform = GetTransform();
    const Vector3 world = transform.TransformPoint(point);
    // The sign is dropped, so the two faces of one cut, whose normals are opposite, get the same
    // coordinates at the same point.
    const Vector3 facing = glm::abs(transform.TransformDirection(normal));
    // The world plane that faces the cut most squarely.
    Vector2 flat;
    // Ties go to x first, then y: a cut facing (1, 1, 0) is laid out by z and y.
    if (facing.x >= facing.y && facing.x >= facing.z) {
        flat = {world.z, world.y};
    } else if (facing.y >= facing.z) {
        flat = {world.x, world.z};
    } else {
        flat = {world.x, world.y};
    }
    // At world x = 1.5, a scale of 2 and an offset of 0 give 3, the third repeat's end.
    return flat * scale + offset;
}

}  // namespace zorb
