/*
 * Turns clip names into sound by running small synthesis recipes over a sample buffer. On a
 * request the bank first looks for a buffer already made for that name and length; on a miss it
 * allocates a silent one, wraps it in a Synth and runs the first matching recipe from the table.
 * Synth's methods add to what the buffer holds, so a recipe builds its sound from layers whose
 * calls overlap in time. The noise generator starts from a hash of the name, so the same name and
 * length at the same rate give the same samples.
 */
#include "App/Sound/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"

namespace app::sound {

namespace {

constexpr float kLongest = 15.f; // seconds; a clip longer than this is cut
constexpr float kDefaultLength = 0.3f;

// Writes a recipe into a buffer of the clip's length; times in seconds.
class Synth {
public:
    // The low bit of the seed is forced on, so seeds 6 and 7 both start the generator at 7.
    Synth(Samples& out, int rate, std::uint32_t seed) : out_(out), rate_(float(rate)), state_(seed | 1u) {}

    float length() const { return float(out_.size()) / rate_; }
    float noise() {
        // A linear congruential step; the unsigned arithmetic wraps at 2^32 by design.
        state_ = state_ * 1664525u + 1013904223u;
        // The low bits of such a generator repeat quickly, so only the top 24 are used. They fit a
        // float exactly, and dividing by 2^23 gives 0 to just under 2, shifted to -1 to just under
        // 1.
        return float(state_ >> 8) / float(1u << 23) - 1.f;
    }
    // Draws from the same state as noise(), so adding or moving a call changes all the noise that
    // follows in the recipe.
    float random01() { return 0.5f * (noise() + 1.f); }

    // Filtered noise from `at`, rising in `attack` and dying away with time constant `decay`;
    // `brightness` 0..1 is the filter's opening.
    void noiseBurst(float at, float gain, float attack, float decay, float brightness) {
        float low = 0;
        // After seven time constants the envelope is down to e^-7, about 0.001, so the burst can
        // stop there without a fade.
        forEach(at, decay * 7.f, [&](float t, float& s) {
            // A one-pole low-pass: each sample moves `low` by the fraction `brightness` towards
            // new noise. At 1 the noise passes whole; at 0.06 only a dull rumble is left.
            low += brightness * (noise() - low);
            s += gain * low * envelope(t, attack, decay);
        });
    }
    // A tone gliding from `from` to `to` Hz, with a few harmonics when `rich`.
    void tone(float at, float from, float to, float gain, float attack, float decay, float span,
              bool rich = false) {
        // The phase is summed sample by sample because the frequency changes: sin(2 pi f t) with a
        // moving f would glide to the wrong pitch.
        float phase = 0;
        forEach(at, span, [&](float t, float& s) {
            const float f = from + (to - from) * std::min(t / span, 1.f);
            phase += 2.f * engine::kPi * f / rate_;
            float v = std::sin(phase);
            // The weights add up to 1, so a rich tone can peak no higher than a plain one of the
            // same gain.
            if (rich) v = 0.6f * v + 0.25f * std::sin(2.f * phase) + 0.15f * std::sin(3.f * phase);
            s += gain * v * envelope(t, attack, decay) * fadeOut(t, span);
        });
    }
    // A square-ish note for the tune.
    void square(float at, float freq, float gain, float span) {
        forEach(at, span, [&](float t, float& s) {
            const float cycle = std::fmod(t * freq, 1.f);
            // The envelope still stands at e^(-1/0.6), about 0.19, when the span ends; fadeOut
            // takes it the rest of the way to silence.
            s += gain * (cycle < 0.5f ? 1.f : -1.f) * envelope(t, 0.005f, span * 0.6f) * fadeOut(t, span);
        });
    }
    // A short click: a knock of noise over a ping at `freq`.
    void click(float at, float freq, float gain) {
        noiseBurst(at, gain, 0.0005f, 0.006f, 0.7f);
        tone(at, freq, freq * 0.9f, gain * 0.5f, 0.0005f, 0.015f, 0.06f);
    }
    void thump(float at, float freq, float gain, float decay) {
        // The pitch starts at 1.6 times `freq` and drops to it: a thump at 100 Hz begins at 160.
        tone(at, freq * 1.6f, freq, gain, 0.002f, decay, decay * 6.f);
        noiseBurst(at, gain * 0.3f, 0.001f, decay * 0.4f, 0.15f);
    }

private:
    // Rise and decay run from the same moment, so a slow attack lowers the peak: attack 0.05 with
    // decay 0.08 reaches about 0.54 at its top. A zero attack starts at full level instead of
    // dividing by zero.
    static float envelope(float t, float attack, float decay) {
        const float rise = attack > 0 ? std::min(t / attack, 1.f) : 1.f;
        return rise * std::exp(-t / std::max(decay, 1e-4f));
    }
    // Ends a sound without a click at the end of its span.
    static float fadeOut(float t, float span) { return std::clamp((span - t) / 0.005f, 0.f, 1.f); }

