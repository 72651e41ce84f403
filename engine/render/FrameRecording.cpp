/*
 * Collects a frame's draw commands in order while hashing what they contain. Triangle data goes
 * into two shared pools that the commands refer to by ranges. clear starts the next frame with
 * empty lists and a fresh signature.
 */
#include "engine/render/FrameRecording.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {

void Signature::mix(float v) { mix(std::bit_cast<std::uint32_t>(v)); }

void Signature::mix(glm::vec2 v) {
    mix(v.x);
    mix(v.y);
}

void Signature::mix(glm::vec4 v) {
    mix(v.x);
    mix(v.y);
    mix(v.z);
    mix(v.w);
}

void Signature::mixBytes(const void* bytes, std::size_t count) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < count; i += 4) {
        std::uint32_t word = 0;
        // The last word is padded with zeros: 6 bytes are mixed as one full word and one holding
        // the 2 bytes left over.
        std::memcpy(&word, p + i, std::min<std::size_t>(4, count - i));
        mix(word);
    }
}

void FrameRecording::clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    hash_ = Signature{};
}

void FrameRecording::add(const DrawCommand& c) {
    Signature& h = hash_;
    h.mix(static_cast<std::uint32_t>(c.kind));
    switch (c.kind) {
    case DrawCommand::Kind::Clear: h.mix(c.color); break;
    case DrawCommand::Kind::Clip:
        h.mix(c.clip.min);
        h.mix(c.clip.max);
        break;
    case DrawCommand::Kind::Quad:
        h.mix(static_cast<std::uint32_t>(c.texture.id));
        // mix takes 32 bits at a time, so the upper half of the id needs its own call.
        h.mix(static_cast<std::uint32_t>(c.texture.id >> 32));
        for (int i = 0; i < 4; ++i) {
            h.mix(c.quad.position[i]);
            h.mix(c.quad.uv[i]);
        }
        h.mix(c.color);
        break;
    case DrawCommand::Kind::Triangles: break; // addTriangles mixes the vertices
    }
    commands_.push_back(c);
}

void FrameRecording::addTriangles(const std::vector<ColorVertex>& vertices, const std::vector<int>& indices) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Triangles;
    // The ranges must be taken before the pools grow: with 4 vertices already stored, 3 new ones
    // get firstVertex 4 and vertexCount 3. The indices are stored as given, not shifted by
    // firstVertex.
    c.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    c.vertexCount = static_cast<std::uint32_t>(vertices.size());
    c.firstIndex = static_cast<std::uint32_t>(indices_.size());
    c.indexCount = static_cast<std::uint32_t>(indices.size());
    for (const ColorVertex& v : vertices) {
        hash_.mix(v.position);
        hash_.mix(v.color);
    }
    for (int i : indices) hash_.mix(static_cast<std::uint32_t>(i));
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    add(c);
}

} // namespace engine
