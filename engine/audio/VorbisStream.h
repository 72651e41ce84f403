#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/MusicStream.h"

struct stb_vorbis;

namespace engine {

/// An Ogg Vorbis music track decoded as it plays, straight from its file: only the decoder's
/// tables and the file's small read buffer stay in memory (reading the file's bytes into memory
/// first would keep the whole track resident as well).
class VorbisStream final : public MusicStream {
public:
    /// Opens `file` for streaming; nullptr with `error` set when it is not Vorbis, or not at the
    /// output rate (such a track is decoded whole and converted instead).
    static std::unique_ptr<VorbisStream> open(const std::filesystem::path& file, std::string& error);
    ~VorbisStream() override;
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    std::size_t read(std::span<std::int16_t> out) override;
    bool rewind() override;

private:
    explicit VorbisStream(stb_vorbis* decoder) : decoder_(decoder) {}
    stb_vorbis* decoder_;
};

/// Whether `file` starts as an Ogg file does.
bool isOggFile(const std::filesystem::path& file);

} // namespace engine
