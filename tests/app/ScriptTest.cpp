/*
 * Checks how signed packages of Lua scripts are downloaded, verified, unpacked and run, and what a
 * script may touch. Publisher plays the sending side: it makes a key pair, hands the public half
 * to the game's configuration and signs zip archives with the private half. Download() then serves
 * such a package to the game, which keeps the archive in luatemp and the unpacked scripts in lua.
 * The last tests skip the package and pass script text straight to ScriptEnvironment. Effects are
 * read back through the player's model, the texts and the files on the disk.
 */
#include "app/AppTest.h"
#include "app/scripts/ScriptEnvironment.h"
#include "engine/core/Crypto.h"
#include "engine/core/Strings.h"
#include "engine/text/StyledText.h"
#include "framework/LocalizationService.h"
#include "support/ExpectedError.h"
#include "support/MakeZip.h"

#include <openssl/evp.h>

namespace Tavrelo::Game {
namespace {

// Signs packages with an Ed25519 key of its own. A package is the zip archive followed directly by
// the 64 raw bytes of its signature. Each new Publisher has a different key, so one made on the
// spot gives a signature that the game must refuse.
class Publisher {
public:
    std::string PublicKeyHex() const {
        // A raw Ed25519 public key is 32 bytes long. OpenSSL reads the room available from `size`
        // and writes the length used back into it.
        std::string key(32, '\0');
        std::size_t size = key.size();
        EVP_PKEY_get_raw_public_key(m_key.get(), Bytes(key), &size);
        return Crypto::ToHex(key);
    }

    std::string Package(const std::map<std::string, std::string>& scripts) const {
        std::string archive = MakeZip(scripts);
        std::string signature(64, '\0');
        std::size_t size = signature.size();
        const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                              EVP_MD_CTX_free);
        // Ed25519 does its own hashing, so the digest must be null, and the archive has to be
        // signed in one call instead of piece by piece.
        EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, m_key.get());
        EVP_DigestSign(context.get(), Bytes(signature), &size, Bytes(archive), archive.size());
        return archive + signature;
    }

private:
    static unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

    // The shared pointer carries the function that frees the key, so copies of a Publisher share
    // one key and the last of them releases it.
    std::shared_ptr<EVP_PKEY> m_key{EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free};
};

class ScriptTest : public AppTest {
protected:
    void SetUp() override {
        // The game must know the public key before it starts. The publisher is a member, so its
        // key already exists when SetUp() runs.
        configuration.Set("keys", Json::Object({{"scripts", publisher.PublicKeyHex()}}));
        Start();
    }

    void Download(const std::string& body) {
        answers["/util/downloadFile"] = body;
        AppContext::DownloadLuaZipFile(MEMBER_ID);
        RunFrames();
    }

    Publisher publisher;
};

TEST_F(ScriptTest, ASignedPackageRunsAfterEachDownloadAndAtEachStartButNotAtASoftRestart) {
    // `runs` is a Lua global, so it counts the runs within one script environment. Two downloads
    // of the same package give "run 2", and a full start begins again with "run 1". The module
    // name texts.note stands for the file texts/note.lua.
    const std::string package = publisher.Package(
        {{"main.lua", "runs = (runs or 0) + 1; game.set_text('note', require('texts.note') .. runs)"},
         {"texts/note.lua", "return 'run '"}});
    Download(package);
    Download(package);
    EXPECT_EQ(Tr("note"), "run 2");

    // Coming back after a minute loads the game again but keeps the environment; had main.lua run
    // once more, the text would be "run 3".
    GoAway(60);
    RunLoading();
    EXPECT_EQ(Tr("note"), "run 2");
    Start();
    EXPECT_EQ(Tr("note"), "run 1");
}

TEST_F(ScriptTest, ThePlayerIsNamedOnlyWhenKnownAndAPackageWithoutMainLuaRunsNothing) {
    Download(publisher.Package({{"texts/title.lua", "game.set_text('setting.title', 'Ran')"}}));
    EXPECT_EQ(FieldSent("/util/downloadFile", "fileName"), "lua.zip");
    EXPECT_EQ(FieldSent("/util/downloadFile", "id"), MEMBER_ID);
    // The package is accepted and unpacked, yet the title keeps its usual text, because a file
    // besides main.lua runs only when something requires it.
    EXPECT_EQ(DataFile("lua/texts/title.lua"), "game.set_text('setting.title', 'Ran')");
    EXPECT_EQ(Tr("setting.title"), "Settings");

    AppContext::DownloadLuaZipFile("");
    RunFrames();
    // With an empty player id the field is left out altogether, not sent empty.
    EXPECT_EQ(RequestsTo("/util/downloadFile").back().form, (HttpFields{{"fileName", "lua.zip"}}));
}

// A script cut between two statements would still run, but only in part.
TEST_F(ScriptTest, AScriptDamagedOnTheDiskIsUnpackedAgainOrWithoutItsArchiveSetAside) {
    // This is the beginning of main.lua and valid Lua by itself, so a syntax check would not catch
    // the damage. The title "Half" would show that the damaged file had run.
    const std::string cut = "game.set_text('setting.title', 'Half')";
    Download(publisher.Package({{"main.lua", cut + "; game.set_text('setting.title', 'Whole')"}}));
    EXPECT_EQ(Tr("setting.title"), "Whole");
    // The game is ended before the file is changed, so the damage is met at the next start.
    game.reset();
    ASSERT_TRUE(Files::Write(folder / "lua" / "main.lua", cut));

    Start();
    EXPECT_EQ(Tr("setting.title"), "Whole");
    EXPECT_FALSE(IsAlertOpen());
    game.reset();
    ASSERT_TRUE(Files::Write(folder / "lua" / "main.lua", cut));
    // Now the archive is damaged as well: two bytes cannot even hold a signature. With nothing to
    // unpack from, the scripts move to lua_backup and the title falls back to its usual text.
    ASSERT_TRUE(Files::Write(folder / "luatemp" / "lua.zip", "PK"));

    Start();
    EXPECT_EQ(Tr("setting.title"), "Settings");
    EXPECT_FALSE(Files::Exists(folder / "lua"));
    EXPECT_EQ(DataFile("lua_backup/main.lua"), cut);
    EXPECT_FALSE(IsAlertOpen());
}

