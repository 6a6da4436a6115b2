// The desktop portal's file chooser against a stand-in portal on a private session bus: the chosen
// file, a cancel, and no portal at all. The stand-in runs on its own thread, as the real portal runs in
// its own process, and answers OpenFile on the request object the app subscribed to.

#include "platform/desktop/PortalFileChooser.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>
#include <cstdlib>
#include <thread>
#include <unistd.h>

using platform::DesktopFileKind;
using platform::FileChooser;
using platform::GalleryFileKind;
using platform::PortalFileChooser;

namespace {

const DesktopFileKind& Pictures() { return DesktopFileKind::Of(GalleryFileKind::Picture); }

// GDBus checks incoming calls against this description, so the argument order here is what OnCall
// relies on when it reads the title at index 1 and the options at index 2. The one value returned
// is the path of the request object.
const char* kIntrospection = R"(<node><interface name="org.freedesktop.portal.FileChooser">
  <method name="OpenFile"><arg type="s" direction="in"/><arg type="s" direction="in"/>
    <arg type="a{sv}" direction="in"/><arg type="o" direction="out"/></method>
</interface></node>)";

// A private bus: dbus-daemon with the session configuration, its address set for the code under test.
class PrivateBus {
public:
    PrivateBus() {
        // The daemon writes its address to standard output, which is the pipe read below; reading
        // the line blocks until the address is there. With --nofork the daemon stays the process
        // held in `daemon`, so the destructor can end it.
        daemon = g_subprocess_new(G_SUBPROCESS_FLAGS_STDOUT_PIPE, nullptr, "dbus-daemon", "--session", "--nofork",
                                  "--print-address=1", nullptr);
        // Without the program `address` stays empty, which PortalTest::SetUp takes as the sign to
        // skip.
        if (!daemon)
            return;
        GDataInputStream* lines = g_data_input_stream_new(g_subprocess_get_stdout_pipe(daemon));
        gchar* line = g_data_input_stream_read_line(lines, nullptr, nullptr, nullptr);
        g_object_unref(lines);
        if (line)
            address = line;
        g_free(line);
        const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        previous = old ? old : "";
        // The variable holds for the whole process, which is how PortalFileChooser::Start, which
        // is given no address, reaches this bus.
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    }
    ~PrivateBus() {
        if (previous.empty())
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            setenv("DBUS_SESSION_BUS_ADDRESS", previous.c_str(), 1);
        if (daemon) {
            // Waiting after the forced exit makes sure the daemon has ended before the next test
            // starts its own.
            g_subprocess_force_exit(daemon);
            g_subprocess_wait(daemon, nullptr, nullptr);
            g_object_unref(daemon);
        }
    }
    std::string address;

private:
    GSubprocess* daemon = nullptr;
    std::string previous;
};

