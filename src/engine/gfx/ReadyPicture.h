#pragma once

#include "engine/gfx/Bitmap.h"

#include <string>

// A baked picture in every size at which it is drawn, packed so that one size unpacks many times faster than
// a PNG decodes. Pages would otherwise stall on opening.
namespace Tavrelo::ReadyPicture {

struct Size {
    int width = 0;
    int height = 0;
};

// The file that stands in for a PNG file.
std::filesystem::path FileFor(std::filesystem::path png);

std::string Pack(Bitmap picture);

// None when the file is missing or damaged.
std::optional<Size> ReadSize(const std::filesystem::path& file);
std::optional<Bitmap> Load(const std::filesystem::path& file, int halvings);

} // namespace Tavrelo::ReadyPicture
