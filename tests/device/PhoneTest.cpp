#include "device/AccountService.h"
#include "device/Browser.h"
#include "device/KeyStore.h"
#include "device/Settings.h"
#include "device/SimulatedSheets.h"
#include "device/Store.h"
#include "device/desktop/DataFolderLock.h"
#include "device/desktop/PhoneLanguage.h"
#include "device/desktop/SimulatedAccounts.h"
#include "device/desktop/StandInFiles.h"
#include "engine/core/Crypto.h"
#include "engine/core/Log.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <unistd.h>

namespace Tavrelo::Device {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Configuration, SetsThePhoneAndItsTables) {
    Settings settings;
    settings.edition = Edition::World;
    settings.Load(R"({"phone": {"platform": "ios", "network": "carrier", "systemLevel": 30},
                      "hosts": {"china": "https://cn.example", "world": "https://en.example"},
                      "answers": {"gate": 9002}})");

    EXPECT_EQ(settings.platform, Platform::IOS);
    EXPECT_EQ(settings.network, Network::Carrier);
    EXPECT_EQ(settings.systemLevel, 30);
    // The edition set before loading picks the world address out of the two hosts.
    EXPECT_EQ(settings.GameServer(), "https://en.example");
    // Answers are read as text, so the number 9002 in the JSON comes back as a string.
    EXPECT_EQ(settings.Answer("gate"), "9002");
}

