#include "soak/inputs/InputFiles.h"

#include "engine/core/Crypto.h"
#include "engine/core/Strings.h"
#include "soak/inputs/Mutation.h"
#include "support/MakeZip.h"

#include <cstdio>
#include <fcntl.h>
#include <jpeglib.h>
#include <linux/fs.h>
#include <openssl/evp.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

namespace Tavrelo::Soak {
namespace {

template <typename T>
const T& Choose(const std::vector<T>& choices, Random& dice) {
    return choices[dice.Range(0, static_cast<int>(choices.size()))];
}

void Count(Damages& damages, const std::string& kind) {
    ++damages[kind];
}

void WriteOrThrow(const Path& file, const std::string& content) {
    if (!Files::Write(file, content)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

Path PlayerDatabase(const Path& dataFolder) {
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder)) {
        const Path& path = entry.path();
        if (path.extension() == ".db" && path.filename() != "plants_info.db") {
            return path;
        }
    }
    throw std::runtime_error("the player has no database in " + dataFolder.string());
}

std::vector<std::string> Column(sqlite3* database, const std::string& query) {
    std::vector<std::string> values;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, query.c_str(), -1, &statement, nullptr);
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        values.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(statement);
    return values;
}

std::string Quoted(const std::string& name) {
    return "\"" + ReplaceAll(name, "\"", "\"\"") + "\"";
}

// Gives one cell of a row a value that no sound game writes there.
void DamageCell(sqlite3* database, Random& dice, Damages& damages) {
    const std::vector<std::string> tables =
        Column(database, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    if (tables.empty()) {
        return;
    }
    const std::string table = Choose(tables, dice);
    const std::vector<std::string> columns =
        Column(database, fmt::format("SELECT name FROM pragma_table_info({})",
                                     "'" + ReplaceAll(table, "'", "''") + "'"));
    const std::vector<std::string> rows =
        Column(database, fmt::format("SELECT rowid FROM {}", Quoted(table)));
    if (columns.empty() || rows.empty()) {
        return;
    }
    const std::string column = Choose(columns, dice);
    const std::string row = Choose(rows, dice);
    const std::string cell =
        fmt::format("SELECT {} FROM {} WHERE rowid = {}", Quoted(column), Quoted(table), row);
    const std::vector<std::string> old = Column(database, cell);
    std::string kind;
    std::string value;
    const int choice = dice.Range(0, 4);
    if (choice == 0 && !old.empty() && !old.front().empty()) {
        std::string_view mutated;
        value = "'" + ReplaceAll(Mutation::ApplyAny(old.front(), dice, mutated), "'", "''") + "'";
        kind = fmt::format("db-cell-{}", mutated);
    } else {
        value = Choose(std::vector<std::string>{"NULL", "-1", "1e308", "9223372036854775807", "''", "'{'",
                                                "'not a value'", "x'00ff00'", "-2147483649"},
                       dice);
        kind = "db-cell-value";
    }
    sqlite3_exec(
        database,
        fmt::format("UPDATE {} SET {} = {} WHERE rowid = {}", Quoted(table), Quoted(column), value, row)
            .c_str(),
        nullptr, nullptr, nullptr);
    Count(damages, kind);
}

void DamageCells(const Path& file, Random& dice, Damages& damages) {
    sqlite3* database = nullptr;
    if (sqlite3_open(file.c_str(), &database) != SQLITE_OK) {
        sqlite3_close(database);
        throw std::runtime_error("cannot open " + file.string());
    }
    for (int cells = dice.Range(1, 4); cells > 0; --cells) {
        DamageCell(database, dice, damages);
    }
    sqlite3_close(database);
}

void DamageDatabase(const Path& file, Random& dice, Damages& damages, const std::string& prefix);

} // namespace

void DamageStepFile(const Path& dataFolder, Random& dice, Damages& damages) {
    const Path file = dataFolder / "steps.csv";
    std::vector<std::string> lines = Split(Files::Read(file).value_or(""), '\n');
    if (dice.Range(0, 4) == 0) {
        std::string_view kind;
        WriteOrThrow(file, Mutation::ApplyAny(Join(lines, "\n"), dice, kind));
        Count(damages, fmt::format("steps-{}", kind));
        return;
    }
    const std::vector<std::string> badLines = {
        "garbage",
        "2025-03-11,-500",
        "2025-03-11,99999999999999",
        "2025-13-45,100",
        ",",
        "",
        "2025-03-11",
        "2025-03-11,100,200",
        "\xff\xfe\x00,\x01",
        "2099-01-01,500",
        "0001-01-01,5",
        "2025-03-11, 12",
        "2025-03-11,1e9",
        "2025-03-11,NaN",
        "2025-03-12,-1",
        "2025-03-12,2147483648",
        "date,steps",
        "2025-03-10,100\r",
        std::string(5000, '9') + ",1",
    };
    for (int changes = dice.Range(1, 5); changes > 0; --changes) {
        const std::string& bad = Choose(badLines, dice);
        if (lines.empty() || dice.Range(0, 2) == 0) {
            lines.insert(lines.begin() + dice.Range(0, static_cast<int>(lines.size()) + 1), bad);
        } else {
            lines[dice.Range(0, static_cast<int>(lines.size()))] = bad;
        }
        Count(damages, "steps-line");
    }
    WriteOrThrow(file, Join(lines, "\n"));
}

namespace {

void DamageDatabase(const Path& file, Random& dice, Damages& damages, const std::string& prefix) {
    if (dice.Range(0, 3) == 0) {
        std::string bytes = Files::Read(file).value_or("");
        WriteOrThrow(file, dice.Range(0, 2) == 0 ? Mutation::Flip(bytes, dice) : Mutation::Cut(bytes, dice));
        Count(damages, prefix + "bytes");
        return;
    }
    Damages cells;
    DamageCells(file, dice, cells);
    for (const auto& [kind, count] : cells) {
        damages[prefix + kind.substr(3)] += count;
    }
}

} // namespace

void DamagePlayerDatabase(const Path& dataFolder, Random& dice, Damages& damages) {
    DamageDatabase(PlayerDatabase(dataFolder), dice, damages, "db-");
}

void FreezePlayerDatabase(const Path& dataFolder, bool frozen) {
    const Path file = PlayerDatabase(dataFolder);
    if (geteuid() != 0) {
        std::filesystem::permissions(file, std::filesystem::perms::owner_write,
                                     frozen ? std::filesystem::perm_options::remove
                                            : std::filesystem::perm_options::add);
        return;
    }
    const int descriptor = open(file.c_str(), O_RDONLY);
    int flags = 0;
    const bool changed =
        descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0 &&
        ioctl(descriptor, FS_IOC_SETFLAGS,
              (flags = frozen ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL, &flags)) == 0;
    if (descriptor >= 0) {
        close(descriptor);
    }
    if (!changed) {
        throw std::runtime_error("cannot make " + file.string() + (frozen ? " read-only" : " writable"));
    }
}

void ReplacePlayerDatabase(const Path& dataFolder, Random& dice, Damages& damages) {
    const Path file = PlayerDatabase(dataFolder);
    std::filesystem::remove(file);
    const int form = dice.Range(0, 3);
    if (form == 0) {
        std::filesystem::create_directory(file);
        WriteOrThrow(file / "inside", "a folder where the file should be");
        Count(damages, "db-folder");
    } else if (form == 1) {
        WriteOrThrow(file, "");
        Count(damages, "db-emptied");
    } else {
        std::string bytes(dice.Range(1, 20000), '\0');
        for (char& byte : bytes) {
            byte = static_cast<char>(dice.Range(0, 256));
        }
        WriteOrThrow(file, bytes);
        Count(damages, "db-garbage");
    }
}

void ReplaceKeyStore(const Path& dataFolder, Damages& damages) {
    std::filesystem::remove_all(dataFolder / "keystore");
    WriteOrThrow(dataFolder / "keystore", "a file where the folder should be");
    Count(damages, "keystore-file");
}

void DamageGameTables(const Path& dataFolder, Random& dice, Damages& damages) {
    DamageDatabase(dataFolder / "plants_info.db", dice, damages, "tables-");
}

void DamageJsonFiles(const Path& dataFolder, Random& dice, Damages& damages) {
    const std::string name =
        Choose(std::vector<std::string>{"appModel.txt", "preferences.json", "phone.json"}, dice);
    const Path file = dataFolder / name;
    std::string_view kind;
    WriteOrThrow(file, Mutation::ApplyAny(Files::Read(file).value_or("{}"), dice, kind));
    Count(damages, fmt::format("json-{}", kind));
}

std::vector<std::string> DamagedLinks(const std::string& shortId, Random& dice, Damages& damages) {
    const std::vector<std::string> forms = {
        "lumfern://addFriend?id=" + shortId,
        "lumfern://addFriend?id=",
        "lumfern://addFriend?id",
        "lumfern://addFriend?id=%00%ff&id=x",
        "lumfern://addFriend?id=../../member/login",
        "lumfern://addFriend?&&&==&id=%",
        "lumfern://addFriend?id=" + std::string(20000, 'A'),
        "lumfern://addFriend/addFriend?id=ZZZZZZZZ?id=",
        "lumfern://handleFitbitAuth?code=abc&state=forged",
        "lumfern://handleFitbitAuth#access_token=x&state=",
        "lumfern://handleFitbitAuth?error=access_denied",
        "lumfern://",
        "lumfern://%",
        "lumfern://unknownPath?x=1",
    };
    std::vector<std::string> links;
    for (int count = dice.Range(2, 6); count > 0; --count) {
        std::string link = Choose(forms, dice);
        if (dice.Range(0, 3) == 0) {
            link = "lumfern://" + Mutation::Flip(link.substr(10), dice);
            Count(damages, "link-flip");
        } else {
            Count(damages, "link-form");
        }
        // A line of a scenario holds no blanks, quotes or control characters.
        std::string written;
        for (const char c : link) {
            const auto byte = static_cast<unsigned char>(c);
            written += byte <= ' ' || byte >= 0x7f || c == '"' || c == '\\' || c == '#'
                           ? fmt::format("%{:02X}", byte)
                           : std::string(1, c);
        }
        links.push_back(written);
    }
    return links;
}

std::string RepeatingScansJpeg(int side, int repeats) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* data = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &data, &size);
    info.image_width = unsigned(side);
    info.image_height = unsigned(side);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(size_t(side) * 3, 120);
    while (info.next_scanline < info.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const std::string jpeg(reinterpret_cast<const char*>(data), size);
    std::free(data);
    const size_t lastScan = jpeg.rfind("\xFF\xDA");
    const size_t end = jpeg.size() - 2;
    std::string repeating = jpeg.substr(0, end);
    for (int scan = 0; scan < repeats; ++scan) {
        repeating.append(jpeg, lastScan, end - lastScan);
    }
    return repeating + jpeg.substr(end);
}

