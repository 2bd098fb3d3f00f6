// Which board store a server opens (see BoardStore.h).
#include "BoardStore.h"

#include <filesystem>

#include "PostgresStore.h"
#include "SqliteStore.h"

namespace board {

std::unique_ptr<BoardStore> OpenStore(const std::string& databaseUrl, const std::string& dataDir) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (databaseUrl.rfind("postgresql://", 0) == 0 || databaseUrl.rfind("postgres://", 0) == 0)
        return std::make_unique<PostgresStore>(databaseUrl, 16);
    // SQLite can create the database file but not the directory that is to hold it.
    std::filesystem::create_directories(dataDir);
    return std::make_unique<SqliteStore>((std::filesystem::path(dataDir) / "boards.sqlite").string());
}

}  // namespace board
