#pragma once

#include <memory>

#include "persistence/save/save_file.h"

class WriteQueue;

/// Opens and writes the signed save file, with its backup. Faults are reported to telemetry and never thrown.
namespace SecureStorage {

/// Falls back on the backup, and carries a legacy file over. Null when there is no file that can be used.
std::unique_ptr<ISaveFile> LoadFile();
/// `file` may be null, which counts as a failed write.
void WriteFile(ISaveFile* file);
/// As `WriteFile`, but the file and then its backup are written by `writes`, beside the frames.
void WriteFileLater(ISaveFile* file, WriteQueue& writes);
/// Reports the writes of `WriteFileLater` that failed since the last call.
void ReportFinishedWrites(WriteQueue& writes);

} // namespace SecureStorage
