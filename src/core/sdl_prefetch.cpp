// The worker that decodes pictures and effects ahead of their loads.
#include "core/sdl_prefetch.h"

#include <utility>

void SdlPrefetcher::Start(std::vector<Request> requests) {
    Clear();
    if (requests.empty()) return;
    entries_.reserve(requests.size());
    for (Request& r : requests) entries_.push_back(Entry{std::move(r)});
    worker_ = SDL_CreateThread(WorkerMain, "prefetch", this);
    // Without a worker every load decodes its file itself.
    if (!worker_) entries_.clear();
}

int SdlPrefetcher::WorkerMain(void* prefetcher) {
    static_cast<SdlPrefetcher*>(prefetcher)->Work();
    return 0;
}

void SdlPrefetcher::Work() {
    for (size_t i = 0;; ++i) {
        Request request;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // A decode struck off by its load is passed over.
            while (i < entries_.size() && entries_[i].state != State::kWaiting) ++i;
            if (stop_ || i >= entries_.size()) return;
            entries_[i].state = State::kDecoding;
            request = entries_[i].request;
        }
        SDL_Surface* surface = request.sound ? nullptr : DecodeKeyedSurface(request.file, request.key);
        Mix_Chunk* chunk = request.sound ? DecodeChunk(request.file) : nullptr;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            entries_[i].surface = surface;
            entries_[i].chunk = chunk;
            entries_[i].state = State::kDone;
        }
        decoded_.notify_all();
    }
}

bool SdlPrefetcher::Take(const std::string& file, bool sound, Entry* out) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (Entry& e : entries_) {
        if (e.taken || e.request.sound != sound || e.request.file != file) continue;
        e.taken = true;
        if (e.state == State::kWaiting) {
            // Waiting behind the worker would be slower than decoding it here.
            e.state = State::kDone;
            ++counts_.unstarted;
            return false;
        }
        if (e.state == State::kDecoding) {
            ++counts_.waited;
            decoded_.wait(lock, [&e] { return e.state == State::kDone; });
        } else {
            ++counts_.ready;
        }
        *out = e;
        e.surface = nullptr;
        e.chunk = nullptr;
        return true;
    }
    return false;
}

SDL_Surface* SdlPrefetcher::TakeSurface(const std::string& file, uint32_t key) {
    Entry e;
    if (!Take(file, false, &e) || !e.surface) return nullptr;
    if (e.request.key != key) {
        // Keyed with another transparent colour than the load asks for.
        SDL_FreeSurface(e.surface);
        return nullptr;
    }
    return e.surface;
}

Mix_Chunk* SdlPrefetcher::TakeChunk(const std::string& file) {
    Entry e;
    return Take(file, true, &e) ? e.chunk : nullptr;
}

void SdlPrefetcher::Clear() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    if (worker_) SDL_WaitThread(worker_, nullptr);
    worker_ = nullptr;
    for (Entry& e : entries_) {
        if (e.surface) SDL_FreeSurface(e.surface);
        if (e.chunk) Mix_FreeChunk(e.chunk);
    }
    entries_.clear();
    stop_ = false;
}

int SdlPrefetcher::Untaken() {
    std::lock_guard<std::mutex> lock(mutex_);
    int n = 0;
    for (const Entry& e : entries_) n += !e.taken;
    return n;
}

void SdlPrefetcher::WaitUntilDecoded() {
    std::unique_lock<std::mutex> lock(mutex_);
    decoded_.wait(lock, [this] {
        for (const Entry& e : entries_)
            if (e.state != State::kDone) return false;
        return true;
    });
}
