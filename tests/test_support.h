/*
 * Gives tests a folder of their own on disk and moves text to and from files unchanged byte for
 * byte. A test creates the folder object first and builds its paths with the slash operator. It
 * lets the object go last, since its end deletes the files.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace quorvex::testing {

// A fresh folder below the system's temporary folder, removed with the object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::random_device seed;
        // The random number keeps folders that exist at the same time apart.
        m_path = std::filesystem::temp_directory_path() / ("quorvex-test-" + std::to_string(seed()));
        std::filesystem::create_directories(m_path);
    }
    ~TemporaryFolder() {
        // The error_code form reports a failed removal instead of throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    // A copy would name the same folder and remove it while the first object still used it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(std::string_view relative) const { return m_path / relative; }

private:
    std::filesystem::path m_path;
};

inline void writeText(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readText(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

#ifdef QUORVEX_SOURCE_DIR
// A program folder made from the shipped data, with dat.ini set to `datIni` ("6452": 6 of 45, English).
inline void copyShippedProgramFolder(const TemporaryFolder& folder, std::string_view datIni) {
    std::filesystem::copy(std::filesystem::path(QUORVEX_SOURCE_DIR) / "data/bd", folder / "bd",
                          std::filesystem::copy_options::recursive);
    // Comes after the copy, which would throw on a dat.ini already in place.
    writeText(folder / "bd/dat.ini", datIni);
}
#endif

} // namespace quorvex::testing
