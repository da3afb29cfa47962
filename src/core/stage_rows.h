#pragma once
// Tables kept by stage group: each row covers the stages firstStage..lastStage. The stage
// types of the enemies, parts and bullets choose their behaviours from such tables, so a
// later stage only adds its row.
#include <cstddef>

// The row covering the stage, or null.
template <typename Row, std::size_t N>
const Row* StageRowFor(const Row (&rows)[N], int stage) {
    for (const Row& row : rows)
        if (stage >= row.firstStage && stage <= row.lastStage) return &row;
    return nullptr;
}
