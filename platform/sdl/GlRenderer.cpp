/*
 * Draws a frame's world lists, UI and debug GUI through OpenGL 3.3, keeping GPU copies of
 * textures, meshes and camera targets between frames. BeginFrame opens the frame and clears the
 * window, DrawWorld and DrawUi add to it, and EndFrame draws the debug GUI, publishes the counts
 * and drops long idle cache entries. World and UI lists are first cut into runs, then only the
 * span of vertices that changed since the last upload is sent, then each run is one draw call.
 * Bound textures and uniform values are remembered to skip repeated GL calls, so code that binds
 * behind them must reset them.
 */
#include "platform/sdl/GlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>

#include "platform/content/ContentSystem.h"
#include "platform/core/PlatformLog.h"
#include "platform/render/ImmediateGui.h"
#include "platform/render/UiBatches.h"

namespace platform::sdl {
namespace {

// Positions are pixels from the lower left corner, mapped to -1..1 without turning y over. The
// mode arrives as a float and is rounded before it is split: 9 is binary 1001, so the low bits
// give mode 1 and the rest slot 2. StreamUi packs it the same way, and both must change together.
const char* const kVertexShader = R"(#version 330 core
uniform vec2 uScreen;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
out vec2 vUv;
out vec4 vColor;
flat out int vMode;
flat out int vSlot;
void main() {
  vUv = aUv;
  // Straight alpha in, premultiplied out: the blend adds what the quad covers.
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  // How to sample in the low two bits, which of the batch's textures above them.
  int mode = int(aMode + 0.5);
  vMode = mode & 3;
  vSlot = mode >> 2;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// UI_TEXTURE_SLOTS is not defined here; BuildProgram inserts it before compiling. The branches
// serve one, two or four slots. With more than four, quads in the higher slots would fall through
// to the first texture, so Sample() needs a branch for each slot added.
const char* const kFragmentShader = R"(#version 330 core
uniform sampler2D uTexture[UI_TEXTURE_SLOTS];
in vec2 vUv;
in vec4 vColor;
flat in int vMode;
flat in int vSlot;
out vec4 fragColor;
// GLSL 3.30 indexes an array of samplers only with constants.
vec4 Sample() {
#if UI_TEXTURE_SLOTS > 1
  if (vSlot == 1) return texture(uTexture[1], vUv);
#endif
#if UI_TEXTURE_SLOTS > 2
  if (vSlot == 2) return texture(uTexture[2], vUv);
  if (vSlot == 3) return texture(uTexture[3], vUv);
#endif
  return texture(uTexture[0], vUv);
}
void main() {
  if (vMode == 1) {
    fragColor = vColor * Sample();
  } else if (vMode == 2) {
    fragColor = vColor * Sample().r;
  } else if (vMode == 3) {
    // A picture that failed to load: magenta whatever the tint, faded only by its alpha.
    fragColor = vec4(1.0, 0.0, 1.0, 1.0) * vColor.a;
  } else {
    fragColor = vColor;
  }
}
)";

// The world's meshes: positions, normals and UVs from the mesh cache, each instance placed by
// its own matrix and drawn in its own colour. Lit surfaces take the ambient light plus each
// light whose bit the instance carries.
const char* const kMeshVertexShader = R"(#version 330 core
uniform mat4 uViewProjection;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec4 aColor;
layout(location = 11) in float aCutoff;
layout(location = 12) in ivec2 aLight;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
flat out float vCutoff;
flat out int vLit;
flat out int vLightBits;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = aNormalMatrix * aNormal;
  vUv = aUv;
  vColor = aColor;
  vCutoff = aCutoff;
  vLit = aLight.x;
  vLightBits = aLight.y;
  gl_Position = uViewProjection * world;
}
)";

// A light vector with w 0 is a direction, otherwise a position. A point light fades linearly: with
// a range of 10, a surface 4 away gets 0.6 of it and one at 10 or beyond gets none. The array
// length 8 must match WorldDrawList::kMaxLights, since SetWorldUniforms uploads that many
// elements. Light scales only the premultiplied colour and leaves alpha, and so coverage, alone.
const char* const kMeshFragmentShader = R"(#version 330 core
uniform sampler2D uTexture;
uniform int uTextureMode;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec4 uLightVector[8];
uniform vec3 uLightColor[8];
uniform float uLightRange[8];
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
flat in float vCutoff;
flat in int vLit;
flat in int vLightBits;
out vec4 fragColor;
void main() {
  // Straight-alpha colour; textures are premultiplied, so the colour is premultiplied first.
  vec4 color = vec4(vColor.rgb * vColor.a, vColor.a);
  if (uTextureMode == 1) color *= texture(uTexture, vUv);
  else if (uTextureMode == 2) color *= texture(uTexture, vUv).r;
  else if (uTextureMode == 3) color = vec4(1.0, 0.0, 1.0, 1.0) * color.a;
  if (color.a < vCutoff) discard;
  if (vLit != 0) {
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i) {
      if ((vLightBits & (1 << i)) == 0) continue;
      vec3 toLight;
      float reach = 1.0;
      if (uLightVector[i].w == 0.0) {
        toLight = -normalize(uLightVector[i].xyz);
      } else {
        vec3 d = uLightVector[i].xyz - vWorld;
        float dist = length(d);
        toLight = dist > 0.0 ? d / dist : n;
        reach = clamp(1.0 - dist / max(uLightRange[i], 0.0001), 0.0, 1.0);
      }
      light += uLightColor[i] * max(dot(n, toLight), 0.0) * reach;
    }
    color.rgb *= light;
  }
  fragColor = color;
}
)";

// Sprites and particles: quads already in the world, with their own vertex colours and their
// item's tint and cut-off on every vertex, so one call draws the quads of many items.
const char* const kQuadVertexShader = R"(#version 330 core
uniform mat4 uViewProjection;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aTint;
layout(location = 4) in float aCutoff;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vTint;
flat out float vCutoff;
void main() {
  vUv = aUv;
  vColor = aColor;
  vTint = aTint;
  vCutoff = aCutoff;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Tint and vertex colour are multiplied while both are straight, and the product is premultiplied
// once. Two alphas of 0.5 give 0.25, and the colour is scaled by that 0.25. The cut-off test
// compares the final alpha, after the texture has had its share.
const char* const kQuadFragmentShader = R"(#version 330 core
uniform sampler2D uTexture;
uniform int uTextureMode;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vTint;
flat in float vCutoff;
out vec4 fragColor;
void main() {
  vec4 tint = vTint * vColor;
  vec4 color = vec4(tint.rgb * tint.a, tint.a);
  if (uTextureMode == 1) color *= texture(uTexture, vUv);
  else if (uTextureMode == 2) color *= texture(uTexture, vUv).r;
  else if (uTextureMode == 3) color = vec4(1.0, 0.0, 1.0, 1.0) * color.a;
  if (color.a < vCutoff) discard;
  fragColor = color;
}
)";

// The debug GUI: straight (not premultiplied) colours over its own font atlas.
const char* const kGuiVertexShader = R"(#version 330 core
uniform vec2 uScreen;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// The result keeps straight alpha, unlike the other programs here, which is why DrawImmediateGui
// sets a blend function of its own.
const char* const kGuiFragmentShader = R"(#version 330 core
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vColor * texture(uTexture, vUv);
}
)";

