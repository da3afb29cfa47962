#pragma once
// Starting a game: what the title resets on every visit and what the first stage starts
// from. Both reach into the tank and its crew's status as well as the progress.
struct Game;

// Every visit of the title: score, money, rank, upgrades, hit points and fuel of a new game.
void ResetForTitle(Game& g);
// After the title and the crew selection, before the first stage.
void NewGameInit(Game& g);
