#include "platform/sdl/GlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>

#include "platform/content/ContentSystem.h"
#include "platform/core/PlatformLog.h"
#include "platform/render/UiBatches.h"

namespace platform::sdl {
namespace {

const char* const kVertexShader = R"(#version 330 core
uniform vec2 uScreen;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
out vec2 vUv;
out vec4 vColor;
flat out int vMode;
void main() {
  vUv = aUv;
  // Straight alpha in, premultiplied out: the blend adds what the quad covers.
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  vMode = int(aMode + 0.5);
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kFragmentShader = R"(#version 330 core
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
flat in int vMode;
out vec4 fragColor;
void main() {
  if (vMode == 1) {
    fragColor = vColor * texture(uTexture, vUv);
  } else if (vMode == 2) {
    fragColor = vColor * texture(uTexture, vUv).r;
  } else if (vMode == 3) {
    // A picture that failed to load: magenta whatever the tint, faded only by its alpha.
    fragColor = vec4(1.0, 0.0, 1.0, 1.0) * vColor.a;
  } else {
    fragColor = vColor;
  }
}
)";

uint32_t Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    PlatformLog(LogLevel::Error, std::string("The UI shader does not compile: ") + log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// Straight-alpha RGBA to premultiplied, in place.
void Premultiply(uint8_t* rgba, size_t pixels) {
  for (size_t i = 0; i < pixels; ++i, rgba += 4) {
    const unsigned a = rgba[3];
    for (int c = 0; c < 3; ++c) rgba[c] = static_cast<uint8_t>((rgba[c] * a + 127) / 255);
  }
}

void SetSampling(bool alphaOnly) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (alphaOnly) {
    // A coverage texture is one channel; the shader reads it from red.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  } else {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  }
}

}  // namespace

GlRenderer::GlRenderer(content::ContentSystem* content) : content_(content) {
  if (!BuildProgram()) return;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, rgba)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, mode)));
  glBindVertexArray(0);

  // What solid quads sample (the shader ignores it, but a texture must be bound).
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  SetSampling(false);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // Bound for an image file that failed to load (the shader draws it magenta, so a missing
  // picture is seen as one rather than passing for a white panel).
  const uint8_t magenta[4] = {255, 0, 255, 255};
  glGenTextures(1, &placeholder_);
  glBindTexture(GL_TEXTURE_2D, placeholder_);
  SetSampling(false);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, magenta);
}

GlRenderer::~GlRenderer() {
  for (auto& [id, entry] : textures_)
    if (entry.name != white_ && entry.name != placeholder_) glDeleteTextures(1, &entry.name);
  if (white_) glDeleteTextures(1, &white_);
  if (placeholder_) glDeleteTextures(1, &placeholder_);
  if (ibo_) glDeleteBuffers(1, &ibo_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (program_) glDeleteProgram(program_);
}

bool GlRenderer::BuildProgram() {
  const uint32_t vs = Compile(GL_VERTEX_SHADER, kVertexShader);
  const uint32_t fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    PlatformLog(LogLevel::Error, std::string("The UI shader program does not link: ") + log);
    glDeleteProgram(program);
    return false;
  }
  program_ = program;
  screenUniform_ = glGetUniformLocation(program_, "uScreen");
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);
  glUseProgram(0);
  return true;
}

bool GlRenderer::BeginFrame(int32_t width, int32_t height, Color clear) {
  inFrame_ = ready() && width > 0 && height > 0;
  current_ = {};
  if (!inFrame_) return false;
  width_ = width, height_ = height;
  ++frame_;
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The world's depth-tested pass goes here, ahead of the UI.
  return true;
}

void GlRenderer::DrawUi(const DrawList& list) {
  if (!inFrame_ || list.size() == 0) return;
  const std::vector<render::UiBatch> batches = render::BuildUiBatches(list);
  if (batches.empty()) return;

  // Every texture first: an upload must not fall between the vertex fill and the draws.
  struct Plan {
    uint32_t texture;
    float mode;
  };
  std::vector<Plan> plans;
  plans.reserve(batches.size());
  for (const render::UiBatch& b : batches) {
    if (!b.texture) {
      plans.push_back({white_, 0.0f});
      continue;
    }
    const CachedTexture& t = Texture(*b.texture);
    plans.push_back({t.name, t.placeholder ? 3.0f : t.failed ? 1.0f : t.alphaOnly ? 2.0f : 1.0f});
  }

  vertices_.clear();
  const auto& quads = list.quads();
  for (size_t i = 0; i < batches.size(); ++i) {
    for (uint32_t index : batches[i].quads) {
      const DrawQuad& q = quads[index];
      const float mode = q.texture ? plans[i].mode : 0.0f;
      for (const UiVertex& v : q.vertices) vertices_.push_back({v.x, v.y, v.u, v.v, v.rgba, mode});
    }
  }
  const size_t quadCount = vertices_.size() / 4;

  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Orphan last frame's storage, so the driver need not wait for it to be drawn.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(GpuVertex)), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(GpuVertex)), vertices_.data());
  if (quadCount > indexQuads_) {
    size_t want = indexQuads_ ? indexQuads_ : 256;
    while (want < quadCount) want *= 2;
    std::vector<uint32_t> indices;
    indices.reserve(want * 6);
    for (uint32_t q = 0; q < want; ++q) {
      const uint32_t b = q * 4;
      for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(b + k);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    indexQuads_ = want;
  }

  glUseProgram(program_);
  glUniform2f(screenUniform_, static_cast<float>(width_), static_cast<float>(height_));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  glActiveTexture(GL_TEXTURE0);

  size_t firstQuad = 0;
  for (size_t i = 0; i < batches.size(); ++i) {
    const render::UiBatch& b = batches[i];
    // The clip is in the list's screen pixels; scale it if the drawable has another size.
    const float sx = list.screenWidth() > 0 ? static_cast<float>(width_) / static_cast<float>(list.screenWidth()) : 1.0f;
    const float sy = list.screenHeight() > 0 ? static_cast<float>(height_) / static_cast<float>(list.screenHeight()) : 1.0f;
    const auto x0 = static_cast<GLint>(std::lround(b.clip.xMin() * sx));
    const auto y0 = static_cast<GLint>(std::lround(b.clip.yMin() * sy));
    const auto x1 = static_cast<GLint>(std::lround(b.clip.xMax() * sx));
    const auto y1 = static_cast<GLint>(std::lround(b.clip.yMax() * sy));
    glScissor(x0, y0, x1 - x0, y1 - y0);
    glBindTexture(GL_TEXTURE_2D, plans[i].texture);
    const size_t count = b.quads.size();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstQuad * 6 * sizeof(uint32_t)));
    firstQuad += count;
    ++current_.drawCalls;
  }
  current_.quads += static_cast<int32_t>(quadCount);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glUseProgram(0);
}

