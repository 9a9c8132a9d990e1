#pragma once

#include "engine/core/Files.h"
#include "engine/core/Random.h"

#include <map>
#include <string>
#include <vector>

namespace Tavrelo::Soak {

// Damage to what the game reads from its data folder and from outside, counted by kind.
using Damages = std::map<std::string, int>;

// Replaces, adds or damages lines of steps.csv.
void DamageStepFile(const Path& dataFolder, Random& dice, Damages& damages);
// Either changes bytes of the player's database, as a bad disk would, or gives its cells values of the
// wrong type or range, as an older or a broken game would have written.
void DamagePlayerDatabase(const Path& dataFolder, Random& dice, Damages& damages);
// Makes the player's database read-only, or writable again. For root, whom file modes do not stop, the file
// is made immutable.
void FreezePlayerDatabase(const Path& dataFolder, bool frozen);
// Puts a folder, an empty file, or bytes that are no database, in the place of the player's database.
void ReplacePlayerDatabase(const Path& dataFolder, Random& dice, Damages& damages);
// Puts a file in the place of the key store's folder.
void ReplaceKeyStore(const Path& dataFolder, Damages& damages);
// The same for the copy of the game's plant tables that the data folder holds.
void DamageGameTables(const Path& dataFolder, Random& dice, Damages& damages);
// Damages one of the JSON files of the installation: its model, its preferences or the phone's memory.
void DamageJsonFiles(const Path& dataFolder, Random& dice, Damages& damages);
// Links of the game's own scheme, most of them damaged, one to a line of a scenario.
std::vector<std::string> DamagedLinks(const std::string& shortId, Random& dice, Damages& damages);
// A progressive JPEG of a flat colour whose last scan comes that many times over.
std::string RepeatingScansJpeg(int side, int repeats);

// Signs packages for the game, which trusts the key that Configuration gives.
class PackageSigner {
public:
    PackageSigner();
    // The member of the game's configuration file that makes it trust this signer.
    std::string Configuration() const;
    // A package of scripts, each damaged or hostile in its own way; some signed, some not.
    std::string DamagedPackage(Random& dice, Damages& damages) const;

private:
    std::string Sign(const std::string& archive) const;

    std::string m_privateKey;
    std::string m_publicKey;
};

} // namespace Tavrelo::Soak
