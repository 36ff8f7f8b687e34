#pragma once

#include <memory>

#include "persistence/save/save_file.h"

/// Opens and writes the signed save file, with its backup. Faults are reported to telemetry and never thrown.
namespace SecureStorage {

/// Falls back on the backup, and carries a legacy file over. Null when there is no file that can be used.
std::unique_ptr<ISaveFile> LoadFile();
/// `file` may be null, which counts as a failed write.
void WriteFile(ISaveFile* file);

} // namespace SecureStorage
