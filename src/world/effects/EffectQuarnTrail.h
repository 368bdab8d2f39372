#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>

#include "engine/graphics/Gizmos.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/Transform.h"
#include "world/effects/RunningList.h"
#include "world/effects/Spline.h"
#include "world/effects/VertexPool.h"

namespace zorb {

class Material;

/// The ribbon a weapon sweeps. Every frame it records the world positions of its two end points, keeps the
/// newest `MaxFrame` of them, fits a spline through their midpoints and rebuilds a world-space ribbon of
/// `Granularity` columns of three vertices. It can animate its material's colour and fade by drawing less
/// of its length. The mesh lives in a vertex pool that the trail owns. In debug views it marks the edge's
/// ends: red at the start, blue at the end.
class EffectQuarnTrail : public Component, public GizmoDrawer {
public:
    static inline std::string Version = "1.2.0";
    /// The most snapshots and columns a trail keeps, whatever it is given: a column is three vertices.
    static constexpr int maxFrames = 256;
    static constexpr int maxGranularity = 4096;

    /// One recorded pose of the edge, in world space.
    struct Element {
        Vector3 PointStart{0};
        Vector3 PointEnd{0};

        Vector3 Pos() const { return (PointStart + PointEnd) * 0.5f; }
    };

    /// Spare snapshots, so that recording makes nothing new once it runs. The preloaded ones, and the one
    /// that a full list takes before it lets its oldest go, lie side by side in one block.
    class ElementPool {
    public:
        explicit ElementPool(int preload);
        ElementPool(const ElementPool&) = delete;
        ElementPool& operator=(const ElementPool&) = delete;
        Element* Get();
        void Release(Element* element);

        int CountAll() const { return countAll_; }
        int CountInactive() const { return static_cast<int>(spare_.size()); }
        int CountActive() const { return CountAll() - CountInactive(); }

        /// Asks for the memory that recording a snapshot reads: the block and the spare stack.
        void Prefetch() const;

    private:
        std::vector<Element> block_;  ///< Never grown past the room it was made with: nothing in it moves.
        std::vector<std::unique_ptr<Element>> more_;  ///< Any beyond the block, each where it was made.
        std::vector<Element*> spare_;
        int countAll_ = 0;
    };

    // What each frame reads comes first and together, in the lines that the frame pass fetches while the
    // component before this one runs; the rest follows.
    bool UseWith2D = false;   ///< Shown by a separate mesh object, whose sorting layer and order apply.
    int MaxFrame = 14;        ///< Snapshots kept, and spline control points.
    float trailStopTime = 0;  ///< When above 0: seconds after which the ribbon stops following the points.
    Ref<Transform> PointStart;
    Ref<Transform> PointEnd;
    Color MyVetexColor{1, 1, 1, 1};

    // Run-time state.
    bool mInited = false;
    bool mIsFading = false;
    int Granularity = 60;
    float mTrailWidth = 0;
    float mFadeT = 1;  ///< Fraction of the length drawn.
    float mElapsedTime = 0;
    // The pools lie in the trail itself: a frame reaches their fields without a fetch of its own.
    std::optional<VertexPool> mVertexPool;
    VertexPool::VertexSegment mVertexSegment;
    std::vector<Element*> mSnapshotList;  ///< Newest first.
    std::optional<ElementPool> mElemPool;
    Spline mSpline;

private:
    // Whether the fine build has written the current pool's texture coordinates and colours, and in which
    // colour.
    bool looksWritten_ = false;
    Color writtenColor_;
    RunningPlace runningPlace_;  ///< In the list of running trails.

public:
    std::string materialColorName;  ///< Empty until found.
    AnimationCurve matColorCurve;   ///< No keys: no colour animation.
    float mFadeTime = 1;
    float mFadeElapsedime = 0;

    std::string SortingLayerName;
    int SortingOrder = 0;
    int granularity = 60;  ///< Requested vertex columns.
    Ref<Material> sharedMaterial;
    Ref<Material> mMaterial;  ///< The private copy, made when the colour animation first writes.
    Color startMatColor{1, 1, 1, 1};
    Color endMatColor{1, 1, 1, 1};
    float durationTime = 1;  ///< Seconds that map to curve time 1; 0: plain seconds.
    float startTime = 0;     ///< Engine time of the last enable.

    /// Shared by every trail: the spline-sampled build, and the divisor of the column count.
    static inline bool isHighLevel = true;
    static inline int granularityRate = 1;

    EffectQuarnTrail();
    ~EffectQuarnTrail() override;

    static void Describe(Type<EffectQuarnTrail>& type);

    /// A changed rate takes effect at each trail's next initialisation.
    static void SetQuality(bool useHighLevel, int granularityrate);

    /// False when it is the material already set.
    bool SetSharedMaterial(const Ref<Material>& mat);
    void Init();
    void Activate();
    void Deactivate();
    void StopSmoothly(float fadeTime);
    /// The same as being enabled again.
    void Clear() { Restart(); }
    /// The first colour property that the material (none: the shared one) has, which it also keeps; none when
    /// it has none of them.
    std::optional<std::string> GetMaterialColorName(const Ref<Material>& mat);

    bool IsPause() const { return isPause_; }
    /// Freezes or thaws the whole game through the time scale.
    void SetIsPause(bool pause);
    Vector3 CurHeadPos() const;
    float TrailWidth() const { return mTrailWidth; }
    Ref<Material> MyMaterial() const { return mMaterial ? mMaterial : sharedMaterial; }
    void SetMyMaterial(const Ref<Material>& material) { mMaterial = material; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroyed() override;
    /// Spheres at both ends, of a radius 0.04 of the edge's length; nothing without both ends or an edge.
    void OnDrawGizmos() override;

    /// How many trails ahead of the one at work a frame fetches the memory of; see Prefetch.
    static constexpr int prefetchStages = 3;
    /// Asks for the memory that this trail's frame will read, one stage at a time: stage 2 its own fields,
    /// stage 1 the blocks they point at, stage 0 the blocks those point at. Each stage reads only what the
    /// stage before fetched. Only timing changes.
    void Prefetch(int stage) const;

private:
    /// What an enable does to the trail itself: it starts again from the ends' current place.
    void Restart();
    /// Leaves the list of running trails, whose order the frame's prefetching follows.
    void LeaveRunning();
    void RequireEnds() const;
    /// Fetches, while this trail works, the memory of the running trails after it, each a stage further on.
    void PrefetchThoseAhead() const;
    /// The same for the late update, which reads less.
    void PrefetchThoseAheadLate() const;
    void InitMeshObj();
    void ReleasePool();
    void RecordSnapshot();
    void RefreshSpline();
    /// The corners of what a build has written so far.
    struct Extent {
        Vector3 low{std::numeric_limits<float>::infinity()};
        Vector3 high{-std::numeric_limits<float>::infinity()};
    };

    void UpdateVertex();
    void UpdateVertexLowLevel(std::span<Vector3> vertices);
    void UpdateIndices();
    void UpdateMaterialColor();
    void WriteColumn(std::span<Vector3> vertices, int column, const Vector3& position, const Vector3& normal,
                     float u, bool highQuality);
    void WritePositions(std::span<Vector3> vertices, int column, const Vector3& position,
                        const Vector3& normal, Extent& extent);
    void WriteLooks(int column, float u, bool highQuality);

    bool isPause_ = false;
};

}  // namespace zorb
