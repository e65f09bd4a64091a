#include "machine/video/video_file.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cstring>
#include <vector>

#include "machine/printable_text.h"
#include "machine/video/descriptor_io.h"
#include "machine/video/partial_file.h"
#include "machine/video/video_clock.h"

namespace quorvane {
namespace {

std::string ErrorText(int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(error, text, sizeof text);
  return text;
}

struct CodecChoice {
  const char* encoder;
  AVPixelFormat pixels;
  // Options of the encoder: name, value, name, value, ..., nullptr.
  std::vector<const char*> options;
  // Every frame a key frame that stands alone, so that a frame showing the
  // same as the last can be the last one's packet again, with no encoding.
  bool intraOnly = false;
};

// Each codec tuned to go well ahead of real time on one core: the picture
// is mostly still, so the encoders' fastest settings lose little. The
// settings were chosen by measurement (bench/machine/video): each keeps the
// picture at least as close to the lossless frames as before.
CodecChoice VideoCodecChoice(VideoCodec codec, int threads) {
  switch (codec) {
    case VideoCodec::kH264:
      // The fastest preset without B-frames or adaptive quantisation: the
      // latter runs on the caller's thread and held back the encoder's
      // threads; crf 26 keeps the mean error below that of crf 23 with both.
      return {"libx264",
              AV_PIX_FMT_YUV420P,
              {"preset", "ultrafast", "crf", "26", "x264-params", "aq-mode=0:bframes=0"}};
    case VideoCodec::kVp9:
      // Speed 9 is libvpx's fastest; the screen tuning sharpens the
      // picture's edges. The static threshold lets the encoder skip the
      // blocks that barely change, most of a still picture (beyond 5000 it
      // skips no more); crf 29 keeps the picture closer than crf 30 without
      // it. 960 pixels allow two tile columns, one per thread.
      return {"libvpx-vp9",
              AV_PIX_FMT_YUV420P,
              {"deadline", "realtime", "speed", "9", "tune-content", "screen", "static-thresh",
               "5000", "crf", "29", "b", "0", "row-mt", "1", "lag-in-frames", "0", "tile-columns",
               threads > 1 ? "1" : "0"}};
    case VideoCodec::kFfv1:
      // Key frames only: 0.8 % larger than one every two seconds, as fast.
      return {"ffv1", AV_PIX_FMT_BGR0, {"level", "3", "slices", threads > 4 ? "12" : "4"}, true};
    case VideoCodec::kX264Rgb:
      return {"libx264rgb", AV_PIX_FMT_BGR0, {"preset", "ultrafast", "qp", "0"}};
    case VideoCodec::kGif:
      break;  // written by the program's own GIF writer
  }
  return {};
}

struct AudioChoice {
  const char* encoder;
  AVSampleFormat samples;
  std::int64_t bitRate;  // 0: the codec's own (lossless)
};

AudioChoice AudioCodecChoice(AudioCodec codec) {
  switch (codec) {
    case AudioCodec::kAac:
      return {"aac", AV_SAMPLE_FMT_FLTP, 96'000};
    case AudioCodec::kOpus:
      return {"libopus", AV_SAMPLE_FMT_S16, 64'000};
    case AudioCodec::kFlac:
      return {"flac", AV_SAMPLE_FMT_S16, 0};
    case AudioCodec::kNone:
      break;
  }
  return {};
}

}  // namespace

struct VideoFile::State {
  ~State() { Release(); }

  bool Fail(const std::string& reason) {
    if (failure.empty()) failure = "cannot write the video " + PrintableText(path) + ": " + reason;
    return false;
  }
  bool Fail(const std::string& what, int error) {
    // A failed write is told by its cause (a full disk, a size limit), not by
    // the muxer's general complaint.
    if (output != nullptr && output->pb != nullptr && output->pb->error < 0) {
      error = output->pb->error;
    }
    return Fail(what.empty() ? ErrorText(error) : what + ": " + ErrorText(error));
  }

  bool OpenVideo(const VideoSettings& settings);
  bool OpenAudio(const VideoSettings& settings);
  bool Encode(AVCodecContext* codec, AVStream* stream, const AVFrame* frame);
  bool Write(const AVCodecContext* codec, const AVStream* stream);
  bool SendVideo();
  bool SendLastVideoAgain();
  bool SendSound(int count);
  void Release();

  std::string path;
  PartialFile file;
  std::string failure;
  bool created = false;
  bool opened = false;
  AVFormatContext* output = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* audio = nullptr;
  AVStream* videoStream = nullptr;
  AVStream* audioStream = nullptr;
  AVFrame* picture = nullptr;  // the frame in the encoder's pixels
  AVFrame* sound = nullptr;
  AVPacket* packet = nullptr;
  AVPacket* lastVideo = nullptr;  // the last frame's packet, kept when frames stand alone
  FrameSize size;
  std::unique_ptr<FramePainter> painter;  // straight into the encoder's frame
  // Frames sent to the encoder, and so also the timestamp of the next one.
  std::int64_t frames = 0;
  int soundFrame = 0;              // samples in each frame of sound the encoder takes
  std::int64_t samples = 0;        // sound samples sent to the encoder
  std::vector<std::int16_t> held;  // sound not yet a whole encoder frame
};

void VideoFile::State::Release() {
  av_frame_free(&picture);
  av_frame_free(&sound);
  av_packet_free(&packet);
  av_packet_free(&lastVideo);
  avcodec_free_context(&video);
  avcodec_free_context(&audio);
  if (output != nullptr) {
    CloseDescriptorIo(output->pb);
    avformat_free_context(output);
    output = nullptr;
  }
  file.Discard();
}

bool VideoFile::State::OpenVideo(const VideoSettings& settings) {
  const CodecChoice choice = VideoCodecChoice(settings.format.video, settings.threads);
  const AVCodec* codec = avcodec_find_encoder_by_name(choice.encoder);
  if (codec == nullptr) return Fail(std::string("FFmpeg has no ") + choice.encoder + " encoder");
  video = avcodec_alloc_context3(codec);
  if (video == nullptr) return Fail("", AVERROR(ENOMEM));
  video->width = size.width;
  video->height = size.height;
  video->pix_fmt = choice.pixels;
  video->time_base = AVRational{VideoClock::kRateSeconds, VideoClock::kRateFrames};
  video->framerate = AVRational{VideoClock::kRateFrames, VideoClock::kRateSeconds};
  video->sample_aspect_ratio = AVRational{1, 1};
  video->gop_size = choice.intraOnly ? 1 : 140;  // else a key frame every two seconds, to seek by
  video->thread_count = settings.threads;
  if (choice.pixels == AV_PIX_FMT_YUV420P) {
    video->colorspace = AVCOL_SPC_BT709;
    video->color_primaries = AVCOL_PRI_BT709;
    video->color_trc = AVCOL_TRC_BT709;
    video->color_range = AVCOL_RANGE_MPEG;
  } else {
    video->colorspace = AVCOL_SPC_RGB;
    video->color_range = AVCOL_RANGE_JPEG;
  }
  if ((output->oformat->flags & AVFMT_GLOBALHEADER) != 0) {
    video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  }
  AVDictionary* options = nullptr;
  for (std::size_t i = 0; i + 1 < choice.options.size(); i += 2) {
    av_dict_set(&options, choice.options[i], choice.options[i + 1], 0);
  }
  const int opened = avcodec_open2(video, codec, &options);
  av_dict_free(&options);
  if (opened < 0)
    return Fail(std::string("cannot start the ") + choice.encoder + " encoder", opened);
  if (choice.intraOnly) {
    lastVideo = av_packet_alloc();
    if (lastVideo == nullptr) return Fail("", AVERROR(ENOMEM));
  }

  videoStream = avformat_new_stream(output, nullptr);
  if (videoStream == nullptr) return Fail("", AVERROR(ENOMEM));
  videoStream->time_base = video->time_base;
  videoStream->avg_frame_rate = video->framerate;
  videoStream->r_frame_rate = video->framerate;
  const int copied = avcodec_parameters_from_context(videoStream->codecpar, video);
  if (copied < 0) return Fail("", copied);

  picture = av_frame_alloc();
  if (picture == nullptr) return Fail("", AVERROR(ENOMEM));
  picture->format = video->pix_fmt;
  picture->width = size.width;
  picture->height = size.height;
  picture->colorspace = video->colorspace;
  picture->color_range = video->color_range;
  const int buffered = av_frame_get_buffer(picture, 0);
  if (buffered < 0) return Fail("", buffered);
  return true;
}

bool VideoFile::State::OpenAudio(const VideoSettings& settings) {
  const AudioChoice choice = AudioCodecChoice(settings.format.audio);
  const AVCodec* codec = avcodec_find_encoder_by_name(choice.encoder);
  if (codec == nullptr) return Fail(std::string("FFmpeg has no ") + choice.encoder + " encoder");
  audio = avcodec_alloc_context3(codec);
  if (audio == nullptr) return Fail("", AVERROR(ENOMEM));
  audio->sample_fmt = choice.samples;
  audio->sample_rate = settings.samplesPerSecond;
  // One channel, as the samples given to AddSound are a single run.
  av_channel_layout_default(&audio->ch_layout, 1);
  audio->time_base = AVRational{1, settings.samplesPerSecond};
  if (choice.bitRate > 0) audio->bit_rate = choice.bitRate;
  if ((output->oformat->flags & AVFMT_GLOBALHEADER) != 0) {
    audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  }
  const int opened = avcodec_open2(audio, codec, nullptr);
  if (opened < 0)
    return Fail(std::string("cannot start the ") + choice.encoder + " encoder", opened);

  audioStream = avformat_new_stream(output, nullptr);
  if (audioStream == nullptr) return Fail("", AVERROR(ENOMEM));
  audioStream->time_base = audio->time_base;
  const int copied = avcodec_parameters_from_context(audioStream->codecpar, audio);
  if (copied < 0) return Fail("", copied);

  sound = av_frame_alloc();
  if (sound == nullptr) return Fail("", AVERROR(ENOMEM));
  sound->format = audio->sample_fmt;
  sound->sample_rate = audio->sample_rate;
  const int layout = av_channel_layout_copy(&sound->ch_layout, &audio->ch_layout);
  if (layout < 0) return Fail("", layout);
  // An encoder that takes any number of samples a frame gets them in 20 ms.
  soundFrame = audio->frame_size > 0 ? audio->frame_size : settings.samplesPerSecond / 50;
  // The buffer is made for a full frame, the most SendSound is given; a short last frame only
  // lowers this number. At 48000 samples a second, 20 ms are 960 samples.
  sound->nb_samples = soundFrame;
  const int buffered = av_frame_get_buffer(sound, 0);
  if (buffered < 0) return Fail("", buffered);
  return true;
}

bool VideoFile::State::Encode(AVCodecContext* codec, AVStream* stream, const AVFrame* frame) {
  const int sent = avcodec_send_frame(codec, frame);
  if (sent < 0) return Fail("cannot encode", sent);
  for (;;) {
    const int received = avcodec_receive_packet(codec, packet);
    if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return true;
    if (received < 0) return Fail("cannot encode", received);
    if (codec == video && lastVideo != nullptr) {
      av_packet_unref(lastVideo);
      const int kept = av_packet_ref(lastVideo, packet);
      if (kept < 0) return Fail("", kept);
    }
    if (!Write(codec, stream)) return false;
  }
}

// Writes the packet, which the muxer takes.
bool VideoFile::State::Write(const AVCodecContext* codec, const AVStream* stream) {
  av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
  packet->stream_index = stream->index;
  const int written = av_interleaved_write_frame(output, packet);
  if (written < 0) return Fail("", written);
  return true;
}

bool VideoFile::State::SendVideo() {
  picture->pts = frames;
  if (!Encode(video, videoStream, picture)) return false;
  ++frames;
  return true;
}

// The last frame's packet again, at the next frame's time: the same picture,
// decoded from the same bytes, with no encoding.
bool VideoFile::State::SendLastVideoAgain() {
  lastVideo->pts = frames;
  lastVideo->dts = frames;
  const int copied = av_packet_ref(packet, lastVideo);
  if (copied < 0) return Fail("", copied);
  if (!Write(video, videoStream)) return false;
  ++frames;
  return true;
}

// Sends the first count samples of held, which must hold at least that many, and then drops them.
bool VideoFile::State::SendSound(int count) {
  // The encoder may still refer to the buffer of the last frame; this gives the frame a buffer of
  // its own before it is overwritten.
  const int writable = av_frame_make_writable(sound);
  if (writable < 0) return Fail("", writable);
  sound->nb_samples = count;
  // Planar float has one plane per channel, so mono needs only the first. Dividing by 32768 maps
  // 16384 to 0.5 and -32768 to -1.
  if (audio->sample_fmt == AV_SAMPLE_FMT_FLTP) {
    auto* out = reinterpret_cast<float*>(sound->data[0]);
    for (int i = 0; i < count; ++i)
      out[i] = static_cast<float>(held[static_cast<std::size_t>(i)]) / 32768.0f;
  } else {
    std::memcpy(sound->data[0], held.data(),
                static_cast<std::size_t>(count) * sizeof(std::int16_t));
  }
  // The time base is one sample, so the count of samples already sent is the moment at which this
  // frame starts.
  sound->pts = samples;
  if (!Encode(audio, audioStream, sound)) return false;
  samples += count;
  held.erase(held.begin(), held.begin() + count);
  return true;
}

VideoFile::VideoFile() : state_(std::make_unique<State>()) {}

VideoFile::~VideoFile() = default;

bool VideoFile::Open(const std::string& path, const VideoSettings& settings) {
  // Whatever goes wrong is told in the file's failure, in one line.
  av_log_set_level(AV_LOG_QUIET);
  State& s = *state_;
  s.path = path;
  s.size = settings.size;
  s.painter = std::make_unique<FramePainter>(settings.size);
  std::string reason;
  if (!s.file.Create(path, reason)) return s.Fail(reason);
  s.created = true;

  const std::string muxer(settings.format.muxer);
  const int allocated = avformat_alloc_output_context2(&s.output, nullptr, muxer.c_str(), nullptr);
  if (allocated < 0 || s.output == nullptr) return s.Fail("no " + muxer + " container", allocated);
  // The same run makes the same file: no random identifiers, no dates.
  s.output->flags |= AVFMT_FLAG_BITEXACT;
  UseDescriptorAsOutput(*s.output, s.file.Descriptor());
  if (s.output->pb == nullptr) return s.Fail("", AVERROR(ENOMEM));
  s.packet = av_packet_alloc();
  if (s.packet == nullptr) return s.Fail("", AVERROR(ENOMEM));
  if (!s.OpenVideo(settings) || !s.OpenAudio(settings)) return false;

  AVDictionary* options = nullptr;
  // An MP4 file is put in order for playing as it loads once it is whole.
  if (muxer == "mp4") av_dict_set(&options, "movflags", "+faststart", 0);
  const int header = avformat_write_header(s.output, &options);
  av_dict_free(&options);
  if (header < 0) return s.Fail("", header);
  s.opened = true;
  return true;
}

bool VideoFile::AddFrame(const VideoPicture& picture) {
  State& s = *state_;
  if (!s.opened || !s.failure.empty()) return false;
  // A buffer the encoder still holds is replaced by a copy; the painter
  // paints a new place whole.
  const int writable = av_frame_make_writable(s.picture);
  if (writable < 0) return s.Fail("", writable);
  if (s.picture->format == AV_PIX_FMT_YUV420P) {
    // BT.709 in the limited range, as the stream says.
    s.painter->PaintYuv(
        picture,
        YuvPlanes{{s.picture->data[0], s.picture->data[1], s.picture->data[2]},
                  {s.picture->linesize[0], s.picture->linesize[1], s.picture->linesize[2]}});
  } else {
    s.painter->PaintRgb(picture, reinterpret_cast<std::uint32_t*>(s.picture->data[0]),
                        s.picture->linesize[0]);
  }
  return s.SendVideo();
}

bool VideoFile::RepeatFrame() {
  State& s = *state_;
  if (!s.opened || !s.failure.empty()) return false;
  // Only the packet of the last frame sent: an encoder that held frames back
  // would have handed back an older one.
  if (s.lastVideo != nullptr && s.lastVideo->data != nullptr && s.lastVideo->pts == s.frames - 1) {
    return s.SendLastVideoAgain();
  }
  return s.SendVideo();
}

bool VideoFile::AddSound(const std::int16_t* samples, std::size_t count) {
  State& s = *state_;
  if (!s.opened || !s.failure.empty()) return false;
  s.held.insert(s.held.end(), samples, samples + count);
  // The encoder gets whole frames and the rest waits for the next call: with frames of 1024, 1500
  // samples send one and leave 476.
  while (s.held.size() >= static_cast<std::size_t>(s.soundFrame)) {
    if (!s.SendSound(s.soundFrame)) return false;
  }
  return true;
}

bool VideoFile::Close() {
  State& s = *state_;
  if (!s.opened || !s.failure.empty()) return false;
  if (!s.held.empty()) {
    // The last sound frame: short where the encoder takes that, else filled
    // up with silence.
    const bool shortLast = (s.audio->codec->capabilities & (AV_CODEC_CAP_SMALL_LAST_FRAME |
                                                            AV_CODEC_CAP_VARIABLE_FRAME_SIZE)) != 0;
    if (!shortLast) s.held.resize(static_cast<std::size_t>(s.soundFrame), 0);
    if (!s.SendSound(static_cast<int>(s.held.size()))) return false;
  }
  if (!s.Encode(s.video, s.videoStream, nullptr) || !s.Encode(s.audio, s.audioStream, nullptr)) {
    return false;
  }
  const int trailer = av_write_trailer(s.output);
  if (trailer < 0) return s.Fail("", trailer);
  avio_flush(s.output->pb);
  if (s.output->pb->error < 0) return s.Fail("", s.output->pb->error);
  CloseDescriptorIo(s.output->pb);
  std::string reason;
  if (!s.file.Complete(reason)) return s.Fail(reason);
  s.opened = false;
  s.Release();
  return true;
}

// Stays readable after Close, since Release frees the FFmpeg objects but leaves the counts.
std::int64_t VideoFile::FramesWritten() const {
  return state_->frames;
}

bool VideoFile::Created() const {
  return state_->created;
}

const std::string& VideoFile::Failure() const {
  return state_->failure;
}

}  // namespace quorvane
