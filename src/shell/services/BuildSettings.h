#pragma once

namespace lumo {

enum class Publication { Standalone, Web };

enum class DisplayProfile {
    Tablet,
    FixedTablet,
    Phone,
    ScaledPhone,
    Web,
    WebHD,
    WebPhone,
    Desktop,
    DesktopHD,
    DesktopPhone,
};

enum class Edition { Lumo5, Solvaren, Wirk };

/// What was chosen when the build was configured; see cmake/Settings.cmake.
namespace BuildSettings {

extern const Publication publication;
extern const DisplayProfile profile;
extern const Edition edition;
extern const char* const configKey;
extern const char* const integratorPassword;
extern const char* const remoteHost;
extern const char* const remotePrefix;

} // namespace BuildSettings
} // namespace lumo
