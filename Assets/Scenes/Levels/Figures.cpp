/*
 * Turns a figure's written description into what the renderer and animator take. parts() walks the
 * pieces in order, finds each parent among those already turned into parts, and looks its colour
 * up in the palette. track() and clip() turn the keys of a pose into a shared, read-only animation
 * clip.
 */
#include "Scenes/Levels/Figures.h"

#include <string>

#include "Engine/Core/Log.h"

namespace scenes::levels::figures {

std::vector<engine::RenderPart> parts(const std::vector<Piece>& pieces,
                                      const std::vector<engine::Color>& palette, engine::Vec3 shift) {
    std::vector<engine::RenderPart> out;
    out.reserve(pieces.size());
    for (const Piece& p : pieces) {
        int parent = -1;
        if (p.parent) {
            for (std::size_t i = 0; i < out.size() && parent < 0; ++i)
                if (out[i].name == p.parent) parent = static_cast<int>(i);
            if (parent < 0)
                engine::Log::error(std::string("figure: part ") + p.name + " hangs from " + p.parent +
                                   ", which does not come before it; it hangs from the figure");
        }
        // A joint without a size skips the palette check, so its default colour index 0 raises no
        // error even with an empty palette.
        engine::Color colour = engine::Color::white();
        if (p.size != engine::Vec3::zero()) {
            if (p.colour < palette.size())
                colour = palette[p.colour];
            else
                engine::Log::error(std::string("figure: part ") + p.name + " has no colour " +
                                   std::to_string(p.colour) + " in its palette; it is white");
        }
        // The joint moves by the same shift as the centre, so the part still turns about the same
        // spot of its shape.
        out.push_back(
            {p.name, parent, p.pivot.value_or(p.centre) + shift, p.centre + shift, p.shape, p.size, colour});
    }
    return out;
}

engine::PartTrack track(const char* part, std::vector<Key> keys) {
    engine::PartTrack t{part, {}};
    t.keys.reserve(keys.size());
    for (const Key& k : keys)
        t.keys.push_back({k.time, k.move, engine::Quat::euler(k.turn)});
    return t;
}

std::shared_ptr<const engine::AnimationClip> clip(std::vector<engine::PartTrack> tracks) {
    return std::make_shared<const engine::AnimationClip>(engine::AnimationClip{std::move(tracks)});
}

} // namespace scenes::levels::figures
