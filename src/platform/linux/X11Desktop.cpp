/*
 * Provides desktop services on X11 through the xcb connection Qt already holds: screen and cursor
 * queries through Qt, global hot keys as passive key grabs on the root window, and window
 * properties for tool windows and WM_CLASS. The constructor takes the connection, first root
 * window and a key symbol table and installs the object as a native event filter, through which
 * key presses matching a stored grab become hotKeyPressed signals. m_grabs maps each hot key id to
 * its modifier bits and keycodes, and the destructor releases every grab. Without an X11
 * connection m_connection stays null and the grab and property methods do nothing.
 */
#include "platform/linux/X11Desktop.h"

#include "platform/VirtualKeys.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <cstdlib>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace {

// The only modifiers a hot key can use; the lock bits are masked out of a key press before
// matching against these.
constexpr quint16 UsedModifiers = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

} // namespace

X11Desktop::X11Desktop(QObject* parent) : Desktop(parent)
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // The application is null when it is not a QGuiApplication, and the X11 interface is null on
    // any other windowing platform.
    auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    m_connection = x11 ? x11->connection() : nullptr;
    if (!m_connection)
        return;
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    // A server with no screens is treated as having no connection.
    if (!it.rem) {
        m_connection = nullptr;
        return;
    }
    m_root = it.data->root;
    // The screen number of DISPLAY (":1.0"), for the per-screen selections.
    if (const QByteArray display = qgetenv("DISPLAY"); display.lastIndexOf('.') > display.lastIndexOf(':'))
        m_screenNumber = display.mid(display.lastIndexOf('.') + 1).toInt();
    // Allocated only with a live connection, matching the destructor, which returns before freeing
    // it when m_connection is null.
    m_symbols = xcb_key_symbols_alloc(m_connection);
    app->installNativeEventFilter(this);
}

X11Desktop::~X11Desktop()
{
    if (!m_connection)
        return;
    setTaskBarVisible(true);
    if (auto* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
    watchMouseButtons(false);
    showHiddenWindows();
    for (const Grab& g : std::as_const(m_grabs))
        ungrab(g);
    // The ungrab requests are queued without checking, so the flush sends them before the
    // connection is left to Qt.
    xcb_flush(m_connection);
    xcb_key_symbols_free(m_symbols);
}

QRect X11Desktop::screenGeometry() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

QRect X11Desktop::workArea() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QPoint X11Desktop::cursorPos() const
{
    return QCursor::pos();
}

quint32 X11Desktop::keysymForVirtualKey(int vk)
{
    return VirtualKeys::keysym(vk);
}

quint16 X11Desktop::numLockMask() const
{
    quint16 mask = 0;
    xcb_get_modifier_mapping_reply_t* map =
        xcb_get_modifier_mapping_reply(m_connection, xcb_get_modifier_mapping(m_connection), nullptr);
    // Without a modifier map, Mod2 is assumed.
    if (!map)
        return XCB_MOD_MASK_2;
    xcb_keycode_t* numLock = xcb_key_symbols_get_keycode(m_symbols, 0xff7f);
    const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(map);
    const int perModifier = map->keycodes_per_modifier;
    // The map lists keycodes_per_modifier keycodes for each of the eight modifiers in order; a
    // modifier holding any keycode of the keysym sets its bit, e.g. a match in row 4 gives 1 << 4,
    // which is Mod2. Empty slots are zero and never match, since zero ends the keycode list.
    for (int m = 0; m < 8 && numLock; ++m)
        for (int k = 0; k < perModifier; ++k)
            for (const xcb_keycode_t* n = numLock; *n != XCB_NO_SYMBOL; ++n)
                if (codes[m * perModifier + k] == *n)
                    mask |= quint16(1 << m);
    // Both lists are allocated by xcb and freed with free.
    std::free(numLock);
    std::free(map);
    return mask ? mask : quint16(XCB_MOD_MASK_2);
}

QList<quint16> X11Desktop::lockVariants() const
{
    const quint16 num = numLockMask();
    // X matches the exact modifier state, so each grab is repeated for every combination of Caps
    // Lock and the Num Lock bit; otherwise the hot key would not fire while either lock is on.
    return {0, XCB_MOD_MASK_LOCK, num, quint16(num | XCB_MOD_MASK_LOCK)};
}

bool X11Desktop::registerHotKey(int id, int modifiers, int virtualKey)
{
    // Re-registering an id first drops its old grab, so a failed registration leaves the id
    // unregistered.
    unregisterHotKey(id);
    if (!m_connection || virtualKey == 0)
        return false;
    const quint32 keysym = keysymForVirtualKey(virtualKey);
    if (!keysym)
        return false;
    Grab grab;
    // Alt maps to Mod1 and Win to Mod4, both within UsedModifiers.
    grab.modifiers = quint16(((modifiers & Alt) ? XCB_MOD_MASK_1 : 0) | ((modifiers & Control) ? XCB_MOD_MASK_CONTROL : 0)
                             | ((modifiers & Shift) ? XCB_MOD_MASK_SHIFT : 0) | ((modifiers & Win) ? XCB_MOD_MASK_4 : 0));
    // A keysym may sit on several keycodes; each is grabbed once.
    if (xcb_keycode_t* codes = xcb_key_symbols_get_keycode(m_symbols, keysym)) {
        for (const xcb_keycode_t* c = codes; *c != XCB_NO_SYMBOL; ++c)
            if (!grab.keycodes.contains(*c))
                grab.keycodes.append(*c);
        std::free(codes);
    }
    if (grab.keycodes.isEmpty())
        return false;

    // All checked grab requests are sent before the first check waits for its reply.
    QList<xcb_void_cookie_t> cookies;
    for (quint8 code : std::as_const(grab.keycodes))
        for (quint16 variant : lockVariants())
            cookies.append(xcb_grab_key_checked(m_connection, 1, m_root, quint16(grab.modifiers | variant), code,
                                                XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    bool ok = true;
    for (const xcb_void_cookie_t& cookie : std::as_const(cookies)) {
        // BadAccess: another program holds the key; the registration fails quietly.
        xcb_generic_error_t* error = xcb_request_check(m_connection, cookie);
        ok = ok && !error;
        std::free(error);
    }
    if (!ok) {
        // Any failure releases every combination of this registration, including those that were
        // granted.
        ungrab(grab);
        xcb_flush(m_connection);
        return false;
    }
    m_grabs.insert(id, grab);
    return true;
}

void X11Desktop::ungrab(const Grab& grab)
{
    for (quint8 code : grab.keycodes)
        for (quint16 variant : lockVariants())
            xcb_ungrab_key(m_connection, code, m_root, quint16(grab.modifiers | variant));
}

void X11Desktop::unregisterHotKey(int id)
{
    const auto it = m_grabs.constFind(id);
    if (it == m_grabs.cend())
        return;
    // Another id may grab the same combination: keep the X grab then.
    const Grab grab = *it;
    m_grabs.erase(it);
    for (const Grab& other : std::as_const(m_grabs))
        if (other.modifiers == grab.modifiers && other.keycodes == grab.keycodes)
            return;
    ungrab(grab);
    xcb_flush(m_connection);
}

bool X11Desktop::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result)
{
    Q_UNUSED(result);
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if (m_watchingButtons && handleMouseEvent(event))
        return true;
    if (m_grabs.isEmpty())
        return false;
    // The mask clears the bit that marks events delivered by SendEvent.
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
        return false;
    const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event);
    // Lock bits are removed, so a press with Caps Lock or Num Lock on matches the plain grab.
    const quint16 state = press->state & UsedModifiers;
    for (auto it = m_grabs.cbegin(); it != m_grabs.cend(); ++it)
        if (it->modifiers == state && it->keycodes.contains(press->detail)) {
            // When two ids share a combination, the first in map order receives the press, and the
            // event is consumed.
            Q_EMIT hotKeyPressed(it.key());
            return true;
        }
    return false;
}

quint32 X11Desktop::atom(const QByteArray& name) const
{
    if (const auto it = m_atoms.constFind(name); it != m_atoms.cend())
        return *it;
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, quint16(name.size()), name.constData()), nullptr);
    const quint32 a = reply ? reply->atom : 0;
    free(reply);
    // A failed lookup (atom 0) is not cached, so the next call asks the server again.
    if (a)
        m_atoms.insert(name, a);
    return a;
}

