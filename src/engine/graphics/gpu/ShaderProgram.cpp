/*
 * Turns a shader pass and a set of keywords into a linked driver program, then feeds that program
 * its values for each draw. For picks the variant by a bit mask and builds it once; the
 * constructor tries the binary on disk before it compiles the sources, and stores what it linked.
 * FindUniforms then sorts the active uniforms into roles, which Use walks through to send
 * matrices, textures and values. All of it needs the context to be current, which making the
 * GpuObject member sees to first.
 */
#include "engine/graphics/gpu/ShaderProgram.h"

#include "engine/base/Digest.h"

#include "engine/base/File.h"
#include "engine/base/Log.h"
#include "engine/base/Path.h"
#include "engine/base/PerRun.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/gpu/Gl.h"
#include "engine/graphics/gpu/GpuContext.h"
#include "engine/scene/Application.h"

namespace zorb {
namespace {

// The numbers are the positions in ShaderProgram::Role, to which FindUniforms casts them:
// ObjectToWorld is 4 and Time is 13. A role added or moved in that enum must be matched here.
const std::pair<std::string_view, int> builtIns[] = {
    {"u_objectToWorld", 4}, {"u_worldToObject", 5}, {"u_objectToClip", 6},    {"u_view", 7},
    {"u_projection", 8},    {"u_worldToClip", 9},   {"u_cameraPosition", 10}, {"u_cameraClip", 11},
    {"u_viewport", 12},     {"u_time", 13},
};

// A uniform of one of these types is given a texture unit; any other type is sent as a matrix,
// vector or number.
bool IsSampler(unsigned type) {
    return type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE || type == GL_SAMPLER_2D_SHADOW;
}

/// A missing cube reads as black.
PerRun<Ref<RenderTexture>> blackCube;

RenderTexture& BlackCube() {
    if (!*blackCube)
        *blackCube = New<RenderTexture>(RenderTextureDescriptor{1, 1, 0, RenderTextureFormat::RGBA32, true});
    return **blackCube;
}

// The length that the driver reports counts the closing zero, and is 0 when there is no log. The
// buffer therefore holds at least one character, and the text is cut at its first zero.
std::string LogOf(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(std::max(length, 1), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
    log.resize(std::strlen(log.c_str()));
    return log;
}

/// A compiled stage, deleted once the program is linked.
class Stage {
public:
    Stage(GLenum kind, const std::string& source, const ShaderDefinition& shader)
        : name_(glCreateShader(kind)) {
        const char* text = source.c_str();
        glShaderSource(name_, 1, &text, nullptr);
        glCompileShader(name_);
        GLint compiled = 0;
        glGetShaderiv(name_, GL_COMPILE_STATUS, &compiled);
        if (!compiled) {
            const std::string log = ExplainCompileLog(shader, LogOf(name_, false));
            // A constructor that throws gets no destructor call, so the shader is deleted by hand,
            // after its log has been read.
            glDeleteShader(name_);
            throw Error(ErrorKind::Format, "the {} stage of shader \"{}\" does not compile:\n{}",
                        kind == GL_VERTEX_SHADER ? "vertex" : "fragment", shader.name, log);
        }
    }
    Stage(const Stage&) = delete;
    ~Stage() { glDeleteShader(name_); }

    GLuint Name() const { return name_; }

private:
    GLuint name_;
};

PerRun<bool> abandonedCleared;

/// Linked programs, kept as the driver's binaries in the data folder from one run to the next. A file names
/// the driver that made it; another driver, or another version of this one, compiles afresh and replaces it.
class ProgramCache {
public:
    // An empty path_ means that there is no cache: with no data folder, or a driver that offers no
    // binary formats, Load finds nothing and Store writes nothing.
    ProgramCache(const std::string& vertex, const std::string& fragment) {
        const std::string& data = Application::PersistentDataPath();
        GLint formats = 0;
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
        if (data.empty() || formats == 0) return;
        const std::string folder = Path::Combine(data, "ShaderCache");
        // The zero byte between the sources keeps their border in the checksum: without it, "ab"
        // with "c" would give the same name as "a" with "bc".
        path_ = Path::Combine(folder, Checksum({vertex, std::string_view("\0", 1), fragment}) + ".program");
        // A run killed while it stored a program leaves a half-written copy, which the next one clears, with
        // the programs of older runs named by a 32-letter digest of their sources.
        if (bool& cleared = *abandonedCleared; !cleared) {
            // Set before the work, so that the folder is gone through once, even if that fails
            // halfway.
            cleared = true;
            if (Directory::Exists(folder))
                Guarded([&] {
                    AtomicFile::DeleteAbandoned(folder);
                    for (const std::string& file : Directory::Files(folder)) {  // Names, in the folder.
                        if (file.size() == 32 + 8 && file.ends_with(".program"))
                            File::Delete(Path::Combine(folder, file));
                    }
                });
        }
    }

    /// Whether the program was loaded, linked, from its binary. A stale or damaged one is refused.
    bool Load(GLuint program) const {
        // No file is the ordinary case of a first use, so it returns without the log line that a
        // stale one gets.
        if (path_.empty() || !File::Exists(path_)) return false;
        std::string refusal;
        Guarded([&] {
            const Bytes file = File::ReadAllBytes(path_);
            const std::string_view text = AsText(file);
            // The size test after this keeps the copy of the format within the file. With a header
            // of 100 bytes, the format takes bytes 100 to 103 and the binary starts at 104.
            const std::string header = Header();
            // The header, then the binary's format and its bytes.
            if (!text.starts_with(header) || file.size() < header.size() + sizeof(GLenum)) {
                refusal = "it was made by another driver";
                return;
            }
            GLenum format = 0;
            // Copied byte by byte, since the header's length may leave the format at an address
            // that is not aligned for a GLenum.
            std::memcpy(&format, file.data() + header.size(), sizeof(format));
            const size_t start = header.size() + sizeof(format);
            glProgramBinary(program, format, file.data() + start, static_cast<GLsizei>(file.size() - start));
            GLint linked = 0;
            // glProgramBinary reports a binary it will not take through the link status. The
            // program object stays usable, so the constructor goes on to attach and link the
            // compiled stages in it.
            glGetProgramiv(program, GL_LINK_STATUS, &linked);
            if (!linked) refusal = "the driver refused it";
        });
        if (refusal.empty()) return true;
        Log::Info("the compiled program {} is stale ({}), so it is compiled again", path_, refusal);
        return false;
    }

    void Store(GLuint program) const {
        if (path_.empty()) return;
        GLint length = 0;
        glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
        if (length <= 0) return;
        const std::string header = Header();
        // Sized for the longest binary the driver announces, with a gap after the header for the
        // format. The format is known only once the binary has been fetched, so it is filled in
        // afterwards, and the file is then cut to the bytes really written.
        Bytes file(header.size() + sizeof(GLenum) + static_cast<size_t>(length));
        std::memcpy(file.data(), header.data(), header.size());
        GLenum format = 0;
        GLsizei written = 0;
        glGetProgramBinary(program, length, &written, &format, file.data() + header.size() + sizeof(format));
        if (written <= 0) return;
        std::memcpy(file.data() + header.size(), &format, sizeof(format));
        file.resize(header.size() + sizeof(format) + static_cast<size_t>(written));
        Guarded([&] {
            Directory::Create(std::string(Path::Parent(path_)));
            File::WriteAllBytes(path_, file);
        });
    }

private:
    /// What the driver says it is, which a binary must match.
    static std::string Header() {
        // glGetString can return null, which std::string must not be given.
        const auto text = [](GLenum name) {
            const auto* value = reinterpret_cast<const char*>(glGetString(name));
            return value ? std::string(value) : std::string();
        };
        // Load compares this text from its first byte, so a change to the first line makes it
        // refuse every file stored before. That is the way to retire them when the layout of the
        // file changes.
        return fmt::format("zorb program 1\n{}\n{}\n{}\n", text(GL_VENDOR), text(GL_RENDERER),
                           text(GL_VERSION));
    }

    std::string path_;
};

/// The scratch space for arrays of values, kept so that a steady frame allocates nothing.
std::vector<float>& Scratch(size_t floats) {
    // It only grows and keeps what the last caller left in it, so a caller clears the part it
    // uses. Every call returns the same vector: its contents last until the next use.
    static std::vector<float> scratch;
    if (scratch.size() < floats) scratch.resize(floats);
    return scratch;
}

// The number of floats that one element keeps when SetValue packs it. Matrices fall under the
// default too, but SetValue does not pack them by this number.
int ComponentsOf(unsigned type) {
    switch (type) {
        case GL_FLOAT_VEC2:
        case GL_INT_VEC2: return 2;
        case GL_FLOAT_VEC3:
        case GL_INT_VEC3: return 3;
        case GL_FLOAT_VEC4:
        case GL_INT_VEC4: return 4;
        default: return 1;
    }
}

}  // namespace

// Defaulted here, where ShaderProgram is a complete type, because the variants hold it through
// unique_ptr, which needs that to delete it.
ShaderPass::ShaderPass() = default;
ShaderPass::ShaderPass(ShaderPass&&) noexcept = default;
ShaderPass& ShaderPass::operator=(ShaderPass&&) noexcept = default;
ShaderPass::~ShaderPass() = default;

const ShaderProgram* ShaderProgram::For(ShaderDefinition& shader, ShaderPass& pass,
                                        std::span<const ShaderValues* const> values) {
    static const ShaderId tier1 = "TIER_1", tier2 = "TIER_2";
    const int tier = Graphics::Tier();
    uint64_t bits = 0;
    for (size_t index = 0; index < pass.keywords.size(); ++index) {
        const ShaderId keyword = pass.keywords[index];
        // The tier keywords follow the graphics tier, though a set of values can switch them on as
        // well.
        bool on = (keyword == tier1 && tier == 1) || (keyword == tier2 && tier == 2);
        for (const ShaderValues* each : values) on = on || (each && each->IsKeywordEnabled(keyword));
        // Bit n stands for the pass's keyword n: with the first and the third on, bits is 5. A
        // keyword that the pass does not list changes nothing, so it makes no extra variant.
        if (on) bits |= uint64_t{1} << index;
    }
    const auto found = pass.variants.find(bits);
    if (found != pass.variants.end()) return found->second.get();
    // Without this a broken variant would be compiled and logged again at every draw.
    if (pass.failures.contains(bits)) return nullptr;
    try {
        // The program is built before emplace runs, so a constructor that throws leaves no empty
        // entry in variants.
        return pass.variants.emplace(bits, std::make_unique<ShaderProgram>(shader, pass, bits))
            .first->second.get();
    } catch (const Error& error) {
        Log::Error("{}", error.Message());
        pass.failures.emplace(bits, error.Message());
        return nullptr;
    }
}

ShaderProgram::ShaderProgram(const ShaderDefinition& shader, const ShaderPass& pass, uint64_t keywords)
    : program_(GpuObject::Kind::Program) {
    const std::string vertexSource = AssembleStage(shader, pass, true, keywords);
    const std::string fragmentSource = AssembleStage(shader, pass, false, keywords);
    const GLuint program = program_.Name();
    const ProgramCache cache(vertexSource, fragmentSource);
    if (cache.Load(program)) {
        ++GpuContext::Counters().variantsCompiled;
        FindUniforms();
        return;
    }
    const Stage vertex(GL_VERTEX_SHADER, vertexSource, shader);
    const Stage fragment(GL_FRAGMENT_SHADER, fragmentSource, shader);
    // Must come before the link, as it takes effect only then; it asks the driver to keep a binary
    // that Store can fetch.
    glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glAttachShader(program, vertex.Name());
    glAttachShader(program, fragment.Name());
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that is still attached is not freed by glDeleteShader, so both are detached before
    // the stages go out of scope. The linked program no longer needs them.
    glDetachShader(program, vertex.Name());
    glDetachShader(program, fragment.Name());
    if (!linked) {
        throw Error(ErrorKind::Format, "shader \"{}\" does not link:\n{}", shader.name,
                    ExplainCompileLog(shader, LogOf(program, true)));
    }
    ++GpuContext::Counters().variantsCompiled;
    cache.Store(program);
    FindUniforms();
}

void ShaderProgram::FindUniforms() {
    const GLuint program = program_.Name();
    // glUniform1i below writes to the program in use, so this one must be made current first.
    glUseProgram(program);
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    int units = 0;
    for (GLint index = 0; index < count; ++index) {
        char buffer[256];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, sizeof buffer, nullptr, &size, &type, buffer);
        std::string_view name = buffer;
        // The driver names an array by its first element: "u_lights[0]" is looked up in the values
        // as "u_lights".
        if (name.ends_with("[0]")) name.remove_suffix(3);
        Uniform uniform{.location = glGetUniformLocation(program, buffer), .type = type, .size = size};
        // A member of a uniform block is active but has no location, and cannot be set by
        // glUniform calls.
        if (uniform.location < 0) continue;
        // Built-in names are matched first, whatever their type, so a value set under one of them
        // never reaches the shader.
        const auto builtIn = std::ranges::find(builtIns, name, &std::pair<std::string_view, int>::first);
        if (builtIn != std::end(builtIns)) {
            uniform.role = static_cast<Role>(builtIn->second);
        } else if (IsSampler(type)) {
            uniform.role = Role::Texture;
            // Units are handed out from 0 in the order in which the driver lists the samplers. The
            // program remembers the number, so Use has only to bind a texture to that unit.
            uniform.unit = units++;
            glUniform1i(uniform.location, uniform.unit);
        } else if (name.ends_with("_Tiling") && type == GL_FLOAT_VEC4) {
            uniform.role = Role::Tiling;
            // What remains is the texture's own name: "u_main_Tiling" gets the id of "u_main",
            // under which SetValue finds the texture and its tiling.
            name.remove_suffix(7);
        } else if (name.ends_with("_Texel") && type == GL_FLOAT_VEC4) {
            uniform.role = Role::Texel;
            name.remove_suffix(6);
        }
        uniform.id = ShaderId(name);
        uniforms_.push_back(uniform);
    }
}

// Every uniform is sent at each call, so nothing is left over from the last draw with this
// program. The roles without a case of their own, Value, Tiling and Texel, go to SetValue.
void ShaderProgram::Use(const DrawInputs& inputs) const {
    glUseProgram(program_.Name());
    for (const Uniform& uniform : uniforms_) {
        const auto matrix = [&](const Matrix4& value) {
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &value[0][0]);
        };
        switch (uniform.role) {
            case Role::ObjectToWorld: matrix(inputs.objectToWorld); break;
            case Role::WorldToObject: matrix(glm::inverse(inputs.objectToWorld)); break;
            // The rightmost matrix applies first: object to world, then to view, then to clip
            // space.
            case Role::ObjectToClip: matrix(inputs.projection * inputs.view * inputs.objectToWorld); break;
            case Role::View: matrix(inputs.view); break;
            case Role::Projection: matrix(inputs.projection); break;
            case Role::WorldToClip: matrix(inputs.projection * inputs.view); break;
            case Role::CameraPosition: glUniform3fv(uniform.location, 1, &inputs.cameraPosition.x); break;
            case Role::CameraClip: glUniform3fv(uniform.location, 1, &inputs.cameraClip.x); break;
            case Role::Viewport: glUniform4fv(uniform.location, 1, &inputs.viewport.x); break;
            case Role::Time: glUniform1f(uniform.location, inputs.time); break;
            case Role::Texture: TextureFor(uniform, inputs).Bind(uniform.unit); break;
            default: SetValue(uniform, inputs); break;
        }
    }
}

