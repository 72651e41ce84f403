#include "engine/audio/Audio.h"

namespace engine {

Audio::Audio(Engine& engine) : engine_(&engine) {}
Audio::~Audio() = default;

} // namespace engine
