/*
 * Turns a sound file into 16-bit samples at the output rate. The leading bytes pick the Vorbis or
 * the WAV decoder, and both hand their raw samples to one SDL conversion step, except Vorbis
 * already at the output rate, which skips it. Failures come back as an empty optional with the
 * reason in the caller's error string.
 */
#include "engine/audio/ClipDecoder.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include <SDL.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/audio/VorbisStream.h"

namespace engine {

namespace {

std::optional<Clip> decodeVorbis(const std::filesystem::path& file, std::string& error) {
    int code = 0;
    stb_vorbis* decoder = stb_vorbis_open_filename(file.string().c_str(), &code, nullptr);
    if (!decoder) {
        error = "not Ogg Vorbis (decoder error " + std::to_string(code) + ")";
        return std::nullopt;
    }
    // More than two channels are folded into two, as the stream does.
    const stb_vorbis_info info = stb_vorbis_get_info(decoder);
    const int channels = std::min(info.channels, kOutputChannels);
    // The decoder reports its length in frames, so this is multiplied by the channels: 1000 stereo
    // frames need 2000 samples.
    std::vector<std::int16_t> samples(stb_vorbis_stream_length_in_samples(decoder) * static_cast<std::size_t>(channels));
    const int frames =
        stb_vorbis_get_samples_short_interleaved(decoder, channels, samples.data(), static_cast<int>(samples.size()));
    stb_vorbis_close(decoder);
    // The decoder returns the frames it really wrote, per channel; trimming to that keeps
    // unwritten zeros from playing as a silent tail.
    samples.resize(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    if (info.sample_rate == static_cast<unsigned>(kOutputRate)) return Clip{std::move(samples), channels};
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(samples.data());
    return convertToOutput({bytes, samples.size() * sizeof(std::int16_t)}, AUDIO_S16SYS, channels,
                           static_cast<int>(info.sample_rate), error);
}

std::optional<Clip> decodeWav(const std::filesystem::path& file, std::string& error) {
    SDL_AudioSpec wav{};
    Uint8* raw = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the file handle itself, on failure too.
    if (!SDL_LoadWAV_RW(SDL_RWFromFile(file.string().c_str(), "rb"), 1, &wav, &raw, &length)) {
        error = SDL_GetError();
        return std::nullopt;
    }
    auto clip = convertToOutput({raw, length}, wav.format, wav.channels, wav.freq, error);
    // The clip owns a copy of its samples by now, so SDL's buffer can go, whether or not the
    // conversion worked.
    SDL_FreeWAV(raw);
    return clip;
}

} // namespace

std::optional<Clip> decodeClip(const std::filesystem::path& file, std::string& error) {
    return isOggFile(file) ? decodeVorbis(file, error) : decodeWav(file, error);
}

std::optional<Clip> convertToOutput(std::span<const std::uint8_t> bytes, std::uint16_t format, int channels, int rate,
                                    std::string& error) {
    SDL_AudioCVT cvt;
    const int kept = std::min(channels, kOutputChannels);
    // The range is checked before the casts to Uint8, where 256 channels would become 0.
    if (channels < 1 || channels > 255 ||
        SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS, static_cast<Uint8>(kept),
                          kOutputRate) < 0) {
        error = std::string("cannot convert its samples: ") + SDL_GetError();
        return std::nullopt;
    }
    // SDL converts in place, in a buffer len_mult times the input's size.
    std::vector<std::uint8_t> work(bytes.size() * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), bytes.data(), bytes.size());
    cvt.buf = work.data();
    cvt.len = static_cast<int>(bytes.size());
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        error = std::string("cannot convert its samples: ") + SDL_GetError();
        return std::nullopt;
    }
    // When the input already has the output format, SDL leaves len_cvt unused and the bytes pass
    // through as they came.
    const std::size_t length = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : bytes.size();
    Clip clip;
    clip.channels = kept;
    // The division drops an odd trailing byte: 1001 bytes give 500 samples, and the copy below
    // takes 1000 bytes.
    clip.samples.resize(length / sizeof(std::int16_t));
    std::memcpy(clip.samples.data(), work.data(), clip.samples.size() * sizeof(std::int16_t));
    return clip;
}

} // namespace engine
