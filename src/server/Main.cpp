/*
 * The command line of the server: it either serves until it is told to stop or, with the "post"
 * subcommand, puts one message into a player's inbox and exits. Parsing fills a ServerOptions and
 * a Letter that live in main, and may stop the clock on the way. Only then does main choose
 * between Post, which opens the store itself, and ServeUntilStopped, which runs a LocalServer.
 */
#include "engine/core/Clock.h"
#include "server/LocalServer.h"
#include "server/Store.h"

#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace Tavrelo::Server {
namespace {

// What "post" collects; the initial values stand for options that are not given.
struct Letter {
    std::string type;
    std::string shortId;
    std::string title = "A note for you";
    std::string description;
    std::string currency = "ruby";
    std::string url;
    int quantity = 1;
};

// The options keep references to the letter, so it must outlive the parsing. Because of
// fallthrough, options of the main command may also follow "post", as the required --data-dir does
// in "post gift --to ID --data-dir DIR".
CLI::App* AddPostCommand(CLI::App& app, Letter& letter) {
    CLI::App* post =
        app.add_subcommand("post", "Put a message into a player's inbox and exit")->fallthrough();
    post->add_option("type", letter.type)
        ->required()
        ->check(CLI::IsMember({"reward", "gift", "announcement"}));
    post->add_option("--to", letter.shortId, "The player's short id")->required();
    post->add_option("--title", letter.title);
    post->add_option("--text", letter.description);
    post->add_option("--currency", letter.currency, "What a reward grants: ruby, energy, amethyst, ...");
    post->add_option("--quantity", letter.quantity);
    post->add_option("--url", letter.url, "The page that an announcement opens");
    return post;
}

void Post(const ServerOptions& options, const Letter& letter) {
    Store store(options.dataFolder);
    const std::optional<Member> member = store.FindByShortId(letter.shortId);
    if (!member) {
        throw std::runtime_error(fmt::format("No player has the short id {}", letter.shortId));
    }
    // The message goes under the member's own id, not the short one. All fields are sent whatever
    // the type, so an announcement carries a currency and quantity too.
    store.Post(member->id, Json::Object({{"type", letter.type},
                                         {"title", letter.title},
                                         {"description", letter.description},
                                         {"currency", letter.currency},
                                         {"quantity", letter.quantity},
                                         {"url", letter.url}}));
}

// Runs as a callback during parsing, so the clock is set before anything is served or posted. A
// ValidationError is one of the parser's own errors, which CLI11_PARSE reports like any other bad
// option.
void StopClockAt(const std::string& text) {
    const std::optional<DateTime> now = DateTime::Parse(text);
    if (!now) {
        throw CLI::ValidationError("--now", text + " is not a time such as 2025-03-12T12:00:00Z");
    }
    // A local time is converted; any other keeps its digits and is labelled UTC.
    Clock::UseVirtual(now->Kind() == DateTimeKind::Local ? now->ToUniversalTime()
                                                         : now->WithKind(DateTimeKind::Utc));
}

void ServeUntilStopped(const ServerOptions& options) {
    // Blocked before the threads start, so that only this one hears them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    // New threads inherit this mask. A signal that arrives while the server starts stays pending,
    // and sigwait then returns at once.
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const LocalServer server(options);
    // With --port 0 this shows the port really taken, which the constructor has stored by now.
    fmt::print("Listening on {}\n", server.Url());
    // Output to a pipe or file is buffered, so without this a waiting program might not see the
    // line until the server ends.
    std::fflush(stdout);
    int received = 0;
    // Takes the signal instead of letting it kill the process, so the server's destructor runs on
    // return.
    sigwait(&stops, &received);
}

} // namespace
} // namespace Tavrelo::Server

int main(int argc, char** argv) {
    using namespace Tavrelo::Server;
    // Replaces the struct's default of 0, so a free port is taken only on request.
    ServerOptions options{.port = 8080};
    Letter letter;
    CLI::App app("A Lumfern server for several players.", "lumfern-server");
    app.add_option("--data-dir", options.dataFolder, "Where the server keeps its database")->required();
    app.add_option("--port", options.port, "0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    app.add_option("--schedule", options.scheduleFile, "Festivals, lotteries and sales, as JSON")
        ->check(CLI::ExistingFile);
    app.add_option("--package", options.packageFile, "The signed script package to serve")
        ->check(CLI::ExistingFile);
    app.add_option("--public-url", options.publicUrls,
                   "Where else the games reach this server, as an HTTPS proxy in front of it");
    app.add_option("--edition", options.editions, "The editions whose games it serves (both by default)")
        ->check(CLI::IsMember({"china", "world"}));
    app.add_option_function<std::string>("--now", StopClockAt,
                                         "Stops the clock at this time, to serve lumfern-drive");
    const CLI::App* post = AddPostCommand(app, letter);
    // Returns from main by itself on a bad option or --help, so the code below sees only complete
    // options.
    CLI11_PARSE(app, argc, argv);
    try {
        if (post->parsed()) {
            Post(options, letter);
        } else {
            ServeUntilStopped(options);
        }
    } catch (const std::exception& error) {
        // An unknown short id and a server that cannot listen both end here, with exit code 1.
        fmt::print(stderr, "lumfern-server: {}\n", error.what());
        return 1;
    }
}
