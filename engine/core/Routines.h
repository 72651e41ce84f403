#pragma once

#include <list>
#include <string>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class Log;
class Time;

/// Runs the routines of every component. Each routine belongs to a component and has a name;
/// stopping by name stops every routine of that name on that component.
class Routines {
public:
    Routines(const Time& time, Log& log) : time_(&time), log_(&log) {}

    void start(Component& owner, std::string name, Routine routine);
    void stop(const Component& owner, const std::string& name);
    void stopAll(const Component& owner);
    std::size_t running() const;

    /// After update: resumes every routine whose wait (seconds, next frame, condition) is over.
    void resumeAfterUpdate();
    /// At the end of the frame: resumes every routine waiting for it.
    void resumeAtEndOfFrame();

private:
    struct Entry {
        Component* owner;
        std::string name;
        Routine routine;
    };
    bool due(const RoutineWait& wait, bool endOfFrame) const;
    void step(Entry& entry);
    void resume(bool endOfFrame);

    const Time* time_;
    Log* log_;
    std::list<Entry> entries_; // a list: entries stay put while routines start and stop others
};

} // namespace engine
