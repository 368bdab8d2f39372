#include "engine/animation/PlayableGraph.h"

#include "engine/animation/Animator.h"
#include "engine/base/Error.h"
#include "engine/base/PerRun.h"
#include "engine/base/Prefetch.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace zorb {
namespace {

/// The playing graphs, stepped in the order they started. Each goes either with the frames or, when it poses
/// an animator that animates in step with physics, with the fixed steps. Which of the two is noted whenever a
/// frame steps the graphs, so that a fixed step passes over the others without looking into them.
struct GraphRunner {
    struct Entry {
        Ref<PlayableGraph> graph;  ///< None once it stopped during a step, until the step is over.
        bool withPhysics = false;
    };

    std::vector<Entry> entries;
    int stepping = 0;  ///< How many steps are under way, one inside another.

    GraphRunner() {
        Engine::Schedule(FramePhase::Animation, [this] { Step(false); });
        Engine::Schedule(FramePhase::Physics, [this] { Step(true); });
    }

    void Add(PlayableGraph& graph) { entries.push_back({&graph, graph.StepsWithPhysics()}); }

    void Remove(PlayableGraph& graph) {
        const auto entry =
            std::ranges::find(entries, &graph, [](const Entry& held) { return held.graph.Get(); });
        if (entry == entries.end()) return;
        // During a step the list keeps its places.
        if (stepping > 0) {
            entry->graph = nullptr;
        } else {
            entries.erase(entry);
        }
    }

    void Step(bool fixedStep) {
        ++stepping;
        // Graphs started during the step wait for the next one; entries may move as they are added.
        const size_t count = entries.size();
        // The memory of the graphs after this one is fetched meanwhile, each a stage further from the next:
        // many graphs outgrow the processor's caches, and each of their objects would otherwise be waited
        // for in turn. A fixed step steps only the few graphs that go with physics.
        constexpr int stages = PlayableGraph::prefetchStages;
        for (size_t i = 0; i < count; ++i) {
            if (!fixedStep) {
                if (i + 1 + stages < count)
                    zorb::Prefetch(entries[i + 1 + stages].graph.Identity(), sizeof(PlayableGraph));
                for (int stage = 0; stage < stages && i + 1 + stage < count; ++stage) {
                    if (const PlayableGraph* ahead = entries[i + 1 + stage].graph.Get())
                        ahead->Prefetch(stage);
                }
            }
            if (!entries[i].graph || (fixedStep && !entries[i].withPhysics)) continue;
            const Ref<PlayableGraph> graph = entries[i].graph;
            const bool withPhysics = graph->StepsWithPhysics();
            const bool wasWithPhysics = std::exchange(entries[i].withPhysics, withPhysics);
            // One that took to the fixed steps since this frame's were taken goes with the frame once more.
            const bool due = fixedStep ? withPhysics : !withPhysics || !wasWithPhysics;
            if (due && graph->IsPlaying()) Guarded([&] { graph->Update(); });
        }
        if (--stepping == 0) std::erase_if(entries, [](const Entry& entry) { return !entry.graph; });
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
    runner->Add(*this);
    ForEachScript(playables_, [](ScriptPlayable& script) { script.OnGraphStart(); });
}

void PlayableGraph::Stop() {
    if (!playing_) return;
    playing_ = false;
    if (auto* held = runner.IfMade()) held->Remove(*this);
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
    std::erase(scripts_, &playable);
    const auto held = std::ranges::find(playables_, &playable, &Ref<Playable>::Identity);
    if (held == playables_.end()) return;
    if (preparing_ > 0) forgotten_.push_back(std::move(*held));
    playables_.erase(held);
}

PlayableGraph::Preparing::~Preparing() {
    if (--graph_->preparing_ == 0) graph_->forgotten_.clear();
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

void PlayableGraph::Prefetch(int stage) const {
    const auto animators = [&](auto fetch) {
        for (const auto& output : outputs_) {
            if (const Animator* target = output ? output->target_.Get() : nullptr) fetch(*target);
        }
    };
    switch (stage) {
        case 4:
            zorb::Prefetch(playables_.data(), playables_.size() * sizeof(Ref<Playable>));
            zorb::Prefetch(scripts_.data(), scripts_.size() * sizeof(scripts_[0]));
            zorb::Prefetch(outputs_.data(), outputs_.size() * sizeof(Ref<AnimationPlayableOutput>));
            return;
        case 3:
            for (const auto& playable : playables_) zorb::Prefetch(playable.Identity(), sizeof(Playable));
            for (const auto& output : outputs_)
                zorb::Prefetch(static_cast<const AnimationPlayableOutput*>(output.Identity()));
            return;
        case 2:
            for (const auto& playable : playables_) {
                const auto& inputs = static_cast<const Playable*>(playable.Identity())->inputs_;
                zorb::Prefetch(inputs.data(), inputs.size() * sizeof(inputs[0]));
            }
            for (const ScriptPlayable* script : scripts_) script->PrefetchBehaviour(2);
            // The animators themselves are not read yet.
            for (const auto& output : outputs_) {
                const auto* target =
                    output ? static_cast<const Animator*>(output->target_.Identity()) : nullptr;
                if (target) target->Prefetch(2);
            }
            return;
        case 1:
            for (const ScriptPlayable* script : scripts_) script->PrefetchBehaviour(1);
            return animators([](const Animator& animator) { animator.Prefetch(1); });
        default: return animators([](const Animator& animator) { animator.Prefetch(0); });
    }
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
