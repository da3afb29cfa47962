#pragma once
// The parts of the searchlight stages: the searchlight head on its post and the guns and
// launchers that rise out of the alarm hatches. The wall-fortress stage and the factory
// use them under other part types; the behaviours tell the stages apart themselves.
#include "hostile/part_state.h"

struct Game;
struct Enemy;

// Warms up after every alarm, shows its sight beam, then sweeps its arc (or, on the
// factory's fixed posts, keeps to the post's facing).
void RunSearchlight(Game& g, EnemyPart& p, int index, Enemy& host);
// Dark in their hatch until the hatch is asked open; then they brighten, make the hatch
// shootable and fire: eight shells a burst (gun) or three drones (launcher).
void RunAlarmPopUpGun(Game& g, EnemyPart& p, int index, Enemy& host);
void RunAlarmPopUpLauncher(Game& g, EnemyPart& p, int index, Enemy& host);

// A searchlight's alert level: it spots the tank only once this has reached full.
constexpr int kSearchlightAlert = 128;
