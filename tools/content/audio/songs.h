#pragma once
// Every music piece of the game, composed in code.
#include "audio/sequencer.h"

Song TitleTheme();
Song StageTheme1();
Song StageTheme2();
Song StageTheme3();
Song StageTheme4();
Song StageTheme5();
Song StageTheme6();
Song BossTheme();
Song LastBossTheme();
Song ClearJingle();
Song GameOverJingle();
Song ConversationTheme();
Song FinalConversationTheme();
Song EndingTheme();
