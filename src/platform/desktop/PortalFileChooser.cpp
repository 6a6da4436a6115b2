/*
 * Opens a file chooser through the desktop portal on the session bus and collects the answer
 * later. Start connects, checks that the portal is running, subscribes to the answer and only then
 * asks; it returns null if the chooser could not be opened. The portal's signal reaches
 * OnResponse, which stores an outcome in Bus for Poll to hand out. Signals are delivered in a
 * context that belongs to Bus, so an answer is noticed only when Poll runs that context.
 */
#include "platform/desktop/PortalFileChooser.h"

#include <gio/gio.h>

#include <cstdlib>

namespace platform {

namespace {

constexpr const char* portalName = "org.freedesktop.portal.Desktop";
constexpr const char* portalPath = "/org/freedesktop/portal/desktop";
// Applies to each of the two blocking calls in Start, which can therefore hold up its caller for
// about four seconds, besides the time to connect.
constexpr int callTimeoutMs = 2000;

// The request object the portal will answer on: derived from the caller's unique name and the token.
std::string RequestPath(GDBusConnection* connection, const std::string& token) {
    // For the unique name ":1.42" the path ends in "/request/1_42/" and the token. It has to match
    // the portal's own rule exactly, or the subscription listens on the wrong object.
    std::string sender = g_dbus_connection_get_unique_name(connection);
    if (!sender.empty() && sender.front() == ':')
        sender.erase(0, 1);
    for (char& c : sender)
        if (c == '.')
            c = '_';
    return std::string(portalPath) + "/request/" + sender + "/" + token;
}

// Asking the bus who owns the name does not start the portal; one that is not running counts as
// absent, and so does a failed call.
bool PortalRunning(GDBusConnection* connection) {
    GVariant* reply =
        g_dbus_connection_call_sync(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                    "NameHasOwner", g_variant_new("(s)", portalName), G_VARIANT_TYPE("(b)"),
                                    G_DBUS_CALL_FLAGS_NONE, callTimeoutMs, nullptr, nullptr);
    if (!reply)
        return false;
    gboolean owned = FALSE;
    g_variant_get(reply, "(b)", &owned);
    g_variant_unref(reply);
    return owned;
}

// Returns a floating variant that the g_variant_new call in Start takes over, so the caller must
// not release it.
GVariant* OpenFileOptions(const std::string& token, const DesktopFileKind& kind, const std::filesystem::path& folder) {
    GVariantBuilder options;
    g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
    // Must be the token given to RequestPath, since the portal builds the request's path from it.
    g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
    g_variant_builder_add(&options, "{sv}", "modal", g_variant_new_boolean(TRUE));
    // Media types where the kind has them (1), else name patterns (0).
    GVariantBuilder patterns;
    g_variant_builder_init(&patterns, G_VARIANT_TYPE("a(us)"));
    for (const std::string& type : kind.mediaTypes)
        g_variant_builder_add(&patterns, "(us)", 1u, type.c_str());
    if (kind.mediaTypes.empty())
        for (const std::string& pattern : kind.Patterns())
            g_variant_builder_add(&patterns, "(us)", 0u, pattern.c_str());
    GVariantBuilder filters;
    g_variant_builder_init(&filters, G_VARIANT_TYPE("a(sa(us))"));
    // The builder for the inner array is passed as it is and ended by this call, so `patterns`
    // must not be ended separately.
    g_variant_builder_add(&filters, "(sa(us))", kind.filterName.c_str(), &patterns);
    g_variant_builder_add(&options, "{sv}", "filters", g_variant_builder_end(&filters));
    // Sent as bytes, because a D-Bus string must be UTF-8 and a path need not be.
    if (!folder.empty())
        g_variant_builder_add(&options, "{sv}", "current_folder", g_variant_new_bytestring(folder.c_str()));
    return g_variant_builder_end(&options);
}

} // namespace

// The bus connection, the context its signals are delivered in, and the answer once it came.
struct PortalFileChooser::Bus {
    GMainContext* context = g_main_context_new();
    GDBusConnection* connection = nullptr;
    guint subscription = 0;
    std::optional<FileChooser::Outcome> outcome;
    bool delivered = false;

