#include "world/effects/EffectQuarnTrail.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Prefetch.h"
#include "engine/graphics/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "world/effects/RunningList.h"

namespace zorb {
namespace {

PerRun<RunningList<EffectQuarnTrail>> running;

/// The lines of a transform that working out its world position reads: its header, its local pose and, at
/// its end, the cached matrix and whether it is stale.
void PrefetchTransform(const Transform* transform) {
    if (!transform) return;
    Prefetch(transform, 1);
    Prefetch(&transform->LocalPosition(), 2 * sizeof(Vector3) + sizeof(Quaternion));
    Prefetch(reinterpret_cast<const char*>(transform + 1) - sizeof(Matrix4) - 2 * sizeof(Quaternion),
             sizeof(Matrix4) + 2 * sizeof(Quaternion));
}

}  // namespace

EffectQuarnTrail::ElementPool::ElementPool(int preload) {
    block_.reserve(static_cast<size_t>(preload) + 1);
    spare_.reserve(static_cast<size_t>(preload) + 1);
    // Made side by side and put on the stack at once: handing one out and back would make only one.
    for (int i = 0; i < preload; ++i) {
        spare_.push_back(&block_.emplace_back());
        ++countAll_;
    }
}

EffectQuarnTrail::Element* EffectQuarnTrail::ElementPool::Get() {
    if (!spare_.empty()) {
        Element* element = spare_.back();
        spare_.pop_back();
        return element;
    }
    ++countAll_;
    if (block_.size() < block_.capacity()) return &block_.emplace_back();
    return more_.emplace_back(std::make_unique<Element>()).get();
}

void EffectQuarnTrail::ElementPool::Prefetch() const {
    zorb::Prefetch(block_.data(), block_.size() * sizeof(Element));
    zorb::Prefetch(spare_.data(), spare_.size() * sizeof(Element*));
}

void EffectQuarnTrail::ElementPool::Release(Element* element) {
    if (!spare_.empty() && spare_.back() == element) {
        Log::Error("Internal error. Trying to destroy object that is already released to pool.");
    }
    spare_.push_back(element);
}

EffectQuarnTrail::EffectQuarnTrail() = default;
EffectQuarnTrail::~EffectQuarnTrail() = default;

void EffectQuarnTrail::Describe(Type<EffectQuarnTrail>& type) {
    using T = EffectQuarnTrail;
    type.Field("UseWith2D", &T::UseWith2D)
        .Field("SortingLayerName", &T::SortingLayerName)
        .Field("SortingOrder", &T::SortingOrder)
        .Field("PointStart", &T::PointStart)
        .Field("PointEnd", &T::PointEnd)
        .Field("MaxFrame", &T::MaxFrame)
        .Field("granularity", &T::granularity)
        .Field("trailStopTime", &T::trailStopTime)
        .Field("MyVetexColor", &T::MyVetexColor)
        .Field("sharedMaterial", &T::sharedMaterial)
        .Field("matColorCurve", &T::matColorCurve)
        .Field("startMatColor", &T::startMatColor)
        .Field("endMatColor", &T::endMatColor)
        .Field("durationTime", &T::durationTime)
        .Field("startTime", &T::startTime);
}

void EffectQuarnTrail::SetQuality(bool useHighLevel, int granularityrate) {
    isHighLevel = useHighLevel;
    granularityRate = granularityrate;
}

std::optional<std::string> EffectQuarnTrail::GetMaterialColorName(const Ref<Material>& mat) {
    const Ref<Material> material = mat ? mat : sharedMaterial;
    if (!material) return std::nullopt;
    for (const char* name : {"_Color", "_TintColor", "_EmisColor", "_MainTex"}) {
        if (!material->HasProperty(name)) continue;
        materialColorName = name;
        return materialColorName;
    }
    return std::nullopt;
}

bool EffectQuarnTrail::SetSharedMaterial(const Ref<Material>& mat) {
    if (mat == sharedMaterial) return false;
    sharedMaterial = mat;
    GetMaterialColorName(mat);
    if (mMaterial) EngineObject::Destroy(mMaterial);
    mMaterial = nullptr;
    InitMeshObj();
    return true;
}

Vector3 EffectQuarnTrail::CurHeadPos() const {
    return (PointStart->Position() + PointEnd->Position()) * 0.5f;
}

void EffectQuarnTrail::SetIsPause(bool pause) {
    Time::SetTimeScale(pause ? 0 : 1);
    isPause_ = pause;
}

void EffectQuarnTrail::ReleasePool() {
    if (mVertexPool) mVertexPool->Destroy();
    mVertexPool.reset();
}

void EffectQuarnTrail::InitMeshObj() {
    ReleasePool();
    mVertexPool.emplace(MyMaterial(), *this);
    mVertexSegment = mVertexPool->GetVertices(Granularity * 3, (Granularity - 1) * 12);
    looksWritten_ = false;
    UpdateIndices();
}

void EffectQuarnTrail::UpdateIndices() {
    VertexPool& pool = *mVertexPool;
    for (int i = 0; i < Granularity - 1; ++i) {
        const int a = mVertexSegment.VertStart + i * 3;
        const int b = a + 3;
        int* at = &pool.Indices[mVertexSegment.IndexStart + i * 12];
        for (const int index : {b, b + 1, a, b + 1, a + 1, a, b + 1, b + 2, a + 1, b + 2, a + 2, a + 1})
            *at++ = index;
    }
    pool.IndiceChanged = true;
}

void EffectQuarnTrail::RequireEnds() const {
    if (!PointStart || !PointEnd)
        throw Error(ErrorKind::NullReference, "The trail needs PointStart and PointEnd");
}

void EffectQuarnTrail::Init() {
    if (mInited) return;
    RequireEnds();
    // Every build needs a segment point; the sizes that scripts and scenes set are held to what a ribbon
    // can use, so that no number can ask for memory without bound.
    if (MaxFrame < 2 || MaxFrame > maxFrames || granularity > maxGranularity) {
        Log::Warning("the trail on {} asks for {} snapshots and {} columns; it keeps {} and {}",
                     GetSceneObject().Name(), MaxFrame, granularity, std::clamp(MaxFrame, 2, maxFrames),
                     std::min(granularity, maxGranularity));
    }
    MaxFrame = std::clamp(MaxFrame, 2, maxFrames);
    granularity = std::min(granularity, maxGranularity);
    Granularity = granularityRate > 0 ? std::max(granularity / granularityRate, MaxFrame) : MaxFrame;
    // What every frame reads and writes, the snapshots and the spline, is made first and at its full size,
    // so that it lies close together, away from the mesh's larger arrays.
    // The old pool owns the old snapshots: they go with it.
    mSnapshotList.clear();
    mSnapshotList.reserve(static_cast<size_t>(MaxFrame));
    mElemPool.emplace(MaxFrame);
    mTrailWidth = glm::distance(PointStart->Position(), PointEnd->Position());
    for (int i = 0; i < 2; ++i) {
        Element* element = mElemPool->Get();
        *element = {PointStart->Position(), PointEnd->Position()};
        mSnapshotList.push_back(element);
    }
    mSpline.Granularity = Granularity;
    mSpline.Clear();
    mSpline.Reserve(MaxFrame);
    const Vector3 normal = PointEnd->Position() - PointStart->Position();
    for (int i = 0; i < MaxFrame; ++i) mSpline.AddControlPoint(CurHeadPos(), normal);
    InitMeshObj();
    mInited = true;
    mElapsedTime = 0;
}

void EffectQuarnTrail::OnEnabled() {
    running->Join(*this, runningPlace_);
    Restart();
}

void EffectQuarnTrail::LeaveRunning() {
    // At shutdown the list may have gone first.
    if (auto* list = running.IfMade()) list->Leave(runningPlace_);
    runningPlace_ = {};
}

void EffectQuarnTrail::Restart() {
    mInited = false;
    Init();
    startTime = Time::Now();
    if (sharedMaterial && materialColorName.empty()) GetMaterialColorName(sharedMaterial);
}

void EffectQuarnTrail::OnDisabled() {
    LeaveRunning();
    // The separate ribbon object has no parent, so it goes out with its effect by hand; it is made anew
    // when the effect comes back.
    if (mVertexPool) mVertexPool->SetMeshObjectActive(false);
}

void EffectQuarnTrail::Activate() {
    Init();
    GetSceneObject().SetActive(true);
    if (mVertexPool) mVertexPool->SetMeshObjectActive(true);
    mIsFading = false;
    mFadeElapsedime = 0;
    mFadeT = 1;
    mFadeTime = 1;
    const Vector3 start = PointStart->Position(), end = PointEnd->Position();
    for (size_t i = 0; i < mSnapshotList.size(); ++i) {
        *mSnapshotList[i] = {start, end};
        if (static_cast<int>(i) >= mSpline.ControlPointCount()) continue;
        SplineControlPoint& point = mSpline.ControlPoint(static_cast<int>(i));
        point.Position = mSnapshotList[i]->Pos();
        point.Normal = end - start;
    }
    mSpline.RefreshSpline();
    UpdateVertex();
}

void EffectQuarnTrail::Deactivate() {
    GetSceneObject().SetActive(false);
    if (mVertexPool) mVertexPool->SetMeshObjectActive(false);
}

void EffectQuarnTrail::StopSmoothly(float fadeTime) {
    mIsFading = true;
    mFadeTime = fadeTime;
}

void EffectQuarnTrail::Prefetch(int stage) const {
    if (stage == 2) {
        zorb::Prefetch(this);
        return;
    }
    // By identity: nothing of the ends is read before the frame checks them, and a destroyed end's memory
    // is held by the reference.
    const auto* start = static_cast<const Transform*>(PointStart.Identity());
    const auto* end = static_cast<const Transform*>(PointEnd.Identity());
    if (mVertexPool) mVertexPool->Prefetch(stage);
    if (stage == 1) {
        PrefetchTransform(start);
        PrefetchTransform(end);
        zorb::Prefetch(mSnapshotList.data(), mSnapshotList.size() * sizeof(Element*));
        if (mElemPool) mElemPool->Prefetch();
        mSpline.Prefetch();
    } else {
        // Their positions are worked out from their parents', which the ends fetched a stage ago name.
        const Transform* parent = start ? start->Parent() : nullptr;
        PrefetchTransform(parent);
        if (const Transform* other = end ? end->Parent() : nullptr; other != parent) PrefetchTransform(other);
    }
}

void EffectQuarnTrail::PrefetchThoseAhead() const {
    for (int stage = 0; stage < prefetchStages; ++stage) {
        if (const EffectQuarnTrail* ahead = running->Ahead(runningPlace_, 1 + stage)) ahead->Prefetch(stage);
    }
}

void EffectQuarnTrail::PrefetchThoseAheadLate() const {
    zorb::Prefetch(running->Ahead(runningPlace_, 2));
    if (const EffectQuarnTrail* next = running->Ahead(runningPlace_, 1); next && next->mVertexPool)
        next->mVertexPool->PrefetchLate();
}

void EffectQuarnTrail::OnFrame() {
    if (!mInited) return;
    // Checked first, so that a trail that has lost an end fails without changing anything.
    RequireEnds();
    if (mVertexPool) mVertexPool->FollowOwner();
    const float deltaTime = Time::DeltaTime();
    mElapsedTime += deltaTime;
    if (mIsFading) {
        mFadeElapsedime += deltaTime;
        mFadeT = mFadeTime != 0 ? 1 - mFadeElapsedime / mFadeTime : -1;
        if (mFadeT < 0) {
            Log::Error("mFadeT < 0f");
            Deactivate();
            return;
        }
    }
    RecordSnapshot();
    RefreshSpline();
    // A frame of many trails waits mostly on memory. While this one builds its ribbon, which reads little
    // but its own spline, the memory of those after it comes in.
    PrefetchThoseAhead();
    UpdateVertex();
    UpdateMaterialColor();
}

void EffectQuarnTrail::RecordSnapshot() {
    const bool full = static_cast<int>(mSnapshotList.size()) >= MaxFrame;
    if (full && Time::TimeScale() <= 0) return;
    Element* element = mElemPool->Get();
    if (trailStopTime > 0 && trailStopTime < mElapsedTime && !mSnapshotList.empty()) {
        *element = *mSnapshotList.front();
    } else {
        *element = {PointStart->Position(), PointEnd->Position()};
    }
    if (full) {
        mElemPool->Release(mSnapshotList.back());
        mSnapshotList.pop_back();
    }
    mSnapshotList.insert(mSnapshotList.begin(), element);
}

void EffectQuarnTrail::RefreshSpline() {
    const int count = std::min(static_cast<int>(mSnapshotList.size()), mSpline.ControlPointCount());
    for (int i = 0; i < count; ++i) {
        SplineControlPoint& point = mSpline.ControlPoint(i);
        point.Position = mSnapshotList[i]->Pos();
        point.Normal = mSnapshotList[i]->PointEnd - mSnapshotList[i]->PointStart;
    }
    mSpline.RefreshSpline();
}

void EffectQuarnTrail::WritePositions(std::span<Vector3> vertices, int column, const Vector3& position,
                                      const Vector3& normal, Extent& extent) {
    const Vector3 half = Normalized(normal) * mTrailWidth * 0.5f;
    const Vector3 side = position + half, otherSide = position - half;
    Vector3* at = &vertices[mVertexSegment.VertStart + column * 3];
    at[0] = side;
    at[1] = position;
    at[2] = otherSide;
    // The centre lies between the sides.
    extent.low = glm::min(extent.low, glm::min(side, otherSide));
    extent.high = glm::max(extent.high, glm::max(side, otherSide));
}

void EffectQuarnTrail::WriteLooks(int column, float u, bool highQuality) {
    VertexPool& pool = *mVertexPool;
    const int base = mVertexSegment.VertStart + column * 3;
    // The side the normal points to is v = 1 in the fine build and v = 0 in the cheap one.
    const float side = highQuality ? 1.0f : 0.0f;
    pool.UVs[base] = {u, side};
    pool.UVs[base + 1] = {u, 0.5f};
    pool.UVs[base + 2] = {u, 1 - side};
    for (int i = 0; i < 3; ++i) pool.Colors[base + i] = MyVetexColor;
}

void EffectQuarnTrail::WriteColumn(std::span<Vector3> vertices, int column, const Vector3& position,
                                   const Vector3& normal, float u, bool highQuality) {
    Extent unused;
    WritePositions(vertices, column, position, normal, unused);
    WriteLooks(column, u, highQuality);
}

void EffectQuarnTrail::UpdateVertex() {
    VertexPool& pool = *mVertexPool;
    const std::span<Vector3> vertices = pool.WritableVertices();
    Bounds bounds;
    if (!isHighLevel) {
        UpdateVertexLowLevel(vertices);
        // This build averages columns after writing them: the bounds are fitted to what it left, while it is
        // still in the cache.
        bounds = Bounds::Around(vertices.subspan(mVertexSegment.VertStart, mVertexSegment.VertCount));
        pool.UVChanged = pool.ColorChanged = true;
        looksWritten_ = false;
    } else {
        // The bounds are fitted as the columns are written, without a second pass over them.
        Extent extent;
        mSpline.SampleEvenly(Granularity, mFadeT, [&](int c, const Vector3& position, const Vector3& normal) {
            WritePositions(vertices, c, position, normal, extent);
        });
        bounds = Bounds::FromCorners(extent.low, extent.high);
        // The fine build's texture coordinates depend on the column alone, so they and the colours are
        // written again only when they would come out different.
        if (!looksWritten_ || writtenColor_ != MyVetexColor) {
            for (int c = 0; c < Granularity; ++c) WriteLooks(c, static_cast<float>(c) / Granularity, true);
            pool.UVChanged = pool.ColorChanged = true;
            looksWritten_ = true;
            writtenColor_ = MyVetexColor;
        }
    }
    // The entries outside the ribbon have never been written: they are zero.
    if (std::ssize(vertices) > mVertexSegment.VertCount) bounds.Encapsulate(Vector3(0));
    pool.VerticesWritten(bounds);
}

void EffectQuarnTrail::UpdateVertexLowLevel(std::span<Vector3> vertices) {
    const std::vector<SplineControlPoint*>& points = mSpline.Segments();
    const int n = static_cast<int>(points.size());
    const int g = Granularity;
    const int extra = g - n;
    VertexPool& pool = *mVertexPool;
    if (n - 1 >= 1) {
        int remaining = extra;
        const float total = points[n - 1]->Dist;
        for (int s = 0; s <= n - 2; ++s) {
            int k = remaining;
            if (s != n - 2 && total >= 0.0001f) {
                const float share = (points[s + 1]->Dist - points[s]->Dist) / total * extra;
                k = std::min(CeilToInt(share), remaining);
            }
            const int d = s + (extra - remaining);
            for (int i = 1; i <= k; ++i) {
                const float w = static_cast<float>(i) / (k + 1);
                WriteColumn(vertices, d + i, Lerp(points[s]->Position, points[s + 1]->Position, w),
                            Lerp(points[s]->Normal, points[s + 1]->Normal, w), static_cast<float>(d + i) / g,
                            false);
            }
            remaining -= k;
            if (d >= 1 && k > 0) {
                const int at = mVertexSegment.VertStart + d * 3;
                for (int v = 0; v < 3; ++v) {
                    vertices[at + v] = (vertices[at + v - 3] + vertices[at + v + 3]) * 0.5f;
                    pool.UVs[at + v] = {static_cast<float>(d) / g, pool.UVs[at + v + 3].y};
                    pool.Colors[at + v] = MyVetexColor;
                }
            } else {
                WriteColumn(vertices, d, points[s]->Position, points[s]->Normal, static_cast<float>(d) / g,
                            false);
            }
        }
    }
    WriteColumn(vertices, g - 1, points[n - 1]->Position, points[n - 1]->Normal, 1, false);
}

void EffectQuarnTrail::UpdateMaterialColor() {
    if (materialColorName.empty() || matColorCurve.Keys().empty()) return;
    float t = Time::Now() - startTime;
    if (durationTime != 0) t /= durationTime;
    const Color color = Lerp(startMatColor, endMatColor, Clamp01(matColorCurve.Evaluate(t)));
    if (!mMaterial) {
        if (!sharedMaterial) return;
        mMaterial = sharedMaterial->Copy();
        InitMeshObj();
        UpdateVertex();
    }
    mMaterial->SetColor(materialColorName, color);
}

void EffectQuarnTrail::OnLateFrame() {
    // The frame's pass has long since pushed the trails out of the caches; they come back in the same way.
    PrefetchThoseAheadLate();
    if (mInited && mVertexPool) mVertexPool->LateUpdate();
}

void EffectQuarnTrail::OnDrawGizmos() {
    if (!PointStart || !PointEnd) return;
    const Vector3 start = PointStart->Position(), end = PointEnd->Position();
    const float length = glm::distance(start, end);
    if (length < std::numeric_limits<float>::epsilon()) return;
    Gizmos::DrawSphere(start, 0.04f * length, Color(1, 0, 0, 1));
    Gizmos::DrawSphere(end, 0.04f * length, Color(0, 0, 1, 1));
}

void EffectQuarnTrail::OnDestroyed() {
    LeaveRunning();
    // Also a pool built for a new material while the trail could not start: its mesh object would stay
    // behind.
    ReleasePool();
    if (mMaterial) EngineObject::Destroy(mMaterial);
}

}  // namespace zorb
