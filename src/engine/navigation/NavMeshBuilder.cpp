/*
 * Turns geometry sources, carving obstacles and off-mesh links into a nav mesh of square tiles,
 * through a library opened on first need. Build flattens the sources into one triangle list, lays
 * a voxel grid over it and has BuildTile make each tile; Rebuild replaces just the tiles near
 * changed regions, from that same list and grid. BuildTile therefore relies on Build having filled
 * both. A step that fails throws, while geometry without walkable ground leaves no mesh and a null
 * query.
 */
#include "engine/base/SharedLibrary.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/navigation/OffMeshLink.h"

namespace zorb {
namespace {

/// Cells along a tile's edge; a scene of many tiles gets larger ones, so that their number stays in hand.
constexpr int tileCells = 64;
// A ground of 10000 by 10000 cells would take 157 by 157 tiles of 64 cells, so Build doubles the
// tile to 128 (79 by 79) and then to 256, where 40 by 40 = 1600 tiles fit.
constexpr int maxTiles = 1 << 12;

constexpr const char* navigationFile = "libzorb_recast.so";

/// Recast keeps 0 for ground that cannot be walked; our area n is n + 1 there, and polygon flag bit n.
constexpr unsigned char RecastArea(int area) {
    // Area 0 becomes 1 and area 2 becomes 3; area 1 is the one that cannot be walked. Its
    // triangles are still handed to the builder, marked 0.
    return area == 1 ? 0 : static_cast<unsigned char>(area + 1);
}

void Require(bool done, std::string_view step) {
    if (!done) throw Error(ErrorKind::InvalidOperation, "the nav mesh could not be built: {} failed", step);
}

// The fewest bits that can number this many things: 5 and 8 both give 3, and 1 gives 0.
int Log2Ceiling(unsigned value) {
    int bits = 0;
    while ((1u << bits) < value) ++bits;
    return bits;
}

/// A new empty mesh from the library, which is opened once a process; throws, every time, when it cannot be.
std::unique_ptr<NavigationMesh> MakeMesh() {
    static const std::variant<MakeNavigationMesh, std::string> opened =
        []() -> std::variant<MakeNavigationMesh, std::string> {
        // An exception leaving the initialiser would leave the static unset, and the next call
        // would try to open the library again. So a failure is kept as its message, and each call
        // throws it afresh.
        try {
            const SharedLibrary library =
                SharedLibrary::OpenBeside("a nav mesh", navigationFile, "librecast1");
            MakeNavigationMesh make = nullptr;
            library.Find("ZorbMakeNavigationMesh", make);
            return make;
        } catch (const Error& failure) {
            return failure.Message();
        }
    }();
    if (const auto* failure = std::get_if<std::string>(&opened))
        throw Error(ErrorKind::NotSupported, "{}", *failure);
    std::unique_ptr<NavigationMesh> mesh(std::get<MakeNavigationMesh>(opened)(navigationVersion));
    if (!mesh)
        throw Error(ErrorKind::NotSupported,
                    "the navigation library {} belongs to another build of the program: build them together",
                    navigationFile);
    return mesh;
}

}  // namespace

void NavMeshWorld::Flatten() {
    geometry_ = {};
    for (const NavMeshBuildSource& source : sources) {
        // Indices count from the start of their own source, so they are shifted by the vertices
        // already stored: after a source of 4 vertices, index 2 of the next one becomes 6.
        const int base = static_cast<int>(geometry_.vertices.size() / 3);
        for (const Vector3& point : source.vertices) {
            if (!IsFinite(point))
                throw Error(ErrorKind::Argument, "the geometry given to the nav mesh is not finite");
            geometry_.vertices.insert(geometry_.vertices.end(), {point.x, point.y, point.z});
        }
        const int count = static_cast<int>(source.vertices.size());
        if (source.triangles.size() % 3 != 0)
            throw Error(ErrorKind::Argument, "a nav mesh source has {} indices, not a multiple of 3",
                        source.triangles.size());
        for (size_t i = 0; i < source.triangles.size(); i += 3) {
            std::array<Vector3, 3> corners;
            for (size_t k = 0; k < 3; ++k) {
                const int index = source.triangles[i + k];
                // Checked against this source alone, since a shifted index that is too large could
                // land unnoticed among the vertices of the next source.
                if (index < 0 || index >= count) ThrowOutOfRange(index, source.vertices.size());
                geometry_.triangles.push_back(base + index);
                corners[k] = source.vertices[index];
            }
            // One box and one area a triangle, in the triangles' order: BuildTile finds all three
            // by the same number.
            geometry_.bounds.push_back(Bounds::Around(corners));
            geometry_.areas.push_back(RecastArea(source.area));
        }
    }
}

void NavMeshWorld::Build() {
    Flatten();
    // It points into the mesh, so it is cleared before the mesh goes.
    query = nullptr;
    mesh.reset();
    relink = false;
    // Raised even when no mesh comes of the build, so that whoever compares versions learns that
    // the old one is gone.
    ++version;
    if (geometry_.triangles.empty()) return;

    // One grid over everything, cut into square tiles.
    Grid grid;
    // Three cells to the agent's radius unless a size is set: a radius of 0.75 gives cells of
    // 0.25, and below 0.15 the size stays at 0.05, which bounds the number of cells for thin
    // agents.
    grid.cellSize = settings.voxelSize > 0 ? settings.voxelSize : std::max(settings.agentRadius / 3, 0.05f);
    grid.cellHeight = grid.cellSize / 2;
    // There is a first vertex here, because Flatten has accepted at least one triangle with its
    // indices in range.
    grid.min = grid.max = {geometry_.vertices[0], geometry_.vertices[1], geometry_.vertices[2]};
    for (size_t i = 0; i < geometry_.vertices.size(); i += 3) {
        const Vector3 point(geometry_.vertices[i], geometry_.vertices[i + 1], geometry_.vertices[i + 2]);
        grid.min = glm::min(grid.min, point);
        grid.max = glm::max(grid.max, point);
    }
    grid.max.y += settings.agentHeight;
    const int width = static_cast<int>((grid.max.x - grid.min.x) / grid.cellSize + 0.5f);
    const int height = static_cast<int>((grid.max.z - grid.min.z) / grid.cellSize + 0.5f);
    grid.tileCells = tileCells;
    const auto tilesAlong = [&](int cells) {
        // Rounded up, so that a last part of a tile is covered: 65 cells take two tiles of 64.
        // Geometry without any width still gets one.
        return std::max(1, (cells + grid.tileCells - 1) / grid.tileCells);
    };
    while (tilesAlong(width) * tilesAlong(height) > maxTiles) grid.tileCells *= 2;
    grid.tilesX = tilesAlong(width);
    grid.tilesZ = tilesAlong(height);
    if (grid.tileCells > 4096)
        throw Error(ErrorKind::Argument,
                    "the nav mesh would have {} by {} cells; choose a coarser voxel size", width, height);
    grid_ = grid;

    // Tile and polygon numbers share 22 bits. 100 tiles need 7 of them, which makes room for 128
    // tiles of up to 32768 polygons; more tiles leave fewer polygons for each.
    const int tileBits = std::min(Log2Ceiling(static_cast<unsigned>(grid.tilesX * grid.tilesZ)), 14);
    std::unique_ptr<NavigationMesh> built = MakeMesh();
    Require(built->Init(grid.min, static_cast<float>(grid.tileCells) * grid.cellSize, 1 << tileBits,
                        1 << (22 - tileBits)),
            "making the mesh");
    // BuildTile adds to this member and reads its sizes from grid_, so both are set before the
    // loop.
    mesh = std::move(built);
    int tiles = 0;
    for (int z = 0; z < grid.tilesZ; ++z) {
        for (int x = 0; x < grid.tilesX; ++x) tiles += BuildTile(x, z) ? 1 : 0;
    }
    // Geometry with nowhere to walk leaves no mesh at all.
    if (tiles == 0) return mesh.reset();
    Require(mesh->PrepareQueries(4096), "preparing queries");
    // Set last: a throw on the way here leaves it null, and nobody searches a mesh that is half
    // built.
    query = mesh.get();
}

void NavMeshWorld::Rebuild(const std::vector<Bounds>& regions) {
    // An earlier build may have found nowhere to walk and left no mesh, so there are no tiles to
    // replace.
    if (!mesh) return Build();
    const float side = static_cast<float>(grid_.tileCells) * grid_.cellSize;
    std::vector<std::pair<int, int>> tiles;
    for (const Bounds& region : regions) {
        // A tile's polygons reach a radius past its edge, so its neighbours may need building too.
        const float reach = settings.agentRadius + grid_.cellSize;
        // With tiles of 16 m and a reach of 0.75, a region from 16.5 to 17 m along the grid starts
        // at floor(15.75 / 16) = 0: tile 0 is built too, though the region lies in tile 1. A
        // region off the grid gives an empty range.
        const int x0 = std::max(0, FloorToInt((region.Min().x - reach - grid_.min.x) / side));
        const int x1 = std::min(grid_.tilesX - 1, FloorToInt((region.Max().x + reach - grid_.min.x) / side));
        const int z0 = std::max(0, FloorToInt((region.Min().z - reach - grid_.min.z) / side));
        const int z1 = std::min(grid_.tilesZ - 1, FloorToInt((region.Max().z + reach - grid_.min.z) / side));
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) {
                // Regions may overlap, and a tile is built once however many touch it.
                if (std::ranges::find(tiles, std::pair(x, z)) == tiles.end()) tiles.emplace_back(x, z);
            }
        }
    }
    if (tiles.empty()) return;
    ++version;
    for (const auto& [x, z] : tiles) {
        // The old tile goes even if BuildTile then adds nothing, or its ground would stay walkable
        // after an obstacle has covered it.
        mesh->RemoveTile(x, z);
        BuildTile(x, z);
    }
}

