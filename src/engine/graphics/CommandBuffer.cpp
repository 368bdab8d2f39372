/*
 * Records drawing as a list of closures and plays it back later. A recording method only appends a
 * closure that holds its own copies of the arguments, and a few methods also check those arguments
 * at once. `Execute` then calls the closures in the order of recording and hands each the same
 * `Run`, which carries the temporaries taken so far. Textures named by id are looked up during
 * playback, so the command that takes a temporary must come before those that use it.
 */
#include "engine/graphics/CommandBuffer.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"

namespace zorb {

// The state of one playback. It lives on the stack of `Execute`, so a temporary never carries over
// from one run to the next.
struct CommandBuffer::Run {
    const Camera* camera;
    RenderTarget cameraTarget;
    std::vector<std::pair<ShaderId, Ref<RenderTexture>>> temporaries;

    /// None for the screen; throws for a temporary that the buffer has not taken.
    Ref<RenderTexture> Resolve(const RenderTargetId& id) const {
        switch (id.kind) {
            case RenderTargetId::Kind::Texture:
                if (!id.texture)
                    throw Error(ErrorKind::NullReference, "a command names a texture that is gone");
                return id.texture;
            case RenderTargetId::Kind::Temporary:
                for (const auto& [name, texture] : temporaries) {
                    if (name == id.temporary) return texture;
                }
                throw Error(ErrorKind::InvalidOperation, "there is no temporary texture \"{}\"",
                            id.temporary.Name());
            case RenderTargetId::Kind::CameraTarget: return cameraTarget.texture;
            // Read when the command runs, so it follows a `SetRenderTarget` recorded earlier in
            // the same buffer.
            default: return Graphics::ActiveTarget().texture;
        }
    }

    // As a destructor, this also returns the temporaries when a command throws halfway through the
    // run.
    ~Run() {
        for (const auto& [name, texture] : temporaries) RenderTexture::ReleaseTemporary(texture);
    }
};

void CommandBuffer::Describe(Type<CommandBuffer>& type) {
    type.Property("count", &CommandBuffer::Count);
}

void CommandBuffer::GetTemporary(ShaderId id, const RenderTextureDescriptor& descriptor) {
    New<RenderTexture>(descriptor);  // A bad descriptor fails here rather than when the buffer runs.
    commands_.push_back([id, descriptor](Run& run) {
        // Taking an id a second time gives back its former texture first. An id thus has at most
        // one entry, and `Resolve` can stop at the first match.
        std::erase_if(run.temporaries, [&](const auto& each) {
            if (each.first != id) return false;
            RenderTexture::ReleaseTemporary(each.second);
            return true;
        });
        run.temporaries.emplace_back(id, RenderTexture::GetTemporary(descriptor));
    });
}

// Does nothing for an id that is not taken. After it, a command that names the id throws until the
// id is taken again.
void CommandBuffer::ReleaseTemporary(ShaderId id) {
    commands_.push_back([id](Run& run) {
        std::erase_if(run.temporaries, [&](const auto& each) {
            if (each.first != id) return false;
            RenderTexture::ReleaseTemporary(each.second);
            return true;
        });
    });
}

void CommandBuffer::SetRenderTarget(const RenderTargetId& color, std::optional<RenderTargetId> depth) {
    commands_.push_back([color, depth](Run& run) {
        RenderTarget target{run.Resolve(color)};
        // `Resolve` yields a single texture, so the camera's target is assigned whole to keep its
        // depth too. An explicit depth comes last and wins over that.
        if (color.kind == RenderTargetId::Kind::CameraTarget) target = run.cameraTarget;
        if (depth) target.depth = run.Resolve(*depth);
        Graphics::SetTarget(target);
    });
}

void CommandBuffer::ClearRenderTarget(bool depth, bool color, const Color& background) {
    commands_.push_back([=](Run&) { Graphics::Clear(depth, color, background); });
}

void CommandBuffer::SetViewport(const Rect& viewport) {
    commands_.push_back([viewport](Run&) { Graphics::SetViewport(viewport); });
}

void CommandBuffer::DrawMesh(const Ref<Mesh>& mesh, const Matrix4& matrix, const Ref<Material>& material,
                             int subMesh, int pass, const MaterialPropertyBlock* properties) {
    if (!mesh || !material) throw Error(ErrorKind::NullReference, "a command draws no mesh or no material");
    mesh->SubMeshRange(subMesh);
    // The caller's block may be gone by the time the buffer runs, so the closure keeps a copy and
    // points the draw call at that.
    std::optional<MaterialPropertyBlock> values;
    if (properties) values = *properties;
    commands_.push_back([=](Run&) {
        Graphics::DrawNow({.mesh = mesh,
                           .material = material,
                           .matrix = matrix,
                           .subMesh = subMesh,
                           .properties = values ? &*values : nullptr},
                          pass);
    });
}

void CommandBuffer::DrawRenderer(const Ref<Renderer>& renderer, const Ref<Material>& material, int subMesh,
                                 int pass) {
    if (!renderer || !material)
        throw Error(ErrorKind::NullReference, "a command draws no renderer or no material");
    commands_.push_back([=](Run& run) {
        // The renderer is tested again because it may have gone since recording. Without a camera
        // there is nothing to submit for, and the command is skipped.
        if (!renderer || !run.camera) return;
        DrawList list;
        renderer->Submit(*run.camera, list);
        for (const DrawList::Item& item : list.Items()) {
            // A call with a range ignores its sub-mesh number, so it is drawn whichever one was
            // asked for. With `subMesh` 1, plain calls for sub-meshes 0 and 1 leave just the
            // second.
            if (item.call.subMesh != subMesh && !item.call.range) continue;
            DrawCall call = item.call;
            call.material = material;
            Graphics::DrawNow(call, pass);
        }
    });
}

void CommandBuffer::Blit(const RenderTargetId& source, const RenderTargetId& destination,
                         const Ref<Material>& material, int pass) {
    commands_.push_back([=](Run& run) {
        Ref<RenderTexture> from = run.Resolve(source);
        // No texture stands for the screen. A source has to be a real texture to be read, while
        // the destination may stay empty.
        if (!from) from = &Graphics::ScreenBuffer();
        const Ref<RenderTexture> to = run.Resolve(destination);
        if (material) {
            Graphics::Blit(from, to, *material, pass);
        } else {
            Graphics::Blit(*from, to);
        }
    });
}

void CommandBuffer::SetGlobalFloat(ShaderId id, float value) {
    commands_.push_back([=](Run&) { Shader::Globals().SetFloat(id, value); });
}

void CommandBuffer::SetGlobalVector(ShaderId id, const Vector4& value) {
    commands_.push_back([=](Run&) { Shader::Globals().SetVector(id, value); });
}

void CommandBuffer::SetGlobalTexture(ShaderId id, const RenderTargetId& texture) {
    commands_.push_back([=](Run& run) {
        const Ref<RenderTexture> resolved = run.Resolve(texture);
        Shader::Globals().SetTexture(id, resolved ? resolved : &Graphics::ScreenBuffer());
    });
}

void CommandBuffer::Execute(const Camera* camera) {
    // Declared before `run`, so it is destroyed after it: the temporaries go back first, then the
    // drawing state is restored.
    const Graphics::StateScope scope;
    Run run{camera, Graphics::ActiveTarget(), {}};
    if (camera) run.cameraTarget = {camera->targetTexture};
    // A command may clear the list it runs from.
    const std::vector<Command> commands = commands_;
    for (const Command& command : commands) command(run);
}

}  // namespace zorb
