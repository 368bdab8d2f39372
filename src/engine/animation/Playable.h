#pragma once

#include <limits>

#include "engine/animation/AnimationBindings.h"
#include "engine/base/Object.h"

namespace zorb {

class Playable;
class PlayableGraph;

enum class PlayState : uint8_t { Paused, Playing };

/// What a playable hears when its graph prepares a frame.
struct FrameData {
    float deltaTime = 0;  ///< Seconds of the playable's own time, its speed and its outputs' included.
    float effectiveSpeed = 1;
    int frameId = 0;
};

/// Script behaviour carried by a `ScriptPlayable`: it may change its playable's inputs, weights and times
/// while the graph prepares a frame, before anything is evaluated. Every call is a boundary.
class PlayableBehaviour : public Object {
public:
    virtual void OnPlayableCreate(Playable& /*playable*/) {}
    virtual void OnPlayableDestroy(Playable& /*playable*/) {}
    virtual void OnGraphStart(Playable& /*playable*/) {}
    virtual void OnGraphStop(Playable& /*playable*/) {}
    virtual void PrepareFrame(Playable& /*playable*/, const FrameData& /*info*/) {}
    /// Starts fetching what `PrepareFrame` reads beyond the behaviour's own object.
    virtual void PrefetchParts() const {}
};

/// A node of a playable graph. It has inputs with weights, a local time that runs at its speed while it
/// plays, and a duration after which it counts as done. Made by its graph, which owns it; a destroyed
/// playable is no longer valid, and using one is an error.
class Playable : public Object {
public:
    static constexpr double infiniteDuration = std::numeric_limits<double>::infinity();
    /// Deeper graphs are refused when they are stepped, so that walking one cannot overflow the stack.
    static constexpr int maxDepth = EvaluationDepth::limit;

    bool IsValid() const { return graph_ != nullptr; }
    PlayableGraph& GetGraph() const;

    int GetInputCount() const { return static_cast<int>(inputs_.size()); }
    /// New inputs are empty; dropped ones are disconnected.
    void SetInputCount(int count);
    /// None for an empty input or an index past the inputs.
    Ref<Playable> GetInput(int index) const;
    float GetInputWeight(int index) const;
    void SetInputWeight(int index, float weight);
    void ConnectInput(int index, const Ref<Playable>& source, float weight = 0);
    void DisconnectInput(int index);
    /// Appends an input and gives its index.
    int AddInput(const Ref<Playable>& source, float weight = 0);
    int GetOutputCount() const { return outputs_; }

    double GetTime() const { return time_; }
    double GetPreviousTime() const { return previousTime_; }
    /// The previous time becomes the present one, so the next evaluation moves the root by the jump; setting
    /// the same time twice jumps without motion.
    void SetTime(double seconds);
    double GetDuration() const { return duration_; }
    void SetDuration(double seconds);
    bool IsDone() const { return done_; }
    void SetDone(bool done) { done_ = done; }

    double GetSpeed() const { return speed_; }
    void SetSpeed(double speed);
    PlayState GetPlayState() const { return state_; }
    void Play() { state_ = PlayState::Playing; }
    void Pause() { state_ = PlayState::Paused; }

    /// Disconnects it everywhere and lets its behaviour know. With `inputs`, also what feeds it, unless
    /// something else uses that too.
    void Destroy(bool inputs = false);

    /// Advances the time and lets the playable adjust itself, then its inputs. The graph calls it.
    void Prepare(float deltaTime, int frameId, int depth = 0);

    /// Gives its pose. By default the weighted sum of its inputs.
    virtual void Evaluate(AnimationBindings& bindings, Pose& out);

protected:
    explicit Playable(PlayableGraph& graph, int inputCount);

    virtual void OnPrepare(const FrameData& /*info*/) {}
    virtual void OnDestroy() {}
    /// The inputs' sum by weight. With `normalize` the weights are shares of `scale` times their total, as
    /// when they were divided by it.
    void EvaluateSum(AnimationBindings& bindings, Pose& out, bool normalize, float scale = 1);

private:
    friend class PlayableGraph;

    struct Input {
        Ref<Playable> source;
        float weight = 0;
    };

    void RequireValid() const;
    Input& InputAt(int index);
    /// Whether the target is this or feeds it, however indirectly.
    bool Reaches(const Playable& target) const;
    static void RequireDepth(int depth);

    // Without holes, so that the first fields of a derived class fill the tail: a graph's walk reads every
    // field here, and the first of its class, of every playable each frame.
    PlayableGraph* graph_;
    std::vector<Input> inputs_;
    double time_ = 0;
    double previousTime_ = 0;
    double duration_ = infiniteDuration;
    double speed_ = 1;
    int outputs_ = 0;
    int preparedIn_ = -1;
    PlayState state_ = PlayState::Playing;
    bool done_ = false;
    bool timeWasSet_ = false;
};

/// A playable that carries a behaviour of the caller's.
class ScriptPlayable final : public Playable {
public:
    ScriptPlayable(PlayableGraph& graph, int inputCount, Ref<PlayableBehaviour> behaviour);

    /// Makes the behaviour, and tells it once its playable exists.
    template <class B, class... Args>
    static Ref<ScriptPlayable> Create(PlayableGraph& graph, int inputCount, Args&&... args);

    PlayableBehaviour& GetBehaviour() const { return *behaviour_; }

    template <class B>
    B& GetBehaviour() const {
        return static_cast<B&>(*behaviour_);
    }

    void OnGraphStart();
    void OnGraphStop();

    /// Starts fetching the behaviour's own object, or, at stage 1, what it reads beyond it.
    void PrefetchBehaviour(int stage) const;

private:
    void OnPrepare(const FrameData& info) override;
    void OnDestroy() override;

    Ref<PlayableBehaviour> behaviour_;
};

}  // namespace zorb