PackageSigner::PackageSigner() {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    std::string privateKey(32, '\0');
    std::string publicKey(32, '\0');
    size_t size = 32;
    EVP_PKEY_get_raw_private_key(key, reinterpret_cast<unsigned char*>(privateKey.data()), &size);
    size = 32;
    EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char*>(publicKey.data()), &size);
    EVP_PKEY_free(key);
    m_privateKey = privateKey;
    m_publicKey = publicKey;
}

std::string PackageSigner::Configuration() const {
    return fmt::format(R"("keys": {{"scripts": "{}"}})", Crypto::ToHex(m_publicKey));
}

std::string PackageSigner::Sign(const std::string& archive) const {
    EVP_PKEY* key = EVP_PKEY_new_raw_private_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(m_privateKey.data()), 32);
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    std::string signature(64, '\0');
    size_t size = signature.size();
    EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key);
    EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &size,
                   reinterpret_cast<const unsigned char*>(archive.data()), archive.size());
    EVP_MD_CTX_free(context);
    EVP_PKEY_free(key);
    return archive + signature;
}

namespace {

// An archive whose entry "link" is a symbolic link out of the package's folder, and a script written through
// it.
std::string ZipWithLink(const std::string& script) {
    return MakeZip({{"link/main.lua", script}, {"main.lua", script}}, {{"link", "/tmp"}});
}

} // namespace

