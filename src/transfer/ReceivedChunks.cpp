#include "transfer/ReceivedChunks.h"

namespace zorb {

const Bytes& ReceivedChunks::TakeAll(bool& merged) {
    merged = chunks_.size() > 1;
    if (chunks_.empty()) return empty_;
    if (!merged) {
        handedOut_ = std::move(chunks_.front());
        chunks_.pop_front();
        return handedOut_;
    }
    handedOut_.clear();
    for (const Bytes& chunk : chunks_) handedOut_.insert(handedOut_.end(), chunk.begin(), chunk.end());
    chunks_.clear();
    return handedOut_;
}

}  // namespace zorb
