/*
 * Checks the translation client against a local HTTP server that sends back the text it receives.
 * A test passes the raw answer it wants as the text to translate, and the client then parses that
 * echo as the service's reply. The server runs in its own thread and records the last request
 * under a mutex, so address, user agent and text can be checked afterwards.
 */
#include "framework/GoogleTranslate.h"

#include "device/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/FrameLoop.h"

#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

namespace Tavrelo::Localization {
namespace {

// A service on loopback that answers with the text it was sent, so each case chooses its answer.
class Translation : public testing::Test {
protected:
    Translation() {
        m_server.Post("/translate_a/single", [this](const httplib::Request& request,
                                                    httplib::Response& response) {
            const std::scoped_lock lock(m_mutex);
            m_target = request.target;
            m_userAgent = request.get_header_value("User-Agent");
            // A missing q gives nullopt and an empty q gives an empty string; get_param_value
            // alone returns an empty string for both.
            m_sentText = request.has_param("q") ? std::optional(request.get_param_value("q")) : std::nullopt;
            response.body = request.get_param_value("q");
        });
        // One request per connection, so no idle connection keeps the server busy when the
        // destructor stops it.
        m_server.set_keep_alive_max_count(1);
        // Bound before the thread starts, so the port is known here and tests running side by side
        // don't compete for a fixed one.
        const int port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // Without this wait a short test could call stop before the server listens, and join might
        // then never return.
        while (!m_server.is_running()) {
            std::this_thread::yield();
        }
        Device::Settings::Current().hosts["translate"] = fmt::format("http://127.0.0.1:{}", port);
        Device::Settings::Current().keys["translateToken"] = "123456|654321";
    }

    ~Translation() override {
        // stop has to come first: the thread stays in listen_after_bind until then, and join would
        // wait forever.
        m_server.stop();
        m_thread.join();
    }

    static std::optional<std::string> ResultOf(const std::string& answer) {
        const RoutineHandle translating = GoogleTranslate::Instance().Translate(answer, "en", "ru");
        // Once the answer is in, two frames let the routine read it and finish. TargetText belongs
        // to the shared instance, so it is read after that and before the next call.
        HttpClient::Instance().WaitUntilIdle();
        FrameLoop::Step(FrameLoop::FRAME_SECONDS);
        FrameLoop::Step(FrameLoop::FRAME_SECONDS);
        EXPECT_FALSE(translating.IsRunning());
        return GoogleTranslate::Instance().TargetText;
    }

    std::string LastTarget() {
        const std::scoped_lock lock(m_mutex);
        return m_target;
    }

    std::optional<std::string> SentText() {
        const std::scoped_lock lock(m_mutex);
        return m_sentText;
    }

    std::string UserAgent() {
        const std::scoped_lock lock(m_mutex);
        return m_userAgent;
    }

private:
    httplib::Server m_server;
    std::thread m_thread;
    std::mutex m_mutex;
    std::string m_target;
    std::string m_userAgent;
    std::optional<std::string> m_sentText;
};

TEST_F(Translation, SendsTheServicesQueryAndReadsTheFirstSentence) {
    EXPECT_EQ(ResultOf(R"([[["Сад & папоротник", "Garden & fern"], ["second"]]])"), "Сад & папоротник");
    // The text is the first item of the first entry in the first list; a number there is turned
    // into text.
    EXPECT_EQ(ResultOf("[[[7]]]"), "7");
    // The address must match exactly and has no q in it: the text travels in the body of the POST.
    // The bar in the token becomes %7C.
    EXPECT_EQ(LastTarget(),
              "/translate_a/single?client=t&dt=bd&dt=ex&dt=ld&dt=md&dt=qca&dt=rw&dt=rm&dt=ss&dt=t"
              "&dt=at&ie=UTF-8&oe=UTF-8&source=bh&ssel=0&tsel=0&kc=1&tk=123456%7C654321"
              "&sl=en&tl=ru&hl=ru");
    EXPECT_EQ(UserAgent(), "Mozilla/4.0 (compatible; MSIE 5.01; Windows NT 5.0)");
}

TEST_F(Translation, AnEmptyTextIsStillSent) {
    EXPECT_EQ(ResultOf(""), std::nullopt);
    EXPECT_EQ(SentText(), "");
}

TEST(TranslationQuery, EscapesLikeAWebForm) {
    EXPECT_EQ(GoogleTranslate::ToQueryString({}), "?");
    // Form rules differ from plain percent-encoding: a space becomes a plus sign, the asterisk
    // stays and the tilde is escaped. é becomes its two UTF-8 bytes.
    EXPECT_EQ(GoogleTranslate::ToQueryString({{"q", "a b+c"}, {"x&y", "é=*-._~"}}),
              "?q=a+b%2Bc&x%26y=%C3%A9%3D*-._%7E");
}

TEST_F(Translation, AnUnusableAnswerLeavesNoTextNotEvenTheLastOne) {
    for (const char* answer : {"", "<html>", "{}", "[]", R"(["text"])", "[[[]]]"}) {
        // A good answer goes first each time, so that a text left over from it would show up after
        // the bad one.
        ASSERT_EQ(ResultOf(R"([[["good"]]])"), "good");
        EXPECT_EQ(ResultOf(answer), std::nullopt) << answer;
    }
    HttpClient::Instance().SetOffline(true);
    EXPECT_EQ(ResultOf(R"([[["good"]]])"), std::nullopt);
}

} // namespace
} // namespace Tavrelo::Localization
