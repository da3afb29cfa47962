/*
 * A fixed lookup from stage number to row; the braces fill StageRow in declaration order, so its
 * fields cannot be reordered alone.
 */
#include "stage/stage_table.h"

StageRow StageRowFor(int stage) {
    switch (stage) {
        case 1: case 2: case 3: return {1, 384, 44, 0, 1, 0};
        case 4: return {1, 384, 44, 'A', 7, 0};
        case 5: case 6: case 7: return {5, 384, 0, 0, 2, 0};
        case 8: return {5, 384, 0, 'B', 7, 0};
        case 9: return {9, 128, 1, 'C', 3, 1};
        case 10: case 11: return {9, 128, 0, 'C', 3, 1};
        case 12: return {9, 128, 0, 0, 7, 0};
        // Split 0 puts no object chip under the actors.
        case 13: case 14: case 15: return {13, 0, 0, 0, 4, 0};
        case 16: return {13, 0, 0, 'D', 7, 0};
        case 17: case 18: case 19: return {17, 128, 0, 'E', 5, 0};
        case 20: return {17, 128, 0, 'F', 7, 0};
        case 21: case 22: case 23: return {21, 64, 0, 'G', 6, 1};
        case 24: return {21, 64, 0, 'H', 8, 0};
        // Split 1024 lies past the 512 object chip slots, so all go under.
        case 25: return {1, 1024, 0, 0, 7, 0};
        default: return {stage, 1024, 0, 0, 1, 0};
    }
}
