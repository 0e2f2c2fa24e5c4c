#pragma once
// Runs the started sequences: each belongs to a script and ends with it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/time/Sequence.h"

namespace raduga {

class Component;

class Sequencer {
public:
    /// Reads the game's clock through the references: a wait started mid-frame counts from this frame.
    Sequencer(const double& gameTime, const std::uint64_t& frameCount) : time_(gameTime), frameCount_(frameCount) {}
    /// Told when a sequence ends with an error.
    std::function<void(const std::string&)> onError;

    SequenceId start(Sequence seq, Component* owner, std::string name);
    void stop(SequenceId id);
    void stopNamed(const Component* owner, std::string_view name);
    void stopAllOf(const Component* owner);
    void stopAll();
    bool running(SequenceId id) const;
    std::size_t count() const { return items_.size(); }

    /// Frame steps: due waits and next-frame waits; then, later in the frame, end-of-frame waits.
    void stepFrame(double now, std::uint64_t frame);
    void stepFrameEnd();

    // Used by the awaiters.
    double now() const { return now_; }
    std::uint64_t frame() const { return frame_; }
    double gameTime() const { return time_; }
    std::uint64_t frameCount() const { return frameCount_; }
    void childDone(SequenceId parent);
    SequenceId startChild(Sequence child, SequenceId parent, const Component* owner);

private:
    struct Item {
        SequenceId id;
        Sequence::Handle h;
        const Component* owner;
        ObjRef ownerObj;
        std::string name;
        SequenceId parent{};
        bool stopped = false;
        bool running = false;
    };
    SequenceId adopt(Sequence s, Component* owner, std::string name, SequenceId parent);
    Item* find(SequenceId id);
    void resume(SequenceId id);
    void sweep();
    std::vector<std::unique_ptr<Item>> items_;
    std::unordered_map<SequenceId, Item*> byId_;
    std::uint64_t next_ = 1;
    const double& time_;
    const std::uint64_t& frameCount_;
    double now_ = 0;
    std::uint64_t frame_ = 0;
    bool dirty_ = false;  // some item stopped and waits to be freed
    int depth_ = 0;       // resumes in progress; stopped items are freed only at depth 0
};

}  // namespace raduga
