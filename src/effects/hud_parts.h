#pragma once
// The pieces of the stage screen composition, in the order it draws them.
struct Game;

// A point of the play view pulled back onto its edge along the line from the tank's
// screen point (240, 320), when it lies outside 0..480.
struct ViewPoint {
    double x, y;
    bool outside;
};
ViewPoint PullOntoPlayView(double x, double y);

// The money paid for the wrecks of the last 64 frames, next to them.
void DrawRewardNumbers(Game& g);
// Arrows from the tank toward the stage's objectives, and a mark on the ones in sight.
void DrawObjectiveArrows(Game& g);
// The message box: the first of the crew's, the stage's and the warnings that applies.
void DrawHudMessages(Game& g);
// The panel at the right: crew, levels, fuel, scores, money, stage and frame rate.
void DrawHudPanel(Game& g);
// The result screen of a cleared stage (clear timer above 160).
void DrawStageResult(Game& g);
