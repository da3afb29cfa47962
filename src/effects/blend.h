#pragma once
// The actor tables store blending as 0 none, 1 additive, 2 alpha; the kit numbers its
// modes 0 none, 1 alpha, 2 additive.
#include "core/kit.h"

inline void SetEffectBlend(Kit& kit, int mode, int value) {
    switch (mode) {
    case 1: kit.SetBlendMode(2, value); break;
    case 2: kit.SetBlendMode(1, value); break;
    default: kit.SetBlendMode(0, 0); break;
    }
}