TEST_F(ScriptTest, AFileInThePlaceOfAFolderOfThePackageIsSetAside) {
    for (const char* name : {"lua", "luatemp"}) {
        SCOPED_TRACE(name);
        // The round before leaves real folders under these names, and a plain file could not be
        // written in their place.
        std::filesystem::remove_all(folder / "lua");
        std::filesystem::remove_all(folder / "luatemp");
        ASSERT_TRUE(Files::Write(folder / name, "not a folder"));
        Download(
            publisher.Package({{"main.lua", std::string("game.set_text('setting.title', '") + name + "')"}}));
        // Each round's script sets the title to that round's name, so a text left by the round
        // before cannot pass for success.
        EXPECT_EQ(Tr("setting.title"), name);
        EXPECT_EQ(DataFile(std::string(name) + "_backup"), "not a folder");
    }
}

TEST_F(ScriptTest, NothingElseIsEvenWritten) {
    const std::map<std::string, std::string> scripts{{"main.lua", "game.set('userName', 'patched')"}};
    // The tampered text is as long as the original, so the layout of the archive stays intact and
    // its contents alone differ. The package that leaves the folder is properly signed, yet its
    // ../ path gets all of it refused, the harmless main.lua included.
    const std::map<std::string, std::string> refused{
        {"unsigned", MakeZip(scripts)},
        {"another key", Publisher().Package(scripts)},
        {"tampered", ReplaceAll(publisher.Package(scripts), "patched", "hijackd")},
        {"too short", "PK"},
        {"leaves the folder", publisher.Package({{"main.lua", "-- fine"}, {"../appModel.txt", "{}"}})},
        {"no package", Failure(1, "No such file")},
    };
    for (const auto& [reason, body] : refused) {
        Download(body);
        EXPECT_FALSE(Files::Exists(folder / "lua") || Files::Exists(folder / "luatemp")) << reason;
    }
    // With no key configured, even a correctly signed package is refused.
    Device::Settings::Current().keys.clear();
    Download(publisher.Package(scripts));
    EXPECT_FALSE(Files::Exists(folder / "lua"));
}

TEST_F(ScriptTest, ScriptsReadAndSetThePlayerSendMessagesAndReplaceTexts) {
    // Must exist before the script runs, so that it is there to record the message.
    const MessageLog sent(MessageType::Game_HotPatchFailed);
    ScriptEnvironment::Instance().Run(R"(
        game.set("activeExp", game.get("activeExp") + 4)
        game.set("userName", game.get("CurrentLanguageInfo").Name)
        game.send("Game_HotPatchFailed", {count = 2, reason = "test"})
        game.set_text("note", "Bonjour", "fr")
        game.set_text("note", "Hello"))");

    EXPECT_EQ(Model().activeExp, 4);
    EXPECT_EQ(Model().userName, "English");
    EXPECT_EQ(sent.Last().Get<int>("count"), 2);
    // A text given without a language shows at once, while the French one waits until French is
    // chosen.
    EXPECT_EQ(Tr("note"), "Hello");
    User().ChangeLanguageTo("French", "fr");
    EXPECT_EQ(Tr("note"), "Bonjour");
}

TEST_F(ScriptTest, WhatScriptsMayNotDoIsALoggedErrorAndTheGameGoesOn) {
    // Pairs each script with a part of the error it must log. The inner loop under pcall checks
    // that a script cannot outlive its time limit by catching the error and looping on. The last
    // script holds on to 40 strings of 4 MiB, 160 MiB in all, which the collector cannot free
    // while the table refers to them.
    const std::map<std::string, std::string> errors{
        {"io.open('/etc/passwd')", "global 'io'"},
        {"os.exit()", "global 'os'"},
        {"package.loadlib('a', 'b')", "global 'package'"},
        {"dofile('a')", "global 'dofile'"},
        {"load('a')", "global 'load'"},
        {"require('.etc.x')", "no script"},
        {"game.get('token')", "no field token"},
        {"game.set('activeExp', 'many')", "Script error"},
        {"game.set('CurrentLanguageInfo', 1)", "not a plain value"},
        {"game.send('Nonsense')", "no message Nonsense"},
        {"while true do pcall(function() while true do end end) end", "runs too long"},
        {"this is not Lua", "syntax error"},
        {"local t = {} for i = 1, 40 do t[i] = string.rep('x', 4 << 20) end", "not enough memory"},
    };
    for (const auto& [script, error] : errors) {
        const ExpectedError expected(error);
        ScriptEnvironment::Instance().Run(script);
    }
    // The same environment must still work after running out of both time and memory.
    ScriptEnvironment::Instance().Run("game.set('userName', 'still working')");
    EXPECT_EQ(Model().userName, "still working");
}

} // namespace
} // namespace Tavrelo::Game
