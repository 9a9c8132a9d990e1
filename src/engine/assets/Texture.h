#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrelo {

// A decoded picture: RGBA bytes with straight alpha, top row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// A picture that can be drawn. One that comes from a file is not read until the renderer asks for it.
class Texture {
public:
    static std::shared_ptr<Texture> FromFile(std::filesystem::path file);
    static std::shared_ptr<Texture> FromPixels(Pixels pixels);
    // Null when the bytes are not a picture.
    static std::shared_ptr<Texture> FromEncoded(std::string_view bytes);

    int Width() const;
    int Height() const;

    // Reads the file anew at each call. A bad file is a logged error and gives one transparent pixel.
    Pixels Decode() const;

    // The renderer keeps its own copy of the picture here. It is dropped when the picture is unused.
    std::shared_ptr<void> deviceCopy;

private:
    void ReadSize() const;

    std::filesystem::path m_file;
    mutable Pixels m_pixels;
};

} // namespace Tavrelo