// The stand-in portal: owns the portal's name and answers every OpenFile with `response` and `uri`.
class StandInPortal {
public:
    StandInPortal(const std::string& address, guint32 response, std::string uri)
        : response(response), uri(std::move(uri)) {
        // Started in the body, when the other fields are already initialised, since Run uses them.
        // The constructor then waits for `ready`, so a test can call Start at once and find the
        // portal's name taken.
        thread = std::thread([this, address] { Run(address); });
        while (!ready)
            usleep(1000);
    }
    ~StandInPortal() {
        g_main_loop_quit(loop);
        // OnCall reaches this object through a plain pointer, so the thread has to end before the
        // fields are destroyed.
        thread.join();
    }
    std::atomic<int> calls = 0;
    // The portal's thread writes the folder, title and filter before it emits Response, so a test
    // reads them after WaitFor has returned an outcome.
    std::string folderAsked;
    std::string titleAsked;
    // The filter asked for: its name, then each entry as its type (0 a pattern, 1 a media type), ":" and
    // its text.
    std::vector<std::string> filterAsked;

private:
    void Run(const std::string& address) {
        GMainContext* context = g_main_context_new();
        // GDBus calls a registered object's handlers in the context that was the thread's default
        // at registration. Pushing this one first makes OnCall run on this thread, inside the loop
        // below.
        g_main_context_push_thread_default(context);
        loop = g_main_loop_new(context, FALSE);
        // A connection of its own, not the process's shared one, gives the portal a different
        // unique name from the app's, as a separate process would have.
        GDBusConnection* connection =
            g_dbus_connection_new_for_address_sync(address.c_str(),
                                                   GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                                                   nullptr, nullptr, nullptr);
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
        static const GDBusInterfaceVTable vtable = {&StandInPortal::OnCall, nullptr, nullptr, {}};
        g_dbus_connection_register_object(connection, "/org/freedesktop/portal/desktop", node->interfaces[0], &vtable,
                                          this, nullptr, nullptr);
        // The call is synchronous, so the bus has answered the request for the name before `ready`
        // lets the constructor return.
        GVariant* owned = g_dbus_connection_call_sync(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                      "org.freedesktop.DBus", "RequestName",
                                                      g_variant_new("(su)", "org.freedesktop.portal.Desktop", 4u),
                                                      nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
        if (owned)
            g_variant_unref(owned);
        ready = true;
        g_main_loop_run(loop);
        g_dbus_node_info_unref(node);
        g_object_unref(connection);
        g_main_loop_unref(loop);
        g_main_context_pop_thread_default(context);
        g_main_context_unref(context);
    }

    // Records what was asked, returns the request path, then emits Response on that path. The
    // answer is sent at once, so a subscriber has to be listening before it calls OpenFile.
    static void OnCall(GDBusConnection* connection, const gchar* sender, const gchar*, const gchar*, const gchar*,
                       GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self) {
        auto& portal = *static_cast<StandInPortal*>(self);
        ++portal.calls;
        GVariant* options = g_variant_get_child_value(parameters, 2);
        const gchar* token = "none";
        // "&s" lends a pointer into `options` without copying, so `options` is released only after
        // the token has gone into the request path.
        g_variant_lookup(options, "handle_token", "&s", &token);
        const gchar* folder = nullptr;
        // The folder travels as a byte string, not as text, because a file name need not be valid
        // UTF-8.
        if (g_variant_lookup(options, "current_folder", "^&ay", &folder))
            portal.folderAsked = folder;
        const gchar* title = nullptr;
        g_variant_get_child(parameters, 1, "&s", &title);
        portal.titleAsked = title ? title : "";
        GVariantIter* filters = nullptr;
        if (g_variant_lookup(options, "filters", "a(sa(us))", &filters)) {
            const gchar* name = nullptr;
            GVariantIter* entries = nullptr;
            // Reads the first filter. A picture filter becomes "Pictures", "1:image/png",
            // "1:image/jpeg" in filterAsked.
            if (g_variant_iter_next(filters, "(&sa(us))", &name, &entries)) {
                portal.filterAsked.push_back(name);
                guint32 type = 0;
                const gchar* text = nullptr;
                while (g_variant_iter_next(entries, "(u&s)", &type, &text))
                    portal.filterAsked.push_back(std::to_string(type) + ":" + text);
                g_variant_iter_free(entries);
            }
            g_variant_iter_free(filters);
        }
        // The path carries the caller's unique name without its colon and with dots turned into
        // underscores: ":1.42" with token "t" gives .../request/1_42/t. The app works out the same
        // path beforehand, so both must follow this rule.
        std::string unique = sender + 1;
        for (char& c : unique)
            if (c == '.')
                c = '_';
        std::string request = "/org/freedesktop/portal/desktop/request/" + unique + "/" + token;
        g_variant_unref(options);
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", request.c_str()));
        GVariantBuilder results;
        g_variant_builder_init(&results, G_VARIANT_TYPE_VARDICT);
        // With an empty uri the results stay an empty dictionary, as for a cancel or a failure.
        if (!portal.uri.empty()) {
            const gchar* uris[] = {portal.uri.c_str(), nullptr};
            g_variant_builder_add(&results, "{sv}", "uris", g_variant_new_strv(uris, -1));
        }
        // Sent to the caller alone, not broadcast. Building the message also consumes the
        // `results` builder, so it needs no clearing.
        g_dbus_connection_emit_signal(connection, sender, request.c_str(), "org.freedesktop.portal.Request", "Response",
                                      g_variant_new("(ua{sv})", portal.response, &results), nullptr);
    }

    guint32 response;
    std::string uri;
    GMainLoop* loop = nullptr;
    std::atomic<bool> ready = false;
    std::thread thread;
};

// Polls about once a millisecond, up to 3000 times, so a missing answer ends after some three
// seconds with nullopt instead of hanging the test.
std::optional<FileChooser::Outcome> WaitFor(FileChooser& chooser) {
    for (int i = 0; i < 3000; ++i) {
        if (auto outcome = chooser.Poll())
            return outcome;
        usleep(1000);
    }
    return std::nullopt;
}

// Each test gets a fresh bus, already running when SetUp looks at its address.
class PortalTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (bus.address.empty())
            GTEST_SKIP() << "dbus-daemon is not installed";
    }
    PrivateBus bus;
};

