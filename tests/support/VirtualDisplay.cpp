#include "support/VirtualDisplay.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/base/File.h"
#include "engine/base/Strings.h"

namespace zorb {

VirtualDisplay::VirtualDisplay(int width, int height)
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", width, height), "-fbdir",
               folder_.Root(), "-nolisten", "tcp"}) {
    if (!server_.WaitForOutput("\n", 30)) return;
    number_ = std::string(Trim(server_.Output()));
    setenv("DISPLAY", (":" + number_).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
}

Picture VirtualDisplay::Screenshot() const {
    // A dump of 32-bit pixels after a header in big-endian words.
    const Bytes file = File::ReadAllBytes(folder_ / "Xvfb_screen0");
    // The server may not have written the whole dump yet; a picture of nothing makes the caller look again.
    constexpr size_t headerWords = 20;
    if (file.size() < headerWords * 4) return {};
    const auto word = [&](size_t index) {
        const uint8_t* at = &file[index * 4];
        return static_cast<uint32_t>(at[0] << 24 | at[1] << 16 | at[2] << 8 | at[3]);
    };
    const uint32_t headerSize = word(0), width = word(4), height = word(5), bytesPerLine = word(12);
    const uint32_t colors = word(19);
    const size_t start = headerSize + colors * 12;
    if (width == 0 || height == 0 || bytesPerLine < width * 4 ||
        file.size() < start + static_cast<size_t>(height) * bytesPerLine)
        return {};
    Picture picture(static_cast<int>(width), static_cast<int>(height));
    for (uint32_t row = 0; row < height; ++row) {
        for (uint32_t column = 0; column < width; ++column) {
            const uint8_t* pixel = &file[start + row * bytesPerLine + column * 4];
            // Blue, green, red and padding, top row first.
            picture.At(static_cast<int>(column), static_cast<int>(height - 1 - row)) = {pixel[2], pixel[1],
                                                                                        pixel[0], 255};
        }
    }
    return picture;
}

Process::Result VirtualDisplay::Tool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    return Process::Run(arguments);
}

}  // namespace zorb