std::string PackageSigner::DamagedPackage(Random& dice, Damages& damages) const {
    const std::vector<std::pair<std::string, std::string>> scripts = {
        {"script-loop", "while true do end"},
        {"script-error", "error('a hot-fix that fails')"},
        {"script-recursion", "local function f() return f() + 1 end f()"},
        {"script-memory", "local t = {} for i = 1, 1e9 do t[i] = string.rep('x', 1e6) end"},
        {"script-huge-text", "game.set_text('common.ok', string.rep('OK ', 200000))"},
        {"script-wrong-field", "game.set('m_CurrentWorldId', 12) game.set('nothing', true) game.get(nil)"},
        {"script-wrong-type", "game.set('discoveredPlantsCount', 'many') game.set('FileVersion', {})"},
        {"script-unknown-message", "game.send('NoSuchMessage') game.send('Model_CurrencyChanged', {a = {}})"},
        {"script-require", "require('main') require('../outside') require('nope.none')"},
        {"script-escape", "return io.open('x') or os.exit(1) or load('return 1')()"},
        {"script-binary", "\x1bLua\x54\x00\x19\x93\r\n\x1a\n"},
    };
    const auto& [kind, script] = Choose(scripts, dice);
    std::map<std::string, std::string> files = {{"main.lua", script}};
    std::string counted = kind;
    bool hasLink = false;
    switch (dice.Range(0, 7)) {
    case 0:
        files = {{"../main.lua", script}, {"/tmp/main.lua", script}};
        counted = "package-outside";
        break;
    case 1:
        files = {{"other.lua", script}};
        counted = "package-no-main";
        break;
    case 2:
        hasLink = true;
        break;
    default:
        break;
    }
    std::string archive = hasLink ? ZipWithLink(script) : MakeZip(files);
    switch (dice.Range(0, 8)) {
    case 0:
        counted = "package-unsigned";
        break;
    case 1:
        archive = Mutation::Flip(Sign(archive), dice);
        counted = "package-flipped";
        break;
    case 2:
        archive = Sign(Mutation::Cut(archive, dice));
        counted = "package-cut";
        break;
    default:
        archive = Sign(archive);
        break;
    }
    // A link is refused however the package is signed.
    Count(damages, hasLink ? "package-link" : counted);
    return archive;
}

} // namespace Tavrelo::Soak