// Returns 0 after logging when the source does not compile, and deletes the shader then, so the
// caller owns only a non-zero result. The log buffer cuts the driver's message at 1023 characters.
uint32_t Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    PlatformLog(LogLevel::Error, std::string("A shader does not compile: ") + log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// A program from two shaders; 0 with a log line naming `what` when it does not build.
uint32_t Link(const char* vertex, const char* fragment, const char* what) {
  const uint32_t vs = Compile(GL_VERTEX_SHADER, vertex);
  // Both shaders are compiled before either result is tested, so one run logs the errors of both.
  const uint32_t fs = Compile(GL_FRAGMENT_SHADER, fragment);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return 0;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // GL only marks an attached shader for deletion and keeps it until the program goes, so the
  // program is the one name left to release.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    PlatformLog(LogLevel::Error, std::string("The ") + what + " shader program does not link: " + log);
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

// One vertex layout: a vertex array over a new vertex and index buffer, attribute i at its
// offset in a vertex of `stride` bytes. Leaves nothing bound.
struct Attribute {
  // Number of components, 1 to 4.
  GLint size;
  GLenum type;
  // GL_TRUE maps an integer onto 0..1, so a colour byte of 255 reaches the shader as 1.0.
  GLboolean normalized;
  // Bytes from the start of the vertex; it is passed to GL as a pointer because a buffer is bound.
  size_t offset;
};

// The per-instance attributes of the mesh program (locations 3 to 12) over the bound array
// buffer, from the instance `first` on.
void PointInstanceAttributes(size_t stride, size_t first, size_t modelOffset, size_t normalOffset, size_t colorOffset,
                             size_t cutoffOffset, size_t lightOffset) {
  // OpenGL 3.3 has no draw call that takes a first instance, so the start is folded into the
  // attribute offsets. If an instance took 100 bytes, first = 3 would make every field begin 300
  // bytes further on.
  const auto at = [&](size_t offset) { return reinterpret_cast<void*>(first * stride + offset); };
  const auto s = static_cast<GLsizei>(stride);
  // A mat4 attribute takes four locations, one per column: 3 to 6, with columns 16 bytes apart.
  for (GLuint c = 0; c < 4; ++c) glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, s, at(modelOffset + c * 4 * sizeof(float)));
  // The mat3 takes locations 7 to 9 with columns 12 bytes apart, packed without padding.
  for (GLuint c = 0; c < 3; ++c) glVertexAttribPointer(7 + c, 3, GL_FLOAT, GL_FALSE, s, at(normalOffset + c * 3 * sizeof(float)));
  glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, s, at(colorOffset));
  glVertexAttribPointer(11, 1, GL_FLOAT, GL_FALSE, s, at(cutoffOffset));
  glVertexAttribIPointer(12, 2, GL_INT, s, at(lightOffset));
}

// The position in `attributes` is the shader location, so the order must match the layout numbers
// in the vertex shader. The element buffer is bound while the vertex array is, because that
// binding is stored in the vertex array; each attribute records the array buffer bound at the
// moment of its pointer call.
void MakeVertexArray(uint32_t& vao, uint32_t& vbo, uint32_t& ibo, size_t stride, std::initializer_list<Attribute> attributes) {
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  glGenBuffers(1, &ibo);
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  GLuint index = 0;
  for (const Attribute& a : attributes) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index++, a.size, a.type, a.normalized, static_cast<GLsizei>(stride), reinterpret_cast<void*>(a.offset));
  }
  glBindVertexArray(0);
}

// Grows the bound index buffer of quads (two triangles of four vertices each) to cover
// `quads`, doubling, so a frame with a few more quads does not rewrite it each time.
void CoverQuads(size_t& covered, size_t quads) {
  if (quads <= covered) return;
  // Starts at 256 quads and doubles: a need for 600 goes 256, 512, 1024 and writes 6144 indices.
  // The buffer never shrinks. The vertex array that owns the index buffer must be bound on entry.
  size_t want = covered ? covered : 256;
  while (want < quads) want *= 2;
  std::vector<uint32_t> indices;
  indices.reserve(want * 6);
  // Quad q uses vertices 4q to 4q + 3, so quad 2 becomes 8, 9, 10 and 8, 10, 11. The pattern does
  // not depend on the vertices, which is why it is written only on growth.
  for (uint32_t q = 0; q < want; ++q)
    for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + k);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  covered = want;
}

// Straight-alpha RGBA to premultiplied, in place.
void Premultiply(uint8_t* rgba, size_t pixels) {
  for (size_t i = 0; i < pixels; ++i, rgba += 4) {
    const unsigned a = rgba[3];
    // Adding 127 before the division rounds to the nearest value: 200 at alpha 128 gives 25727 /
    // 255 = 100, and at alpha 255 a channel comes out unchanged.
    for (int c = 0; c < 3; ++c) rgba[c] = static_cast<uint8_t>((rgba[c] * a + 127) / 255);
  }
}

// Works on the texture bound now, so bind first. Only level 0 is ever uploaded, and GL's default
// minifying filter expects mipmaps, without which the texture would be incomplete; hence the
// explicit linear filter. The unpack alignment is global state, set here for the upload that
// follows: a coverage row 5 pixels wide is 5 bytes, which an alignment of 4 would read as 8.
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

