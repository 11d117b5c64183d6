#include "tests/platform/video/TestVideo.h"

#include <memory>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace videotest {
namespace {

struct Writer {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* scale = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  AVStream* stream = nullptr;
  bool fileOpen = false;

  ~Writer() {
    if (fileOpen) avio_closep(&format->pb);
    av_packet_free(&packet);
    av_frame_free(&frame);
    sws_freeContext(scale);
    avcodec_free_context(&codec);
    avformat_free_context(format);
  }

  // Sends the frame (null: the end) and writes every packet the encoder has ready.
  bool Encode(AVFrame* f) {
    if (avcodec_send_frame(codec, f) < 0) return false;
    for (;;) {
      const int result = avcodec_receive_packet(codec, packet);
      if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return true;
      if (result < 0) return false;
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      if (av_interleaved_write_frame(format, packet) < 0) return false;
    }
  }
};

}  // namespace

std::string WriteVideo(const std::string& path, int frames, int rate, int width, int height,
                       const std::function<Rgb(int)>& colour) {
  Writer w;
  if (avformat_alloc_output_context2(&w.format, nullptr, "avi", path.c_str()) < 0) return "no AVI muxer";
  const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
  if (!encoder) return "no MPEG-4 encoder";
  w.stream = avformat_new_stream(w.format, nullptr);
  w.codec = avcodec_alloc_context3(encoder);
  if (!w.stream || !w.codec) return "out of memory";
  w.codec->width = width;
  w.codec->height = height;
  w.codec->time_base = AVRational{1, rate};
  w.codec->framerate = AVRational{rate, 1};
  w.codec->pix_fmt = AV_PIX_FMT_YUV420P;
  w.codec->gop_size = 6;  // key frames often, so that seeks land near their target
  w.codec->flags |= AV_CODEC_FLAG_QSCALE;
  w.codec->global_quality = FF_QP2LAMBDA * 2;
  if (w.format->oformat->flags & AVFMT_GLOBALHEADER) w.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(w.codec, encoder, nullptr) < 0) return "cannot open the encoder";
  if (avcodec_parameters_from_context(w.stream->codecpar, w.codec) < 0) return "no stream parameters";
  w.stream->time_base = w.codec->time_base;
  if (avio_open(&w.format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) return "cannot create " + path;
  w.fileOpen = true;
  if (avformat_write_header(w.format, nullptr) < 0) return "cannot write the header";

  w.frame = av_frame_alloc();
  w.packet = av_packet_alloc();
  if (!w.frame || !w.packet) return "out of memory";
  w.frame->format = w.codec->pix_fmt;
  w.frame->width = width;
  w.frame->height = height;
  if (av_frame_get_buffer(w.frame, 0) < 0) return "no frame buffer";
  w.scale = sws_getContext(width, height, AV_PIX_FMT_RGB24, width, height, w.codec->pix_fmt, SWS_BILINEAR, nullptr,
                           nullptr, nullptr);
  if (!w.scale) return "no colour conversion";
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  for (int i = 0; i < frames; ++i) {
    const Rgb c = colour(i);
    for (size_t p = 0; p < rgb.size(); p += 3) rgb[p] = c.r, rgb[p + 1] = c.g, rgb[p + 2] = c.b;
    if (av_frame_make_writable(w.frame) < 0) return "frame not writable";
    const uint8_t* source[1] = {rgb.data()};
    const int stride[1] = {width * 3};
    sws_scale(w.scale, source, stride, 0, height, w.frame->data, w.frame->linesize);
    w.frame->pts = i;
    w.frame->quality = w.codec->global_quality;
    if (!w.Encode(w.frame)) return "cannot encode frame " + std::to_string(i);
  }
  if (!w.Encode(nullptr)) return "cannot finish the stream";
  if (av_write_trailer(w.format) < 0) return "cannot write the trailer";
  return {};
}

}  // namespace videotest
