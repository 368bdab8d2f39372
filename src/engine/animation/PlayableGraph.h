#pragma once

#include "engine/animation/Playable.h"

namespace zorb {

class Animator;

/// How a graph's time runs: with the game's scaled time, with real time, or only when asked to evaluate.
enum class DirectorUpdateMode { GameTime = 1, UnscaledGameTime = 2, Manual = 3 };

/// Where a graph's pose goes: the animator whose objects it moves.
class AnimationPlayableOutput final : public Object {
public:
    const std::string& Name() const { return name_; }
    Ref<Animator> GetTarget() const { return target_; }
    void SetTarget(const Ref<Animator>& animator) { target_ = animator; }
    Ref<Playable> GetSourcePlayable() const { return source_; }
    void SetSourcePlayable(const Ref<Playable>& source);
    float GetWeight() const { return weight_; }
    void SetWeight(float weight);

    /// Made by `PlayableGraph::CreateAnimationOutput`.
    AnimationPlayableOutput(std::string name, const Ref<Animator>& target)
        : name_(std::move(name)), target_(target) {}

private:
    friend class PlayableGraph;

    std::string name_;
    Ref<Animator> target_;
    Ref<Playable> source_;
    float weight_ = 1;
};

/// Playables and the outputs they feed. A playing graph is prepared and evaluated once a frame, in the
/// animation phase, in the order the graphs were started. It owns its playables; `Destroy` ends them all.
class PlayableGraph final : public Object {
public:
    static Ref<PlayableGraph> Create(std::string name = "");
    /// Use `Create`.
    explicit PlayableGraph(std::string name) : name_(std::move(name)) {}
    ~PlayableGraph() override;

    const std::string& GetEditorName() const { return name_; }
    bool IsValid() const { return valid_; }

    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    void Destroy();

    DirectorUpdateMode GetTimeUpdateMode() const { return updateMode_; }
    void SetTimeUpdateMode(DirectorUpdateMode mode) { updateMode_ = mode; }

    /// Makes a playable of the graph: `Create<AnimationMixerPlayable>(2)`.
    template <class P, class... Args>
    Ref<P> Create(Args&&... args) {
        RequireValid();
        Ref<P> playable = New<P>(*this, std::forward<Args>(args)...);
        playables_.push_back(playable);
        if constexpr (std::is_same_v<P, ScriptPlayable>) scripts_.push_back(playable.Get());
        return playable;
    }

    Ref<AnimationPlayableOutput> CreateAnimationOutput(std::string name, const Ref<Animator>& target);
    int GetOutputCount() const { return static_cast<int>(outputs_.size()); }
    Ref<AnimationPlayableOutput> GetOutput(int index) const;
    int GetPlayableCount() const;

    /// Advances every playable reached from an output by the time, and poses the targets. Works on a graph
    /// that is not playing, too.
    void Evaluate(float deltaTime = 0);

    /// Starts fetching the memory that stepping the graph reads, ahead of the step, in stages from the
    /// highest down: each reads only what the one before it fetched, so that a runner of many graphs that
    /// gives the stages to graphs further and further ahead of the one it steps never waits for them. The
    /// graph's own object is the first stage's, which only its holder can fetch.
    static constexpr int prefetchStages = 5;
    void Prefetch(int stage) const;

    /// The frame's step of a playing graph, by its update mode. The animation phase calls it, or the physics
    /// phase once a fixed step for a graph that poses an animator that animates in step with physics.
    void Update();
    bool StepsWithPhysics() const;

private:
    friend class Playable;

    /// While playables of the graph are being prepared, those that it forgets are kept until the last
    /// preparation is over, as is the graph itself.
    class Preparing {
    public:
        explicit Preparing(PlayableGraph& graph) : graph_(&graph) { ++graph.preparing_; }
        ~Preparing();
        Preparing(const Preparing&) = delete;
        Preparing& operator=(const Preparing&) = delete;

    private:
        Ref<PlayableGraph> graph_;
    };

    void RequireValid() const;
    void Forget(Playable& playable);

    // What stepping the graph reads comes first, its name last.
    std::vector<Ref<AnimationPlayableOutput>> outputs_;
    DirectorUpdateMode updateMode_ = DirectorUpdateMode::GameTime;
    bool playing_ = false;
    bool valid_ = true;
    int frameId_ = 0;
    int preparing_ = 0;
    std::vector<Ref<Playable>> forgotten_;  ///< Destroyed while the graph was being prepared.
    std::vector<Ref<Playable>> playables_;
    std::vector<const ScriptPlayable*> scripts_;  ///< Those of the playables that carry a behaviour.
    std::string name_;
};

template <class B, class... Args>
Ref<ScriptPlayable> ScriptPlayable::Create(PlayableGraph& graph, int inputCount, Args&&... args) {
    Ref<ScriptPlayable> playable =
        graph.Create<ScriptPlayable>(inputCount, New<B>(std::forward<Args>(args)...));
    Guarded([&] { playable->GetBehaviour().OnPlayableCreate(*playable); });
    return playable;
}

}  // namespace zorb
