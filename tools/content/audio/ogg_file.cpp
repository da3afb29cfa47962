/*
 * Encodes interleaved stereo samples into an Ogg Vorbis file with libvorbis and libogg. The three
 * header packets go out first, then the audio passes in chunks through analysis, the bitrate stage
 * and the page stream to disk. A failed write is only remembered in a flag, so the loop still runs
 * to the end of the stream and every encoder object is released before the result is returned.
 */
#include <vorbis/vorbisenc.h>
#include <algorithm>

#include <cstdio>
#include <cstdlib>

#include "audio/file_writers.h"

static bool WritePage(FILE* f, const ogg_page& page) {
    return fwrite(page.header, 1, size_t(page.header_len), f) == size_t(page.header_len) &&
           fwrite(page.body, 1, size_t(page.body_len), f) == size_t(page.body_len);
}

// Returns false if the file can't be opened, the encoder refuses the rate or quality, or a write
// or the close fails. A failure after opening leaves the file on disk, empty or partly written.
bool WriteOgg(const std::string& path, const std::vector<float>& interleaved, int rate,
              float quality) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 2, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        fclose(f);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "tarkoven-audio");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x7A4B);  // fixed serial: the same input makes the same file

    bool ok = true;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // Flushing forces the headers out now, since Vorbis requires the audio to begin on a fresh
    // page.
    ogg_page page;
    while (ogg_stream_flush(&os, &page)) ok = ok && WritePage(f, page);

    const size_t frames = interleaved.size() / 2;
    const size_t chunk = 4096;
    size_t done = 0;
    bool eos = false;
    while (!eos) {
        // With 10000 frames n runs 4096, 4096, 1808 and then 0, which signals the end. Empty input
        // starts at 0 and gives a file without sound.
        size_t n = std::min(chunk, frames - done);
        if (n > 0) {
            float** buf = vorbis_analysis_buffer(&vd, int(n));
            for (size_t i = 0; i < n; ++i) {
                buf[0][i] = interleaved[2 * (done + i)];
                buf[1][i] = interleaved[2 * (done + i) + 1];
            }
            vorbis_analysis_wrote(&vd, int(n));
            done += n;
        } else {
            vorbis_analysis_wrote(&vd, 0);  // end of stream
        }
        // The encoder buffers across calls, so one chunk may yield no block or several.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (!eos && ogg_stream_pageout(&os, &page)) {
                    ok = ok && WritePage(f, page);
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
        if (n == 0 && !eos) {
            // Everything was submitted; flush any page still held.
            while (ogg_stream_flush(&os, &page)) {
                ok = ok && WritePage(f, page);
                if (ogg_page_eos(&page)) eos = true;
            }
            eos = true;
        }
    }

    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // fclose comes first in the test so that the file is closed even after a failed write.
    return fclose(f) == 0 && ok;
}
