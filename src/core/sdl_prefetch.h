#pragma once
// Decodes pictures and effects on a worker thread ahead of their loads, so a stage start
// only hands them out. Only the decoding runs on the worker (image files into surfaces,
// WAV files into chunks); the main thread makes the decoded pictures into textures
// between frames (MakeTextures), and the mixer's channels are never touched there.
//
// The files are decoded in the order given, which is the order the loads ask for them.
// A load takes the first decode of its file that nobody took yet: a finished one at once,
// one being decoded after it finishes, one not started is struck off and the load
// decodes the file itself. A failed decode also leaves the load to decode it itself, so
// a missing or broken file is reported as without a prefetch.
#include <SDL.h>
#include <SDL_mixer.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

class SdlPrefetcher {
public:
    struct Request {
        std::string file;  // as the loads open it
        bool sound = false;
        uint32_t key = 0;  // the transparent colour a picture is keyed with
    };
    // How the takes went, for tests and tools.
    struct Counts {
        int ready = 0;      // decoded before it was asked for
        int waited = 0;     // asked for while being decoded
        int unstarted = 0;  // asked for before the worker reached it
        int texturesAhead = 0;  // pictures made into textures before they were asked for
    };
    // A picture as a load takes it: a texture made ahead, or a surface still to be made
    // into one.
    struct Picture {
        SDL_Texture* texture = nullptr;
        SDL_Surface* surface = nullptr;
        int w = 0, h = 0;
    };
    // Makes a texture of a decoded picture, on the main thread; null when it cannot.
    using TextureMaker = SDL_Texture* (*)(void* context, SDL_Surface* s);

    SdlPrefetcher() = default;
    ~SdlPrefetcher() { Clear(); }
    SdlPrefetcher(const SdlPrefetcher&) = delete;
    SdlPrefetcher& operator=(const SdlPrefetcher&) = delete;

    // Lets go of the last list (see Clear) and takes these. The worker starts with the
    // next MakeTextures, between frames, so it does not compete with the loads of the
    // scene that usually follows the list.
    void Start(std::vector<Request> requests);
    // The decoded picture (ARGB8888, keyed with `key`) or chunk, now the caller's;
    // false / null when there is none to take and the caller decodes the file itself.
    bool TakePicture(const std::string& file, uint32_t key, Picture* out);
    Mix_Chunk* TakeChunk(const std::string& file);
    // On the main thread, between frames: makes finished pictures into textures (freeing
    // their surfaces) until `budgetMs` has passed, so the loads only hand them out.
    void MakeTextures(TextureMaker make, void* context, double budgetMs);
    // Stops the worker after the file it is on and frees every decode nobody took (its
    // textures too: call it before the renderer goes).
    void Clear();
    // Decodes held that nobody took yet (finished or not).
    int Untaken();
    // Starts the worker and waits until it has been through the whole list (for tests).
    void WaitUntilDecoded();
    Counts counts() const { return counts_; }

private:
    enum class State { kWaiting, kDecoding, kDone };
    struct Entry {
        Request request;
        State state = State::kWaiting;
        bool taken = false;
        SDL_Surface* surface = nullptr;
        SDL_Texture* texture = nullptr;  // made of the surface ahead, which is then freed
        int w = 0, h = 0;
        Mix_Chunk* chunk = nullptr;
    };

    void StartWorker();
    void Work();
    static int WorkerMain(void* prefetcher);
    // Waits for the first untaken decode of the file and hands it over; false when there
    // is none or it had not started.
    bool Take(const std::string& file, bool sound, Entry* out);

    std::mutex mutex_;
    std::condition_variable decoded_;
    std::vector<Entry> entries_;  // its size is fixed while the worker runs
    bool stop_ = false;
    // An SDL thread, not a std::thread: SDL frees what it keeps per thread (its error
    // text) only for threads it made.
    SDL_Thread* worker_ = nullptr;
    bool started_ = false;  // the worker was started (or could not be) for this list
    Counts counts_;
};

// The decoders, safe on any thread. A picture file as an ARGB8888 surface whose pixels of
// the transparent colour `key` (0xRRGGBB) are see-through; a WAV file as a chunk in the
// open mixer's format. Null when the file is missing or not what it should be.
SDL_Surface* DecodeKeyedSurface(const std::string& file, uint32_t key);
Mix_Chunk* DecodeChunk(const std::string& file);