void GlRenderer::EndFrame() {
  if (!inFrame_) {
    last_ = current_;
    return;
  }
  inFrame_ = false;
  last_ = current_;
  EvictIdle();
}

render::FrameImage GlRenderer::ReadPixels() {
  render::FrameImage image;
  if (!ready() || width_ <= 0 || height_ <= 0) return image;
  image.width = width_, image.height = height_;
  image.rgba.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  // GL's rows run bottom up, as the image's do.
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  return image;
}

const GlRenderer::CachedTexture& GlRenderer::Texture(const UiTexture& texture) {
  CachedTexture& entry = textures_[texture.id()];
  entry.lastUsed = frame_;
  if (entry.name != 0 && (texture.isFile() || entry.version == texture.version())) return entry;
  if (texture.isFile()) {
    if (!UploadFile(entry, texture)) entry.name = placeholder_, entry.failed = entry.placeholder = true;
  } else {
    UploadMemory(entry, texture);
  }
  entry.version = texture.version();
  return entry;
}

void GlRenderer::UploadMemory(CachedTexture& entry, const UiTexture& texture) {
  const bool alpha = texture.format() == UiTexture::Format::Alpha8;
  const size_t pixels = static_cast<size_t>(std::max(texture.width(), 0)) * static_cast<size_t>(std::max(texture.height(), 0));
  const size_t want = pixels * (alpha ? 1 : 4);
  if (pixels == 0 || texture.pixels().size() < want) {
    PlatformLog(LogLevel::Warning, "A UI texture of " + std::to_string(texture.width()) + "x" +
                                       std::to_string(texture.height()) + " holds " +
                                       std::to_string(texture.pixels().size()) + " bytes; drawn as the placeholder.");
    if (entry.name == 0) entry.name = white_;
    entry.failed = true;
    return;
  }
  if (entry.name == 0 || entry.name == white_) glGenTextures(1, &entry.name);
  entry.failed = false;
  entry.alphaOnly = alpha;
  glBindTexture(GL_TEXTURE_2D, entry.name);
  SetSampling(alpha);
  if (alpha) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width(), texture.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 texture.pixels().data());
  } else {
    std::vector<uint8_t> premultiplied(texture.pixels().begin(), texture.pixels().begin() + static_cast<ptrdiff_t>(want));
    Premultiply(premultiplied.data(), pixels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 premultiplied.data());
  }
  ++current_.textureUploads;
}

bool GlRenderer::UploadFile(CachedTexture& entry, const UiTexture& texture) {
  content::ContentSystem& system = content_ ? *content_ : content::CurrentContent();
  // The content system maps the key to a file inside the content and refuses anything else.
  const std::optional<std::string> bytes = system.LoadText(texture.path());
  if (!bytes) {
    PlatformLog(LogLevel::Warning, "The image " + texture.path() + " is not in the content; drawn as the placeholder.");
    return false;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) {
    PlatformLog(LogLevel::Warning, "The image " + texture.path() + " cannot be decoded (" + IMG_GetError() + "); drawn as the placeholder.");
    return false;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    PlatformLog(LogLevel::Warning, "The image " + texture.path() + " cannot be converted to RGBA; drawn as the placeholder.");
    return false;
  }
  const int w = rgba->w, h = rgba->h;
  // SDL's rows run top down; the textures' v runs up.
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < h; ++y) {
    const auto* src = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    std::copy_n(src, static_cast<size_t>(w) * 4, pixels.data() + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  Premultiply(pixels.data(), pixels.size() / 4);

  glGenTextures(1, &entry.name);
  glBindTexture(GL_TEXTURE_2D, entry.name);
  SetSampling(false);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  entry.alphaOnly = false;
  entry.failed = false;
  ++current_.textureUploads;
  return true;
}

void GlRenderer::EvictIdle() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUsed > kTextureIdleFrames) {
      if (it->second.name != white_ && it->second.name != placeholder_) glDeleteTextures(1, &it->second.name);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform::sdl
