#pragma once
// The enemies of a stage's map: the loader keeps the markers, the stage start makes them
// records.
struct Game;

// A fresh enemy table, then one CreateEnemy per marker of the map in the loader's order
// (row by row, column by column), and the enemy total of the stage result from the
// layer counts. Call it right after the map is read: markers that aim at the tank take
// its position of that moment.
void CreateMapEnemies(Game& g);
