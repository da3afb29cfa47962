#pragma once
// The crew's cannons: each character fires a weapon of their own; the Weapon change
// button hands the tank over to the next living crew member.
struct Game;

// Called at the end of the tank update while the current crew member lives.
void FireWeapons(Game& g);
// Stage start: the grenade charge waits at 156, no grenade message runs.
void ResetWeaponsForStage(Game& g);
