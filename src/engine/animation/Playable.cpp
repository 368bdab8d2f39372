/*
 * Keeps the links between the playables of one graph and carries out the two walks of a frame. A
 * link is held by the playable that reads it, while its source only counts how many inputs it
 * feeds, so each change of a link has to keep both in step. The preparing walk goes first and
 * downwards: it moves times on, lets behaviours adjust the tree and hands each input its scaled
 * step. The evaluating walk then asks the inputs for poses and blends them by weight. A destroyed
 * playable has no graph pointer, and that alone marks it as invalid.
 */
#include "engine/animation/Playable.h"

#include <optional>

#include "engine/animation/PlayableGraph.h"
#include "engine/base/Error.h"
#include "engine/base/Prefetch.h"
#include "engine/math/Scalar.h"

namespace zorb {

Playable::Playable(PlayableGraph& graph, int inputCount) : graph_(&graph) {
    SetInputCount(inputCount);
}

void Playable::RequireValid() const {
    if (!graph_) throw Error(ErrorKind::InvalidOperation, "the playable has been destroyed");
}

PlayableGraph& Playable::GetGraph() const {
    RequireValid();
    return *graph_;
}

// Dropped inputs are disconnected before the resize, or their sources would go on counting an
// output that is gone. When the count grows, the loop does not run.
void Playable::SetInputCount(int count) {
    RequireValid();
    if (count < 0) throw Error(ErrorKind::Argument, "a playable cannot have {} inputs", count);
    for (int i = count; i < GetInputCount(); ++i) DisconnectInput(i);
    inputs_.resize(count);
}

Playable::Input& Playable::InputAt(int index) {
    RequireValid();
    return At(inputs_, index);
}

Ref<Playable> Playable::GetInput(int index) const {
    return index >= 0 && index < GetInputCount() ? inputs_[index].source : nullptr;
}

float Playable::GetInputWeight(int index) const {
    return index >= 0 && index < GetInputCount() ? inputs_[index].weight : 0;
}

void Playable::SetInputWeight(int index, float weight) {
    if (!IsFinite(weight))
        throw Error(ErrorKind::Argument, "an input weight must be a number, not {}", weight);
    InputAt(index).weight = weight;
}

void Playable::ConnectInput(int index, const Ref<Playable>& source, float weight) {
    Input& input = InputAt(index);
    if (!source || !source->IsValid())
        throw Error(ErrorKind::Argument, "a destroyed playable cannot be connected");
    if (source->graph_ != graph_)
        throw Error(ErrorKind::Argument, "playables of two graphs cannot be connected");
    // Links must stay free of cycles, since both walks recurse along them. If A already feeds B,
    // connecting B to an input of A is refused, because B reaches A.
    if (source.Get() == this || source->Reaches(*this)) {
        throw Error(ErrorKind::Argument, "a playable cannot feed itself, nor one that feeds it");
    }
    // The source has passed its checks by now, so a refused one leaves the old connection in
    // place. The old source's count drops before the new one's rises, which also keeps it right
    // when both are the same.
    DisconnectInput(index);
    input.source = source;
    ++source->outputs_;
    SetInputWeight(index, weight);
}

// Walks the inputs with a list of its own instead of recursing, so a deep graph cannot exhaust the
// stack here. The playables already seen are skipped, so one shared by several others is expanded
// once.
bool Playable::Reaches(const Playable& target) const {
    std::vector<const Playable*> open{this};
    std::vector<const Playable*> seen;
    while (!open.empty()) {
        const Playable* next = open.back();
        open.pop_back();
        if (next == &target) return true;
        if (std::ranges::find(seen, next) != seen.end()) continue;
        seen.push_back(next);
        for (const Input& input : next->inputs_) {
            if (input.source) open.push_back(input.source.Get());
        }
    }
    return false;
}

void Playable::RequireDepth(int depth) {
    if (depth > maxDepth) {
        throw Error(ErrorKind::InvalidOperation, "a playable graph may not nest deeper than {} playables",
                    maxDepth);
    }
}

// The weight stays with the input; only the source and its count change.
void Playable::DisconnectInput(int index) {
    Input& input = InputAt(index);
    if (input.source) --input.source->outputs_;
    input.source = nullptr;
}

int Playable::AddInput(const Ref<Playable>& source, float weight) {
    SetInputCount(GetInputCount() + 1);
    ConnectInput(GetInputCount() - 1, source, weight);
    return GetInputCount() - 1;
}

void Playable::SetTime(double seconds) {
    if (!std::isfinite(seconds)) throw Error(ErrorKind::Argument, "a playable's time must be a number");
    previousTime_ = time_;
    time_ = seconds;
    timeWasSet_ = true;
}

// Infinity is allowed and means no end. NaN needs its own test, as it compares false with 0.
void Playable::SetDuration(double seconds) {
    if (std::isnan(seconds) || seconds < 0) throw Error(ErrorKind::Argument, "a duration of {} s", seconds);
    duration_ = seconds;
}

void Playable::SetSpeed(double speed) {
    if (!std::isfinite(speed)) throw Error(ErrorKind::Argument, "a playable's speed must be a number");
    speed_ = speed;
}

void Playable::Destroy(bool inputs) {
    if (!graph_) return;
    // Forgetting drops the graph's reference, which may be the last one, so this one keeps the
    // object alive to the end.
    const Ref<Playable> self = this;
    std::vector<Ref<Playable>> fed;
    for (int i = 0; i < GetInputCount(); ++i) {
        if (inputs_[i].source) fed.push_back(inputs_[i].source);
        DisconnectInput(i);
    }
    // The graph pointer is still set here, so the behaviour can reach the graph, but the inputs
    // are already disconnected.
    Guarded([&] { OnDestroy(); });
    graph_->Forget(*this);
    graph_ = nullptr;
    if (!inputs) return;
    for (const auto& source : fed) {
        // A source that fed two inputs is listed twice; the second time it is no longer valid and
        // is passed over.
        if (source->IsValid() && source->GetOutputCount() == 0) source->Destroy(true);
    }
}

void Playable::Prepare(float deltaTime, int frameId, int depth) {
    if (!graph_ || preparedIn_ == frameId) return;
    RequireDepth(depth);
    // What a behaviour destroys stays in memory until the walk is over, so it goes by plain pointers: a tree
    // of inputs is all of one graph.
    std::optional<PlayableGraph::Preparing> preparing;
    if (depth == 0) preparing.emplace(*graph_);
    // Marked before the behaviour runs, so a playable reached by several paths advances once a
    // frame, with the step of the first path.
    preparedIn_ = frameId;
    // A time set since the last frame is a jump that this frame's evaluation covers, unless it was set twice.
    if (!std::exchange(timeWasSet_, false)) previousTime_ = time_;
    const bool playing = state_ == PlayState::Playing;
    // Speeds multiply down the tree: a frame of 0.1 s at speed 2 gives a step of 0.2 s, and an
    // input at speed 0.5 then moves by 0.1 s. A paused playable passes on a step of 0.
    const double step = playing ? deltaTime * speed_ : 0;
    time_ += step;
    if (std::isfinite(duration_) && playing &&
        ((speed_ >= 0 && time_ >= duration_) || (speed_ < 0 && time_ <= 0))) {
        // The time is not held at the end and runs on past it. The mark stays until `SetDone`
        // clears it.
        done_ = true;
    }
    OnPrepare({static_cast<float>(step), static_cast<float>(speed_), frameId});
    // The behaviour may have changed the inputs.
    for (size_t i = 0; i < inputs_.size(); ++i) {
        if (Playable* source = inputs_[i].source.Get())
            source->Prepare(static_cast<float>(step), frameId, depth + 1);
    }
}

void Playable::Evaluate(AnimationBindings& bindings, Pose& out) {
    EvaluateSum(bindings, out, false);
}

void Playable::EvaluateSum(AnimationBindings& bindings, Pose& out, bool normalize, float scale) {
    const Input* only = nullptr;
    int contributing = 0;
    float total = 0;
    for (const Input& input : inputs_) {
        if (!input.source || input.weight <= 0) continue;
        // Read only when a single input contributes, so it does not matter that later ones
        // overwrite it.
        only = &input;
        ++contributing;
        total += input.weight;
    }
    // One input at its full share gives its pose as it stands, so a chain of them costs no copies.
    if (contributing == 1 && (normalize || only->weight == 1)) {
        // When normalised, a lone input of weight 0.3 still gives its whole pose; otherwise only a
        // weight of exactly 1 comes this way.
        const EvaluationDepth deeper(bindings);
        only->source->Evaluate(bindings, out);
        return;
    }
    bindings.Reset(out);
    ClearForSum(out);
    for (const Input& input : inputs_) {
        if (!input.source || input.weight <= 0) continue;
        const ScratchPose part(bindings, ScratchPose::Start::ToBeFilled);
        const EvaluationDepth deeper(bindings);
        input.source->Evaluate(bindings, *part);
        // Sampling may have bound further targets, which the inputs before this one did not move.
        bindings.FitSum(out);
        bindings.Fit(*part);
        AddWeighted(out, *part, input.weight);
    }
    // Normalised weights are shares: a value that inputs of a full weight in all move is theirs alone, one
    // that moves under less has the rest of it from the resting pose.
    const float whole = normalize && scale > 0 ? std::min(total * scale, 1.0f) / scale : 1;
    // The parts were added with their raw weights, so the cap is in the same units: at a scale of
    // 0.25, a total of 3 stays 3, while a total of 6 becomes 4.
    FinishSum(out, bindings.Defaults(), whole, normalize);
}

ScriptPlayable::ScriptPlayable(PlayableGraph& graph, int inputCount, Ref<PlayableBehaviour> behaviour)
    : Playable(graph, inputCount), behaviour_(std::move(behaviour)) {
    if (!behaviour_) throw Error(ErrorKind::NullReference, "a script playable needs a behaviour");
}

void ScriptPlayable::OnPrepare(const FrameData& info) {
    Guarded([&] { behaviour_->PrepareFrame(*this, info); });
}

// Stage 1 calls into the behaviour and so reads the object itself, which is why the graph runs it
// after the stage that fetches that object.
void ScriptPlayable::PrefetchBehaviour(int stage) const {
    if (stage != 1) return Prefetch(behaviour_.Identity(), 128);
    if (const PlayableBehaviour* behaviour = behaviour_.Get()) behaviour->PrefetchParts();
}

// Needs no guard of its own, as `Destroy` already calls it inside one.
void ScriptPlayable::OnDestroy() {
    behaviour_->OnPlayableDestroy(*this);
}

void ScriptPlayable::OnGraphStart() {
    Guarded([&] { behaviour_->OnGraphStart(*this); });
}

void ScriptPlayable::OnGraphStop() {
    Guarded([&] { behaviour_->OnGraphStop(*this); });
}

}  // namespace zorb