TEST(Configuration, NamesWhatItCannotUse) {
    // Each configuration is paired with a piece of text that its error must contain. An unknown
    // key is named by its full path, so the misspelt host is reported as host.china.
    const std::map<std::string, std::string> reasons{
        {"[]", "JSON object"},
        {R"({"host": {"china": "https://cn.example"}})", "host.china"},
        {R"({"hosts": {"china": "http://cn.example"}})", "https"},
        {R"({"phone": {"platform": "palm"}})", "phone.platform"},
        {R"({"phone": {"systemLevel": "new"}})", "phone.systemLevel"},
    };
    for (const auto& entry : reasons) {
        EXPECT_THAT([&] { Settings().Load(entry.first); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(entry.second)));
    }
}

TEST(SimulatedSheets, ShowOneAtATimeAndAnswerOnALaterFrame) {
    std::vector<std::string> chosen;
    // The title is captured by value because the outcomes run after this lambda has returned; the
    // list they add to outlives them.
    const auto show = [&](const std::string& title) {
        SimulatedSheets::Instance().Show({title,
                                          {},
                                          {{"Yes", [&, title] { chosen.push_back(title + " yes"); }},
                                           {"No", [&, title] { chosen.push_back(title + " no"); }}}});
    };
    // An answer set beforehand settles the sheet of that title without a choice, so First is the
    // sheet that the calls below meet.
    Settings::Current().answers["Preset"] = "Yes";
    show("Preset");
    show("First");
    show("Second");

    SimulatedSheets& sheets = SimulatedSheets::Instance();
    // An unknown caption changes nothing. Yes then settles First, Dismiss settles Second with its
    // last outcome, No, and the second Dismiss finds no sheet left.
    EXPECT_FALSE(sheets.Choose("Maybe"));
    EXPECT_TRUE(sheets.Choose("Yes"));
    EXPECT_TRUE(sheets.Dismiss());
    EXPECT_FALSE(sheets.Dismiss());
    // All three are settled by now, yet no callback has run; they run in DeliverAnswers, in the
    // order the sheets were shown.
    EXPECT_TRUE(chosen.empty());

    DeliverAnswers();
    EXPECT_THAT(chosen, ElementsAre("Preset yes", "First yes", "Second no"));
}

// A phone's store and its own sheets speak the phone's language, and the store writes its prices so. Its
// sheet is headed by the product's name in its listing, or by the end of the product's id when the listing
// has none.
TEST(SimulatedSheets, SpeakThePhonesLanguageAndTheStoreWritesItsPricesSo) {
    struct Case {
        const char* language;
        const char* buy;
        const char* price;
    };
    // The words follow the language and the price also follows the region: pt and pt_BR both say
    // Comprar but place the currency sign differently. An encoding at the end, such as .UTF-8,
    // does no harm, and sv, which has no texts here, reads English.
    for (const Case& test : {Case{"en", "Buy", "$1.99"}, Case{"pt", "Comprar", "1,99\u00A0US$"},
                             Case{"pt_BR.UTF-8", "Comprar", "US$\u00A01,99"}, Case{"ja", "購入", "$1.99"},
                             Case{"de_DE.UTF-8", "Kaufen", "1,99\u00A0$"}, Case{"zh_TW", "購買", "US$1.99"},
                             Case{"sv", "Buy", "$1.99"}}) {
        Settings::Current().language = test.language;
        std::string products;
        const std::unique_ptr<Store> store = Store::Create();
        // Only the first product gets a name, so the second is headed by what follows the last dot
        // of its id, t05_hard.
        store->SetListing({{"com.lumfern.t02_hard", "Pinch"}});
        // The answer with the products arrives through onInitialized, so it is checked after the
        // loop below has delivered answers.
        store->Initialize({.onConnected = [](const std::string&) {},
                           .onInitialized = [&](const std::string& answer) { products = answer; },
                           .onPurchaseFailed = [](const std::string&) {}});
        store->QueryProductDetails(R"([{"productId": "com.lumfern.t02_hard", "productType": "consumable"},
                                       {"productId": "com.lumfern.t05_hard", "productType": "consumable"}])");
        for (const auto& [productId, heading] :
             {std::pair{"com.lumfern.t02_hard", "Pinch"}, std::pair{"com.lumfern.t05_hard", "t05_hard"}}) {
            store->InitiatePurchase(productId);
            // The purchase brings up its sheet on delivery, not within the call.
            DeliverAnswers();
            const SimulatedSheet* sheet = SimulatedSheets::Instance().Current();
            ASSERT_NE(sheet, nullptr);
            EXPECT_EQ(sheet->heading, heading) << test.language;
            EXPECT_EQ(sheet->outcomes.front().caption, test.buy) << test.language;
            // The outcome is chosen by its English caption in every language, even where the sheet
            // shows a translated one. Delivering again lets the cancelled purchase finish before
            // the next begins.
            EXPECT_TRUE(SimulatedSheets::Instance().Choose("Cancel"));
            DeliverAnswers();
        }
        EXPECT_THAT(products, HasSubstr(test.price)) << test.language;
        EXPECT_THAT(products, HasSubstr(R"("title":"Pinch")")) << test.language;
    }
}

// Every language's sheets name what the English names, and a language they lack reads English.
TEST(SimulatedSheets, KeepTheirPlaceholdersInEveryLanguage) {
    for (const char* language :
         {"zh-Hans", "zh-Hant", "fr", "de", "it", "ja", "ko", "pt", "ru", "es", "sv"}) {
        Settings::Current().language = language;
        for (const char* english :
             {"{0} sign-in", "Player {0}", "{0} achievements and scores were reported since the launch."}) {
            // A translation that lost its {0} would have nowhere to put the name or number filled
            // in later.
            EXPECT_THAT(InPhoneLanguage(english), HasSubstr("{0}")) << language << " " << english;
        }
        // Both sides are booleans: Cancel may stay untranslated for sv and must differ for the
        // rest.
        EXPECT_EQ(InPhoneLanguage("Cancel") == "Cancel", std::string_view(language) == "sv") << language;
    }
    EXPECT_EQ(InPhoneLanguage("Not a sheet's text"), "Not a sheet's text");
}

// The name tries to climb out of the key folder. The second KeyStore must read the same key back,
// which shows that it was stored and not just held in memory.
TEST(KeyStore, KeepsAKeyForItsOwnerAloneWhateverItsName) {
    const std::string key = KeyStore::Create()->SecretKey("../player");

    EXPECT_EQ(key.size(), 32u);
    EXPECT_EQ(KeyStore::Create()->SecretKey("../player"), key);
    EXPECT_NE(KeyStore::Create()->SecretKey("other"), key);
    // A name used as a plain path would have left its file here, one level above the keystore
    // folder.
    EXPECT_TRUE(Files::List(DataFolder()).empty());
    EXPECT_EQ(std::filesystem::status(DataFolder() / "keystore").permissions(),
              std::filesystem::perms::owner_all);
}

TEST(SimulatedAccounts, AreTheDesktopUsersAndProveOnlyTheirOwn) {
    const TempFolder desktopUser;
    const TempFolder otherUser;
    // The accounts live in a folder of their own, so changing this setting stands for changing the
    // desktop user.
    Settings::Current().accountsFolder = desktopUser.GetPath();
    const std::string alder = SimulatedAccountId("taptap", "Alder");
    const AccountClaim claim{"/account/connect", "TapTap", alder, "phone"};
    const std::optional<AccountProof> proof = Service<AccountService>().Prove(claim);

    EXPECT_THAT(alder, testing::StartsWith("taptap-Alder-"));
    EXPECT_EQ(SimulatedAccountId("taptap", "Alder"), alder);
    EXPECT_NE(SimulatedAccountId("facebook", "Alder"), SimulatedAccountId("facebook", "Birch"));
    ASSERT_TRUE(proof);
    AccountClaim signedClaim = claim;
    // The signature covers the time chosen while proving, so that time has to be copied into the
    // claim before its statement can be verified.
    signedClaim.unixSeconds = proof->unixSeconds;
    // The id is tied to the public key, so a matching name alone does not make it this account.
    EXPECT_TRUE(IsAccountOfKey(alder, proof->publicKey));
    EXPECT_TRUE(Crypto::VerifyEd25519(proof->publicKey, signedClaim.Statement(), proof->signature));
    // The account's key belongs in the accounts folder, where its owner alone may read and write
    // it, and leaves no file in the game's data folder.
    EXPECT_TRUE(Files::List(DataFolder()).empty());
    EXPECT_EQ(std::filesystem::status(desktopUser / "taptap-Alder.key").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // An id without its last part, one for a name that has no key here, and one that climbs out of
    // the folder all get no proof.
    for (const char* guess : {"taptap-Alder", "taptap-Dogwood-0123456789abcdef01234567", "../taptap-Alder"}) {
        EXPECT_FALSE(Service<AccountService>().Prove({"/account/connect", "TapTap", guess, "phone"}))
            << guess;
    }

    // The same name under another desktop user gives another id, and the claim proved above gets
    // no proof here.
    Settings::Current().accountsFolder = otherUser.GetPath();
    EXPECT_NE(SimulatedAccountId("taptap", "Alder"), alder);
    EXPECT_FALSE(Service<AccountService>().Prove(claim));
}

TEST(StandInJournals, ThatCannotBeWrittenAreWarnedOfOnceARunEach) {
    // A folder in the place of the journal makes each append to it fail, while kept.log can be
    // written as usual.
    std::filesystem::create_directories(DataFolder() / "refused.log" / "held");
    std::map<std::string, int> warnings;
    const Log::Hook hook([&](Log::Level, const std::string& line) {
        for (const char* name : {"refused.log", "kept.log"}) {
            warnings[name] +=
                line.find(std::string(name) + " could not be written") != std::string::npos ? 1 : 0;
        }
    });
    for (int event = 0; event < 3; ++event) {
        AppendToJournal("refused.log", "event");
        AppendToJournal("kept.log", "event");
    }
    // Three failed events give one warning. The three lines in the other journal show that its
    // events went on being written in between.
    EXPECT_EQ(warnings["refused.log"], 1);
    EXPECT_EQ(warnings["kept.log"], 0);
    EXPECT_EQ(std::ranges::count(Files::Read(DataFolder() / "kept.log").value_or(""), '\n'), 3);
}

// What stood in the way is moved to keystore_backup with its content intact, so nothing of the
// user's is lost.
TEST(KeyStore, AFileInThePlaceOfItsFolderIsSetAside) {
    ASSERT_TRUE(Files::Write(DataFolder() / "keystore", "not a folder"));

    const std::string key = KeyStore::Create()->SecretKey("database");

    EXPECT_EQ(KeyStore::Create()->SecretKey("database"), key);
    EXPECT_TRUE(std::filesystem::is_directory(DataFolder() / "keystore"));
    EXPECT_EQ(Files::Read(DataFolder() / "keystore_backup"), "not a folder");
}

TEST(KeyStore, AFolderInThePlaceOfAKeyIsSetAside) {
    // The inner folder shows that the obstacle is moved whole, content included, and not replaced
    // by an empty one.
    std::filesystem::create_directories(DataFolder() / "keystore" / "database.key" / "inside");

    const std::string key = KeyStore::Create()->SecretKey("database");

    EXPECT_EQ(KeyStore::Create()->SecretKey("database"), key);
    EXPECT_TRUE(std::filesystem::is_directory(DataFolder() / "keystore" / "database.key_backup" / "inside"));
}

// Whatever the key protects is then asked for again at the next start, rather than the game stopping.
TEST(KeyStore, AKeyThatTheDiskCannotTakeLastsAsLongAsTheStore) {
    const std::unique_ptr<KeyStore> store = KeyStore::Create();
    std::string key;
    {
        // Writing fails until the end of this block, so the second call can match the first only
        // if the store holds the key in memory.
        const FullDisk full;
        key = store->SecretKey("database");
        EXPECT_EQ(store->SecretKey("database"), key);
    }
    // The key was not written later either, once there was room again. A new store finds no file
    // and makes a different key.
    EXPECT_FALSE(Files::Exists(DataFolder() / "keystore" / "database.key"));
    EXPECT_NE(KeyStore::Create()->SecretKey("database"), key);
    // Remove must also drop the key held in memory, or the next call would return the old one.
    store->Remove("database");
    EXPECT_NE(store->SecretKey("database"), key);
}

TEST(Browser, OpensWebAddressesOnly) {
    // An opened address leaves a line in browser.log, so the missing file shows that none of these
    // went through.
    for (const char* address : {"", "file:///etc/passwd", "--help"}) {
        Service<Browser>().Open(address);
    }
    EXPECT_FALSE(Files::Exists(DataFolder() / "browser.log"));

    Service<Browser>().Open("https://forum.example/");
    EXPECT_THAT(Files::Read(DataFolder() / "browser.log").value(), HasSubstr("https://forum.example/"));
}

TEST(Browser, OpensOnlyTheGamesOwnPages) {
    const Path pages = Files::AssetsFolder() / "Resources/Pages";
    for (const Path& page : {pages / "English/lost.html", pages / "../Localization/English/settings.csv",
                             Path("/etc/passwd"), Path()}) {
        Service<Browser>().OpenPage(page);
    }
    EXPECT_FALSE(Files::Exists(DataFolder() / "browser.log"));

    // The path is resolved before it is judged: this one passes through another folder but ends
    // inside Pages, and the log gets its resolved form. A path with .. that ends outside, as
    // above, is refused.
    Service<Browser>().OpenPage(pages / "German/../English/privacy.html");
    EXPECT_THAT(
        Files::Read(DataFolder() / "browser.log").value(),
        HasSubstr(" file://" + std::filesystem::canonical(pages).string() + "/English/privacy.html\n"));
}

TEST(DataFolderLock, ASecondLaunchHandsItsLinksToTheFirst) {
    const TempFolder folder;
    {
        // The folder does not exist yet; the lock makes it. The inner block ends the first
        // launch's hold before the checks that follow.
        DataFolderLock first(folder / "new");
        EXPECT_TRUE(first.IsHeld());
        for (const char* link : {"lumfern://one", "lumfern://two"}) {
            // A later launch does not get the lock but can still leave its link, which stays after
            // that launch has ended.
            const DataFolderLock later(folder / "new");
            EXPECT_FALSE(later.IsHeld());
            EXPECT_TRUE(later.HandOver(link));
        }
        // Links come out in the order they were left, and taking them empties the inbox.
        EXPECT_THAT(first.TakeLinks(), ElementsAre("lumfern://one", "lumfern://two"));
        EXPECT_TRUE(first.TakeLinks().empty());
    }
    // Once the first lock is destroyed, the same folder can be held again. In the next line the
    // path leads through the lock file, where no folder can be made.
    EXPECT_TRUE(DataFolderLock(folder / "new").IsHeld());
    EXPECT_THROW(DataFolderLock(folder / "new/lock/below"), std::runtime_error);
}

// What the game found in their place would otherwise stop every start.
TEST(DataFolderLock, SetsAsideFoldersInThePlaceOfItsLockAndItsInbox) {
    const TempFolder folder;
    // Both names that the lock needs are taken by folders with content. The content must turn up
    // under the _backup names, and the lock and the links must work as usual.
    std::filesystem::create_directories(folder / "lock" / "inside");
    std::filesystem::create_directories(folder / "links" / "inside");

    DataFolderLock first(folder.GetPath());
    ASSERT_TRUE(first.IsHeld());
    EXPECT_TRUE(DataFolderLock(folder.GetPath()).HandOver("lumfern://one"));
    EXPECT_THAT(first.TakeLinks(), ElementsAre("lumfern://one"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "lock_backup" / "inside"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "links_backup" / "inside"));
}

TEST(DataFolderLock, RefusesAFolderThatAnotherUserMayChange) {
    using std::filesystem::perms;
    const TempFolder folder;
    const std::filesystem::path shared = folder / "shared";
    std::filesystem::create_directory(shared);
    // Both modes let every user write; the second gives the group nothing, so the right of others
    // is enough for a refusal.
    for (const perms mode : {perms::all, perms::owner_all | perms::others_all}) {
        std::filesystem::permissions(shared, mode);
        try {
            const DataFolderLock lock(shared);
            // Reached only when the constructor did not throw, which would otherwise pass
            // unnoticed.
            ADD_FAILURE() << "took a folder that others may write to";
        } catch (const std::runtime_error& refusal) {
            EXPECT_THAT(refusal.what(), HasSubstr("every user may write to it"));
        }
        // The refusal comes before anything is written into the folder.
        EXPECT_FALSE(Files::Exists(shared / "lock"));
    }
    // Giving a folder to another user takes root, so other runs skip this part. The mode is closed
    // to everyone but the owner, which leaves the foreign owner as the reason for the refusal. The
    // folder is given back for the last check.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(shared.c_str(), 65534, 65534), 0);
        std::filesystem::permissions(shared, perms::owner_all);
        EXPECT_THROW(DataFolderLock{shared}, std::runtime_error);
        ASSERT_EQ(chown(shared.c_str(), 0, 0), 0);
    }

    // Others may read the folder; it is their writing that is refused.
    std::filesystem::permissions(shared, perms::owner_all | perms::group_read | perms::others_read);
    EXPECT_TRUE(DataFolderLock(shared).IsHeld());
}

} // namespace
} // namespace Tavrelo::Device
