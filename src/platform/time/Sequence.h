#pragma once
// Timed sequences as C++20 coroutines: `co_await wait(3.0f)`, `co_await nextFrame()`,
// `co_await frameEnd()`, `co_await otherSequence()`. Owned by the Sequencer once started.
#if __has_include(<coroutine>)
#include <coroutine>
#else
// An older libc++ (the browser build's) has the coroutine types under std::experimental only.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
#include <cstdint>
#include <utility>

#include "platform/core/Id.h"

namespace raduga {

class Sequence {
public:
    struct promise_type {
        enum class Wake { Now, Time, Frame, FrameEnd, Child };
        Wake wake = Wake::Now;
        double due = 0;                        // game time for Wake::Time
        std::uint64_t frame = 0;               // frame number for Wake::Frame
        SequenceId child{};                    // for Wake::Child
        SequenceId id{};                       // set when the sequencer adopts it
        class Sequencer* sequencer = nullptr;  // the one that runs it, set with the id
        bool failed = false;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failed = true; }
        // `co_await childSequence()` runs the child and resumes when it ends.
        struct ChildAwaiter {
            std::coroutine_handle<promise_type> child;
            bool await_ready() const noexcept { return false; }
            bool await_suspend(std::coroutine_handle<promise_type> self);
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Sequence&& s);
        template <class A>
        A&& await_transform(A&& a) {
            return std::forward<A>(a);
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Sequence() { reset(); }
    /// Hands the coroutine over (to the sequencer).
    Handle release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

/// Resumes on the first frame whose game time has reached now + seconds.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};
/// Resumes in the next frame's sequence step.
struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};
/// Resumes at the end of this frame, after animation and before deferred destruction.
struct WaitFrameEnd {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

inline Sequence::promise_type::ChildAwaiter Sequence::promise_type::await_transform(Sequence&& s) {
    return ChildAwaiter{s.release()};
}

inline WaitSeconds wait(float seconds) { return {seconds}; }
inline WaitNextFrame nextFrame() { return {}; }
inline WaitFrameEnd frameEnd() { return {}; }

}  // namespace raduga
