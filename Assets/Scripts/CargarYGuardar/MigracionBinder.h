#pragma once
// Chooses, from the class name stored in an old save stream, the legacy record it is read into.
// Only the stored class name counts (the library name is whatever the old build was called), and
// only the six legacy records can come out; any other class is refused.
#include <optional>
#include <string>
#include <string_view>

class MigracionBinder {
public:
    // The name of the legacy record (LegacyDatosBase, ...), or nullopt for a class that is none.
    std::optional<std::string> BindToType(std::string_view assemblyName, std::string_view typeName) const;
};
