// The SDL kit: pictures and effects decoded ahead on a worker thread (core/sdl_prefetch.h).
#include <string>

#include "core/sdl_kit.h"

void SdlKit::PrefetchFiles(const std::vector<FileToLoad>& files) {
    std::vector<SdlPrefetcher::Request> requests;
    if (initialised_) {
        for (const FileToLoad& f : files) {
            // Without a mixer an effect is never loaded; music is streamed, not decoded.
            if (f.sound && (!audioOpen_ || IsMusicFile(f.name))) continue;
            requests.push_back({DataPath(f.name), f.sound, TransparentKey()});
        }
    }
    prefetch_.Start(std::move(requests));
}
