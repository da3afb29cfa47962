// The music files and the length each must have.
#include "audio/songs.h"
#include "audio/sound_list.h"

// Nothing is composed here: the returned lambda keeps only the function pointer, and each call to
// it composes the song afresh and renders it at kMusicRate.
static std::function<std::vector<float>()> Render(Song (*compose)()) {
    return [compose] { return RenderSong(compose(), kMusicRate); };
}

// Appends to `out` and leaves entries already there in place. The two numbers are the shortest and
// longest length allowed, in milliseconds, so a theme that is rewritten must still fit its pair.
void AddMusic(std::vector<MusicEntry>& out) {
    // Longest first: the generator hands out work in this order.
    out.push_back({"music/bgm06.ogg", 60000, 120000, Render(StageTheme6)});
    out.push_back({"music/ending.ogg", 60000, 120000, Render(EndingTheme)});
    out.push_back({"music/bgm03.ogg", 60000, 120000, Render(StageTheme3)});
    out.push_back({"music/bgm01.ogg", 60000, 120000, Render(StageTheme1)});
    out.push_back({"music/bgm04.ogg", 60000, 120000, Render(StageTheme4)});
    out.push_back({"music/demo.ogg", 50000, 120000, Render(ConversationTheme)});
    out.push_back({"music/bgm02.ogg", 60000, 120000, Render(StageTheme2)});
    out.push_back({"music/demo2.ogg", 50000, 120000, Render(FinalConversationTheme)});
    out.push_back({"music/lastboss.ogg", 60000, 120000, Render(LastBossTheme)});
    out.push_back({"music/boss.ogg", 60000, 120000, Render(BossTheme)});
    out.push_back({"music/bgm05.ogg", 60000, 120000, Render(StageTheme5)});
    out.push_back({"music/titl.ogg", 30000, 70000, Render(TitleTheme)});
    // The jingles have much tighter limits than the themes: this one must last between 5 and 15
    // seconds.
    out.push_back({"music/gameover.ogg", 5000, 15000, Render(GameOverJingle)});
    out.push_back({"music/clear.ogg", 4000, 10000, Render(ClearJingle)});
}