TEST_F(PortalTest, AnswersWithTheChosenFileOrTheCancel) {
    struct Case {
        guint32 response;
        std::string uri;
        std::optional<std::filesystem::path> file;
        std::string error;
    };
    // Response 0 brings a choice, 1 a cancel and 2 a failure. The last case answers 0 as well but
    // with an https address, which must end in an error and no file. In the first, %20 must come
    // back as a space.
    for (const Case& c :
         {Case{0, "file:///home/someone/Pictures/my%20cat.png", "/home/someone/Pictures/my cat.png", ""},
          Case{1, "", std::nullopt, "The file chooser was closed without a choice."},
          Case{2, "", std::nullopt, "The portal's file chooser failed."},
          Case{0, "https://example.invalid/cat.png", std::nullopt,
               "The portal chose a file that is not on this computer."}}) {
        // A new portal for each case. The chooser is declared after it and so is destroyed first,
        // while the portal is still there.
        StandInPortal portal(bus.address, c.response, c.uri);
        std::unique_ptr<PortalFileChooser> chooser = PortalFileChooser::Start(Pictures(), "/home/someone/Pictures");
        ASSERT_NE(chooser, nullptr) << c.uri;
        std::optional<FileChooser::Outcome> outcome = WaitFor(*chooser);
        ASSERT_TRUE(outcome) << "no answer for " << c.uri;
        EXPECT_EQ(outcome->file, c.file) << c.uri;
        EXPECT_EQ(outcome->error, c.error) << c.uri;
        EXPECT_FALSE(chooser->Poll()) << "the outcome comes once";
        EXPECT_EQ(portal.calls, 1);
        EXPECT_EQ(portal.folderAsked, "/home/someone/Pictures");
    }
}

TEST_F(PortalTest, AsksForTheFilesOfTheKind) {
    struct Case {
        GalleryFileKind kind;
        std::string title;
        std::vector<std::string> filter;
    };
    for (const Case& c : {Case{GalleryFileKind::Picture, "Choose a picture", {"Pictures", "1:image/png", "1:image/jpeg"}},
                          Case{GalleryFileKind::AvatarFile,
                               "Choose an avatar file",
                               {"Avatar files", "0:*.avatar", "0:*.AVATAR"}}}) {
        // What is asked for matters here, not the answer, so the portal replies with a cancel;
        // WaitFor still has to see it before the recorded fields are read.
        StandInPortal portal(bus.address, 1, "");
        std::unique_ptr<PortalFileChooser> chooser = PortalFileChooser::Start(DesktopFileKind::Of(c.kind), "/tmp");
        ASSERT_NE(chooser, nullptr);
        ASSERT_TRUE(WaitFor(*chooser));
        EXPECT_EQ(portal.titleAsked, c.title);
        EXPECT_EQ(portal.filterAsked, c.filter);
    }
}

// The bus is running but nobody owns the portal's name, and Start must report that with null.
TEST_F(PortalTest, NoPortalOnTheBusMeansNoChooser) { EXPECT_EQ(PortalFileChooser::Start(Pictures(), "/tmp"), nullptr); }

// Stands outside PortalTest because that fixture's bus would set the very variable this test needs
// unset. The old value is put back for the tests that follow.
TEST(PortalWithoutBus, NoSessionBusMeansNoChooser) {
    const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    std::string previous = old ? old : "";
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_EQ(PortalFileChooser::Start(Pictures(), "/tmp"), nullptr);
    if (!previous.empty())
        setenv("DBUS_SESSION_BUS_ADDRESS", previous.c_str(), 1);
}

} // namespace
