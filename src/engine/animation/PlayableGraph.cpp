#include "engine/animation/PlayableGraph.h"

#include "engine/animation/Animator.h"
#include "engine/base/Error.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace zorb {
namespace {

/// The playing graphs, stepped in the order they started.
struct GraphRunner {
    std::vector<Ref<PlayableGraph>> graphs;
    std::vector<Ref<PlayableGraph>> stepping;  ///< Reused, so that a steady frame allocates nothing.

    GraphRunner() {
        Engine::Schedule(FramePhase::Animation, [this] { Step(false); });
        Engine::Schedule(FramePhase::Physics, [this] { Step(true); });
    }

    /// Each graph goes either with the frames or, when it poses an animator that animates in step with
    /// physics, with the fixed steps.
    void Step(bool fixedStep) {
        stepping.assign(graphs.begin(), graphs.end());  // A step may start or stop graphs.
        for (const auto& graph : stepping) {
            if (graph->IsPlaying() && graph->StepsWithPhysics() == fixedStep)
                Guarded([&] { graph->Update(); });
        }
        stepping.clear();
    }
};

PerRun<GraphRunner> runner;

template <class Work>
void ForEachScript(std::span<const Ref<Playable>> playables, Work work) {
    for (const auto& playable : std::vector(playables.begin(), playables.end())) {
        if (auto* script = dynamic_cast<ScriptPlayable*>(playable.Get()); script && script->IsValid()) {
            work(*script);
        }
    }
}

}  // namespace

void AnimationPlayableOutput::SetSourcePlayable(const Ref<Playable>& source) {
    source_ = source;
}

void AnimationPlayableOutput::SetWeight(float weight) {
    if (!IsFinite(weight) || weight < 0) throw Error(ErrorKind::Argument, "an output weight of {}", weight);
    weight_ = std::min(weight, 1.0f);
}

Ref<PlayableGraph> PlayableGraph::Create(std::string name) {
    return New<PlayableGraph>(std::move(name));
}

PlayableGraph::~PlayableGraph() {
    for (const auto& playable : playables_) playable->graph_ = nullptr;
}

void PlayableGraph::RequireValid() const {
    if (!valid_) throw Error(ErrorKind::InvalidOperation, "the playable graph {} has been destroyed", name_);
}

void PlayableGraph::Play() {
    RequireValid();
    if (playing_) return;
    playing_ = true;
    runner->graphs.push_back(this);
    ForEachScript(playables_, [](ScriptPlayable& script) { script.OnGraphStart(); });
}

void PlayableGraph::Stop() {
    if (!playing_) return;
    playing_ = false;
    if (auto* held = runner.IfMade()) std::erase(held->graphs, Ref<PlayableGraph>(this));
    ForEachScript(playables_, [](ScriptPlayable& script) { script.OnGraphStop(); });
}

void PlayableGraph::Destroy() {
    if (!valid_) return;
    const Ref<PlayableGraph> self = this;
    Stop();
    while (!playables_.empty()) playables_.back()->Destroy();
    outputs_.clear();
    valid_ = false;
}

void PlayableGraph::Forget(Playable& playable) {
    for (const auto& other : playables_) {
        for (int i = 0; i < other->GetInputCount(); ++i) {
            if (other->inputs_[i].source == &playable) other->DisconnectInput(i);
        }
    }
    for (const auto& output : outputs_) {
        if (output->source_ == &playable) output->source_ = nullptr;
    }
    std::erase(playables_, Ref<Playable>(&playable));
}

Ref<AnimationPlayableOutput> PlayableGraph::CreateAnimationOutput(std::string name,
                                                                  const Ref<Animator>& target) {
    RequireValid();
    return outputs_.emplace_back(New<AnimationPlayableOutput>(std::move(name), target));
}

Ref<AnimationPlayableOutput> PlayableGraph::GetOutput(int index) const {
    return At(outputs_, index);
}

int PlayableGraph::GetPlayableCount() const {
    return static_cast<int>(playables_.size());
}

int PlayableGraph::GetRootPlayableCount() const {
    return static_cast<int>(
        std::ranges::count_if(playables_, [](const auto& p) { return p->GetOutputCount() == 0; }));
}

bool PlayableGraph::StepsWithPhysics() const {
    return std::ranges::any_of(outputs_, [](const auto& output) {
        return output->target_ && output->target_->updateMode == AnimatorUpdateMode::AnimatePhysics;
    });
}

void PlayableGraph::Update() {
    switch (updateMode_) {
        case DirectorUpdateMode::GameTime: return Evaluate(Time::DeltaTime());
        case DirectorUpdateMode::UnscaledGameTime: return Evaluate(Time::UnscaledDeltaTime());
        case DirectorUpdateMode::Manual: return;
    }
}

void PlayableGraph::Evaluate(float deltaTime) {
    RequireValid();
    if (!IsFinite(deltaTime)) throw Error(ErrorKind::Argument, "a graph cannot step by {} s", deltaTime);
    const Ref<PlayableGraph> self = this;
    ++frameId_;
    // By index: a behaviour may add outputs, and those wait for the next frame.
    const size_t count = outputs_.size();
    for (size_t i = 0; i < count && i < outputs_.size(); ++i) {
        if (const Ref<Playable> source = outputs_[i]->source_) source->Prepare(deltaTime, frameId_);
    }
    for (size_t i = 0; i < count && i < outputs_.size(); ++i) {
        const Ref<AnimationPlayableOutput> output = outputs_[i];
        const Ref<Animator> target = output->target_;
        const Ref<Playable> source = output->source_;
        if (!target || !source || !source->IsValid() || !target->IsActiveAndEnabled()) continue;
        Guarded([&] { target->ApplyPlayable(*source, output->weight_); });
    }
}

}  // namespace zorb
