/*
 * Lets a script run timed sequences, book delayed calls and call its own methods by name. A name
 * is looked up in the script's TypeInfo, whose entry says whether to run a plain method or start a
 * sequence. Sequences and bookings are handed to the runtime that owns the object, with this
 * script as their owner key.
 */
#include "platform/script/Script.h"

#include "platform/core/Trace.h"
#include "platform/runtime/Runtime.h"
#include "platform/script/Registry.h"
#include "platform/time/Scheduler.h"

namespace raduga {

// Follows gameObject() without a test, so the script must be attached to an object.
Runtime& Script::owningRuntime() const { return gameObject()->world().runtime(); }

SequenceId Script::startSequence(Sequence seq, std::string name) {
    // This test comes before owningRuntime() needs the object; 0 means nothing was started.
    if (!gameObject() || gameObject()->destroyPending()) return 0;
    return owningRuntime().sequences().start(std::move(seq), this, std::move(name));
}

SequenceId Script::startSequence(std::string_view methodName, const Arg& arg) {
    const MethodInfo* m = typeInfo() ? typeInfo()->method(methodName) : nullptr;
    if (!m || !m->isSequence()) return 0;
    return startSequence(m->start(*this, arg), std::string(methodName));
}

void Script::stopSequence(SequenceId id) { owningRuntime().sequences().stop(id); }
void Script::stopSequence(std::string_view name) { owningRuntime().sequences().stopNamed(this, name); }
void Script::stopAllSequences() { owningRuntime().sequences().stopAllOf(this); }

void Script::invoke(std::string_view method, float delaySeconds) {
    Runtime& rt = owningRuntime();
    // The due time is absolute: at time 12.0 a delay of 0.5 gives 12.5. The last argument is the
    // repeat interval, 0 here.
    rt.scheduler().add(this, std::string(method), rt.time() + static_cast<double>(delaySeconds), 0);
}

void Script::invokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds) {
    Runtime& rt = owningRuntime();
    rt.scheduler().add(this, std::string(method), rt.time() + static_cast<double>(delaySeconds), repeatSeconds);
}

void Script::cancelInvoke(std::string_view method) { owningRuntime().scheduler().cancel(this, method); }
void Script::cancelInvoke() { owningRuntime().scheduler().cancelAll(this); }
bool Script::isInvoking(std::string_view method) const { return owningRuntime().scheduler().pending(this, method); }

// True means the name was found; a sequence refused by startSequence still gives true.
bool Script::call(std::string_view method, const Arg& arg) {
    const MethodInfo* m = typeInfo() ? typeInfo()->method(method) : nullptr;
    if (!m) return false;
    if (tracing()) trace("call", gameObject(), {{"name", std::string(method)}, {"script", typeInfo()->name}});
    // A registered method fills either start or call, and invoking an empty std::function throws.
    if (m->isSequence())
        startSequence(m->start(*this, arg), std::string(method));
    else
        m->call(*this, arg);
    return true;
}

void Script::onEffectiveEnableChanged(bool nowOn) {
    if (nowOn)
        onEnable();
    else
        onDisable();
}

}  // namespace raduga
