#pragma once

#include <string>
#include <vector>

namespace Tavrelo::Bake {

// Where the top left corner of a body or a face lies in the frame that all plants share; y runs down.
struct CropOffset {
    int key = 0;
    double x = 0;
    double y = 0;
};

// The bytes of an SQLite database whose table PlantCropOffset holds the rows.
std::string CropOffsetDatabase(const std::vector<CropOffset>& offsets);

} // namespace Tavrelo::Bake
