#pragma once

#include "engine/gfx/Bitmap.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace Tavrelo {

// The file formats behind Bitmap. Each decoder checks the picture's size before it allocates, and gives
// none for anything damaged or of another kind.
bool IsPng(std::string_view bytes);
std::optional<Bitmap> DecodePng(std::string_view bytes, int largestSide);
bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

bool IsJpeg(std::string_view bytes);
std::optional<Bitmap> DecodeJpeg(std::string_view bytes, int largestSide);

// PNG or JPEG, with neither side longer than given.
std::optional<Bitmap> DecodePicture(std::string_view bytes, int largestSide);

} // namespace Tavrelo