    // Calls `f` with the time since the layer's own start and a reference to the sample. A
    // negative start counts as 0 and the end is held to the buffer, so a layer that begins past
    // the end of a short clip writes nothing.
    template <class F>
    void forEach(float at, float span, F&& f) {
        const auto first = static_cast<std::size_t>(std::max(at, 0.f) * rate_);
        const auto last = std::min(out_.size(), static_cast<std::size_t>((std::max(at, 0.f) + span) * rate_));
        for (std::size_t i = first; i < last; ++i)
            f(float(i - first) / rate_, out_[i]);
    }

    // Borrowed, not owned: the buffer must outlive the Synth.
    Samples& out_;
    float rate_;
    std::uint32_t state_;
};

using Recipe = std::function<void(Synth&)>;

void shot(Synth& s, float decay, float brightness, float boom) {
    s.noiseBurst(0, 0.9f, 0.001f, decay, brightness);
    // The boom outlasts the crack: with decay 0.06 the noise runs 0.42 s and the thump's tone 0.54
    // s.
    s.thump(0, boom, 0.7f, decay * 1.5f);
}

void explosion(Synth& s) {
    s.noiseBurst(0, 1.f, 0.004f, 0.45f, 0.06f);
    s.noiseBurst(0, 0.5f, 0.001f, 0.05f, 0.5f);
    // The falling tone is stretched over the whole clip, while the two bursts keep their lengths
    // whatever the clip's.
    s.tone(0, 70, 35, 0.8f, 0.01f, 0.6f, s.length());
}

void notes(Synth& s, std::initializer_list<float> freqs, float step, float ring) {
    float at = 0;
    for (float f : freqs) {
        // A note rings on under those after it: a step of 0.08 and a ring of 0.25 start notes 80
        // ms apart, each lasting up to 1 s.
        s.tone(at, f, f, 0.45f, 0.003f, ring, std::max(ring * 4.f, step), true);
        at += step;
    }
}

void crackle(Synth& s, float density, float gain, float brightness) {
    const float length = s.length();
    for (float t = 0; t < length;) {
        const float fade = 1.f - t / length;
        s.noiseBurst(t, gain * fade * (0.4f + 0.6f * s.random01()), 0.0005f, 0.008f, brightness);
        // The gap averages 1 / density and is never zero, so the loop ends: at density 45 the
        // bursts come about 7 to 38 ms apart.
        t += (0.3f + 1.4f * s.random01()) / density;
    }
}

// The donkey's dance: four bars of kick, hat, bass and a little lead, fitted to the clip so it
// loops without a seam.
void danceTune(Synth& s) {
    const int beats = 24;
    // The tempo follows from the clip's length: 12 s gives beats of 0.5 s.
    const float beat = s.length() / float(beats);
    const float bass[] = {55.f, 55.f, 65.4f, 49.f, 55.f, 55.f, 73.4f, 65.4f};
    const float lead[] = {440.f, 523.3f, 659.3f, 523.3f, 587.3f, 659.3f, 784.f, 659.3f};
    for (int b = 0; b < beats; ++b) {
        const float at = float(b) * beat;
        s.tone(at, 150, 45, 0.7f, 0.001f, 0.09f, beat * 0.9f);
        s.noiseBurst(at + beat * 0.5f, 0.18f, 0.0005f, 0.02f, 0.9f);
        s.square(at, bass[b % 8], 0.12f, beat * 0.45f);
        s.square(at + beat * 0.5f, bass[b % 8] * 2.f, 0.08f, beat * 0.4f);
        // The lead plays every second beat and runs 0.15 of a beat into the next. Its last note
        // starts in beat 22, so it too ends before the clip does.
        if (b % 2 == 0)
            s.tone(at + beat * 0.25f, lead[(b / 2) % 8], lead[(b / 2) % 8], 0.18f, 0.004f, beat * 0.5f,
                   beat * 0.9f, true);
    }
}

struct Entry {
    std::string_view name;
    bool prefix; // the name starts with this (the numbered variants of one sound)
    Recipe make;
};

// Built on the first call and kept for the whole run. The first match wins, so exact names must
// stand before a prefix that covers them: "DisparoPistola" after "Disparo" would never be reached.
const std::vector<Entry>& recipes() {
    static const std::vector<Entry> table = {
        // Shots, heaviest last.
        {"DisparoPistola", false, [](Synth& s) { shot(s, 0.06f, 0.6f, 110); }},
        {"DisparoFusilAsalto", false, [](Synth& s) { shot(s, 0.05f, 0.7f, 90); }},
        {"DisparoRifleFrancotirador", false, [](Synth& s) { shot(s, 0.14f, 0.45f, 60); }},
        {"Disparo", true, [](Synth& s) { shot(s, 0.07f, 0.6f, 100); }},
        {"Explosion", true, explosion},
        {"SonidoExplosion", false, explosion},
        {"MaderaRota", true, [](Synth& s) { crackle(s, 45, 0.6f, 0.35f); }},
        // The magazine, the empty trigger and handling the weapon.
        {"SinBalas", false, [](Synth& s) { s.click(0, 2400, 0.7f); }},
        {"SoltarCargador", false, [](Synth& s) { s.click(0, 900, 0.6f); }},
        {"MeterCargador", false, [](Synth& s) { s.click(0, 1300, 0.7f); }},
        {"AsegurarCargador", false,
         [](Synth& s) {
             s.click(0, 1600, 0.7f);
             s.click(0.07f, 2000, 0.6f);
         }},
        {"SacarArma", false,
         [](Synth& s) {
             s.noiseBurst(0, 0.2f, 0.05f, 0.08f, 0.3f);
             s.click(0.15f, 1500, 0.5f);
         }},
        {"GuardarArma", false,
         [](Synth& s) {
             s.click(0, 1200, 0.5f);
             s.noiseBurst(0.05f, 0.2f, 0.05f, 0.08f, 0.3f);
         }},
        {"Apuntar", false, [](Synth& s) { s.noiseBurst(0, 0.25f, 0.04f, 0.05f, 0.25f); }},
        {"Casquillo", true,
         [](Synth& s) {
             for (float at : {0.f, 0.09f, 0.15f}) {
                 // Each bounce is quieter than the last: the factor is 1, then 0.73, then 0.55.
                 s.tone(at, 3100, 3100, 0.2f * (1.f - at * 3.f), 0.0005f, 0.03f, 0.08f);
                 s.tone(at, 4700, 4700, 0.12f * (1.f - at * 3.f), 0.0005f, 0.02f, 0.06f);
             }
         }},
        {"QuitarAnilla", false,
         [](Synth& s) {
             s.click(0, 2600, 0.5f);
             s.tone(0.01f, 3400, 3300, 0.2f, 0.001f, 0.06f, 0.2f);
         }},
        {"LanzarGranada", false, [](Synth& s) { s.noiseBurst(0, 0.35f, 0.08f, 0.1f, 0.2f); }},
        {"GolpeMelee", false, [](Synth& s) { s.thump(0, 90, 0.8f, 0.05f); }},
        {"Punch", false, [](Synth& s) { s.thump(0, 100, 0.9f, 0.05f); }},
        // Steps and jumps, quiet.
        {"Paso", true, [](Synth& s) { s.thump(0, 70, 0.25f, 0.03f); }},
        {"Salto", false, [](Synth& s) { s.thump(0, 90, 0.3f, 0.04f); }},
        {"Aterrizaje", false, [](Synth& s) { s.thump(0, 60, 0.45f, 0.06f); }},
        // The sound service's effects: coins, purchases, the interface.
        {"SonidoKaching", false,
         [](Synth& s) {
             s.click(0, 3000, 0.3f);
             notes(s, {1318.5f, 1760.f}, 0.08f, 0.25f);
         }},
        {"SonidoError", false,
         [](Synth& s) {
             s.square(0, 196, 0.25f, 0.18f);
             s.square(0.2f, 155.6f, 0.25f, 0.25f);
         }},
        {"SonidoBoton", false, [](Synth& s) { s.tone(0, 1000, 1000, 0.4f, 0.002f, 0.02f, 0.08f); }},
        {"SonidoRecompensa", false,
         [](Synth& s) {
             notes(s, {523.3f, 659.3f, 784.f, 1046.5f}, 0.12f, 0.3f);
         }},
        {"SonidoCambiaArma", false,
         [](Synth& s) {
             s.click(0, 1100, 0.5f);
             s.click(0.12f, 1500, 0.4f);
         }},
        {"SonidoDeathEnemy", false, [](Synth& s) { s.tone(0, 420, 90, 0.5f, 0.01f, 0.35f, 0.9f, true); }},
        {"SonidoPuntos", false,
         [](Synth& s) {
             notes(s, {880.f, 1174.7f}, 0.09f, 0.15f);
         }},
        {"SonidoPuntos2", false,
         [](Synth& s) {
             notes(s, {1174.7f, 1568.f}, 0.09f, 0.15f);
         }},
        {"PlayerDeath", false, [](Synth& s) { s.tone(0, 330, 55, 0.6f, 0.02f, 0.8f, s.length(), true); }},
        {"Aplausos", false, [](Synth& s) { crackle(s, 60, 0.5f, 0.6f); }},
        {"SonidoEquiparSkin", false,
         [](Synth& s) {
             notes(s, {659.3f, 987.8f}, 0.1f, 0.2f);
         }},
        {"MusicaElectroBurro", false, danceTune},
    };
    return table;
}

// The pointer leads into the static table, so it stays valid; null means that no row matches.
const Entry* find(const std::string& name) {
    for (const Entry& e : recipes())
        if (e.prefix ? name.starts_with(e.name) : name == e.name) return &e;
    return nullptr;
}

// 32-bit FNV-1a, used in place of std::hash, whose values may differ between standard libraries,
// so a clip's noise stays the same everywhere.
std::uint32_t hashOf(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s)
        h = (h ^ c) * 16777619u;
    return h;
}

} // namespace

bool SoundBank::hasRecipe(const std::string& name) {
    return find(name) != nullptr;
}

std::shared_ptr<const Samples> SoundBank::samples(const engine::AudioClip& clip) {
    // A length of zero or less becomes the default, and the limit is applied before the key is
    // made, so clips of 20 s and 30 s share one entry.
    const float length = std::min(clip.length > 0 ? clip.length : kDefaultLength, kLongest);
    auto key = std::make_pair(clip.name, length);
    if (auto it = made_.find(key); it != made_.end()) return it->second;
    // The buffer must start at zero because the recipes add to it.
    auto out = std::make_shared<Samples>(static_cast<std::size_t>(length * float(rate_)), 0.f);
    Synth synth(*out, rate_, hashOf(clip.name));
    if (const Entry* e = find(clip.name)) {
        e->make(synth);
    } else {
        engine::Log::info("no sound recipe for " + clip.name + "; a click stands in for it");
        synth.click(0, 1200, 0.3f);
    }
    // The map shares ownership with the callers and has no lock, so calls on one bank must not
    // overlap between threads.
    made_.emplace(key, out);
    return out;
}

} // namespace app::sound
