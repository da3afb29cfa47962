// The worker that decodes pictures and effects ahead of their loads.
#include "core/sdl_prefetch.h"

#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The worker's decodes come from its own part of the heap, which keeps what is freed
// there for that thread; once its surfaces (and what their decoding freed on the way)
// are freed, that memory goes back to the system.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

void SdlPrefetcher::Start(std::vector<Request> requests) {
    Clear();
    if (requests.empty()) return;
    entries_.reserve(requests.size());
    for (Request& r : requests) entries_.push_back(Entry{std::move(r)});
}

void SdlPrefetcher::StartWorker() {
    if (started_ || entries_.empty()) return;
    started_ = true;
    // Without a worker every load strikes its file off and decodes it itself.
    worker_ = SDL_CreateThread(WorkerMain, "prefetch", this);
}

int SdlPrefetcher::WorkerMain(void* prefetcher) {
    // Normal priority: a load may wait for the file the worker is on, and a starved
    // worker would hold the stage start up on a busy machine.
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
        e.texture = nullptr;
        e.chunk = nullptr;
        return true;
    }
    return false;
}

bool SdlPrefetcher::TakePicture(const std::string& file, uint32_t key, Picture* out) {
    Entry e;
    if (!Take(file, false, &e)) return false;
    if (e.request.key != key) {
        // Keyed with another transparent colour than the load asks for.
        if (e.surface) SDL_FreeSurface(e.surface);
        if (e.texture) SDL_DestroyTexture(e.texture);
        return false;
    }
    *out = {e.texture, e.surface, e.w, e.h};
    return e.texture || e.surface;
}

void SdlPrefetcher::MakeTextures(TextureMaker make, void* context, double budgetMs) {
    StartWorker();
    if (budgetMs <= 0) return;
    const uint64_t start = SDL_GetPerformanceCounter();
    const double ticksPerMs = double(SDL_GetPerformanceFrequency()) / 1000.0;
    bool freed = false;
    for (size_t i = 0; i < entries_.size(); ++i) {
        {
            // Finished entries belong to this thread alone; only the state needs the lock.
            std::lock_guard<std::mutex> lock(mutex_);
            if (entries_[i].state != State::kDone) continue;
        }
        Entry& e = entries_[i];
        if (e.taken || !e.surface) continue;
        if (double(SDL_GetPerformanceCounter() - start) > budgetMs * ticksPerMs) break;
        e.texture = make(context, e.surface);
        if (!e.texture) continue;  // the load makes it again and fails as it would
        e.w = e.surface->w;
        e.h = e.surface->h;
        SDL_FreeSurface(e.surface);
        e.surface = nullptr;
        freed = true;
        ++counts_.texturesAhead;
    }
    if (freed) ReturnFreedMemory();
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
    const bool held = !entries_.empty();
    for (Entry& e : entries_) {
        if (e.surface) SDL_FreeSurface(e.surface);
        if (e.texture) SDL_DestroyTexture(e.texture);
        if (e.chunk) Mix_FreeChunk(e.chunk);
    }
    entries_.clear();
    stop_ = false;
    started_ = false;
    if (held) ReturnFreedMemory();
}

int SdlPrefetcher::Untaken() {
    std::lock_guard<std::mutex> lock(mutex_);
    int n = 0;
    for (const Entry& e : entries_) n += !e.taken;
    return n;
}

void SdlPrefetcher::WaitUntilDecoded() {
    StartWorker();
    if (!worker_) return;
    std::unique_lock<std::mutex> lock(mutex_);
    decoded_.wait(lock, [this] {
        for (const Entry& e : entries_)
            if (e.state != State::kDone) return false;
        return true;
    });
}