// Leaves before making buffers or textures when the programs do not build. Needs a current GL
// context. A null `content` is allowed: UploadFile then asks the current content system.
GlRenderer::GlRenderer(content::ContentSystem* content) : content_(content) {
  if (!BuildProgram()) return;
  MakeVertexArray(vao_, vbo_, ibo_, sizeof(GpuVertex),
                  {{2, GL_FLOAT, GL_FALSE, offsetof(GpuVertex, x)},
                   {2, GL_FLOAT, GL_FALSE, offsetof(GpuVertex, u)},
                   {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(GpuVertex, rgba)},
                   {1, GL_FLOAT, GL_FALSE, offsetof(GpuVertex, mode)}});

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

// Needs the GL context that made these objects to be current still.
GlRenderer::~GlRenderer() {
  if (guiFont_) glDeleteTextures(1, &guiFont_);
  if (guiIbo_) glDeleteBuffers(1, &guiIbo_);
  if (guiVbo_) glDeleteBuffers(1, &guiVbo_);
  if (guiVao_) glDeleteVertexArrays(1, &guiVao_);
  if (guiProgram_) glDeleteProgram(guiProgram_);
  // Many entries may name the same white or placeholder texture, and a borrowed name belongs to a
  // render target. Those are skipped here and deleted once by their owners further down.
  for (auto& [id, entry] : textures_)
    if (entry.name != white_ && entry.name != placeholder_ && !entry.borrowed) glDeleteTextures(1, &entry.name);
  for (auto& [id, mesh] : meshes_) ReleaseMesh(mesh);
  for (auto& [id, target] : targets_) ReleaseTarget(target);
  for (WorldStream& w : worldStreams_) {
    glDeleteBuffers(1, &w.instanceVbo);
    glDeleteBuffers(1, &w.ibo);
    glDeleteBuffers(1, &w.vbo);
    glDeleteVertexArrays(1, &w.vao);
  }
  if (meshProgram_.name) glDeleteProgram(meshProgram_.name);
  if (quadProgram_.name) glDeleteProgram(quadProgram_.name);
  if (white_) glDeleteTextures(1, &white_);
  if (placeholder_) glDeleteTextures(1, &placeholder_);
  if (ibo_) glDeleteBuffers(1, &ibo_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (program_) glDeleteProgram(program_);
}

bool GlRenderer::BuildProgram() {
  std::string fragment = kFragmentShader;
  // GLSL wants #version ahead of everything but comments and blank space, so the define goes in
  // after the first line break.
  fragment.insert(fragment.find('\n') + 1, "#define UI_TEXTURE_SLOTS " + std::to_string(kUiTextureSlots) + "\n");
  const uint32_t program = Link(kVertexShader, fragment.c_str(), "UI");
  if (!program) return false;
  program_ = program;
  screenUniform_ = glGetUniformLocation(program_, "uScreen");
  glUseProgram(program_);
  GLint units[kUiTextureSlots];
  for (uint32_t u = 0; u < kUiTextureSlots; ++u) units[u] = static_cast<GLint>(u);
  // Element u of the sampler array reads texture unit u, the unit DrawUi binds slot u to.
  // glUniform calls act on the program in use, hence the glUseProgram around it; the values stay
  // with the program, so once is enough.
  glUniform1iv(glGetUniformLocation(program_, "uTexture"), static_cast<GLsizei>(kUiTextureSlots), units);
  glUseProgram(0);
  return BuildWorldPrograms();
}

bool GlRenderer::BuildWorldPrograms() {
  // Serves both programs although the quad shaders have no lights. A name that is absent gives
  // location -1, which GL ignores when a value is set.
  auto locate = [](Program& p) {
    p.viewProjection = glGetUniformLocation(p.name, "uViewProjection");
    p.textureMode = glGetUniformLocation(p.name, "uTextureMode");
    p.ambient = glGetUniformLocation(p.name, "uAmbient");
    p.lightCount = glGetUniformLocation(p.name, "uLightCount");
    p.lightVector = glGetUniformLocation(p.name, "uLightVector");
    p.lightColor = glGetUniformLocation(p.name, "uLightColor");
    p.lightRange = glGetUniformLocation(p.name, "uLightRange");
    glUseProgram(p.name);
    glUniform1i(glGetUniformLocation(p.name, "uTexture"), 0);
    glUseProgram(0);
  };
  meshProgram_.name = Link(kMeshVertexShader, kMeshFragmentShader, "mesh");
  quadProgram_.name = Link(kQuadVertexShader, kQuadFragmentShader, "sprite");
  if (!meshProgram_.name || !quadProgram_.name) {
    // Without both the window draws no world; the UI alone is no use to a player either.
    if (meshProgram_.name) glDeleteProgram(meshProgram_.name);
    if (quadProgram_.name) glDeleteProgram(quadProgram_.name);
    // The names are reset after deletion, so the destructor does not delete them a second time,
    // and the UI program goes too so that no half of the renderer is left.
    meshProgram_ = {}, quadProgram_ = {};
    glDeleteProgram(program_);
    program_ = 0;
    return false;
  }
  locate(meshProgram_);
  locate(quadProgram_);
  return true;
}

// Must come before the frame's draw calls, which do nothing while inFrame_ is false. The counts
// are reset even when the frame is refused, so EndFrame then publishes zeros instead of the
// previous frame's numbers.
bool GlRenderer::BeginFrame(int32_t width, int32_t height, Color clear) {
  inFrame_ = ready() && width > 0 && height > 0;
  current_ = {};
  if (!inFrame_) return false;
  width_ = width, height_ = height;
  // The caches stamp their entries with this number, and EvictIdle measures idleness in it.
  ++frame_;
  // World lists take their streams from the first one again. Handing the n-th list the buffers the
  // n-th list had last frame is what makes the comparison in StreamWorld find little to upload.
  worldList_ = 0;
  render::ImmediateGui::SetDisplaySize(static_cast<float>(width), static_cast<float>(height));
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  // A clear obeys both the scissor and the depth mask, so both are opened before it.
  glDepthMask(GL_TRUE);
  // The target holds premultiplied colour, so the clear colour is multiplied by its alpha as well.
  glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  return true;
}

// Batches the list, resolves its textures, streams the vertices, then draws each run under its
// clip. The quads keep the batches' order and depth testing is off, so later runs cover earlier
// ones.
void GlRenderer::DrawUi(const DrawList& list) {
  if (!inFrame_ || list.size() == 0) return;
  // The clips are in the list's screen pixels; scaled if the drawable has another size.
  const float sx = list.screenWidth() > 0 ? static_cast<float>(width_) / static_cast<float>(list.screenWidth()) : 1.0f;
  const float sy = list.screenHeight() > 0 ? static_cast<float>(height_) / static_cast<float>(list.screenHeight()) : 1.0f;
  render::UiBatchOptions options;
  options.merge = batching_;
  // Without batching each quad's texture goes through slot 0 alone, the baseline that the merged
  // path can be compared with.
  options.textureSlots = batching_ ? kUiTextureSlots : 1;
  // Whether a clip cuts a quad is told in the scissor's pixels, which are the list's only at scale 1.
  options.liftClips = batching_ && sx == 1.0f && sy == 1.0f;
  render::BuildUiBatches(list, uiBatches_, options);
  if (uiBatches_.runs.empty()) return;

  // Every texture first: an upload must not fall between the vertex fill and the draws.
  glActiveTexture(GL_TEXTURE0);
  // Runs in step with uiBatches_.textures, so a run's firstTexture + slot indexes both.
  uiPlans_.clear();
  for (const UiTexture* texture : uiBatches_.textures) {
    const CachedTexture& t = Texture(*texture);
    uiPlans_.push_back({t.name, t.placeholder ? 3.0f : t.failed ? 1.0f : t.alphaOnly ? 2.0f : 1.0f});
  }

  // StreamUi writes to the bound array buffer and CoverQuads to the bound vertex array's index
  // buffer, so both bindings precede those calls.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  StreamUi(list);
  const size_t quadCount = uiBatches_.quads.size();
  CoverQuads(indexQuads_, quadCount);

  glUseProgram(program_);
  // A uniform stays with its program between frames, so the size is sent only when it changes.
  if (uiScreen_[0] != width_ || uiScreen_[1] != height_) {
    glUniform2f(screenUniform_, static_cast<float>(width_), static_cast<float>(height_));
    uiScreen_[0] = width_, uiScreen_[1] = height_;
  }
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Premultiplied blending: the source is added as it is and the destination keeps 1 - alpha of
  // itself.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);

  // Zero means unknown. Earlier passes may have left other textures on these units, so the first
  // use of each slot binds afresh.
  uint32_t bound[kUiTextureSlots] = {};
  GLint scissor[4] = {-1, -1, -1, -1};
  for (const render::UiBatchList::Run& b : uiBatches_.runs) {
    // The edges are rounded, not the widths, so clips that touch still touch after scaling. At
    // scale 1.5, clips 1..2 and 2..3 become 2..3 and 3..5, with no gap or overlap.
    const auto x0 = static_cast<GLint>(std::lround(b.clip.xMin() * sx));
    const auto y0 = static_cast<GLint>(std::lround(b.clip.yMin() * sy));
    const auto x1 = static_cast<GLint>(std::lround(b.clip.xMax() * sx));
    const auto y1 = static_cast<GLint>(std::lround(b.clip.yMax() * sy));
    // The -1 start values differ from an ordinary clip, so the first run sets the scissor; later
    // runs set it only when their rectangle changes.
    if (scissor[0] != x0 || scissor[1] != y0 || scissor[2] != x1 || scissor[3] != y1) {
      glScissor(x0, y0, x1 - x0, y1 - y0);
      scissor[0] = x0, scissor[1] = y0, scissor[2] = x1, scissor[3] = y1;
    }
    for (uint32_t s = 0; s < b.textureCount; ++s) {
      const uint32_t name = uiPlans_[b.firstTexture + s].texture;
      if (bound[s] == name) continue;
      glActiveTexture(GL_TEXTURE0 + s);
      glBindTexture(GL_TEXTURE_2D, bound[s] = name);
    }
    // Six indices of four bytes per quad: a run whose first quad is 10 starts 240 bytes into the
    // index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.count * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<size_t>(b.first) * 6 * sizeof(uint32_t)));
    ++current_.drawCalls;
  }
  current_.quads += static_cast<int32_t>(quadCount);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glUseProgram(0);
}

// Rebuilds the vertices in run order over the copy kept from the last upload and sends the
// smallest single span that covers the differences. Needs vbo_ bound and uiPlans_ filled, since
// the texture mode is part of each vertex.
void GlRenderer::StreamUi(const DrawList& list) {
  const auto& quads = list.quads();
  const size_t count = uiBatches_.quads.size() * 4;
  // Another length moves what follows: everything is written, into new storage when it grew.
  const bool whole = count != vertices_.size();
  vertices_.resize(count);
  // The span starts inside out, so no change leaves low >= high. If vertices 8 and 21 change, low
  // becomes 8 and high 22, and the 14 vertices between are sent, the unchanged ones included.
  size_t low = count, high = 0, k = 0;
  for (const render::UiBatchList::Run& b : uiBatches_.runs) {
    for (uint32_t n = b.first; n < b.first + b.count; ++n) {
      const DrawQuad& q = quads[uiBatches_.quads[n]];
      const uint32_t slot = uiBatches_.slots[n];
      // Mode 2 in slot 3 packs to 2 + 4 * 3 = 14. An untextured quad is 0, which the shader draws
      // in plain colour without sampling.
      const float mode = q.texture ? uiPlans_[b.firstTexture + slot].mode + 4.0f * static_cast<float>(slot) : 0.0f;
      for (const UiVertex& v : q.vertices) {
        GpuVertex& g = vertices_[k];
        if (whole || g.x != v.x || g.y != v.y || g.u != v.u || g.v != v.v || g.rgba != v.rgba || g.mode != mode) {
          g = {v.x, v.y, v.u, v.v, v.rgba, mode};
          // k only rises, so the latest change always sets the upper end and needs no max.
          low = std::min(low, k), high = k + 1;
        }
        ++k;
      }
    }
  }
  // Also covers an empty list; an unchanged UI costs no upload at all.
  if (low >= high) return;
  // The capacity counts vertices and never drops, so a shorter list reuses the storage. New
  // storage has undefined contents, so growth sends the whole array; here that is right because a
  // new count has already marked every vertex as written.
  if (count > vertexCapacity_) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(GpuVertex)), vertices_.data(), GL_DYNAMIC_DRAW);
    vertexCapacity_ = count;
  } else {
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(low * sizeof(GpuVertex)),
                    static_cast<GLsizeiptr>((high - low) * sizeof(GpuVertex)), vertices_.data() + low);
  }
  ++current_.vertexUploads;
}

