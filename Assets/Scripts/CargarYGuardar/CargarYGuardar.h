#pragma once
// The save component. The whole saved game is "datos.json" in the private data folder: the 38
// game-wide values of the record below as compact JSON, scrambled (see SaveFile.h).
//
// At its creation it converts older save files (through `migrador`) and, if it is the first save
// component of the run, loads the file into the game-wide values; creation comes before every
// start, so every start sees the loaded values. A file that cannot be read as a save (one larger
// than savefile::kMaxBytes included) is moved aside under a new name (never overwritten) and
// the game starts from the no-file values. A save that lacks a member, or has one the record does
// not know, loads as it is, but a copy of its bytes is kept beside it first, with an error line:
// one damaged byte in a name would otherwise cost a value without a word. A file that is there but
// cannot be opened (no permission) is left as it is, and nothing is saved over it in that run.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "CargarYGuardar/SavedFields.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "RunStatics.h"

class MigradorDeDatos;

class CargarYGuardar : public engine::Behaviour {
public:
    // One field per saved game-wide value (SavedFields.h), named like it, in the order of the
    // file's members. A new record is all zeros and false, which is what a member missing from the
    // file gives.
    struct DatosAGuardar {
#define BODYGUARD_FIELD(type, name, owner, noFile, legacy) type name{};
        BODYGUARD_SAVED_FIELDS(BODYGUARD_FIELD)
#undef BODYGUARD_FIELD

        bool operator==(const DatosAGuardar&) const = default;

        // A copy of the current game-wide values, each from the value of the same name.
        static DatosAGuardar fromCurrentValues();
        // What a game without a save file starts with: the starting equipment.
        static DatosAGuardar noFileValues();
        // Puts every field into the game-wide value of the same name.
        void copyToCurrentValues() const;

        // Calls f(key, field, legacy record) for every field, in the order of the file.
        template <class F>
        void forEachField(F&& f) {
#define BODYGUARD_VISIT(type, name, owner, noFile, legacy)                                                   \
    f(std::string_view(#name), name, LegacyRecord::legacy);
            BODYGUARD_SAVED_FIELDS(BODYGUARD_VISIT)
        }
        template <class F>
        void forEachField(F&& f) const {BODYGUARD_SAVED_FIELDS(BODYGUARD_VISIT)
#undef BODYGUARD_VISIT
        }

        // Compact JSON: every field in order, floats in the shortest form that reads back exactly.
        std::string toJson() const;
        // Members in any order; unknown ones are ignored and missing ones stay 0 or false. A text
        // that is not one JSON object, or a member of the wrong type, gives nullopt and `error`.
        // When `oddMembers` is given it receives which members were unknown or missing ("" when none).
        static std::optional<DatosAGuardar> fromJson(std::string_view json, std::string& error,
                                                     std::string* oddMembers = nullptr);
    };

    static inline engine::Ref<CargarYGuardar> instance;
    static inline bool primeraVez = true;

    engine::Ref<MigradorDeDatos> migrador;

    void awake() override;

    // Rewrites the whole file from the current game-wide values. Saving needs nothing of a
    // component but the path, which is the same for all of them, so it is static: a scene without
    // a save component of its own still saves to the same file. Until the file has been loaded in
    // this run nothing is written, so values not yet loaded never replace saved progress.
    static void Guardar();
    // Sets the game-wide values from the file, or to the no-file values when there is none.
    void Cargar();

private:
    // The file every save goes to, set by each save component at its creation; the scrambler is
    // savefile::Encriptar, shared with the conversion of older files.
    static inline std::filesystem::path rutaArchivoJson;
    // Set when the file must not be saved over in this run (it could not be opened, or the copy of
    // a file with odd members could not be kept).
    static inline bool keepOffFile_ = false;
    static inline const RunStatics runStatics{instance, primeraVez, rutaArchivoJson, keepOffFile_};
};
