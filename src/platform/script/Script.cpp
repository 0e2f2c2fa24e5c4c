/*
 * Connects a script to the host that runs it: object events become the script's hooks, and timed
 * work goes to the host's sequencer and scheduler with the script as its owner. Methods given by
 * name are resolved through the script's TypeInfo when called or started as sequences, while
 * scheduled calls pass the name on as text. The host is reached through the node, so most of these
 * methods need an attached script.
 */
#include "platform/script/Script.h"

#include "platform/core/Trace.h"
#include "platform/core/World.h"
#include "platform/script/Registry.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Sequencer.h"

namespace raduga {

WorldHost& Script::worldHost() const { return node()->world().host(); }

void Script::onAttach() { worldHost().scriptAttached(this); }

void Script::onObjectWake() {
    if (awoken_) return;
    // Set before wake runs, so a nested call cannot wake the script twice. It also lets
    // readyToEnable answer true from here on.
    awoken_ = true;
    wake();
}

void Script::onObjectDestroy() {
    // A script that never woke gets no onRemoved.
    if (awoken_) onRemoved();
}

SequenceId Script::startSequence(Sequence seq, std::string name) {
    if (!node() || node()->destroyPending()) return {};
    return worldHost().sequences().start(std::move(seq), this, std::move(name));
}

// Gives an empty id for an unknown name and for a plain method alike.
SequenceId Script::startSequence(std::string_view methodName, const Arg& arg) {
    const MethodInfo* m = typeInfo() ? typeInfo()->method(methodName) : nullptr;
    if (!m || !m->isSequence()) return {};
    return startSequence(m->start(*this, arg), std::string(methodName));
}

void Script::stopSequence(SequenceId id) { worldHost().sequences().stop(id); }
void Script::stopSequence(std::string_view name) { worldHost().sequences().stopNamed(this, name); }
void Script::stopAllSequences() { worldHost().sequences().stopAllOf(this); }

void Script::callLater(std::string_view method, float delaySeconds) {
    WorldHost& rt = worldHost();
    // The scheduler takes an absolute time: a delay of 2 at time 10 is passed as 12. The 0 stands
    // where callEvery passes its period.
    rt.scheduler().add(this, std::string(method), rt.time() + static_cast<double>(delaySeconds), 0);
}

void Script::callEvery(std::string_view method, float delaySeconds, float repeatSeconds) {
    WorldHost& rt = worldHost();
    rt.scheduler().add(this, std::string(method), rt.time() + static_cast<double>(delaySeconds), repeatSeconds);
}

void Script::cancelCalls(std::string_view method) { worldHost().scheduler().cancel(this, method); }
void Script::cancelCalls() { worldHost().scheduler().cancelAll(this); }
bool Script::callPending(std::string_view method) const { return worldHost().scheduler().pending(this, method); }

// True means the method was found: a sequence method still counts when startSequence declines
// because the object is being destroyed.
bool Script::call(std::string_view method, const Arg& arg) {
    const MethodInfo* m = typeInfo() ? typeInfo()->method(method) : nullptr;
    if (!m) return false;
    if (tracing()) trace("call", node(), {{"name", std::string(method)}, {"script", typeInfo()->name}});
    if (m->isSequence())
        startSequence(m->start(*this, arg), std::string(method));
    else
        m->call(*this, arg);
    return true;
}

void Script::onEffectiveEnableChanged(bool nowOn) {
    if (nowOn)
        onSwitchOn();
    else
        onSwitchOff();
}

}  // namespace raduga