// The debug GUI is drawn before the counts are published, so last_ includes its draw calls.
// Eviction comes last, when no draw of this frame still needs a cached object.
void GlRenderer::EndFrame() {
  if (!inFrame_) {
    last_ = current_;
    return;
  }
  inFrame_ = false;
  DrawImmediateGui();
  last_ = current_;
  EvictIdle();
}

// Builds its program, buffers and font texture on the first frame that has something to show, so a
// run without the debug GUI never pays for them.
void GlRenderer::DrawImmediateGui() {
  ImDrawData* data = render::ImmediateGui::Render();
  if (data == nullptr || data->CmdListsCount == 0 || guiFailed_) return;
  if (!guiProgram_) {
    guiProgram_ = Link(kGuiVertexShader, kGuiFragmentShader, "debug GUI");
    if (!guiProgram_) {
      // Remembered so that a program that does not build is tried and logged once, not every
      // frame.
      guiFailed_ = true;
      return;
    }
    guiScreenUniform_ = glGetUniformLocation(guiProgram_, "uScreen");
    MakeVertexArray(guiVao_, guiVbo_, guiIbo_, sizeof(ImDrawVert),
                    {{2, GL_FLOAT, GL_FALSE, offsetof(ImDrawVert, pos)},
                     {2, GL_FLOAT, GL_FALSE, offsetof(ImDrawVert, uv)},
                     {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(ImDrawVert, col)}});
  }
  ImGuiIO& io = ImGui::GetIO();
  if (!guiFont_) {
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    glGenTextures(1, &guiFont_);
    glBindTexture(GL_TEXTURE_2D, guiFont_);
    SetSampling(false);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // Tells ImGui that cmd.VtxOffset is honoured, which lets one list hold more vertices than
    // 16-bit indices can reach; the base-vertex draw below is the other half of that promise.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  }
  io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(guiFont_)));

  // Display size is in GUI units, framebuffer scale in pixels per unit. A window with no area
  // leaves before any state is changed.
  const float fbW = data->DisplaySize.x * data->FramebufferScale.x, fbH = data->DisplaySize.y * data->FramebufferScale.y;
  if (fbW <= 0 || fbH <= 0) return;
  glViewport(0, 0, static_cast<GLsizei>(fbW), static_cast<GLsizei>(fbH));
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // Colours are straight here, so the source is weighted by its alpha. The alpha channel has its
  // own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  glUseProgram(guiProgram_);
  glUniform2f(guiScreenUniform_, data->DisplaySize.x, data->DisplaySize.y);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(guiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, guiVbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, guiIbo_);
  const ImVec2 origin = data->DisplayPos, scale = data->FramebufferScale;
  // ImGui can be built with 16-bit or 32-bit indices; the type follows its setting at compile
  // time.
  constexpr GLenum kIndexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList* list = data->CmdLists[n];
    // Each list refills the same two buffers with new storage, so the previous list's draws keep
    // the data they were issued with.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->VtxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawVert)),
                 list->VtxBuffer.Data, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->IdxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawIdx)),
                 list->IdxBuffer.Data, GL_STREAM_DRAW);
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      // The GUI's own callbacks are not used: every command is a textured, clipped batch.
      if (cmd.UserCallback != nullptr || cmd.ElemCount == 0) continue;
      // Clip corners come in GUI units from the top left. With origin 0, scale 2 and a framebuffer
      // 200 high, y 10..30 becomes 20..60, and the scissor then starts at 200 - 60 = 140 with
      // height 40.
      const float x0 = (cmd.ClipRect.x - origin.x) * scale.x, y0 = (cmd.ClipRect.y - origin.y) * scale.y;
      const float x1 = (cmd.ClipRect.z - origin.x) * scale.x, y1 = (cmd.ClipRect.w - origin.y) * scale.y;
      if (x1 <= x0 || y1 <= y0) continue;
      // GL's scissor counts rows from the bottom.
      glScissor(static_cast<GLint>(x0), static_cast<GLint>(fbH - y1), static_cast<GLsizei>(x1 - x0), static_cast<GLsizei>(y1 - y0));
      glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<uintptr_t>(cmd.GetTexID())));
      glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), kIndexType,
                               reinterpret_cast<void*>(static_cast<uintptr_t>(cmd.IdxOffset) * sizeof(ImDrawIdx)),
                               static_cast<GLint>(cmd.VtxOffset));
      ++current_.drawCalls;
    }
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glUseProgram(0);
  glViewport(0, 0, width_, height_);
}

