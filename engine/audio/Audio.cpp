/*
 * Plays sound clips and sound groups on mixer channels, with a volume setting for effects and one
 * for music. The device opens on a separate thread that publishes its result through an atomic;
 * settle() takes that result over, without waiting from update() and with waiting from calls that
 * need the answer. A sound goes from play() or playGroup() through the clip cache to start(),
 * which finds a channel and returns a Voice of channel and serial number. Without a device, or in
 * headless runs, the same calls work but nothing is played.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "engine/audio/ClipCache.h"
#include "engine/audio/MixVolume.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Music.h"
#include "engine/audio/SoundGroups.h"
#include "engine/core/Engine.h"
#include "engine/scenes/FileProvider.h"
#include "engine/scenes/JsonFile.h"

namespace engine {

namespace {
// Only the starting number; freeChannel() asks for more when all are busy.
constexpr int kChannels = 32;

/// SDL's audio subsystem is one for the process: engines that live at the same time (tests,
/// benchmarks) open and close it one at a time, a failed one's shutdown included.
std::mutex& subsystemLock() {
    static std::mutex lock;
    return lock;
}
} // namespace

struct Audio::Impl {
    // What was last started on the mixer channel with the same index. The record stays after the
    // sound has finished, so it has to be combined with playing() to know whether it still
    // applies.
    struct Channel {
        std::uint64_t serial = 0;
        Bus bus = Bus::Effects;
        float volume = 1.0f;
        // Index into `groups`, or -1 for a sound started by play().
        int group = -1;
    };
    // kOpening also covers the time before anything has started to open; `opener` tells the two
    // apart.
    enum Opening : int { kOpening, kOpen, kFailed };

    Engine* engine = nullptr;
    // Set by settle() alone, after it has seen kOpen; the mixer must not be touched while this is
    // false.
    bool device = false;
    bool paused = false;
    std::unique_ptr<Mixer> mixer; ///< set by the opener, read once it has published kOpen
    std::unique_ptr<ClipCache> clips;
    std::unique_ptr<Music> music;
    std::vector<Channel> channels;
    // Starts at 1, so the serial 0 of an unused channel belongs to no started sound.
    std::uint64_t nextSerial = 1;
    bool channelsFullLogged = false;

    // The device opens on a thread of its own, so the first frame never waits for the sound
    // system (nor, without a sound card, for a failed driver to shut down).
    std::thread opener;
    std::atomic<int> opening{kOpening};
    std::string openFailure; ///< written by the opener before it publishes kFailed
    // The opener's result has been taken over, or a headless run needs none; from then on `device`
    // and `clips` are final.
    bool settled = false;

    bool groupsLoaded = false;
    std::vector<SoundGroup> groups;
    // Parallel to `groups`: how many times each group has been played, from which playGroup()
    // picks the next clip.
    std::vector<std::size_t> nextClip;
    std::set<std::string, std::less<>> unknownGroups;

    /// Opens the device and publishes the result; on failure the subsystem is shut down after
    /// that, so nobody waits for it.
    void openDevice() {
        const std::lock_guard<std::mutex> hold(subsystemLock());
        bool quit = false;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            // SDL keeps its error text per thread, so it is copied here, on the thread where the
            // call failed.
            openFailure = SDL_GetError();
        } else if (auto opened = std::make_unique<Mixer>(); !opened->open(openFailure)) {
            quit = true;
        } else {
            mixer = std::move(opened);
        }
        // The release pairs with the acquire in settle(): whoever sees the new state also sees the
        // mixer or the failure text written before it.
        opening.store(openFailure.empty() ? kOpen : kFailed, std::memory_order_release);
        opening.notify_all();
        // A failed driver can take a tenth of a second to stop.
        if (quit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void startOpening() {
#ifdef __EMSCRIPTEN__
        openDevice(); // one thread in the browser, and opening there does not block
#else
        // Time is started here, on this thread, before the opener can touch SDL.
        SDL_GetTicks64();
        // The thread uses this object, which is why the destructor has to join it.
        opener = std::thread([this] { openDevice(); });
#endif
    }

    /// Takes the opener's result once it is there; with `wait`, waits for it (starting the opening
    /// if nothing has yet).
    void settle(bool wait) {
        if (settled) return;
        int state = opening.load(std::memory_order_acquire);
        if (state == kOpening) {
            if (!wait) return;
            if (!opener.joinable()) startOpening();
            // Returns once the value is no longer kOpening, at once if the opening has already
            // finished.
            opening.wait(kOpening, std::memory_order_acquire);
            state = opening.load(std::memory_order_acquire);
        }
        settled = true;
        device = state == kOpen;
        if (state == kFailed) engine->log().info("no sound device: " + openFailure);
        if (device) channels.resize(static_cast<std::size_t>(mixer->allocateChannels(kChannels)));
        // Created only now because it needs to know whether there is a device; callers must settle
        // before they use `clips`.
        clips = std::make_unique<ClipCache>(engine->log(), engine->config().assetDir, device);
    }

    // Clamped on reading as well, since the stored preference may hold any number; a missing one
    // counts as 100.
    int percent(const char* key) const { return std::clamp(engine->prefs().getInt(key, 100), 0, 100); }
    float busFactor(Bus bus) const {
        return static_cast<float>(percent(bus == Bus::Music ? kMusicVolumeKey : kEffectsVolumeKey)) / 100.0f;
    }
    bool playing(int channel) const { return mixer->playing(channel); }

    // Returns the lowest idle channel. If all are busy it doubles their number, say from 32 to 64,
    // and returns the first new one; -1 means the limit is reached or the mixer gave no more.
    int freeChannel() {
        for (std::size_t i = 0; i < channels.size(); ++i) {
            if (!playing(static_cast<int>(i))) return static_cast<int>(i);
        }
        const int had = static_cast<int>(channels.size());
        if (had >= Mixer::kMaxChannels) return -1;
        channels.resize(static_cast<std::size_t>(mixer->allocateChannels(had * 2)));
        return static_cast<int>(channels.size()) > had ? had : -1;
    }

    Voice start(const Clip* clip, float volume, bool loop, Bus bus, int group) {
        // While paused a one-shot sound is dropped rather than played late on resuming; a looping
        // one is accepted, as it should be running afterwards.
        if (!device || !clip || (paused && !loop)) return {};
        const int ch = freeChannel();
        if (ch < 0) {
            if (!channelsFullLogged) engine->log().error("sound dropped: every mixer channel is busy");
            channelsFullLogged = true;
            return {};
        }
        // Taken only after freeChannel(), whose resize may move the records.
        Channel& c = channels[static_cast<std::size_t>(ch)];
        // The volume is stored without the bus factor so that refreshBus() can recompute it later.
        // The clamp caps a group volume of 0.8 with a factor of 1.5 at 1.
        c = Channel{nextSerial++, bus, std::clamp(volume, 0.0f, 1.0f), group};
        // While paused the clip starts paused, so not a sample of it is heard.
        mixer->play(ch, *clip, loop, mixVolume(c.volume * busFactor(bus)), paused);
        return {ch, c.serial};
    }

    void refreshBus(Bus bus) {
        if (!device) return;
        for (std::size_t i = 0; i < channels.size(); ++i) {
            if (channels[i].bus == bus) mixer->setVolume(static_cast<int>(i), mixVolume(channels[i].volume * busFactor(bus)));
        }
    }

    void loadGroups() {
        if (groupsLoaded) return;
        // Set before reading, so a missing or broken file is tried and logged only once.
        groupsLoaded = true;
        const auto file = engine->assetPath(kGroupsFile);
        std::error_code ec;
        // With `ec` a file system error does not throw and counts as a missing file.
        if (!std::filesystem::exists(file, ec)) {
            engine->log().info(std::string("no sound groups: there is no ") + kGroupsFile);
            return;
        }
        std::string error;
        if (const auto text = readRegularFile(file, FileProvider::kMaxFileBytes, kGroupsFile, error)) {
            if (const auto document = parseJsonLimited(*text, error)) {
                if (auto parsed = parseSoundGroups(*document, error)) {
                    groups = std::move(*parsed);
                    nextClip.assign(groups.size(), 0);
                    return;
                }
            }
        }
        engine->log().error(std::string("sound groups ") + kGroupsFile + ": " + error);
    }

    int findGroup(std::string_view name) {
        loadGroups();
        for (std::size_t i = 0; i < groups.size(); ++i) {
            if (groups[i].name == name) return static_cast<int>(i);
        }
        // emplace() reports an insertion only the first time, so a name asked for every frame is
        // logged once.
        if (unknownGroups.emplace(name).second) engine->log().error("no sound group '" + std::string(name) + "'");
        return -1;
    }

    void haltWhere(auto pred) {
        if (!device) return;
        for (std::size_t i = 0; i < channels.size(); ++i) {
            if (pred(channels[i]) && playing(static_cast<int>(i))) mixer->halt(static_cast<int>(i));
        }
    }
};

Audio::Audio(Engine& engine) : impl_(std::make_unique<Impl>()) {
    impl_->engine = &engine;
    impl_->music = std::make_unique<Music>(engine, *this);
    // Headless runs go faster than real time and must not depend on a sound card: no device.
    if (engine.config().headless) {
        // With `device` left false, later calls to settle() return at once and start() plays
        // nothing.
        impl_->settled = true;
        impl_->clips = std::make_unique<ClipCache>(engine.log(), engine.config().assetDir, false);
    }
}

void Audio::open() {
    // Starts the opening at most once. The state is checked as well as the thread because in the
    // browser no thread is ever created.
    if (!impl_->settled && !impl_->opener.joinable() && impl_->opening.load() == Impl::kOpening) impl_->startOpening();
}

Audio::~Audio() {
    if (impl_->opener.joinable()) {
        // Settling first tells whether there is a device to close; the join then also waits for a
        // failed driver's shutdown, which comes after the result is published.
        impl_->settle(true);
        impl_->opener.join();
    }
    // Channels play clips handed out by the cache, so they are stopped before it is destroyed. The
    // mixer goes after music and clips, and the subsystem last.
    if (impl_->device) impl_->mixer->halt(-1);
    impl_->music.reset();
    impl_->clips.reset();
    if (impl_->device) {
        const std::lock_guard<std::mutex> hold(subsystemLock());
        impl_->mixer.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void Audio::update() {
    impl_->settle(false);
    impl_->music->update();
}

bool Audio::opening() const { return !impl_->settled; }

// Blocks until the opening has finished and starts it if need be; opening() answers without
// waiting.
bool Audio::hasDevice() const {
    impl_->settle(true);
    return impl_->device;
}

void Audio::setPaused(bool paused) {
    if (paused == impl_->paused) return;
    impl_->paused = paused;
    // Before the device is taken over only the flag is kept; start() reads it for each new sound.
    if (!impl_->device) return;
    impl_->mixer->setPaused(-1, paused);
    impl_->mixer->setMusicPaused(paused);
}

bool Audio::paused() const { return impl_->paused; }

int Audio::musicVolume() const { return impl_->percent(kMusicVolumeKey); }
int Audio::effectsVolume() const { return impl_->percent(kEffectsVolumeKey); }

void Audio::setMusicVolume(int percent) {
    // Stored first, because the refreshes below read the volume back from the preferences.
    impl_->engine->prefs().setInt(kMusicVolumeKey, std::clamp(percent, 0, 100));
    impl_->refreshBus(Bus::Music);
    impl_->music->refreshVolume();
}

void Audio::setEffectsVolume(int percent) {
    impl_->engine->prefs().setInt(kEffectsVolumeKey, std::clamp(percent, 0, 100));
    impl_->refreshBus(Bus::Effects);
}

Music& Audio::music() { return *impl_->music; }

void Audio::playGroup(std::string_view name, float volumeFactor) {
    impl_->settle(true);
    const int g = impl_->findGroup(name);
    if (g < 0) return;
    const SoundGroup& group = impl_->groups[static_cast<std::size_t>(g)];
    std::size_t& next = impl_->nextClip[static_cast<std::size_t>(g)];
    // Takes the clips in turn: a group of three plays 0, 1, 2, then 0 again. The turn moves on
    // even if start() drops the sound.
    const std::string& clip = group.clips[next++ % group.clips.size()];
    impl_->start(impl_->clips->get(clip, group.pitch), group.volume * volumeFactor, false, Bus::Effects, g);
}

void Audio::stopGroup(std::string_view name) {
    const int g = impl_->findGroup(name);
    if (g >= 0) impl_->haltWhere([g](const Impl::Channel& c) { return c.group == g; });
}

void Audio::stopAllGroups() {
    // Sounds from play() have group -1 and keep running.
    impl_->haltWhere([](const Impl::Channel& c) { return c.group >= 0; });
}

// Compares names through the channel records instead of calling findGroup(), so asking neither
// loads the groups file nor logs an unknown name.
int Audio::playingInGroup(std::string_view name) const {
    if (!impl_->device) return 0;
    int count = 0;
    for (std::size_t i = 0; i < impl_->channels.size(); ++i) {
        const int g = impl_->channels[i].group;
        if (g >= 0 && impl_->groups[static_cast<std::size_t>(g)].name == name && impl_->playing(static_cast<int>(i))) ++count;
    }
    return count;
}

Audio::Voice Audio::play(const std::string& clip, float volume, bool loop, Bus bus) {
    impl_->settle(true);
    return impl_->start(impl_->clips->get(clip), volume, loop, bus, -1);
}

bool Audio::isPlaying(Voice voice) const {
    if (!impl_->device || voice.channel < 0 || voice.channel >= static_cast<int>(impl_->channels.size())) return false;
    // The serial detects a reused channel: a voice of channel 3 with serial 7 is over once channel
    // 3 carries serial 12, even though something is playing there.
    return impl_->channels[static_cast<std::size_t>(voice.channel)].serial == voice.serial && impl_->playing(voice.channel);
}

void Audio::stop(Voice voice) {
    // Goes through isPlaying() so that an old voice cannot stop the sound that now has its
    // channel.
    if (isPlaying(voice)) impl_->mixer->halt(voice.channel);
}

// Waits for the opening like hasDevice(), and returns null if there is no device. The mixer stays
// owned by this object.
Mixer* Audio::mixer() {
    impl_->settle(true);
    return impl_->device ? impl_->mixer.get() : nullptr;
}

} // namespace engine
