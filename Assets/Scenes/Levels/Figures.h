#pragma once
// What the enemies' bodies and the client's figures share: parts written by the name of the part
// they hang from, and the keys of their poses.
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Rendering/MultiPartRenderer.h"

namespace scenes::levels::figures {

// How long a figure takes to blend into the pose of a new state.
inline constexpr float kPoseFade = 0.15f;

// One part at rest, in the figure's frame: its shape, the centre of it, and the joint it turns
// about (none: its centre). No parent: it hangs from the figure itself; a part without a size is
// a joint only. The colour is an index into the figure's palette.
struct Piece {
    const char* name;
    const char* parent = nullptr;
    engine::MeshShape shape = engine::MeshShape::Box;
    engine::Vec3 centre{};
    engine::Vec3 size{};
    std::size_t colour = 0;
    std::optional<engine::Vec3> pivot{};
};

// The pieces as the renderer's parts, every position moved by `shift` (a figure whose object
// stands above its feet). A parent not given before its child, or a colour the palette lacks, is
// an error line (the part hangs from the figure, or is white).
std::vector<engine::RenderPart> parts(const std::vector<Piece>& pieces,
                                      const std::vector<engine::Color>& palette, engine::Vec3 shift = {});

// A turn about a part's joint at `time`, and a turn with a move.
struct Key {
    float time;
    engine::Vec3 turn;
    engine::Vec3 move{};
};
engine::PartTrack track(const char* part, std::vector<Key> keys);

std::shared_ptr<const engine::AnimationClip> clip(std::vector<engine::PartTrack> tracks);

} // namespace scenes::levels::figures