// Blocks until GL has completed the commands issued so far.
void GlRenderer::Finish() {
  if (ready()) glFinish();
}

// Returns an empty image when there is nothing to read. The pixels come from the framebuffer bound
// at the time, and the size is that of the last frame BeginFrame accepted.
render::FrameImage GlRenderer::ReadPixels() {
  render::FrameImage image;
  if (!ready() || width_ <= 0 || height_ <= 0) return image;
  image.width = width_, image.height = height_;
  image.rgba.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  // An RGBA row is a multiple of four bytes, so this alignment adds no padding and the rows fit
  // the image exactly.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  // GL's rows run bottom up, as the image's do.
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  return image;
}

// Finds or makes the GL texture for `texture` and stamps it as used this frame. It may upload,
// which changes the texture bound to the active unit, so callers resolve textures before they bind
// them.
const GlRenderer::CachedTexture& GlRenderer::Texture(const UiTexture& texture) {
  CachedTexture& entry = textures_[texture.id()];
  entry.lastUsed = frame_;
  if (texture.isRenderTarget()) {
    // What its camera drew (cleared to nothing until one has).
    const RenderTarget* target = Target(texture);
    entry.name = target ? target->color : white_;
    // The colour texture belongs to targets_; the borrowed mark keeps the destructor and EvictIdle
    // from deleting it through this entry.
    entry.borrowed = target != nullptr, entry.failed = target == nullptr, entry.alphaOnly = false;
    return entry;
  }
  if (entry.name != 0 && (texture.isFile() || entry.version == texture.version())) return entry;
  if (texture.isFile()) {
    if (!UploadFile(entry, texture)) entry.name = placeholder_, entry.failed = entry.placeholder = true;
  } else {
    UploadMemory(entry, texture);
  }
  // Stored after a failure too, so a memory texture with too few bytes is logged once per version.
  entry.version = texture.version();
  return entry;
}

// Uploads pixels the program made itself. Negative sizes count as 0, and data shorter than the
// size demands is refused, because glTexImage2D would read past its end.
void GlRenderer::UploadMemory(CachedTexture& entry, const UiTexture& texture) {
  const bool alpha = texture.format() == UiTexture::Format::Alpha8;
  const size_t pixels = static_cast<size_t>(std::max(texture.width(), 0)) * static_cast<size_t>(std::max(texture.height(), 0));
  const size_t want = pixels * (alpha ? 1 : 4);
  if (pixels == 0 || texture.pixels().size() < want) {
    PlatformLog(LogLevel::Warning, "A UI texture of " + std::to_string(texture.width()) + "x" +
                                       std::to_string(texture.height()) + " holds " +
                                       std::to_string(texture.pixels().size()) + " bytes; drawn as the placeholder.");
    // An entry without a texture borrows the shared white one.
    if (entry.name == 0) entry.name = white_;
    entry.failed = true;
    return;
  }
  // The white texture is shared, so an entry that stood on it gets a name of its own first;
  // uploading into white_ would change every untextured item.
  if (entry.name == 0 || entry.name == white_) glGenTextures(1, &entry.name);
  entry.failed = false;
  entry.alphaOnly = alpha;
  glBindTexture(GL_TEXTURE_2D, entry.name);
  // The bind above went past the world pass's record of what is bound. Zero makes DrawWorldRun
  // bind again.
  boundWorldTexture_ = 0;
  SetSampling(alpha);
  if (alpha) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width(), texture.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 texture.pixels().data());
  } else {
    // Works on a copy, because the texture's own pixels have to stay straight for its next change.
    std::vector<uint8_t> premultiplied(texture.pixels().begin(), texture.pixels().begin() + static_cast<ptrdiff_t>(want));
    Premultiply(premultiplied.data(), pixels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 premultiplied.data());
  }
  ++current_.textureUploads;
}

