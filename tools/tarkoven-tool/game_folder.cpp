#include "game_folder.h"

#include <system_error>

namespace fs = std::filesystem;

fs::path DefaultGameFolder() {
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    if (fs::is_directory(here / "data", ec)) return here;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path beside = self.parent_path() / "game";
        if (fs::is_directory(beside / "data", ec)) return beside;
    }
    return here;
}
