// The SDL kit: the platform font (DejaVu through SDL2_ttf), with an outline in the edge
// colour. Rendered strings are kept as textures, since scenes draw the same lines every
// frame.
#include <algorithm>
#include <cstdio>

#include "core/sdl_kit.h"

namespace {

constexpr size_t kTextCacheSize = 256;
constexpr int kOutline = 1;

const char* FontPath(bool bold) {
    return bold ? "data/font/DejaVuSans-Bold.ttf" : "data/font/DejaVuSans.ttf";
}

}  // namespace

// The clamp comes before the comparison, so asking for 300 twice stores 200 the first time and
// leaves the cache alone the second.
void SdlKit::SetFontSize(int size) {
    size = std::clamp(size, 4, 200);
    if (size != fontSize_) ClearTextCache();
    fontSize_ = size;
}

void SdlKit::SetFontThickness(int thickness) {
    // Only crossing 6 changes the face: going from 3 to 5 keeps the cached strings, from 5 to 6
    // drops them.
    if ((thickness >= 6) != (fontThickness_ >= 6)) ClearTextCache();
    fontThickness_ = thickness;
}

TTF_Font* SdlKit::CurrentFont(int outline) {
    if (!TTF_WasInit()) return nullptr;
    // Thickness runs 0..9; the heavier half uses the bold face.
    const bool bold = fontThickness_ >= 6;
    // The size and face share one number, so size 20 gives 80 regular and 81 bold. The outline is
    // part of the key because it is set on the font object itself, so each outline needs its own.
    const auto key = std::make_pair(fontSize_ * 4 + (bold ? 1 : 0), outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(DataPath(FontPath(bold)).c_str(), fontSize_);
    if (!f) {
        fprintf(stderr, "font not loaded: %s\n", FontPath(bold));  // once per size: kept as null
    } else {
        TTF_SetFontOutline(f, outline);
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    fonts_[key] = f;
    return f;
}

// Cache entries are keyed by the text alone, so a change of size or face must empty the cache or
// old renderings would be drawn. The map and the order queue are cleared together to stay in step.
void SdlKit::ClearTextCache() {
    for (auto& [text, t] : textCache_) {
        if (t.fill) SDL_DestroyTexture(t.fill);
        if (t.edge) SDL_DestroyTexture(t.edge);
    }
    textCache_.clear();
    textOrder_.clear();
}

void SdlKit::CloseFonts() {
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    fonts_.clear();
}

// The returned pointer refers to a cache entry and holds only until that entry is evicted or the
// cache is cleared, so use it at once.
const SdlKit::TextTexture* SdlKit::TextFor(const std::string& text) {
    auto it = textCache_.find(text);
    if (it != textCache_.end()) return &it->second;
    TTF_Font* font = CurrentFont(0);
    TTF_Font* edgeFont = CurrentFont(kOutline);
    if (!font || !renderer_) return nullptr;
    // Rendered white; the colour is applied per draw through the colour modulation.
    const SDL_Color white{255, 255, 255, 255};
    TextTexture t;
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), white)) {
        t.fill = SDL_CreateTextureFromSurface(renderer_, s);
        t.w = s->w;
        t.h = s->h;
        SDL_FreeSurface(s);
    }
    if (edgeFont) {
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(edgeFont, text.c_str(), white)) {
            t.edge = SDL_CreateTextureFromSurface(renderer_, s);
            t.edgeOffset = kOutline;
            SDL_FreeSurface(s);
        }
    }
    // Eviction goes by insertion order, as a hit does not move its text back in the queue. Making
    // room before inserting keeps the cache at 256 entries or fewer.
    if (textCache_.size() >= kTextCacheSize) {
        auto old = textCache_.find(textOrder_.front());
        if (old->second.fill) SDL_DestroyTexture(old->second.fill);
        if (old->second.edge) SDL_DestroyTexture(old->second.edge);
        textCache_.erase(old);
        textOrder_.pop_front();
    }
    textOrder_.push_back(text);
    return &(textCache_[text] = t);
}

void SdlKit::DrawText(int x, int y, const std::string& text, uint32_t colour,
                      uint32_t edgeColour) {
    if (text.empty() || !renderer_) return;
    const TextTexture* t = TextFor(text);
    if (!t) return;
    auto draw = [&](SDL_Texture* tex, uint32_t c, int dx, int dy) {
        if (!tex) return;
        int w = 0, h = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
        SDL_SetTextureBlendMode(tex, blendMode_ == 2 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(tex, blendMode_ == 0 ? 255 : uint8_t(blendValue_));
        // Each colour channel is scaled by its brightness: a red of 200 with brightR_ at 128 gives
        // 200 * 128 / 255 = 100. The top byte of the colour is ignored.
        SDL_SetTextureColorMod(tex, uint8_t(((c >> 16) & 255) * brightR_ / 255),
                               uint8_t(((c >> 8) & 255) * brightG_ / 255),
                               uint8_t((c & 255) * brightB_ / 255));
        SDL_Rect dst{x + dx, y + dy, w, h};
        SDL_RenderCopy(renderer_, tex, nullptr, &dst);
    };
    // The edge goes first so the fill covers its middle. The outlined image has a one pixel
    // border, hence the shift up and left that lines up the glyphs. Equal colours mean no edge.
    if (edgeColour != colour) draw(t->edge, edgeColour, -t->edgeOffset, -t->edgeOffset);
    draw(t->fill, colour, 0, 0);
}

// Measured with the font without outline, so the edge's extra pixels are not counted; a missing
// font or a failed measurement gives 0.
int SdlKit::GetTextWidth(const std::string& text) {
    TTF_Font* font = CurrentFont(0);
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}
