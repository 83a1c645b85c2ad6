/*
 * Builds each clip file as bytes in a string, by two separate routes. The WAV route writes a
 * 44-byte header and then clamped 16-bit samples. The Vorbis route feeds chunks of frames to the
 * encoder and drains it after each one, from blocks to packets to Ogg pages, and a final empty
 * write releases what the encoder still holds.
 */
#include "clip_writers.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tt::soundgen {

namespace {

// Low byte first, as RIFF needs on any host: 0x1234 is stored as 0x34, 0x12.
void Put16(std::string& out, std::uint16_t v) {
  out += char(v & 0xff);
  out += char(v >> 8);
}
void Put32(std::string& out, std::uint32_t v) {
  Put16(out, std::uint16_t(v & 0xffff));
  Put16(out, std::uint16_t(v >> 16));
}

void Append(std::string& out, const ogg_page& page) {
  out.append(reinterpret_cast<const char*>(page.header), page.header_len);
  out.append(reinterpret_cast<const char*>(page.body), page.body_len);
}

constexpr int kSerial = 0x54540001;
constexpr long kChunkFrames = 4096;

}  // namespace

std::string WavBytes(const Rendered& clip) {
  const std::uint32_t dataBytes = std::uint32_t(clip.samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The size counts what follows this field: 1000 mono samples are 2000 data bytes, so 2036 here
  // and 2044 in the whole file.
  Put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, std::uint16_t(clip.channels));
  Put32(out, kSampleRate);
  Put32(out, std::uint32_t(kSampleRate * clip.channels * 2));
  Put16(out, std::uint16_t(clip.channels * 2));
  Put16(out, 16);
  out += "data";
  Put32(out, dataBytes);
  for (float s : clip.samples) {
    // Clamping comes first, so a sample beyond full scale flattens instead of wrapping round in 16
    // bits.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    Put16(out, std::uint16_t(std::int16_t(v)));
  }
  return out;
}

std::optional<std::string> OggVorbisBytes(const Rendered& clip, float quality, std::string* error) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, clip.channels, kSampleRate, quality) != 0) {
    vorbis_info_clear(&info);
    *error = "the Vorbis encoder does not take these settings";
    return std::nullopt;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "TITLE", "Tottertop");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, kSerial);

  std::string out;
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  // A Vorbis decoder expects these three headers in this order, ahead of any audio.
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0)
    Append(out, page);  // the audio starts on a page of its own

  // Takes all the encoder has ready. A packet need not complete a page, so pageout may yield
  // nothing until later packets arrive.
  auto drain = [&] {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0)
          Append(out, page);
      }
    }
  };
  const long frames = long(clip.samples.size()) / clip.channels;
  for (long at = 0; at < frames; at += kChunkFrames) {
    const long n = std::min(kChunkFrames, frames - at);
    // The encoder lends one array per channel, so the interleaved samples are split here: in
    // stereo, the right side of frame 5 is sample 11.
    float** buffer = vorbis_analysis_buffer(&dsp, int(n));
    for (long i = 0; i < n; ++i)
      for (int c = 0; c < clip.channels; ++c)
        buffer[c][i] = clip.samples[(at + i) * clip.channels + c];
    vorbis_analysis_wrote(&dsp, int(n));
    drain();
  }
  // Zero frames mean the end of input; without this the last blocks would never come out.
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page) != 0)
    Append(out, page);

  // Torn down in reverse order of setup, as the block refers to the DSP state and that to the
  // info.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace tt::soundgen