// Reads, decodes, turns over and premultiplies an image file. Returns false, with a log line and
// the entry untouched, at the first step that fails; Texture() then installs the placeholder.
bool GlRenderer::UploadFile(CachedTexture& entry, const UiTexture& texture) {
  content::ContentSystem& system = content_ ? *content_ : content::CurrentContent();
  // The content system maps the key to a file inside the content and refuses anything else.
  const std::optional<std::string> bytes = system.LoadText(texture.path());
  if (!bytes) {
    PlatformLog(LogLevel::Warning, "The image " + texture.path() + " is not in the content; drawn as the placeholder.");
    return false;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  // The 1 hands the stream to SDL_image, which closes it whether or not decoding works. The stream
  // reads straight from `bytes`, which outlives this call.
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) {
    PlatformLog(LogLevel::Warning, "The image " + texture.path() + " cannot be decoded (" + IMG_GetError() + "); drawn as the placeholder.");
    return false;
  }
  // This format holds the bytes as R, G, B, A in memory on a little-endian machine, which is what
  // GL_RGBA with unsigned bytes expects.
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
  // Source row 0 lands in row h - 1. Rows are copied one at a time because the surface's pitch may
  // be wider than w * 4.
  for (int y = 0; y < h; ++y) {
    const auto* src = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    std::copy_n(src, static_cast<size_t>(w) * 4, pixels.data() + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  Premultiply(pixels.data(), pixels.size() / 4);

  // Texture() calls this for a file only while its entry has no name, so no earlier texture is
  // lost here.
  glGenTextures(1, &entry.name);
  glBindTexture(GL_TEXTURE_2D, entry.name);
  boundWorldTexture_ = 0;
  SetSampling(false);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  entry.alphaOnly = false;
  entry.failed = false;
  ++current_.textureUploads;
  return true;
}

// Frees what has gone unused for more than kTextureIdleFrames frames. A texture or mesh that comes
// back is simply uploaded again, and a file that failed gets another try. Each loop takes the
// iterator erase() returns, since the erased one is no longer valid.
void GlRenderer::EvictIdle() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUsed > kTextureIdleFrames) {
      if (it->second.name != white_ && it->second.name != placeholder_ && !it->second.borrowed)
        glDeleteTextures(1, &it->second.name);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (frame_ - it->second.lastUsed > kTextureIdleFrames) {
      ReleaseMesh(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  // Target() stamps a target both when a camera draws into it and when it is sampled, so it
  // survives while either goes on.
  for (auto it = targets_.begin(); it != targets_.end();) {
    if (frame_ - it->second.lastUsed > kTextureIdleFrames) {
      // A texture entry still naming its colour goes with it.
      textures_.erase(it->first);
      ReleaseTarget(it->second);
      it = targets_.erase(it);
    } else {
      ++it;
    }
  }
}

// Zero names are skipped and the record is reset, so releasing twice does no harm and MeshBuffers
// sees an empty entry.
void GlRenderer::ReleaseMesh(CachedMesh& mesh) {
  if (mesh.ibo) glDeleteBuffers(1, &mesh.ibo);
  if (mesh.vbo) glDeleteBuffers(1, &mesh.vbo);
  if (mesh.vao) glDeleteVertexArrays(1, &mesh.vao);
  mesh = {};
}

// The reset clears the size and lastUsed as well, so Target() sets both again after calling this.
void GlRenderer::ReleaseTarget(RenderTarget& target) {
  if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
  if (target.color) glDeleteTextures(1, &target.color);
  if (target.depth) glDeleteRenderbuffers(1, &target.depth);
  target = {};
}

// Returns the mesh's vertex array, uploading on first use or when the mesh's version has changed.
// A changed mesh keeps its GL names and only has its buffers refilled.
const GlRenderer::CachedMesh* GlRenderer::MeshBuffers(const render::Mesh& mesh) {
  CachedMesh& entry = meshes_[mesh.id()];
  entry.lastUsed = frame_;
  if (entry.vao && entry.version == mesh.version()) return &entry;
  if (!entry.vao) {
    glGenVertexArrays(1, &entry.vao);
    glGenBuffers(1, &entry.vbo);
    glGenBuffers(1, &entry.ibo);
  }
  // Interleaved position, normal, uv: the mesh guarantees the three lists are as long.
  std::vector<float> data;
  const auto& p = mesh.vertices();
  const auto& n = mesh.normals();
  const auto& uv = mesh.uv();
  data.reserve(p.size() * 8);
  for (size_t i = 0; i < p.size(); ++i) data.insert(data.end(), {p[i].x, p[i].y, p[i].z, n[i].x, n[i].y, n[i].z, uv[i].x, uv[i].y});
  glBindVertexArray(entry.vao);
  glBindBuffer(GL_ARRAY_BUFFER, entry.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(uint32_t)),
               mesh.indices().data(), GL_STATIC_DRAW);
  // Eight floats make 32 bytes per vertex: position at 0, normal at 12, uv at 24. The locations
  // match the mesh vertex shader.
  const auto stride = static_cast<GLsizei>(8 * sizeof(float));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
  // The instances' attributes advance once per instance; each call points them at its own.
  for (GLuint a = 3; a <= 12; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
  entry.version = mesh.version();
  ++current_.meshUploads;
  return &entry;
}

// Returns the framebuffer of a render texture, made on first use and again when its size changes.
// Null when GL refuses it. Making one leaves the window's framebuffer bound, so DrawWorld binds
// the target only after this returns.
GlRenderer::RenderTarget* GlRenderer::Target(const UiTexture& texture) {
  RenderTarget& t = targets_[texture.id()];
  t.lastUsed = frame_;
  if (t.framebuffer && t.width == texture.width() && t.height == texture.height()) return &t;
  ReleaseTarget(t);
  // ReleaseTarget wiped the stamp; without this the new target would look idle since frame 0 and
  // EvictIdle could drop it at once.
  t.lastUsed = frame_;
  t.width = texture.width(), t.height = texture.height();
  glGenTextures(1, &t.color);
  glBindTexture(GL_TEXTURE_2D, t.color);
  boundWorldTexture_ = 0;
  SetSampling(false);
  // Null data reserves the storage with undefined contents, which the clear at the end replaces.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenRenderbuffers(1, &t.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.width, t.height);
  glGenFramebuffers(1, &t.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    PlatformLog(LogLevel::Warning, "A render target of " + std::to_string(t.width) + "x" + std::to_string(t.height) +
                                       " cannot be made (status " + std::to_string(status) + "); its camera draws nothing.");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ReleaseTarget(t);
    // Removing the entry means the next request starts from nothing and tries again.
    targets_.erase(texture.id());
    return nullptr;
  }
  // A new target shows nothing until its camera has drawn.
  glViewport(0, 0, t.width, t.height);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width_, height_);
  return &t;
}

// Gives the texture name and the uTextureMode to go with it. No texture is mode 0, in which the
// shader never samples, with the white texture bound only to have one there.
std::pair<uint32_t, int32_t> GlRenderer::WorldTexture(const UiTexture* texture) {
  if (!texture) return {white_, 0};
  const CachedTexture& t = Texture(*texture);
  return {t.name, t.placeholder ? 3 : t.failed ? 1 : t.alphaOnly ? 2 : 1};
}

// Draws one camera's list: choose the surface, clear its viewport, cut the list into runs, stream
// them, then draw opaque before transparent. Leaves the window's framebuffer, full viewport and
// depth settings behind for whatever draws next.
void GlRenderer::DrawWorld(const render::WorldDrawList& list) {
  if (!inFrame_) return;
  int32_t surfaceW = width_, surfaceH = height_;
  if (list.target) {
    const RenderTarget* target = Target(*list.target);
    if (!target) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    surfaceW = target->width, surfaceH = target->height;
  }
  // The list's viewport is in the surface it was measured against; scale it to the drawable.
  const float sx = list.surfaceWidth > 0 ? static_cast<float>(surfaceW) / list.surfaceWidth : 1.0f;
  const float sy = list.surfaceHeight > 0 ? static_cast<float>(surfaceH) / list.surfaceHeight : 1.0f;
  // Edges are rounded, as in DrawUi, so cameras that share the screen side by side meet without a
  // gap. A viewport that rounds to no pixels skips the drawing but is still counted below.
  const auto x0 = static_cast<GLint>(std::lround(list.viewport.xMin() * sx));
  const auto y0 = static_cast<GLint>(std::lround(list.viewport.yMin() * sy));
  const auto x1 = static_cast<GLint>(std::lround(list.viewport.xMax() * sx));
  const auto y1 = static_cast<GLint>(std::lround(list.viewport.yMax() * sy));
  if (x1 > x0 && y1 > y0) {
    glViewport(x0, y0, x1 - x0, y1 - y0);
    // glClear ignores the viewport, so the scissor is what keeps one camera's clear off its
    // neighbours.
    glScissor(x0, y0, x1 - x0, y1 - y0);
    glEnable(GL_SCISSOR_TEST);
    GLbitfield clear = 0;
    if (list.clearColor) {
      const Color c = list.background;
      glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
      clear |= GL_COLOR_BUFFER_BIT;
    }
    if (list.clearDepth) {
      // A depth clear does nothing while the depth mask is off.
      glDepthMask(GL_TRUE);
      glClearDepth(1.0);
      clear |= GL_DEPTH_BUFFER_BIT;
    }
    if (clear) glClear(clear);

    render::BuildWorldBatches(list, worldBatches_, batching_, batching_);
    // Works on worldBatches_, so it follows the batching, and it fills runStarts_ for the draw
    // loop.
    StreamWorld(list);
    // The UI and the uploads bind programs and textures without recording them here, so each list
    // starts by assuming nothing is bound.
    activeProgram_ = 0, boundWorldTexture_ = 0;
    glEnable(GL_DEPTH_TEST);
    // At equal depth the later item wins, so coplanar items show in draw order.
    glDepthFunc(GL_LEQUAL);
    // A mirrored object has its winding reversed; with culling on, its faces would disappear.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    SetWorldUniforms(list, list.projection * list.view);
    // Opaque and cut-out items write depth; transparent ones only test it.
    bool depthWrites = true;
    glDepthMask(GL_TRUE);
    for (size_t r = 0; r < worldBatches_.runs.size(); ++r) {
      const render::WorldBatchList::Run& run = worldBatches_.runs[r];
      // The mask is switched off once and not back on inside the loop, so opaque runs must come
      // before transparent ones.
      if (run.transparent && depthWrites) glDepthMask(GL_FALSE), depthWrites = false;
      DrawWorldRun(run, runStarts_[r].first, runStarts_[r].second);
    }
  }
  ++current_.worldLists;
  current_.worldItems += static_cast<int32_t>(list.itemCount());

  // Back to the state the rest of the frame expects.
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glUseProgram(0);
  if (list.target) glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width_, height_);
}

namespace {

// Writes `value` over `kept[k]`, widening the span [low, high) of what changed when it differs.
template <typename T>
void Keep(std::vector<T>& kept, size_t k, const T& value, bool whole, size_t& low, size_t& high) {
  // Compares bytes, which suits plain structs of floats and integers. Values that are equal but
  // differ in their bytes, such as 0 and -0, cost at most a needless write.
  if (!whole && std::memcmp(&kept[k], &value, sizeof(T)) == 0) return;
  kept[k] = value;
  low = std::min(low, k), high = k + 1;
}

// Uploads kept[low, high) to the bound array buffer, all of it into new storage when it outgrew
// `capacity`.
template <typename T>
bool Upload(const std::vector<T>& kept, size_t low, size_t high, size_t& capacity) {
  // False tells the caller nothing was sent, so the upload count stays honest.
  if (low >= high) return false;
  if (kept.size() > capacity) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kept.size() * sizeof(T)), kept.data(), GL_DYNAMIC_DRAW);
    capacity = kept.size();
  } else {
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(low * sizeof(T)), static_cast<GLsizeiptr>((high - low) * sizeof(T)),
                    kept.data() + low);
  }
  return true;
}

}  // namespace

