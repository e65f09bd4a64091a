/*
 * Reads a video file back through FFmpeg so that tests can compare its frames, times and sound
 * with what was meant to be written. DecodeVideo opens the file, picks one picture stream and, if
 * there is one, a sound stream, and feeds their packets to two decoders that share one packet and
 * one frame. Decoded pictures go through FrameReader, which notes their times and passes converted
 * pixels to the visitor; decoded sound is appended by TakeSound. Both decoders are flushed after
 * the last packet, and only then is sound from before time 0 cut off. MeanError compares two
 * converted frames.
 */
#include "tests/machine/video/decoded_video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace quorvane::testing {
namespace {

// Owns its codec context. Freeing a null context does nothing, so one that was never opened can be
// destroyed too. It is passed by reference, since a copy would free the context twice.
struct Decoder {
  AVCodecContext* context = nullptr;
  int stream = -1;
  ~Decoder() { avcodec_free_context(&context); }
};

// On failure `stream` may already hold a valid index, as when no decoder exists for the codec, so
// callers must go by the result and not by the index.
bool OpenDecoder(AVFormatContext* input, AVMediaType type, Decoder& decoder) {
  decoder.stream = av_find_best_stream(input, type, -1, -1, nullptr, 0);
  if (decoder.stream < 0) return false;
  const AVCodecParameters* parameters = input->streams[decoder.stream]->codecpar;
  const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
  if (codec == nullptr) return false;
  decoder.context = avcodec_alloc_context3(codec);
  // Has to be set before avcodec_open2, which sets up the threading.
  decoder.context->thread_count = 1;
  return avcodec_parameters_to_context(decoder.context, parameters) >= 0 &&
         avcodec_open2(decoder.context, codec, nullptr) >= 0;
}

// Keeps references to the video and the visitor, so both must outlive it. The converter and the
// pixel buffer are made for the first frame and reused, which takes the later frames to have the
// same size and format.
class FrameReader {
 public:
  FrameReader(DecodedVideo& video, const FrameVisitor& visit, AVRational timeBase)
      : video_(video), visit_(visit), timeBase_(timeBase) {}
  ~FrameReader() { sws_freeContext(converter_); }

  void Take(const AVFrame* frame) {
    const std::int64_t pts = frame->best_effort_timestamp;
    // Noted before the visitor is looked at, so the times are complete without one; the frame
    // number below also relies on it. A timestamp of 14 in a time base of 1/1000 gives 0.014 s.
    video_.frameTimes.push_back(static_cast<double>(pts) * av_q2d(timeBase_));
    if (!visit_) return;
    if (converter_ == nullptr) {
      const auto format = static_cast<AVPixelFormat>(frame->format);
      // Input and output have the same size, so only the colours are converted. BGR0 puts blue in
      // the first byte, which a little-endian machine reads as 0x00RRGGBB.
      converter_ = sws_getContext(
          frame->width, frame->height, format, frame->width, frame->height, AV_PIX_FMT_BGR0,
          SWS_POINT | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr, nullptr, nullptr);
      const bool yuv = (av_pix_fmt_desc_get(format)->flags & AV_PIX_FMT_FLAG_RGB) == 0;
      if (yuv) {
        // Frames not marked BT.709, untagged ones included, are converted with the BT.601 matrix.
        const int* matrix = sws_getCoefficients(
            frame->colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_ITU601);
        const int fullRange = frame->color_range == AVCOL_RANGE_JPEG ? 1 : 0;
        // The output is full range. Brightness 0 and the two values of 1 << 16, which is 1.0 in
        // 16.16 fixed point, leave brightness, contrast and saturation unchanged.
        sws_setColorspaceDetails(converter_, matrix, fullRange, matrix, 1, 0, 1 << 16, 1 << 16);
      }
      pixels_.resize(static_cast<std::size_t>(frame->width) * frame->height);
    }
    std::uint8_t* planes[1] = {reinterpret_cast<std::uint8_t*>(pixels_.data())};
    const int strides[1] = {frame->width * 4};
    sws_scale(converter_, frame->data, frame->linesize, 0, frame->height, planes, strides);
    // The fourth byte is no colour: whatever the conversion put there goes.
    for (std::uint32_t& pixel : pixels_) pixel &= 0xFFFFFF;
    // The count already includes this frame, so the first is number 0. The next frame overwrites
    // the buffer, so a visitor that wants to keep the pixels must copy them.
    visit_(static_cast<int>(video_.frameTimes.size()) - 1, pixels_);
  }

 private:
  DecodedVideo& video_;
  const FrameVisitor& visit_;
  AVRational timeBase_;
  SwsContext* converter_ = nullptr;
  std::vector<std::uint32_t> pixels_;
};

void TakeSound(DecodedVideo& video, const AVFrame* frame, AVRational timeBase) {
  // Only the first frame sets the start, since `sound` is empty only until its samples are added.
  // Without a timestamp the start stays 0.
  if (video.sound.empty() && frame->pts != AV_NOPTS_VALUE) {
    video.soundStart = static_cast<double>(frame->pts) * av_q2d(timeBase);
  }
  const auto format = static_cast<AVSampleFormat>(frame->format);
  // The first channel: every sample of a plane of its own, else every
  // channels-th.
  const int step = av_sample_fmt_is_planar(format) ? 1 : frame->ch_layout.nb_channels;
  for (int i = 0; i < frame->nb_samples; ++i) {
    const int at = i * step;
    // Mapping to the packed format lets planar and interleaved samples of one type share a case.
    switch (av_get_packed_sample_fmt(format)) {
      case AV_SAMPLE_FMT_FLT:
        video.sound.push_back(reinterpret_cast<const float*>(frame->data[0])[at]);
        break;
      case AV_SAMPLE_FMT_S16:
        // Dividing by a power of two is exact in a float, so a lossless sample of 4000 compares
        // equal to 4000.0f / 32768.
        video.sound.push_back(reinterpret_cast<const std::int16_t*>(frame->data[0])[at] / 32768.0f);
        break;
      case AV_SAMPLE_FMT_S32:
        video.sound.push_back(static_cast<float>(
            reinterpret_cast<const std::int32_t*>(frame->data[0])[at] / 2147483648.0));
        break;
      default:
        // Other sample formats give silence, which keeps the length of the sound right.
        video.sound.push_back(0);
        break;
    }
  }
}

}  // namespace