Texture& ShaderProgram::TextureFor(const Uniform& uniform, const DrawInputs& inputs) const {
    glActiveTexture(GL_TEXTURE0 + uniform.unit);
    const bool cube = uniform.type == GL_SAMPLER_CUBE;
    for (const ShaderValues* values : inputs.values) {
        if (!values) continue;
        const ShaderValue* value = values->Find(uniform.id);
        if (!value || value->kind != ShaderValue::Kind::Texture) continue;
        Texture* texture = value->texture.Get();
        if (texture && texture->IsCube() == cube) return *texture;
        break;
    }
    if (cube) return BlackCube();
    const ShaderProperty* property = inputs.shader ? inputs.shader->FindProperty(uniform.id) : nullptr;
    // The shader's property names the plain texture to use; without such a property it is white.
    return Texture2D::Plain(property ? property->texture : "white");
}

void ShaderProgram::SetValue(const Uniform& uniform, const DrawInputs& inputs) const {
    const ShaderValue* found = nullptr;
    for (const ShaderValues* values : inputs.values) {
        // The first set that knows the id wins, so the order of inputs.values is the order of
        // precedence.
        if (values && (found = values->Find(uniform.id))) break;
    }
    if (uniform.role == Role::Tiling || uniform.role == Role::Texel) {
        // Tiling falls back in steps: the texture value's own vector, then the one in the shader's
        // property, then a scale of 1 with no offset.
        Vector4 value{1, 1, 0, 0};
        const ShaderProperty* property = inputs.shader ? inputs.shader->FindProperty(uniform.id) : nullptr;
        if (property && property->kind == ShaderValue::Kind::Texture) value = property->value;
        const bool isTexture = found && found->kind == ShaderValue::Kind::Texture;
        if (isTexture) value = found->vector;
        if (uniform.role == Role::Texel) {
            const Texture* texture = isTexture ? found->texture.Get() : nullptr;
            const Vector2 size = texture ? texture->Size() : Vector2(1);
            // For a texture of 256 by 128 this is 1/256, 1/128, 256, 128. Without a texture the
            // size counts as 1 by 1, which avoids dividing by zero.
            value = {1 / size.x, 1 / size.y, size.x, size.y};
        }
        glUniform4fv(uniform.location, 1, &value.x);
        return;
    }
    // A texture set under the name of a plain uniform counts as no value.
    if (found && found->kind == ShaderValue::Kind::Texture) found = nullptr;
    const bool isMatrix = uniform.type == GL_FLOAT_MAT4 || uniform.type == GL_FLOAT_MAT3;
    // A value is an array of vectors; a matrix takes four of them, a number or a vector one.
    const size_t vectorsEach = isMatrix ? 4 : 1;
    const size_t wanted = static_cast<size_t>(uniform.size) * vectorsEach;
    std::vector<float>& scratch = Scratch(wanted * 4);
    // The scratch still holds an earlier uniform's numbers. What the value does not cover goes out
    // as zero: one vector for an array of three vec4 leaves the last two at 0.
    std::fill_n(scratch.begin(), wanted * 4, 0.0f);
    if (isMatrix && (!found || found->kind != ShaderValue::Kind::Array)) {
        // An unset matrix is the identity.
        for (size_t each = 0; each < static_cast<size_t>(uniform.size); ++each) {
            // The diagonal of each matrix: places 0, 5, 10 and 15 for the first, 16, 21, 26 and 31
            // for the second.
            for (int axis = 0; axis < 4; ++axis) scratch[(each * 4 + axis) * 4 + axis] = 1;
        }
    }
    if (found) {
        const std::span<const Vector4> vectors = found->kind == ShaderValue::Kind::Array
                                                     ? std::span<const Vector4>(found->array)
                                                     : std::span<const Vector4>(&found->vector, 1);
        // A longer array is cut to what the uniform holds, as the scratch has been sized and
        // cleared for no more.
        const size_t count = std::min(vectors.size(), wanted);
        for (size_t each = 0; each < count; ++each) std::copy_n(&vectors[each].x, 4, &scratch[each * 4]);
    }
    const GLsizei size = uniform.size;
    const int components = ComponentsOf(uniform.type);
    // Pack the vectors to the width of the uniform.
    if (!isMatrix && components < 4) {
        for (size_t each = 0; each < static_cast<size_t>(size); ++each) {
            // Done in place from the front, which works because the target never lies ahead of its
            // source. For vec2, element 1 moves from places 4 and 5 to 2 and 3.
            for (int axis = 0; axis < components; ++axis)
                scratch[each * components + axis] = scratch[each * 4 + axis];
        }
    }
    switch (uniform.type) {
        case GL_FLOAT: glUniform1fv(uniform.location, size, scratch.data()); break;
        case GL_FLOAT_VEC2: glUniform2fv(uniform.location, size, scratch.data()); break;
        case GL_FLOAT_VEC3: glUniform3fv(uniform.location, size, scratch.data()); break;
        case GL_FLOAT_VEC4: glUniform4fv(uniform.location, size, scratch.data()); break;
        case GL_FLOAT_MAT4: glUniformMatrix4fv(uniform.location, size, GL_FALSE, scratch.data()); break;
        case GL_FLOAT_MAT3: {
            for (size_t each = 0; each < static_cast<size_t>(size); ++each) {
                for (int column = 0; column < 3; ++column) {
                    for (int row = 0; row < 3; ++row) {
                        // Drops the fourth number of each column and the fourth column, also in
                        // place: the second matrix's first number moves from place 16 to 9.
                        scratch[each * 9 + column * 3 + row] = scratch[each * 16 + column * 4 + row];
                    }
                }
            }
            glUniformMatrix3fv(uniform.location, size, GL_FALSE, scratch.data());
            break;
        }
        case GL_INT:
        case GL_BOOL: {
            static std::vector<GLint> integers;
            integers.resize(std::max<size_t>(integers.size(), size));
            // Values are stored as floats, so whole numbers and switches are converted here. The
            // vector only grows, as the scratch does.
            for (GLsizei each = 0; each < size; ++each) integers[each] = Truncate(scratch[each]);
            glUniform1iv(uniform.location, size, integers.data());
            break;
        }
        default: break;
    }
}

}  // namespace zorb
