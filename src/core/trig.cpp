#include "core/trig.h"

#include <cmath>

void BuildTrigTables(TrigTables& t) {
    for (int i = 0; i < 1024; ++i) {
        t.cos[i] = std::cos(i * M_PI / 512.0);
        t.sin[i] = std::sin(i * M_PI / 512.0);
    }
    // Exact zeros where the axes are, so straight moves stay on their line.
    t.cos[256] = t.cos[768] = 0.0;
    t.sin[0] = t.sin[512] = 0.0;
}
