#pragma once

#include "engine/gfx/Bitmap.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Tavrelo {

// A picture that can be drawn. One that comes from a file is not read until the renderer asks for it.
class Texture {
public:
    // A PNG file, or the ReadyPicture that the bake made of it.
    static std::shared_ptr<Texture> FromFile(std::filesystem::path file);
    static std::shared_ptr<Texture> FromPixels(Bitmap pixels);
    // Null when the bytes are not a PNG or JPEG picture.
    static std::shared_ptr<Texture> FromEncoded(std::string_view bytes);

    int Width() const;
    int Height() const;

    // Halved that often and ready to draw. It reads the file anew at each call; a bad one is a logged error
    // and gives one transparent pixel.
    Bitmap Decode(int halvings = 0) const;

    // The renderer keeps its own copy of the picture here. It is dropped when the picture is unused.
    std::shared_ptr<void> deviceCopy;

private:
    void ReadSize() const;

    std::filesystem::path m_file;
    Bitmap m_pixels;
    mutable int m_width = 0;
    mutable int m_height = 0;
};

} // namespace Tavrelo