// Lays the quads and mesh instances out in run order in the buffers kept for this list's place in
// the frame, and uploads only the span that changed. Depends on worldBatches_ being built from
// this same list.
void GlRenderer::StreamWorld(const render::WorldDrawList& list) {
  if (worldList_ == worldStreams_.size()) {
    WorldStream& w = worldStreams_.emplace_back();
    MakeVertexArray(w.vao, w.vbo, w.ibo, sizeof(WorldVertexGpu),
                    {{3, GL_FLOAT, GL_FALSE, offsetof(WorldVertexGpu, x)},
                     {2, GL_FLOAT, GL_FALSE, offsetof(WorldVertexGpu, u)},
                     {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(WorldVertexGpu, rgba)},
                     {4, GL_FLOAT, GL_FALSE, offsetof(WorldVertexGpu, tint)},
                     {1, GL_FLOAT, GL_FALSE, offsetof(WorldVertexGpu, cutoff)}});
    glGenBuffers(1, &w.instanceVbo);
  }
  // Taken after the container has grown. DrawWorldRun reads the same stream through stream_ until
  // the next list replaces it.
  WorldStream& w = *(stream_ = &worldStreams_[worldList_++]);
  // The quads in the runs' order, each vertex with its item's tint and cut-off; the meshes'
  // instances likewise. Counted first, so the kept copies are written in place.
  size_t quads = 0, instances = 0;
  runStarts_.clear();
  for (const render::WorldBatchList::Run& run : worldBatches_.runs) {
    // Records how many quads and instances come before each run. Runs of 3 meshes, then sprites
    // with 2 and 5 quads, then 1 mesh start at (0, 0), (0, 3) and (7, 3).
    runStarts_.emplace_back(static_cast<uint32_t>(quads), static_cast<uint32_t>(instances));
    if (run.kind == render::WorldItem::Kind::Mesh) {
      instances += run.count;
      continue;
    }
    for (uint32_t i = run.first; i < run.first + run.count; ++i) quads += worldBatches_.items[i]->quadCount;
  }
  // With another count the old contents no longer line up, so everything is written again without
  // comparing.
  const bool wholeVertices = w.vertices.size() != quads * 4, wholeInstances = w.instances.size() != instances;
  w.vertices.resize(quads * 4);
  w.instances.resize(instances);
  size_t vLow = w.vertices.size(), vHigh = 0, iLow = instances, iHigh = 0, v = 0, k = 0;
  for (const render::WorldBatchList::Run& run : worldBatches_.runs) {
    for (uint32_t i = run.first; i < run.first + run.count; ++i) {
      const render::WorldItem& item = *worldBatches_.items[i];
      // A cut-out cut-off of 0 is raised to 1/255, so fully transparent pixels are still discarded
      // and write no depth. Other items get 0, and since alpha is never below that, nothing is
      // discarded.
      const float cutoff = item.blend == render::BlendMode::Cutout ? std::max(item.alphaCutoff, 1.0f / 255) : 0.0f;
      const Color& c = item.color;
      if (run.kind == render::WorldItem::Kind::Quads) {
        const size_t from = static_cast<size_t>(item.firstQuad) * 4, to = from + static_cast<size_t>(item.quadCount) * 4;
        for (size_t q = from; q < to; ++q, ++v) {
          const render::WorldVertex& p = list.quadVertices[q];
          Keep(w.vertices, v, WorldVertexGpu{p.position.x, p.position.y, p.position.z, p.u, p.v, p.rgba, {c.r, c.g, c.b, c.a}, cutoff},
               wholeVertices, vLow, vHigh);
        }
        continue;
      }
      MeshInstanceGpu g;
      std::copy(std::begin(item.model.m), std::end(item.model.m), g.model);
      // Still the instance uploaded last time in this place. When its model matrix is the same its
      // normal matrix is too, which spares an inversion for each object that has not moved.
      const MeshInstanceGpu& had = w.instances[k];
      if (!wholeInstances && std::memcmp(had.model, g.model, sizeof g.model) == 0) {
        std::copy(std::begin(had.normal), std::end(had.normal), g.normal);
      } else {
        // Normals go through the inverse transpose, so a squashed box keeps its faces' normals.
        const Matrix4x4 n = item.model.Inverse().Transpose();
        // The upper 3x3 of the column-major matrix, skipping the fourth element of each column. A
        // scale of 2 along y puts 0.5 there; the fragment shader normalizes the result, so only
        // the direction counts.
        const float normal[9] = {n.m[0], n.m[1], n.m[2], n.m[4], n.m[5], n.m[6], n.m[8], n.m[9], n.m[10]};
        std::copy(std::begin(normal), std::end(normal), g.normal);
      }
      g.color[0] = c.r, g.color[1] = c.g, g.color[2] = c.b, g.color[3] = c.a;
      g.cutoff = cutoff;
      g.lit = item.lit ? 1 : 0;
      // The cast keeps the bit pattern, which the shader tests bit by bit; light i of the list is
      // bit i.
      g.lightBits = static_cast<int32_t>(item.lightBits);
      Keep(w.instances, k++, g, wholeInstances, iLow, iHigh);
    }
  }
  if (quads > 0) {
    glBindVertexArray(w.vao);
    glBindBuffer(GL_ARRAY_BUFFER, w.vbo);
    if (Upload(w.vertices, vLow, vHigh, w.vertexCapacity)) ++current_.vertexUploads;
    // The index buffer is reached through the bound vertex array, so this stays between the two
    // binds.
    CoverQuads(w.indexQuads, quads);
    glBindVertexArray(0);
  }
  if (instances > 0) {
    glBindBuffer(GL_ARRAY_BUFFER, w.instanceVbo);
    if (Upload(w.instances, iLow, iHigh, w.instanceCapacity)) ++current_.vertexUploads;
  }
}

