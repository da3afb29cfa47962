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

// Stages 17 to 19; the twin laser and the swinging guns also ride the factory's escort
// tanks.
// Four missiles at once along the map's axes whenever its body sets the fire request.
void RunFourWayLauncher(Game& g, EnemyPart& p, int index, Enemy& host);  // 25
// Follows the tank; when its body starts a sweep (mode 1) it swings out to one side and
// rakes back across with shells, alternating sides.
void RunSweepingGun(Game& g, EnemyPart& p, int index, Enemy& host);      // 26
// Two aiming lines, then two beams from muzzles either side of its nose.
void RunTwinLaser(Game& g, EnemyPart& p, int index, Enemy& host);        // 27
// Rests pointing out to the side of the twin laser it rides on and swings forward,
// firing, whenever the line from the laser to the tank is clear.
void RunSwingingGun(Game& g, EnemyPart& p, int index, Enemy& host);      // 28
// The dome a walking bomb waits in (variant 7: the ring left round the hole): opens when
// its bomb sets the trigger, fades away when it sets the fade flag.
void RunDome(Game& g, EnemyPart& p, int index, Enemy& host);             // 29
constexpr int kDomeOpen = 6;  // the upper dome's cell once fully open
