/*
 * Makes a uniquely named temporary folder, and deletes it with all its contents on destruction.
 */
#include "drive/scratch_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace Drive {

ScratchFolder::ScratchFolder() {
    // mkdtemp writes the unique ending into this buffer, so the path is kept only after the call.
    std::string name = std::filesystem::temp_directory_path() / "lumagala-drive-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    }
    m_Path = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

} // namespace Drive
