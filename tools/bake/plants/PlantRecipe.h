#pragma once

#include "bake/art/ArtLibrary.h"

namespace Tavrelo::Bake {

enum class PlantStage { Young = 1, Grown = 2, Super = 3 };
enum class PlantMood { Smile, Surprise, Happy };

// Where a face goes, from the point at which the plant stands.
struct FacePlace {
    double x = 0;
    double y = 0;
    double scale = 1;
};

// One kind of plant: a <plant> of its world's recipe file. It gives its three forms and its three faces as
// art, with the ground at 0 0. Everything here throws SourceError.
class PlantRecipe {
public:
    // The order is the kind's place in its world's order of discovery, from 1.
    PlantRecipe(ArtElement plant, int order, const ArtLibrary& art);

    std::string Where() const { return m_plant.Where(); }
    // As in "plant_desert_07".
    std::string ResourceId() const;
    int WorldLevel() const;
    int ResourceOrder() const;

    std::string Figure(PlantStage stage) const;
    // Centred between the eyes, at full size.
    std::string Face(PlantStage stage, PlantMood mood) const;
    FacePlace PlaceOfFace(PlantStage stage) const;
    // What shines behind the super form, in a square of 300 around 0 0.
    std::string Aura() const;

private:
    // A young plant is the drawing shrunk, and lowered by the height of what it has not grown yet.
    struct Youth {
        double drop;
        double scale;
        double shift;
    };

    Youth ReadYouth() const;
    std::vector<double> NumbersOf(const char* attribute) const;
    std::string OfWorld(const char* attribute) const;

    std::string Drawing(PlantStage stage) const;
    void SpellOut(pugi::xml_node source, pugi::xml_node target, PlantStage stage, bool isInShape) const;
    void SpellOutPart(pugi::xml_node source, pugi::xml_node target) const;
    std::string Finery(const char* attribute) const;
    std::string Use(const std::string& part, const std::string& attributes = "") const;
    ArtElement FindPart(const std::string& part, pugi::xml_node asker) const;

    ArtElement m_plant;
    int m_order;
    const ArtLibrary& m_art;
};

} // namespace Tavrelo::Bake
