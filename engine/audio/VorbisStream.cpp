/*
 * Streams Ogg Vorbis files through stb_vorbis. open checks the file and the sample rate before it
 * builds a VorbisStream, which then owns the decoder until its destructor closes it; read and
 * rewind work directly on that decoder.
 */
#include "engine/audio/VorbisStream.h"

#include <fstream>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {

std::unique_ptr<VorbisStream> VorbisStream::open(const std::filesystem::path& file, std::string& error) {
    int code = 0;
    stb_vorbis* decoder = stb_vorbis_open_filename(file.string().c_str(), &code, nullptr);
    if (!decoder) {
        error = "not Ogg Vorbis (decoder error " + std::to_string(code) + ")";
        return nullptr;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(decoder);
    if (info.sample_rate != static_cast<unsigned>(kOutputRate)) {
        // No VorbisStream owns the decoder yet, so this path has to close it itself.
        stb_vorbis_close(decoder);
        error = std::to_string(info.sample_rate) + " Hz, not " + std::to_string(kOutputRate) + " Hz";
        return nullptr;
    }
    // The constructor is private, which rules out make_unique.
    return std::unique_ptr<VorbisStream>(new VorbisStream(decoder));
}

VorbisStream::~VorbisStream() { stb_vorbis_close(decoder_); }

std::size_t VorbisStream::read(std::span<std::int16_t> out) {
    // Mono tracks come out on both sides; more channels are folded into two.
    const int frames = stb_vorbis_get_samples_short_interleaved(decoder_, kOutputChannels, out.data(),
                                                                static_cast<int>(out.size()));
    return static_cast<std::size_t>(frames) * kOutputChannels;
}

bool VorbisStream::rewind() { return stb_vorbis_seek_start(decoder_) != 0; }

bool isOggFile(const std::filesystem::path& file) {
    char magic[4] = {};
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened or is shorter than four bytes fails the read and counts as not
    // Ogg.
    return in.read(magic, sizeof magic) && std::string_view(magic, sizeof magic) == "OggS";
}

} // namespace engine