    // The order matters: unsubscribing needs the connection, and the context goes last because
    // leftover callbacks still run in it.
    ~Bus() {
        if (subscription)
            g_dbus_connection_signal_unsubscribe(connection, subscription);
        if (connection)
            g_object_unref(connection);
        // Run what the unsubscription left queued, so that nothing points at this record afterwards.
        while (g_main_context_iteration(context, FALSE)) {
        }
        g_main_context_unref(context);
    }

    static void OnResponse(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                           GVariant* parameters, gpointer self) {
        auto& bus = *static_cast<Bus*>(self);
        guint32 response = 2;
        GVariant* results = nullptr;
        g_variant_get(parameters, "(u@a{sv})", &response, &results);
        FileChooser::Outcome outcome;
        const gchar** uris = nullptr;
        // This format allocates only the array; the strings belong to `results`. Hence the plain
        // g_free below, and `results` is released after the last use of the strings. Only the
        // first file is taken.
        if (response == 0 && g_variant_lookup(results, "uris", "^a&s", &uris) && uris && uris[0]) {
            if (gchar* file = g_filename_from_uri(uris[0], nullptr, nullptr)) {
                outcome.file = std::filesystem::path(file);
                g_free(file);
            } else {
                outcome.error = "The portal chose a file that is not on this computer.";
            }
        } else if (response == 1 || response == 0) {
            outcome.error = "The file chooser was closed without a choice.";
        } else {
            outcome.error = "The portal's file chooser failed.";
        }
        g_free(uris);
        g_variant_unref(results);
        bus.outcome = std::move(outcome);
    }
};

PortalFileChooser::PortalFileChooser() : bus(std::make_unique<Bus>()) {}

PortalFileChooser::~PortalFileChooser() = default;

std::unique_ptr<PortalFileChooser> PortalFileChooser::Start(const DesktopFileKind& kind,
                                                           const std::filesystem::path& folder) {
    // Without an address GIO would try to start a bus of its own.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address || !*address)
        return nullptr;
    std::unique_ptr<PortalFileChooser> chooser(new PortalFileChooser());
    Bus& bus = *chooser->bus;
    // The connection and subscription made while this is pushed deliver their signals to this
    // context instead of the app's default one. No return may come between push and pop.
    g_main_context_push_thread_default(bus.context);
    bus.connection =
        g_dbus_connection_new_for_address_sync(address,
                                               GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                                    G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                                               nullptr, nullptr, nullptr);
    bool asked = false;
    if (bus.connection && PortalRunning(bus.connection)) {
        // Every chooser has a connection of its own, so one token never names two requests.
        const std::string token = "avatar_maker_pick";
        // Subscribed before the call, so that a quick answer is not missed.
        bus.subscription =
            g_dbus_connection_signal_subscribe(bus.connection, portalName, "org.freedesktop.portal.Request", "Response",
                                               RequestPath(bus.connection, token).c_str(), nullptr,
                                               G_DBUS_SIGNAL_FLAGS_NONE, Bus::OnResponse, &bus, nullptr);
        // The reply only confirms that the request was accepted; the user's choice arrives later
        // as the Response signal. A null reply leaves `asked` false.
        GVariant* reply = g_dbus_connection_call_sync(
            bus.connection, portalName, portalPath, "org.freedesktop.portal.FileChooser", "OpenFile",
            g_variant_new("(ss@a{sv})", "", kind.title.c_str(), OpenFileOptions(token, kind, folder)),
            G_VARIANT_TYPE("(o)"),
            G_DBUS_CALL_FLAGS_NONE, callTimeoutMs, nullptr, nullptr);
        if (reply) {
            asked = true;
            g_variant_unref(reply);
        }
    }
    g_main_context_pop_thread_default(bus.context);
    // When nothing was asked, `chooser` is destroyed on return, and ~Bus drops the subscription
    // and the connection.
    return asked ? std::move(chooser) : nullptr;
}

std::optional<FileChooser::Outcome> PortalFileChooser::Poll() {
    // FALSE means do not wait: this runs the callbacks that are ready, OnResponse among them, and
    // stops when none is left.
    while (g_main_context_iteration(bus->context, FALSE)) {
    }
    if (!bus->outcome || bus->delivered)
        return std::nullopt;
    // The outcome stays stored, so this flag is what makes later polls return none.
    bus->delivered = true;
    return bus->outcome;
}

} // namespace platform
