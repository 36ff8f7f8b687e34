#pragma once

/// Refuses every internet socket that the process asks for from then on, on any thread, and counts the tries.
/// Local sockets stay allowed. Once installed it lasts as long as the process.
namespace InternetGuard {

/// False where the system cannot filter its calls; a test then has nothing to count.
bool Install();
int Tries();

} // namespace InternetGuard
