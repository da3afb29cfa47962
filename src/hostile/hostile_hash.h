#pragma once
// The enemy bullets and parts in the state fingerprint (images are left out).
class StateHasher;
struct Game;

void HashHostile(StateHasher& h, const Game& g);
