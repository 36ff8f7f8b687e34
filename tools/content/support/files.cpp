/*
 * Reads, writes and lists files and provides scratch folders, reporting failures as exceptions
 * except when a scratch folder is removed.
 */
#include "support/files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

std::string ReadFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    }
    std::string bytes(fs::file_size(file), '\0');
    stream.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void WriteFile(const Path& file, std::string_view bytes) {
    // Made absolute because a bare file name has an empty parent path.
    const Path folder = fs::absolute(file).parent_path();
    fs::create_directories(folder);
    // The draft lies beside the target, so that the rename stays within one file system. The
    // thread id keeps the drafts of two threads apart, and the leading dot hides them from
    // ListFiles.
    const Path draft = folder / fmt::format(".{}.{}", file.filename().string(), gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so the check must come after it.
    stream.close();
    if (!stream) {
        fs::remove(draft);
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
    fs::rename(draft, file);
}

std::vector<Path> ListFiles(const Path& folder) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) {
        return files;
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            files.push_back(entry.path());
        }
    }
    // The iterator promises no order.
    std::ranges::sort(files);
    return files;
}

ScratchFolder::ScratchFolder(const Path& parent) {
    fs::create_directories(parent);
    std::string pattern = parent / "lumagala-XXXXXX";
    // Fills in the X's in place.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error(fmt::format("cannot make a folder in {}", parent.string()));
    }
    m_Location = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The overload with an error code does not throw for a failed removal, which would end the
    // program from a destructor.
    fs::remove_all(m_Location, ignored);
}