// Sends the camera matrix to both programs and the lights to the mesh program, but only where they
// differ from what the program already holds. Uniforms outlive the frame, so a still camera under
// steady lights sends nothing.
void GlRenderer::SetWorldUniforms(const render::WorldDrawList& list, const Matrix4x4& viewProjection) {
  const auto setMatrix = [&](Program& p) {
    if (p.set && std::equal(std::begin(viewProjection.m), std::end(viewProjection.m), p.viewProjectionValue)) return;
    if (activeProgram_ != p.name) glUseProgram(activeProgram_ = p.name);
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, viewProjection.m);
    std::copy(std::begin(viewProjection.m), std::end(viewProjection.m), p.viewProjectionValue);
  };
  setMatrix(quadProgram_);
  setMatrix(meshProgram_);
  Program::Lights lights;
  const size_t count = std::min(list.lights.size(), render::WorldDrawList::kMaxLights);
  for (size_t i = 0; i < count; ++i) {
    const render::WorldLight& l = list.lights[i];
    const bool point = l.type == render::LightType::Point;
    const Vector3 v = point ? l.position : l.direction;
    float* vector = lights.vectors + i * 4;
    // The fourth component tells the shader how to read the other three: 1 for a position, 0 for a
    // direction.
    vector[0] = v.x, vector[1] = v.y, vector[2] = v.z, vector[3] = point ? 1.0f : 0.0f;
    float* color = lights.colors + i * 3;
    // Intensity is folded into the colour, so a channel of 0.5 at intensity 2 arrives as 1.0 and
    // the shader needs no separate value.
    color[0] = l.color.r * l.intensity, color[1] = l.color.g * l.intensity, color[2] = l.color.b * l.intensity;
    lights.ranges[i] = l.range;
  }
  lights.ambient[0] = list.ambient.r, lights.ambient[1] = list.ambient.g, lights.ambient[2] = list.ambient.b;
  lights.count = static_cast<int32_t>(count);
  Program& m = meshProgram_;
  const auto same = [](const auto& a, const auto& b) { return std::equal(std::begin(a), std::end(a), std::begin(b)); };
  const Program::Lights& had = m.lights;
  if (!m.set || had.count != lights.count || !same(had.ambient, lights.ambient) || !same(had.vectors, lights.vectors) ||
      !same(had.colors, lights.colors) || !same(had.ranges, lights.ranges)) {
    if (activeProgram_ != m.name) glUseProgram(activeProgram_ = m.name);
    glUniform3fv(m.ambient, 1, lights.ambient);
    glUniform1i(m.lightCount, lights.count);
    glUniform4fv(m.lightVector, static_cast<GLsizei>(render::WorldDrawList::kMaxLights), lights.vectors);
    glUniform3fv(m.lightColor, static_cast<GLsizei>(render::WorldDrawList::kMaxLights), lights.colors);
    glUniform1fv(m.lightRange, static_cast<GLsizei>(render::WorldDrawList::kMaxLights), lights.ranges);
    m.lights = lights;
  }
  // Raised last because the light test above reads the same flag; raising it along with the matrix
  // could skip the first upload of the lights.
  quadProgram_.set = meshProgram_.set = true;
}

// Expects `p` to be in use already, since glUniform1i writes to the current program.
void GlRenderer::SetTextureMode(Program& p, int32_t mode) {
  if (p.textureModeValue == mode) return;
  glUniform1i(p.textureMode, mode);
  p.textureModeValue = mode;
}

// Draws one run with one call. The batching puts only items that share a texture, and for meshes a
// sub-mesh, into a run, so the first item stands for the whole.
void GlRenderer::DrawWorldRun(const render::WorldBatchList::Run& run, uint32_t firstQuad, uint32_t firstInstance) {
  const render::WorldItem& head = *worldBatches_.items[run.first];
  // Resolved before the bind test below, because an upload in here changes the binding and resets
  // boundWorldTexture_.
  const auto [texture, mode] = WorldTexture(head.texture);
  const bool mesh = run.kind == render::WorldItem::Kind::Mesh;
  Program& p = mesh ? meshProgram_ : quadProgram_;
  if (activeProgram_ != p.name) glUseProgram(activeProgram_ = p.name);
  SetTextureMode(p, mode);
  if (boundWorldTexture_ != texture) glBindTexture(GL_TEXTURE_2D, boundWorldTexture_ = texture);
  if (mesh) {
    const CachedMesh* buffers = MeshBuffers(*head.mesh);
    // The index needs no check here: items whose mesh lacks the sub-mesh are left out of the
    // batches.
    const render::Mesh::SubMesh& sub = head.mesh->subMeshes()[static_cast<size_t>(head.subMesh)];
    glBindVertexArray(buffers->vao);
    glBindBuffer(GL_ARRAY_BUFFER, stream_->instanceVbo);
    // These pointers are stored in the mesh's vertex array, which other runs and lists use too, so
    // every draw points them at its own instances.
    PointInstanceAttributes(sizeof(MeshInstanceGpu), firstInstance, offsetof(MeshInstanceGpu, model),
                            offsetof(MeshInstanceGpu, normal), offsetof(MeshInstanceGpu, color),
                            offsetof(MeshInstanceGpu, cutoff), offsetof(MeshInstanceGpu, lit));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(static_cast<size_t>(sub.firstIndex) * sizeof(uint32_t)),
                            static_cast<GLsizei>(run.count));
  } else {
    glBindVertexArray(stream_->vao);
    uint32_t quads = 0;
    // A sprite run counts items, and an item may hold many quads: items with 1, 4 and 2 quads draw
    // 7 quads, or 42 indices, starting at the run's first quad in the stream.
    for (uint32_t i = run.first; i < run.first + run.count; ++i) quads += worldBatches_.items[i]->quadCount;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<size_t>(firstQuad) * 6 * sizeof(uint32_t)));
  }
  ++current_.drawCalls;
}

}  // namespace platform::sdl
