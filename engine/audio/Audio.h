#pragma once

namespace engine {

class Engine;

/// Sound output. With no audio device every call succeeds silently.
class Audio {
public:
    explicit Audio(Engine& engine);
    ~Audio();

private:
    Engine* engine_;
};

} // namespace engine
