// The save record's reading and writing: any text, read as the record's JSON or as the scrambled
// bytes of a save file, loads without a fault; a record that loads writes a text that loads back
// to the same record and writes the same text again, and its scrambled form unscrambles to it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "CargarYGuardar/SaveFile.h"
#include "CargarYGuardar/CargarYGuardar.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Serialization/Utf.h"

namespace {
using Datos = CargarYGuardar::DatosAGuardar;

void roundTrip(std::string_view json) {
    std::string error, odd;
    const auto datos = Datos::fromJson(json, error, &odd);
    if (!datos) return;
    // What the load's error line names must be printable whatever the file held.
    for (char c : odd)
        if (static_cast<unsigned char>(c) < 0x20) std::abort();
    const std::string written = datos->toJson();
    const auto back = Datos::fromJson(written, error);
    if (!back || back->toJson() != written) std::abort();

    // Written as the file holds it, and read back the way loading does.
    const auto units = engine::utf::toUtf16(written);
    if (!units) std::abort();
    const std::string onDisk = engine::utf::toUtf8(savefile::Encriptar(*units));
    const auto scrambled = engine::utf::toUtf16(onDisk);
    if (!scrambled || engine::utf::toUtf8(savefile::Encriptar(*scrambled)) != written) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The scrambling byte is a setting: a world without a data folder holds the default.
    static engine::World* world = [] {
        engine::Log::setSink([](const engine::LogLine&) {});
        return new engine::World();
    }();
    (void)world;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    roundTrip(bytes);
    if (auto units = engine::utf::toUtf16(bytes))
        roundTrip(engine::utf::toUtf8(savefile::Encriptar(*units)));
    return 0;
}