DecodedVideo DecodeVideo(const std::string& path, const FrameVisitor& visit) {
  DecodedVideo video;
  // This applies to the whole process and stays in force after the return.
  av_log_set_level(AV_LOG_QUIET);
  AVFormatContext* input = nullptr;
  if (avformat_open_input(&input, path.c_str(), nullptr, nullptr) < 0) {
    video.failure = "cannot open " + path;
    return video;
  }
  // Holds the address of `input`, as avformat_close_input takes a pointer to the pointer. Being
  // declared before the decoders, it closes the file after their contexts are freed, on each
  // return from here on.
  const std::unique_ptr<AVFormatContext*, void (*)(AVFormatContext**)> closer(&input,
                                                                              avformat_close_input);
  if (avformat_find_stream_info(input, nullptr) < 0) {
    video.failure = "no streams found in " + path;
    return video;
  }
  video.container = input->iformat->name;
  if (input->duration != AV_NOPTS_VALUE) {
    video.duration = static_cast<double>(input->duration) / AV_TIME_BASE;
  }
  Decoder picture;
  Decoder sound;
  if (!OpenDecoder(input, AVMEDIA_TYPE_VIDEO, picture)) {
    video.failure = "no video stream that decodes in " + path;
    return video;
  }
  const AVStream* pictureStream = input->streams[picture.stream];
  video.videoCodec = avcodec_get_name(pictureStream->codecpar->codec_id);
  video.pixelFormat = av_get_pix_fmt_name(picture.context->pix_fmt);
  video.width = picture.context->width;
  video.height = picture.context->height;
  video.frameRateNumerator = pictureStream->avg_frame_rate.num;
  video.frameRateDenominator = pictureStream->avg_frame_rate.den;
  // A file without sound is no failure: its audio fields keep their defaults.
  const bool hasSound = OpenDecoder(input, AVMEDIA_TYPE_AUDIO, sound);
  AVRational soundBase{1, 1};
  if (hasSound) {
    video.audioCodec = avcodec_get_name(input->streams[sound.stream]->codecpar->codec_id);
    video.sampleRate = sound.context->sample_rate;
    video.channels = sound.context->ch_layout.nb_channels;
    soundBase = input->streams[sound.stream]->time_base;
  }

  FrameReader frames(video, visit, pictureStream->time_base);
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  // One packet may yield no frame or several, so this takes frames until the decoder wants more
  // input or has ended. The decoder is told apart by its address.
  const auto drain = [&](Decoder& decoder) {
    while (avcodec_receive_frame(decoder.context, frame) >= 0) {
      if (&decoder == &picture) {
        frames.Take(frame);
      } else {
        TakeSound(video, frame, soundBase);
      }
      av_frame_unref(frame);
    }
  };
  while (av_read_frame(input, packet) >= 0) {
    // Packets of other streams get no decoder but are still released below.
    Decoder* decoder = packet->stream_index == picture.stream             ? &picture
                       : hasSound && packet->stream_index == sound.stream ? &sound
                                                                          : nullptr;
    if (decoder != nullptr && avcodec_send_packet(decoder->context, packet) >= 0) drain(*decoder);
    av_packet_unref(packet);
  }
  // A null packet makes the decoder give up the frames it held back for reordering; without it the
  // last ones could be missing.
  avcodec_send_packet(picture.context, nullptr);
  drain(picture);
  if (hasSound) {
    avcodec_send_packet(sound.context, nullptr);
    drain(sound);
  }
  av_frame_free(&frame);
  av_packet_free(&packet);
  // A codec's lead-in (Opus's pre-skip) comes before the track's time 0,
  // where a player starts the sound.
  if (video.soundStart < 0) {
    // Adding 0.5 rounds to the nearest sample: a start of -0.0065 s at 48000 Hz drops 312 samples.
    // The lead can span several decoded frames, so it is cut only once all sound is in.
    const auto lead = static_cast<std::size_t>(-video.soundStart * video.sampleRate + 0.5);
    video.sound.erase(
        video.sound.begin(),
        video.sound.begin() + static_cast<std::ptrdiff_t>(std::min(lead, video.sound.size())));
    video.soundStart = 0;
  }
  return video;
}

// `expected` must have at least as many pixels as `actual`. An empty `actual` gives 0 / 0, which
// is not a number.
double MeanError(const std::vector<std::uint32_t>& actual,
                 const std::vector<std::uint32_t>& expected) {
  long long sum = 0;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    for (const int shift : {0, 8, 16}) {
      // The shift binds before the mask, and the casts to int let a difference go below zero
      // instead of wrapping. One pixel of 0x102030 against 0x102033 differs by 3, 0 and 0, a mean
      // of 1.
      sum += std::abs(static_cast<int>(actual[i] >> shift & 0xFF) -
                      static_cast<int>(expected[i] >> shift & 0xFF));
    }
  }
  return static_cast<double>(sum) / (3.0 * static_cast<double>(actual.size()));
}

}  // namespace quorvane::testing
