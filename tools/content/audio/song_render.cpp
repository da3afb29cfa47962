// Turns a Song into stereo samples: every note rendered by its instrument, mixed with
// pan and gain, then a small room reverb over the whole mix.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "audio/instruments.h"
#include "audio/sequencer.h"

namespace {

// A Schroeder room: parallel combs into series all-passes, one set per side with
// slightly different lengths so the tail is wide.
struct Comb {
    std::vector<float> buf;
    size_t pos = 0;
    float feedback, damp, store = 0;
    Comb(size_t n, float fb, float d) : buf(n, 0.0f), feedback(fb), damp(d) {}
    float Process(float x) {
        float y = buf[pos];
        store = y * (1 - damp) + store * damp;
        buf[pos] = x + store * feedback;
        if (++pos == buf.size()) pos = 0;
        return y;
    }
};

struct AllPass {
    std::vector<float> buf;
    size_t pos = 0;
    explicit AllPass(size_t n) : buf(n, 0.0f) {}
    float Process(float x) {
        float b = buf[pos];
        float y = -x + b;
        buf[pos] = x + b * 0.5f;
        if (++pos == buf.size()) pos = 0;
        return y;
    }
};

struct Room {
    std::vector<Comb> combs;
    std::vector<AllPass> passes;
    Room(int rate, int spread) {
        const int lengths[4] = {1116, 1188, 1277, 1356};
        for (int n : lengths) combs.emplace_back(size_t((n + spread) * rate / 44100), 0.8f, 0.3f);
        passes.emplace_back(size_t((556 + spread) * rate / 44100));
        passes.emplace_back(size_t((441 + spread) * rate / 44100));
    }
    float Process(float x) {
        float y = 0;
        for (Comb& c : combs) y += c.Process(x);
        for (AllPass& a : passes) y = a.Process(y);
        return y * 0.25f;
    }
};

}  // namespace

std::vector<float> RenderSong(const Song& song, int rate) {
    const double secPerBeat = 60.0 / song.bpm;
    const double bodySeconds = song.lengthBeats * secPerBeat;
    const size_t body = size_t(bodySeconds * rate + 0.5);
    const size_t total = song.loop ? body : body + size_t(song.tailSeconds * rate);

    std::vector<float> left(total, 0.0f), right(total, 0.0f), send(total, 0.0f);

    // Notes that repeat (every kick, every bass note of a riff) are rendered once.
    std::map<std::tuple<int, int, long, int>, Wave> cache;

    for (const Track& tr : song.tracks) {
        float gl = tr.gain * float(std::sqrt(0.5 * (1 - tr.pan)));
        float gr = tr.gain * float(std::sqrt(0.5 * (1 + tr.pan)));
        for (const Note& n : tr.notes) {
            double gate = n.len * secPerBeat;
            long gateKey = IsDrum(tr.inst) ? 0 : long(gate * 1000 + 0.5);
            int velKey = int(n.vel * 8 + 0.5);
            auto key = std::make_tuple(int(tr.inst), n.pitch, gateKey, velKey);
            auto it = cache.find(key);
            if (it == cache.end())
                it = cache.emplace(key, RenderNote(tr.inst, n.pitch, gate, velKey / 8.0f, rate)).first;
            const Wave& w = it->second;
            size_t start = size_t(n.beat * secPerBeat * rate + 0.5);
            float v = n.vel;
            for (size_t i = 0; i < w.s.size(); ++i) {
                size_t at = start + i;
                if (song.loop) at %= body;  // the tail of the last bar rings into the first
                else if (at >= total) break;
                float x = w.s[i] * v;
                left[at] += x * gl;
                right[at] += x * gr;
                send[at] += x * tr.gain * tr.reverb;
            }
        }
    }

    // The rendered notes are not needed any more; many pieces are made at once, so their
    // memory goes now rather than at the end.
    cache.clear();

    // The room. A looping piece runs the room over its body twice and keeps the second
    // pass, so the reverb tail at the loop point is the one the end leaves behind.
    Room roomL(rate, 0), roomR(rate, 23);
    int passes = song.loop ? 2 : 1;
    for (int p = 0; p < passes; ++p) {
        bool keep = p == passes - 1;
        for (size_t i = 0; i < total; ++i) {
            float l = roomL.Process(send[i]), r = roomR.Process(send[i]);
            if (keep) {
                left[i] += l;
                right[i] += r;
            }
        }
    }

    std::vector<float>().swap(send);

    // A gentle low cut keeps the sub-bass from eating the headroom.
    std::vector<float> out(total * 2);
    OnePole hl, hr;
    hl.Set(30, rate);
    hr.Set(30, rate);
    if (song.loop)  // start the filters in the state the end of the loop leaves them in
        for (size_t i = 0; i < total; ++i) hl.High(left[i]), hr.High(right[i]);
    double sumSq = 0, peak = 0;
    for (size_t i = 0; i < total; ++i) {
        float l = hl.High(left[i]), r = hr.High(right[i]);
        out[2 * i] = l;
        out[2 * i + 1] = r;
        sumSq += double(l) * l + double(r) * r;
        peak = std::max({peak, double(std::fabs(l)), double(std::fabs(r))});
    }
    // Every piece at about the same loudness, never clipping.
    double rms = std::sqrt(sumSq / double(std::max<size_t>(1, out.size())));
    double g = std::min(0.17 / std::max(rms, 1e-9), 0.92 / std::max(peak, 1e-9));
    for (float& s : out) s = float(s * g);
    if (!song.loop) {
        // The end fades to true silence.
        size_t fade = std::min(total, size_t(rate / 2));
        for (size_t i = 0; i < fade; ++i) {
            float k = float(i) / float(fade);
            out[2 * (total - 1 - i)] *= k;
            out[2 * (total - 1 - i) + 1] *= k;
        }
    }
    return out;
}
