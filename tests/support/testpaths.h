// Where the tests find the checkout and the build they were made from. Both can be moved: the
// unprivileged run copies what the tests read to a folder an ordinary user can reach and points
// QB_TEST_SOURCE_DIR and QB_TEST_BUILD_DIR at it.
#pragma once

#include <QString>
#include <cstdlib>

namespace testpaths {

inline QString FromEnvOr(const char* name, const char* builtIn)
{
    const char* v = std::getenv(name);
    return QString::fromLocal8Bit(v && *v ? v : builtIn);
}

inline QString SourceDir() { return FromEnvOr("QB_TEST_SOURCE_DIR", QB_SOURCE_DIR); }
inline QString BuildDir() { return FromEnvOr("QB_TEST_BUILD_DIR", QB_BUILD_DIR); }

inline QString Fixtures() { return SourceDir() + QStringLiteral("/tests/fixtures"); }
inline QString ShippedManifest() { return SourceDir() + QStringLiteral("/assets/Quillby.exe.Manifest"); }
inline QString AppDir() { return BuildDir() + QStringLiteral("/app"); }
inline QString ShippedData() { return BuildDir() + QStringLiteral("/shipped/Data"); }

} // namespace testpaths
