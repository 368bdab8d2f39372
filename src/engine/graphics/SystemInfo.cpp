/*
 * Answers questions about the machine as they are asked, without caching: from system files, from
 * system calls or from OpenGL. A source that fails gives a fallback or an empty text rather than
 * an error. The functions that ask the driver first require the context, since OpenGL answers only
 * with one current.
 */
#include "engine/graphics/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "engine/base/Digest.h"
#include "engine/base/Strings.h"
#include "engine/graphics/gpu/Gl.h"
#include "engine/graphics/gpu/GpuContext.h"

namespace zorb::SystemInfo {
namespace {

std::string FirstLine(const std::string& path) {
    // A file that cannot be opened leaves the line empty, which the callers take as no answer.
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return std::string(Trim(line));
}

std::string GlText(GLenum name) {
    GpuContext::Require();
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

std::string Hex(std::span<const uint8_t> bytes) {
    std::string hex;
    // Two digits for each byte, so 10 becomes 0a and the text is twice as long as the bytes.
    for (const uint8_t byte : bytes) hex += fmt::format("{:02x}", byte);
    return hex;
}

}  // namespace

std::string DeviceModel() {
    const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    return product.empty() ? "PC" : product;
}

std::string DeviceName() {
    char name[256] = {};
    // The last byte is kept out of the call, so a truncated name still ends in zero.
    return gethostname(name, sizeof name - 1) == 0 ? std::string(name) : "";
}

std::string DeviceUniqueIdentifier() {
    std::string machine = FirstLine("/etc/machine-id");
    if (machine.empty()) machine = FirstLine("/var/lib/dbus/machine-id");
    // With the host name as the source, the identifier changes when the machine is renamed.
    if (machine.empty()) machine = DeviceName();
    // A digest, so that the machine's own id does not leave it.
    return Hex(Md5::Of(AsBytes("zorb device " + machine)));
}

std::string OperatingSystem() {
    utsname system{};
    if (uname(&system) != 0) return "Linux";
    return fmt::format("{} {}", system.sysname, system.release);
}

int ProcessorCount() {
    // The library returns 0 when it cannot tell.
    return static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
}

std::string ProcessorType() {
    std::ifstream file("/proc/cpuinfo");
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("model name")) return std::string(Trim(line.substr(line.find(':') + 1)));
    }
    // Some processors list no model name; the architecture, such as x86_64, stands in.
    utsname system{};
    return uname(&system) == 0 ? system.machine : "";
}

int SystemMemorySize() {
    const long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
    // Widened before multiplying: 4194304 pages of 4096 bytes are 16384 mebibytes.
    return pages > 0 && size > 0 ? static_cast<int>(static_cast<int64_t>(pages) * size / (1 << 20)) : 0;
}

std::string GraphicsDeviceName() {
    return GlText(GL_RENDERER);
}

std::string GraphicsDeviceVendor() {
    return GlText(GL_VENDOR);
}

std::string GraphicsDeviceVersion() {
    return GlText(GL_VERSION);
}

int GraphicsMemorySize() {
    GpuContext::Require();
    constexpr GLenum totalMemoryKib = 0x9048;  // Of the one driver extension that tells it.
    GLint extensions = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
    for (GLint i = 0; i < extensions; ++i) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        // The query is valid only where the driver lists this extension.
        if (!name || std::string_view(name) != "GL_NVX_gpu_memory_info") continue;
        GLint kib = 0;
        glGetIntegerv(totalMemoryKib, &kib);
        if (kib > 0) return kib / 1024;
    }
    return SystemMemorySize();
}

int GraphicsShaderLevel() {
    return 30;
}

int MaxTextureSize() {
    GpuContext::Require();
    return GpuContext::MaxTextureSide();
}

}  // namespace zorb::SystemInfo