void X11Desktop::markToolWindow(quintptr windowId, const QByteArray& property, int value)
{
    if (!m_connection || !windowId)
        return;
    const xcb_window_t window = xcb_window_t(windowId);
    const quint32 v = quint32(value);
    // Sets the named property to the value as one 32-bit CARDINAL.
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, atom(property), XCB_ATOM_CARDINAL, 32, 1, &v);

    const xcb_atom_t state = atom(QByteArrayLiteral("_NET_WM_STATE"));
    const xcb_atom_t skip[2] = {atom(QByteArrayLiteral("_NET_WM_STATE_SKIP_TASKBAR")), atom(QByteArrayLiteral("_NET_WM_STATE_SKIP_PAGER"))};
    // A window not yet mapped carries the state in its property (the toolkit merges its own
    // states into it when it maps the window); a mapped one asks the window manager.
    QList<xcb_atom_t> atoms;
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, state, XCB_ATOM_ATOM, 0, 1024), nullptr)) {
        if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            // The value length is in bytes, hence the division by four.
            for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
                atoms.append(data[i]);
        }
        free(reply);
    }
    for (xcb_atom_t a : skip)
        if (!atoms.contains(a))
            atoms.append(a);
    // Existing states are kept and the skip atoms are added only when missing, so a repeated call
    // writes no duplicates.
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32, quint32(atoms.size()), atoms.constData());

    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = state;
    event.data.data32[0] = 1; // add
    event.data.data32[1] = skip[0];
    event.data.data32[2] = skip[1];
    event.data.data32[3] = 1; // from a normal application
    // The request goes to the root window with the substructure masks, where the window manager
    // listens for state changes.
    xcb_send_event(m_connection, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(m_connection);
}

void X11Desktop::setWindowClass(quintptr windowId, const QByteArray& className)
{
    if (!m_connection || !windowId)
        return;
    // WM_CLASS holds the instance and the class name, each ending in a zero byte.
    const QByteArray value = className + '\0' + className + '\0';
    // E.g. "Foo" is written as the eight bytes "Foo\0Foo\0", the same name serving as instance and
    // class.
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, xcb_window_t(windowId), XCB_ATOM_WM_CLASS,
                        XCB_ATOM_STRING, 8, quint32(value.size()), value.constData());
    xcb_flush(m_connection);
}
