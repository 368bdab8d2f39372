/*
 * Renders the surroundings of each probe into a cubemap and finds the probe that applies at a
 * point. Baked probes render when first enabled, realtime ones set to every frame do so in the
 * Layout phase, and others wait for a call to RenderProbe. Around picks only among enabled probes
 * that already have a texture.
 */
#include "engine/graphics/ReflectionProbe.h"

#include "engine/base/PerRun.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Engine.h"

namespace zorb {
namespace {

struct Probes {
    std::vector<ReflectionProbe*> running;

    Probes() {
        // Before the cameras, which then see this frame's reflections.
        Engine::Schedule(FramePhase::Layout, [this] {
            // Loops over a copy, because rendering may enable or disable probes and so change the
            // list under the loop.
            const std::vector<ReflectionProbe*> probes = running;
            for (ReflectionProbe* probe : probes) {
                if (probe->mode == ReflectionProbeMode::Realtime &&
                    probe->refreshMode == ReflectionProbeRefreshMode::EveryFrame)
                    Guarded([&] { probe->RenderProbe(); });
            }
        });
    }
};

PerRun<Probes> probes;

}  // namespace

void ReflectionProbe::Describe(Type<ReflectionProbe>& type) {
    type.Field("mode", &ReflectionProbe::mode)
        .Field("refreshMode", &ReflectionProbe::refreshMode)
        .Field("size", &ReflectionProbe::size)
        .Field("center", &ReflectionProbe::center)
        .Field("resolution", &ReflectionProbe::resolution)
        .Field("intensity", &ReflectionProbe::intensity)
        .Field("importance", &ReflectionProbe::importance)
        .Field("nearClipPlane", &ReflectionProbe::nearClipPlane)
        .Field("farClipPlane", &ReflectionProbe::farClipPlane)
        .Field("backgroundColor", &ReflectionProbe::backgroundColor)
        .Field("cullingMask", &ReflectionProbe::cullingMask);
    type.Method("RenderProbe", &ReflectionProbe::RenderProbe);
}

ReflectionProbe* ReflectionProbe::Around(const Vector3& point) {
    ReflectionProbe* best = nullptr;
    for (ReflectionProbe* probe : probes->running) {
        if (!probe->texture_ || !probe->GetBounds().Contains(point)) continue;
        const auto volume = [](const ReflectionProbe& each) {
            return each.size.x * each.size.y * each.size.z;
        };
        // Higher importance wins, then the smaller box: of two equally important probes, one of 5
        // by 5 by 5 beats one of 10 by 10 by 10. On a full tie the one enabled first stays.
        if (!best || probe->importance > best->importance ||
            (probe->importance == best->importance && volume(*probe) < volume(*best))) {
            best = probe;
        }
    }
    return best;
}

void ReflectionProbe::RenderProbe() {
    // A call that arrives while this probe is already rendering does nothing, which prevents
    // endless recursion.
    if (rendering_) return;
    if (resolution < 1 || resolution > 4096) {
        throw Error(ErrorKind::Argument, "a reflection probe cannot be {} pixels across", resolution);
    }
    // The texture is kept between renders and replaced only when the resolution has changed.
    if (!texture_ || texture_->Width() != resolution) {
        texture_ = New<RenderTexture>(
            RenderTextureDescriptor{resolution, resolution, 0, RenderTextureFormat::RGBA32, true});
        texture_->SetName(Name() + " reflection");
    }
    rendering_ = true;
    // Clears the flag and destroys the temporary camera object on leaving, even when the rendering
    // throws; otherwise the probe would refuse to render again.
    struct Done {
        bool& flag;
        Ref<SceneObject> eye;
        ~Done() {
            flag = false;
            if (eye) EngineObject::DestroyImmediate(eye);
        }
    } done{rendering_, New<SceneObject>("Reflection probe camera")};
    done.eye->GetTransform().SetPosition(GetTransform().TransformPoint(center));
    const Ref<Camera> camera = done.eye->AddComponent<Camera>();
    // Disabled, as it is needed only for the explicit call below and not as one of the scene's
    // cameras.
    camera->SetEnabled(false);
    camera->clearMode = CameraClearMode::Skybox;
    camera->backgroundColor = backgroundColor;
    camera->cullingMask = cullingMask;
    camera->nearClipPlane = nearClipPlane;
    camera->farClipPlane = farClipPlane;
    camera->RenderToCubemap(*texture_);
}

void ReflectionProbe::OnEnabled() {
    probes->running.push_back(this);
    // The texture outlives disabling, so a baked probe that is enabled again keeps its picture and
    // does not render anew.
    if (!texture_ && mode == ReflectionProbeMode::Baked) Guarded([&] { RenderProbe(); });
}

void ReflectionProbe::OnDisabled() {
    std::erase(probes->running, this);
}

}  // namespace zorb