bool NavMeshWorld::BuildTile(int x, int z) {
    const Grid& grid = grid_;
    NavTileInput input;
    input.tileX = x;
    input.tileZ = z;
    input.cellSize = grid.cellSize;
    input.cellHeight = grid.cellHeight;
    input.walkableSlope = Clamp(settings.agentSlope, 0, 89);
    // Rounding errs towards the larger agent: height and radius go up, climb goes down. With cells
    // 0.25 wide and 0.125 high, a height of 2, a climb of 0.4 and a radius of 0.5 become 16, 3 and
    // 2.
    input.walkableHeight = std::max(3, CeilToInt(settings.agentHeight / input.cellHeight));
    input.walkableClimb = std::max(0, FloorToInt(settings.agentClimb / input.cellHeight));
    input.walkableRadius = std::max(0, CeilToInt(settings.agentRadius / input.cellSize));
    input.maxEdgeLength = static_cast<int>(12 / input.cellSize);
    input.maxSimplificationError = 1.3f;
    // Square metres into cells: 2 square metres at a cell size of 0.25 are 32 cells. The merge
    // area below is a plain cell count, so it covers less ground as cells shrink.
    input.minRegionArea = RoundToInt(settings.minRegionArea / (input.cellSize * input.cellSize));
    input.mergeRegionArea = 20 * 20;
    input.maxVerticesPerPolygon = 6;
    input.detailSampleDistance = 6 * input.cellSize;
    input.detailSampleMaxError = input.cellHeight;
    input.tileSize = grid.tileCells;
    // The border brings in ground from beyond the tile, so that walls just outside still push the
    // walkable edge back by the agent's radius. A radius of 2 cells makes a border of 5, and a
    // tile of 64 cells 74 wide.
    input.borderSize = input.walkableRadius + 3;
    input.width = input.tileSize + 2 * input.borderSize;
    input.height = input.width;
    input.agentHeight = settings.agentHeight;
    input.agentRadius = settings.agentRadius;
    input.agentClimb = settings.agentClimb;
    const float side = static_cast<float>(grid.tileCells) * grid.cellSize;
    const float border = static_cast<float>(input.borderSize) * input.cellSize;
    input.min = {grid.min.x + static_cast<float>(x) * side - border, grid.min.y,
                 grid.min.z + static_cast<float>(z) * side - border};
    input.max = {grid.min.x + static_cast<float>(x + 1) * side + border, grid.max.y,
                 grid.min.z + static_cast<float>(z + 1) * side + border};

    // Only the triangles over the tile and its border are rasterised.
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
    for (size_t i = 0; i < geometry_.bounds.size(); ++i) {
        const Bounds& bounds = geometry_.bounds[i];
        // Height is left out, as a tile spans the grid's whole height. Touching boxes count as
        // over the tile.
        if (bounds.Max().x < input.min.x || bounds.Min().x > input.max.x || bounds.Max().z < input.min.z ||
            bounds.Min().z > input.max.z)
            continue;
        triangles.insert(triangles.end(), geometry_.triangles.begin() + static_cast<std::ptrdiff_t>(3 * i),
                         geometry_.triangles.begin() + static_cast<std::ptrdiff_t>(3 * i + 3));
        areas.push_back(geometry_.areas[i]);
    }
    if (triangles.empty()) return false;
    // The vertices go in whole, because the chosen triangles still index the full list. The input
    // only borrows its arrays, so the local vectors must live until the mesh has built the tile.
    input.vertices = geometry_.vertices;
    input.triangles = triangles;
    input.areas = areas;

    std::vector<std::vector<float>> footprints;
    std::vector<NavCarve> carves;
    for (const Ref<NavMeshObstacle>& obstacle : obstacles) {
        if (!obstacle || !obstacle->carvedAt || obstacle->carvedFootprint.size() < 3) continue;
        // Each carve borrows its corners from here. When the outer vector grows, the inner ones
        // are moved and keep their storage, so earlier carves stay valid; a carve is made only
        // once its corners are filled.
        std::vector<float>& corners = footprints.emplace_back();
        for (const Vector3& corner : obstacle->carvedFootprint)
            corners.insert(corners.end(), {corner.x, corner.y, corner.z});
        carves.push_back({corners, obstacle->carvedBottom, obstacle->carvedTop});
    }
    input.carves = carves;

    // Links whose ends are both set join the tile where they start.
    std::vector<float> linkEnds, linkRadii;
    std::vector<unsigned short> linkFlags;
    std::vector<unsigned char> linkAreas, linkBothWays;
    for (const Ref<OffMeshLink>& link : links) {
        if (!link || !link->activated || !link->startTransform || !link->endTransform) continue;
        // Ground of area 1 cannot be walked, so a link of that area would lead nowhere.
        if (link->area < 0 || link->area >= NavMesh::areaCount || link->area == 1) continue;
        const Vector3 from = link->startTransform->Position(), to = link->endTransform->Position();
        if (!IsFinite(from) || !IsFinite(to)) continue;
        linkEnds.insert(linkEnds.end(), {from.x, from.y, from.z, to.x, to.y, to.z});
        linkRadii.push_back(std::max(settings.agentRadius, input.cellSize));
        // The flag is the bit of our own number while the area is Recast's: area 2 gives flag 4
        // and area 3.
        linkFlags.push_back(static_cast<unsigned short>(1u << link->area));
        linkAreas.push_back(RecastArea(link->area));
        linkBothWays.push_back(link->biDirectional ? 1 : 0);
    }
    input.linkEnds = linkEnds;
    input.linkRadii = linkRadii;
    input.linkFlags = linkFlags;
    input.linkAreas = linkAreas;
    input.linkBothWays = linkBothWays;

    bool added = false;
    if (const char* failed = mesh->BuildTile(input, added))
        throw Error(ErrorKind::InvalidOperation, "the nav mesh could not be built: {} failed", failed);
    // False is no failure: the tile simply has no polygon in the mesh.
    return added;
}

}  // namespace zorb
